/*
 * Adds the data side to the application in two layers: one subscribes to the checked objects'
 * service and sorts its events into two overridable reports, the other keeps an array of bases by
 * number, filled on demand through the context. Array and context point to the same objects, so a
 * base is freed by emptying its array entry and then calling Free. The global functions at the end
 * work on the current application.
 */
#include "app/application/ApplicationBases.h"

#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "core/services/Services.h"
#include "kernel/Verifiables.h"
#include "netbase/NetBase.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationDBBrevanor, TApplicationBrevanor)
BV_DEFINIR_CLASSE(TApplicationVarnox, TApplicationDBBrevanor)

TApplicationDBBrevanor::~TApplicationDBBrevanor() {
  // Abonne stays false when Construire did not get as far as subscribing, and the service may
  // already be gone when the application ends.
  if (Abonne && TSingletonVerifiables::ServiceExistant() != nullptr)
    TSingletonVerifiables::ClasseStatique().Desabonner(this);
}

void TApplicationDBBrevanor::Construire() {
  TApplicationBrevanor::Construire();
  const TypeEventId tous[] = {-1};
  TSingletonVerifiables::ClasseStatique().Abonner(this, tous);
  Abonne = true;
}

bool TApplicationDBBrevanor::Notification(TObject* editeur, TypeEventId evenement, TObject* objet) {
  if (evenement == IdEvtErreursVerification) {
    // An object of another type gives null here, so an override of SignalerErreurBase has to
    // accept a null error.
    auto* erreur = dynamic_cast<TResultat*>(objet);
    auto* source = dynamic_cast<IInterface*>(editeur);
    const TRef<IVerifiable> verifiable = Supports<IVerifiable>(source);
    SignalerErreurBase(verifiable.Get(), erreur);
  } else if (evenement == EvenementActivite) {
    SignalerEtatService(dynamic_cast<IService*>(editeur));
  }
  return true;
}

// CreerBase is pure virtual in this class: the callback may run only once the derived object is
// complete, which holds as long as no constructor asks for a base.
TApplicationVarnox::TApplicationVarnox(std::unique_ptr<IMinuterie> minuterie, THorloge horloge)
    : TApplicationDBBrevanor(std::move(minuterie), std::move(horloge)),
      ContexteBases(std::make_unique<TContexteApplication>(
          [this](TContexteApplication&, std::int32_t numero) { return CreerBase(numero); })) {}

// Done in this destructor because the root's destructor calls its own Terminer, not this layer's.
TApplicationVarnox::~TApplicationVarnox() { LibererBases(); }

TNetBase* TApplicationVarnox::Base(std::int32_t numero) {
  if (numero < 0) return nullptr;
  const auto indice = static_cast<std::size_t>(numero);
  // Asking for base 2 on an empty array makes three entries, with 0 and 1 left null until they are
  // asked for.
  if (Bases.size() <= indice) Bases.resize(indice + 1, nullptr);
  if (Bases[indice] == nullptr) Bases[indice] = ContexteBases->BaseParNumero(numero);
  return Bases[indice];
}

TPossede<TErreur> TApplicationVarnox::LibererBase(std::int32_t numero) {
  if (!BaseExiste(numero)) return CreerPossede<TErreur>("NetBase déjà libérée");
  // The entry is emptied before Free, so BaseExiste already answers false while the base is being
  // destroyed.
  TNetBase* base = std::exchange(Bases[static_cast<std::size_t>(numero)], nullptr);
  base->Free();  // takes itself out of the context
  return {};
}

std::int32_t TApplicationVarnox::NumeroDeBase(const TNetBase* base) const {
  // Without this test, null would match the first empty entry and return its number.
  if (base == nullptr) return -1;
  const auto i = std::find(Bases.begin(), Bases.end(), base);
  return i != Bases.end() ? static_cast<std::int32_t>(i - Bases.begin()) : -1;
}

bool TApplicationVarnox::BaseExiste(std::int32_t numero) const {
  return numero >= 0 && static_cast<std::size_t>(numero) < Bases.size() &&
         Bases[static_cast<std::size_t>(numero)] != nullptr;
}

void TApplicationVarnox::LibererBases() {
  for (TNetBase*& base : Bases)
    if (TNetBase* b = std::exchange(base, nullptr)) b->Free();
  Bases.clear();
}

void TApplicationVarnox::Terminer() {
  // Has to come before the inherited end, which lowers the depth tested here.
  if (ProfondeurInitialisation() <= 1) LibererBases();  // a nested end keeps them
  TApplicationDBBrevanor::Terminer();
}

TNetBase* NetBaseParNumero(std::int32_t numero) { return ApplicationVarnox().Base(numero); }
TPossede<TErreur> LibererNetBase(std::int32_t numero) { return ApplicationVarnox().LibererBase(numero); }
std::int32_t NumeroNetBase(const TNetBase* base) { return ApplicationVarnox().NumeroDeBase(base); }
bool NetBaseExiste(std::int32_t numero) { return ApplicationVarnox().BaseExiste(numero); }

}  // namespace brevanor
