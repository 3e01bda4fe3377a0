// The course-start window offscreen on a school built through the product's orders: the
// column titles read in the painted header at the computed columns, the time header rows
// painted bold on their skin colour, the buttons and the range, the class tab's titles and
// the empty day's message.
#include "ui/displays/FicheEtatDebutCours.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/displays/models/EcoleEtatDebutCours.h"

namespace brevanor {
namespace {

struct TContexteEdcEssai : IContexteEtatDebutCours, IVieQuotidienne {
  TNetBase* BaseEssai = nullptr;
  TModuleEtatDebutCours ModuleEssai;
  TBornesDatesVieQuotidienne Bornes;
  std::string Groupe = "QUOTI", Onglet = "PROF";
  TNetBase* Base() override { return BaseEssai; }
  IVieQuotidienne& VieQuotidienne() override { return *this; }
  TModuleEtatDebutCours& Module() override { return ModuleEssai; }
  std::string GroupeCourant() override { return Groupe; }
  std::string OngletCourant() override { return Onglet; }
  TBornesDatesVieQuotidienne BornesDatesVieQuotidienne() override { return Bornes; }
};

class FicheEtatDebutCoursTest : public EcoleEtatDebutCoursTestSur<KitTest> {
 protected:
  void SetUp() override {
    EcoleEtatDebutCoursTestSur<KitTest>::SetUp();
    if (HasFatalFailure()) return;
    Contexte.BaseEssai = base;
    Contexte.Bornes = {Lundi - 7, Lundi};
    contexte.DefinirHorloge([this] { return Lundi + 0.5; });
  }
  void TearDown() override {
    Fenetre.reset();
    EcoleEtatDebutCoursTestSur<KitTest>::TearDown();
  }
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheEtatDebutCours>(Contexte);
    Fenetre->resize(760, 420);
    Fenetre->Disposition = CalculerDisposition(760, 420, false);
    Fenetre->show();
    Fenetre->Entrer();
  }
  // The rectangle of a cell (shown column, list row) in the window's coordinates.
  QRect Cellule(const std::string& colonne, int ligne) const {
    TZoKCustomList* l = Fenetre->ListeEtatDebutCours->ListeInterne();
    int c = 0;
    while (c < l->ColCount() && Fenetre->ListeEtatDebutCours->GetNomColonneAffichee(c + 1) != colonne) ++c;
    EXPECT_LT(c, l->ColCount()) << colonne;
    const QRect r = VersQRect(l->RectangleDeCellule(c, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  // The number of pixels of that colour in the rectangle.
  static int Nombre(const QImage& image, const QRect& r, QRgb couleur) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == couleur ? 1 : 0;
    return n;
  }
  // The pixels of the rectangle that are not its background (its top left pixel): the text.
  static int Ecrits(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.left(), r.top()) | 0xFF000000u;
    return r.width() * r.height() - Nombre(image, r, fond);
  }

  TContexteEdcEssai Contexte;
  std::unique_ptr<TFicheEtatDebutCours> Fenetre;
};

TEST_F(FicheEtatDebutCoursTest, TheListShowsTheHeadersAndTheTimeRowsOfTheDay) {
  CoursPlace({0}, {{GenreSalle, SalleAuRang(2)}}, 0);
  CoursPlace({1}, {}, 0);
  CoursPlace({2}, {}, 2);
  Ouvrir();
  ASSERT_FALSE(Fenetre->ListeEtatDebutCours->isHidden());
  EXPECT_TRUE(Fenetre->PanelAucunCours->isHidden());
  EXPECT_FALSE(Fenetre->PanelTri->isHidden());
  EXPECT_EQ(Fenetre->ListeEtatDebutCours->RowCount(), 1 + 5);
  // Sorted by room: time, rooms, resource; the site column is not shown without sites.
  TBVSkinListe* l = Fenetre->ListeEtatDebutCours;
  EXPECT_EQ(l->GetNomColonneAffichee(1), "ColEtatDebutCoursHeure");
  EXPECT_EQ(l->GetNomColonneAffichee(2), "ColEtatDebutCoursSalles");
  EXPECT_EQ(l->GetNomColonneAffichee(3), "ColEtatDebutCoursRessource");
  EXPECT_FALSE(l->ColonneVisible("ColEtatDebutCoursSite"));
  EXPECT_EQ(l->GetLargeurColonneNommee("ColEtatDebutCoursHeure"),
            ColonnesFenetreEtatDebutCours[2].Largeurs[Fenetre->Disposition.NiveauLargeur - 1]);
  const QImage image = KitTest::Rendu(*Fenetre, "FicheEtatDebutCours");
  // The titles are written in their header cells, the time header rows are drawn on the
  // skin's first row colour and the resource rows are not.
  for (const char* c : {"ColEtatDebutCoursHeure", "ColEtatDebutCoursSalles", "ColEtatDebutCoursRessource"})
    EXPECT_GT(Ecrits(image, Cellule(c, 0).adjusted(1, 1, -1, -1)), 10) << c;
  const QRgb fondHeure = VersQColor(TBVSkinListe::CouleurFondLigneSkin(l->ListeInterne(), 1, 2)).rgb() | 0xFF000000u;
  const QRect heure = Cellule("ColEtatDebutCoursRessource", 1);
  EXPECT_GT(Nombre(image, heure.adjusted(1, 1, -1, -1), fondHeure), heure.width() * heure.height() / 3);
  EXPECT_GT(Ecrits(image, Cellule("ColEtatDebutCoursHeure", 1)), 10);  // "  08:00"
  EXPECT_EQ(Nombre(image, Cellule("ColEtatDebutCoursRessource", 2).adjusted(1, 1, -1, -1), fondHeure), 0);
  EXPECT_GT(Ecrits(image, Cellule("ColEtatDebutCoursSalles", 2)), 5);  // the first teacher's room
  // Today is the last day of the range: the next day is refused, the previous offered.
  EXPECT_FALSE(Fenetre->BtnSuivant->isEnabled());
  EXPECT_TRUE(Fenetre->BtnPrecedent->isEnabled());
  EXPECT_EQ(Fenetre->ComboFin->count(), static_cast<int>(G.PasParJour));
  EXPECT_EQ(Fenetre->ComboDebut->itemText(0), "08h00");
}

TEST_F(FicheEtatDebutCoursTest, TheRangeTheDayAndTheSortFromTheControls) {
  CoursPlace({0}, {}, 0);
  CoursPlace({1}, {}, 3);
  Ouvrir();
  Fenetre->ComboDebut->setCurrentIndex(2);
  EXPECT_EQ(Contexte.ModuleEssai.PlaceDebutEtatDebutCours, 2);
  EXPECT_EQ(Fenetre->ComboFin->count(), static_cast<int>(G.PasParJour) - 2);
  EXPECT_EQ(Fenetre->ListeEtatDebutCours->RowCount(), 1 + 2);
  // The previous day has no course.
  QTest::mouseClick(Fenetre->BtnPrecedent, Qt::LeftButton);
  EXPECT_EQ(Contexte.ModuleEssai.DateEtatDebutCours, Lundi - 1);
  EXPECT_TRUE(Fenetre->ListeEtatDebutCours->isHidden());
  EXPECT_FALSE(Fenetre->PanelAucunCours->isHidden());
  EXPECT_TRUE(Fenetre->PanelTri->isHidden());
  EXPECT_TRUE(Fenetre->BtnSuivant->isEnabled());
  QTest::mouseClick(Fenetre->BtnSuivant, Qt::LeftButton);
  EXPECT_EQ(Fenetre->ListeEtatDebutCours->RowCount(), 1 + 2);
  // Sorting by teacher: time, resource, rooms.
  QTest::mouseClick(Fenetre->RBTriParProf, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
  EXPECT_TRUE(Fenetre->RBTriParProf->Checked());
  EXPECT_FALSE(Fenetre->RBTriParSalle->Checked());
  EXPECT_EQ(Fenetre->ListeEtatDebutCours->GetNomColonneAffichee(2), "ColEtatDebutCoursRessource");
  EXPECT_EQ(Contexte.ModuleEssai.Etat.TriParSalle, 0);
}

TEST_F(FicheEtatDebutCoursTest, TheClassTabTitlesAndAClosedDay) {
  CoursPlace({0}, {{GenreClasse, ecole.Classes[0]}}, 0);
  CoursPlace({1}, {{GenreClasse, ecole.Classes[1]}}, 0);
  Contexte.Onglet = "CLA";
  Ouvrir();
  EXPECT_EQ(Fenetre->RBTriParProf->Caption(), "Trier par classe");
  EXPECT_EQ(TitreColonneEtatDebutCours("ColEtatDebutCoursRessource", Fenetre->Modele().Etat().Sorte),
            "Classes / Parties ");
  ASSERT_EQ(Fenetre->ListeEtatDebutCours->RowCount(), 1 + 3);
  AllerALigne(Fenetre->Modele().Etat(), 1);
  EXPECT_EQ(TexteCelluleEtatDebutCours(Fenetre->Modele().Etat(), 3, true), "2 Classes et parties");
  KitTest::Rendu(*Fenetre, "FicheEtatDebutCoursClasses");
  ASSERT_LT(JourFerme(), Lundi + 7);
  Contexte.Bornes = {Lundi - 7, Lundi + 7};
  Fenetre->DatesAnneeModifiees();
  Fenetre->ChoixDateEtatDebutCours->SetDate(JourFerme());
  EXPECT_TRUE(Fenetre->ListeEtatDebutCours->isHidden());
  EXPECT_EQ(Fenetre->PanelAucunCours->Caption.toStdString(), TraduireOuCle("WinAffEtatDebutCoursJourNonOuvré"));
}

}  // namespace
}  // namespace brevanor
