// The study-hall minimiser window's rules: the controls before, during and after a run, the
// capacity typed, the places of its grid, and what a run gives back on every path.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "daily/windows/models/FicheMinimiseurPermanenceModele.h"

namespace brevanor {
namespace {

// The mean is chosen so that both precisions can be told apart: 2.34567 gives "2.3" at one decimal
// and "2.346" at three, where cutting instead of rounding would give "2.345".
TMesureMinimiseur Mesure(std::uint32_t maximum, std::uint32_t capacite) {
  TMesureMinimiseur m;
  m.Existe = true, m.Maximum = maximum, m.CapaciteParDefaut = capacite, m.Moyenne = 2.34567, m.EcartType = 1.5;
  m.NombreMaximum = 3, m.Regimes = 5, m.RegimesCoches = 2;
  return m;
}

// One state object goes through the whole sequence, so the calls cannot be reordered. The first
// argument of MettreAJourEtat asks for a switch: the first true starts a run, the next true ends
// it, and the result tells whether a run is on.
TEST(EtatMinimiseurPermanence, UnLancementBloqueToutSaufLInterruptionPuisRendLesReglages) {
  TEtatMinimiseurPermanence e;
  TControlesMinimiseur c;
  // Before: the default capacity, the run offered, no resume without a stored pass.
  EXPECT_FALSE(e.MettreAJourEtat(false, Mesure(10, 6), c));
  EXPECT_EQ(e.Critere, 6u);
  EXPECT_TRUE(c.Lancer && c.Fermer && c.Reglages);
  EXPECT_FALSE(c.Interrompre || c.Reprendre || c.JaugeVisible || c.EntitesEleves || c.PanelRegimes);
  EXPECT_EQ(c.Moyenne, "2.3");
  EXPECT_EQ(c.NombreRegimes, "2 / 5");
  // Starting: only the Interrupt button, figures to 3 decimals.
  e.InterruptionDemandee = true;
  e.Reinitialiser = true;
  EXPECT_TRUE(e.MettreAJourEtat(true, Mesure(10, 6), c));
  // An interruption left over from earlier must not stop the new run, so starting clears it.
  // Reinitialiser, also set above, is checked only once the run has ended.
  EXPECT_FALSE(e.InterruptionDemandee);
  EXPECT_TRUE(c.Interrompre && c.JaugeVisible);
  EXPECT_FALSE(c.Lancer || c.Fermer || c.Reglages || c.Reprendre);
  EXPECT_EQ(c.Moyenne, "2.346");
  // Ending: the settings back, the family reset unticked, the resume offered at its pass.
  TMesureMinimiseur apres = Mesure(8, 5);
  apres.NiveauReprise = 2, apres.ElevesBase = true, apres.Entite = 2;
  // With the criterion cleared, the next update has to fill it from the measure's default
  // capacity, here 5.
  e.Critere = 0;
  EXPECT_FALSE(e.MettreAJourEtat(true, apres, c));
  EXPECT_FALSE(e.Reinitialiser);
  EXPECT_TRUE(c.Lancer && c.Fermer && c.Reprendre && c.EntitesEleves && c.PanelRegimes);
  EXPECT_EQ(c.PasseReprise, 2);
  EXPECT_EQ(e.Critere, 5u);
  // Nothing to gain: no run starts and none is offered.
  EXPECT_FALSE(e.MettreAJourEtat(true, Mesure(1, 1), c));
  // A maximum of 1 cannot be lowered usefully, so the request to start is turned down and the
  // result stays false.
  EXPECT_FALSE(c.Lancer || c.Reprendre);
  TEtatMinimiseurPermanence sans;
  EXPECT_FALSE(sans.MettreAJourEtat(true, TMesureMinimiseur{}, c));
}

TEST(EtatMinimiseurPermanence, LaCapaciteGardeQuatreChiffresEtUnNegatifDevientZero) {
  struct Cas {
    const char* texte;
    bool nombre;
    std::uint32_t valeur;
  };
  // Longer input is cut to its first four characters, so "12345" reads as 1234. "-5" still counts
  // as a number but gives 0, surrounding spaces are ignored, and "1a" is rejected whole rather
  // than read as 1.
  for (const Cas& c : {Cas{"12", true, 12}, Cas{"12345", true, 1234}, Cas{"-5", true, 0}, Cas{"0042", true, 42},
                       Cas{" 7 ", true, 7}, Cas{"abc", false, 99}, Cas{"", false, 99}, Cas{"1a", false, 99}}) {
    // The preset 99 shows that a rejected text leaves the caller's value untouched.
    std::uint32_t v = 99;
    EXPECT_EQ(LireCritere(c.texte, v), c.nombre) << c.texte;
    EXPECT_EQ(v, c.valeur) << c.texte;
  }
}

TEST(EtatMinimiseurPermanence, UnePlaceMontreSaBaisseEnVertEtSaHausseEnOrange) {
  struct Cas {
    std::int32_t effectif, initial;
    const char* texte;
    TCouleurCaseMinimiseur couleur;
  };
  using C = TCouleurCaseMinimiseur;
  // The text reads initial, then current: 12 falling to 8 is "12 -> 8" in green. An initial of -1
  // means there is nothing to compare with, so only the current count appears. A negative current
  // count is shown as 0, and a place with nothing before or now has neither text nor colour.
  for (const Cas& c : {Cas{8, 12, "12 -> 8", C::Vert}, Cas{7, 5, "5 -> 7", C::Orange}, Cas{5, 5, "5", C::Blanc},
                       Cas{3, -1, "3", C::Blanc}, Cas{0, 4, "4 -> 0", C::Vert}, Cas{-1, 4, "4 -> 0", C::Vert},
                       Cas{0, 0, "", C::Aucune}, Cas{0, -1, "", C::Aucune}}) {
    const TCaseMinimiseur r = CaseMinimiseur(c.effectif, c.initial);
    EXPECT_EQ(r.Texte, c.texte) << c.effectif << " " << c.initial;
    EXPECT_EQ(r.Couleur, c.couleur) << c.effectif << " " << c.initial;
  }
}

// Every step written to a journal; the engine may fail.
struct Journal {
  // All callbacks write to this one list, so a test can compare the order across different steps
  // as well as their presence.
  std::vector<std::string> Etapes;
  bool Consultation = false, Modifications = false, Confirme = true, Echec = false;
  // The lambdas capture this: the journal must outlive the steps it gives, and the flags are read
  // when a step runs, not when it is built.
  TEtapesMinimisation Donner() {
    TEtapesMinimisation e;
    e.Consultation = [this] { return Consultation; };
    e.ExisteModifications = [this] { return Modifications; };
    e.Confirmer = [this] {
      Etapes.push_back("confirmer");
      return Confirme;
    };
    // The same callback holds and releases; two different names let the journal show that each
    // hold is matched by a release.
    e.SuspendreTaches = [this](bool s) { Etapes.push_back(s ? "taches-tenues" : "taches-rendues"); };
    e.SuspendrePublication = [this](bool s) { Etapes.push_back(s ? "publication-suspendue" : "publication-reprise"); };
    e.SupprimerModifications = [this] {
      Etapes.push_back("modifications-supprimees");
      return true;
    };
    e.ReinitialiserFamille = [this] { Etapes.push_back("famille"); };
    e.Executer = [this] {
      // The step is recorded before the throw, so a failed run still lists the engine and can be
      // compared with the full order.
      Etapes.push_back("moteur");
      if (Echec) throw std::runtime_error("moteur");
    };
    e.CreerAnnulationsManquantes = [this] { Etapes.push_back("annulations-recreees"); };
    return e;
  }
};

TEST(ExecutionMinimisation, LesAnnulationsEtLesTachesReviennentMemeQuandLeMoteurEchoue) {
  // The holds are nested: publication is suspended first and resumed last, with the tasks held
  // inside it. The missing cancellations are recreated before either is released.
  const std::vector<std::string> complet{"publication-suspendue", "taches-tenues", "modifications-supprimees",
                                         "famille", "moteur", "annulations-recreees", "taches-rendues",
                                         "publication-reprise"};
  Journal j;
  j.Modifications = true;
  j.Echec = true;
  // The failure must still reach the caller, after the closing steps have run.
  EXPECT_THROW((void)ExecuterMinimisation(j.Donner()), std::runtime_error);
  std::vector<std::string> attendu{"confirmer"};
  // The question comes ahead of everything else, so declining it leaves nothing to restore.
  attendu.insert(attendu.end(), complet.begin(), complet.end());
  EXPECT_EQ(j.Etapes, attendu);

  // Without changes nothing is asked nor removed.
  Journal sans;
  EXPECT_EQ(ExecuterMinimisation(sans.Donner()), TIssueMinimisation::Terminee);
  EXPECT_EQ(sans.Etapes, (std::vector<std::string>{"publication-suspendue", "taches-tenues", "famille", "moteur",
                                                   "annulations-recreees", "taches-rendues", "publication-reprise"}));
  // Declined, or in consultation: nothing at all.
  Journal non;
  non.Modifications = true, non.Confirme = false;
  EXPECT_EQ(ExecuterMinimisation(non.Donner()), TIssueMinimisation::Declinee);
  // Only the question is recorded: neither publication nor the tasks were touched.
  EXPECT_EQ(non.Etapes, std::vector<std::string>{"confirmer"});
  Journal consultation;
  consultation.Consultation = true;
  EXPECT_EQ(ExecuterMinimisation(consultation.Donner()), TIssueMinimisation::Refusee);
  EXPECT_TRUE(consultation.Etapes.empty());
}

}  // namespace
}  // namespace brevanor
