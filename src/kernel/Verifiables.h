#pragma once
// The verifiables service: per thread, the objects whose self-checks run when the
// application runs its services (the referential's root among them), with options chosen
// per kind of verification; the errors found are announced to the subscribers.
#include <cstdint>

#include "core/services/Services.h"
#include "core/services/Verification.h"

namespace brevanor {

class TResultat;

// Notified with the gathered errors of a verification. Drawn when the module starts.
extern TypeEventId IdEvtErreursVerification;

class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  BV_CLASSE(TStockageVerifiablesParThread)

 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
};

// Only objects that support IVerifiable are registered.
class TServiceVerifiables : public TServiceInterfacesDe<IVerifiable> {
  BV_CLASSE(TServiceVerifiables)

 public:
  using TServiceInterfacesDe::TServiceInterfacesDe;
  // Nil when the options are nil, the service is off, or the options asked share none with
  // the service's own for that kind; otherwise every registered verifiable checks itself
  // with the shared options, the errors gathered (and announced when there are some).
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options);
  void SignalerErreurs(TOptionsVerification* options, TResultat* resultat);
  // On the service's own options and on every registered verifiable.
  void AjouterOptions(TypeVerification type, TypeOptionsVerification options);
  void RetirerOptions(TypeVerification type, TypeOptionsVerification options);
  TypeOptionsVerification Options(TypeVerification type) { return Verifiable()->Options(type); }
  void SetOptions(TypeVerification type, TypeOptionsVerification options) { Verifiable()->SetOptions(type, options); }
  TypeVerification GetTypeVerification() const { return TypeCourant; }
  void SetTypeVerification(TypeVerification type) { TypeCourant = type; }

 protected:
  TObject* Traiter() override;

 private:
  TCustomVerifiable* Verifiable();
  TPossede<TCustomVerifiable> FVerifiable;
  TypeVerification TypeCourant = OV_Globale;
};

// The verifiables service, made on first use and registered with the application's
// services (group 0, priority 0, off until switched on).
class TSingletonVerifiables
    : public TSingletonServiceInterfaces,
      public TAccesServiceDeSingleton<TSingletonVerifiables, TServiceVerifiables, TStockageVerifiablesParThread> {
  BV_CLASSE_SINGLETON(TSingletonVerifiables, TSingletonServiceInterfacesMeta)

 public:
  static constexpr const char* Nom = "TSingletonVerifiables";
  static constexpr int Groupe = 0;
  static constexpr int Priorite = 0;
  static constexpr bool Actif = false;
  static void SetTypeVerification(TypeVerification type) { Service()->SetTypeVerification(type); }
  static TypeOptionsVerification Options(TypeVerification type) { return Service()->Options(type); }
  static void SetOptions(TypeVerification type, TypeOptionsVerification options) {
    Service()->SetOptions(type, options);
  }
};

// Draws the event of the verification errors.
void InitialiserVerifiables();

}  // namespace brevanor
