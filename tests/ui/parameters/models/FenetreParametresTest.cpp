// The main parameters window's model: the refusal of a change of page or of the closing, and
// the updates run when the window is made, shown, closed, hidden and destroyed, read as the
// calls of the recording services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

// Contexte and Services are declared before Modele because members are initialised in declaration
// order and the model is built from both. The model keeps working on these very objects: a test
// changes a field of Services or Contexte, calls one method of Modele, then reads the recorded
// calls in Services.Appels and the flags left in Contexte.
class FenetreParametresModele : public ::testing::Test {
 protected:
  TContexteParametres Contexte;
  essai::TServicesParametresEssai Services;
  TModeleFenetreParametres Modele{Contexte, Services};
};

TEST_F(FenetreParametresModele, APageChangeIsRefusedOverTheSelectionWindowOrWhileAnEntryIsOpen) {
  EXPECT_TRUE(Modele.AutoriserChangementPage(true));
  Services.SelectionVisible = true;
  EXPECT_FALSE(Modele.AutoriserChangementPage(true));
  // The selection window counts only while this window shows.
  EXPECT_TRUE(Modele.AutoriserChangementPage(false));
  // Refusing because of the selection window leaves the interruption counter at 0.
  EXPECT_EQ(Services.Interruptions, 0);
  Services.SelectionVisible = false;
  Services.Saisie = true;
  EXPECT_FALSE(Modele.AutoriserChangementPage(true));
  // The single refused call over an open entry takes the counter from 0 to 2. It is read before
  // PeutFermer is called, so closing plays no part in this number.
  EXPECT_EQ(Services.Interruptions, 2);
  EXPECT_FALSE(Modele.PeutFermer());
  Services.Saisie = false;
  EXPECT_TRUE(Modele.PeutFermer());
}

TEST_F(FenetreParametresModele, CreationShowingAndTimerTicks) {
  // Both flags are raised first so that their fall can be observed: Creation lowers the first,
  // Affichage the second.
  Contexte.DemiPensionPrete = true;
  Contexte.EditeursListesEnAttente = true;
  Modele.Creation();
  EXPECT_FALSE(Contexte.DemiPensionPrete);
  Services.Interruptions = 6;
  Modele.Affichage();
  // The whole list is compared, so the order counts as much as the names: the course sheet is
  // hidden before the interruptions are cleared.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"MasquerFicheCours", "MasquerFicheCoursRafraichie", "EffacerInterruptionsSaisie"}));
  EXPECT_EQ(Services.Interruptions, 0);
  EXPECT_FALSE(Contexte.EditeursListesEnAttente);
  Services.Appels.clear();
  Modele.Tic();
  // An exact list of one entry shows that the tick asks whether the sheet is visible and, told no,
  // hides nothing.
  EXPECT_EQ(Services.Appels, std::vector<std::string>{"FicheCoursVisible"});
  Services.FicheVisible = true;
  Modele.Tic();
  // Affichage also records this name, but the log was cleared after it and the first tick added
  // only the question, so a hit here comes from the second tick.
  EXPECT_TRUE(Services.A("MasquerFicheCours"));
}

TEST_F(FenetreParametresModele, TheCloseButtonRebuildsTheListOfTeachersOrCoursesAndRefreshesTheDisplays) {
  struct Cas {
    std::uint8_t type, genre;
    bool modifiee;
    std::vector<std::string> appels;
  };
  // Rows three and four each change one value of the first row, type then genre, and both lose the
  // rebuilding: it takes type 0 together with genre 2 or 7. The refresh runs in every row.
  const Cas cas[] = {
      {0, 2, false, {"ReconstruireListeGenre 2", "ActualiserAffichages 0001"}},
      {0, 7, true, {"ReconstruireListeGenre 7", "ActualiserAffichages 1000"}},
      {7, 2, false, {"ActualiserAffichages 0001"}},
      {0, 3, false, {"ActualiserAffichages 0001"}},
  };
  for (const Cas& c : cas) {
    Services.Appels.clear();
    Services.Type = c.type, Services.Genre = c.genre, Services.ListeModifiee = c.modifiee;
    Modele.BoutonFermer();
    EXPECT_EQ(Services.Appels, c.appels) << int(c.type) << " " << int(c.genre);
  }
}

TEST_F(FenetreParametresModele, ClosedRunsTheWeekTablesHalfBoardDailyWindowsCourseSetAndDisplaysInOrder) {
  Modele.Fermeture();
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"CalculerSemainesAppariees", "CalculerOccupationDemiPension",
                                                       "DiffuserSelectionCours", "ActualiserAffichages 1111"}));
  Services.Appels.clear();
  // Both settings change together, so the list below holds for the pair. Two calls come in before
  // DiffuserSelectionCours, and ActualiserLimiteSemainePoids takes the place of the general
  // refresh "1111".
  Services.Quotidienne = TFenetreQuotidienne::PermanenceEleve;
  Services.Poids = true;
  Modele.Fermeture();
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"CalculerSemainesAppariees", "CalculerOccupationDemiPension", "PreparerGrilleSemaine",
                                      "ActualiserGrilleQuotidienne 2", "DiffuserSelectionCours",
                                      "ActualiserLimiteSemainePoids"}));
}

TEST_F(FenetreParametresModele, HiddenRunsTheCalendarUpdatesOnceAndReSortsTheLists) {
  Contexte.CalendrierModifie = 1;
  Modele.Masquage();
  EXPECT_EQ(Services.Appels, std::vector<std::string>{"ActualiserRessourcesApresCalendrier"});
  // The flag is used up by the first hiding, which is why the second one below records nothing.
  EXPECT_EQ(Contexte.CalendrierModifie, 0);
  Services.Appels.clear();
  Modele.Masquage();
  EXPECT_TRUE(Services.Appels.empty());

  struct Cas {
    const char* nom;
    bool listeCours, enAttente, demande;
    std::uint8_t type, genre;
    bool planning;
    std::vector<std::string> appels;
  };
  // The first two rows differ only by listeCours, which wins over the sorting by genre. The next
  // two show that a sort needs the request, while the list is refreshed either way when a sort is
  // pending.
  const Cas cas[] = {
      {"course list of ZOK", true, true, true, 0, 2, false, {"TrierListeCours"}},
      {"teachers asking", false, true, true, 0, 2, false, {"TrierListe 2", "ActualiserListeGenre 2"}},
      {"teachers not asking", false, true, false, 0, 2, false, {"ActualiserListeGenre 2"}},
      {"display kind 9", false, false, true, 9, 6, false, {"TrierListe 6", "ActualiserListeGenre 6"}},
      {"subjects are not re-sorted", false, true, true, 0, 1, false, {"ActualiserListeGenre 1"}},
      {"nothing pending", false, false, true, 0, 3, false, {}},
      {"courses", false, false, false, 0, 7, false, {"ActualiserFicheCours"}},
      {"planning open", false, false, false, 0, 1, true, {"ActualiserFicheCours"}},
  };
  for (const Cas& c : cas) {
    Services.Appels.clear();
    // Each row writes all six inputs, since the services and the model are shared by the whole
    // loop and a value left out would carry over from the row before.
    Services.ListeCoursZOK = c.listeCours, Services.TriEnAttente = c.enAttente, Services.TriDemande = c.demande;
    Services.Type = c.type, Services.Genre = c.genre, Services.Planning = c.planning;
    Modele.Masquage();
    EXPECT_EQ(Services.Appels, c.appels) << c.nom;
  }
}

TEST_F(FenetreParametresModele, DestroyedAppliesTheColoursOnlyForTheirFlags) {
  TJeuxCouleurs jeu;
  jeu.Nom = "Ardoise";
  Modele.Destruction(0, jeu);
  EXPECT_TRUE(Services.Appels.empty());
  Modele.Destruction(ModificationCouleursFenetres, jeu);
  EXPECT_EQ(Services.Appels, std::vector<std::string>{"AppliquerCouleursFenetres Ardoise"});
  // Either flag alone is enough for the pair of calls, and neither applies the window colours.
  for (const std::uint8_t drapeau : {ModificationCouleursGroupes, ModificationAdaptationCouleurs}) {
    Services.Appels.clear();
    Modele.Destruction(drapeau, jeu);
    EXPECT_EQ(Services.Appels, (std::vector<std::string>{"MemoriserCouleursGroupes", "ReconstruireFenetrePrincipale"}));
  }
}

}  // namespace
}  // namespace brevanor
