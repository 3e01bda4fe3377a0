#pragma once
// The sorted vector of 32-bit unsigned values: positions from 1, a capacity growing and
// shrinking by whole steps, values compared as unsigned numbers. The slots past the count
// always hold zero. Index position arrays, selections of articles and the sorted arrays of
// resource numbers are all this engine under their own names.
#include <cstdint>
#include <vector>

namespace brevanor {

class TVecteurTrie {
 public:
  explicit TVecteurTrie(std::uint32_t pas) : Pas_(pas == 0 ? 1 : pas) {}

  std::uint32_t Pas() const { return Pas_; }
  void SetPas(std::uint32_t pas) { Pas_ = pas == 0 ? 1 : pas; }
  std::uint32_t Capacite() const { return static_cast<std::uint32_t>(Valeurs_.size()); }
  std::uint32_t Nombre() const { return Nombre_; }
  // The capacity's slots; nil without storage.
  const std::uint32_t* Donnees() const { return Valeurs_.empty() ? nullptr : Valeurs_.data(); }
  std::uint32_t* Donnees() { return Valeurs_.empty() ? nullptr : Valeurs_.data(); }
  // The value at a position between 1 and the count (not checked).
  std::uint32_t Element(std::uint32_t position) const { return Valeurs_[position - 1]; }

  // Capacity and count 0, storage freed.
  void Vider();
  // The capacity becomes exactly c (the count is cut to it); new slots hold zero.
  void SetCapacite(std::uint32_t c);
  // Grows by whole steps until the capacity holds n values.
  void Reserver(std::uint32_t n);
  // The count becomes n (at most the capacity): the values written in place through
  // Donnees() become the content.
  void SetNombre(std::uint32_t n) { Nombre_ = n < Capacite() ? n : Capacite(); }
  // Lowers the capacity by whole steps while a step or more is unused.
  void Reduire();

  // Binary search: the match or the insertion place (1 to count + 1), before the equal
  // values when several are present.
  bool Rechercher(std::uint32_t valeur, std::uint32_t& position) const;
  bool Contient(std::uint32_t valeur) const {
    std::uint32_t p;
    return Rechercher(valeur, p);
  }
  // Linear search of the first occurrence; position 0 when absent.
  bool RechercherSansTri(std::uint32_t valeur, std::uint32_t& position) const;

  // Puts the value at the position, the values from there moving up; a position past the
  // end extends the count with zeros. Position 0 does nothing and answers false.
  bool InsererA(std::uint32_t valeur, std::uint32_t position);
  // At the sorted place when absent; false (nothing changes) when present.
  bool Inserer(std::uint32_t valeur);
  // At the sorted place, next to the equal values.
  bool InsererDoublon(std::uint32_t valeur) {
    std::uint32_t p;
    Rechercher(valeur, p);
    return InsererA(valeur, p);
  }
  bool AjouterEnFin(std::uint32_t valeur) { return InsererA(valeur, Nombre_ + 1); }
  // Removes the value at a position between 1 and the count (any other does nothing); the
  // capacity loses a step when exactly a step is unused.
  void RetirerA(std::uint32_t position);
  // Removes the value (binary search) when present.
  bool Enlever(std::uint32_t valeur);
  bool EnleverSansTri(std::uint32_t valeur);

  // Becomes a copy of the source: capacity, count and values (the step is kept).
  void Assigner(const TVecteurTrie& source);
  // Appends the source's values as they are; without storage, becomes a copy.
  void AjouterTableau(const TVecteurTrie& source);
  // Sorted union: the source's values missing here are merged in once each; without
  // storage, becomes a copy.
  void Fusionner(const TVecteurTrie& source);
  // Removes every value that the (sorted) other holds, then Reduire.
  void Retrancher(const TVecteurTrie& autre);
  // Keeps the values that the (sorted) other holds, then Reduire; true when any remains.
  bool Intersecter(const TVecteurTrie& autre);
  // Both sorted: the values present in both, appended to the destination.
  void Intersection(const TVecteurTrie& autre, TVecteurTrie& destination) const;
  // Both sorted: the two share a value.
  bool Intersecte(const TVecteurTrie& autre) const;
  // Every value is in the (sorted) other (true when empty).
  bool Inclus(const TVecteurTrie& autre) const;
  // Fewer values first; equal counts compare value by value.
  int Comparer(const TVecteurTrie& autre) const;
  // Keeps the first occurrence of every value, in order of first occurrence.
  void SupprimerDoublons();
  void Trier();

 private:
  std::uint32_t Pas_;
  std::uint32_t Nombre_ = 0;
  std::vector<std::uint32_t> Valeurs_;  // Capacite() slots
};

}  // namespace brevanor
