#include "ui/displays/models/EtatDebutCoursFenetre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/displays/models/EcoleEtatDebutCours.h"

namespace brevanor {
namespace {

struct TVieQuotidienneEdcEssai : IVieQuotidienne {
  TBornesDatesVieQuotidienne Bornes;
  TBornesDatesVieQuotidienne BornesDatesVieQuotidienne() override { return Bornes; }
};

class EtatDebutCoursFenetreTest : public EcoleEtatDebutCoursTest {
 protected:
  void SetUp() override {
    EcoleEtatDebutCoursTest::SetUp();
    if (HasFatalFailure()) return;
    // The daily life runs over weeks 10 and 11; today is Thursday of week 12, past its end.
    Vie.Bornes = {Lundi, Lundi + 13};
    contexte.DefinirHorloge([this] { return Aujourdhui; });
    Aujourdhui = Lundi + 17 + 0.4;
  }
  std::unique_ptr<TModeleFenetreEtatDebutCours> Ouvrir(const std::string& groupe = "QUOTI",
                                                       const std::string& onglet = "PROF") {
    auto m = std::make_unique<TModeleFenetreEtatDebutCours>(base, Module, Vie);
    m->Creer();
    m->Entrer(groupe, onglet);
    return m;
  }
  const TPlacementColonneEtatDebutCours& Colonne(const TModeleFenetreEtatDebutCours& m, const std::string& nom) {
    for (const auto& c : m.Colonnes)
      if (c.Nom == nom) return c;
    ADD_FAILURE() << nom;
    return m.Colonnes.front();
  }

  TVieQuotidienneEdcEssai Vie;
  TModuleEtatDebutCours Module;
  double Aujourdhui = 0;
};

TEST_F(EtatDebutCoursFenetreTest, FirstOpenedTheDayIsTodayWithinTheRangeAndTheRangeIsTheWholeDay) {
  CoursPlace({0}, {}, 2);
  const auto m = Ouvrir();
  const std::uint32_t derniere = G.PasParJour - 1;
  EXPECT_EQ(m->DateChoisie, Lundi + 13);
  EXPECT_EQ(Module.DateEtatDebutCours, Lundi + 13);
  EXPECT_EQ(Module.PlaceDebutEtatDebutCours, 0);
  EXPECT_EQ(Module.PlaceFinEtatDebutCours, static_cast<std::int32_t>(derniere));
  EXPECT_FALSE(m->SuivantActif);
  EXPECT_TRUE(m->PrecedentActif);
  ASSERT_EQ(m->HeuresDebut.size(), derniere + 1);
  EXPECT_EQ(m->HeuresDebut[0], TexteHeurePlaceEtatDebutCours(base, 0));
  EXPECT_EQ(m->HeuresDebut[0], "08h00");  // with the program's time separator
  EXPECT_EQ(m->IndexFin, static_cast<std::int32_t>(derniere));
  // A day within the range: today itself.
  TModuleEtatDebutCours autre;
  Aujourdhui = Lundi + 0.6;
  TModeleFenetreEtatDebutCours n(base, autre, Vie);
  n.Creer();
  n.Entrer("QUOTI", "PROF");
  EXPECT_EQ(n.DateChoisie, Lundi);
  EXPECT_FALSE(n.PrecedentActif);
  EXPECT_TRUE(n.SuivantActif);
  EXPECT_TRUE(n.ListeVisible);
  EXPECT_EQ(n.NombreLignes, 2u);
  // The next day has no course; moving on and back keeps the range.
  n.JourSuivant();
  EXPECT_EQ(n.DateChoisie, Lundi + 1);
  EXPECT_FALSE(n.ListeVisible);
  EXPECT_FALSE(n.PanelTriVisible);
  EXPECT_EQ(n.TexteAucunCours, TraduireOuCle("FicAffEtatDebutCoursAucunCours"));
}

TEST_F(EtatDebutCoursFenetreTest, TheEndListsOnlyPlacesFromTheStartAndTheRangeOutlivesTheWindow) {
  CoursPlace({0}, {}, 1);
  CoursPlace({1}, {}, 5);
  Aujourdhui = Lundi;
  auto m = Ouvrir();
  const std::int32_t derniere = static_cast<std::int32_t>(G.PasParJour) - 1;
  m->ChoisirDebut(3);
  EXPECT_EQ(Module.PlaceDebutEtatDebutCours, 3);
  ASSERT_EQ(m->HeuresFin.size(), static_cast<std::size_t>(derniere - 3 + 1));
  EXPECT_EQ(m->HeuresFin[0], TexteHeurePlaceEtatDebutCours(base, 3));
  EXPECT_EQ(m->IndexFin, derniere - 3);
  EXPECT_EQ(m->NombreLignes, 2u);  // the second teacher only
  m->ChoisirFin(2);
  EXPECT_EQ(Module.PlaceFinEtatDebutCours, 5);
  EXPECT_EQ(m->HeuresDebut.size(), 6u);
  EXPECT_EQ(m->IndexDebut, 3);
  m->ChoisirFin(1);
  EXPECT_FALSE(m->ListeVisible);
  m->Sortir();
  EXPECT_FALSE(Module.Etat.Tables.has_value());
  // The next window of the module comes back on the same day and range.
  m = Ouvrir();
  EXPECT_EQ(m->DateChoisie, Lundi);
  EXPECT_EQ(m->IndexDebut, 3);
  EXPECT_EQ(m->IndexFin, 1);
}

TEST_F(EtatDebutCoursFenetreTest, TheClassTabSortsByClassAndTheColumnsFollowTheSort) {
  Aujourdhui = Lundi;
  CoursPlace({0}, {{GenreClasse, ecole.Classes[0]}}, 0);
  const auto m = Ouvrir("QUOTI", "CLA");
  EXPECT_EQ(m->Sorte, SorteClassesEdc);
  EXPECT_EQ(m->CaptionTriParProf, "Trier par classe");
  EXPECT_EQ(m->Colonnes.size(), 4u);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursSite").Rang, 2);
  EXPECT_FALSE(Colonne(*m, "ColEtatDebutCoursSite").Affichable);  // no site management
  EXPECT_TRUE(Colonne(*m, "ColEtatDebutCoursHeure").Affichable);
  m->NiveauLargeur = 3;
  m->ClicTri(2);
  EXPECT_EQ(m->TriParSalle, 0);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursHeure").Rang, 1);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursRessource").Rang, 2);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursSalles").Rang, 3);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursSite").Rang, 4);
  EXPECT_EQ(Colonne(*m, "ColEtatDebutCoursSalles").Largeur, 180);
  EXPECT_EQ(Module.Etat.TriParSalle, 0);
  // Another tab key leaves the kind; the teachers' tabs of the absences and the daily life set it.
  m->Entrer("ZOK", "PROF");
  EXPECT_EQ(m->Sorte, SorteClassesEdc);
  m->Entrer("ABS", "PROF");
  EXPECT_EQ(m->Sorte, SorteProfesseursEdc);
  EXPECT_EQ(m->CaptionTriParProf, TraduireOuCle("FicAffEtatDebutCoursTrierParProfesseur"));
}

TEST_F(EtatDebutCoursFenetreTest, AClickOnTheChosenSortOnlyPurgesAnotherRecomputes) {
  Aujourdhui = Lundi;
  const std::uint32_t a = CoursPlace({0}, {}, 0);
  const auto m = Ouvrir();
  ASSERT_EQ(m->NombreLignes, 2u);
  CoursPlace({1}, {}, 1);  // made before the deletion, so that it does not take the deleted course's number
  const std::uint32_t supprimes[] = {a};
  ASSERT_TRUE(SupprimerCours(*TEmploiDuTemps::Instance(contexte, 0), supprimes, 0).empty());
  m->ClicTri(1);  // already sorted by room: the vanished row goes, nothing new comes
  EXPECT_EQ(m->NombreLignes, 0u);
  m->ClicTri(2);
  EXPECT_EQ(m->NombreLignes, 2u);
}

TEST_F(EtatDebutCoursFenetreTest, AnEmptyDayTellsWhy) {
  ASSERT_LT(JourFerme(), Lundi + 7);
  const double jourFerme = JourFerme();
  Aujourdhui = jourFerme;
  auto m = Ouvrir();
  EXPECT_EQ(m->TexteAucunCours, TraduireOuCle("WinAffEtatDebutCoursJourNonOuvré"));
  // A holiday on that closed weekday names the holiday.
  ASSERT_TRUE(CreerJourFerieSansAmenagements(base, jourFerme, jourFerme));
  m->ActualiserEx(true);
  EXPECT_EQ(m->TexteAucunCours, TraduireOuCle("WinAffEtatDebutCoursJoursFerie"));
  // The year's dates change: the day is brought within the new bounds, the list not recomputed.
  Vie.Bornes = {Lundi, Lundi + 2};
  m->DatesAnneeModifiees();
  EXPECT_EQ(m->DateChoisie, Lundi + 2);
  EXPECT_EQ(Module.DateEtatDebutCours, Lundi + 2);
  EXPECT_FALSE(m->SuivantActif);
  EXPECT_EQ(Module.Etat.Date, jourFerme);
}

}  // namespace
}  // namespace brevanor
