// The needs and contributions dialog built offscreen over structures and teachers made by the
// orders, and painted: the summary row's counts and the level row, the details shown once the
// summary is activated, the discipline button on one detail only and the move that closes the
// dialog; the provisional teachers' creation row, a refused name shown; the totals of the
// definitive contributions.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "forecast/windows/FicheDetailBesoin.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FicheDetailBesoinTest : public EssaiBesoinsMoyens {
 protected:
  void SetUp() override {
    EssaiBesoinsMoyens::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    Math = Discipline("MATH");
    Phys = Discipline("PHYS");
  }
  void TearDown() override {
    Fiche.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiBesoinsMoyens::TearDown();
  }
  void Ouvrir(TModeDetailBesoin mode) {
    Fiche.reset(TFicheDetailBesoin::Creer(Base, Math, mode, false));
    ASSERT_NE(Fiche, nullptr);
    Fiche->show();
  }
  QRect Cellule(const std::string& colonne, int ligne) {
    TBVSkinListe& l = *Fiche->ListeDetail;
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  static bool Encre(QColor c) { return c.lightness() < 100; }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheDetailBesoin> Fiche;
  std::uint32_t Math = 0, Phys = 0;
};

TEST_F(FicheDetailBesoinTest, ASummaryShowsItsDetailsWhenActivatedAndOneDetailMovesAway) {
  StructureMEF("MATHS", 3 * Heure, {Math, Math}, {Math});
  Ouvrir(TModeDetailBesoin::Besoins);
  TBVSkinListe& l = *Fiche->ListeDetail;
  ASSERT_EQ(l.RowCount(), 1 + 2);  // the level and the summary
  const QImage image = KitTest::Rendu(*Fiche, "detail-besoins");
  // The counts right-aligned in the structure column of the summary row.
  const QRect compte = Cellule("2", 2);
  EXPECT_GT(Pixels(image, QRect(compte.right() - compte.width() / 2, compte.top(), compte.width() / 2, compte.height()),
                   &Encre),
            5);
  EXPECT_GT(Pixels(image, Cellule("3", 1), &Encre), 5);  // the level's taught hours
  // The button stays off on the level and the summary; the summary's action shows the details.
  l.SelectionnerLigne(2);
  Fiche->MettreAJourBouton();
  EXPECT_FALSE(Fiche->BtnModifierDiscipline->isEnabled());
  Fiche->ActionCellule(ColBesoinStructure, 2);
  ASSERT_EQ(l.RowCount(), 1 + 5);
  (void)KitTest::Rendu(*Fiche, "detail-besoins-deploye");
  l.ViderSelection();
  l.SelectionnerLigne(3);
  Fiche->MettreAJourBouton();
  EXPECT_TRUE(Fiche->BtnModifierDiscipline->isEnabled());
  l.SelectionnerLigne(4);
  Fiche->MettreAJourBouton();
  EXPECT_FALSE(Fiche->BtnModifierDiscipline->isEnabled());
  // Each detail moved to PHYS after the question; the last one closes the dialog.
  int questions = 0;
  Fiche->ChoisirDiscipline = [&] { return Phys; };
  Fiche->Demander = [&](const std::string&) { return ++questions > 0; };
  for (int n = 0; n < 3; ++n) {
    l.ViderSelection();
    l.SelectionnerLigne(3);
    Fiche->MettreAJourBouton();
    ASSERT_TRUE(Fiche->BtnModifierDiscipline->isEnabled()) << n;
    Fiche->ChangerDiscipline();
  }
  EXPECT_EQ(questions, 3);
  EXPECT_TRUE(Fiche->Modele().Vide());
  EXPECT_EQ(Fiche->ModalResult, 2);
  EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheDetailBesoinTest, ProvisionalTeachersAreCreatedOnTheCreationRowAndARefusalIsShown) {
  Professeur({"PROV", Math, Provisoire(), 9 * Heure});
  Ouvrir(TModeDetailBesoin::Provisoires);
  TBVSkinListe& l = *Fiche->ListeDetail;
  ASSERT_EQ(l.FixedRows(), 2);
  ASSERT_EQ(l.RowCount(), 2 + 1);
  EXPECT_TRUE(Fiche->InputRestitutionDeMoyens->isVisible());
  EXPECT_FALSE(Fiche->BtnModifierDiscipline->isVisible());
  std::string nom = "NOUVEAU", refus;
  Fiche->SaisirNom = [&](int, std::string& saisi) {
    saisi = nom;
    return true;
  };
  Fiche->Informer = [&](const std::string& m) { refus = m; };
  Fiche->ActionCellule(ColApportNom, 1);
  EXPECT_EQ(l.RowCount(), 2 + 2);
  EXPECT_TRUE(refus.empty());
  nom = "NOUVEAU";
  Fiche->ActionCellule(ColApportNom, 1);
  EXPECT_EQ(refus, TraduireOuCle("FicDetailBesoinNomDejaDansListe"));
  EXPECT_EQ(l.RowCount(), 2 + 2);
  // The restitution entered below the list.
  Fiche->SaisirDuree = [](const TRect&, TDuree& v, TDuree) {
    v = TDuree(2 * Heure);
    return true;
  };
  Fiche->SaisirRestitution();
  EXPECT_EQ(TDiscipline::GetRestitutionMoyens(Base, Math), TDuree(2 * Heure));
  EXPECT_EQ(Fiche->InputRestitutionDeMoyens->Texte.toStdString(), TexteDureeTRMD(Base, TDuree(2 * Heure)));
  (void)KitTest::Rendu(*Fiche, "detail-apports-provisoires");
}

TEST_F(FicheDetailBesoinTest, DefinitiveContributionsShowTheirTotalsInWhiteOnTheTitleColour) {
  Professeur({"DEF", Math, Definitif(), 18 * Heure, 2 * Heure});
  Professeur({"AUTRE", Math, Definitif(), 9 * Heure});
  Ouvrir(TModeDetailBesoin::Definitifs);
  ASSERT_TRUE(Fiche->ListeTotalDetail->isVisible());
  EXPECT_EQ(Fiche->ListeDetail->RowCount(), 1 + 2);
  const QImage image = KitTest::Rendu(*Fiche, "detail-apports-definitifs");
  TBVSkinListe& t = *Fiche->ListeTotalDetail;
  const TRect rangee = t.RectangleDeCellule(0, 0);
  const QRect total = QRect(t.XColonneNommee("5"), rangee.Top, t.GetLargeurColonneNommee("5"), rangee.Hauteur())
                          .translated(t.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
                          .adjusted(1, 1, -1, -1);
  EXPECT_GT(Pixels(image, total, [](QColor c) { return c.lightness() > 230; }), 5);
  // The totals' last cell lies wholly inside the totals list, lined up with the list's column.
  EXPECT_LE(t.XColonneNommee("5") + t.GetLargeurColonneNommee("5"), t.ListeInterne()->width() + 1);  // its right line aside
  EXPECT_EQ(t.XColonneNommee("5"), Fiche->ListeDetail->XColonneNommee("5"));
  EXPECT_EQ(Fiche->Modele().TexteTotal(ColApportHeures), TexteDureeTRMD(Base, TDuree(25 * Heure)));
  // The AHE columns open the AHE editor on the row's teacher; the rows follow the base after it.
  std::vector<std::pair<bool, std::uint32_t>> editeurs;
  Fiche->EditerAHE = [&](bool decharge) {
    editeurs.emplace_back(decharge, TAccesProfesseurs::NumeroCourant(Base));
    return true;
  };
  Fiche->ActionCellule(ColApportAHE, 1);
  Fiche->ActionCellule(ColApportDecharge, 2);
  ASSERT_EQ(editeurs.size(), 2u);
  EXPECT_FALSE(editeurs[0].first);
  EXPECT_EQ(editeurs[0].second, Fiche->Modele().LignesApport()[0].Professeur);
  EXPECT_TRUE(editeurs[1].first);
  EXPECT_EQ(editeurs[1].second, Fiche->Modele().LignesApport()[1].Professeur);
}

}  // namespace
}  // namespace brevanor::test
