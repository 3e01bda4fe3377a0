// The room-group management display without its form: its widths, its buttons and arrows,
// the refusal of rooms beyond the group's capacity, and the distribution attempts with the
// attempt kept and the text of the result.
#include <gtest/gtest.h>

#include <vector>

#include "engine/models/ModeleGestionGroupeSalles.h"

using namespace brevanor;

namespace {
using TDH = TypeDomaineHebdomadaire;

// Substitutions marked by the room they give relation 1 on week 1.
TSubstitutionRessources gestionGroupeMarque(std::uint32_t salle) {
  TSubstitutionRessources s;
  s.Domaine = TDH::AnneeEntiere();
  s.DefinirRemplacant(1, TDH::Intervalle(1, 1), salle);
  return s;
}

// A script of attempts: the weeks each finds and whether it returns substitutions; the
// options it was called with.
struct TScriptTentatives {
  struct Pas {
    TDH Trouvees;
    bool Substitutions = true;
  };
  std::vector<Pas> Pas;
  std::vector<std::uint8_t> Options;
  TTentativeRepartition Tentative() {
    return [this](std::uint8_t options, TDH& trouvees) -> std::optional<TSubstitutionRessources> {
      const std::size_t i = Options.size();
      Options.push_back(options);
      EXPECT_TRUE(trouvees.EstVide());
      trouvees = Pas[i].Trouvees;
      if (!Pas[i].Substitutions) return std::nullopt;
      return gestionGroupeMarque(static_cast<std::uint32_t>(100 + i));
    };
  }
};
}  // namespace

TEST(ModeleGestionGroupe, TaillesEtBoutons) {
  EXPECT_EQ(TailleNecessaireGestionGroupe(1), 350);
  EXPECT_EQ(TailleNecessaireGestionGroupe(4), 730);
  EXPECT_EQ(TailleNecessaireGestionGroupe(7), 860);
  EXPECT_EQ(TailleNecessaireGestionGroupe(8), 0);

  TEtatGestionGroupe e;
  e.OccurrencesGroupe = 2;
  e.SelectionGroupe = e.SelectionTotales = e.SelectionPartielles = true;
  TBoutonsGestionGroupe b = BoutonsGestionGroupe(e);
  EXPECT_TRUE(b.Generer && b.Retirer && b.AjouterTotale && b.AjouterPartielle);
  // A missing room forbids the distribution.
  e.SallesManquantes = 1;
  EXPECT_FALSE(BoutonsGestionGroupe(e).Generer);
  // A group of one course takes no rooms.
  e = {};
  e.OccurrencesGroupe = 1;
  e.SelectionTotales = e.SelectionPartielles = true;
  b = BoutonsGestionGroupe(e);
  EXPECT_FALSE(b.Generer || b.AjouterTotale || b.AjouterPartielle);
  // Consultation mode disables everything.
  e.OccurrencesGroupe = 3;
  e.Consultation = true;
  e.SelectionGroupe = true;
  b = BoutonsGestionGroupe(e);
  EXPECT_FALSE(b.Generer || b.Retirer || b.AjouterTotale || b.AjouterPartielle);
}

TEST(ModeleGestionGroupe, FlechesSelonLaSelection) {
  struct Cas {
    std::vector<bool> Selection;
    std::size_t Premiere;
    bool Haut, Bas;
  } const cas[] = {
      {{true, false, false}, 0, false, true},
      {{false, false, true}, 0, true, false},
      {{false, true, false}, 0, true, true},
      {{true, true, false}, 0, false, true},
      // The placeholder row before the first real row does not count.
      {{false, true, false}, 1, false, true},
      {{false, false}, 0, false, false},
  };
  for (const Cas& c : cas) {
    const std::vector<bool>& s = c.Selection;
    EXPECT_EQ(FlecheHautGestionGroupe(s, c.Premiere, false), c.Haut);
    EXPECT_EQ(FlecheBasGestionGroupe(s, c.Premiere, false), c.Bas);
    EXPECT_FALSE(FlecheHautGestionGroupe(s, c.Premiere, true) || FlecheBasGestionGroupe(s, c.Premiere, true));
  }
}

TEST(ModeleGestionGroupe, AjoutAuDelaDesOccurrencesRefuse) {
  EXPECT_EQ(RefusAjoutGestionGroupe(3, 2, 2), "FicAffSalleGestionGroupeAjoutImpossible");
  EXPECT_EQ(RefusAjoutGestionGroupe(3, 2, 1), "");
  EXPECT_EQ(RefusAjoutGestionGroupe(1, 0, 1), "FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe");
  EXPECT_EQ(RefusAjoutGestionGroupe(0xFFFFFFFFu, 0xFFFFFFFFu, 1), "FicAffSalleGestionGroupeAjoutImpossible");
}

// The attempts stop once every week is found; with extracted courses each option has bit 0.
TEST(ModeleGestionGroupe, TentativesJusquAToutesLesSemaines) {
  const TDH w = TDH::Intervalle(1, 10);
  TScriptTentatives script;
  script.Pas = {{TDH::Intervalle(1, 3)}, {TDH::Intervalle(1, 10)}, {TDH::Intervalle(1, 10)}};
  TResultatTentativesRepartition r = TenterRepartitions(script.Tentative(), w, true);
  EXPECT_EQ(script.Options, (std::vector<std::uint8_t>{1, 3}));
  EXPECT_EQ(r.Trouvees, w);
  ASSERT_TRUE(r.Substitutions.has_value());
  EXPECT_EQ(r.Substitutions->RemplacantSurDomaine(1, TDH::Intervalle(1, 1)), 101u);
  const TConclusionRepartition c = ConclureRepartition(r, w, {});
  EXPECT_EQ(c.Cle, "FicAffSalleGestionGroupeRepartitionTerminee");
  EXPECT_TRUE(c.Appliquer);

  // Never whole: the five options in order, and the attempt with the most weeks is kept (the
  // earlier of two equal ones), with its own substitutions.
  TScriptTentatives cinq;
  cinq.Pas = {{TDH::Intervalle(1, 2)}, {TDH::Intervalle(1, 5)}, {TDH::Intervalle(6, 7)},
              {TDH::Intervalle(2, 6)}, {TDH::Intervalle(1, 1)}};
  r = TenterRepartitions(cinq.Tentative(), w, false);
  EXPECT_EQ(cinq.Options, (std::vector<std::uint8_t>{0, 2, 4, 6, 14}));
  EXPECT_EQ(r.Trouvees, TDH::Intervalle(1, 5));
  EXPECT_EQ(r.Substitutions->RemplacantSurDomaine(1, TDH::Intervalle(1, 1)), 101u);
}

TEST(ModeleGestionGroupe, ConclusionParPeriodesEtInterruption) {
  const TDH w = TDH::Intervalle(1, 10);
  const std::vector<TPeriodeNommee> periodes{
      {"Trimestre 1", TDH::Intervalle(1, 4)}, {"Trimestre 2", TDH::Intervalle(5, 7)}, {"Trimestre 3", TDH::Intervalle(8, 10)}};
  struct Cas {
    TDH Trouvees;
    bool Substitutions, Interrompue;
    std::string_view Cle;
    std::string Periodes;
    bool Appliquer;
  } const cas[] = {
      {TDH::Intervalle(1, 7), true, false, "FicAffSalleGestionGroupeSolutionTrouveeSurPeriode",
       "Trimestre 1, Trimestre 2", true},
      // Weeks that make up no whole period: nothing applied.
      {TDH::Intervalle(2, 6), true, false, "FicAffSalleGestionGroupeAucuneSolution", "", false},
      {TDH{}, true, false, "FicAffSalleGestionGroupeAucuneSolution", "", false},
      {TDH{}, false, true, "FicAffSalleGestionGroupeInterruption", "", false},
  };
  for (const Cas& c : cas) {
    TResultatTentativesRepartition r;
    r.Trouvees = c.Trouvees;
    if (c.Substitutions) r.Substitutions = gestionGroupeMarque(1);
    r.Interrompue = c.Interrompue;
    const TConclusionRepartition k = ConclureRepartition(r, w, periodes);
    EXPECT_EQ(k.Cle, c.Cle);
    EXPECT_EQ(k.Periodes, c.Periodes);
    EXPECT_EQ(k.Appliquer, c.Appliquer);
  }

  // An interruption after an attempt that found weeks keeps nothing.
  TScriptTentatives script;
  script.Pas = {{TDH::Intervalle(1, 4)}, {TDH{}, false}};
  const TResultatTentativesRepartition r = TenterRepartitions(script.Tentative(), w, false);
  EXPECT_EQ(script.Options.size(), 2u);
  EXPECT_TRUE(r.Interrompue);
  EXPECT_FALSE(r.Substitutions.has_value());
  EXPECT_TRUE(r.Trouvees.EstVide());
  EXPECT_EQ(ConclureRepartition(r, w, periodes).Cle, "FicAffSalleGestionGroupeInterruption");
}
