/*
 * Gives the verifier its ownership and traversal rules. Pools own elements and may hold null
 * entries, containers find a pool by kind and walk it with a cursor, and lists merely borrow
 * pointers for sorting. A list must therefore not be used once the pool has freed its elements.
 */
#include "engine/verifier/ElementsVerificateur.h"

#include "engine/constraints/TriRapide.h"

namespace brevanor {

TVPool::~TVPool() = default;

std::int32_t TVPool::Ajouter(std::unique_ptr<TVElementDe> e) {
  Entrees.push_back(std::move(e));
  return Nombre() - 1;
}

std::unique_ptr<TVElementDe> TVPool::Extraire(std::int32_t i) {
  // The index is not checked here; it must lie within the pool.
  std::unique_ptr<TVElementDe> e = std::move(Entrees[static_cast<std::size_t>(i)]);
  Entrees.erase(Entrees.begin() + i);
  return e;
}

// The entry remains as null, so the other elements keep their positions and a running cursor stays
// valid.
void TVPool::Liberer(std::int32_t i) { Entrees[static_cast<std::size_t>(i)].reset(); }

void TVPool::Vider() {
  // Freed last first, so that an element freeing itself finds its elder neighbours alive.
  while (!Entrees.empty()) Entrees.pop_back();
}

TVConteneur::~TVConteneur() = default;

TVPool* TVConteneur::ListeDuGenre(std::int32_t) { return nullptr; }

void TVConteneur::ViderGenre(std::int32_t genre) {
  if (TVPool* l = ListeDuGenre(genre)) l->Vider();
}

std::int32_t TVConteneur::AjouterAuGenre(std::int32_t genre, std::unique_ptr<TVElementDe>& element) {
  TVPool* l = ListeDuGenre(genre);
  if (l == nullptr || !element) return -1;
  // The raw pointer is taken before the move empties the caller's pointer, so the position can
  // still be recorded.
  TVElementDe* e = element.get();
  const std::int32_t position = l->Ajouter(std::move(element));
  e->Position = position;
  return position;
}

bool TVConteneur::ElementSuivant(std::int32_t genre, std::int32_t& curseur, TVElementDe*& element) {
  element = nullptr;
  TVPool* l = ListeDuGenre(genre);
  if (l != nullptr && curseur >= -1) {
    for (std::int32_t i = curseur + 1; i < l->Nombre(); ++i) {
      if (TVElementDe* e = l->Element(i)) {
        curseur = i;
        element = e;
        return true;
      }
    }
  }
  // The reset makes the next call start again from the first entry.
  curseur = -1;
  return false;
}

TVElementDe* TVConteneur::ElementDuGenre(std::int32_t genre, std::int32_t position) {
  TVPool* l = ListeDuGenre(genre);
  if (l == nullptr || l->Nombre() == 0) return nullptr;
  if (position < 0) return l->Element(l->Nombre() - 1);
  return position < l->Nombre() ? l->Element(position) : nullptr;
}

bool TVElementDe::LireLimite(std::uint32_t, std::int32_t, std::uint32_t&, bool& active) {
  active = false;
  return true;
}

std::int32_t TVElementDe::Comparer(const TVListe&, const TVElementDe* autre, const TVParamTri*, std::uint32_t) const {
  // Positions 7 and 3: 7 goes first.
  if (Position > autre->Position) return -1;
  return Position < autre->Position ? 1 : 0;
}

TVListe::TVListe(const TVPool* source) {
  if (source == nullptr) return;
  Entrees.reserve(static_cast<std::size_t>(source->Nombre()));
  // Null entries are copied too, which keeps list and pool indices equal.
  for (std::int32_t i = 0; i < source->Nombre(); ++i) Entrees.push_back(source->Element(i));
}

TVListe::TVListe(const TVListe* source) {
  if (source != nullptr) Entrees = source->Entrees;
}

TVListe::~TVListe() = default;

std::int32_t TVListe::Ajouter(TVElementDe* e) {
  Entrees.push_back(e);
  return Nombre() - 1;
}

void TVListe::Inserer(std::int32_t position, TVElementDe* e) {
  if (position < 0 || position >= Nombre())
    Entrees.push_back(e);
  else
    Entrees.insert(Entrees.begin() + position, e);
}

void TVListe::Supprimer(std::int32_t i) { Entrees.erase(Entrees.begin() + i); }

void TVListe::Trier(std::uint32_t drapeaux, const TVParamTri* parametres) {
  if (Entrees.empty()) return;
  TriRapideMoteur(Entrees, [&](const TVElementDe* a, const TVElementDe* b) -> std::int32_t {
    // Comes before the null tests so that two empty entries compare equal; otherwise each would go
    // after the other.
    if (a == b) return 0;
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    return a->Comparer(*this, b, parametres, drapeaux);
  });
}

}  // namespace brevanor
