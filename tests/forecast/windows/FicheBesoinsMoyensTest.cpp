// The needs against means window built through its registration, entered offscreen over
// disciplines, forecast structures and teachers made by the orders, and painted: the rows, the
// detail picture, the totals and the allotment gaps (red when the DGH is short); the HSA entry
// and the allotment entries as one transaction each; short titles and names below 900 pixels;
// consultation.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "forecast/windows/FicheBesoinsMoyens.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FicheBesoinsMoyensTest : public EssaiBesoinsMoyens {
 protected:
  void SetUp() override {
    EssaiBesoinsMoyens::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFicheBesoinsMoyens([this] { return static_cast<TNetBase*>(Base); });
    Math = Discipline("MATH", 2 * Heure);
    Lett = Discipline("LETT");
    StructureMEF("MATHS", 10 * Heure, {Math}, {});
    Professeur({"DEF", Math, Definitif(), 6 * Heure});
    Professeur({"LET", Lett, Provisoire(), 15 * Heure});
  }
  void TearDown() override {
    Fiche.reset();
    RetirerFicheBesoinsMoyens();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiBesoinsMoyens::TearDown();
  }
  void Ouvrir(int largeur = 1000) {
    Fiche.reset(dynamic_cast<TFicheBesoinsMoyens*>(ConstruireFiche("TFicheAffichagePrevisionTRMD")));
    ASSERT_NE(Fiche, nullptr);
    Fiche->resize(largeur, 420);
    TInfosDisposition d;
    d.NiveauLargeur = NiveauLargeur(largeur);
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, largeur, 420});
    Fiche->Entrer();
    Fiche->show();
  }
  // A cell of the list (ligne from 0 under the three title rows) or of the totals list.
  QRect Cellule(TBVSkinListe& l, const std::string& colonne, int ligne) {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  QRect Ligne(std::uint8_t colonne, int rang) { return Cellule(*Fiche->ListeTRMD, std::to_string(colonne), 3 + rang); }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  static bool Rouge(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
  static bool Encre(QColor c) { return c.lightness() < 100; }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFicheBesoinsMoyens> Fiche;
  std::uint32_t Math = 0, Lett = 0;
};

TEST_F(FicheBesoinsMoyensTest, RowsTotalsAndARedGapWhenTheDGHIsShort) {
  auto& infos = Base->Infos();
  ASSERT_TRUE(ReglageReussi(SetDureeTotalDGH(Contexte, infos, 5 * Heure)));
  Ouvrir();
  ASSERT_NE(Fiche->Table(), nullptr);
  ASSERT_EQ(Fiche->ListeTRMD->RowCount(), 3 + 2);
  const QImage image = KitTest::Rendu(*Fiche, "besoins-moyens");
  // The weighted needs of MATH right-aligned with the detail picture at the left; none for LETT.
  const QRect ponderes = Ligne(ColTRMDPonderes, 1);
  const QRect gauche(ponderes.left() + 1, ponderes.top() + 3, 10, 10);
  const QRect droite(ponderes.right() - ponderes.width() / 2, ponderes.top(), ponderes.width() / 2, ponderes.height());
  EXPECT_GT(Pixels(image, droite, &Encre), 5);
  EXPECT_GT(Pixels(image, gauche, &Encre), 3);
  // A first-row title wider than its column takes its short form instead of being cut: its ink
  // is centred in the cell with room on both sides (column 11, "Total des moyens" at 80 pixels).
  const QRect titre = Cellule(*Fiche->ListeTRMD, "11", 0);
  int debut = titre.right(), fin = titre.left();
  for (int y = titre.top(); y <= titre.bottom(); ++y)
    for (int x = titre.left(); x <= titre.right(); ++x)
      if (image.pixelColor(x, y).lightness() < 180) {
        debut = std::min(debut, x);
        fin = std::max(fin, x);
      }
  ASSERT_LT(debut, fin) << "the title is drawn";
  EXPECT_GT(debut - titre.left(), 6);
  EXPECT_GT(titre.right() - fin, 6);
  EXPECT_LE(std::abs((debut - titre.left()) - (titre.right() - fin)), 3);
  const QRect lettres = Ligne(ColTRMDPonderes, 0);
  EXPECT_EQ(Pixels(image, lettres, &Encre), 0);
  // Column 10 always carries the picture, even with no provisional teacher (MATH).
  const QRect p = Ligne(ColTRMDP, 1);
  EXPECT_GT(Pixels(image, QRect(p.left() + 1, p.top() + 3, 10, 10), &Encre), 3);
  // The totals row: white text on the title colour, B total written.
  const QRect total = Cellule(*Fiche->ListeTotauxTRMD, "3", 0);  // under column 4, B
  EXPECT_GT(Pixels(image, total, [](QColor c) { return c.lightness() > 230; }), 5);
  // 5h of DGH against 10h of needs: the total gap in red; the HS gap (0 against 2h) too.
  EXPECT_TRUE(Fiche->PanelEcartTotal->Rouge);
  EXPECT_GT(Pixels(image, Fiche->PanelEcartTotal->geometry().translated(Fiche->PanelTotauxTRMD->mapTo(Fiche.get(), QPoint())),
                   &Rouge),
            5);
  EXPECT_TRUE(Fiche->PanelEcartHSDGH->Rouge);
  EXPECT_FALSE(Fiche->PanelHPoste->Rouge);
  EXPECT_EQ(Fiche->PanelTotalDGH->Texte.toStdString(), TexteDureeTRMD(Base, TDuree(5 * Heure)));
  // The hints: the discipline's text on its cell, what the column holds on a title.
  int curseur = 0;
  std::string colonne = "1";
  EXPECT_EQ(Fiche->ListeTRMD->SurAccederHint(Fiche->ListeTRMD, 0, 3 + 1, colonne, curseur).toStdString(),
            Fiche->Table()->TexteDiscipline(Base, 1, Fiche->Disposition.NiveauLargeur));
  colonne = "8";
  EXPECT_EQ(Fiche->ListeTRMD->SurAccederHint(Fiche->ListeTRMD, 0, 1, colonne, curseur).toStdString(),
            TraduireOuCle("FicAffPrevisionTRMDHintHSA"));
  EXPECT_TRUE(Fiche->ListeTRMD->SurAccederHint(Fiche->ListeTRMD, 0, 3 + 1, colonne, curseur).isEmpty());
  EXPECT_TRUE(Fiche->PanelTotalDGH->isEnabled());
  Fiche->Sortir();
  EXPECT_EQ(Fiche->Table(), nullptr);
}

TEST_F(FicheBesoinsMoyensTest, TheHSAEntryAndTheAllotmentEntriesAreOneTransactionEach) {
  Ouvrir();
  std::string refus;
  Fiche->Informer = [&](const std::string& m) { refus = m; };
  TDuree saisie(3 * Heure);
  Fiche->SaisirDuree = [&](const TRect&, TDuree& v) {
    v = saisie;
    return true;
  };
  // The HSA column of MATH (row 1 in name order: LETT, MATH).
  Fiche->ActionCellule(ColTRMDHSA, 3 + 1);
  TypeDiscipline d;
  ASSERT_TRUE(TDiscipline::LireArticle(Base, Math, d));
  EXPECT_EQ(TDuree(d.HSADiscipline), TDuree(3 * Heure));
  EXPECT_EQ(Fiche->Table()->Totaux().HSA, TDuree(3 * Heure));
  EXPECT_TRUE(refus.empty());
  // Beyond the entries' maximum: refused, shown, nothing changed.
  saisie = TDuree(MaximumSaisieTRMD + 1);
  Fiche->ActionCellule(ColTRMDHSA, 3 + 1);
  EXPECT_FALSE(refus.empty());
  ASSERT_TRUE(TDiscipline::LireArticle(Base, Math, d));
  EXPECT_EQ(TDuree(d.HSADiscipline), TDuree(3 * Heure));
  // The total DGH and the HS DGH go to the base's settings.
  saisie = TDuree(40 * Heure);
  Fiche->SaisirDotation(1);
  saisie = TDuree(4 * Heure);
  Fiche->SaisirDotation(2);
  EXPECT_EQ(TDuree(Base->InfosLues().DureeTotalDGH()), TDuree(40 * Heure));
  EXPECT_EQ(TDuree(Base->InfosLues().DureeTotalHSA()), TDuree(4 * Heure));
  EXPECT_EQ(Fiche->PanelHPoste->Texte.toStdString(), TexteDureeTRMD(Base, TDuree(36 * Heure)));
  EXPECT_FALSE(Fiche->PanelEcartTotal->Rouge);
  // A double-click on the weighted needs of 0 (LETT) opens nothing; on MATH's it does.
  std::vector<std::pair<std::uint32_t, TDetailTRMD>> ouverts;
  Fiche->OuvrirDetail = [&](TNetBase*, std::uint32_t discipline, TDetailTRMD quoi) { ouverts.emplace_back(discipline, quoi); };
  Fiche->ActionCellule(ColTRMDPonderes, 3 + 0);
  EXPECT_TRUE(ouverts.empty());
  Fiche->ActionCellule(ColTRMDPonderes, 3 + 1);
  Fiche->ActionCellule(ColTRMDP, 3 + 1);
  ASSERT_EQ(ouverts.size(), 2u);
  EXPECT_EQ(ouverts[0], std::make_pair(Math, TDetailTRMD::Besoins));
  EXPECT_EQ(ouverts[1], std::make_pair(Math, TDetailTRMD::Provisoires));
}

TEST_F(FicheBesoinsMoyensTest, NarrowAreaAndConsultation) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierLibelleDiscipline(Base, Math, "Mathematiques", &r)) << Texte(r);
  Application.Consultation = true;
  Ouvrir(860);
  ASSERT_LT(Fiche->Disposition.NiveauLargeur, 4);
  EXPECT_EQ(Fiche->Table()->TexteDiscipline(Base, 1, Fiche->Disposition.NiveauLargeur), "MATH");
  (void)KitTest::Rendu(*Fiche, "besoins-moyens-consultation");
  EXPECT_FALSE(Fiche->PanelTotalDGH->isEnabled());
  EXPECT_FALSE(Fiche->PanelHSASaisir->isEnabled());
  bool saisi = false;
  Fiche->SaisirDuree = [&](const TRect&, TDuree&) { return saisi = true; };
  bool ouvert = false;
  Fiche->OuvrirDetail = [&](TNetBase*, std::uint32_t, TDetailTRMD) { ouvert = true; };
  Fiche->ActionCellule(ColTRMDHSA, 3 + 1);
  Fiche->ActionCellule(ColTRMDP, 3 + 1);
  Fiche->SaisirDotation(1);
  EXPECT_FALSE(saisi);
  EXPECT_FALSE(ouvert);
  EXPECT_FALSE(Fiche->ListeTRMD->SurRequeteModification(Fiche->ListeTRMD, TListCoord{}));
}

}  // namespace
}  // namespace brevanor::test
