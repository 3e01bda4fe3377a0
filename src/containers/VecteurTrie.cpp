/*
 * Implements a vector whose storage size is its capacity, while a separate count marks the used
 * prefix. Single insertions end in InsererA and single removals in RetirerA; bulk operations
 * compact or merge the values themselves, then adjust the count. Order is a precondition, not
 * something enforced: appending or inserting by position can break it, and Rechercher, with all
 * that relies on it, then needs Trier first.
 */
#include "containers/VecteurTrie.h"

#include <algorithm>
#include <climits>

namespace brevanor {

void TVecteurTrie::Vider() {
  Nombre_ = 0;
  // Swapping with an empty temporary releases the memory; clear() would keep it allocated.
  std::vector<std::uint32_t>().swap(Valeurs_);
}

void TVecteurTrie::SetCapacite(std::uint32_t c) {
  if (c == 0) {
    Vider();
    return;
  }
  Valeurs_.resize(c, 0u);
  if (Nombre_ > c) Nombre_ = c;
}

void TVecteurTrie::Reserver(std::uint32_t n) {
  const std::uint64_t capacite = Capacite();
  if (n <= capacite) return;
  // Rounds the shortfall up to whole steps, in 64 bits so the sum cannot wrap: capacity 5, step 5
  // and n = 11 give 5 + 10 = 15.
  const std::uint64_t c = capacite + (n - capacite + Pas_ - 1) / Pas_ * Pas_;
  SetCapacite(static_cast<std::uint32_t>(std::min<std::uint64_t>(c, INT32_MAX)));
}

// With step 5, a capacity of 20 holding 11 values drops to 15. An empty vector whose capacity is a
// multiple of the step drops to 0, which frees the storage.
void TVecteurTrie::Reduire() {
  std::uint32_t c = Capacite();
  while (c >= Pas_ && Nombre_ <= c - Pas_) c -= Pas_;
  SetCapacite(c);
}

bool TVecteurTrie::Rechercher(std::uint32_t valeur, std::uint32_t& position) const {
  // Both bounds are exclusive, at 0 and count + 1. Searching 6 in {2, 5, 9} moves bas to 2, then
  // haut to 3, the insertion place. An equal value closes both bounds at once, so among duplicates
  // the position is the first one the halving meets: 2 in {3, 3, 3}.
  std::uint32_t bas = 0;
  std::uint32_t haut = Nombre_ + 1;
  while (haut > bas + 1) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    const std::uint32_t e = Valeurs_[milieu - 1];
    if (valeur <= e) haut = milieu;
    if (e <= valeur) bas = milieu;
  }
  position = haut;
  return haut <= Nombre_ && Valeurs_[haut - 1] == valeur;
}

bool TVecteurTrie::RechercherSansTri(std::uint32_t valeur, std::uint32_t& position) const {
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (Valeurs_[i] == valeur) {
      position = i + 1;
      return true;
    }
  position = 0;
  return false;
}

bool TVecteurTrie::InsererA(std::uint32_t valeur, std::uint32_t position) {
  if (position == 0) return false;
  // Must come before debut is taken, since growing may move the storage and invalidate iterators.
  Reserver(std::max(position, Nombre_ + 1));
  const auto debut = Valeurs_.begin();
  if (position > Nombre_) {
    std::fill(debut + Nombre_, debut + position - 1, 0u);
    Nombre_ = position;
  } else {
    // Copies from the end because the ranges overlap by all but one slot.
    std::move_backward(debut + position - 1, debut + Nombre_, debut + Nombre_ + 1);
    ++Nombre_;
  }
  Valeurs_[position - 1] = valeur;
  return true;
}

bool TVecteurTrie::Inserer(std::uint32_t valeur) {
  std::uint32_t p;
  if (Rechercher(valeur, p)) return false;
  return InsererA(valeur, p);
}

void TVecteurTrie::RetirerA(std::uint32_t position) {
  if (position < 1 || position > Nombre_) return;
  const auto debut = Valeurs_.begin();
  // Positions start at 1, so debut + position is already the value after the removed one.
  std::move(debut + position, debut + Nombre_, debut + position - 1);
  --Nombre_;
  Valeurs_[Nombre_] = 0;
  // Only an exact match shrinks: capacity 10 drops to 5 when the count reaches 5, and removing the
  // last value of a block of one step frees it. A larger slack stays until Reduire.
  if (Capacite() >= Pas_ && Nombre_ == Capacite() - Pas_) SetCapacite(Capacite() - Pas_);
}

bool TVecteurTrie::Enlever(std::uint32_t valeur) {
  std::uint32_t p;
  if (!Rechercher(valeur, p)) return false;
  RetirerA(p);
  return true;
}

bool TVecteurTrie::EnleverSansTri(std::uint32_t valeur) {
  std::uint32_t p;
  if (!RechercherSansTri(valeur, p)) return false;
  RetirerA(p);
  return true;
}

void TVecteurTrie::Assigner(const TVecteurTrie& source) {
  if (&source == this) return;
  Valeurs_ = source.Valeurs_;
  Nombre_ = source.Nombre_;
}

void TVecteurTrie::AjouterTableau(const TVecteurTrie& source) {
  if (Capacite() == 0) {
    Assigner(source);
    return;
  }
  const std::uint32_t n = source.Nombre_;  // the source may be this vector
  Reserver(Nombre_ + n);
  // Iterators are taken after Reserver, which matters when the source is this vector.
  std::copy(source.Valeurs_.begin(), source.Valeurs_.begin() + n, Valeurs_.begin() + Nombre_);
  Nombre_ += n;
}

void TVecteurTrie::Fusionner(const TVecteurTrie& source) {
  if (&source == this) return;
  if (Capacite() == 0) {
    Assigner(source);
    return;
  }
  // Sorting and deduplicating the additions lets the source be unsorted, but this vector must be
  // sorted. {1, 3} with {3, 4} adds only 4.
  std::vector<std::uint32_t> ajouts;
  for (std::uint32_t j = 0; j < source.Nombre_; ++j)
    if (!Contient(source.Valeurs_[j])) ajouts.push_back(source.Valeurs_[j]);
  if (ajouts.empty()) return;
  std::sort(ajouts.begin(), ajouts.end());
  ajouts.erase(std::unique(ajouts.begin(), ajouts.end()), ajouts.end());
  // std::merge cannot write over its own inputs, hence the separate result.
  std::vector<std::uint32_t> fusion(std::size_t{Nombre_} + ajouts.size());
  std::merge(Valeurs_.begin(), Valeurs_.begin() + Nombre_, ajouts.begin(), ajouts.end(), fusion.begin());
  Reserver(Nombre_ + source.Nombre_);
  std::copy(fusion.begin(), fusion.end(), Valeurs_.begin());
  Nombre_ = static_cast<std::uint32_t>(fusion.size());
}

void TVecteurTrie::Retrancher(const TVecteurTrie& autre) {
  std::uint32_t garde = 0;
  // Subtracting itself keeps nothing; the in-place loop would otherwise search the array it is
  // rewriting. For another vector, garde never passes i, so no unread value is overwritten.
  if (&autre != this)
    for (std::uint32_t i = 0; i < Nombre_; ++i)
      if (!autre.Contient(Valeurs_[i])) Valeurs_[garde++] = Valeurs_[i];
  std::fill(Valeurs_.begin() + garde, Valeurs_.begin() + Nombre_, 0u);
  Nombre_ = garde;
  Reduire();
}

bool TVecteurTrie::Intersecter(const TVecteurTrie& autre) {
  if (&autre == this) return Nombre_ != 0;
  std::uint32_t garde = 0;
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (autre.Contient(Valeurs_[i])) Valeurs_[garde++] = Valeurs_[i];
  // Clears the dropped tail while the old count is still known, keeping unused slots at zero.
  std::fill(Valeurs_.begin() + garde, Valeurs_.begin() + Nombre_, 0u);
  Nombre_ = garde;
  Reduire();
  return Nombre_ != 0;
}

void TVecteurTrie::Intersection(const TVecteurTrie& autre, TVecteurTrie& destination) const {
  std::uint32_t i = 0;
  std::uint32_t j = 0;
  // Advances past the smaller value, and past both on a match, so duplicates pair off: {2, 2, 5}
  // and {2, 5} give {2, 5}. The destination is not emptied first.
  while (i < Nombre_ && j < autre.Nombre_) {
    const std::uint32_t a = Valeurs_[i];
    const std::uint32_t b = autre.Valeurs_[j];
    if (a == b) {
      destination.AjouterEnFin(a);
      ++i;
      ++j;
    } else if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
}

bool TVecteurTrie::Intersecte(const TVecteurTrie& autre) const {
  std::uint32_t i = 0;
  std::uint32_t j = 0;
  while (i < Nombre_ && j < autre.Nombre_) {
    const std::uint32_t a = Valeurs_[i];
    const std::uint32_t b = autre.Valeurs_[j];
    if (a == b) return true;
    if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  return false;
}

bool TVecteurTrie::Inclus(const TVecteurTrie& autre) const {
  // Tests presence, not multiplicity: {2, 2} is included in {2}.
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (!autre.Contient(Valeurs_[i])) return false;
  return true;
}

int TVecteurTrie::Comparer(const TVecteurTrie& autre) const {
  // The count decides first, so {9} comes before {1, 2}.
  if (Nombre_ != autre.Nombre_) return Nombre_ < autre.Nombre_ ? -1 : 1;
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (Valeurs_[i] != autre.Valeurs_[i]) return Valeurs_[i] < autre.Valeurs_[i] ? -1 : 1;
  return 0;
}

void TVecteurTrie::SupprimerDoublons() {
  std::uint32_t garde = 0;
  for (std::uint32_t i = 0; i < Nombre_; ++i) {
    const std::uint32_t v = Valeurs_[i];
    // Searches only the kept prefix, linearly, so no sorting is needed, at quadratic cost: {4, 1,
    // 4} becomes {4, 1}. The capacity is unchanged.
    if (std::find(Valeurs_.begin(), Valeurs_.begin() + garde, v) != Valeurs_.begin() + garde) continue;
    Valeurs_[garde++] = v;
  }
  std::fill(Valeurs_.begin() + garde, Valeurs_.begin() + Nombre_, 0u);
  Nombre_ = garde;
}

// Stops at the count; sorting the whole storage would bring the unused zeros to the front.
void TVecteurTrie::Trier() { std::sort(Valeurs_.begin(), Valeurs_.begin() + Nombre_); }

}  // namespace brevanor
