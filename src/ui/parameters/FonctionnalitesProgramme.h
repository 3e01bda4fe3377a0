#pragma once
// The feature settings of the program: the stored settings are the current base's feature
// block, changed through the base's settings order (saved with the base, put back with it
// when its transaction is rolled back); the effective features are those the program's state
// reads from that block at each question. The command of the developers' menu edits them in
// the program's option editor (FicheEditeurOptions.h).
#include "app/application/menus/CommandesCommunes.h"
#include "engine/models/ModeleFonctionnalites.h"

namespace brevanor {

class TApplicationClientServeur;

class TFonctionnalitesProgramme final : public IApplicationFonctionnalites {
 public:
  explicit TFonctionnalitesProgramme(TApplicationClientServeur& application) : Application(application) {}
  // No switch has a built-in value of its own: every feature off.
  TypeFonctionnalites FonctionnalitesParDefaut() override { return {}; }
  // The current base's block (every feature off without a base or a block).
  TypeFonctionnalites LireFonctionnalites() override;
  // The order on the current base; a refusal is told, and the block stays as it was.
  void EcrireFonctionnalites(const TypeFonctionnalites& fonctionnalites) override;
  // The effective features are read from the stored block at each question: once the block
  // is written they are that record; a record the block does not hold (the order refused) is
  // not made effective, so that the program never answers features the base does not keep.
  void EcrireFonctionnalitesEffectives(const TypeFonctionnalites& fonctionnalites) override;
  void CalculerFonctionnalitesEffectives() override {}
  void ActualiserMenuPrincipal() override;
  void ActualiserFenetrePrincipale() override;
  void ReactiverAffichageCourant() override;

 private:
  TApplicationClientServeur& Application;
};

// The keeper of the feature settings' slots (AjouterGardienSlotsCommuns): the program's
// features and the creation of its option editor, put back when another object took the slot.
void GarderFonctionnalitesProgramme(TApplicationClientServeur& application, TCommandesApplication& commandes);

}  // namespace brevanor
