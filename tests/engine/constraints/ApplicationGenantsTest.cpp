#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SemainesMoteur.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEcole;

namespace {

// What an indirect rule was given for one resource: the resource, whether its start and end
// ran, and for each course in the way it was applied to, the relation, the course and weeks.
struct TParcoursNote {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool Prepare = false, Termine = false;
  struct TAppel {
    std::uint32_t Relation = 0;
    TCoursMoteur Cours;
    TMotSemaines Semaines = 0;
    bool operator==(const TAppel&) const = default;
  };
  std::vector<TAppel> Appels;
};

// An indirect rule noting its walks. Its start decides, for the resource, whether it applies
// to the courses in the way (Pour: the resource kind it applies for; 0: every kind).
class TRegleNotee : public TContrainteIndirecteCours {
 public:
  explicit TRegleNotee(std::uint8_t pour = 0)
      : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr), Pour(pour) {}
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    const TContexteContraintesCours& ctx = *ContexteCours();
    Parcours.push_back({ctx.GenreRessource, ctx.NumeroRessource, true, false, {}});
    Applique = Pour == 0 || Pour == ctx.GenreRessource;
  }
  bool AppliqueAuxGenants() const override { return Applique; }
  void Appliquer(TValeursPlaces&, TMotSemaines semaines) override {
    // A rule that answered false would return at once here: it notes nothing.
    if (!Applique) return;
    const TContexteContraintesCours& ctx = *ContexteCours();
    Parcours.back().Appels.push_back({ctx.RelationGenante.Numero, ctx.CoursGenant, semaines});
  }
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    Parcours.back().Termine = true;
    TContrainteIndirecteCours::Terminer(valeurs, semaines);
  }
  std::uint8_t Pour;
  bool Applique = true;
  std::vector<TParcoursNote> Parcours;
};

}  // namespace

// Rules answering, from their start, whether they apply for the resource: a rule that does is
// given every course in the way with the same weeks as a rule that always applies (fortnights,
// a course met on part of its weeks, children of a father, courses outside the weeks); one
// that does not still has its start and end; the rules after it are given the same courses.
// The evaluated course is linked to a class part and a teacher, evaluated twice over.
TEST(ApplicationGenants, UneRegleQuiNAppliqueRienGardeSonDebutEtSaFin) {
  TEcole ecole;
  TParametresGrilleMoteur parametres;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, parametres.Dimensions));
  const TMotSemaines a = MotAnnee & 0x5555555555555554ull, b = MotAnnee & 0xAAAAAAAAAAAAAAAAull;
  parametres.Frequences = {MotAnnee, a, b};
  TEtatEvaluation etat;
  TJeuDeContraintesCours jeu{parametres, ecole, etat, false, TypeDiagnostics{}};
  std::vector<std::unique_ptr<TContrainte>> indirectes;
  indirectes.push_back(std::make_unique<TRegleNotee>());
  indirectes.push_back(std::make_unique<TRegleNotee>(GenreMoteurProfesseur));
  indirectes.push_back(std::make_unique<TRegleNotee>(GenreMoteurPartie));
  indirectes.push_back(std::make_unique<TRegleNotee>());
  std::vector<TRegleNotee*> regles;
  for (auto& c : indirectes) regles.push_back(static_cast<TRegleNotee*>(c.get()));
  jeu.AjouterGroupe(3, std::move(indirectes));

  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = ecole.AjouterPartie(classe);
  auto ajouter = [&](TCoursMoteur c, TMotSemaines semainesProf, TMotSemaines semainesPartie) {
    const std::uint32_t n = ecole.AjouterCours(c);
    if (semainesProf != 0) ecole.Lier(n, GenreMoteurProfesseur, prof, semainesProf);
    if (semainesPartie != 0) ecole.Lier(n, GenreMoteurPartie, partie, semainesPartie);
    return n;
  };
  ajouter(CoursRegle(1, 1), MotAnnee, MotAnnee);
  ajouter(CoursRegle(3, 2, EtatPose, a, PeriodeSemaineA), a, 0);
  ajouter(CoursRegle(5, 1, EtatPose, b, PeriodeSemaineB), 0, b);
  ajouter(CoursRegle(12, 1), MotSemaine(3) | MotSemaine(40), MotSemaine(3));
  ajouter(CoursRegle(14, 1, EtatPose, MotSemaine(50)), MotAnnee, MotAnnee);  // outside the weeks
  TCoursMoteur pere = CoursRegle(16, 2);
  pere.Parente = ParentePere;
  const std::uint32_t p = ajouter(pere, 0, 0);
  for (std::uint32_t k = 0; k < 2; ++k) {
    TCoursMoteur fils = CoursRegle(16, 2, EtatPose, k == 0 ? a : b, k == 0 ? PeriodeSemaineA : PeriodeSemaineB);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    ajouter(fils, k == 0 ? a : 0, k == 0 ? 0 : b);
  }
  const std::uint32_t evalue = ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  ecole.Lier(evalue, GenreMoteurProfesseur, prof);
  ecole.Lier(evalue, GenreMoteurPartie, partie);

  const TMotSemaines w = MotSemaine(3) | MotSemaine(4) | MotSemaine(5) | MotSemaine(50);
  for (std::uint32_t fois = 0; fois < 2; ++fois) {
    for (TRegleNotee* r : regles) r->Parcours.clear();
    TValeursPlaces valeurs{etat, parametres.Dimensions};
    jeu.RemplirValeursPlaces(evalue, w, 1, false, {}, valeurs);
    const std::vector<TParcoursNote>& toujours = regles[0]->Parcours;
    ASSERT_EQ(toujours.size(), 2u) << fois;
    std::size_t appels = 0;
    for (const TParcoursNote& t : toujours) appels += t.Appels.size();
    EXPECT_GE(appels, 6u) << fois;  // the fixture reaches the rules through both resources
    for (TRegleNotee* r : regles) {
      ASSERT_EQ(r->Parcours.size(), toujours.size()) << fois;
      for (std::size_t k = 0; k < toujours.size(); ++k) {
        const TParcoursNote& n = r->Parcours[k];
        EXPECT_EQ(n.Genre, toujours[k].Genre);
        EXPECT_EQ(n.Ressource, toujours[k].Ressource);
        EXPECT_TRUE(n.Prepare && n.Termine) << fois << " " << k;
        if (r->Pour == 0 || r->Pour == n.Genre)
          EXPECT_EQ(n.Appels, toujours[k].Appels) << fois << " " << k << " " << int{r->Pour};
        else
          EXPECT_TRUE(n.Appels.empty());
      }
    }
  }
}
