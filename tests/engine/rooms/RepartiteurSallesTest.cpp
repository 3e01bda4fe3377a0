// The room distributor over a hand-built school: what it distributes, the rooms it gives,
// the weeks it finds, and its interruption.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/rooms/RepartiteurSalles.h"
#include "engine/rooms/SolutionRepartition.h"

using namespace brevanor;

namespace {

// Weeks are numbered from 1, the same numbering repSalle uses when it reads a result.
TypeDomaineHebdomadaire repSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

class TRepSource : public ISourceRepartitionSalles {
 public:
  TGrilleRepartition Grille() override { return GrilleDonnee; }
  // The list order is the priority order of the rooms. A group with no entry gives an empty list,
  // because operator[] creates one on first access.
  std::vector<std::uint32_t> MembresParPriorite(std::uint32_t groupe) override { return Membres[groupe]; }
  TypeDomaineHebdomadaire SemainesRepresentatives() override { return Representatives; }
  // Answers 0 for a week without a partner, which cannot be confused with a week since weeks start
  // at 1. The lookup goes one way, so a pair must be entered in both directions: {1, 2} and {2,
  // 1}.
  std::int32_t SemainePartenaire(std::int32_t semaine) override {
    const auto it = Partenaires.find(semaine);
    return it == Partenaires.end() ? 0 : it->second;
  }
  std::vector<TypeDomaineHebdomadaire> Periodes() override { return PeriodesBase; }
  // Every calendar has the same periods, whatever number is asked.
  std::vector<TypeDomaineHebdomadaire> PeriodesDuCalendrier(std::uint32_t) override { return PeriodesBase; }
  // A course with no entry counts 0 people. No test here fills the map, so headcount plays no part
  // in the rooms they expect.
  std::uint32_t Effectif(std::uint32_t cours, const TypeDomaineHebdomadaire&) override { return Effectifs[cours]; }
  void TraiterMessages() override { ++Messages; }
  void EmpilerPositions() override { ++Empilees; }
  void DepilerPositions() override { ++Depilees; }

  TGrilleRepartition GrilleDonnee{10, 2, 50, {}, {}, {}, {}};
  std::map<std::uint32_t, std::vector<std::uint32_t>> Membres;
  TypeDomaineHebdomadaire Representatives = TypeDomaineHebdomadaire::AnneeEntiere();
  std::map<std::int32_t, std::int32_t> Partenaires;
  // A single period covers the whole year by default, so any two weeks of a test fall in the same
  // period unless the test replaces this list.
  std::vector<TypeDomaineHebdomadaire> PeriodesBase{TypeDomaineHebdomadaire::AnneeEntiere()};
  std::map<std::uint32_t, std::uint32_t> Effectifs;
  int Messages = 0, Empilees = 0, Depilees = 0;
};

// A school with one room group.
struct TRepEcole {
  essai::TEcole Ecole;
  TRepSource Source;
  std::uint32_t Groupe = 0;

  // The count is how many courses the group itself takes at once. Tests that put more courses side
  // by side pass a larger one.
  explicit TRepEcole(std::uint32_t occurrencesGroupe = 2) { Groupe = Ecole.AjouterRessource(GenreMoteurSalle, occurrencesGroupe); }
  // A room taking n courses at once, member of the group (in priority order of the calls).
  std::uint32_t Salle(std::uint32_t n = 1, std::uint32_t groupe = 0) {
    const std::uint32_t s = Ecole.AjouterRessource(GenreMoteurSalle, n);
    // 0 stands for the school's own group. Passing the number of another room makes that room a
    // sub-group with members of its own.
    if (groupe == 0) groupe = Groupe;
    Ecole.MettreDansGroupe(s, groupe);
    // Membership is held twice: the school knows the enclosing group, the source knows the
    // priority order. Both must be written, or the two would disagree on the members.
    Source.Membres[groupe].push_back(s);
    return s;
  }
  // A placed course and its relation to a room (the group by default); answers the relation.
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                      std::uint32_t salle = 0, std::uint8_t periode = PeriodeSemaineAB, std::uint8_t etat = EtatPose) {
    // Only these fields are set. A test that needs another status, parentage or extraction flag
    // changes the course afterwards through CoursDe.
    TCoursMoteur c;
    c.Etat = etat;
    c.Periode = periode;
    c.Place = place;
    c.Duree = duree;
    c.DomaineCours = MotDe(semaines);
    const std::uint32_t cours = Ecole.AjouterCours(c);
    return Ecole.Lier(cours, GenreMoteurSalle, salle != 0 ? salle : Groupe);
  }
  std::uint32_t CoursDe(std::uint32_t relation) {
    TRelationMoteur r;
    (void)Ecole.LireRelation(relation, r);
    return r.Cours;
  }
};

// The room a solution gives a relation on one week, or 0 when the relation does not appear in it.
// Week w is stored at index w - 1, so the week must be at least 1 and within the stored weeks.
std::uint32_t repSalle(const TSubstitutionRessources& s, std::uint32_t relation, std::int32_t semaine) {
  const auto it = s.ParRelation.find(relation);
  return it == s.ParRelation.end() ? 0 : it->second[static_cast<std::size_t>(semaine - 1)];
}

}  // namespace

// When nothing is to be distributed, no solution comes back and all the weeks given count as
// found. The first five cases each fail one condition; the last two show an extracted course
// accepted under the extracted-only option, and an imposed course treated like a placed one.
TEST(RepartiteurSalles, NothingToDistributeFindsEveryWeekGiven) {
  const auto semaines = repSemaines({1, 2, 3, 4});
  struct Cas {
    std::uint8_t etat, statut, parente;
    bool extrait;
    std::uint8_t options;
    bool aRepartir;
  };
  const Cas cas[] = {
      {EtatNonPlace, StatutEnseignement, ParenteSimple, false, 0, false},
      {EtatEnEchec, StatutEnseignement, ParenteSimple, false, 0, false},
      {EtatPose, StatutConseil, ParenteSimple, false, 0, false},
      {EtatPose, StatutEnseignement, ParentePere, false, 0, false},
      {EtatPose, StatutEnseignement, ParenteSimple, false, ORS_CoursExtraitsSeulement, false},
      {EtatPose, StatutEnseignement, ParenteSimple, true, ORS_CoursExtraitsSeulement, true},
      {EtatImpose, StatutEnseignement, ParenteSimple, false, 0, true},
  };
  for (const Cas& c : cas) {
    TRepEcole e;
    const std::uint32_t r1 = e.Salle();
    (void)e.Cours(0, 1, semaines, r1);  // a course in a room of the group stays where it is
    const std::uint32_t rel = e.Cours(1, 1, semaines, 0, PeriodeSemaineAB, c.etat);
    essai::TEcole& ecole = e.Ecole;
    ecole.Un(e.CoursDe(rel)).StatutCours = c.statut;
    ecole.Un(e.CoursDe(rel)).Parente = c.parente;
    ecole.Un(e.CoursDe(rel)).EstExtrait = c.extrait;
    TRepartiteurSalles rep(e.Ecole, e.Source);
    // Week 30 is outside the weeks given, so it shows what happens to the caller's earlier
    // content.
    TypeDomaineHebdomadaire trouvees = repSemaines({30});
    const auto resultat = rep.Repartir(e.Groupe, semaines, c.options, trouvees);
    EXPECT_EQ(resultat.has_value(), c.aRepartir) << int(c.etat) << " " << int(c.statut) << " " << int(c.parente);
    // After a distribution the weeks found are added to the caller's, giving 1 to 4 and 30. With
    // nothing to distribute the caller's domain is replaced, so 30 disappears.
    EXPECT_EQ(trouvees, c.aRepartir ? repSemaines({1, 2, 3, 4, 30}) : semaines);
    // Positions are pushed and popped once per run, including the runs that find nothing to
    // distribute.
    EXPECT_EQ(e.Source.Empilees, 1);
    EXPECT_EQ(e.Source.Depilees, 1);
  }
}

TEST(RepartiteurSalles, ACourseOutsideTheWeeksIsNeverGivenARoom) {
  TRepEcole e;
  const std::uint32_t salle = e.Salle();
  // Weeks 5 and 6 share nothing with the weeks given, 1 to 3, so this relation is not even listed
  // in the solution.
  const std::uint32_t dehors = e.Cours(0, 1, repSemaines({5, 6}));
  // Shares weeks 1 and 2 with the weeks given. Its week 5 must stay without a room.
  const std::uint32_t dedans = e.Cours(0, 1, repSemaines({1, 2, 5}));
  // A relation of its own weeks that the weeks given miss.
  TCoursMoteur c;
  c.Etat = EtatPose;
  c.Periode = PeriodeSemaineAB;
  c.Place = 3;
  c.Duree = 1;
  c.DomaineCours = MotDe(repSemaines({1, 2, 5}));
  // The course meets the weeks given on 1 and 2, but the relation is limited to week 5. The
  // relation's own weeks decide, so it gets no room.
  const std::uint32_t relationHors = e.Ecole.Lier(e.Ecole.AjouterCours(c), GenreMoteurSalle, e.Groupe,
                                                  MotDe(repSemaines({5})));
  TRepartiteurSalles rep(e.Ecole, e.Source);
  TypeDomaineHebdomadaire trouvees;
  const auto s = rep.Repartir(e.Groupe, repSemaines({1, 2, 3}), 0, trouvees);
  ASSERT_TRUE(s.has_value());
  // Week 3 has no course at all and still counts as found: a week is lost only when a relation
  // cannot be given a room on it.
  EXPECT_EQ(trouvees, repSemaines({1, 2, 3}));
  EXPECT_EQ(s->ParRelation.count(dehors), 0u);
  // The whole year is read, so a room given outside weeks 1 and 2 would show up.
  for (std::int32_t w = 1; w <= 52; ++w) {
    EXPECT_EQ(repSalle(*s, dedans, w), w <= 2 ? salle : 0u) << w;
    EXPECT_EQ(repSalle(*s, relationHors, w), 0u) << w;
  }
}

TEST(RepartiteurSalles, CoursesPartTheRoomsInPriorityOrderAndSpreadOverThem) {
  TRepEcole e(3);
  const std::uint32_t r2 = e.Salle(), r3 = e.Salle(), r4 = e.Salle();
  // Differs from the order of creation, so the expected rooms can only come from this list.
  e.Source.Membres[e.Groupe] = {r4, r2, r3};  // the group's priority order
  const auto semaines = repSemaines({1, 2});
  // The longest course first, in the first room; a course alone at its place leaves that room,
  // full at the others' places, to them; the course overlapping the first takes the last room.
  const std::uint32_t x = e.Cours(0, 2, semaines), y = e.Cours(1, 1, semaines), z = e.Cours(5, 1, semaines);
  TRepartiteurSalles rep(e.Ecole, e.Source);
  TypeDomaineHebdomadaire trouvees;
  const auto s = rep.Repartir(e.Groupe, semaines, 0, trouvees);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(trouvees, semaines);
  for (std::int32_t w : {1, 2}) {
    EXPECT_EQ(repSalle(*s, x, w), r4);
    EXPECT_EQ(repSalle(*s, z, w), r2);
    EXPECT_EQ(repSalle(*s, y, w), r3);
  }
  // Alone, a course takes the first room of the order.
  TRepEcole seul(3);
  const std::uint32_t s2 = seul.Salle(), s3 = seul.Salle();
  seul.Source.Membres[seul.Groupe] = {s3, s2};
  const std::uint32_t unique = seul.Cours(4, 1, semaines);
  TRepartiteurSalles repSeul(seul.Ecole, seul.Source);
  const auto t = repSeul.Repartir(seul.Groupe, semaines, 0, trouvees);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(repSalle(*t, unique, 1), s3);
}

TEST(RepartiteurSalles, ARoomTakesAsManyCoursesAsItsCount) {
  TRepEcole e(3);
  // Two places plus one make exactly three, for three courses at the same step: every place must
  // be used.
  const std::uint32_t double_ = e.Salle(2), simple = e.Salle(1);
  const auto semaines = repSemaines({1});
  const std::uint32_t r1 = e.Cours(0, 1, semaines), r2 = e.Cours(0, 1, semaines), r3 = e.Cours(0, 1, semaines);
  TRepartiteurSalles rep(e.Ecole, e.Source);
  TypeDomaineHebdomadaire trouvees;
  const auto s = rep.Repartir(e.Groupe, semaines, 0, trouvees);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(trouvees, semaines);
  // Counting per room leaves open which relation goes where. A relation left without a room would
  // be counted under 0 and make one of the totals too small.
  std::map<std::uint32_t, int> parSalle;
  for (std::uint32_t r : {r1, r2, r3}) ++parSalle[repSalle(*s, r, 1)];
  EXPECT_EQ(parSalle[double_], 2);
  EXPECT_EQ(parSalle[simple], 1);
}

TEST(RepartiteurSalles, MembersTakingSeveralCoursesStandForTheirOwnMembersWhenTheyCan) {
  TRepEcole e(4);
  const std::uint32_t r1 = e.Salle();
  // Takes two courses at once and has two single rooms as members, so it can be replaced by them
  // in the list of rooms.
  const std::uint32_t sous = e.Salle(2);
  const std::uint32_t s1 = e.Salle(1, sous), s2 = e.Salle(1, sous);
  const auto semaines = repSemaines({1});
  (void)e.Cours(0, 1, semaines);
  using V = std::vector<std::uint32_t>;
  TRepartiteurSalles rep(e.Ecole, e.Source);
  // The sub-group's members take its place in the order, after r1.
  EXPECT_EQ(rep.Rechercher(e.Groupe, semaines, 0).Salles, (V{r1, s1, s2}));
  // A course of the sub-group's own is distributable: a new distributor keeps the sub-group
  // whole, the first one keeps its decision.
  const std::uint32_t propre = e.Cours(3, 1, semaines, sous);
  TRepartiteurSalles autre(e.Ecole, e.Source);
  // The sub-group now has a relation of its own, so it must stay in the list as a room. That
  // relation is fixed, since options 0 leaves courses already in a room of the group where they
  // are.
  const auto recherche = autre.Rechercher(e.Groupe, semaines, 0);
  EXPECT_EQ(recherche.Salles, (V{r1, sous}));
  EXPECT_EQ(recherche.Fixes, V{propre});
  // The decision to open the sub-group was taken in the first search and holds for the life of
  // this distributor, although a new one would now decide otherwise.
  EXPECT_EQ(rep.Rechercher(e.Groupe, semaines, 0).Salles, (V{r1, s1, s2}));
  // With bit 3 the sub-group's relation is distributed too.
  EXPECT_EQ(autre.Rechercher(e.Groupe, semaines, ORS_SallesMultiples).ARepartir.size(), 2u);
}

TEST(RepartiteurSalles, RelationsToRoomsOfTheGroupAreFixedUnlessAsked) {
  TRepEcole e(3);
  const std::uint32_t r1 = e.Salle(), multiple = e.Salle(2);
  const auto semaines = repSemaines({1});
  const std::uint32_t versGroupe = e.Cours(0, 1, semaines), versR1 = e.Cours(1, 1, semaines, r1),
                      versMultiple = e.Cours(2, 1, semaines, multiple);
  using V = std::vector<std::uint32_t>;
  // The two options are independent: one releases relations to rooms taking a single course, the
  // other those to rooms taking several. Together they leave nothing fixed.
  struct Cas {
    std::uint8_t options;
    V aRepartir, fixes;
  };
  const Cas cas[] = {
      {0, {versGroupe}, {versR1, versMultiple}},
      {ORS_SallesSimples, {versGroupe, versR1}, {versMultiple}},
      {ORS_SallesMultiples, {versGroupe, versMultiple}, {versR1}},
      {ORS_SallesSimples | ORS_SallesMultiples, {versGroupe, versR1, versMultiple}, {}},
  };
  for (const Cas& c : cas) {
    TRepartiteurSalles rep(e.Ecole, e.Source);
    auto recherche = rep.Rechercher(e.Groupe, semaines, c.options);
    // Sorted because the order in which the search finds relations is not checked here; the
    // expected lists are in ascending relation number.
    std::sort(recherche.ARepartir.begin(), recherche.ARepartir.end());
    std::sort(recherche.Fixes.begin(), recherche.Fixes.end());
    EXPECT_EQ(recherche.ARepartir, c.aRepartir) << int(c.options);
    EXPECT_EQ(recherche.Fixes, c.fixes) << int(c.options);
  }
}

TEST(RepartiteurSalles, TwoRoomsOfOneCourseFollowItsTwoTeachers) {
  TRepEcole e(3);
  const std::uint32_t r1 = e.Salle(), r2 = e.Salle(), r3 = e.Salle();
  const std::uint32_t p1 = e.Ecole.AjouterRessource(GenreMoteurProfesseur),
                      p2 = e.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const auto semaines = repSemaines({1, 2});
  // A course of both teachers asking two rooms of the group at step 1; the second teacher's
  // course just before it is in room 2.
  const std::uint32_t a = e.Cours(1, 1, semaines);
  const std::uint32_t k = e.CoursDe(a);
  // Second relation of the same course to the same group: the course needs two rooms at once, one
  // per teacher.
  const std::uint32_t b = e.Ecole.Lier(k, GenreMoteurSalle, e.Groupe);
  e.Ecole.Lier(k, GenreMoteurProfesseur, p1);
  e.Ecole.Lier(k, GenreMoteurProfesseur, p2);
  const std::uint32_t avant = e.Cours(0, 1, semaines, r2);
  e.Ecole.Lier(e.CoursDe(avant), GenreMoteurProfesseur, p2);

  TRepartiteurSalles rep(e.Ecole, e.Source);
  // Set before the search and the run, which is how Repartir below knows that the teachers guide
  // the choice and in which order.
  rep.DefinirPriorite(GenreMoteurProfesseur, {p1, p2});
  auto recherche = rep.Rechercher(e.Groupe, semaines, 0);
  // Built by hand from the search's lists, so that the teacher attached to each relation can be
  // read before any room is chosen.
  TSolutionRepartition solution(e.Ecole, e.Source, e.Groupe, recherche.ARepartir, recherche.Fixes, recherche.Salles,
                                semaines, nullptr);
  solution.Preparer(GenreMoteurProfesseur, {p1, p2}, semaines);
  // The course's two relations share out its teachers in priority order, p1 to the first and p2 to
  // the second. The earlier course has only p2.
  EXPECT_EQ(solution.RessourcePrioritaireDe(a), p1);
  EXPECT_EQ(solution.RessourcePrioritaireDe(b), p2);
  EXPECT_EQ(solution.RessourcePrioritaireDe(avant), p2);

  TypeDomaineHebdomadaire trouvees;
  const auto s = rep.Repartir(e.Groupe, semaines, 0, trouvees);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(trouvees, semaines);
  for (std::int32_t w : {1, 2}) {
    // Room r2 holds p2's course at step 0, so b follows it there at step 1 and a takes r1, the
    // first room of the order.
    EXPECT_EQ(repSalle(*s, b, w), r2);  // the second teacher stays in room 2
    EXPECT_EQ(repSalle(*s, a, w), r1);
  }
  (void)r3;
}

TEST(RepartiteurSalles, WeeksARoomCannotCover) {
  // One every-week course of the group; each room of the group is taken on some weeks by a
  // course of its own.
  struct Bloqueur {
    std::int32_t salle;  // index of the room, from 0
    TypeDomaineHebdomadaire semaines;
  };
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire semaines;
    std::vector<Bloqueur> bloqueurs;
    std::int32_t nombreSalles;
    bool partenaires;  // weeks 1 and 2 form a fortnight pair
    std::uint8_t options;
    TypeDomaineHebdomadaire attendues;
    std::vector<std::pair<std::int32_t, std::int32_t>> sallesParSemaine;  // (week, room index or -1: none yet)
  };
  // In the first two cases room 0 is taken on week 2 and room 1 on week 1, so no single room
  // covers both. As a pair the weeks are refused together; as independent weeks, week 1 takes room
  // 0 and week 2 takes room 1. In the last two cases the only room is taken on week 3, which also
  // costs week 1 unless weeks are independent.
  const Cas cas[] = {
      {"the partner week full", repSemaines({1, 2}), {{0, repSemaines({2})}, {1, repSemaines({1})}}, 2, true, 0, {},
       {{1, -1}, {2, -1}}},
      {"independent weeks", repSemaines({1, 2}), {{0, repSemaines({2})}, {1, repSemaines({1})}}, 2, true,
       ORS_SemainesIndependantes, repSemaines({1, 2}), {{1, 0}, {2, 1}}},
      {"one period: refused on all", repSemaines({1, 3}), {{0, repSemaines({3})}}, 1, false, 0, {}, {{1, -1}, {3, -1}}},
      {"one period, independent weeks", repSemaines({1, 3}), {{0, repSemaines({3})}}, 1, false,
       ORS_SemainesIndependantes, repSemaines({1}), {{1, 0}, {3, -1}}},
  };
  for (const Cas& c : cas) {
    TRepEcole e;
    std::vector<std::uint32_t> salles;
    for (std::int32_t i = 0; i < c.nombreSalles; ++i) salles.push_back(e.Salle());
    if (c.partenaires) e.Source.Partenaires = {{1, 2}, {2, 1}};
    const std::uint32_t r = e.Cours(0, 1, c.semaines);
    // The blockers are linked straight to a room of the group, and no case asks to distribute such
    // relations, so they stay fixed and hold their room.
    for (const Bloqueur& b : c.bloqueurs)
      (void)e.Cours(0, 1, b.semaines, salles[static_cast<std::size_t>(b.salle)], PeriodeSemaineA);
    TRepartiteurSalles rep(e.Ecole, e.Source);
    TypeDomaineHebdomadaire trouvees;
    const auto s = rep.Repartir(e.Groupe, c.semaines, c.options, trouvees);
    // A solution is returned even when no week is found; the failure shows only in the weeks found
    // and in the rooms left at 0.
    ASSERT_TRUE(s.has_value()) << c.nom;
    EXPECT_EQ(trouvees, c.attendues) << c.nom;
    for (const auto& [w, i] : c.sallesParSemaine)
      EXPECT_EQ(repSalle(*s, r, w), i < 0 ? 0u : salles[static_cast<std::size_t>(i)]) << c.nom << " " << w;
  }
}

TEST(RepartiteurSalles, AnEvictedRelationDoesNotComeBackToTheRoomItLeft) {
  TRepEcole e;
  const std::uint32_t seule = e.Salle();
  // The course with more weeks takes the room first; the other cannot be placed elsewhere and
  // moves it out on their common week, and the moved one finds no room again.
  const std::uint32_t large = e.Cours(0, 1, repSemaines({1, 2}));
  const std::uint32_t etroit = e.Cours(0, 1, repSemaines({1}));
  TRepartiteurSalles rep(e.Ecole, e.Source);
  TypeDomaineHebdomadaire trouvees;
  const auto s = rep.Repartir(e.Groupe, repSemaines({1, 2}), 0, trouvees);
  ASSERT_TRUE(s.has_value());
  // Neither week is found, although the narrow course has its room on week 1: one relation without
  // a room is enough to lose a week.
  EXPECT_EQ(trouvees, TypeDomaineHebdomadaire{});
  EXPECT_EQ(repSalle(*s, etroit, 1), seule);
  // A relation moved out reads as the group itself, not 0. It was displaced on week 1 only but
  // loses week 2 as well, where the room is free.
  EXPECT_EQ(repSalle(*s, large, 1), e.Groupe);
  EXPECT_EQ(repSalle(*s, large, 2), e.Groupe);
}

TEST(RepartiteurSalles, AnInterruptionLeavesNothing) {
  // Asks to stop once two advances have been counted. The fields start at -1 so that the position
  // 0 checked below proves Demarrer was called.
  class TInterrompue : public IPatienceRepartition {
   public:
    void Demarrer(std::int32_t position, std::int32_t maximum) override {
      Position = position;
      Maximum = maximum;
    }
    void Avancer() override { ++Avancees; }
    bool InterruptionDemandee() override { return Avancees >= 2; }
    std::int32_t Position = -1, Maximum = -1, Avancees = 0;
  };
  TRepEcole e(3);
  (void)e.Salle();
  (void)e.Salle();
  const auto semaines = repSemaines({1, 2});
  (void)e.Cours(0, 1, semaines);
  (void)e.Cours(3, 1, semaines);
  (void)e.Cours(6, 1, semaines);
  TRepartiteurSalles rep(e.Ecole, e.Source);
  TInterrompue patience;
  TypeDomaineHebdomadaire trouvees = repSemaines({40});
  EXPECT_FALSE(rep.Repartir(e.Groupe, semaines, 0, trouvees, &patience).has_value());
  // An interrupted run empties the caller's weeks, so even week 40, put there beforehand, is gone.
  EXPECT_EQ(trouvees, TypeDomaineHebdomadaire{});
  EXPECT_EQ(patience.Position, 0);
  // One unit of progress for each of the three relations to distribute.
  EXPECT_EQ(patience.Maximum, 3);
  // The stop takes effect before a third advance.
  EXPECT_EQ(patience.Avancees, 2);
  // The positions are popped even though the run was cut short.
  EXPECT_EQ(e.Source.Depilees, 1);
  EXPECT_EQ(std::string(TRepartiteurSalles::EInterruption().what()), "Interruption par l'utilisateur");
}
