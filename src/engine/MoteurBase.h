#pragma once
// The engine of an open base: its source over the base's kinds, its settings read from the
// base, its evaluation context, what it gives the base's week-by-week layer (the place
// values of the week-by-week set, installed in the layer's services), and the subject reads
// of its rules and weights over the base's subject records (MatieresMoteurBase.h).
#include <cstdint>
#include <string>

#include "core/services/ObjetEvent.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;
struct TypeInfosBase;

// The base's violation manager around the in-memory save points of the base: after one is
// taken (tracking off on the working tables), before one is restored (tables let go) and
// after (tables found again). Subscribed to the base's events while the engine lives.
class TSauvegardesViolationsMoteur : public TObjetAbonne {
  BV_CLASSE(TSauvegardesViolationsMoteur)

 public:
  TSauvegardesViolationsMoteur() = default;
  TSauvegardesViolationsMoteur(TContexteApplication* contexte, std::int32_t numeroBase, TNetBase* base);
  // Withdraws the subscription while the base is still the context's.
  ~TSauvegardesViolationsMoteur() override;
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;

 private:
  TContexteApplication* Contexte = nullptr;
  std::int32_t Numero = -1;
  TNetBase* Base = nullptr;  // not owned
};

// Builds the engine of the open base of that number (replacing a former one) and installs
// its services; none, and a message, when the base does not exist or its grid lies outside
// the engine's bounds.
TContexteEvaluation* InstallerMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                         std::string* erreur = nullptr);
// Takes the services back from the base and frees its engine.
void LibererMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase);
// When the half-board and mid-day settings windows close, with the settings they opened
// with: while tracking is on and a half-board or mid-day setting changed (the half-board
// block, the half-board days, the break between classes), every violation of the base is
// rebuilt. True when it was, and rebuilt without failure.
bool ReconstruireSiParametresChanges(TContexteApplication& contexte, std::int32_t numeroBase,
                                     const TypeInfosBase& avant);

// After a change of the base's weights settings (the weights display, the school parameters):
// the engine of the base reads the school's weight limits again; nothing without an engine.
void SuivreLimitesPoids(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
