#pragma once
// Growable arrays of 32-bit unsigned values, normally article positions, kept in
// ascending order by most operations: an index holds its positions in two of them, and
// selections of articles are carried in them. Values compare as unsigned numbers;
// ordinals count from 1.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "containers/VecteurTrie.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Trace.h"

namespace brevanor {

class TTableauIndices : public TCustomTracable, public ISerializable {
  BV_CLASSE(TTableauIndices)

 public:
  static constexpr std::int32_t PasParDefaut = 16;

  // An empty array growing by pas values at a time (a step below 1 is taken as the default).
  explicit TTableauIndices(std::int32_t pas = PasParDefaut) : V(static_cast<std::uint32_t>(pas < 1 ? PasParDefaut : pas)) {}
  // A copy of the source (when given), growing by the default step.
  static TTableauIndices* CreerCopie(const TTableauIndices* source);

  // Frees the storage: capacity and count 0.
  void Vider() { V.Vider(); }
  // The value of an ordinal, 1 to the count (not checked).
  std::uint32_t Element(std::int32_t ordinal) const { return V.Element(static_cast<std::uint32_t>(ordinal)); }
  bool Contient(std::uint32_t valeur) const { return V.Contient(valeur); }
  // Inserts at the value's place; false (and nothing changes) when it is present.
  bool Inserer(std::uint32_t valeur) { return V.Inserer(valeur); }
  // Inserts at the value's place, next to the values equal to it.
  bool InsererAvecDoublon(std::uint32_t valeur) { return V.InsererDoublon(valeur); }
  // Appends without regard to order.
  bool AjouterEnFin(std::uint32_t valeur) { return V.AjouterEnFin(valeur); }
  // Puts the value at the ordinal, the values from there moving up; an ordinal past the
  // end extends the count with zeros. Ordinal 0 does nothing and answers false.
  bool InsererA(std::uint32_t valeur, std::int32_t ordinal) {
    return ordinal > 0 && V.InsererA(valeur, static_cast<std::uint32_t>(ordinal));
  }
  // Removes the value of an ordinal between 1 and the count.
  void RetirerA(std::int32_t ordinal) {
    if (ordinal > 0) V.RetirerA(static_cast<std::uint32_t>(ordinal));
  }
  // Removes the value when present; true when it was.
  bool Enlever(std::uint32_t valeur) { return V.Enlever(valeur); }
  // Becomes a copy of the source: capacity, count and values.
  void Assigner(const TTableauIndices& source) { V.Assigner(source.V); }
  // Appends every value of the source without regard to order.
  void AjouterTableau(const TTableauIndices& source) { V.AjouterTableau(source.V); }
  // The union of two sorted arrays (values already present are skipped).
  void Fusionner(const TTableauIndices& source);
  // Enlever of every value of the source.
  void EnleverTableau(const TTableauIndices& source);
  // Keeps the first occurrence of every value, in order of first occurrence.
  void SupprimerDoublons() { V.SupprimerDoublons(); }
  // Both sorted: every value of this array is in the other (true when empty).
  bool EstInclusDans(const TTableauIndices& autre) const { return V.Inclus(autre.V); }
  // Both sorted: the two arrays share a value.
  bool Intersecte(const TTableauIndices& autre) const { return V.Intersecte(autre.V); }
  // Both sorted: a new array (the other's step) of the values present in both; the
  // caller owns it.
  TTableauIndices* Intersection(const TTableauIndices& autre) const;
  // Inserer of each value.
  void AjouterValeurs(std::initializer_list<std::uint32_t> valeurs);
  void AjouterValeurs(std::span<const std::uint32_t> valeurs);
  // The values in order into a growable array sized to them.
  void VersTableauCardinal(std::vector<std::uint32_t>& tableau) const;

  std::int32_t GetNombreElements() const { return static_cast<std::int32_t>(V.Nombre()); }
  std::int32_t GetNombreMaxElements() const { return static_cast<std::int32_t>(V.Capacite()); }
  std::int32_t GetPas() const { return static_cast<std::int32_t>(V.Pas()); }
  void SetPas(std::int32_t pas) { V.SetPas(static_cast<std::uint32_t>(pas < 1 ? PasParDefaut : pas)); }

  // The count as a 32-bit integer, then the values as one block of count x 4 bytes.
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;
  // The count is checked against the bytes left; the capacity becomes the smallest
  // multiple of the step that holds it.
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;

  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;

 private:
  TVecteurTrie V;
};

// Registers the class by name and its name as a type of object parameters.
void InitialiserTableauIndices();

}  // namespace brevanor
