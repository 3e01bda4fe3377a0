// The replacement subjects of teachers on a school built through the product's orders, the
// relation table a recording stand-in: all subjects add only the missing ones, the taught
// subjects replace the old ones, a choice links only what was chosen, a refused order undoes
// the whole button; the weekly service check and the two colours.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/MatieresRemplacement.h"

namespace brevanor {

namespace {

// The relation table: records by number, every order by name; the order numbered RefusAu
// (1-based over all orders) refused.
class TRelationsRemplacantEssai : public IRelationsRemplacantMatiere {
 public:
  // Walking the map yields the numbers in ascending order, which is why a test can compare a
  // deletion list with {100, 101} exactly, whatever order the records were seeded in.
  std::vector<std::uint32_t> RelationsDeProfesseur(std::uint32_t professeur) override {
    std::vector<std::uint32_t> r;
    for (const auto& [n, pm] : Relations)
      if (pm.first == professeur) r.push_back(n);
    return r;
  }
  // An unknown relation number answers 0 rather than failing.
  std::uint32_t MatiereDeRelation(std::uint32_t relation) override {
    const auto it = Relations.find(relation);
    return it == Relations.end() ? 0 : it->second.second;
  }
  // The lookup by operator[] adds an empty list for a teacher that was never registered, so such a
  // teacher simply teaches nothing.
  std::vector<std::uint32_t> MatieresEnseignees(std::uint32_t professeur) override { return Enseignees[professeur]; }
  // The attempt is recorded before the refusal is decided, so Creations also counts a refused
  // order, while Relations changes only when the order is accepted. A null result means accepted.
  TResultat* Creer(std::uint32_t professeur, std::uint32_t matiere) override {
    Creations.emplace_back(professeur, matiere);
    // The namespace qualifier is required: inside this class the plain name finds the member
    // function, which hides the function template that builds the result.
    if (++Ordres == RefusAu) return brevanor::Creer<TResultatParCode>(777u, 4u, 0u);
    Relations[Suivant++] = {professeur, matiere};
    return nullptr;
  }
  // One call adds one entry to Suppressions however many relations it carries, so the tests can
  // tell a grouped deletion from several single ones. The order counter is shared with the
  // creations.
  TResultat* Supprimer(const std::vector<std::uint32_t>& relations) override {
    Suppressions.push_back(relations);
    if (++Ordres == RefusAu) return brevanor::Creer<TResultatParCode>(777u, 5u, 0u);
    for (const std::uint32_t r : relations) Relations.erase(r);
    return nullptr;
  }
  // Reads through the function under test instead of the map, so duplicates and ordering are
  // checked as its callers would see them.
  std::vector<std::uint32_t> Matieres(std::uint32_t professeur) {
    std::vector<std::uint32_t> m;
    MatieresRemplacement(*this, professeur, m);
    return m;
  }

  std::map<std::uint32_t, std::vector<std::uint32_t>> Enseignees;
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> Relations;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Creations;
  std::vector<std::vector<std::uint32_t>> Suppressions;
  // Ordres is incremented before the comparison, so the first order is number 1 and a RefusAu of 0
  // refuses nothing.
  int Ordres = 0, RefusAu = 0;
  // Created records are numbered from 1 and the tests seed theirs from 100 to keep the two apart;
  // the hundredth creation would overwrite the record seeded at 100.
  std::uint32_t Suivant = 1;
};

class MatieresRemplacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep runs in parallel from sharing a folder.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-remplacement-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 4, 6, 2, 2), ecole))
        << ecole.Erreur;
    Relations = std::make_unique<TRelationsRemplacantEssai>();
    // The conditional selects one of the two vectors itself, so each teacher goes into exactly one
    // list, according to whether the base holds a course relation for them.
    for (const std::uint32_t p : ecole.Professeurs)
      (TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, p).empty() ? SansCours : AvecCours).push_back(p);
    // The tests take element 0 of both lists without checking; a fatal failure here keeps the test
    // body from running.
    ASSERT_FALSE(SansCours.empty());
    ASSERT_FALSE(AvecCours.empty());
  }
  // The overload taking an error code does not throw, so a folder that cannot be removed does not
  // fail the test.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // Sorted because the expected lists are compared element by element with the subjects read back,
  // which come in ascending order.
  std::vector<std::uint32_t> MatieresNonVides() {
    std::vector<std::uint32_t> m;
    for (const std::uint32_t n : ecole.Matieres)
      if (n != TMatiere::NumeroVide(base)) m.push_back(n);
    std::sort(m.begin(), m.end());
    return m;
  }
  bool Potentiel(std::uint32_t p) { return TAccesProfesseurs::GetRemplacantPotentiel(base, p); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TRelationsRemplacantEssai> Relations;
  std::vector<std::uint32_t> SansCours, AvecCours;
};

}  // namespace

TEST_F(MatieresRemplacementTest, ToutesLesMatieresAjoutentSeulementLesManquantes) {
  const std::vector<std::uint32_t> toutes = MatieresNonVides();
  ASSERT_GE(toutes.size(), 3u);
  const std::uint32_t p = ecole.Professeurs[0], q = ecole.Professeurs[1];
  // Written straight into the map, so neither Creations nor the order counter sees these records.
  Relations->Relations[100] = {p, toutes[1]};
  Relations->Relations[101] = {p, toutes[1]};  // a duplicate reads once
  EXPECT_EQ(Relations->Matieres(p), std::vector<std::uint32_t>{toutes[1]});
  ASSERT_FALSE(Potentiel(p));
  // Only q carries the flag beforehand, without any subject. It must still receive them all below:
  // the shortcut at the end of this test needs every teacher to be flagged.
  ASSERT_TRUE(ModifierRemplacantPotentielProfesseurNumero(base, q, true));

  bool modifies = false;
  ASSERT_TRUE(AjouterToutesMatieresRemplacement(base, *Relations, {p, q}, modifies));
  EXPECT_TRUE(modifies);
  EXPECT_EQ(Relations->Matieres(p), toutes);
  EXPECT_EQ(Relations->Matieres(q), toutes);
  // The subject p had is not made again; the empty subject never.
  EXPECT_EQ(Relations->Creations.size(), 2 * toutes.size() - 1);
  for (const auto& [prof, m] : Relations->Creations) EXPECT_NE(m, TMatiere::NumeroVide(base));
  EXPECT_TRUE(Potentiel(p));
  EXPECT_TRUE(Potentiel(q));

  // Everyone already a potential substitute: nothing added, flag untouched.
  Relations->Creations.clear();
  // The variable still holds true from the first call, so the false below proves that the function
  // resets it.
  ASSERT_TRUE(AjouterToutesMatieresRemplacement(base, *Relations, {p, q}, modifies));
  EXPECT_FALSE(modifies);
  EXPECT_TRUE(Relations->Creations.empty());
}

TEST_F(MatieresRemplacementTest, MatieresEnseigneesRemplacentLesAnciennes) {
  const std::vector<std::uint32_t> toutes = MatieresNonVides();
  const std::uint32_t avec = AvecCours[0], sans = SansCours[0];
  Relations->Relations[100] = {avec, toutes[0]};
  Relations->Relations[101] = {avec, toutes[2]};
  Relations->Relations[102] = {sans, toutes[1]};
  // The taught list overlaps the old one on toutes[2] only, which separates a full replacement
  // from a mere completion. The other teacher has no entry and so teaches nothing.
  Relations->Enseignees[avec] = {toutes[1], toutes[2]};
  bool modifies = false;
  ASSERT_TRUE(AjouterMatieresEnseignees(base, *Relations, {avec, sans}, modifies));
  EXPECT_TRUE(modifies);
  EXPECT_EQ(Relations->Matieres(avec), (std::vector<std::uint32_t>{toutes[1], toutes[2]}));
  // toutes[2] was deleted and made again: the old relations all went first.
  EXPECT_EQ(Relations->Creations.size(), 2u);
  // A teacher who teaches nothing loses the old subjects and gets none, yet is still flagged as a
  // potential substitute below.
  EXPECT_TRUE(Relations->Matieres(sans).empty());
  // One deletion order per teacher that had relations.
  ASSERT_EQ(Relations->Suppressions.size(), 2u);
  EXPECT_EQ(Relations->Suppressions[0], (std::vector<std::uint32_t>{100, 101}));
  EXPECT_TRUE(Potentiel(avec));
  EXPECT_TRUE(Potentiel(sans));
}

TEST_F(MatieresRemplacementTest, UnOrdreRefuseDefaitToutLeBouton) {
  const std::uint32_t p = ecole.Professeurs[0];
  // The first creation is accepted and the second refused, so the failure comes when work has
  // already been done. Starting modifies at true shows that the call clears it.
  Relations->RefusAu = 2;
  bool modifies = true;
  EXPECT_FALSE(AjouterToutesMatieresRemplacement(base, *Relations, {p}, modifies));
  EXPECT_FALSE(modifies);
  // The flag, which comes after the relations, is not set.
  EXPECT_FALSE(Potentiel(p));
}

TEST_F(MatieresRemplacementTest, ChoixLieChaqueProfesseurAuxMatieresChoisies) {
  const std::vector<std::uint32_t> toutes = MatieresNonVides();
  const std::vector<std::uint32_t> affichees{toutes[0], toutes[1]};
  const std::uint32_t p = ecole.Professeurs[0], q = ecole.Professeurs[1];
  bool modifies = true;
  // Cancelled: nothing changes, true.
  EXPECT_TRUE(ChoisirMatieresRemplacement(
      base, *Relations, {p, q}, affichees, [](const auto&, auto&) { return false; }, modifies));
  EXPECT_FALSE(modifies);
  EXPECT_TRUE(Relations->Creations.empty());
  // Validated: every teacher gets every chosen subject shown (a subject not shown is ignored).
  std::vector<std::uint32_t> vues;
  ASSERT_TRUE(ChoisirMatieresRemplacement(
      base, *Relations, {p, q}, affichees,
      [&](const std::vector<std::uint32_t>& a, std::vector<std::uint32_t>& c) {
        vues = a;
        // One subject is among those shown and one is not: {0, 1} shown and {1, 2} chosen leave
        // only index 1.
        c = {toutes[1], toutes[2]};
        return true;
      },
      modifies));
  EXPECT_EQ(vues, affichees);
  EXPECT_TRUE(modifies);
  EXPECT_EQ(Relations->Matieres(p), std::vector<std::uint32_t>{toutes[1]});
  EXPECT_EQ(Relations->Matieres(q), std::vector<std::uint32_t>{toutes[1]});
}

TEST_F(MatieresRemplacementTest, RetirerUneMatiereDeChaqueProfesseur) {
  const std::vector<std::uint32_t> toutes = MatieresNonVides();
  const std::uint32_t p = ecole.Professeurs[0], q = ecole.Professeurs[1];
  // Both teachers share toutes[0] and each has another subject, so the test sees both the removal
  // and what must survive it.
  Relations->Relations = {{1, {p, toutes[0]}}, {2, {p, toutes[1]}}, {3, {q, toutes[0]}}, {4, {q, toutes[2]}}};
  ASSERT_TRUE(RetirerMatiereRemplacement(base, *Relations, {p, q}, toutes[0]));
  // One deletion order per teacher, in the order the teachers were given, not one order for both.
  EXPECT_EQ(Relations->Suppressions, (std::vector<std::vector<std::uint32_t>>{{1}, {3}}));
  EXPECT_EQ(Relations->Matieres(p), std::vector<std::uint32_t>{toutes[1]});
  EXPECT_EQ(Relations->Matieres(q), std::vector<std::uint32_t>{toutes[2]});
}

TEST_F(MatieresRemplacementTest, ServiceConformeSurSemaines) {
  const std::uint32_t avec = AvecCours[0], sans = SansCours[0];
  const std::uint32_t pas = base->Infos().PasParSequence();
  // The places of the teacher's teaching courses in week 10.
  TypeDomaineHebdomadaire semaine10;
  semaine10.Inclure(10);
  std::uint32_t places = 0;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(base, GenreProfesseur, avec,
                                                                                 {SC_EnseignementNormal}, semaine10, 0))
    places += TCours::GetDuree(base, v.Cours);
  // With no places the service set below would be 0, and the conforming case would say nothing
  // about the courses counted.
  ASSERT_GT(places, 0u);
  EXPECT_TRUE(ServiceConformeSurSemaines(base, avec, TypeDomaineHebdomadaire{}));
  // The service is given in sequences while durations are in places, hence the division. The cast
  // keeps fractions: 5 places at 2 per sequence give 2.5, not 2.
  ASSERT_TRUE(ModifierQuotiteServiceTableauProfesseurs(base, {avec}, double(places) / pas));
  EXPECT_TRUE(ServiceConformeSurSemaines(base, avec, semaine10));
  // One more sequence than the courses provide, so the same week no longer conforms.
  ASSERT_TRUE(ModifierQuotiteServiceTableauProfesseurs(base, {avec}, double(places) / pas + 1));
  EXPECT_FALSE(ServiceConformeSurSemaines(base, avec, semaine10));
  // No course, no service: every week conforms; a service without courses does not.
  ASSERT_TRUE(ModifierQuotiteServiceTableauProfesseurs(base, {sans}, 0.0));
  EXPECT_TRUE(ServiceConformeSurSemaines(base, sans, TypeDomaineHebdomadaire::AnneeEntiere()));
  ASSERT_TRUE(ModifierQuotiteServiceTableauProfesseurs(base, {sans}, 2.0));
  EXPECT_FALSE(ServiceConformeSurSemaines(base, sans, semaine10));
}

TEST(CouleursRemplacement, SelonLOptionDAffichage) {
  // The exact values are pinned for both states of the option; for this colour only the middle
  // byte changes, 99 or 00.
  EXPECT_EQ(CouleurRemplacement1(true), 0xFF99FFu);
  EXPECT_EQ(CouleurRemplacement1(false), 0xFF00FFu);
  EXPECT_EQ(CouleurRemplacement2(true), 0x9933FFu);
  EXPECT_EQ(CouleurRemplacement2(false), 0x990099u);
}

}  // namespace brevanor
