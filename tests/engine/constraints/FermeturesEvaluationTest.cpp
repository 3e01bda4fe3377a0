// The establishment's closed half-days in the evaluations of resources: refused once for the
// resources of an evaluation, the place values are those of a refusal at each resource.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EvaluationRessource.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
// An evaluation of resources of another class: the rules take it as any evaluation and keep
// nothing across its resources.
struct TEvaluationAutre : TEvaluationRessourceMoteur {
  using TEvaluationRessourceMoteur::TEvaluationRessourceMoteur;
};

// Two teachers, one on the odd weeks only, a room on the even weeks, a class, and closed
// half-days: Wednesday afternoon and the whole of Friday.
template <class TEvaluation>
struct FermeturesFixture : TEvaluationRegles {
  TEvaluation Evaluation{Ecole, Parametres, Etat, &Services};
  std::uint32_t Prof1 = 0, Prof2 = 0, Salle = 0, Classe = 0, Cours1 = 0, Cours2 = 0, Cours3 = 0;
  FermeturesFixture() {
    Parametres.DemiJourneeLibre[2] = {false, true};
    Parametres.DemiJourneeLibre[4] = {true, true};
    Parametres.Regles.Poids[6] = 3;
    Services.EvaluationRessource = &Evaluation;
    Prof1 = Ecole.AjouterRessource(GenreMoteurProfesseur);
    Prof2 = Ecole.AjouterRessource(GenreMoteurProfesseur);
    Salle = Ecole.AjouterRessource(GenreMoteurSalle);
    Classe = Ecole.AjouterRessource(GenreMoteurClasse);
    Regles.Dispos[{ProprietaireProfesseur, Prof2}] = {{25, 27, 2, MotAnnee}, {3, 4, 0, MotAnnee}};
    Cours1 = Ecole.AjouterCours(CoursRegle(0, 2, EtatNonPlace));
    Ecole.Lier(Cours1, GenreMoteurProfesseur, Prof1, essai::SemainesQ1);
    Ecole.Lier(Cours1, GenreMoteurProfesseur, Prof2);
    Ecole.Lier(Cours1, GenreMoteurSalle, Salle, essai::SemainesQ2);
    Cours2 = Ecole.AjouterCours(CoursRegle(0, 3, EtatNonPlace));
    Ecole.Lier(Cours2, GenreMoteurProfesseur, Prof2, essai::SemainesQ2);
    Ecole.Lier(Cours2, GenreMoteurClasse, Classe);
    Cours3 = Ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
    Ecole.Lier(Cours3, GenreMoteurProfesseur, Prof1, essai::SemainesQ1);
    Cours(CoursRegle(12, 2), {{GenreMoteurProfesseur, Prof2}, {GenreMoteurClasse, Classe}});
    Construire();
  }
  // An evaluation of the course's resources with their costs, without diagnostics.
  void EvaluerSansDiagnostics(std::uint32_t cours, TMotSemaines semaines) {
    Jeu->RemplirValeursPlaces(cours, semaines, 0, false, {}, *Valeurs);
  }
  // Every place and week: free or not, the causes, the value.
  std::vector<std::tuple<bool, std::uint64_t, std::int32_t>> Contenu() const {
    std::vector<std::tuple<bool, std::uint64_t, std::int32_t>> e;
    for (std::uint32_t p = 0; p < Parametres.Dimensions.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) e.emplace_back(Valeurs->EstLibre(w, p), Valeurs->Causes(w, p).Bits, Valeur(p, w));
    return e;
  }
};
}  // namespace

// Evaluation after evaluation, each twice in a row (a second evaluation keeps nothing of the
// first), every start reaching a closed half-day is refused for the closure on every week of
// every resource, and every place and week holds what an evaluation of another class gives.
TEST(FermeturesEvaluation, ChaqueRessourceDeChaqueEvaluation) {
  FermeturesFixture<TEvaluationRessourceMoteur> f;
  FermeturesFixture<TEvaluationAutre> reference;
  const TMotSemaines debut = essai::SemainesEntre(1, 20);
  const std::vector<std::tuple<std::uint32_t, TMotSemaines, TMotSemaines, std::uint32_t>> cas{
      // course, weeks evaluated, weeks of its resources among them, duration
      {f.Cours1, MotAnnee, MotAnnee, 2},      {f.Cours1, debut, debut, 2},
      {f.Cours3, MotAnnee, essai::SemainesQ1, 1}, {f.Cours1, essai::SemainesQ2, essai::SemainesQ2, 2},
      {f.Cours2, MotAnnee, MotAnnee, 3},      {f.Cours1, MotAnnee, MotAnnee, 2},
  };
  for (const auto& [cours, semaines, fermees, duree] : cas) {
    f.EvaluerSansDiagnostics(cours, semaines);
    f.EvaluerSansDiagnostics(cours, semaines);
    reference.EvaluerSansDiagnostics(cours, semaines);
    const std::string nom = "course " + std::to_string(cours) + " weeks " + std::to_string(semaines);
    EXPECT_TRUE(f.Contenu() == reference.Contenu()) << nom;
    // Wednesday afternoon from step 5 of day 2: the starts reaching it and ending in the day;
    // Friday whole.
    for (std::uint32_t s = 20 + 6 - duree; s <= 30 - duree; ++s)
      EXPECT_EQ(f.SemainesCause(s, DiagIndisponibiliteEtablissement), fermees) << nom << " start " << s;
    for (std::uint32_t s = 40; s < 50; ++s)
      EXPECT_EQ(f.SemainesCause(s, DiagIndisponibiliteEtablissement), fermees) << nom << " start " << s;
    EXPECT_EQ(f.SemainesCause(20 + 5 - duree, DiagIndisponibiliteEtablissement), 0u) << nom;
  }
}

namespace {
// The rules' source of the school, closing a half-day of the settings when the records of one
// resource are asked for: the settings then change between two resources of one evaluation.
struct TReglesQuiFerment : essai::TReglesEcole {
  using essai::TReglesEcole::TReglesEcole;
  std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t proprietaire, std::uint32_t numero) override {
    if (Fermer && proprietaire == Proprietaire && numero == Numero) {
      Fermer();
      Fermer = {};
    }
    return essai::TReglesEcole::Disponibilites(proprietaire, numero);
  }
  std::function<void()> Fermer;
  std::uint8_t Proprietaire = 0;
  std::uint32_t Numero = 0;
};

template <class TEvaluation>
struct FermeturesChangeantesFixture : FermeturesFixture<TEvaluation> {
  TReglesQuiFerment Changeantes{this->Ecole};
  FermeturesChangeantesFixture() {
    Changeantes.Dispos = this->Regles.Dispos;
    this->Services.Regles = &Changeantes;
    this->Construire();
  }
};
}  // namespace

// A half-day closed while the resources of one evaluation are walked (when the room, the last
// of the first course's resources, is read) is refused from that resource on: on its weeks,
// as an evaluation of another class refuses it, whether the day's flags are read in the first
// eight bytes of the settings or in the next ones.
TEST(FermeturesEvaluation, UneFermetureEnCoursDEvaluation) {
  // day, half-day (0: morning, 1: afternoon), first start refused, last start refused (duration 2)
  const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>> cas{
      {0, 0, 0, 4}, {3, 1, 34, 38}, {4, 0, 40, 44}};
  for (const auto& [jour, moitie, premier, dernier] : cas) {
    FermeturesChangeantesFixture<TEvaluationRessourceMoteur> f;
    FermeturesChangeantesFixture<TEvaluationAutre> reference;
    for (auto* e : {static_cast<TEvaluationRegles*>(&f), static_cast<TEvaluationRegles*>(&reference)}) {
      e->Parametres.DemiJourneeLibre[4] = {false, false};
      TReglesQuiFerment& r = e == &f ? f.Changeantes : reference.Changeantes;
      r.Proprietaire = ProprietaireSalle;
      r.Numero = f.Salle;
      r.Fermer = [e, j = jour, m = moitie] { e->Parametres.DemiJourneeLibre[j][m] = true; };
    }
    f.EvaluerSansDiagnostics(f.Cours1, MotAnnee);
    reference.EvaluerSansDiagnostics(reference.Cours1, MotAnnee);
    const std::string nom = "day " + std::to_string(jour) + " half " + std::to_string(moitie);
    EXPECT_TRUE(f.Contenu() == reference.Contenu()) << nom;
    for (std::uint32_t s = premier; s <= dernier; ++s)
      EXPECT_EQ(f.SemainesCause(s, DiagIndisponibiliteEtablissement), essai::SemainesQ2) << nom << " start " << s;
  }
}
