#include "kernel/Verifiables.h"

#include "core/services/Resultat.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread)
BV_DEFINIR_CLASSE(TServiceVerifiables, TServiceInterfaces)
BV_DEFINIR_CLASSE_META(TSingletonVerifiables, TSingletonServiceInterfaces, TSingletonVerifiables::TMeta)

TypeEventId IdEvtErreursVerification = 0;

void InitialiserVerifiables() { IdEvtErreursVerification = TObjetAbonnant::NouvelEventId(); }

TCustomVerifiable* TServiceVerifiables::Verifiable() {
  if (!FVerifiable) FVerifiable = CreerPossede<TCustomVerifiable>(false, nullptr);
  return FVerifiable.get();
}

TErreur* TServiceVerifiables::Verifier(TOptionsVerification* options) {
  if (options == nullptr || !GetActif()) return nullptr;
  const auto demandees =
      static_cast<TypeOptionsVerification>(Options(options->GetType()) & options->GetOptions());
  if (demandees == 0) return nullptr;
  auto sous = CreerPossede<TOptionsVerification>(options->GetType(), demandees, false);
  TResultat* resultat = nullptr;
  PourChaque([&](IVerifiable* v) { TErreur::AjouterA(v->Verifier(sous.get()), resultat, "TServiceVerifiables.Verifier"); });
  if (resultat != nullptr) SignalerErreurs(options, resultat);
  return static_cast<TErreur*>(resultat);
}

void TServiceVerifiables::SignalerErreurs(TOptionsVerification*, TResultat* resultat) {
  Notifier(IdEvtErreursVerification, resultat);
}

void TServiceVerifiables::AjouterOptions(TypeVerification type, TypeOptionsVerification options) {
  Verifiable()->AjouterOptions(type, options);
  PourChaque([&](IVerifiable* v) { v->AjouterOptions(type, options); });
}

void TServiceVerifiables::RetirerOptions(TypeVerification type, TypeOptionsVerification options) {
  Verifiable()->RetirerOptions(type, options);
  PourChaque([&](IVerifiable* v) { v->RetirerOptions(type, options); });
}

TObject* TServiceVerifiables::Traiter() {
  auto options = CreerPossede<TOptionsVerification>(TypeCourant, Options(TypeCourant), false);
  return Verifier(options.get());
}

}  // namespace brevanor
