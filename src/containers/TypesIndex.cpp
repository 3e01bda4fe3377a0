#include "containers/TypesIndex.h"

#include "containers/ArrayOfCardinal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace brevanor {

BV_DEFINIR_CLASSE(TIterateurIndices, TObject)

TypeTableauIndices::TypeTableauIndices(const TypeTableauIndices& autre) { autre.Copier(*this); }

TypeTableauIndices::TypeTableauIndices(TypeTableauIndices&& autre) noexcept
    : Capacite_(std::exchange(autre.Capacite_, 0)),
      Nombre_(std::exchange(autre.Nombre_, 0)),
      Elements_(std::exchange(autre.Elements_, nullptr)) {}

TypeTableauIndices& TypeTableauIndices::operator=(const TypeTableauIndices& autre) {
  if (&autre != this) autre.Copier(*this);
  return *this;
}

TypeTableauIndices& TypeTableauIndices::operator=(TypeTableauIndices&& autre) noexcept {
  if (&autre != this) {
    Liberer();
    Capacite_ = std::exchange(autre.Capacite_, 0);
    Nombre_ = std::exchange(autre.Nombre_, 0);
    Elements_ = std::exchange(autre.Elements_, nullptr);
  }
  return *this;
}

void TypeTableauIndices::ChangerCapacite(std::uint32_t capacite) {
  if (capacite == Capacite_) return;
  if (capacite == 0) {
    std::free(Elements_);
    Elements_ = nullptr;
  } else {
    void* p = std::realloc(Elements_, std::size_t{capacite} * sizeof(std::uint32_t));
    if (p == nullptr) throw std::bad_alloc();
    Elements_ = static_cast<std::uint32_t*>(p);
    if (capacite > Capacite_) std::memset(Elements_ + Capacite_, 0, std::size_t{capacite - Capacite_} * sizeof(std::uint32_t));
  }
  Capacite_ = capacite;
}

void TypeTableauIndices::Initialiser() {
  Liberer();
  ChangerCapacite(Pas);
}

void TypeTableauIndices::Liberer() {
  std::free(Elements_);
  Elements_ = nullptr;
  Capacite_ = 0;
  Nombre_ = 0;
}

bool TypeTableauIndices::Rechercher(std::uint32_t valeur, std::uint32_t& position) const {
  std::uint32_t bas = 0;
  std::uint32_t haut = Nombre_ + 1;
  while (haut > bas + 1) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    const std::uint32_t e = Elements_[milieu - 1];
    if (valeur <= e) haut = milieu;
    if (e <= valeur) bas = milieu;
  }
  position = haut;
  return haut <= Nombre_ && Elements_[haut - 1] == valeur;
}

bool TypeTableauIndices::RechercherSansTri(std::uint32_t valeur, std::uint32_t& position) const {
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (Elements_[i] == valeur) {
      position = i + 1;
      return true;
    }
  position = 0;
  return false;
}

void TypeTableauIndices::InsererA(std::uint32_t position, std::uint32_t valeur) {
  if (Nombre_ == Capacite_) ChangerCapacite(Capacite_ + Pas);
  std::memmove(Elements_ + position, Elements_ + position - 1, std::size_t{Nombre_ - (position - 1)} * sizeof(std::uint32_t));
  Elements_[position - 1] = valeur;
  ++Nombre_;
}

bool TypeTableauIndices::Ajouter(std::uint32_t valeur) {
  std::uint32_t p;
  if (Rechercher(valeur, p)) return false;
  InsererA(p, valeur);
  return true;
}

bool TypeTableauIndices::AjouterDoublon(std::uint32_t valeur) {
  std::uint32_t p;
  Rechercher(valeur, p);
  InsererA(p, valeur);
  return true;
}

bool TypeTableauIndices::AjouterALaFin(std::uint32_t valeur) {
  InsererA(Nombre_ + 1, valeur);
  return true;
}

bool TypeTableauIndices::InsererALaPosition(std::uint32_t valeur, std::uint32_t position) {
  if (position == 0) return false;
  if (position <= Nombre_ + 1) {
    InsererA(position, valeur);
    return true;
  }
  std::uint32_t capacite = Capacite_;
  while (capacite < position) capacite += Pas;
  ChangerCapacite(capacite);
  // The slots between the old end and the position are zero: freed slots are kept zeroed.
  std::memset(Elements_ + Nombre_, 0, std::size_t{position - 1 - Nombre_} * sizeof(std::uint32_t));
  Elements_[position - 1] = valeur;
  Nombre_ = position;
  return true;
}

void TypeTableauIndices::Reduire() {
  std::uint32_t capacite = Capacite_;
  while (capacite >= Pas && Nombre_ <= capacite - Pas) capacite -= Pas;
  ChangerCapacite(capacite);
}

void TypeTableauIndices::SupprimerALaPosition(std::uint32_t position) {
  std::memmove(Elements_ + position - 1, Elements_ + position, std::size_t{Nombre_ - position} * sizeof(std::uint32_t));
  --Nombre_;
  Elements_[Nombre_] = 0;
  if (Capacite_ >= Pas && Nombre_ == Capacite_ - Pas) ChangerCapacite(Capacite_ - Pas);
}

bool TypeTableauIndices::Supprimer(std::uint32_t valeur) {
  std::uint32_t p;
  if (!Rechercher(valeur, p)) return false;
  SupprimerALaPosition(p);
  return true;
}

bool TypeTableauIndices::SupprimerSansTri(std::uint32_t valeur) {
  std::uint32_t p;
  if (!RechercherSansTri(valeur, p)) return false;
  SupprimerALaPosition(p);
  return true;
}

void TypeTableauIndices::Copier(TypeTableauIndices& destination) const {
  if (&destination == this) return;
  destination.Liberer();
  destination.ChangerCapacite(Capacite_);
  if (Nombre_ != 0) std::memcpy(destination.Elements_, Elements_, std::size_t{Nombre_} * sizeof(std::uint32_t));
  destination.Nombre_ = Nombre_;
}

void TypeTableauIndices::Fusionner(TypeTableauIndices& destination) const {
  if (&destination == this) return;
  if (destination.Elements_ == nullptr) {
    Copier(destination);
    return;
  }
  if (Nombre_ == 0) return;
  std::uint32_t capacite = destination.Capacite_;
  while (capacite < destination.Nombre_ + Nombre_) capacite += Pas;
  // The elements of this array missing from the destination, once each, merged in.
  std::vector<std::uint32_t> ajouts;
  for (std::uint32_t j = 0; j < Nombre_; ++j) {
    const std::uint32_t v = Elements_[j];
    if (!destination.Contient(v)) ajouts.push_back(v);
  }
  if (ajouts.empty()) return;
  std::sort(ajouts.begin(), ajouts.end());
  ajouts.erase(std::unique(ajouts.begin(), ajouts.end()), ajouts.end());
  std::vector<std::uint32_t> fusion(std::size_t{destination.Nombre_} + ajouts.size());
  std::merge(destination.Elements_, destination.Elements_ + destination.Nombre_, ajouts.begin(), ajouts.end(), fusion.begin());
  destination.ChangerCapacite(capacite);
  std::memcpy(destination.Elements_, fusion.data(), fusion.size() * sizeof(std::uint32_t));
  destination.Nombre_ = static_cast<std::uint32_t>(fusion.size());
}

void TypeTableauIndices::Retrancher(TypeTableauIndices& destination) const {
  if (destination.Elements_ == nullptr) {
    destination.Initialiser();
    return;
  }
  if (&destination == this) {
    destination.Nombre_ = 0;
    std::memset(destination.Elements_, 0, std::size_t{destination.Capacite_} * sizeof(std::uint32_t));
    destination.Reduire();
    return;
  }
  std::uint32_t garde = 0;
  for (std::uint32_t i = 0; i < destination.Nombre_; ++i) {
    std::uint32_t p;
    if (!Rechercher(destination.Elements_[i], p)) destination.Elements_[garde++] = destination.Elements_[i];
  }
  for (std::uint32_t i = garde; i < destination.Nombre_; ++i) destination.Elements_[i] = 0;
  destination.Nombre_ = garde;
  destination.Reduire();
}

void TypeTableauIndices::AjouterTableau(TypeTableauIndices& destination) const {
  if (destination.Elements_ == nullptr) {
    Copier(destination);
    return;
  }
  const std::uint32_t n = Nombre_;  // the destination may be this array
  for (std::uint32_t i = 0; i < n; ++i) destination.AjouterALaFin(Elements_[i]);
}

bool TypeTableauIndices::Intersecter(const TypeTableauIndices& autre) {
  if (&autre == this) return Nombre_ != 0;
  std::uint32_t garde = 0;
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (autre.Contient(Elements_[i])) Elements_[garde++] = Elements_[i];
  for (std::uint32_t i = garde; i < Nombre_; ++i) Elements_[i] = 0;
  Nombre_ = garde;
  Reduire();
  return Nombre_ != 0;
}

void TypeTableauIndices::RetirerCommuns(TypeTableauIndices& autre) {
  if (&autre == this) {
    Retrancher(*this);
    return;
  }
  TypeTableauIndices communs;
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (autre.Contient(Elements_[i])) communs.AjouterALaFin(Elements_[i]);
  if (communs.Nombre_ == 0) return;
  communs.Trier();
  communs.Retrancher(*this);
  communs.Retrancher(autre);
}

bool TypeTableauIndices::Inclus(const TypeTableauIndices& autre) const {
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (!autre.Contient(Elements_[i])) return false;
  return true;
}

int TypeTableauIndices::Comparer(const TypeTableauIndices& autre) const {
  if (Nombre_ != autre.Nombre_) return Nombre_ < autre.Nombre_ ? -1 : 1;
  for (std::uint32_t i = 0; i < Nombre_; ++i)
    if (Elements_[i] != autre.Elements_[i]) return Elements_[i] < autre.Elements_[i] ? -1 : 1;
  return 0;
}

bool TypeTableauIndices::Chercher(const TRappel& rappel, std::intptr_t parametre, std::uint32_t& position) const {
  position = 0;
  for (std::uint32_t i = 0; i < Nombre_; ++i) {
    position = i + 1;
    if (rappel(Elements_[i], parametre)) return true;
  }
  return false;
}

void TypeTableauIndices::Trier() {
  if (Nombre_ > 1) std::sort(Elements_, Elements_ + Nombre_);
}

std::vector<std::uint32_t> TypeTableauIndices::VersTableauDynamique() const {
  return Nombre_ != 0 ? std::vector<std::uint32_t>(Elements_, Elements_ + Nombre_) : std::vector<std::uint32_t>();
}

TArrayOfCardinal* TypeTableauIndices::VersTableauCardinaux() const {
  auto* tableau = Creer<TArrayOfCardinal>(32, true, false);
  for (std::uint32_t i = 0; i < Nombre_; ++i) tableau->Ajouter(Elements_[i]);
  return tableau;
}

TArrayOfNumero* TypeTableauIndices::VersTableauNumeros() const {
  auto* tableau = Creer<TArrayOfNumero>();
  RemplirTableauNumeros(*tableau);
  return tableau;
}

void TypeTableauIndices::RemplirTableauNumeros(TArrayOfNumero& tableau) const {
  tableau.Vider();
  for (std::uint32_t i = 0; i < Nombre_; ++i) tableau.Ajouter(Elements_[i]);
}

void TypeTableauIndices::DepuisTableauNumeros(const TArrayOfNumero& tableau) {
  Reinitialiser();
  const std::int32_t n = tableau.NombreElements();
  for (std::int32_t i = 0; i < n; ++i) AjouterALaFin(tableau.ElementDeRang(i));
}

TPossede<TIterateurIndices> TypeTableauIndices::CreerIterateur() const { return CreerPossede<TIterateurIndices>(*this, true); }

TPossede<TIterateurIndices> TypeTableauIndices::CreerIterateurInverse() const {
  return CreerPossede<TIterateurIndices>(*this, false);
}

}  // namespace brevanor
