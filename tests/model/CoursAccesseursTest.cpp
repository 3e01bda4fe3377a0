// The course accessors: absolute places, the state of a child, weeks within a set,
// indicators, counts and visits.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/ServicesEmploiDuTemps.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// Calendars with their rank, periods and closed weeks by rank.
class TCalendriersAccesseurs : public TFauxCalendriersEdt {
 public:
  // Keyed by the calendar's rank, not by its number: a test first maps the number to a rank in
  // Rangs, then fills this map.
  std::map<std::int32_t, TDH> Cloturees;
  // A rank that was never filled gets an empty set from operator[], so a calendar without an entry
  // has no closed week.
  TDH SemainesCloturees(std::int32_t rang) override { return Cloturees[rang]; }
};

// Runs the accessors over a test base whose timetable services are given the calendars held by
// this fixture. Each test sets the calendars it needs before reading any weeks.
class CoursAccesseurs : public BaseRelationsEssai {
 protected:
  // The base is set up first, since the services are reached through its context; only then can
  // the calendars be plugged in.
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
  }
  // The reverse order of SetUp: the pointer to the member is withdrawn while the context still
  // exists, so that nothing keeps an address into a destroyed fixture.
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Calendriers = nullptr;
    BaseRelationsEssai::TearDown();
  }
  // Makes a father of four steps at the given place, without any child; tests that need children
  // add them with CreerFils or by hand.
  std::uint32_t CreerPere(std::uint32_t place, std::uint8_t etat) {
    TypeCours m = Modele(place, 4);
    m.Parente = PC_CoursPere;
    m.Etat = etat;
    return CreerCours(m);
  }
  // Writes a record straight into the table (a corrupt base).
  void Ecraser(std::uint32_t cours, const TypeCours& c) {
    TNetGenre* t = TableCours();
    // Writes through the table's cursor and not through the orders, so that inconsistent records
    // can be stored. A failure here leaves only this helper: the calling test goes on with the old
    // record.
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), cours, &c));
  }
  TCalendriersAccesseurs calendriers;
};

// A child's stored place is an offset from its father's: 6 + 2 gives 8. For a normal course the
// sum is capped at NonPlace, so an unplaced father with an unplaced child still gives nonPlace and
// not twice that.
TEST_F(CoursAccesseurs, AChildIsPlacedFromItsFatherAndANormalCourseNeverBeyondNonPlace) {
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  // Makes sure that the small places used below, 6 and 8, are real places and not beyond the
  // limit.
  ASSERT_GT(nonPlace, 20u);
  const std::uint32_t pere = CreerPere(6, EC_Pose);
  const std::uint32_t fils = CreerFils(pere, 2);
  const std::uint32_t perdu = CreerPere(nonPlace, EC_NonPlace);
  const std::uint32_t filsPerdu = CreerFils(perdu, nonPlace);
  // A class council is not a normal course, so the cap does not apply and nonPlace + 3 comes back
  // as stored.
  TypeCours conseil = Modele(nonPlace + 3, 1);
  conseil.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t c = CreerCours(conseil);
  struct Cas {
    std::uint32_t cours, place;
  };
  // The last case is a course number that does not exist: the answer is 0.
  for (const Cas k : {Cas{pere, 6}, Cas{fils, 8}, Cas{filsPerdu, nonPlace}, Cas{c, nonPlace + 3}, Cas{999, 0}})
    EXPECT_EQ(TCours::GetPlace(base, k.cours), k.place) << k.cours;
  EXPECT_EQ(TCours::GetOccupation(base, fils).Place, 8u);
  // Ends are inclusive, so a one-step course ends on the step where it starts: 8 in the grid, 2
  // counted from its father.
  EXPECT_EQ(TCours::FinAbsolue(base, Lire(fils)), 8u);  // one step
  EXPECT_EQ(TCours::FinRelative(Lire(fils)), 2u);
  // GetPlaceCourante takes no course number and reads the one the table stands on, so the table
  // has to be moved first.
  ASSERT_TRUE(TableCours()->AllerA(fils));
  EXPECT_EQ(TCours::GetPlaceCourante(base), 8u);
}

TEST_F(CoursAccesseurs, AChildTakesItsFathersStateAndACycleOfFathersStopsAtOne) {
  const std::uint32_t pere = CreerPere(0, EC_Impose);
  const std::uint32_t fils = CreerFils(pere);
  EXPECT_EQ(TCours::GetEtat(base, fils), EC_Impose);
  // An unknown course falls back on both weeks, which is not an error value the caller could
  // recognise.
  EXPECT_EQ(TCours::GetPeriode(base, 999), PS_SemaineAB);
  EXPECT_EQ(TCours::NumeroPere(base, fils), pere);
  // A course that is no child is its own father, so the answer can be used as the head of the
  // group without a test.
  EXPECT_EQ(TCours::NumeroPere(base, pere), pere);
  // A corrupt base: the father is a child of its own child.
  TypeCours p = Lire(pere);
  p.Parente = PC_CoursFils;
  p.CoursPere = fils;
  p.Etat = EC_EnEchec;
  Ecraser(pere, p);
  // Read again from the table, the child still names pere as its father, which closes the loop.
  TypeCours f = Lire(fils);
  f.Etat = EC_Pose;
  Ecraser(fils, f);
  // Each course takes the state stored in the other, one step away: fils gives the EC_EnEchec of
  // pere, and pere the EC_Pose of fils. Going on up the fathers would never end.
  EXPECT_EQ(TCours::GetEtat(base, fils), EC_EnEchec);
  EXPECT_EQ(TCours::GetEtat(base, pere), EC_Pose);
}

// PS_SemaineQ comes out only when the father is on one week kind and the child, itself on a single
// kind, is unplaced or failed. A placed child, a child on both weeks or a child of pereAB keeps
// its own kind.
TEST_F(CoursAccesseurs, TheEffectiveWeekKindOfAChild) {
  const std::uint32_t pereA = CreerPere(0, EC_NonPlace);
  // The kind is written over the created father because CreerPere takes none.
  TypeCours p = Lire(pereA);
  p.Periode = PS_SemaineA;
  Ecraser(pereA, p);
  const std::uint32_t pereAB = CreerPere(0, EC_NonPlace);
  struct Cas {
    std::uint32_t pere;
    std::uint8_t etat, periode, attendue;
  };
  const Cas cas[] = {{pereA, EC_NonPlace, PS_SemaineB, PS_SemaineQ}, {pereA, EC_EnEchec, PS_SemaineA, PS_SemaineQ},
                     {pereA, EC_Pose, PS_SemaineB, PS_SemaineB},     {pereA, EC_NonPlace, PS_SemaineAB, PS_SemaineAB},
                     {pereAB, EC_NonPlace, PS_SemaineB, PS_SemaineB}};
  for (const Cas& k : cas) {
    // The child is never stored: PeriodeEffective takes the record as given and needs only the
    // father in the base.
    TypeCours f = Modele(0, 1);
    f.Parente = PC_CoursFils;
    f.CoursPere = k.pere;
    f.Etat = k.etat;
    f.Periode = k.periode;
    EXPECT_EQ(TCours::PeriodeEffective(base, f), k.attendue) << int(k.etat) << " " << int(k.periode);
  }
}

// Calendar 7 has rank 1, periods on weeks 1 to 30 and weeks 1 and 2 closed. The weeks asked for
// are cut by the periods, then by the closures if asked: 20 to 45 gives 20 to 30, and 1 to 5
// without closures gives 3 to 5.
TEST_F(CoursAccesseurs, WeeksWithinASet) {
  calendriers.Rangs[7] = 1;
  calendriers.Periodes[7] = TDH::Intervalle(1, 30);
  calendriers.Cloturees[1] = TDH::Intervalle(1, 2);
  TypeCours normal = Modele();
  normal.Calendrier = 7;
  // Wider than the calendar's periods, so that the cut at week 30 can only come from the calendar.
  normal.DomainePotentiel = TDH::Intervalle(1, 40);
  TypeCours permanence = normal;
  permanence.StatutCours = SC_Permanence;
  // Beyond week 30 on purpose: a substitution follows its own weeks and not the calendar's, so 1
  // to 38 leaves 35 to 38.
  permanence.DomaineCours = TDH::Intervalle(35, 40);
  TypeCours divisible = normal;
  // A divisible course can be held on week 4 alone; one that is not divisible gets its whole 1 to
  // 30 as soon as entier is asked.
  divisible.Fractionnable = 1;
  struct Cas {
    const char* quoi;
    const TypeCours* cours;
    TDH semaines;
    bool entier, sansClotures;
    TDH attendu;
  };
  const Cas cas[] = {
      {"within the periods", &normal, TDH::Intervalle(20, 45), false, false, TDH::Intervalle(20, 30)},
      {"closed weeks removed", &normal, TDH::Intervalle(1, 5), false, true, TDH::Intervalle(3, 5)},
      {"whole when not divisible", &normal, TDH::Intervalle(4, 4), true, false, TDH::Intervalle(1, 30)},
      {"divisible", &divisible, TDH::Intervalle(4, 4), true, false, TDH::Intervalle(4, 4)},
      {"substitution: its own weeks", &permanence, TDH::Intervalle(1, 38), false, true, TDH::Intervalle(35, 38)},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(TCours::SemainesDansDomaineDe(base, *k.cours, k.semaines, k.entier, k.sansClotures), k.attendu)
        << k.quoi;
  EXPECT_TRUE(TCours::SemainesToutesCloturees(base, normal, TDH::Intervalle(2, 2)));
  // Week 3 is open, and a single open week is enough to make the answer false.
  EXPECT_FALSE(TCours::SemainesToutesCloturees(base, normal, TDH::Intervalle(2, 3)));
  TypeCours q = normal;
  q.Periode = PS_SemaineQ;
  // On PS_SemaineQ the five weeks count as 3, half of them rounded up; the normal course counts
  // all 5.
  EXPECT_EQ(TCours::NombreSemaines(q, TDH::Intervalle(1, 5)), 3u);
  EXPECT_EQ(TCours::NombreSemaines(normal, TDH::Intervalle(1, 5)), 5u);
  // A course that does not exist has no week, even over the whole year.
  EXPECT_TRUE(TCours::SansSemaineDans(base, 999, TDH::AnneeEntiere()));
}

// Calendar 3 splits the year into weeks 1 to 20 and 21 to 40, and teachers are counted in each
// period apart. Two teachers on weeks 1 to 20 thus give two in the first period and none in the
// second, which sets bits 1 and 9 and not bit 0.
TEST_F(CoursAccesseurs, IndicatorsCountTeachersAndClassesPerPeriod) {
  calendriers.SemainesPeriodes[3] = {TDH::Intervalle(1, 20), TDH::Intervalle(21, 40)};
  calendriers.Periodes[3] = TDH::Intervalle(1, 40);
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  struct Cas {
    const char* quoi;
    TDH semainesP1, semainesP2;
    // Bits that must be set and bits that must be clear; a bit in neither mask is left unchecked.
    std::uint16_t present, absent;
  };
  const TDH tout = TDH::Intervalle(1, 40), debut = TDH::Intervalle(1, 20);
  const Cas cas[] = {
      {"two teachers in every period", tout, tout, 1u << 0, 1u << 1 | 1u << 9 | 1u << 8},
      {"two in one period, none in the other", debut, debut, 1u << 1 | 1u << 9, 1u << 0 | 1u << 8 | 1u << 14},
      {"one teacher in every period", tout, TDH{}, 1u << 14, 1u << 0 | 1u << 1 | 1u << 9},
  };
  for (const Cas& k : cas) {
    TypeCours m = Modele();
    m.DomainePotentiel = tout;
    const std::uint32_t c = CreerCours(m);
    // Calendar 3, written straight into the table (the test base has no calendar kind).
    m = Lire(c);
    // The record is read back after its creation and written whole, so the fields filled by the
    // creation are kept and the calendar alone changes.
    m.Calendrier = 3;
    Ecraser(c, m);
    (void)AjouterRelation(c, GenreClasse, classe, tout);
    (void)AjouterRelation(c, GenreProfesseur, p1, k.semainesP1);
    // The case with one teacher gives an empty set here: no relation at all is made, rather than
    // one without weeks.
    if (!k.semainesP2.EstVide()) (void)AjouterRelation(c, GenreProfesseur, p2, k.semainesP2);
    const std::uint16_t bits = TCours::Indicateurs(base, c);
    EXPECT_EQ(bits & k.present, k.present) << k.quoi << " " << bits;
    EXPECT_EQ(bits & k.absent, 0) << k.quoi << " " << bits;
    // The class is there in every week, so neither of these bits may appear, whatever the teachers
    // do.
    EXPECT_EQ(bits & (1u << 6 | 1u << 7), 0) << k.quoi;
  }
  // No teacher and no class at all: bits 6 and 8, an anomaly; another status: nothing.
  TypeCours vide = Modele();
  vide.Etat = EC_NonPlace;
  const std::uint32_t seul = CreerCours(vide);
  // The mask picks three bits: besides the two for the missing resources, bit 4 is expected on
  // this unplaced course.
  EXPECT_EQ(TCours::Indicateurs(base, seul) & (1u << 4 | 1u << 6 | 1u << 8), 1u << 4 | 1u << 6 | 1u << 8);
  EXPECT_TRUE(TCours::Anomalie(base, seul));
  vide.StatutCours = SC_Permanence;
  EXPECT_EQ(TCours::Indicateurs(base, CreerCours(vide)), 0);
}

// Children are measured by their offsets from the father, whose own place 4 plays no part in the
// range or in the overflow test.
TEST_F(CoursAccesseurs, ChildrenRangeAndCountsOutsideChildren) {
  const std::uint32_t simple = CreerCours(Modele());
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), TableCours()->NombreArticles());
  const std::uint32_t pere = CreerPere(4, EC_Pose);
  (void)CreerFils(pere, 0);
  TypeCours f = Modele(2, 3);
  f.Parente = PC_CoursFils;
  f.CoursPere = pere;
  (void)CreerCours(f);
  // The table now holds four courses: the simple one and the father count, the two children do
  // not.
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), 2u);
  EXPECT_EQ(TCours::NombreFils(base, pere), 2u);
  // The end of the furthest child, not the sum of the lengths: the second child starts at 2 and
  // lasts 3 steps, hence 5.
  EXPECT_EQ(TCours::EtendueDesFils(base, pere), 5u);
  EXPECT_EQ(TCours::EtendueDesFils(base, simple), 1u);
  struct Cas {
    std::int32_t decalage;
    std::uint32_t limite;
    bool depasse;
  };
  // The shifted children must stay between 0 and the limit, which may be reached: 3 + 5 = 8 fits
  // in 8, 1 + 5 = 6 does not fit in 5, and a shift of -1 puts the first child before 0 whatever
  // the limit.
  for (const Cas k : {Cas{0, 5, false}, Cas{1, 5, true}, Cas{-1, 20, true}, Cas{3, 8, false}})
    EXPECT_EQ(TCours::FilsDepassent(base, pere, k.decalage, k.limite), k.depasse) << k.decalage << " " << k.limite;
  // A course without children has nothing that could go out of range, even with a shift of -10.
  EXPECT_FALSE(TCours::FilsDepassent(base, simple, -10, 1));
}

// The visitor moves each course to another alternation while the walk is going on. Both a and b
// must still be seen once, and the table must come back to c, where it stood before.
TEST_F(CoursAccesseurs, VisitsOfAnAlternationMayChangeTheCoursesAndKeepThePosition) {
  const std::uint32_t autre = AjouterNombre(GenreAlternanceEssai, 2);
  const std::uint32_t a = CreerCours(Modele());
  const std::uint32_t b = CreerCours(Modele());
  TypeCours m = Modele();
  m.Alternance = autre;
  const std::uint32_t c = CreerCours(m);
  TypeCours conseil = Modele();
  conseil.StatutCours = SC_ConseilDeClasse;
  (void)CreerCours(conseil);  // not a normal course: not visited
  ASSERT_TRUE(TableCours()->AllerA(c));
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(TCours::PourChaqueDeLAlternance(base, alternance, [&](std::uint32_t cours) {
    // During the visit the table stands on the course passed in, which is what lets the visitor
    // edit the current record.
    EXPECT_EQ(TCours::Courant(base), cours);
    vus.push_back(cours);
    // Changes the current record in the table's own buffer; nothing is stored until
    // EnregistrerCoursCourant runs. A null result means the save succeeded.
    reinterpret_cast<TypeCours*>(TableCours()->Article())->Alternance = autre;
    TResultat* r = Acces()->EnregistrerCoursCourant();
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TCours::Courant(base), c);
  EXPECT_EQ(Lire(a).Alternance, autre);
  // A true answer stops the walk.
  vus.clear();
  // By now a, b and c all belong to autre, so a single entry in vus shows that the walk really
  // stopped.
  EXPECT_TRUE(TCours::PourChaqueDeLAlternance(base, autre, [&](std::uint32_t cours) {
    vus.push_back(cours);
    return true;
  }));
  EXPECT_EQ(vus.size(), 1u);
  // Identifiers shared.
  EXPECT_FALSE(TCours::PartageIdentifiant(base, a));
  // The answer includes the course itself, here the only one with that identifier.
  EXPECT_EQ(TCours::CoursDeMemeIdentifiant(base, Lire(b).IdentifiantCours), std::vector<std::uint32_t>{b});
}

// Each case gives at most one reason, read over weeks 1 to 10. Having a reason is not the same as
// being refused: bits 3 and 5 are reported and co-teaching stays possible, while bits 0, 1 and 4
// rule it out.
TEST_F(CoursAccesseurs, ReasonsACourseCannotBeCoTeaching) {
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  const TDH annee = TDH::AnneeEntiere(), debut = TDH::Intervalle(1, 10);
  struct Cas {
    const char* quoi;
    std::uint8_t parente, mode;
    std::uint32_t profs;       // teachers over the year
    bool deuxiemeSurDebut;     // the second teacher only on weeks 1 to 5
    // Goes on the first teacher's relation only; an empty name means no precision.
    const char* nomGroupe;
    std::uint8_t motifs;
    bool peut;
  };
  const Cas cas[] = {
      {"plain, two teachers", PC_CoursSimple, 0, 2, false, "", 0, true},
      {"one teacher", PC_CoursSimple, 0, 1, false, "", 1u << 0, false},
      {"father", PC_CoursPere, 0, 2, false, "", 1u << 1, false},
      {"a distribution mode", PC_CoursSimple, 1, 2, false, "", 1u << 3, true},
      {"weeks mixed with the set", PC_CoursSimple, 0, 2, true, "", 1u << 4, false},
      {"a relation with a precision", PC_CoursSimple, 0, 2, false, "G1", 1u << 5, true},
  };
  for (const Cas& k : cas) {
    TypeCours m = Modele();
    m.Parente = k.parente;
    m.ModeRepartition = k.mode;
    const std::uint32_t c = CreerCours(m);
    (void)AjouterRelation(c, GenreProfesseur, p1, annee, k.nomGroupe);
    // Weeks 1 to 5 cover only half of the set 1 to 10, and it is this partial overlap that raises
    // bit 4.
    if (k.profs > 1) (void)AjouterRelation(c, GenreProfesseur, p2, k.deuxiemeSurDebut ? TDH::Intervalle(1, 5) : annee);
    EXPECT_EQ(TCours::MotifsRefusCoEnseignement(base, c, debut), k.motifs) << k.quoi;
    EXPECT_EQ(TCours::PeutEtreCoEnseignement(base, c, debut), k.peut) << k.quoi;
    // Stricter than PeutEtreCoEnseignement: true only when no bit at all is set, so the cases with
    // bits 3 and 5 pass the one and fail the other.
    EXPECT_EQ(TCours::SansMotifCoEnseignement(base, c, debut), k.motifs == 0) << k.quoi;
  }
  TypeCours permanence = Modele();
  permanence.StatutCours = SC_Permanence;
  // This course has no teacher either, so other reasons may come with it; the mask keeps the check
  // to bit 6.
  EXPECT_EQ(TCours::MotifsRefusCoEnseignement(base, CreerCours(permanence), debut) & 1u << 6, 1u << 6);
}

// The father has a teacher and a room, its child only the teacher, so the room is the resource
// left unused.
TEST_F(CoursAccesseurs, AFathersResourceInNoChildIsUnused) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur), salle = AjouterRessource(GenreSalle);
  const std::uint32_t pere = CreerPere(0, EC_Pose);
  const std::uint32_t fils = CreerFils(pere);
  (void)AjouterRelation(pere, GenreProfesseur, prof);
  (void)AjouterRelation(pere, GenreSalle, salle);
  (void)AjouterRelation(fils, GenreProfesseur, prof);
  EXPECT_TRUE(TCours::RessourceInutiliseePere(base, pere, true));
  // With false as last argument the unused room is not counted, and the teacher is used by the
  // child.
  EXPECT_FALSE(TCours::RessourceInutiliseePere(base, pere, false));
  EXPECT_TRUE(TCours::RessourceInutilisee(base, pere, false, true));
  // Asked about a child, the answer is false: the check concerns what a father holds.
  EXPECT_FALSE(TCours::RessourceInutilisee(base, fils, true, true));
  (void)AjouterRelation(fils, GenreSalle, salle);
  // Once the child has the room too, nothing of the father is left over.
  EXPECT_FALSE(TCours::RessourceInutilisee(base, pere, true, true));
}

// Three courses share identifier 40, and one of them lies on weeks 30 to 40. The visit by status
// filters on weeks and leaves that one out; the visit by identifier takes no weeks and reaches it.
TEST_F(CoursAccesseurs, VisitsByStatusAndBySharedIdentifier) {
  TypeCours m = Modele();
  m.StatutCours = SC_Permanence;
  m.IdentifiantCours = 40;
  const std::uint32_t permanence = CreerCours(m);
  m = Modele();
  m.IdentifiantCours = 40;
  const std::uint32_t normal = CreerCours(m);
  m.DomaineCours = TDH::Intervalle(30, 40);
  const std::uint32_t tard = CreerCours(m);
  std::vector<std::uint32_t> vus;
  // Returning false asks for the next course, so the visits below go to their end.
  const auto noter = [&](std::uint32_t c) {
    vus.push_back(c);
    return false;
  };
  EXPECT_FALSE(TCours::PourChaqueParStatuts(base, 1u << SC_Permanence | 1u << SC_EnseignementNormal,
                                            TDH::Intervalle(1, 10), noter));
  // The normal course comes first although it was created second: the order is not the one of
  // creation.
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{normal, permanence}));
  vus.clear();
  ASSERT_TRUE(TableCours()->AllerA(normal));
  EXPECT_FALSE(TCours::PourChaqueCoursDeMemeIdentifiant(base, normal, noter));
  // The course given as the starting point is left out of its own visit.
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{permanence, tard}));
  EXPECT_EQ(TCours::Courant(base), normal);
  EXPECT_TRUE(TCours::PartageIdentifiant(base, normal));
  // Kept on the course that stopped the visit.
  EXPECT_TRUE(TCours::PourChaqueCoursDeMemeIdentifiant(base, normal, [](std::uint32_t) { return true; }, true));
  // The visitor accepts at once, so the table stays on the first course visited and does not
  // return to normal.
  EXPECT_EQ(TCours::Courant(base), permanence);
}

// A course is found at any step it covers: x starts at 10 and lasts two steps, so it is met at 11.
// The course y is linked only to a part of the class and is found through that link, but only in
// week A.
TEST_F(CoursAccesseurs, CoursesOfAResourceAndItsRelativesAtAPlace) {
  const std::uint32_t classe = AjouterRessource(GenreClasse), partie = AjouterRessource(GenrePartieDeClasse);
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};
  const std::uint32_t x = CreerCours(Modele(10, 2));
  TypeCours m = Modele(11, 1);
  m.Periode = PS_SemaineA;
  const std::uint32_t y = CreerCours(m);
  const std::uint32_t z = CreerCours(Modele(20, 1));
  const std::uint32_t pere = CreerPere(10, EC_Pose);
  // The father covers steps 10 to 13 with the same class, yet it is expected in none of the
  // answers.
  for (const std::uint32_t c : {x, z, pere}) (void)AjouterRelation(c, GenreClasse, classe);
  (void)AjouterRelation(y, GenrePartieDeClasse, partie);
  struct Cas {
    std::uint32_t place;
    std::uint8_t periode;
    std::vector<std::uint32_t> attendus;
  };
  const Cas cas[] = {{11, PS_SemaineB, {x}}, {11, PS_SemaineA, {x, y}}, {20, PS_SemaineA, {z}}, {15, PS_SemaineA, {}}};
  for (const Cas& k : cas)
    EXPECT_EQ(TCours::CoursDeRessourceALaPlace(base, GenreClasse, classe, k.place, 1u << SC_EnseignementNormal,
                                               TDH::AnneeEntiere(), k.periode, true, true, true),
              k.attendus)
        << k.place << " " << int(k.periode);
  EXPECT_FALSE(TCours::AllerACoursDeRessourceALaPlace(base, GenreClasse, classe, 15, 1, TDH::AnneeEntiere(),
                                                      PS_SemaineA, true, true, true));
  // When a course is found the table is moved onto it, so the caller can read it as the current
  // one.
  EXPECT_TRUE(TCours::AllerACoursDeRessourceALaPlace(base, GenreClasse, classe, 20, 1, TDH::AnneeEntiere(),
                                                     PS_SemaineA, true, true, true));
  EXPECT_EQ(TCours::Courant(base), z);
}

}  // namespace
}  // namespace brevanor::test
