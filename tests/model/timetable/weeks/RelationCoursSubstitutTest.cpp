// The substitution links of a base: the orders that create them and change their weeks, the
// answers the week-by-week layer reads from them, and the checks that remove a wrong link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/OutilsCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "core/services/Verification.h"
#include "netbase/NetDonnee.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"

namespace brevanor::test {
namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

class LiensSubstitut : public BaseCoursEssai {
 protected:
  void SetUp() override {
    if (GenreParNom(GenreRelationCoursSubstitut.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreRelationCoursSubstitut)) << DefautDeclaration(GenreRelationCoursSubstitut);
    }
    BaseCoursEssai::SetUp();
    ASSERT_NE(TableRelationCoursSubstitut(base), nullptr);
    liens = ServicesSubstituts(contexte, 0).Liens;
    ASSERT_NE(liens, nullptr) << "installed when the table is declared";
    normal = CreerCours(Modele(3));
    TypeCours m = Modele(9);
    m.StatutCours = SC_Remplacement;
    m.DomaineCours = m.DomainePotentiel = Semaines({5, 6});
    remplacant = CreerCours(m);
  }
  void TearDown() override {
    ServicesSubstituts(contexte, 0) = {};
    BaseCoursEssai::TearDown();
  }
  // The class of the error of a refused creation (empty: created, and the link is there).
  std::string Creer(std::uint32_t n, std::uint32_t s, const TypeDomaineHebdomadaire& semaines) {
    std::uint32_t relation = 0;
    TResultat* r = CreerRelationCoursSubstitut(base, n, s, semaines, &relation);
    const std::string classe = r != nullptr ? std::string(r->NomClasse()) : std::string();
    Liberer(r);
    if (classe.empty()) EXPECT_EQ(relation, ExisteRelationCoursSubstitut(base, n, s));
    return classe;
  }
  std::uint32_t Nombre() { return TableRelationCoursSubstitut(base)->NombreArticles(); }
  std::vector<std::uint32_t> Visites(const TypeDomaineHebdomadaire& semaines) {
    std::vector<std::uint32_t> v;
    liens->PourChaqueSubstitut(normal, semaines, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
      v.push_back(s);
      return true;
    });
    return v;
  }
  std::string Verifier() {
    auto o = CreerPossede<TOptionsVerification>(
        OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
    TErreur* e = TableRelationCoursSubstitut(base)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }

  ILiensSubstitut* liens = nullptr;
  std::uint32_t normal = 0, remplacant = 0;
};

// A link answers from the substitution course to its normal course and back, on its weeks;
// changing its weeks to none deletes it and leaves the course an orphan.
TEST_F(LiensSubstitut, ALinkAnswersBothWaysOnItsWeeksAndGoesWithItsLastWeek) {
  EXPECT_FALSE(liens->EstSubstitut(remplacant));
  ASSERT_EQ(liens->Lier(normal, remplacant, Semaines({5, 6})), nullptr);
  EXPECT_TRUE(liens->EstSubstitut(remplacant));
  EXPECT_FALSE(liens->EstSubstitut(normal));
  EXPECT_EQ(liens->CoursNormalDuSubstitut(remplacant), normal);
  EXPECT_EQ(liens->DomaineDuLien(remplacant), Semaines({5, 6}));
  EXPECT_EQ(Visites(Semaines({6, 20})), std::vector<std::uint32_t>{remplacant});
  EXPECT_TRUE(Visites(Semaines({7})).empty());
  EXPECT_EQ(liens->TousLesSubstituts(), std::vector<std::uint32_t>{remplacant});

  ASSERT_EQ(liens->ModifierDomaineLien(remplacant, Semaines({6})), nullptr);
  EXPECT_EQ(liens->DomaineDuLien(remplacant), Semaines({6}));
  ASSERT_EQ(liens->ModifierDomaineLien(remplacant, {}), nullptr);
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_FALSE(liens->EstSubstitut(remplacant));
  EXPECT_EQ(liens->CoursNormalDuSubstitut(remplacant), 0u);
  EXPECT_TRUE(liens->DomaineDuLien(remplacant).EstVide());
}

// One link per pair; a link has weeks and names two courses that exist.
TEST_F(LiensSubstitut, ASecondLinkOfThePairALinkWithoutWeeksOrWithoutItsCourseAreRefused) {
  ASSERT_EQ(Creer(normal, remplacant, Semaines({5})), "");
  EXPECT_EQ(Creer(normal, remplacant, Semaines({6})), "TErreurCreation");
  TypeCours m = Modele(12);
  m.StatutCours = SC_Permanence;
  const std::uint32_t permanence = CreerCours(m);
  EXPECT_EQ(Creer(normal, permanence, {}), "TErreurArgumentsInvalides");
  EXPECT_EQ(Creer(normal, 999, Semaines({5})), "TErreurArticleInexistant");
  EXPECT_EQ(Creer(0, permanence, Semaines({5})), "TErreurArticleInexistant");
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_EQ(Creer(normal, permanence, Semaines({7})), "");
  EXPECT_EQ(Nombre(), 2u);
}

// The checks delete a link whose normal course is not a placed normal course holding the
// link's weeks, or whose substitution course is not one; a sound link stays.
TEST_F(LiensSubstitut, TheChecksDeleteALinkToANormalCourseThatCannotBeReplacedThere) {
  TypeCours m = Modele(15);
  m.Etat = EC_NonPlace;
  const std::uint32_t nonPlace = CreerCours(m);
  m = Modele(18);
  m.DomaineCours = Semaines({1, 2});
  const std::uint32_t autresSemaines = CreerCours(m);
  const std::uint32_t normalPourSubstitut = CreerCours(Modele(21));
  TypeCours r = Modele(24);
  r.StatutCours = SC_Remplacement;
  std::vector<std::uint32_t> remplacants;
  for (int i = 0; i < 3; ++i) remplacants.push_back(CreerCours(r));
  ASSERT_EQ(Creer(normal, remplacant, Semaines({5, 6})), "");
  ASSERT_EQ(Creer(nonPlace, remplacants[0], Semaines({5})), "");
  ASSERT_EQ(Creer(autresSemaines, remplacants[1], Semaines({5})), "");
  ASSERT_EQ(Creer(normalPourSubstitut, normal, Semaines({5})), "");  // a normal course as substitute

  const std::string messages = Verifier();
  EXPECT_NE(messages.find("NumeroCoursNormal incorrect pour le RelationCoursSubstitut"), std::string::npos) << messages;
  EXPECT_NE(messages.find("NumeroCoursSubstitut incorrect pour le RelationCoursSubstitut"), std::string::npos)
      << messages;
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_EQ(liens->CoursNormalDuSubstitut(remplacant), normal);
  EXPECT_EQ(Verifier(), "");
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {

// The family of a course: its normal course then the substitution courses whose link meets
// the weeks (all of the normal course's weeks when the weeks asked meet none); an orphan is
// alone, a class council has none.
TEST_F(LiensSubstitut, TheFamilyOfACourseIsItsNormalCourseThenItsSubstitutesOnTheWeeks) {
  TypeCours m = Modele(12);
  m.StatutCours = SC_Permanence;
  const std::uint32_t permanence = CreerCours(m);
  m.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t conseil = CreerCours(m);
  ASSERT_EQ(Creer(normal, remplacant, Semaines({5, 6})), "");
  ASSERT_EQ(Creer(normal, permanence, Semaines({10})), "");
  EXPECT_EQ(DomaineSubstitueDuCours(base, normal), Semaines({5, 6, 10}));
  struct TCas {
    std::uint32_t Cours;
    TypeDomaineHebdomadaire Semaines, Domaine;
    std::vector<std::uint32_t> Famille;
  };
  for (const TCas& c : {TCas{normal, Semaines({6, 20}), Semaines({6, 20}), {normal, remplacant}},
                        TCas{normal, {}, TypeDomaineHebdomadaire::AnneeEntiere(), {normal, remplacant, permanence}},
                        TCas{remplacant, Semaines({30}), Semaines({5, 6}), {normal, remplacant}},
                        TCas{permanence, Semaines({10, 11}), Semaines({10}), {normal, permanence}},
                        TCas{conseil, Semaines({10}), {}, {}}}) {
    const TFamilleCours f = CoursNormalEtSubstituts(base, c.Cours, c.Semaines);
    EXPECT_EQ(f.Cours, c.Famille) << c.Cours;
    EXPECT_EQ(f.Domaine, c.Domaine) << c.Cours;
  }
  EXPECT_FALSE(EstSubstitutOrphelin(base, permanence));
  ASSERT_EQ(liens->ModifierDomaineLien(permanence, {}), nullptr);
  EXPECT_TRUE(EstSubstitutOrphelin(base, permanence));
  EXPECT_FALSE(EstSubstitutOrphelin(base, normal));
  EXPECT_EQ(liens->CoursNormalDuSubstitut(permanence), 0u);
  EXPECT_EQ(CoursNormalEtSubstituts(base, permanence, Semaines({3})).Cours, std::vector<std::uint32_t>{permanence});
  EXPECT_EQ(DomaineSubstitueDuCours(base, normal), Semaines({5, 6}));
}

}  // namespace brevanor::test
