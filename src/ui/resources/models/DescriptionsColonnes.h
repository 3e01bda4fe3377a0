#pragma once
// The column descriptors of the resource lists: for each column of a kind, constant data that
// says how its text, its sort value and its emptiness are obtained, whether and how it is
// edited, and which routine applies an entered value to the row's record. The routines take
// the list's contents record of the kind (the row's record number, the value typed...). The
// generic text, sort value, emptiness and cancelled-entry rules are written once here; each
// kind declares its table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/kit/models/Alignements.h"

namespace brevanor {

// Edit kinds.
enum TEditionColonne : std::uint8_t {
  EditionAucune = 0, EditionTexte = 1, EditionNombreListe = 2, EditionDetailDuree = 3, EditionCoche = 4,
  EditionDate = 5, EditionDuree = 6, EditionChoixListe = 7, EditionStatut = 8, EditionSupport = 9,
  EditionSpecifique = 10
};

// The editor's exit state bit of an entry left by moving out of the cell.
inline constexpr std::uint32_t SortieCelluleEditeur = 16;
// The sort value of a missing number: after every other value.
inline constexpr std::int32_t ValeurTriAbsente = 2147483647;

template <class TContenu>
struct TDescriptionColonne {
  std::uint16_t Alignement = AlignementGauche;
  std::string (*Texte)(TContenu&) = nullptr;
  std::int32_t (*Nombre)(TContenu&) = nullptr;
  bool (*EstVide)(TContenu&) = nullptr;
  // Used when the value is typed on the list's creation row.
  bool (*Creer)(TContenu&) = nullptr;
  // Applies the contents' typed value to the row's record; false when refused.
  bool (*Appliquer)(TContenu&) = nullptr;
  std::uint8_t Edition = EditionAucune;
  std::uint32_t LongueurMax = 0;
  // 1: an entry left empty by moving out of the cell counts as cancelled.
  std::uint8_t Obligatoire = 0;
};

// The text: Texte when present, else the decimal text of Nombre when present, else empty.
template <class TContenu>
std::string TexteColonne(const TDescriptionColonne<TContenu>& d, TContenu& contenu) {
  if (d.Texte != nullptr) return d.Texte(contenu);
  if (d.Nombre != nullptr) return std::to_string(d.Nombre(contenu));
  return {};
}

// The sort value: the number (a 0 replaced by ValeurTriAbsente unless EstVide is present and
// answers false); else the emptiness as 0 or 1; else 1 for an empty text; else 0.
template <class TContenu>
std::int32_t ValeurTriColonne(const TDescriptionColonne<TContenu>& d, TContenu& contenu) {
  if (d.Nombre != nullptr) {
    const std::int32_t n = d.Nombre(contenu);
    if (n == 0 && (d.EstVide == nullptr || d.EstVide(contenu))) return ValeurTriAbsente;
    return n;
  }
  if (d.EstVide != nullptr) return d.EstVide(contenu) ? 1 : 0;
  if (d.Texte != nullptr) return d.Texte(contenu).empty() ? 1 : 0;
  return 0;
}

// Whether the row has no value in the column.
template <class TContenu>
bool ColonneVide(const TDescriptionColonne<TContenu>& d, TContenu& contenu) {
  if (d.EstVide != nullptr) return d.EstVide(contenu);
  if (d.Nombre != nullptr) return d.Nombre(contenu) == 0;
  if (d.Texte != nullptr) return d.Texte(contenu).empty();
  return false;
}

// Whether the cell looks read-only: every cell of a list whose contents carry the read-only
// source bit, and every column that is not edited.
template <class TContenu>
bool ColonneNonModifiable(const TDescriptionColonne<TContenu>& d, std::uint32_t sources, std::uint32_t bitLectureSeule) {
  return (sources & bitLectureSeule) != 0 || d.Edition == EditionAucune;
}

// Whether a typed entry counts as cancelled: a required column left empty by moving out.
template <class TContenu>
bool SaisieAbandonneeColonne(const TDescriptionColonne<TContenu>& d, const std::string& valeur,
                             std::uint32_t etatSortie) {
  return d.Obligatoire != 0 && valeur.empty() && (etatSortie & SortieCelluleEditeur) != 0;
}

// Applies the typed value (already in the contents record) unless the entry is cancelled or
// the column has no apply routine; false when nothing was applied or the change was refused.
template <class TContenu>
bool AppliquerSaisieColonne(const TDescriptionColonne<TContenu>& d, TContenu& contenu, const std::string& valeur,
                            std::uint32_t etatSortie) {
  if (d.Appliquer == nullptr || SaisieAbandonneeColonne(d, valeur, etatSortie)) return false;
  return d.Appliquer(contenu);
}

// A kind's table, indexed by column number; a number outside it reads as a column with no
// routine.
template <class TContenu, std::size_t N>
const TDescriptionColonne<TContenu>& DescriptionColonne(const std::array<TDescriptionColonne<TContenu>, N>& table,
                                                         std::int32_t colonne) {
  static const TDescriptionColonne<TContenu> aucune{};
  return colonne >= 0 && static_cast<std::size_t>(colonne) < N ? table[static_cast<std::size_t>(colonne)] : aucune;
}

}  // namespace brevanor
