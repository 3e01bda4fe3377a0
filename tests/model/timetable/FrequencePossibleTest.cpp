// Whether a course can take another week kind: the grid's fortnights, placed and not placed
// courses, the other week of a fortnight judged on the resources' occupancy, a child's
// siblings and a father's children.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/establishment/OccupationRessources.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/FrequencePossible.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// The yearly occupancy: cells set by (genre, resource, week, place).
class TOccupationSemaines : public IOccupationRessources {
 public:
  explicit TOccupationSemaines(std::uint32_t places) : Places(places) {}
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::map<std::pair<std::int32_t, std::uint32_t>, std::uint32_t>>
      Cellules;
  std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource, bool, const TDH&,
                                                std::uint32_t) override {
    std::vector<std::uint32_t> cases(53 * static_cast<std::size_t>(Places), 0);
    for (const auto& [cle, cellule] : Cellules[{genre, ressource}])
      cases[static_cast<std::size_t>(cle.first) * Places + cle.second] = cellule;
    return cases;
  }
  void OccupationFilsDuPere(std::uint32_t, std::vector<std::uint32_t>& a, std::vector<std::uint32_t>& b) override {
    a.clear();
    b.clear();
  }
  std::uint32_t Places;
};

class FrequencePossibleEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleDeBase(base);
    for (std::int32_t w = 1; w <= 52; ++w) (w % 2 != 0 ? impaires : paires).Inclure(w);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), impaires, paires};
    ServicesParametres(contexte, 0).Grille = &grille;
    occupation = std::make_unique<TOccupationSemaines>(TCours::NonPlace(base));
    InstallerOccupationRessources(contexte, 0, occupation.get());
    prof = AjouterRessource(GenreProfesseur);
    salle = AjouterRessource(GenreSalle);
  }
  void TearDown() override {
    InstallerOccupationRessources(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, std::uint8_t periode, std::uint8_t etat,
                      std::uint8_t parente = PC_CoursSimple, std::uint32_t pere = 0) {
    TypeCours m = Modele(place, duree);
    m.Periode = periode;
    m.Etat = etat;
    m.Parente = parente;
    m.CoursPere = pere;
    return CreerCours(m);
  }
  void Changer(std::uint32_t cours, void (*modifier)(TypeCours&)) {
    TypeCours c = Lire(cours);
    modifier(c);
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  }
  const TDH annee = TDH::AnneeEntiere();
  TDH impaires, paires;
  TGrilleFixe grille;
  std::unique_ptr<TOccupationSemaines> occupation;
  std::uint32_t prof = 0, salle = 0;
};

TEST_F(FrequencePossibleEssai, TheGridsFortnightsAndThePlacedStateDecide) {
  const std::uint32_t hebdo = Cours(3, 2, PS_SemaineAB, EC_Pose);
  const std::uint32_t libre = Cours(TCours::NonPlace(base), 2, PS_SemaineA, EC_NonPlace);
  const std::uint32_t placeA = Cours(3, 2, PS_SemaineA, EC_Pose);
  struct Cas {
    std::uint32_t cours;
    std::uint8_t periode;
    TDH semaines;
    bool attendu;
  };
  const Cas cas[] = {
      {hebdo, PS_SemaineA, annee, true},
      {hebdo, PS_SemaineAB, annee, true},
      // Weeks of the first fortnight only: week A is that set's own kind, week B has no week.
      {hebdo, PS_SemaineA, impaires, false},
      {hebdo, PS_SemaineB, impaires, false},
      {hebdo, PS_SemaineAB, impaires, true},
      // Either week: refused to a placed course, allowed to one not placed.
      {placeA, PS_SemaineQ, annee, false},
      {libre, PS_SemaineQ, annee, true},
      {libre, PS_SemaineB, annee, true},
      {placeA, PS_SemaineA, annee, true},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(FrequencePossibleDuCours(base, k.cours, k.periode, k.semaines, false), k.attendu)
        << k.cours << " " << int(k.periode);
  // A grid without first-fortnight weeks refuses week A to an every-week course.
  grille.Valeur.DomainesFrequences[1] = {};
  EXPECT_FALSE(FrequencePossibleDuCours(base, hebdo, PS_SemaineA, annee, false));
  // Not a normal teaching course, or no course.
  Changer(placeA, [](TypeCours& c) { c.StatutCours = SC_Permanence; });
  EXPECT_FALSE(FrequencePossibleDuCours(base, placeA, PS_SemaineA, annee, false));
  EXPECT_FALSE(FrequencePossibleDuCours(base, 999, PS_SemaineA, annee, false));
}

TEST_F(FrequencePossibleEssai, APlacedFortnightCourseNeedsItsResourcesFreeOnTheOtherWeek) {
  const std::uint32_t cours = Cours(3, 2, PS_SemaineA, EC_Pose);
  AjouterRelation(cours, GenreProfesseur, prof);
  AjouterRelation(cours, GenreSalle, salle);
  EXPECT_TRUE(FrequencePossibleDuCours(base, cours, PS_SemaineAB, annee, false));
  EXPECT_TRUE(FrequencePossibleDuCours(base, cours, PS_SemaineB, annee, false));
  // Taken on an odd week (the course's own fortnight): the other week stays free.
  occupation->Cellules[{GenreSalle, salle}][{7, 4}] = 1;
  EXPECT_TRUE(FrequencePossibleDuCours(base, cours, PS_SemaineAB, annee, false));
  // The room is taken on an even week at the course's second step.
  occupation->Cellules[{GenreSalle, salle}][{8, 4}] = 1;
  EXPECT_FALSE(FrequencePossibleDuCours(base, cours, PS_SemaineAB, annee, false));
  EXPECT_FALSE(FrequencePossibleDuCours(base, cours, PS_SemaineB, annee, false));
  // Week 8 outside the weeks asked: not read.
  EXPECT_TRUE(FrequencePossibleDuCours(base, cours, PS_SemaineAB, TDH::Intervalle(1, 6), false));
  // A placed course whose possible weeks hold none of the asked kind's weeks.
  Changer(cours, [](TypeCours& c) { c.DomainePotentiel = TDH::Intervalle(3, 3); });
  EXPECT_FALSE(FrequencePossibleDuCours(base, cours, PS_SemaineB, annee, false));
}

TEST_F(FrequencePossibleEssai, AChildOnTheOtherWeekIsJudgedOnItsSiblings) {
  const std::uint32_t pere = Cours(0, 4, PS_SemaineAB, EC_NonPlace, PC_CoursPere);
  const std::uint32_t fils = Cours(0, 2, PS_SemaineA, EC_NonPlace, PC_CoursFils, pere);
  const std::uint32_t frere = Cours(1, 2, PS_SemaineB, EC_NonPlace, PC_CoursFils, pere);
  AjouterRelation(fils, GenreProfesseur, prof);
  AjouterRelation(frere, GenreProfesseur, prof);
  // The sibling of week B overlaps the child's second step with the same teacher.
  EXPECT_FALSE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  EXPECT_FALSE(FrequencePossibleDuCours(base, fils, PS_SemaineB, annee, true));
  // Moved past the child, or on week A, it no longer collides.
  Changer(frere, [](TypeCours& c) { c.Place = 2; });
  EXPECT_TRUE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  Changer(frere, [](TypeCours& c) {
    c.Place = 1;
    c.Periode = PS_SemaineA;
  });
  EXPECT_TRUE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  // A room of two courses at once: one sibling at the step leaves room for the child, two
  // fill it.
  Changer(frere, [](TypeCours& c) { c.Periode = PS_SemaineB; });
  const std::uint32_t troisieme = Cours(1, 1, PS_SemaineAB, EC_NonPlace, PC_CoursFils, pere);
  ressources.Simultanes[{GenreSalle, salle}] = 2;
  AjouterRelation(pere, GenreSalle, salle);
  AjouterRelation(fils, GenreSalle, salle);
  AjouterRelation(frere, GenreSalle, salle);
  Changer(frere, [](TypeCours& c) { c.Place = 3; });  // the teacher is free again
  AjouterRelation(troisieme, GenreSalle, salle);
  EXPECT_TRUE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  Changer(frere, [](TypeCours& c) { c.Place = 1; });
  for (std::uint32_t n : TRelationCoursRessource::RelationsDuCoursDeGenre(base, frere, GenreProfesseur))
    ASSERT_TRUE(TypeQo::Supprimer(TRelationCoursRessource::Table(base)->Curseur(), n));
  EXPECT_FALSE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  // With a father of one fortnight, the other week is refused without the sibling check.
  Changer(frere, [](TypeCours& c) { c.Place = 3; });
  Changer(pere, [](TypeCours& c) { c.Periode = PS_SemaineA; });
  EXPECT_FALSE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, false));
  EXPECT_TRUE(FrequencePossibleDuCours(base, fils, PS_SemaineAB, annee, true));
  // A child on either week has no other week to be judged on: only its father's fortnight
  // holds it without the sibling check.
  const std::uint32_t q = Cours(2, 1, PS_SemaineQ, EC_NonPlace, PC_CoursFils, pere);
  AjouterRelation(q, GenreProfesseur, prof);
  EXPECT_FALSE(FrequencePossibleDuCours(base, q, PS_SemaineA, annee, false));
  EXPECT_TRUE(FrequencePossibleDuCours(base, q, PS_SemaineA, annee, true));
}

TEST_F(FrequencePossibleEssai, AFatherTakesAKindOnlyWhenEachChildCanFollow) {
  const std::uint32_t pere = Cours(TCours::NonPlace(base), 4, PS_SemaineAB, EC_NonPlace, PC_CoursPere);
  const std::uint32_t a = Cours(0, 2, PS_SemaineAB, EC_NonPlace, PC_CoursFils, pere);
  const std::uint32_t b = Cours(2, 2, PS_SemaineAB, EC_NonPlace, PC_CoursFils, pere);
  (void)a;
  EXPECT_TRUE(FrequencePossibleDuCours(base, pere, PS_SemaineQ, annee, false));
  EXPECT_TRUE(FrequencePossibleDuCours(base, pere, PS_SemaineAB, annee, false));
  // A placed child cannot take either week: neither can its father.
  Changer(b, [](TypeCours& c) { c.Etat = EC_Pose; });
  EXPECT_FALSE(FrequencePossibleDuCours(base, pere, PS_SemaineQ, annee, false));
  EXPECT_TRUE(FrequencePossibleDuCours(base, pere, PS_SemaineA, annee, false));
  // A child whose possible weeks hold no second-fortnight week refuses week B.
  Changer(b, [](TypeCours& c) { c.DomainePotentiel = TDH::Intervalle(5, 5); });
  EXPECT_FALSE(FrequencePossibleDuCours(base, pere, PS_SemaineB, annee, false));
  // The same operation on the course table's current course.
  ASSERT_TRUE(TypeQo::AllerA(TableCours()->Curseur(), pere));
  EXPECT_FALSE(FrequencePossible(base, PS_SemaineB, annee));
  EXPECT_TRUE(FrequencePossibleCoursCourant(base, PS_SemaineA, annee, true));
}

}  // namespace
}  // namespace brevanor::test
