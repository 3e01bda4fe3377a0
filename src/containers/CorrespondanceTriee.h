#pragma once
// The sorted map engine: pairs live in slots that keep their place for the life of the
// pair (a freed slot is taken again, last freed first); a key index and, when asked for, a
// value index hold slot numbers in the order of their pairs. Every array is shared copy on
// write, so that a copy of the engine never sees the other's later changes and a walk keeps
// the arrays as they were. The mappings (value records) and the associations (objects with
// a null value and repeated keys) are this engine with their own rules of order.
#include <cstdint>
#include <memory>
#include <vector>

#include "containers/Liste.h"

namespace brevanor::detail {

// Slot numbers in an order of their pairs, growing by Pas entries.
template <std::int32_t Pas>
class TIndexPlaces {
 public:
  std::int32_t Nombre() const { return Nombre_; }
  std::int32_t operator[](std::int32_t i) const { return Places_[i]; }
  void Inserer(std::int32_t position, std::int32_t place) {
    if (Nombre_ == Places_.Capacite())
      Places_.Redimensionner(Nombre_ + Pas, Nombre_);
    else
      Places_.RendreUnique();
    std::int32_t* e = Places_.Donnees();
    for (std::int32_t i = Nombre_; i > position; --i) e[i] = e[i - 1];
    e[position] = place;
    ++Nombre_;
  }
  void Retirer(std::int32_t position) {
    Places_.RendreUnique();
    std::int32_t* e = Places_.Donnees();
    for (std::int32_t i = position; i + 1 < Nombre_; ++i) e[i] = e[i + 1];
    e[--Nombre_] = 0;
  }
  void Vider() {
    Places_.Liberer();
    Nombre_ = 0;
  }
  void CopierDepuis(const TIndexPlaces& autre) {
    Places_.CopierDepuis(autre.Places_);
    Nombre_ = autre.Nombre_;
  }
  const std::shared_ptr<std::vector<std::int32_t>>& Partage() const { return Places_.Partage(); }

  // Bisection with a three-way test of a slot against the sought pair (negative: the slot
  // sorts first). With arretAuPremier an equal slot stops the search at once; otherwise the
  // position is the first equal slot. Answers whether an equal slot was met; the position
  // is then that slot's, else the insertion place.
  template <class Test>
  bool Rechercher(Test&& test, std::int32_t& position, bool arretAuPremier) const {
    std::int32_t bas = 0;
    std::int32_t haut = Nombre_ - 1;
    bool trouve = false;
    while (bas <= haut) {
      const std::int32_t milieu = (bas + haut) / 2;
      const int c = test(Places_[milieu]);
      if (c < 0) {
        bas = milieu + 1;
      } else if (c > 0 || !arretAuPremier) {
        haut = milieu - 1;
        trouve = trouve || c == 0;
      } else {
        position = milieu;
        return true;
      }
    }
    position = bas;
    return trouve;
  }

 private:
  TTableauPartage<std::int32_t> Places_;
  std::int32_t Nombre_ = 0;
};

template <class TCouple, std::int32_t Pas>
class TCorrespondanceTriee {
 public:
  using TIndex = TIndexPlaces<Pas>;

  bool AvecIndexValeurs() const { return AvecIndexValeurs_; }
  void SetAvecIndexValeurs(bool avec) { AvecIndexValeurs_ = avec; }
  // Pairs present.
  std::int32_t Nombre() const { return Cles.Nombre(); }
  // Slots ever used (pairs present and freed slots).
  std::int32_t NombrePlaces() const { return NombrePlaces_; }

  const TCouple& Couple(std::int32_t place) const { return Couples_[place]; }
  TCouple& CoupleAEcrire(std::int32_t place) {
    Couples_.RendreUnique();
    return Couples_[place];
  }
  const TCouple& CoupleCle(std::int32_t position) const { return Couples_[Cles[position]]; }
  const TCouple& CoupleValeur(std::int32_t position) const { return Couples_[Valeurs[position]]; }
  const std::shared_ptr<std::vector<TCouple>>& PartageCouples() const { return Couples_.Partage(); }

  void Vider() {
    Couples_.Liberer();
    Libres_.Liberer();
    Cles.Vider();
    Valeurs.Vider();
    NombrePlaces_ = 0;
  }
  // Private copies of the other's pairs, slots and indexes (the settings stay).
  void Copier(const TCorrespondanceTriee& autre) {
    if (&autre == this) return;
    Couples_.CopierDepuis(autre.Couples_);
    Libres_.CopierDepuis(autre.Libres_);
    Cles.CopierDepuis(autre.Cles);
    Valeurs.CopierDepuis(autre.Valeurs);
    NombrePlaces_ = autre.NombrePlaces_;
  }

  // Stores the pair in a slot (the last freed, else a new one) and enters it at the key
  // position and, with the value index, at the value position; answers the slot.
  std::int32_t Ajouter(const TCouple& couple, std::int32_t positionCle, std::int32_t positionValeur) {
    std::int32_t place;
    const std::int32_t libres = NombrePlaces_ - Nombre();
    if (libres > 0) {
      place = Libres_[libres - 1];
      Couples_.RendreUnique();
    } else {
      if (NombrePlaces_ == Couples_.Capacite())
        Couples_.Redimensionner(NombrePlaces_ + Pas, NombrePlaces_);
      else
        Couples_.RendreUnique();
      place = NombrePlaces_++;
    }
    Couples_[place] = couple;
    Cles.Inserer(positionCle, place);
    if (AvecIndexValeurs_) Valeurs.Inserer(positionValeur, place);
    return place;
  }
  // Takes the pair at the key position out of both indexes (the value position is ignored
  // without the value index) and frees its slot; answers the slot, whose pair the caller
  // blanks.
  std::int32_t Retirer(std::int32_t positionCle, std::int32_t positionValeur) {
    const std::int32_t place = Cles[positionCle];
    Cles.Retirer(positionCle);
    if (AvecIndexValeurs_) Valeurs.Retirer(positionValeur);
    const std::int32_t entree = NombrePlaces_ - Nombre() - 1;
    if (entree >= Libres_.Capacite())
      Libres_.Redimensionner(entree + Pas, Libres_.Capacite());
    else
      Libres_.RendreUnique();
    Libres_[entree] = place;
    return place;
  }

  // The position of a slot in the value index: its pair is found by the test, then among
  // equal pairs the entry of this very slot.
  template <class Test>
  std::int32_t PositionDansValeurs(std::int32_t place, Test&& test) const {
    std::int32_t position = 0;
    Valeurs.Rechercher(test, position, true);
    const auto egal = [&](std::int32_t p) { return test(Valeurs[p]) == 0; };
    for (std::int32_t p = position; p >= 0 && p < Valeurs.Nombre() && egal(p); --p)
      if (Valeurs[p] == place) return p;
    for (std::int32_t p = position + 1; p < Valeurs.Nombre() && egal(p); ++p)
      if (Valeurs[p] == place) return p;
    return position;
  }

  TIndex Cles;
  TIndex Valeurs;

 private:
  TTableauPartage<TCouple> Couples_;
  TTableauPartage<std::int32_t> Libres_;
  std::int32_t NombrePlaces_ = 0;
  bool AvecIndexValeurs_ = false;
};

}  // namespace brevanor::detail
