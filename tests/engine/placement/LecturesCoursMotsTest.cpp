// A course's reading takes every field of what its evaluation reads: a change of any one of them
// in a course in the way or in one of its relations makes the reading differ from the kept one,
// and the change undone makes it equal again; readings kept for several courses in turn stay
// each as it was taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/LecturesCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {
namespace {

// Builds a small school with the engine installed and picks two simple courses, x and y, that
// share a teacher. The tests keep a reading of x, write into y's record or its teacher relation,
// and ask whether x's reading still matches. Writes go straight to the tables, so it is the
// comparison that must notice them.
class LecturesMotAMot : public ::testing::Test {
 protected:
  void SetUp() override {
    base = essai::OuvrirBaseProduitEssai(contexte, reglages.Dossier() / "ecole.ZOK");
    moteur = InstallerMoteurBase(contexte, 0, &erreur);
    ASSERT_NE(moteur, nullptr) << erreur;
    essai::TEcoleConstruite ecole;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionPetiteEcole(), ecole)) << ecole.Erreur;
    ExtraireTousLesCours(contexte, 0);
    // Two simple courses of one teacher: y is in the way of x.
    ISourceCours& source = moteur->Source();
    // Gives the teacher of the first teacher relation found and stores that relation's number in
    // the second argument. Returns 0, leaving the argument untouched, when the course can't be
    // read, isn't simple or has no teacher.
    const auto professeur = [&](std::uint32_t c, std::uint32_t& relation) -> std::uint32_t {
      TypeCours lu;
      if (!TCours::Lire(base, c, lu) || lu.Parente != PC_CoursSimple) return 0;
      for (std::uint32_t r : source.RelationsDuCours(c)) {
        TRelationMoteur rel;
        if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurProfesseur) {
          relation = r;
          return rel.Ressource;
        }
      }
      return 0;
    };
    for (std::uint32_t a : ecole.Cours)
      for (std::uint32_t b : ecole.Cours) {
        std::uint32_t ra = 0;
        // The order of these tests matters. Checking x == 0 first keeps the first pair found and
        // stops later calls from overwriting relationY, which must stay the relation of y. The
        // test against 0 keeps two courses without a teacher from matching as 0 == 0.
        if (x == 0 && a != b && professeur(a, ra) != 0 && professeur(a, ra) == professeur(b, relationY)) {
          x = a;
          y = b;
        }
      }
    ASSERT_NE(x, 0u);
  }
  void TearDown() override { LibererMoteurBase(contexte, 0); }

  // A field of y's record, or of its teacher's relation, written straight into its table.
  void ModifierCours(const std::function<void(TypeCours&)>& changer) {
    // A fatal assertion here leaves only this helper; the calling test goes on.
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, y, c));
    changer(c);
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), y, &c));
  }
  void ModifierRelation(const std::function<void(TypeRelationCoursRessource&)>& changer) {
    TypeRelationCoursRessource r;
    ASSERT_TRUE(TRelationCoursRessource::Lire(base, relationY, r));
    changer(r);
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), relationY, &r));
  }

  // Declared before the context, so destroyed after it: the base file lies in this object's
  // folder.
  TReglagesTemporaires reglages;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TContexteEvaluation* moteur = nullptr;
  std::string erreur;
  // x stays 0 until a pair is found, and SetUp fails if it still is.
  std::uint32_t x = 0, y = 0, relationY = 0;
};

TEST_F(LecturesMotAMot, ChaqueChampLuDUnCoursGenantEtDeSaRelationCompte) {
  TLecturesCours lectures(contexte, 0);
  // Each comparison takes the reading whole, instead of answering early when nothing was written.
  lectures.LireToujours(true);
  // Nothing is kept yet, so the first answer is false. Garder is given no weeks: it follows an
  // Inchangees on the same course.
  EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
  lectures.Garder(x);
  ASSERT_TRUE(lectures.Inchangees(x, MotAnnee));

  // Each entry sets one of the two functions; the nullptr one becomes an empty function, which the
  // loop skips.
  struct TChamp {
    const char* Nom;
    std::function<void(TypeCours&)> Cours;
    std::function<void(TypeRelationCoursRessource&)> Relation;
  };
  // Flips and increments differ from any starting value: a Periode of 0 becomes 1, and 1 becomes
  // 0. The week domains are fixed intervals, so they count as a change only if the record held
  // other weeks.
  const std::vector<TChamp> champs{
      {"state", [](TypeCours& c) { c.Etat = c.Etat == EC_Pose ? EC_NonPlace : EC_Pose; }, nullptr},
      {"week kind", [](TypeCours& c) { c.Periode ^= 1; }, nullptr},
      {"status", [](TypeCours& c) { c.StatutCours ^= 1; }, nullptr},
      {"constraint byte", [](TypeCours& c) { c.IndicateursContraintes ^= 4; }, nullptr},
      {"week choice", [](TypeCours& c) { c.ChoixSemaine ^= 1; }, nullptr},
      {"extracted", [](TypeCours& c) { c.EstExtrait ^= 1; }, nullptr},
      {"in domain", [](TypeCours& c) { c.DansDomaine ^= 1; }, nullptr},
      {"place", [](TypeCours& c) { c.Place += 1; }, nullptr},
      {"duration", [](TypeCours& c) { c.Duree += 1; }, nullptr},
      {"subject", [](TypeCours& c) { c.Matiere += 1; }, nullptr},
      {"site", [](TypeCours& c) { c.Site += 1; }, nullptr},
      {"calendar", [](TypeCours& c) { c.Calendrier += 1; }, nullptr},
      {"weeks", [](TypeCours& c) { c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 40); }, nullptr},
      {"weeks of week 50", [](TypeCours& c) { c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 49); }, nullptr},
      {"potential weeks", [](TypeCours& c) { c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(2, 52); },
       nullptr},
      {"relation's weeks", nullptr,
       [](TypeRelationCoursRessource& r) { r.DomaineRelation = TypeDomaineHebdomadaire::Intervalle(1, 51); }},
      {"relation's subject", nullptr, [](TypeRelationCoursRessource& r) { r.Matiere += 1; }},
  };
  for (const TChamp& champ : champs) {
    SCOPED_TRACE(champ.Nom);
    TypeCours avant;
    TypeRelationCoursRessource relationAvant;
    ASSERT_TRUE(TCours::Lire(base, y, avant));
    ASSERT_TRUE(TRelationCoursRessource::Lire(base, relationY, relationAvant));
    if (champ.Cours) ModifierCours(champ.Cours);
    if (champ.Relation) ModifierRelation(champ.Relation);
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
    // Both records are put back whole, even the one not touched. Garder is not called in this
    // loop, so a leftover change would make every later entry differ for the wrong reason.
    ModifierCours([&](TypeCours& c) { c = avant; });
    ModifierRelation([&](TypeRelationCoursRessource& r) { r = relationAvant; });
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
  }
}

TEST_F(LecturesMotAMot, LecturesGardeesTourATourRestentChacuneCelleQuiAEtePrise) {
  for (const bool toujours : {true, false}) {
    SCOPED_TRACE(toujours ? "taken whole" : "answered when nothing was written");
    TLecturesCours lectures(contexte, 0);
    lectures.LireToujours(toujours);
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
    lectures.Garder(x);
    lectures.Garder(x);  // kept twice: the same reading
    // Keeping x must not count for y, which has no reading of its own yet.
    EXPECT_FALSE(lectures.Inchangees(y, MotAnnee));
    lectures.Garder(y);
    // Alternating the two courses would show one kept reading overwriting the other.
    for (int tour = 0; tour < 3; ++tour) {
      EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
      lectures.Garder(x);
      EXPECT_TRUE(lectures.Inchangees(y, MotAnnee));
      lectures.Garder(y);
    }
    // Other weeks: differs from the kept reading, which stays as it was.
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee & ~TMotSemaines{8}));
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
    EXPECT_TRUE(lectures.Inchangees(y, MotAnnee));
    // y's place changed: both readings differ (x reads y in its way); undone, both are equal.
    TypeCours avant;
    ASSERT_TRUE(TCours::Lire(base, y, avant));
    ModifierCours([](TypeCours& c) { c.Place += 2; });
    EXPECT_FALSE(lectures.Inchangees(y, MotAnnee));
    EXPECT_FALSE(lectures.Inchangees(x, MotAnnee));
    // The tables have now been written twice, yet both answers must be true again: in the quicker
    // mode too, a write alone may not count as a difference, only changed content.
    ModifierCours([&](TypeCours& c) { c = avant; });
    EXPECT_TRUE(lectures.Inchangees(x, MotAnnee));
    EXPECT_TRUE(lectures.Inchangees(y, MotAnnee));
  }
}

}  // namespace
}  // namespace brevanor
