#pragma once
// Sorted arrays of 32-bit article or resource numbers with 1-based positions, growing and
// shrinking by steps of 5 (TypeTableauIndices, the sorted vector engine under its own
// verbs), and their iterator.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "containers/VecteurTrie.h"
#include "core/objects/Classe.h"

namespace brevanor {

class TIterateurIndices;
class TArrayOfCardinal;
class TArrayOfNumero;

// The array owns its block: a copy made by construction or assignment is an independent
// copy (as Copier), and the block is freed with the array.
class TypeTableauIndices {
 public:
  static constexpr std::uint32_t Pas = 5;
  // Called with each element until it answers true.
  using TRappel = std::function<bool(std::uint32_t element, std::intptr_t parametre)>;

  TypeTableauIndices() = default;
  TypeTableauIndices(const TypeTableauIndices& autre) = default;
  TypeTableauIndices(TypeTableauIndices&& autre) noexcept : V(std::exchange(autre.V, TVecteurTrie(Pas))) {}
  TypeTableauIndices& operator=(const TypeTableauIndices& autre) = default;
  TypeTableauIndices& operator=(TypeTableauIndices&& autre) noexcept {
    if (&autre != this) V = std::exchange(autre.V, TVecteurTrie(Pas));
    return *this;
  }

  std::uint32_t Capacite() const { return V.Capacite(); }
  std::uint32_t Nombre() const { return V.Nombre(); }
  const std::uint32_t* Elements() const { return V.Donnees(); }

  // Capacity 5, no element, a block of 5 zeroed values.
  void Initialiser();
  // Frees the block; capacity and count 0.
  void Liberer() { V.Vider(); }
  void Reinitialiser() {
    Liberer();
    Initialiser();
  }

  // Binary search; the position is the match or the insertion place (1 when empty).
  bool Rechercher(std::uint32_t valeur, std::uint32_t& position) const { return V.Rechercher(valeur, position); }
  // Linear search of the first occurrence; position 0 when absent.
  bool RechercherSansTri(std::uint32_t valeur, std::uint32_t& position) const {
    return V.RechercherSansTri(valeur, position);
  }
  // Inserts at the sorted place when absent; true when added.
  bool Ajouter(std::uint32_t valeur) { return V.Inserer(valeur); }
  // Inserts at the sorted place even when present (before the equal element found).
  bool AjouterDoublon(std::uint32_t valeur) { return V.InsererDoublon(valeur); }
  bool AjouterALaFin(std::uint32_t valeur) { return V.AjouterEnFin(valeur); }
  // Position 0: false. Within the array: inserts there. Past the end: stores the value
  // there, the positions in between holding 0.
  bool InsererALaPosition(std::uint32_t valeur, std::uint32_t position) { return V.InsererA(valeur, position); }
  // Removes the element at a position between 1 and Nombre.
  void SupprimerALaPosition(std::uint32_t position) { V.RetirerA(position); }
  bool Supprimer(std::uint32_t valeur) { return V.Enlever(valeur); }
  bool SupprimerSansTri(std::uint32_t valeur) { return V.EnleverSansTri(valeur); }
  bool Contient(std::uint32_t valeur) const { return V.Contient(valeur); }
  // Element at a position between 1 and Nombre (not checked).
  std::uint32_t Element(std::uint32_t position) const { return V.Element(position); }

  // The destination becomes an independent copy (a block of the same capacity).
  void Copier(TypeTableauIndices& destination) const { destination.V.Assigner(V); }
  // Sorted union of this array into the destination.
  void Fusionner(TypeTableauIndices& destination) const { destination.V.Fusionner(V); }
  // Removes from the destination every element of this array.
  void Retrancher(TypeTableauIndices& destination) const;
  // Appends every element of this array to the destination, without sorting.
  void AjouterTableau(TypeTableauIndices& destination) const { destination.V.AjouterTableau(V); }
  // Keeps the elements also in the other array; true when any remains.
  bool Intersecter(const TypeTableauIndices& autre) { return V.Intersecter(autre.V); }
  // Removes from both arrays every element they have in common.
  void RetirerCommuns(TypeTableauIndices& autre);
  // Every element of this array is in the other.
  bool Inclus(const TypeTableauIndices& autre) const { return V.Inclus(autre.V); }
  // Fewer elements first; equal counts compare element by element (unsigned).
  int Comparer(const TypeTableauIndices& autre) const { return V.Comparer(autre.V); }
  // Calls the callback with each element in order until it answers true; the last
  // position visited (0 when empty).
  bool Chercher(const TRappel& rappel, std::intptr_t parametre, std::uint32_t& position) const;
  void Trier() { V.Trier(); }
  std::vector<std::uint32_t> VersTableauDynamique() const;
  // New typed arrays (32 elements a page, dynamic) holding the elements in order; the
  // caller frees them.
  TArrayOfCardinal* VersTableauCardinaux() const;
  TArrayOfNumero* VersTableauNumeros() const;
  // Empties the typed array, then appends the elements in order.
  void RemplirTableauNumeros(TArrayOfNumero& tableau) const;
  // Reinitialiser, then appends every element of the typed array in its order (without
  // sorting them).
  void DepuisTableauNumeros(const TArrayOfNumero& tableau);

  TPossede<TIterateurIndices> CreerIterateur() const;
  TPossede<TIterateurIndices> CreerIterateurInverse() const;

 private:
  TVecteurTrie V{Pas};
};

// Walks a TypeTableauIndices forward or backward; Suivant comes before the first Courant.
// It keeps the array's block as it was at its creation: it must not outlive a change of
// the array.
class TIterateurIndices : public TObject {
  BV_CLASSE(TIterateurIndices)

 public:
  TIterateurIndices(const TypeTableauIndices& tableau, bool avant)
      : Avant(avant), Position(avant ? 0 : std::int64_t{tableau.Nombre()} + 1), Nombre(tableau.Nombre()), Elements(tableau.Elements()) {}
  bool Suivant() {
    if (Avant) {
      if (Position <= Nombre) ++Position;
      return Position <= Nombre;
    }
    if (Position >= 1) --Position;
    return Position >= 1;
  }
  std::uint32_t Courant() const { return Elements[Position - 1]; }

 private:
  bool Avant;
  std::int64_t Position;
  std::uint32_t Nombre;
  const std::uint32_t* Elements;
};

}  // namespace brevanor
