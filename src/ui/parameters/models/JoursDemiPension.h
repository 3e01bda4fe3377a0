#pragma once
// The half-board days of a selection of teachers or of classes, without a window: one
// three-state box per grid day (enabled only for the days the school manages for half-board),
// each box's first state read from the selection (checked when every resource has the day,
// unchecked when none has it, grey otherwise), and the answer applied to the whole selection
// with one order that adds the days checked and one that removes the days unchecked, each sent
// only when its set differs from the first state. Both orders run in one base transaction: one
// undo, and a failed one leaves every resource as it was. The dialog that shows the boxes is
// an interface (the window layer's skinned dialog, a test's script).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/models/CommandesClasses.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

enum class TEtatJourDemiPension : std::uint8_t { Decoche, Coche, Grise };

// One box of the dialog.
struct TCaseJourDemiPension {
  std::uint32_t Jour = 0;    // the grid day
  std::string Nom;           // "CB" and the day's short name
  std::string Libelle;       // the day's short name
  bool Active = false;       // the school manages the day for half-board
  std::int32_t Rang = -1;    // its rank among the enabled days; -1 for a disabled one
  bool GrisPermis = false;   // the box may take the grey state
  TEtatJourDemiPension Etat = TEtatJourDemiPension::Decoche;
};

// The dialog: shows the title, the text and the boxes; the user's states are left in the
// boxes; true when it closed with its validating button.
class IDialogueJoursDemiPension {
 public:
  virtual ~IDialogueJoursDemiPension() = default;
  virtual bool Montrer(const std::string& titre, const std::string& texte, std::vector<TCaseJourDemiPension>& cases) = 0;
};

class TAffichageDemiPension {
 public:
  TAffichageDemiPension(TContexteApplication& contexte, std::vector<std::uint32_t> selection);
  virtual ~TAffichageDemiPension() = default;
  TAffichageDemiPension(const TAffichageDemiPension&) = delete;
  TAffichageDemiPension& operator=(const TAffichageDemiPension&) = delete;

  // A resource's set of half-board days (bit i: grid day i).
  virtual std::uint8_t JoursDemiPensionRessource(std::uint32_t ressource) = 0;
  // Adds (ajout) or removes the days for every resource of the array, as one order; true
  // when it succeeded.
  virtual bool AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& ressources, std::uint8_t jours,
                                                bool ajout) = 0;

  // The boxes and their first states (the descendant's reads are needed: called once built,
  // by Executer when not yet done).
  void Preparer();
  // Shows the dialog and applies its answer; true only when at least one order was sent and
  // every order sent succeeded.
  bool Executer(IDialogueJoursDemiPension& dialogue);

  TContexteApplication& Contexte;
  std::vector<std::uint32_t> Selection;
  // Refilled for each day: the resources with it and those without.
  std::vector<std::uint32_t> AvecJour, SansJour;
  std::vector<TCaseJourDemiPension> Cases;
  std::uint8_t CochesPourTous = 0, DecochesPourTous = 0;
  // The orders the last Executer sent (0, 1 or 2).
  std::uint32_t OrdresEnvoyes = 0;

 private:
  bool Prepare = false;
};

// The teachers' variant: the set read from each teacher's record, the change sent with
// "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs".
class TAffichageDemiPensionPourProfesseur : public TAffichageDemiPension {
 public:
  using TAffichageDemiPension::TAffichageDemiPension;
  std::uint8_t JoursDemiPensionRessource(std::uint32_t professeur) override;
  bool AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& professeurs, std::uint8_t jours,
                                        bool ajout) override;
};

// The classes' variant, over the class windows' reads and change of the days
// (TAffichageDemiPensionPourClasse of the class commands).
class TAffichageDemiPensionClasses : public TAffichageDemiPension {
 public:
  TAffichageDemiPensionClasses(TContexteApplication& contexte, std::vector<std::uint32_t> selection);
  std::uint8_t JoursDemiPensionRessource(std::uint32_t classe) override;
  bool AjouterOuRetirerJoursDemiPension(const std::vector<std::uint32_t>& classes, std::uint8_t jours,
                                        bool ajout) override;

 private:
  TAffichageDemiPensionPourClasse Classes;
};

// The texts of the dialog.
std::string TitreJoursDemiPension();
std::string TexteJoursDemiPension();

}  // namespace brevanor
