#pragma once
// What the engine keeps for one open base from one run to the next: the search levels of
// the strategies, the failed courses counted at the end of the last run over all courses,
// and the clock they read. One per base number, in the application context.
#include <cstdint>
#include <memory>

#include "engine/constraints/councils/SuiviCalculConseils.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/NiveauxResolution.h"

namespace brevanor {

class TContexteApplication;

class TEtatCalcul {
 public:
  // The clock is the context's until another is given.
  explicit TEtatCalcul(TContexteApplication& contexte);
  TEtatCalcul(const TEtatCalcul&) = delete;
  TEtatCalcul& operator=(const TEtatCalcul&) = delete;

  // Replaces the clock (owned); the levels read it from then on.
  void DefinirHorloge(std::unique_ptr<IHorlogeCalcul> horloge);
  const IHorlogeCalcul& Horloge() const { return *HorlogeCourante; }

  TNiveauDeResolutionOptimisation& NiveauxDeResolution() { return Niveaux; }
  std::uint32_t EchecsDuDernierCalcul = 0;
  TStatistiquesMoteur Statistiques;
  // The current display the statistics refresh (not owned; none until the displays give one).
  IAffichageStatistiques* Affichage = nullptr;

 private:
  std::unique_ptr<IHorlogeCalcul> HorlogeCourante;  // before the levels, which read it
  TNiveauDeResolutionOptimisation Niveaux;
};

// The council calculation's resolution levels over a base's state: the strategies' levels
// and the failures of the last run are the engine's own.
class TNiveauxConseilsMoteur : public INiveauxResolutionConseils {
 public:
  explicit TNiveauxConseilsMoteur(TEtatCalcul& etat) : Etat(etat) {}
  void SelectionnerStrategie(std::uint32_t strategie, bool unEnDessous) override;
  std::uint32_t Niveau() override { return Etat.NiveauxDeResolution().NiveauCourant(); }
  void NiveauSuivant() override { Etat.NiveauxDeResolution().MonterNiveau(); }
  void TerminerStrategie() override { Etat.NiveauxDeResolution().Terminer(); }
  std::int32_t NombreEchecs() override { return static_cast<std::int32_t>(Etat.EchecsDuDernierCalcul); }
  void DefinirNombreEchecs(std::int32_t nombre) override {
    Etat.EchecsDuDernierCalcul = nombre > 0 ? static_cast<std::uint32_t>(nombre) : 0;
  }

 private:
  TEtatCalcul& Etat;
};

// The base's state, made on first use.
TEtatCalcul& EtatCalcul(TContexteApplication& contexte, std::int32_t numeroBase);
// The base's state when it was made; nil otherwise (makes nothing).
TEtatCalcul* EtatCalculExistant(TContexteApplication& contexte, std::int32_t numeroBase);

// A resource left the base: its statistics go, when the base has any (what the engine's
// services give the model's kinds).
void RetirerRessourceDesStatistiques(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                     std::uint32_t ressource);
// The resource's timetable changed: its statistics go (a class part's: its class's with all
// the parts), read through the base's evaluation context; nothing when the base has no
// statistics or no evaluation context.
void OublierStatistiquesRessource(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                  std::uint32_t ressource);
// The clique store of the base knows the clique (none when the base has no state).
bool CliqueExiste(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t clique);
// A new empty statistics object for the base, the current display refreshed when it shows
// the statistics of teachers or classes.
void ReinitialiserStatistiques(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
