/*
 * Runs the self-checks of the registered objects and gathers their errors into one result. Options
 * are filtered twice: the service's own options for the kind of verification limit what a caller
 * may ask, and the reduced set is handed to the objects. When the application runs its services,
 * Traiter starts the same path with the current kind.
 */
#include "kernel/Verifiables.h"

#include "core/services/Resultat.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread)
BV_DEFINIR_CLASSE(TServiceVerifiables, TServiceInterfaces)
BV_DEFINIR_CLASSE_META(TSingletonVerifiables, TSingletonServiceInterfaces, TSingletonVerifiables::TMeta)

TypeEventId IdEvtErreursVerification = 0;

// The event number stays 0 until this runs, so it must come before subscribing or verifying.
void InitialiserVerifiables() { IdEvtErreursVerification = TObjetAbonnant::NouvelEventId(); }

TServiceVerifiables::~TServiceVerifiables() { Liberer(FVerifiable); }

TCustomVerifiable* TServiceVerifiables::Verifiable() {
  if (FVerifiable == nullptr) FVerifiable = Creer<TCustomVerifiable>(false, nullptr);
  return FVerifiable;
}

bool TServiceVerifiables::Ajouter(IInterface* i) {
  if (i == nullptr || !Supports<IVerifiable>(i)) return false;
  return TServiceInterfaces::Ajouter(i);
}

bool TServiceVerifiables::Retirer(IInterface* i) {
  if (i == nullptr || !Supports<IVerifiable>(i)) return false;
  return TServiceInterfaces::Retirer(i);
}

TErreur* TServiceVerifiables::Verifier(TOptionsVerification* options) {
  if (options == nullptr || !GetActif()) return nullptr;
  // Only options set on both sides survive: with 011 in the service and 110 asked, 010 is run.
  const auto demandees =
      static_cast<TypeOptionsVerification>(Options(options->GetType()) & options->GetOptions());
  if (demandees == 0) return nullptr;
  auto sous = CreerPossede<TOptionsVerification>(options->GetType(), demandees, false);
  TResultat* resultat = nullptr;
  TListeInterfaces* liste = ListeInterfaces();
  for (int i = 0; i < liste->Nombre(); ++i)
    if (const TRef<IVerifiable> v = Supports<IVerifiable>(liste->Element(i)))
      TErreur::AjouterA(v->Verifier(sous.get()), resultat, "TServiceVerifiables.Verifier");
  // Subscribers get the very result that is then returned to the caller, so they must leave it
  // alive.
  if (resultat != nullptr) SignalerErreurs(options, resultat);
  return static_cast<TErreur*>(resultat);
}

void TServiceVerifiables::SignalerErreurs(TOptionsVerification*, TResultat* resultat) {
  Notifier(IdEvtErreursVerification, resultat);
}

void TServiceVerifiables::AjouterOptions(TypeVerification type, TypeOptionsVerification options) {
  // The service's own options change first, then those of the objects registered at this moment;
  // the two must move together because Verifier passes down only options the service holds.
  Verifiable()->AjouterOptions(type, options);
  TListeInterfaces* liste = ListeInterfaces();
  for (int i = 0; i < liste->Nombre(); ++i)
    if (const TRef<IVerifiable> v = Supports<IVerifiable>(liste->Element(i))) v->AjouterOptions(type, options);
}

void TServiceVerifiables::RetirerOptions(TypeVerification type, TypeOptionsVerification options) {
  Verifiable()->RetirerOptions(type, options);
  TListeInterfaces* liste = ListeInterfaces();
  for (int i = 0; i < liste->Nombre(); ++i)
    if (const TRef<IVerifiable> v = Supports<IVerifiable>(liste->Element(i))) v->RetirerOptions(type, options);
}

TObject* TServiceVerifiables::Traiter() {
  // Asking for exactly the service's own options makes the filter in Verifier keep them whole;
  // with none set, the answer is null.
  auto options = CreerPossede<TOptionsVerification>(TypeCourant, Options(TypeCourant), false);
  return Verifier(options.get());
}

namespace {
TServiceVerifiables* serviceVerifiables = nullptr;
}  // namespace

IService* TSingletonVerifiables::GetService() { return Service(); }

TServiceVerifiables* TSingletonVerifiables::Service() {
  return ServiceDeSingleton<TServiceVerifiables, TStockageVerifiablesParThread>(serviceVerifiables, "TSingletonVerifiables", 0, 0,
                                                                                false, ClasseStatique());
}

void TSingletonVerifiables::Finaliser() { FinaliserServiceDeSingleton(serviceVerifiables); }

}  // namespace brevanor
