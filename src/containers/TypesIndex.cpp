/*
 * Builds set operations, conversions and iterators for arrays of 32-bit numbers on top of the
 * sorted vector engine held in V. Lookups through Contient are binary searches, so an array filled
 * by AjouterALaFin or DepuisTableauNumeros needs Trier first unless its values arrived in order.
 */
#include "containers/TypesIndex.h"

#include "containers/ArraysValeurs.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TIterateurIndices, TObject)

void TypeTableauIndices::Initialiser() {
  V.Vider();
  V.SetCapacite(Pas);
}

void TypeTableauIndices::Retrancher(TypeTableauIndices& destination) const {
  // A destination without storage still leaves with a usable block of 5 slots.
  if (destination.V.Capacite() == 0) {
    destination.Initialiser();
    return;
  }
  destination.V.Retrancher(V);
}

void TypeTableauIndices::RetirerCommuns(TypeTableauIndices& autre) {
  if (&autre == this) {
    Retrancher(*this);
    return;
  }
  // The common values are gathered before either array changes. They follow this array's order,
  // which may be unsorted, whereas Retrancher looks them up by binary search, hence the sort. With
  // {5, 2, 9} and {2, 5, 7}, communs becomes {2, 5}, leaving {9} and {7}.
  TypeTableauIndices communs;
  for (std::uint32_t i = 0; i < Nombre(); ++i)
    if (autre.Contient(V.Element(i + 1))) communs.AjouterALaFin(V.Element(i + 1));
  if (communs.Nombre() == 0) return;
  communs.Trier();
  communs.Retrancher(*this);
  communs.Retrancher(autre);
}

bool TypeTableauIndices::Chercher(const TRappel& rappel, std::intptr_t parametre, std::uint32_t& position) const {
  position = 0;
  for (std::uint32_t i = 0; i < Nombre(); ++i) {
    // Set before the call, so a refusal of every element leaves the last position, not 0.
    position = i + 1;
    if (rappel(V.Element(i + 1), parametre)) return true;
  }
  return false;
}

std::vector<std::uint32_t> TypeTableauIndices::VersTableauDynamique() const {
  return Nombre() != 0 ? std::vector<std::uint32_t>(Elements(), Elements() + Nombre()) : std::vector<std::uint32_t>();
}

TArrayOfCardinal* TypeTableauIndices::VersTableauCardinaux() const {
  auto* tableau = Creer<TArrayOfCardinal>(32, true, false);
  for (std::uint32_t i = 0; i < Nombre(); ++i) tableau->Ajouter(V.Element(i + 1));
  return tableau;
}

TArrayOfNumero* TypeTableauIndices::VersTableauNumeros() const {
  auto* tableau = Creer<TArrayOfNumero>();
  RemplirTableauNumeros(*tableau);
  return tableau;
}

void TypeTableauIndices::RemplirTableauNumeros(TArrayOfNumero& tableau) const {
  tableau.Vider();
  for (std::uint32_t i = 0; i < Nombre(); ++i) tableau.Ajouter(V.Element(i + 1));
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
