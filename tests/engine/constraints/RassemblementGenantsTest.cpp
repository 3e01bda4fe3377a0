#include <gtest/gtest.h>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEcole;

namespace {
// An indirect rule that notes, for each resource, the list of hindering relations it is given
// and, for each one applied, the relation and course the context holds.
class TGenantsVusEssai : public TContrainteIndirecteCours {
 public:
  TGenantsVusEssai() : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr) {}
  struct TVu {
    std::uint32_t Relation = 0;
    TCoursMoteur Cours;
  };
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                             TMotSemaines semaines) override {
    Listes.emplace_back(genants.begin(), genants.end());
    Appliques.emplace_back();
    TContrainteIndirecteCours::AppliquerCoursGenants(genants, valeurs, semaines);
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    const TContexteContraintesCours& ctx = *ContexteCours();
    Appliques.back().push_back({ctx.RelationGenante.Numero, ctx.CoursGenant});
  }
  void Vider() {
    Listes.clear();
    Appliques.clear();
  }
  std::vector<std::vector<std::uint32_t>> Listes;
  std::vector<std::vector<TVu>> Appliques;
};

}  // namespace

// The hindering courses of a resource come to its rules in relation order, each relation once,
// each with its own course, whatever order the walk of the linked resources met them in: a
// class part whose class, own and linked part's relations interleave (one linked part met
// twice), then a teacher whose relations come in order, then the part again.
TEST(RassemblementGenants, EnOrdreDesRelationsQuelQueSoitLOrdreDuParcours) {
  TEcole ecole;
  TParametresGrilleMoteur parametres;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, parametres.Dimensions));
  parametres.Frequences = {MotAnnee, MotAnnee & 0x5555555555555554ull, MotAnnee & 0xAAAAAAAAAAAAAAAAull};
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  std::vector<std::unique_ptr<TContrainte>> indirectes;
  auto vus = std::make_unique<TGenantsVusEssai>();
  TGenantsVusEssai& spy = *vus;
  indirectes.push_back(std::move(vus));
  jeu.AjouterGroupe(3, std::move(indirectes));

  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t p1 = ecole.AjouterPartie(classe), p2 = ecole.AjouterPartie(classe);
  ecole.LierParties(p1, p2);
  ecole.LierParties(p1, p2);
  const TMotSemaines w = MotSemaine(3) | MotSemaine(4);
  auto ajouter = [&](TCoursMoteur c, std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines = 0) {
    const std::uint32_t n = ecole.AjouterCours(c);
    return std::pair(n, ecole.Lier(n, genre, ressource, semaines));
  };
  const auto a = ajouter(CoursRegle(1, 1), GenreMoteurPartie, p1);
  const auto b = ajouter(CoursRegle(2, 1), GenreMoteurClasse, classe);
  const auto d = ajouter(CoursRegle(3, 1), GenreMoteurPartie, p2);
  const auto f = ajouter(CoursRegle(4, 1), GenreMoteurClasse, classe);
  ajouter(CoursRegle(5, 1, EtatNonPlace), GenreMoteurClasse, classe);  // not placed
  ajouter(CoursRegle(6, 1), GenreMoteurPartie, p1, MotSemaine(20));  // other weeks
  ajouter(CoursRegle(7, 1, EtatPose, MotSemaine(30)), GenreMoteurPartie, p2, MotAnnee);  // placed on other weeks
  const auto k = ajouter(CoursRegle(8, 1), GenreMoteurPartie, p1);
  const auto t1 = ajouter(CoursRegle(11, 1), GenreMoteurProfesseur, prof);
  const auto t2 = ajouter(CoursRegle(12, 1), GenreMoteurProfesseur, prof);
  const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalue, GenreMoteurPartie, p1);
  const std::uint32_t evalueProf = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalueProf, GenreMoteurProfesseur, prof);

  using TAttendu = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // (relation, course)
  const TAttendu partie{{a.second, a.first}, {b.second, b.first}, {d.second, d.first}, {f.second, f.first},
                        {k.second, k.first}};
  const TAttendu professeur{{t1.second, t1.first}, {t2.second, t2.first}};
  for (const auto& [cours, attendu] : {std::pair{evalue, partie}, {evalueProf, professeur}, {evalue, partie}}) {
    spy.Vider();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(cours, w, 1, false, {}, valeurs);
    ASSERT_EQ(spy.Listes.size(), 1u) << cours;
    std::vector<std::uint32_t> relations;
    for (const auto& [r, c] : attendu) relations.push_back(r);
    EXPECT_EQ(spy.Listes[0], relations) << cours;
    ASSERT_EQ(spy.Appliques[0].size(), attendu.size()) << cours;
    for (std::size_t i = 0; i < attendu.size(); ++i) {
      const TGenantsVusEssai::TVu& vu = spy.Appliques[0][i];
      EXPECT_EQ(vu.Relation, attendu[i].first) << cours << " " << i;
      TCoursMoteur lu;
      ASSERT_TRUE(ecole.LireCours(attendu[i].second, lu));
      EXPECT_EQ(vu.Cours, lu) << cours << " " << i;
    }
  }
}
