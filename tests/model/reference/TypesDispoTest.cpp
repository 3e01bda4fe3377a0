// Availability colours, fortnights, week types, the placement order and the texts of the
// model parameters, with the reset that runs its owners' steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/OutilsGrille.h"
#include "model/orders/ParametresModele.h"
#include "model/reference/TypesDispo.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {

namespace {

// The tests call free functions that take their state from the application context: the colours
// depend on an accessibility switch held there, and fortnights and week types on the grid reached
// through the parameter services. The fixture therefore installs a fixed grid for base 0 before a
// test and takes it out afterwards. The label and date tests use no context, and the reset test
// builds its own so that its registered steps start from nothing. The helper packs a colour with
// red in the low byte, so (255, 191, 0) gives 0x00BFFF.
constexpr std::uint32_t typesDispoRvb(std::uint32_t r, std::uint32_t v, std::uint32_t b) {
  return r | (v << 8) | (b << 16);
}

TypeDomaineHebdomadaire typesDispoSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

class TypesDispo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last two arguments bound the year: day 300 after the start is still inside it, and the
    // fortnight test uses day 301 as the first day outside.
    grille.Valeur = GrilleEssai(60, 8, {0, 1, 2, 3, 4}, 2, debut, debut + 300);
    // Entry 0 is the whole year, entry 1 the odd weeks and entry 2 the even ones, so week type 0
    // reads entry 1 and type 1 reads entry 2. The two lists stop at week 6, which leaves later
    // weeks such as 20 without a type.
    grille.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), typesDispoSemaines({1, 3, 5}),
                                        typesDispoSemaines({2, 4, 6})};
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  // The context keeps a bare pointer to the grid, and the grid, declared after the context, is
  // destroyed first. Clearing the pointer keeps the context from outliving what it points to.
  void TearDown() override { ServicesParametres(contexte, 0).Grille = nullptr; }
  TContexteApplication contexte;
  TGrilleFixe grille;
  // A Monday, so weeks counted in sevens from this date are calendar weeks.
  const double debut = platform::EncoderDate(2024, 9, 2);
};

}  // namespace

// Nine functions share three accessible colours: the reds and the brown become (153, 0, 0), the
// greens (0, 204, 0), and orange, ochre and yellow (255, 204, 0).
TEST_F(TypesDispo, ColoursOfTheThreeSetsAndTheirAccessibleForm) {
  using F = std::uint32_t (*)(TContexteApplication&);
  const std::vector<std::tuple<F, std::uint32_t, std::uint32_t>> cas{
      {&CouleurTypeDispoRouge, typesDispoRvb(255, 0, 0), typesDispoRvb(153, 0, 0)},
      {&CouleurTypeDispoVert, typesDispoRvb(0, 128, 0), typesDispoRvb(0, 204, 0)},
      {&CouleurTypeDispoOrange, typesDispoRvb(255, 191, 0), typesDispoRvb(255, 204, 0)},
      {&CouleurTypeDispoBrun, typesDispoRvb(167, 49, 46), typesDispoRvb(153, 0, 0)},
      {&CouleurTypeDispoVertFonce, typesDispoRvb(46, 90, 48), typesDispoRvb(0, 204, 0)},
      {&CouleurTypeDispoOcre, typesDispoRvb(221, 166, 0), typesDispoRvb(255, 204, 0)},
      {&CouleurTypeDispoRougePur, typesDispoRvb(255, 0, 0), typesDispoRvb(153, 0, 0)},
      {&CouleurTypeDispoVertPur, typesDispoRvb(0, 255, 0), typesDispoRvb(0, 204, 0)},
      {&CouleurTypeDispoJaune, typesDispoRvb(255, 255, 0), typesDispoRvb(255, 204, 0)},
  };
  for (const auto& [couleur, normale, accessible] : cas) {
    // The switch is set back for each row, because the row before left it on.
    DefinirAccessibiliteCouleur(contexte, false);
    EXPECT_EQ(couleur(contexte), normale);
    DefinirAccessibiliteCouleur(contexte, true);
    EXPECT_EQ(couleur(contexte), accessible);
  }
}

TEST_F(TypesDispo, FortnightsOfDatesAndWeekTypes) {
  EXPECT_TRUE(EstSemaineQ1DeDate(contexte, debut));
  EXPECT_TRUE(EstSemaineQ1DeDate(contexte, debut - 6));  // -6 div 7 = 0: week 1
  // Here -8 div 7 is -1, which gives week 0, and week 0 belongs to neither fortnight.
  EXPECT_FALSE(EstSemaineQ1DeDate(contexte, debut - 8));
  EXPECT_TRUE(EstSemaineQ2DeDate(contexte, debut + 7));
  EXPECT_FALSE(EstSemaineQ2DeDate(contexte, debut + 301));  // after the year's end
  // Weeks of both fortnights give type 2; a domain meeting neither gives type 3, as the empty one
  // does below.
  EXPECT_EQ(TypeSemaineDeDomaine(contexte, typesDispoSemaines({1, 2})), 2u);
  EXPECT_EQ(TypeSemaineDeDomaine(contexte, typesDispoSemaines({3})), 0u);
  EXPECT_EQ(TypeSemaineDeDomaine(contexte, typesDispoSemaines({4})), 1u);
  EXPECT_EQ(TypeSemaineDeDomaine(contexte, {}), 3u);
  EXPECT_EQ(TypeSemaineDeSemaine(contexte, 5), 0u);
  EXPECT_EQ(TypeSemaineDeSemaine(contexte, 6), 1u);
  EXPECT_EQ(TypeSemaineDeSemaine(contexte, 20), 3u);
  EXPECT_EQ(TypeSemaineDeSemaine(contexte, 60), 3u);
  // Week 9 is there to be lost: the call must replace the content of the domain, not add to it.
  TypeDomaineHebdomadaire d = typesDispoSemaines({9});
  DomaineTypeSemaine(contexte, 1, d);
  EXPECT_EQ(d, typesDispoSemaines({2, 4, 6}));
  DomaineTypeSemaine(contexte, 7, d);  // untouched
  EXPECT_EQ(d, typesDispoSemaines({2, 4, 6}));
  // Type 3 is a known type whose domain is empty, so it clears the result, where the unknown 7
  // left it alone.
  DomaineTypeSemaine(contexte, 3, d);
  EXPECT_TRUE(d.EstVide());
}

TEST_F(TypesDispo, PlacementsAreOrderedOneWayOnly) {
  const TypeDomaineHebdomadaire a = typesDispoSemaines({1, 10}), b = typesDispoSemaines({2, 10});
  // Place first, then frequency, then duration, then the weeks (from 52 down: week 2 puts b first).
  const std::vector<TypePoseCours> poses{
      ConstruirePoseCours(3, 2, 1, a), ConstruirePoseCours(3, 1, 2, a), ConstruirePoseCours(4, 1, 0, a),
      ConstruirePoseCours(3, 2, 1, b), ConstruirePoseCours(3, 1, 1, a), ConstruirePoseCours(3, 2, 1, a)};
  // The pairs include each placement with itself, which must not come before itself. std::sort
  // requires such a strict order; an order true both ways would make its behaviour undefined.
  for (const TypePoseCours& x : poses)
    for (const TypePoseCours& y : poses) {
      EXPECT_FALSE(PoseCoursAvant(x, y) && PoseCoursAvant(y, x));
      EXPECT_EQ(ComparerPosesCours(x, y) == 0, PosesCoursEgales(x, y));
      EXPECT_EQ(ComparerPosesCours(x, y), -ComparerPosesCours(y, x));
    }
  EXPECT_TRUE(PoseCoursAvant(poses[3], poses[0]));
  EXPECT_TRUE(PoseCoursAvant(poses[4], poses[0]));
  // The last number of the constructor before the weeks is the frequency: 1 comes before 2
  // although the duration, 2 against 1, would say the opposite.
  EXPECT_TRUE(PoseCoursAvant(poses[0], poses[1]));  // frequency before duration
  // Place 3 wins over place 4 even though the second has the lower frequency, 0.
  EXPECT_TRUE(PoseCoursAvant(poses[1], poses[2]));
  EXPECT_TRUE(PosesCoursEgales(poses[0], poses[5]));
  std::vector<TypePoseCours> triees = poses;
  std::sort(triees.begin(), triees.end(), &PoseCoursAvant);
  EXPECT_TRUE(std::is_sorted(triees.begin(), triees.end(), &PoseCoursAvant));
}

TEST(TextesModele, LabelsOfWeeksModalitiesAndKinds) {
  EXPECT_EQ(LibelleCourtFrequence(0), "Q1");
  EXPECT_EQ(LibelleCourtFrequence(3), "Q");
  std::string t = "x";
  NomTypeSemaine(2, t);
  EXPECT_EQ(t, "SemaineAB");
  // 4 is no week type, and the text of the call before is still there afterwards; the same holds
  // for class kind 3 below.
  NomTypeSemaine(4, t);
  EXPECT_EQ(t, "SemaineAB");
  EXPECT_EQ(TexteModaliteGEP(0, true), "");
  EXPECT_EQ(TexteModaliteGEP(0, false), "SansModalite");
  EXPECT_EQ(TexteModaliteGEP(129, false), "Sans");
  EXPECT_EQ(TexteModaliteGEP(5, true), "X");
  // A modality outside the list gives a question mark in the short form and two in the long one,
  // not an empty text, which the short form keeps for modality 0.
  EXPECT_EQ(TexteModaliteGEP(6, true), "?");
  EXPECT_EQ(TexteModaliteGEP(6, false), "??");
  NomGenreClasse(1, t);
  EXPECT_EQ(t, "Dedoublee");
  NomGenreClasse(3, t);
  EXPECT_EQ(t, "Dedoublee");
  EXPECT_EQ(LibelleGenreCours(128 + 1), "Conseil de classe");
  EXPECT_EQ(LibelleGenreCours(5), "??");
  EXPECT_EQ(LangueISO639(), "fr");
}

TEST(TextesModele, DatesWithTheNamesOfTheModel) {
  const double date = platform::EncoderDate(2025, 2, 7);
  EXPECT_EQ(FormaterDateModele("dd mmmm yyyy", date), "07 février 2025");
  EXPECT_EQ(FormaterDateModele("ddd d mmm", date), "ven. 7 févr.");
  EXPECT_EQ(DateCourteDump(date), "07/02/2025");
  // Date 0 stands for no date and is dumped as an empty text, not as the first day of the
  // calendar.
  EXPECT_EQ(DateCourteDump(0), "");
  EXPECT_EQ(NomMois(13, true), "");
  EXPECT_EQ(NomJourSemaine(0, true), "");
}

TEST(ReinitialisationModele, StepsRunInTheirOrderAfterTheGridAndTheMarkIsCleared) {
  TContexteApplication contexte;
  std::vector<std::string> journal;
  // Planning is registered before durations and the grid last, yet the journal must read grid,
  // durations, planning: the step's own rank decides, not the order of registration.
  EnregistrerReinitialisationModele(contexte, 0, EtapeReinitialisationModele::ChoixAffichagePlanning,
                                    [&](std::int32_t b) { journal.push_back("planning " + std::to_string(b)); });
  EnregistrerReinitialisationModele(contexte, 0, EtapeReinitialisationModele::AffichageDurees,
                                    [&](std::int32_t) { journal.push_back("durees"); });
  // This step belongs to base 1 and must stay out of the journal when base 0 is reset.
  EnregistrerReinitialisationModele(contexte, 1, EtapeReinitialisationModele::ListeCours,
                                    [&](std::int32_t) { journal.push_back("autre base"); });
  EnregistrerReinitialisationGrille(contexte, 0, [&](std::int32_t) { journal.push_back("grille"); });
  // The mark is set first, otherwise finding it cleared at the end would prove nothing.
  MarquerParametresModeleChanges(contexte, 0, true);
  ReinitialiserParametresModele(contexte);
  EXPECT_EQ(journal, (std::vector<std::string>{"grille", "durees", "planning 0"}));
  EXPECT_FALSE(ParametresModeleChanges(contexte, 0));
}

}  // namespace brevanor::test
