#include "netbase/ContexteApplication.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "netbase/NetBase.h"

namespace brevanor {

TContexteApplication::TContexteApplication(TFabriqueBase fabrique) : Fabrique(std::move(fabrique)) {}

TContexteApplication::~TContexteApplication() {
  while (!Possedees.empty()) {
    TNetBase* base = Possedees.back();
    Possedees.pop_back();
    base->Free();  // takes itself out of Bases
  }
  // The bases made elsewhere forget this context.
  for (auto& [numero, base] : Bases) base->OublierContexte();
  Bases.clear();
}

TNetBase* TContexteApplication::BaseExistante(std::int32_t numero) const {
  const auto i = Bases.find(numero);
  return i != Bases.end() ? i->second : nullptr;
}

TNetBase* TContexteApplication::BaseParNumero(std::int32_t numero) {
  if (TNetBase* b = BaseExistante(numero)) return b;
  if (!Fabrique) return nullptr;
  TNetBase* b = Fabrique(*this, numero);
  if (b == nullptr) return nullptr;
  Possedees.push_back(b);
  Bases[numero] = b;
  return b;
}

void TContexteApplication::InscrireBase(TNetBase* base) {
  if (base != nullptr) Bases[base->GetNumero()] = base;
}

void TContexteApplication::RetirerBase(TNetBase* base) {
  const auto i = Bases.find(base->GetNumero());
  if (i != Bases.end() && i->second == base) Bases.erase(i);
  Possedees.erase(std::remove(Possedees.begin(), Possedees.end(), base), Possedees.end());
}

void TContexteApplication::EmpilerBaseCourante(std::int32_t numero) {
  Pile.push_back(NumeroCourant);
  NumeroCourant = numero;
}

bool TContexteApplication::DepilerBaseCourante() {
  if (Pile.empty()) return false;
  NumeroCourant = Pile.back();
  Pile.pop_back();
  return true;
}

double TContexteApplication::DateEffective(double date) const {
  if (!(std::isinf(date) && date > 0)) return date;
  return Maintenant();
}

double TContexteApplication::Maintenant() const {
  if (Horloge) return Horloge();
  // Days since 1899-12-30, with the time of day, local time.
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  const double secondesLocales = static_cast<double>(t) + static_cast<double>(local.tm_gmtoff);
  return secondesLocales / 86400.0 + 25569.0;
}

std::uint64_t TContexteApplication::MillisecondesStables() const {
  if (HorlogeStable) return HorlogeStable();
  const auto depuis = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(depuis).count());
}

namespace {
// The slot a key's address's multiplicative hash names (its high bits, as close addresses
// differ in the low ones), for slots of 64 less `decalage` bits.
std::size_t contexteCaseNommee(const void* cle, unsigned decalage) {
  const std::uint64_t adresse = reinterpret_cast<std::uintptr_t>(cle);
  return static_cast<std::size_t>((adresse * 0x9E3779B97F4A7C15ull) >> decalage);
}
}  // namespace

// The slot of the key, or the empty one where it would go: from the slot its hash names on.
[[gnu::noinline]] std::size_t TContexteApplication::CaseDe(const void* cle) const {
  const std::size_t masque = Cases.size() - 1;
  std::size_t i = contexteCaseNommee(cle, DecalageCases);
  while (Cases[i].Cle != cle && Cases[i].Cle != nullptr) i = (i + 1) & masque;
  return i;
}

TContexteApplication::IExtension* TContexteApplication::Extension(const void* cle) const {
  if (cle == nullptr) {  // never in the slots
    const auto it = Extensions.find(cle);
    return it != Extensions.end() ? it->second.get() : nullptr;
  }
  if (Cases.empty()) return nullptr;
  // Most keys stand in the slot their hash names: that slot is read first, and the walk on
  // from it (CaseDe) only when it holds another key.
  const TCaseExtension& nommee = Cases[contexteCaseNommee(cle, DecalageCases)];
  if (nommee.Cle == cle) return nommee.Extension;
  return Cases[CaseDe(cle)].Extension;
}

void TContexteApplication::DefinirExtension(const void* cle, std::unique_ptr<IExtension> extension) {
  std::unique_ptr<IExtension>& place = Extensions[cle];
  if (cle != nullptr && 2 * Extensions.size() > Cases.size()) {
    // Twice as many slots, every key placed again (the new one with what it holds yet).
    std::size_t taille = 16;
    unsigned decalage = 60;
    while (taille < 2 * Extensions.size()) {
      taille *= 2;
      --decalage;
    }
    std::vector<TCaseExtension> cases(taille);
    Cases.swap(cases);
    DecalageCases = decalage;
    for (const auto& [c, e] : Extensions)
      if (c != nullptr) Cases[CaseDe(c)] = TCaseExtension{c, e.get()};
  }
  place.swap(extension);
  if (cle != nullptr) Cases[CaseDe(cle)] = TCaseExtension{cle, place.get()};
  // The former extension, freed here, finds the new one.
}

}  // namespace brevanor
