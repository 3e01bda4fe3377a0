#pragma once
// The engine of an open base: its source over the base's kinds, its settings read from the
// base, its evaluation context, what it gives the base's week-by-week layer (the place
// values of the week-by-week set, installed in the layer's services), and the subject reads
// of its rules and weights over the base's subject records (MatieresMoteurBase.h).
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/ObjetEvent.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TErreur;
class TNetBase;
struct TypeInfosBase;

// The engine's hooks of the base object, subscribed to the base's events while the engine
// lives. Around an in-memory save point: the base's settings put aside before it is taken and
// put back before it is restored (the softening set read again from them), the violation
// manager told after it is taken (tracking off on the working tables), before it is restored
// (tables let go) and after (tables found again, or, when the restore keeps the save point, as
// after taking one), and every resource marked for refresh after a restore. A failed step is
// an error named after the hook ("FaireSurApresSauverBase"...) holding the step's text
// ("G_Violations.ApresSauverBase"...), answered by the save point's operation. After a
// transaction of the base was rolled back, the softening set agrees with the settings again.
class TCrochetsBaseMoteur : public TObjetAbonne {
  BV_CLASSE(TCrochetsBaseMoteur)

 public:
  TCrochetsBaseMoteur();
  TCrochetsBaseMoteur(TContexteApplication* contexte, std::int32_t numeroBase, TNetBase* base);
  // Withdraws the subscription while the base is still the context's.
  ~TCrochetsBaseMoteur() override;
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;

  // Each answers nil or the hook's error (owned by the caller).
  [[nodiscard]] TErreur* FaireSurAvantSauverBase();
  [[nodiscard]] TErreur* FaireSurApresSauverBase();
  [[nodiscard]] TErreur* FaireSurAvantRestaurerBase(bool garderCopie);
  [[nodiscard]] TErreur* FaireSurApresRestaurerBase(bool sauvegarde);
  bool AvecInfosSauvees() const { return InfosSauvees != nullptr; }

 private:
  TContexteApplication* Contexte = nullptr;
  std::int32_t Numero = -1;
  TNetBase* Base = nullptr;  // not owned
  std::unique_ptr<TypeInfosBase> InfosSauvees;
};

// Builds the engine of the open base of that number (replacing a former one) and installs
// its services; none, and a message, when the base does not exist or its grid lies outside
// the engine's bounds.
TContexteEvaluation* InstallerMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                         std::string* erreur = nullptr);
// Takes the services back from the base and frees its engine.
void LibererMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase);
// When the half-board and mid-day settings windows close, with the settings they opened
// with: when a half-board or mid-day setting changed (the half-board block, the half-board
// days, the break between classes), the engine reads them again and, while tracking is on,
// every violation of the base is rebuilt. True when they were, and rebuilt without failure.
bool ReconstruireSiParametresChanges(TContexteApplication& contexte, std::int32_t numeroBase,
                                     const TypeInfosBase& avant);

// After a change of the base's weights settings (the weights display, the school parameters):
// the engine of the base reads the school's weight limits again; nothing without an engine.
void SuivreLimitesPoids(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
