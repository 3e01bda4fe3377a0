// Compaction of the course records of one identifier.
#include <gtest/gtest.h>

#include "model/OutilsRelations.h"
#include "model/timetable/weeks/CompactageCours.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/VerrouCompactage.h"

namespace brevanor::test {

class CompactageCoursTest : public BaseRelationsEssai {
 protected:
  // Each call asks for the object of base 0 in this fixture's context, the same pair that the lock
  // calls below name.
  TEmploiDuTempsParSemaine& edt() { return TEmploiDuTempsParSemaine::Instance(contexte, 0); }
  // A placed course of the identifier on the weeks.
  std::uint32_t Partie(std::uint32_t identifiant, std::int32_t premiere, std::int32_t derniere,
                       std::uint8_t modeRepartition = 0) {
    // Two parts made with the same identifier differ only by their weeks and, when given, their
    // distribution mode, so a test knows what can stop a merge.
    TypeCours m = Modele(3, 2);
    m.IdentifiantCours = identifiant;
    // Both domains get the same weeks because the comparison has one mask bit for each,
    // CI_DomainesDisjoints and CI_PotentielsDisjoints.
    m.DomaineCours = m.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
    m.AlternanceAutomatique = 1;
    m.ModeRepartition = modeRepartition;
    return CreerCours(m);
  }
};

TEST_F(CompactageCoursTest, MemeIdentifiantSemainesDisjointesFusionnesMaisPasQuandEllesSeRencontrent) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t p = Partie(40, 1, 26);
  const std::uint32_t a = Partie(40, 27, 52, 3);  // differs only by the distribution mode
  const std::uint32_t rp = AjouterRelation(p, GenreProfesseur, prof, Semaines(1, 26));
  AjouterRelation(a, GenreProfesseur, prof, Semaines(27, 52));
  const std::uint32_t chevauche = Partie(41, 1, 30);
  const std::uint32_t autre = Partie(41, 20, 52);

  // At level 1 the compaction returns with the second part still there; back at level 0, the same
  // call on the same records merges them.
  ModifierVerrouCompactage(contexte, 1, 0);
  TCompactageCours::CompacterCours(edt(), p);
  EXPECT_TRUE(TCours::Existe(base, a));  // suspended
  ModifierVerrouCompactage(contexte, -1, 0);

  TCompactageCours::CompacterCours(edt(), p);
  EXPECT_FALSE(TCours::Existe(base, a));
  // The kept course takes the union of weeks, 1 to 26 plus 27 to 52. The teacher is the same on
  // both parts, so relation rp is widened to 1 to 52 and no second relation is added.
  EXPECT_EQ(Lire(p).DomaineCours, Semaines(1, 52));
  EXPECT_EQ(Relation(rp).DomaineRelation, Semaines(1, 52));
  EXPECT_EQ(TRelationCoursRessource::RelationsDuCours(base, p).size(), 1u);

  // The two courses of identifier 41 share weeks 20 to 30, so neither domain is disjoint and both
  // records stay. Without those two mask bits they compare as identical, which proves that the
  // weeks alone keep them apart.
  TCompactageCours::CompacterCours(edt(), chevauche);
  EXPECT_TRUE(TCours::Existe(base, autre));
  EXPECT_FALSE(TCompactageCours::CoursIdentiquesSelonMasque(base, chevauche, autre, MasqueCompactageCours));
  EXPECT_TRUE(TCompactageCours::CoursIdentiquesSelonMasque(base, chevauche, autre,
                                                            MasqueCompactageCours & ~std::uint32_t{CI_DomainesDisjoints |
                                                                                                  CI_PotentielsDisjoints}));
}

TEST_F(CompactageCoursTest, FusionArreteeEnCheminEstDefaiteEntiere) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t p = Partie(50, 1, 26);
  const std::uint32_t a = Partie(50, 27, 52);
  AjouterRelation(a, GenreProfesseur, prof, Semaines(27, 52));  // copied onto p first
  const std::uint32_t mauvaise = AjouterRelation(a, GenreSalle, salle, Semaines(27, 52));
  TypeRelationCoursRessource r = Relation(mauvaise);
  r.Ponderation = 9999;  // names nothing: its copy is refused
  ASSERT_EQ(TRelationCoursRessource::Table(base)->Modifier(mauvaise, &r), nullptr);

  // The teacher's relation could be copied but the room's is refused, so the merge returns false.
  // The course p must then have no relation and its own weeks 1 to 26, or it would be left half
  // merged.
  EXPECT_FALSE(TCompactageCours::FusionnerCours(edt(), p, a));
  EXPECT_TRUE(TCours::Existe(base, a));
  EXPECT_TRUE(TRelationCoursRessource::RelationsDuCours(base, p).empty());
  EXPECT_EQ(Lire(p).DomaineCours, Semaines(1, 26));
}

}  // namespace brevanor::test
