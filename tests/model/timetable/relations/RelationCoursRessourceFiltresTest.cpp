// The small filters over a course's relations: group names of its teachers, its distinct
// classes, a rule over its teachers or rooms, a relation's weeks against a calendar's
// periods, a father's children's class parts.
#include <gtest/gtest.h>

#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsRelations.h"

namespace brevanor::test {

// The tests ask read-only questions about one course's relations and check the answers against
// relations they add themselves. The fixture leaves a plain course, two teachers and a room, with
// no relation added, so each test controls which genres, weeks and group names its filter meets.
// Most then put the same question with weeks that meet a relation and with weeks that miss it.
// Links between resources and the calendars come from fakes, which a test fills before asking.
class FiltresRelations : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    cours = CreerCours(Modele());
    prof = AjouterRessource(GenreProfesseur);
    autreProf = AjouterRessource(GenreProfesseur);
    salle = AjouterRessource(GenreSalle);
  }
  std::uint32_t cours = 0, prof = 0, autreProf = 0, salle = 0;
};

TEST_F(FiltresRelations, GroupNamesOfTheTeachers) {
  EXPECT_TRUE(ProfesseursDuCoursTousNommes(base, cours));  // no teacher
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 26), "G1");
  AjouterRelation(cours, GenreSalle, salle, Semaines(1, 52));  // a room needs no name
  EXPECT_TRUE(ProfesseursDuCoursTousNommes(base, cours));
  // No name is given here, and one unnamed teacher is enough to turn the answer false although the
  // other still has G1.
  AjouterRelation(cours, GenreProfesseur, autreProf, Semaines(27, 52));
  EXPECT_FALSE(ProfesseursDuCoursTousNommes(base, cours));

  struct Cas {
    TypeDomaineHebdomadaire semaines;
    const char* nom;
    bool attendu;
  };
  // G1 holds on weeks 1 to 26 and the empty name on weeks 27 to 52. Weeks 1 to 52 therefore find
  // G1 by overlap, without being covered by it, while 30 to 40 find only the unnamed teacher. Case
  // counts in the name, and an empty week set meets nobody.
  for (const Cas& c : {Cas{Semaines(1, 52), "G1", true}, Cas{Semaines(30, 40), "G1", false},
                       Cas{Semaines(1, 52), "g1", false}, Cas{Semaines(30, 40), "", true},
                       Cas{TypeDomaineHebdomadaire{}, "G1", false}})
    EXPECT_EQ(ProfesseurDuCoursAvecNomGroupe(base, cours, c.semaines, c.nom), c.attendu) << c.nom;
}

// Classes counted once, a class part giving its class.
TEST_F(FiltresRelations, DistinctClassesOfTheCourse) {
  const std::uint32_t a = AjouterRessource(GenreClasse), b = AjouterRessource(GenreClasse);
  const std::uint32_t partieDeA = AjouterRessource(GenrePartieDeClasse);
  ressources.Liees[{GenrePartieDeClasse, partieDeA}] = {{GenreClasse, a}};
  AjouterRelation(cours, GenreClasse, a, Semaines(1, 26));
  AjouterRelation(cours, GenrePartieDeClasse, partieDeA, Semaines(27, 52));
  AjouterRelation(cours, GenreClasse, b, Semaines(40, 52));
  // All three relations meet these weeks, but A comes up twice, directly and through its part, so
  // the count is 2 and not 3.
  EXPECT_EQ(NombreClassesDistinctesDuCours(base, cours, Semaines(1, 52)), 2u);
  // Weeks 27 to 30 come after A's own relation (1 to 26) and before B's (from 40).
  EXPECT_EQ(NombreClassesDistinctesDuCours(base, cours, Semaines(27, 30)), 1u);  // A through its part
  EXPECT_EQ(NombreClassesDistinctesDuCours(base, cours, TypeDomaineHebdomadaire{}), 0u);
}

TEST_F(FiltresRelations, TheCallersRuleOverTeachersOrRooms) {
  const std::uint32_t relationProf = AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 10));
  AjouterRelation(cours, GenreSalle, salle, Semaines(1, 52));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vus;
  // Each call is recorded before the answer, so the test can tell a rule that refused from one
  // that was not consulted.
  const auto regle = [&](std::uint32_t ressource, std::uint32_t relation) {
    vus.emplace_back(ressource, relation);
    return relation == relationProf;  // numbers repeat across genres: the relation tells
  };
  EXPECT_TRUE(RessourceDuCoursSatisfaitRegle(base, cours, GenreProfesseur, Semaines(1, 52), regle));
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{prof, relationProf}}));
  vus.clear();
  EXPECT_FALSE(RessourceDuCoursSatisfaitRegle(base, cours, GenreProfesseur, Semaines(20, 30), regle));
  EXPECT_TRUE(vus.empty());  // the teacher's weeks miss the set
  // The room reaches the rule, which refuses it because its relation is not the teacher's; the
  // single recorded call shows this.
  EXPECT_FALSE(RessourceDuCoursSatisfaitRegle(base, cours, GenreSalle, Semaines(1, 52), regle));
  EXPECT_EQ(vus.size(), 1u);
  // Other genres are not asked.
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  AjouterRelation(cours, GenreClasse, classe);
  // This rule accepts everything, so the false cannot come from it.
  EXPECT_FALSE(RessourceDuCoursSatisfaitRegle(base, cours, GenreClasse, Semaines(1, 52),
                                              [](std::uint32_t, std::uint32_t) { return true; }));
}

TEST_F(FiltresRelations, RelationWeeksOutsideTheCalendarsPeriods) {
  const std::uint32_t dedans = AjouterRelation(cours, GenreProfesseur, prof, Semaines(2, 20));
  const std::uint32_t aCheval = AjouterRelation(cours, GenreSalle, salle, Semaines(20, 30));
  ICalendriersEmploiDuTemps* installes = ServicesEmploiDuTemps(contexte, 0).Calendriers;
  ServicesEmploiDuTemps(contexte, 0).Calendriers = nullptr;
  EXPECT_FALSE(SemainesRelationHorsPeriodes(base, aCheval, 7));  // no calendar services
  TFauxCalendriersEdt calendriers;
  ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
  // Together the two periods cover weeks 1 to 25: weeks 2 to 20 fit although they cross from 12 to
  // 13, while 20 to 30 leave 26 to 30 outside.
  calendriers.SemainesPeriodes[7] = {Semaines(1, 12), Semaines(13, 25)};
  EXPECT_FALSE(SemainesRelationHorsPeriodes(base, dedans, 7));  // across two periods, in both
  EXPECT_TRUE(SemainesRelationHorsPeriodes(base, aCheval, 7));
  EXPECT_FALSE(SemainesRelationHorsPeriodes(base, 999, 7));  // no such relation
  EXPECT_TRUE(SemainesRelationHorsPeriodes(base, dedans, 8));  // a calendar without period
  // The services hold a pointer to a fake local to this test, so the former one must return before
  // that fake is destroyed. EXPECT checks do not leave the test on failure, so this line is still
  // reached after one.
  ServicesEmploiDuTemps(contexte, 0).Calendriers = installes;
}

TEST_F(FiltresRelations, ClassPartsOfAFathersChildren) {
  TypeCours modelePere = Modele();
  modelePere.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(modelePere);
  const std::uint32_t fils = CreerFils(pere);
  const std::uint32_t p1 = AjouterRessource(GenrePartieDeClasse), p2 = AjouterRessource(GenrePartieDeClasse);
  AjouterRelation(fils, GenrePartieDeClasse, p1, Semaines(1, 10));
  AjouterRelation(cours, GenrePartieDeClasse, p2, Semaines(1, 52));  // another course's part
  const auto estP1 = [&](std::uint32_t partie) { return partie == p1; };
  const auto estP2 = [&](std::uint32_t partie) { return partie == p2; };
  EXPECT_TRUE(FilsAvecPartieDeClasse(base, pere, Semaines(1, 52), estP1));
  // The child's part ends at week 10, one week before this set starts.
  EXPECT_FALSE(FilsAvecPartieDeClasse(base, pere, Semaines(11, 52), estP1));
  // The rule would accept p2, but that part belongs to a course that is not a child of this
  // father.
  EXPECT_FALSE(FilsAvecPartieDeClasse(base, pere, Semaines(1, 52), estP2));
  // Only a father is asked: neither the child itself nor a plain course.
  EXPECT_FALSE(FilsAvecPartieDeClasse(base, fils, Semaines(1, 52), estP1));
  // This course does hold p2 on all 52 weeks, so the false comes from its not being a father.
  EXPECT_FALSE(FilsAvecPartieDeClasse(base, cours, Semaines(1, 52), estP2));
}

}  // namespace brevanor::test
