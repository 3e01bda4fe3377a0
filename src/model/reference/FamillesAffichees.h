#pragma once
// The families shown per display: for every display context (0 to 12) and every display genre
// (0 to 18), the family whose name and members a display or a print shows (0: none). One table
// per open base, kept in the application context beside the base's number and made on first
// use from the base's families; the current display context is one number of the application
// context, set by the displays and prints that use families. A family's deletion (the family
// order, unit or array) moves the entries that pointed to it to the first family left of its
// genre (none when none is left); the other entries stay.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brevanor {

class TContexteApplication;
class TNetBase;

inline constexpr std::size_t NombreContextesAffichageFamilles = 13;
inline constexpr std::size_t NombreGenresAffichageFamilles = 19;

// The genre conversions: a display genre (1 subjects, 2 teachers, 3 classes, 4 pupils, 5 groups,
// 6 rooms, 7 courses) to its family genre and back (0 for any other); the resource genre
// (0 teacher, 1 group, 2 class, 4 room) of the families of a genre (0 for the others).
[[nodiscard]] std::uint8_t GenreFamilleDeGenreAffichage(std::uint8_t genreAffichage);
[[nodiscard]] std::uint8_t GenreAffichageDeGenreFamille(std::uint8_t genreFamille);
[[nodiscard]] std::uint8_t GenreRessourceDeGenreFamille(std::uint8_t genreFamille);
// The family genre the family list takes from the current display's genre: teachers 2,
// classes 4, pupils 7, subjects for any other.
[[nodiscard]] std::uint8_t GenreFamilleCourantDeGenreAffichage(std::uint8_t genreAffichage);

// The table of a base: cells by (context, display genre); a cell outside reads 0 and is never
// written.
class TFamillesParAffichage {
 public:
  [[nodiscard]] std::uint32_t Famille(std::uint32_t contexte, std::uint32_t genreAffichage) const;
  void Definir(std::uint32_t contexte, std::uint32_t genreAffichage, std::uint32_t famille);
  void Vider() { Cellules = {}; }
  // Every cell that holds `ancienne` takes `nouvelle`.
  void Remplacer(std::uint32_t ancienne, std::uint32_t nouvelle);

 private:
  std::array<std::array<std::uint32_t, NombreGenresAffichageFamilles>, NombreContextesAffichageFamilles> Cellules{};
};

// The table of the base of that number (negative: the current base), made on first use and
// made again for another base registered under that number since; nullptr without a base.
TFamillesParAffichage* FamillesParAffichage(TContexteApplication& contexte, std::int32_t numeroBase = -1);
// The table filled again from the base's families (negative: the current base): every cell
// cleared, then each cell takes the first family of its display genre's family genre when that
// family has a sub-family. Nothing without a base or without a family table.
void InitialiserFamillesParAffichage(TContexteApplication& contexte, std::int32_t numeroBase = -1);

// The current display context (0 to 12; a larger number is not taken).
[[nodiscard]] std::uint8_t ContexteAffichageFamilles(TContexteApplication& contexte);
void DefinirContexteAffichageFamilles(TContexteApplication& contexte, std::uint8_t numero);

// The N-th family (N of 0 or 1: the first) of the display genre's family genre made current;
// true when found.
bool PositionnerFamilleDeGenreAffichage(TNetBase* base, std::uint32_t n, std::uint8_t genreAffichage);
// The name of the family held for the current context and that display genre (the current
// display's) on the base of that number (negative: the current base); the translation of
// "WinAffFamilleFamille" when the cell is empty or its family is gone. The family table's
// position is kept.
[[nodiscard]] std::string NomFamilleAffichee(TContexteApplication& contexte, std::uint8_t genreAffichage,
                                             std::int32_t numeroBase = -1);

// The family's deletion written on the base: the entries of the base's table that pointed to
// it take the first family left of its genre (0 when none is left). Called by the family
// deletion order once the family is gone; nothing when the base has no table yet.
void FamilleAfficheeSupprimee(TNetBase* base, std::uint32_t famille, std::uint8_t genreFamille);

}  // namespace brevanor
