// The planning window over a school built through the product's orders and placed by the
// engine, offscreen: the chosen-resources layout (a class followed by its part, the day names
// in the middle of their days read in the painted title band, the range and visible days, the
// buttons), an empty planning, the refusal of a teacher who may take two courses at once, the
// subjects' refresh that keeps the layout, and the registration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "containers/TableauDomaine.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/displays/FichePlanning.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {
namespace {

class TApplicationPlanningEssai : public IApplicationPlanning {
 public:
  std::uint8_t Genre = 1;
  std::vector<TRessourcePlanning> Choisies, Fiche;
  std::vector<std::uint8_t> Dialogues;
  std::uint8_t GenreAffichage() override { return Genre; }
  std::string TitreAffichage() override { return "Planning des matières"; }
  std::vector<TRessourcePlanning> ChoisirRessources(std::uint8_t genre) override {
    Dialogues.push_back(genre);
    return Choisies;
  }
  std::vector<TRessourcePlanning> RessourcesFicheCours() override { return Fiche; }
  std::vector<TRessourcePlanning> Colonnes;
  std::vector<TRessourcePlanning> ColonnesPlanning() override { return Colonnes; }
  TRessourcePlanning Courante;
  TRessourcePlanning RessourceCourante() override { return Courante; }
  std::vector<TRessourcePlanning> Selectionnees;
  void SelectionnerRessource(const TRessourcePlanning& r) override { Selectionnees.push_back(r); }
};

class FichePlanningTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->Moniteurs = {TMoniteur{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}};
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 3));
    if (HasFatalFailure()) return;
    Reglages = std::make_unique<TReglagesPlanning>(base);
    Reglages->InitialiserReglagesPlanning();
    Reglages->CreerRessourcesPlanning();
  }
  void TearDown() override {
    Fiche.reset();
    Reglages.reset();
    EcolePlaceeTest::TearDown();
  }
  TFichePlanning& Ouvrir() {
    Fiche = std::make_unique<TFichePlanning>(*Reglages, Application);
    Fiche->resize(1000, 520);
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
    return *Fiche;
  }
  std::uint32_t PartieDe(std::uint32_t classe) const {
    for (std::uint32_t p : ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(base, p) == classe) return p;
    return 0;
  }
  // The x (in the grid's cell surface) of the middle of the dark pixels of the column-title band
  // between two x; -1 when there is none.
  static int MilieuTexte(const QImage& bande, int x0, int x1) {
    int gauche = -1, droite = -1;
    for (int x = std::max(0, x0); x < std::min(bande.width(), x1); ++x)
      for (int y = 0; y < bande.height(); ++y)
        if (qGray(bande.pixel(x, y)) < 100) {
          if (gauche < 0) gauche = x;
          droite = x;
          break;
        }
    return gauche < 0 ? -1 : (gauche + droite) / 2;
  }

  TApplicationPlanningEssai Application;
  std::unique_ptr<TReglagesPlanning> Reglages;
  std::unique_ptr<TFichePlanning> Fiche;
};

TEST_F(FichePlanningTest, AnEmptyPlanningHidesTheGridAndShowsTheButtonRow) {
  TFichePlanning& f = Ouvrir();
  EXPECT_TRUE(f.GetPlanningParRessources());
  EXPECT_TRUE(PlanningParRessourcesAffiche());
  EXPECT_FALSE(f.Grille->isVisible());
  EXPECT_TRUE(f.PanelBoutons->isVisible());
  EXPECT_FALSE(f.ListeJoursPlanning->isVisible());
  EXPECT_FALSE(f.BtnEnleverSelection->isEnabled());
  EXPECT_FALSE(f.BtnCoursNonPlaces->isEnabled());
  EXPECT_EQ(f.TitrePlanning->Caption(), QStringLiteral("Planning des matières"));
  // From the right: the course sheet's button, then the genre buttons, then the removals.
  EXPECT_LT(f.BtnSalles->geometry().right(), f.BtnCours->geometry().left());
  EXPECT_LT(f.BtnProfs->geometry().right(), f.BtnClasses->geometry().left());
  EXPECT_LT(f.BtnVider->geometry().right(), f.BtnEnleverSelection->geometry().left());
  EXPECT_EQ(f.BtnSalles->x() + f.BtnSalles->width() + 15, f.BtnCours->x());
  // Removing everything from an empty planning rebuilds nothing.
  const int avant = f.ConstructionsParRessources;
  f.BtnViderClick();
  EXPECT_EQ(f.ConstructionsParRessources, avant);
  TInterfaceurAffPlanning* interfaceur = nullptr;
  ASSERT_TRUE(TrouverInterfaceurAffPlanning(interfaceur));
  EXPECT_EQ(interfaceur->Grille(), f.Grille);
  f.Sortir();
  EXPECT_FALSE(FicheAffPlanningOuverte());
}

TEST_F(FichePlanningTest, ChosenResourcesFollowTheirGroupingAndTheDayNamesStandInTheMiddleOfTheirDays) {
  const std::uint32_t classe = ecole.Classes[0], partie = PartieDe(classe);
  ASSERT_NE(partie, 0u);
  TFichePlanning& f = Ouvrir();
  // The part first, then another class, the part's class and a teacher: the class comes just
  // before its part.
  Application.Choisies = {{RessourcePlanningPartie, partie}, {RessourcePlanningClasse, ecole.Classes[1]},
                          {RessourcePlanningClasse, classe}};
  f.BtnClasses->OnClick(f.BtnClasses);
  EXPECT_EQ(Application.Dialogues, (std::vector<std::uint8_t>{RessourcePlanningClasse}));
  Application.Choisies = {{RessourcePlanningProfesseur, ecole.Professeurs[0]}};
  f.BtnProfs->OnClick(f.BtnProfs);
  QApplication::processEvents();
  ASSERT_EQ(f.Grille->RowCount(), 4);
  int ligneClasse = -1, lignePartie = -1;
  for (int r = 0; r < 4; ++r) {
    if (f.RessourceLigne(r) == TRessourcePlanning{RessourcePlanningClasse, classe}) ligneClasse = r;
    if (f.RessourceLigne(r) == TRessourcePlanning{RessourcePlanningPartie, partie}) lignePartie = r;
  }
  EXPECT_EQ(lignePartie, ligneClasse + 1);
  EXPECT_TRUE(f.Grille->isVisible());
  // One strip per row, on its resource, from the range's first day.
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(f.Grille->GenreJournee(r), GenreRessourceVersGenreGrille(f.RessourceLigne(r).Genre));
    EXPECT_EQ(f.Grille->RessourceJournee(r), f.RessourceLigne(r).Numero);
    EXPECT_EQ(f.Grille->PremierePlaceJournee(r), 0);
  }
  // Every open day across, as many as fit.
  const TGrilleSemaine g = GrilleDeBase(base);
  const int d = static_cast<int>(g.PasParJour);
  const int jours = static_cast<int>(NombreJoursOuvres(g, 7));
  EXPECT_EQ(f.Grille->ColCount(), jours * d);
  EXPECT_EQ(f.DispositionCourante().ColonnesVisibles, jours * d);
  // The day names read in the painted band: each centred on its day's middle column.
  const QImage image = KitTest::Rendu(f, "FichePlanningParRessources");
  QWidget* surface = f.Grille->BandeColonnes()->Surface();
  const QImage bande = KitTest::Rendu(*surface, "FichePlanningTitresColonnes");
  const int w = f.Grille->ColWidth();
  const int decalage = surface->mapTo(f.Grille, QPoint(0, 0)).x() - f.Grille->Surface()->mapTo(f.Grille, QPoint(0, 0)).x();
  for (int j = 0; j < std::min(jours, 2); ++j) {
    const int milieu = (j * d + d / 2) * w - decalage;
    EXPECT_NEAR(MilieuTexte(bande, j * d * w - decalage + 2, (j + 1) * d * w - decalage - 2), milieu, 4) << j;
  }
  EXPECT_FALSE(image.isNull());
  // Selecting a row enables the removal; removing it takes the row away.
  f.SurChangementLigne(0);
  EXPECT_TRUE(f.BtnEnleverSelection->isEnabled());
  const TRessourcePlanning premiere = f.RessourceLigne(0);
  f.BtnEnleverSelectionClick();
  EXPECT_EQ(f.Grille->RowCount(), 3);
  EXPECT_FALSE(f.BtnEnleverSelection->isEnabled());
  for (int r = 0; r < 3; ++r) EXPECT_NE(f.RessourceLigne(r), premiere);
  // Through the interface, and once more: refused.
  const TRessourcePlanning professeur{RessourcePlanningProfesseur, ecole.Professeurs[0]};
  EXPECT_EQ(f.RetirerRessourcePlanning(professeur.Genre, professeur.Numero), premiere != professeur);
  EXPECT_FALSE(f.RetirerRessourcePlanning(RessourcePlanningProfesseur, ecole.Professeurs[0]));
}

TEST_F(FichePlanningTest, ARangeOfDaysAndTheSubjectsRefreshThatKeepsTheLayout) {
  TFichePlanning& f = Ouvrir();
  Application.Fiche = {{RessourcePlanningSalle, ecole.Salles[0]}, {RessourcePlanningSalle, ecole.Salles[0]}};
  f.BtnAjouterRessourceDeCoursClick();
  ASSERT_EQ(f.Grille->RowCount(), 1);
  const int d = static_cast<int>(GrilleDeBase(base).PasParJour);
  // Days 2 to 3 with one on screen: two days of columns, one visible, strips from day 2.
  Reglages->Jours = {1, 2, 1};
  f.ConstruireParRessources();
  EXPECT_EQ(f.Grille->ColCount(), 2 * d);
  EXPECT_EQ(f.DispositionCourante().ColonnesVisibles, d);
  EXPECT_EQ(f.Grille->PremierePlaceJournee(0), d);
  // The subjects' refresh with the option keeps the layout as it is.
  const int constructions = f.ConstructionsParRessources;
  f.Actualiser(1);
  EXPECT_EQ(f.ConstructionsParRessources, constructions);
  f.Actualiser(0);
  EXPECT_EQ(f.ConstructionsParRessources, constructions + 1);
  // Adding the room already there adds nothing and rebuilds nothing.
  f.BtnAjouterRessourceDeCoursClick();
  EXPECT_EQ(f.ConstructionsParRessources, constructions + 1);
  EXPECT_EQ(f.Grille->RowCount(), 1);
}

TEST_F(FichePlanningTest, TheDayLayoutShowsTheListsResourcesOverTheChosenDay) {
  Application.Genre = 2;
  Application.Colonnes = {{RessourcePlanningProfesseur, ecole.Professeurs[0]},
                          {RessourcePlanningProfesseur, ecole.Professeurs[1]},
                          {RessourcePlanningProfesseur, ecole.Professeurs[2]}};
  Application.Courante = Application.Colonnes[1];
  TFichePlanning& f = Ouvrir();
  const int d = static_cast<int>(GrilleDeBase(base).PasParJour);
  EXPECT_FALSE(f.GetPlanningParRessources());
  EXPECT_FALSE(PlanningParRessourcesAffiche());
  EXPECT_TRUE(f.ListeJoursPlanning->isVisible());
  EXPECT_FALSE(f.PanelBoutons->isVisible());
  EXPECT_EQ(f.TitrePlanning->Caption(), QStringLiteral(" professeurs"));
  EXPECT_EQ(f.Grille->ColCount(), 3);
  EXPECT_EQ(f.Grille->RowCount(), d);
  EXPECT_EQ(f.Grille->ColonneSelectionnee(), 2);  // from 1: the current resource's column
  EXPECT_TRUE(f.Grille->isVisible());
  // Another day: every strip from that day's first place, kept in the settings.
  f.SetJourPlanning(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.Grille->PremierePlaceJournee(i), 2 * d);
  EXPECT_EQ(Reglages->JourChoisiPlanning, 2);
  EXPECT_EQ(f.GetJourPlanning(), 2);
  // A column selected makes its resource the display's.
  f.SurChangementColonne(2);
  EXPECT_EQ(Application.Selectionnees, (std::vector<TRessourcePlanning>{Application.Colonnes[2]}));
  (void)KitTest::Rendu(f, "FichePlanningParJour");
  // No column: no grid.
  Application.Colonnes.clear();
  f.Actualiser(0);
  EXPECT_FALSE(f.Grille->isVisible());
}

}  // namespace
}  // namespace brevanor
