/*
 * Recycles the memory of orders, their published parameter lists and their number lists.
 * AllouerBloc puts a header before the object, and LibererBloc later needs only the object's
 * address to find the block's reserve and size. A block of a reserve is either on the doubly
 * linked chain EnService or on one of the chains in Libres, and the field Suivant serves both.
 * Verrou guards the chains and the lists; the reserve's destructor cuts the living blocks loose,
 * so that they are freed on their own afterwards.
 */
#include "netbase/ReserveOrdres.h"

#include <algorithm>
#include <new>

#include "core/objects/Parametre.h"
#include "core/services/Serialisable.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Before each order: the reserve of its block (nil: a block of its own), its size, and the
// links of the reserve's blocks in use (or, for a kept block, the next one of its size).
struct alignas(16) TReserveOrdres::TEntete {
  TReserveOrdres* Reserve = nullptr;
  std::size_t Taille = 0;
  TEntete* Precedent = nullptr;
  TEntete* Suivant = nullptr;
};

namespace {

// Only the address of this constant matters: it is the key under which the context stores its
// reserve.
const char reserveOrdresCle = 0;

// A plain value parameter back to the value of a new one; false for any other class (an
// object parameter owns what it read, a parameter of a class of its own may hold more).
bool reserveRemettreParametre(TCustomParametre* p) {
// The exact class is compared, by the address of its metaclass. That makes the static_cast valid,
// and it sends a class derived from a plain one to the false result.
#define BV_RESERVE_REMETTRE(Nom)                                                \
  if (&p->Classe() == &TParametre##Nom::ClasseStatique()) {                     \
    static_cast<TParametre##Nom*>(p)->SetValeur(TParametre##Nom::TypeValeur{}); \
    return true;                                                                \
  }
  BV_VALEURS_SIMPLES(BV_RESERVE_REMETTRE)
#undef BV_RESERVE_REMETTRE
  return false;
}

// Empty places and published parameters without a parameter object are accepted. A false result
// can come after earlier values were already put back, so the caller must drop the list and not
// use it again.
bool reserveRemettreListe(TListeParametresPublies& liste) {
  for (std::int32_t i = 0; i < liste.NombreElements(); ++i) {
    TObject* e = liste.ElementDeRang(i);
    if (e == nullptr) continue;
    auto* publie = dynamic_cast<TParametrePublie*>(e);
    if (publie == nullptr) return false;
    if (TCustomParametre* p = publie->GetParametre(); p != nullptr && !reserveRemettreParametre(p)) return false;
  }
  return true;
}

}  // namespace

// The raw pointer is taken before the ownership moves into the context, so the same object is
// returned on this first call and on later ones.
TReserveOrdres& TReserveOrdres::Du(TContexteApplication& contexte) {
  auto* reserve = static_cast<TReserveOrdres*>(contexte.Extension(&reserveOrdresCle));
  if (reserve == nullptr) {
    auto nouvelle = std::make_unique<TReserveOrdres>();
    reserve = nouvelle.get();
    contexte.DefinirExtension(&reserveOrdresCle, std::move(nouvelle));
  }
  return *reserve;
}

TReserveOrdres* ReserveOrdres(TContexteApplication* contexte) {
  return contexte != nullptr ? &TReserveOrdres::Du(*contexte) : nullptr;
}

TReserveOrdres* ReserveOrdresDeBase(const TNetBase* base) {
  return base != nullptr ? ReserveOrdres(base->Contexte()) : nullptr;
}

TReserveOrdres::~TReserveOrdres() {
  std::lock_guard<std::mutex> garde(Verrou);
  // The orders still alive free their blocks themselves.
  for (TEntete* e = EnService; e != nullptr; e = e->Suivant) e->Reserve = nullptr;
  EnService = nullptr;
  for (auto& [taille, chaine] : Libres)
    while (chaine != nullptr) {
      // The link lies inside the block, so it is read before the block is freed.
      TEntete* suivant = chaine->Suivant;
      ::operator delete(chaine);
      chaine = suivant;
    }
  for (auto& [classe, liste] : Listes) Liberer(liste);
}

// Returns the address just after the header. On a 64-bit platform the header takes 32 bytes: an
// object of 100 bytes asks for 132, and its address is 32 past the start of the block.
void* TReserveOrdres::AllouerBloc(std::size_t taille, TReserveOrdres* reserve) {
  if (reserve != nullptr) return reserve->PrendreBloc(taille);
  auto* e = new (::operator new(sizeof(TEntete) + taille)) TEntete{nullptr, taille, nullptr, nullptr};
  return e + 1;
}

// The address must be one that AllouerBloc returned, since the header is found by stepping back
// from it. Nil is ignored.
void TReserveOrdres::LibererBloc(void* objet) noexcept {
  if (objet == nullptr) return;
  TEntete* e = static_cast<TEntete*>(objet) - 1;
  if (e->Reserve != nullptr)
    e->Reserve->RendreBloc(e);
  else
    ::operator delete(e);
}

TReserveOrdres* TReserveOrdres::ReserveDuBloc(const void* objet) noexcept {
  return objet != nullptr ? (static_cast<const TEntete*>(objet) - 1)->Reserve : nullptr;
}

// Only a kept block of exactly the same size is reused: a request for 96 bytes does not take a
// free block of 128. Otherwise a new one is allocated, before the chain in use is touched, so a
// failed allocation leaves the reserve unchanged.
void* TReserveOrdres::PrendreBloc(std::size_t taille) {
  std::lock_guard<std::mutex> garde(Verrou);
  TEntete* e = nullptr;
  for (auto& [t, chaine] : Libres)
    if (t == taille && chaine != nullptr) {
      e = chaine;
      // The chain moves on before the header is built again below, which overwrites Suivant.
      chaine = e->Suivant;
      break;
    }
  // The new header becomes the head of EnService: no predecessor, and the old head as its
  // successor.
  e = new (e != nullptr ? static_cast<void*>(e) : ::operator new(sizeof(TEntete) + taille))
      TEntete{this, taille, nullptr, EnService};
  if (EnService != nullptr) EnService->Precedent = e;
  EnService = e;
  return e + 1;
}

// Unlinks the block from EnService in constant time, thanks to the two links, then puts it at the
// head of the free chain of its size.
void TReserveOrdres::RendreBloc(TEntete* e) noexcept {
  std::lock_guard<std::mutex> garde(Verrou);
  if (e->Precedent != nullptr)
    e->Precedent->Suivant = e->Suivant;
  else
    EnService = e->Suivant;
  if (e->Suivant != nullptr) e->Suivant->Precedent = e->Precedent;
  auto chaine = std::find_if(Libres.begin(), Libres.end(), [&](const auto& l) { return l.first == e->Taille; });
  if (chaine == Libres.end()) {
    // The first block of a size may need room in Libres. The function is noexcept, so a failed
    // allocation must not leave it; the block is already unlinked by then.
    try {
      Libres.emplace_back(e->Taille, nullptr);
    } catch (...) {
      ::operator delete(e);  // no room to keep it: freed
      return;
    }
    chaine = Libres.end() - 1;
  }
  e->Reserve = nullptr;
  e->Precedent = nullptr;
  e->Suivant = chaine->second;
  chaine->second = e;
}

// The search runs from the end, so the list kept last for the class is taken first. The last entry
// fills the hole: from A1, B, A2, C, a request for class A takes A2 and leaves A1, B, C. The
// caller owns the list returned.
TListeParametresPublies* TReserveOrdres::ReprendreParametres(const TClasse& classe) {
  TListeParametresPublies* liste = nullptr;
  {
    std::lock_guard<std::mutex> garde(Verrou);
    for (auto i = Listes.rbegin(); i != Listes.rend(); ++i)
      if (i->first == &classe) {
        liste = i->second;
        *i = Listes.back();
        Listes.pop_back();
        break;
      }
  }
  return liste;  // put back to new values when it was kept
}

// Takes ownership of the list in every case: it is kept or freed. The values are put back before
// the lock is taken, so the lock covers only the insertion.
void TReserveOrdres::GarderParametres(const TClasse& classe, TListeParametresPublies* liste) {
  if (liste == nullptr) return;
  if (liste->GetClasseProprietaire() != &classe || !reserveRemettreListe(*liste)) {
    Liberer(liste);
    return;
  }
  std::lock_guard<std::mutex> garde(Verrou);
  try {
    Listes.emplace_back(&classe, liste);
  } catch (...) {
    Liberer(liste);
  }
}

std::vector<std::uint32_t> TReserveOrdres::PrendreNumeros(std::span<const std::uint32_t> numeros) {
  std::vector<std::uint32_t> liste;
  {
    std::lock_guard<std::mutex> garde(Verrou);
    if (!Numeros.empty()) {
      liste.swap(Numeros.back());
      Numeros.pop_back();
    }
  }
  // Copying into the swapped vector uses its capacity again; it allocates only when the numbers do
  // not fit.
  liste.assign(numeros.begin(), numeros.end());
  return liste;
}

void TReserveOrdres::RendreNumeros(std::vector<std::uint32_t>&& numeros) noexcept {
  // A vector without capacity has no room worth keeping.
  if (numeros.capacity() == 0) return;
  std::lock_guard<std::mutex> garde(Verrou);
  // A few are enough for the orders that run one inside another.
  if (Numeros.size() >= 16) return;
  try {
    // With the room for 16 entries reserved here, the push_back below cannot allocate, and the
    // move of a vector does not throw.
    Numeros.reserve(16);
  } catch (...) {
    return;
  }
  numeros.clear();
  Numeros.push_back(std::move(numeros));
}

std::vector<std::uint32_t> NumerosOrdre(TReserveOrdres* reserve, std::span<const std::uint32_t> numeros) {
  if (reserve == nullptr) return std::vector<std::uint32_t>(numeros.begin(), numeros.end());
  return reserve->PrendreNumeros(numeros);
}

std::size_t TReserveOrdres::BlocsEnService() const {
  std::lock_guard<std::mutex> garde(Verrou);
  std::size_t n = 0;
  for (const TEntete* e = EnService; e != nullptr; e = e->Suivant) ++n;
  return n;
}

std::size_t TReserveOrdres::BlocsLibres() const {
  std::lock_guard<std::mutex> garde(Verrou);
  std::size_t n = 0;
  for (const auto& [taille, chaine] : Libres)
    for (const TEntete* e = chaine; e != nullptr; e = e->Suivant) ++n;
  return n;
}

std::size_t TReserveOrdres::ListesGardees() const {
  std::lock_guard<std::mutex> garde(Verrou);
  return Listes.size();
}

}  // namespace brevanor
