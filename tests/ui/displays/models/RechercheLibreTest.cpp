// The free-room search over a scripted source: a grid of two days of four steps, weeks 1 to 4
// shown (1 and 3 the first fortnight, 2 and 4 the second), rooms with their seat counts,
// simultaneous counts, groups and annual cells set by hand. The start places a duration
// leaves, the rooms that take several courses at once, the room group as capacity holder,
// the existing course's own use and places, the seat minimum; the placing step rolled back
// when either of its writes is refused.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/constraints/ZoKAnnuel.h"
#include "ui/displays/models/RechercheLibre.h"

namespace brevanor {
namespace {

constexpr std::uint32_t rlPas = 4, rlPlaces = 8;

class TSourceRechercheEssai : public ISourceRechercheLibre {
 public:
  std::uint32_t PasParJour() override { return rlPas; }
  std::uint32_t NombrePlaces() override { return rlPlaces; }
  TMotSemaines SemainesAffichees() override { return MotSemaine(1) | MotSemaine(2) | MotSemaine(3) | MotSemaine(4); }
  TMotSemaines SemainesQuinzaine(std::uint8_t moitie) override {
    return moitie == 1 ? MotSemaine(1) | MotSemaine(3) : MotSemaine(2) | MotSemaine(4);
  }
  std::vector<std::uint32_t> Salles(std::uint8_t portee) override { return portee == 0 ? Selection : Liste; }
  TSalleRechercheLibre Salle(std::uint32_t salle) override { return Faits[salle]; }
  std::unique_ptr<TZoKAnnuel> Occupation(std::uint32_t salle, TMotSemaines) override {
    auto z = std::make_unique<TZoKAnnuel>(rlPlaces);
    for (const auto& [cle, cellule] : Cellules[salle]) z->EcrireCase(cle.first, cle.second, cellule);
    return z;
  }
  std::optional<TCoursRechercheLibre> CoursCourant() override { return Cours; }
  void CalculerValeursCours(std::uint32_t, std::uint8_t option) override { Options.push_back(option); }
  TMotSemaines SemainesPlacables(std::uint32_t, TMotSemaines semaines) override { return semaines; }
  bool PlaceAutoriseeCours(std::uint32_t place, std::int32_t) override { return place != RefuseeCours; }
  void CalculerValeursSalle(std::uint32_t, std::uint32_t salle, TMotSemaines) override { SalleEvaluee = salle; }
  bool PlaceAutoriseeSalle(std::uint32_t, std::int32_t) override { return true; }
  bool SalleDansCours(std::uint32_t, std::uint32_t salle, TMotSemaines) override { return Utilisations[salle] != 0; }
  std::uint32_t UtilisationsDansCours(std::uint32_t, std::uint32_t salle, TMotSemaines) override {
    return Utilisations[salle];
  }
  std::uint32_t CreerCours(std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t, const std::vector<std::uint32_t>&,
                           const TypeDomaineHebdomadaire&) override {
    return 0;
  }
  bool PlacerCours(std::uint32_t, std::uint32_t, std::uint8_t, const TypeDomaineHebdomadaire&) override {
    Journal += "placer;";
    return PlacementAccepte;
  }
  bool AffecterSalles(std::uint32_t, const std::vector<std::uint32_t>&, const TypeDomaineHebdomadaire&) override {
    Journal += "salles;";
    return SallesAcceptees;
  }
  std::uint8_t Verrou(std::uint32_t) override { return 0; }
  void Verrouiller(std::uint32_t, std::uint8_t v) override { Journal += "verrou " + std::to_string(v) + ";"; }
  void DebuterEtape() override { Journal += "debut;"; }
  void ValiderEtape() override { Journal += "valider;"; }
  void AnnulerEtape() override { Journal += "annuler;"; }
  void SignalerModification(std::uint32_t, bool fin) override { Journal += fin ? "fin;" : "modif;"; }
  void MarquerSalle(std::uint32_t s) override { Journal += "marque " + std::to_string(s) + ";"; }

  // The cell of the room in a week at a place.
  void Case(std::uint32_t salle, std::int32_t semaine, std::uint32_t place, std::uint32_t cellule) {
    Cellules[salle][{semaine, place}] = cellule;
  }
  void ToutesSemaines(std::uint32_t salle, std::uint32_t place, std::uint32_t cellule) {
    for (std::int32_t k = 1; k <= 4; ++k) Case(salle, k, place, cellule);
  }

  std::vector<std::uint32_t> Liste, Selection;
  std::map<std::uint32_t, TSalleRechercheLibre> Faits;
  std::map<std::uint32_t, std::map<std::pair<std::int32_t, std::uint32_t>, std::uint32_t>> Cellules;
  std::map<std::uint32_t, std::uint32_t> Utilisations;
  std::optional<TCoursRechercheLibre> Cours;
  std::uint32_t RefuseeCours = 999, SalleEvaluee = 0;
  std::vector<std::uint8_t> Options;
  bool PlacementAccepte = true, SallesAcceptees = true;
  std::string Journal;
};

class RechercheLibreTest : public ::testing::Test {
 protected:
  void Salle(std::uint32_t n, std::uint32_t simultane = 1, std::uint32_t groupe = 0, std::uint32_t effectif = 0) {
    Source.Faits[n] = {effectif, simultane, groupe};
    Source.Liste.push_back(n);
  }
  std::vector<std::uint32_t> A(std::uint32_t place) { return Recherche.SallesLibres(1, place); }
  std::vector<std::uint32_t> B(std::uint32_t place) { return Recherche.SallesLibres(2, place); }
  TSourceRechercheEssai Source;
  TRechercheSallesLibres Recherche{Source};
};

using Liste = std::vector<std::uint32_t>;

// The start places a duration leaves in each day (0 searched as 1).
TEST_F(RechercheLibreTest, DebutsSelonLaDuree) {
  Salle(10);
  struct {
    std::uint32_t duree;
    std::vector<std::uint32_t> debuts;
  } cas[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, {0, 1, 2, 3, 4, 5, 6, 7}}, {3, {0, 1, 4, 5}}, {4, {0, 4}}, {5, {}}};
  for (const auto& c : cas) {
    EXPECT_EQ(Recherche.RechercherSallesLibres(c.duree, 0), !c.debuts.empty()) << c.duree;
    std::vector<std::uint32_t> debuts;
    for (std::uint32_t i = 0; i < rlPlaces; ++i)
      if (!A(i).empty()) debuts.push_back(i);
    EXPECT_EQ(debuts, c.debuts) << c.duree;
  }
}

// A one-course room: any course or a hard or soft unavailability in a week of a half takes
// the whole place out of that half; a later step of the duration counts too.
TEST_F(RechercheLibreTest, SalleSimpleOccupeeParQuinzaine) {
  Salle(10);
  Source.Case(10, 3, 1, 7);                 // a course in week 3 (first fortnight) at place 1
  Source.Case(10, 4, 5, CaseDispoGenre1);   // soft unavailability, week 4 (second) at place 5
  Source.Case(10, 2, 6, CaseDispoGenre0);   // a wish does not take it
  ASSERT_TRUE(Recherche.RechercherSallesLibres(2, 0));
  EXPECT_EQ(A(0), Liste{});  // its second step meets the course
  EXPECT_EQ(B(0), Liste{10});
  EXPECT_EQ(A(1), Liste{});
  EXPECT_EQ(B(1), Liste{10});
  EXPECT_EQ(A(4), Liste{10});
  EXPECT_EQ(B(4), Liste{});
  EXPECT_EQ(A(5), Liste{10});
  EXPECT_EQ(B(5), Liste{});
  EXPECT_EQ(B(6), Liste{10});
}

// A room taking three courses at once, one course at every step and week of a place: listed
// twice there, three times where it is empty, not at all where three courses meet or where
// a cell carries an unavailability.
TEST_F(RechercheLibreTest, SallePlusieursCoursListeeParCoursLibre) {
  Salle(20, 3);
  Source.ToutesSemaines(20, 2, 1);
  Source.ToutesSemaines(20, 3, 3);
  Source.Case(20, 1, 6, CaseDispoGenre2);
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 0));
  EXPECT_EQ(A(2), (Liste{20, 20}));
  EXPECT_EQ(B(2), (Liste{20, 20}));
  EXPECT_EQ(A(0), (Liste{20, 20, 20}));
  EXPECT_EQ(A(3), Liste{});
  EXPECT_EQ(A(6), Liste{});
  EXPECT_EQ(B(6), (Liste{20, 20, 20}));
  // The largest count of the steps and weeks decides.
  Source.Case(20, 3, 1, 2);
  ASSERT_TRUE(Recherche.RechercherSallesLibres(2, 0));
  EXPECT_EQ(A(0), (Liste{20}));
  EXPECT_EQ(B(0), (Liste{20, 20, 20}));
}

// A one-course room of a room group: the group is the capacity holder; a full group keeps
// its empty room out, a group with room left does not.
TEST_F(RechercheLibreTest, GroupeDeSallesPlein) {
  Salle(30, 1, 40);
  Source.Faits[40] = {0, 2, 0};
  Source.ToutesSemaines(40, 1, 2);
  Source.ToutesSemaines(40, 2, 1);
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 0));
  EXPECT_EQ(A(1), Liste{});
  EXPECT_EQ(B(1), Liste{});
  EXPECT_EQ(A(2), Liste{30});  // a one-course room is listed once
  EXPECT_EQ(A(0), Liste{30});
}

// A course of every week needs the room in both halves: a room taken on week-B weeks only
// is not offered for it, and a room taking several courses is offered what both leave.
TEST_F(RechercheLibreTest, CoursHebdomadaireSurLesDeuxQuinzaines) {
  Salle(10);
  Salle(20, 3);
  Source.Case(10, 2, 0, 5);
  Source.Case(20, 4, 0, 2);
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 2));
  EXPECT_EQ(A(0), (Liste{20}));
  EXPECT_EQ(B(0), Liste{});
  EXPECT_EQ(A(1), (Liste{10, 20, 20, 20}));
  // For a fortnight course each half is listed on its own.
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 0));
  EXPECT_EQ(A(0), (Liste{10, 20, 20, 20}));
  EXPECT_EQ(B(0), (Liste{20}));
}

// The seat minimum skips a room with fewer seats, never one whose seats are not given; the
// selected rooms' scope with none selected finds nothing.
TEST_F(RechercheLibreTest, EffectifMinimumEtPortee) {
  Salle(10, 1, 0, 20);
  Salle(11, 1, 0, 0);
  Salle(12, 1, 0, 35);
  Recherche.Etat().CapaciteMinimaleRecherche = 30;
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 0));
  EXPECT_EQ(A(0), (Liste{11, 12}));
  Recherche.Etat().ChoixSallesRecherche = 0;
  EXPECT_FALSE(Recherche.RechercherSallesLibres(1, 0));
  for (std::uint32_t i = 0; i < rlPlaces; ++i) EXPECT_TRUE(A(i).empty() && B(i).empty());
  Source.Selection = {12};
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 0));
  EXPECT_EQ(A(0), Liste{12});
}

// The course of the course table: a one-course room it already holds is skipped; its place
// values refuse starts; its own use of a room group counts against the group except where
// it stands now (its place is counted in the group's cells there); the place values are
// computed before the search and again after it.
TEST_F(RechercheLibreTest, CoursExistant) {
  Salle(10);
  Salle(30, 1, 40);
  Salle(31, 1, 40);
  Source.Faits[40] = {0, 2, 0};
  // The course is in room 31 of the group at place 1 every week.
  Source.Utilisations = {{31, 1}, {40, 1}};
  Source.ToutesSemaines(31, 1, 9);
  Source.ToutesSemaines(40, 1, 1);
  Source.ToutesSemaines(40, 5, 1);  // another course in the group at place 5
  Source.Cours = TCoursRechercheLibre{9, 1, 1, 2, MotSemaine(1) | MotSemaine(2) | MotSemaine(3) | MotSemaine(4), 0};
  Source.RefuseeCours = 6;
  Recherche.Etat().RechercheSurCoursSelectionne = true;
  ASSERT_TRUE(Recherche.RechercherSallesLibres(1, 2));
  EXPECT_EQ(Source.Options, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_EQ(A(1), (Liste{10, 30}));  // its own place: the group keeps room for a second room
  EXPECT_EQ(A(5), (Liste{10}));      // elsewhere the course's use and the other course fill the group
  EXPECT_EQ(A(0), (Liste{10, 30}));
  EXPECT_EQ(A(6), Liste{});          // refused by the course's place values
}

// The placing step: both writes in one step, kept on success; a refusal of the place or of
// the rooms rolls the step back, leaves the lock alone and selects nothing.
TEST_F(RechercheLibreTest, PlacementEnUneEtape) {
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_TRUE(Recherche.PlacerCoursSurSalles(9, 2, 2, semaines, 1, {10}));
  EXPECT_EQ(Source.Journal, "modif;debut;placer;salles;verrou 1;valider;fin;marque 10;");
  Source.Journal.clear();
  Source.SallesAcceptees = false;
  EXPECT_FALSE(Recherche.PlacerCoursSurSalles(9, 2, 2, semaines, 1, {10}));
  EXPECT_EQ(Source.Journal, "modif;debut;placer;salles;annuler;fin;");
  Source.Journal.clear();
  Source.PlacementAccepte = false;
  EXPECT_FALSE(Recherche.PlacerCoursSurSalles(9, 2, 2, semaines, 1, {10}));
  EXPECT_EQ(Source.Journal, "modif;debut;placer;annuler;fin;");
}

}  // namespace
}  // namespace brevanor
