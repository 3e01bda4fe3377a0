#pragma once
// The sort keys the resource lists and the grids share: the sort table of list rows on three
// text keys, the descending comparison that ignores case, and the fixed-width keys of a date
// and of a text.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

inline constexpr std::size_t LongueurCleTri = 40;

// A row of the sort table: three keys of at most 40 characters (Windows-1252 in the record)
// and the row's element number.
struct TypeLigneTriListe {
  TTexteCourt<LongueurCleTri> Cle1, Cle2, Cle3;
  std::uint32_t Element = 0;
};

// The indexes of the sort table: the three keys ascending (locale order, case ignored), the
// element (unique), the three keys descending (case ignored).
inline constexpr std::int32_t IndexTriCroissant = 1, IndexTriElement = 2, IndexTriDecroissant = 3;

// Frees any table in the cell and makes a new, empty sort table there.
void CreerTableTriListe(void*& cellule);
// Frees the table of the cell and empties it.
void LibererTableTriListe(void*& cellule);
// Adds a row (keys cut to 40 characters); false when the element is already there.
bool AjouterLigneTriListe(void* table, std::string_view cle1, std::string_view cle2, std::string_view cle3,
                          std::uint32_t element);

// Both texts in lower case, compared in the locale order: 1 when the first is smaller, -1 when
// it is greater, 0 when they are equal.
int ComparerTexteDecroissant(std::string_view texte1, std::string_view texte2);
// The compare routine of a descending key column of a record table: length-prefixed
// Windows-1252 texts, ComparerTexteDecroissant on their characters.
int ComparerTexteCourtDecroissant(const void* a, const void* b, std::uint32_t longueur);

// The date (days since 1899-12-30) written "yyyymmdd".
std::string CleDate(double date);
// The first 40 characters of the text (never cut inside a character).
std::string CleTexte(std::string_view texte);

}  // namespace brevanor
