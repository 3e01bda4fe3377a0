#pragma once
// The application's base: its tables are the kinds of the program's registry, it reads its
// files when it loads, accepts the base files of this program and refuses those older than
// 10.0 (a product base: its publisher, transactions and settings record, kept by the control
// that never writes it in consultation); its work session opens on every change, so that the base counts as modified until
// a whole save. The context's factory makes it for every base number.
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"

namespace brevanor {

class TSessionDeTravailApplication : public TNetSessionDeTravail {
  BV_CLASSE(TSessionDeTravailApplication)

 public:
  bool PeutOuvrir() override { return true; }
};

class TBaseApplication : public TNetBaseZoK {
  BV_CLASSE(TBaseApplication)

 public:
  TBaseApplication() = default;
  TBaseApplication(TContexteApplication* contexte, std::int32_t numero);
  // With the work session of that class (the same control and consultation rights).
  TBaseApplication(TContexteApplication* contexte, std::int32_t numero, TFabriqueSession session);

  void DeclarerTables() override;
  void ChargerFichiers(TClasseFormat classe, IProgressionBase* progression) override;
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override;
  // The warnings of the last load (unknown data, journal commands that failed); nil when none.
  TResultat* GetAvertissementsChargement() const { return Avertissements; }

 private:
  TResultat* Avertissements = nullptr;  // a temporary result
};

// The factory of a context: an application base for every number.
TNetBase* CreerBaseApplication(TContexteApplication& contexte, std::int32_t numero);

}  // namespace brevanor
