// The course creation dialog's rules without a window: the painting and erasing of the
// availability cells, the halves neutralised by the frequency, the stroke over a rectangle, the
// period lists' clicks, the creation's enabling, and the merge road on a recording fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/CreationCours.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {
namespace {

constexpr std::uint32_t V = CaseCreationVoeu, O = CaseCreationOptionnelle, I = CaseCreationIndisponible,
                        H = CaseCreationIci, N = CaseCreationNeutralisee;

// Painting and erasing are checked as pure functions from one cell word to another. Each table
// gives the whole word expected, so a flag lost or added by mistake fails the case just as a
// missing one does.
TEST(CreationCoursCases, PaintingFollowsWhatWasSetHereAndErasingKeepsTheNeutralisedHalf) {
  struct Cas {
    std::uint32_t Cellule, Masque, Attendu;
    const char* Nom;
  };
  const Cas peintures[] = {
      {0, V, V | H, "a wish on a free cell"},
      {I, V, I | V, "a wish over an inherited unavailability is added"},
      {I | H, V, I | H, "a wish over an unavailability painted here does nothing"},
      {O | H, V, O | H, "a wish over an optional one painted here does nothing"},
      {I, O, I | O, "an optional one over an inherited unavailability is added"},
      {V | H, O, O | H, "an optional one replaces a wish"},
      {V | O | H, I, I | H, "an unavailability replaces both"},
      {N | 3, I, N | I | H | 3, "the count and the neutralisation stay"},
  };
  for (const Cas& c : peintures) EXPECT_EQ(PeindreCaseDisponibilite(c.Cellule, c.Masque, true), c.Attendu) << c.Nom;
  const Cas effacements[] = {
      {I | H, I, H, "nothing left: set here alone"},
      {I | V | H, I, V | H, "the other flags stay"},
      {N | I | H, I, N | H, "a neutralised half stays neutralised"},
  };
  for (const Cas& c : effacements) EXPECT_EQ(EffacerCaseDisponibilite(c.Cellule, c.Masque, true), c.Attendu) << c.Nom;
  EXPECT_EQ(TeinteDemiCase(N | I), TTeinteDemiCase::Neutralisee);
  // A half with several flags gets one tint, by rank: neutralised before unavailable, unavailable
  // before optional. I | O | V is therefore drawn as unavailable.
  EXPECT_EQ(TeinteDemiCase(I | O | V), TTeinteDemiCase::Indisponible);
  EXPECT_EQ(TeinteDemiCase(O | V), TTeinteDemiCase::Optionnelle);
  EXPECT_EQ(TeinteDemiCase(CaseCreationIndispoRessource), TTeinteDemiCase::Libre);
  EXPECT_EQ(CouleurTeinteDemiCase(TTeinteDemiCase::Neutralisee, false, 0), 0x2E31A7u);
  // A free half has no colour of its own and takes the one passed as last argument.
  EXPECT_EQ(CouleurTeinteDemiCase(TTeinteDemiCase::Libre, false, 0x123456), 0x123456u);
}

TEST(CreationCoursCases, Q1NeutralisesEveryWeekBHalfAndHFreesBoth) {
  TSemaineFicheCours places{std::vector<std::uint32_t>(6, I), std::vector<std::uint32_t>(6, 0)};
  NeutraliserSelonFrequence(places, ItemsFrequenceCreation[2].Frequence);  // "Q1"
  for (std::size_t p = 0; p < 6; ++p) {
    EXPECT_EQ(places[0][p], I);
    EXPECT_EQ(places[1][p], N);
  }
  EXPECT_EQ(ChoixSemaineDeFrequence(ItemsFrequenceCreation[2].Frequence), 1);
  NeutraliserSelonFrequence(places, ItemsFrequenceCreation[3].Frequence);  // "Q2"
  EXPECT_EQ(places[0][0], I | N);
  EXPECT_EQ(places[1][0], 0u);
  NeutraliserSelonFrequence(places, ItemsFrequenceCreation[0].Frequence);  // "H"
  EXPECT_EQ(places[0][0], I);
  EXPECT_EQ(places[1][0], 0u);
  EXPECT_EQ(ChoixSemaineDeFrequence(ItemsFrequenceCreation[1].Frequence), 3);
}

// Two days of three steps.
TSemaineFicheCours creationSemaine() {
  // The outer index is the half and the inner one the place, day * 3 + step. Day 1, step 2 is
  // place 5.
  return {std::vector<std::uint32_t>(6, 0), std::vector<std::uint32_t>(6, 0)};
}

TEST(CreationCoursTrait, TheRectangleFollowsTheMouseOverTheSnapshotOnBothHalves) {
  TSemaineFicheCours places = creationSemaine();
  places[1][5] = N;
  TTraitCreation trait;
  // The press paints its own cell at once and returns the block touched, as first day, first step,
  // last day, last step. The 3 is the number of steps in a day, needed to turn a cell into a
  // place.
  EXPECT_EQ(trait.Appuyer(places, 3, {0, 1}, I), (TBlocGrille{0, 1, 0, 1}));
  EXPECT_FALSE(trait.Effacement());
  EXPECT_EQ(places[0][1], I | H);
  // A move that stays on the same cell changes nothing and reports no block.
  EXPECT_FALSE(trait.Deplacer({0, 1}));
  EXPECT_EQ(trait.Deplacer({1, 2}), (TBlocGrille{0, 1, 1, 2}));
  // Dragging from day 0, step 1 to day 1, step 2 covers steps 1 and 2 of both days: places 1, 2, 4
  // and 5.
  for (const std::uint32_t p : {1u, 2u, 4u, 5u}) EXPECT_EQ(places[0][p], I | H) << p;
  EXPECT_EQ(places[1][5], N | I | H);
  // Back to a smaller rectangle: the cells left are as they were at the press.
  EXPECT_EQ(trait.Deplacer({0, 2}), (TBlocGrille{0, 1, 1, 2}));
  // The rectangle has shrunk to day 0, but the block returned still reaches day 1, because places
  // 4 and 5 changed by being restored. A block limited to the new rectangle would leave them out.
  EXPECT_EQ(places[0][4], 0u);
  EXPECT_EQ(places[0][2], I | H);
  trait.Relacher();
  EXPECT_FALSE(trait.EnCours());
  EXPECT_FALSE(trait.Deplacer({1, 1}));
}

// The pressed cell decides between painting and erasing for the whole stroke. The cells reached
// later follow that choice whatever they hold.
TEST(CreationCoursTrait, AStrokeStartingOnTheBrushsFlagErasesTheRectangle) {
  TSemaineFicheCours places = creationSemaine();
  for (auto& moitie : places)
    for (std::uint32_t& c : moitie) c = I | H;
  // This empty cell lies inside the rectangle to come. The stroke erases, so it must not be
  // painted; it ends as H, like its neighbours.
  places[0][3] = 0;
  TTraitCreation trait;
  (void)trait.Appuyer(places, 3, {0, 0}, I);
  EXPECT_TRUE(trait.Effacement());
  (void)trait.Deplacer({1, 1});
  for (const std::uint32_t p : {0u, 1u, 3u, 4u}) {
    EXPECT_EQ(places[0][p], H) << p;
    EXPECT_EQ(places[1][p], H) << p;
  }
  // Place 2 is day 0, step 2, outside the rectangle of steps 0 and 1, and keeps its flags.
  EXPECT_EQ(places[0][2], I | H);
  // Another brush on that cell paints.
  trait.Relacher();
  (void)trait.Appuyer(places, 3, {0, 2}, V);
  EXPECT_FALSE(trait.Effacement());
  EXPECT_EQ(places[0][2], I | H);  // a wish yields to an unavailability painted here
}

// One calendar of three periods and the whole year (number 9).
TPeriodesCreation creationPeriodes() {
  // In the clicks below, row 0 is the list's title, row 1 the whole year and row 2 the first
  // period, so a row is the index in Periodes plus one. The three periods follow each other from
  // week 1 to week 52 without a gap.
  TPeriodesCreation p;
  p.AnneeEntiere = 9;
  TListePeriodesCreation l;
  l.Calendrier = 1;
  l.Periodes = {{9, "Année", TypeDomaineHebdomadaire::AnneeEntiere(), 0},
                {1, "T1", TypeDomaineHebdomadaire::Intervalle(1, 12), 0},
                {2, "T2", TypeDomaineHebdomadaire::Intervalle(13, 26), 0},
                {3, "T3", TypeDomaineHebdomadaire::Intervalle(27, 52), 0}};
  p.Listes.push_back(l);
  return p;
}

TEST(CreationCoursPeriodes, EveryPeriodOneByOneSelectsTheWholeYearAndUnselectingOneDropsIt) {
  TPeriodesCreation p = creationPeriodes();
  // An empty selection means the whole year, not an empty set of weeks.
  EXPECT_EQ(p.Semaines(), TypeDomaineHebdomadaire::AnneeEntiere());  // none selected
  p.Cliquer(0, 2);
  EXPECT_EQ(p.Choisie, 0);
  EXPECT_EQ(p.Semaines(), TypeDomaineHebdomadaire::Intervalle(1, 12));
  p.Cliquer(0, 3);
  EXPECT_FALSE(p.Selectionnee(9));
  p.Cliquer(0, 4);
  // Periods 1, 2 and 3 are now all selected, and the third click has added number 9 by itself.
  EXPECT_TRUE(p.Selectionnee(9));
  EXPECT_TRUE(p.CocheTitre(0));
  p.Cliquer(0, 1);  // the whole year's own row does nothing
  EXPECT_EQ(p.Selection.size(), 4u);
  p.Cliquer(0, 3);
  // Clicking T2 again removes 2 and also 9, since the whole year no longer holds.
  EXPECT_EQ(p.Selection, (std::set<std::uint32_t>{1, 3}));
  EXPECT_EQ(p.Semaines(), TypeDomaineHebdomadaire::Intervalle(1, 12) | TypeDomaineHebdomadaire::Intervalle(27, 52));
  // The title row: everything but the whole year, then nothing once the whole year is in.
  p.Cliquer(0, 0);
  EXPECT_EQ(p.Selection, (std::set<std::uint32_t>{1, 2, 3}));
  // The title click adds the periods but not number 9, so the test inserts it by hand to reach the
  // state in which the next title click clears everything.
  p.Selection.insert(9);
  p.Cliquer(0, 0);
  EXPECT_TRUE(p.Selection.empty());
}

TEST(CreationCoursPeriodes, TheImposedCalendarLeavesOneListAndSelectsItsPeriods) {
  TPeriodesCreation p = creationPeriodes();
  TListePeriodesCreation deux;
  deux.Calendrier = 2;
  deux.Periodes = {{9, "Année", TypeDomaineHebdomadaire::AnneeEntiere(), 0},
                   {5, "S1", TypeDomaineHebdomadaire::Intervalle(1, 26), 0}};
  p.Listes.push_back(deux);
  p.Cliquer(0, 2);
  // Imposing a calendar replaces the selection: T1, chosen just before in the other list, is
  // dropped, and the rows of the imposed calendar's list, whole year included, are selected.
  p.ImposerCalendrier(2u);
  EXPECT_EQ(p.Choisie, 1);
  EXPECT_EQ(p.Activees, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(p.Selection, (std::set<std::uint32_t>{5, 9}));
  p.Cliquer(0, 3);  // a disabled list
  EXPECT_EQ(p.Choisie, 1);
  p.ImposerCalendrier(std::nullopt);
  EXPECT_EQ(p.Activees, (std::array<bool, 2>{true, true}));
  p.SelectionnerDans(0, TypeDomaineHebdomadaire::Intervalle(1, 30));
  // A period is selected when its weeks lie wholly inside those given. Weeks 1 to 30 contain T1 (1
  // to 12) and T2 (13 to 26), but T3 runs from 27 to 52 and stays out. The earlier 5 and 9 are
  // gone.
  EXPECT_EQ(p.Selection, (std::set<std::uint32_t>{1, 2}));
}

// Creation asks for exactly one subject and at least one other resource. The sheet is taken
// through a subject alone, a subject with a teacher, two subjects, then back to a subject alone.
TEST(CreationCoursFiche, AFreshSheetHasSixEmptyRowsAndCreationNeedsASubjectAndAResource) {
  TypeFicheCours fiche;
  EXPECT_EQ(fiche.NbElements(), 6u);
  EXPECT_FALSE(CreationPermiseFiche(fiche));
  CreerElementFicheCours(4, 0, 1, fiche, ListeFicheMatieres);
  EXPECT_FALSE(CreationPermiseFiche(fiche));
  CreerElementFicheCours(7, 0, 1, fiche, ListeFicheProfesseurs);
  EXPECT_TRUE(CreationPermiseFiche(fiche));
  CreerElementFicheCours(5, 0, 1, fiche, ListeFicheMatieres);
  EXPECT_FALSE(CreationPermiseFiche(fiche));  // two subjects
  ASSERT_TRUE(RetirerElementFicheCours(5, 0, 1, fiche, true, ListeFicheMatieres));
  ASSERT_TRUE(RetirerElementFicheCours(7, 0, 1, fiche, true, ListeFicheProfesseurs));
  EXPECT_FALSE(CreationPermiseFiche(fiche));
}

// Classes 1 and 2, class 1's parts 11 and 12 (partition 1) and 13 (partition 2); teachers 5
// and 6 of subject 40, teacher 7 of the empty subject 0; group 20 with components, 21 without;
// class 2 and group 20 on calendar 2, the others on calendar 1.
class TSourcePreRemplissageEssai : public ISourcePreRemplissage {
 public:
  std::uint32_t MatiereProfesseur(std::uint32_t p) override { return p == 7 ? 0 : 40; }
  bool MatiereVide(std::uint32_t m) override { return m == 0; }
  std::uint32_t ClasseDePartie(std::uint32_t p) override { return p >= 11 && p <= 13 ? 1 : 0; }
  std::uint32_t PartitionDePartie(std::uint32_t p) override { return p == 13 ? 2 : 1; }
  bool GroupeAvecComposantes(std::uint32_t g) override { return g == 20; }
  // Classes 1 and 2 get different calendars, which gives the test below its incoherent pair.
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t n) override {
    return (genre == GenreClasse && n == 2) || (genre == GenreGroupe && n == 20) ? 2 : 1;
  }
};

TEST(CreationCoursPreRemplissage, ClassesAndPartsAreNotAddedTwiceNorBesideAnotherPartition) {
  TSourcePreRemplissageEssai source;
  TypeFicheCours fiche;
  const TPreRemplissageCreation r = PreRemplirFicheCreation(
      fiche, source, GenreClasse, {{GenrePartieDeClasse, 11}, {GenrePartieDeClasse, 12}, {GenrePartieDeClasse, 13},
                                   {GenreClasse, 1}},
      0);
  EXPECT_FALSE(r.CalendriersIncoherents);
  EXPECT_EQ(r.Calendrier, 1u);
  // The size of a list counts its empty row: 3 is two parts and that row, and 1 is a list with no
  // entry.
  EXPECT_EQ(fiche.TailleListe[ListeFichePartiesDeClasse], 3u);  // 11 and 12, not 13
  EXPECT_EQ(fiche.TailleListe[ListeFicheClasses], 1u);          // class 1 has parts there
  TypeFicheCours deux;
  EXPECT_TRUE(PreRemplirFicheCreation(deux, source, GenreClasse, {{GenreClasse, 1}, {GenreClasse, 2}}, 0)
                  .CalendriersIncoherents);
}

TEST(CreationCoursPreRemplissage, GroupsNeedComponentsAndTeachersGiveTheirCommonSubject) {
  TSourcePreRemplissageEssai source;
  TypeFicheCours groupes;
  const TPreRemplissageCreation r =
      PreRemplirFicheCreation(groupes, source, GenreGroupe, {{GenreGroupe, 20}, {GenreGroupe, 21}}, 0);
  EXPECT_TRUE(r.GroupeSansComposantes);
  EXPECT_TRUE(r.GroupeAvecComposantes);
  // Size 2 is one group and the empty row, so one of the two groups asked for was left out. The
  // two flags are independent and a mixed request sets both.
  EXPECT_EQ(groupes.TailleListe[ListeFicheGroupes], 2u);

  TypeFicheCours profs;
  (void)PreRemplirFicheCreation(profs, source, GenreProfesseur, {{GenreProfesseur, 5}, {GenreProfesseur, 6}}, 0);
  // Both teachers give subject 40, which is entered once. The check is an ASSERT because the next
  // line dereferences the element at position 2, after the empty row.
  ASSERT_EQ(profs.TailleListe[ListeFicheMatieres], 2u);
  EXPECT_EQ(ElementDeListeFicheCours(2, ListeFicheMatieres, profs)->Numero, 40u);
  EXPECT_TRUE(CreationPermiseFiche(profs));
  TypeFicheCours melange;
  (void)PreRemplirFicheCreation(melange, source, GenreProfesseur, {{GenreProfesseur, 5}, {GenreProfesseur, 7}}, 0);
  // Teacher 5 gives subject 40 and teacher 7 the empty subject, so there is no common one and the
  // list keeps its empty row alone.
  EXPECT_EQ(melange.TailleListe[ListeFicheMatieres], 1u);
}

// The road's steps recorded; one of them refused or raising as the test says.
class TServicesCreationEssai : public IServicesCreationCours {
 public:
  bool CreerCours(const TDemandeCreationCours& d, std::vector<std::uint32_t>& crees) override {
    Appels.push_back("creer " + std::to_string(d.Nombre));
    // The numbers, from 100 upwards, are added even when Creation is false. They are appended
    // without clearing, so a list reused between calls shows whether the road empties it first.
    for (std::int32_t i = 0; i < d.Nombre; ++i) crees.push_back(100 + static_cast<std::uint32_t>(i));
    return Creation;
  }
  bool ReporterPrecisions(std::uint32_t cours, const std::vector<std::uint32_t>&, const TypeDomaineHebdomadaire&) override {
    Appels.push_back("precisions " + std::to_string(cours));
    return true;
  }
  bool SupprimerCoursFusionnes(const std::vector<std::uint32_t>& f) override {
    Appels.push_back("supprimer " + std::to_string(f.size()));
    // The call is recorded before the exception leaves, so Appels shows the deletion was
    // attempted.
    if (Leve) throw std::runtime_error("refus");
    return Suppression;
  }
  void AnnoncerCoursDisparus(const std::vector<std::uint32_t>& c) override {
    Appels.push_back("disparus " + std::to_string(c.size()));
  }
  bool Creation = true, Suppression = true, Leve = false;
  std::vector<std::string> Appels;
};

// Each block uses a new fake and compares the recorded steps, since their order is the rule under
// test. In creation mode the courses 1 and 2 are passed as well, and must be neither read for
// precisions nor deleted.
TEST(CreationCoursRoute, AMergeIsWholeOrNothingAndACreationNeverDeletes) {
  TDemandeCreationCours d;
  std::vector<std::uint32_t> crees;
  TServicesCreationEssai creation;
  d.Nombre = 3;
  EXPECT_TRUE(CreerOuFusionnerCours(nullptr, ModeCreationCours, d, {1, 2}, creation, crees));
  EXPECT_EQ(crees.size(), 3u);
  EXPECT_EQ(creation.Appels, (std::vector<std::string>{"creer 3"}));

  d.Nombre = 1;
  TServicesCreationEssai fusion;
  EXPECT_TRUE(CreerOuFusionnerCours(nullptr, ModeFusionCours, d, {1, 2}, fusion, crees));
  // crees still held three numbers from the creation above; the road must start from an empty
  // list.
  EXPECT_EQ(crees, (std::vector<std::uint32_t>{100}));
  // The old courses are deleted last, once the new course exists and has received their
  // precisions.
  EXPECT_EQ(fusion.Appels, (std::vector<std::string>{"creer 1", "precisions 100", "supprimer 2"}));

  TServicesCreationEssai refus;
  refus.Suppression = false;
  EXPECT_FALSE(CreerOuFusionnerCours(nullptr, ModeFusionCours, d, {1, 2}, refus, crees));
  // When the deletion is refused, the created course must not be reported to the caller, and its
  // disappearance is announced.
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(refus.Appels.back(), "disparus 1");

  TServicesCreationEssai leve;
  leve.Leve = true;
  EXPECT_THROW((void)CreerOuFusionnerCours(nullptr, ModeFusionCours, d, {1, 2}, leve, crees), std::runtime_error);
  // The announcement is made before the exception reaches the caller, so the raising path tells of
  // the lost course just as the refusal does.
  EXPECT_EQ(leve.Appels.back(), "disparus 1");

  TServicesCreationEssai sansCours;
  sansCours.Creation = false;
  EXPECT_FALSE(CreerOuFusionnerCours(nullptr, ModeFusionCours, d, {1, 2}, sansCours, crees));
  EXPECT_EQ(sansCours.Appels.front(), "creer 1");
  // After a refused creation the courses to merge must stay: the deletion is not even attempted.
  EXPECT_EQ(std::count(sansCours.Appels.begin(), sansCours.Appels.end(), "supprimer 2"), 0);
}

}  // namespace
}  // namespace brevanor
