#pragma once
// The rules of a week grid's set-up as values: the separator line between two time steps,
// the row titles of the hour and sequence modes, the card-line tables (their defaults, the
// copy kept at initialisation, the removal of the site line) and the reader of the card-line
// configuration of the user's display preferences.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brevanor {

// The card-line tables: per view (row 0 .. 4, row 3 unused) nine content kinds in order.
using TLignesCartes = std::array<std::array<std::uint8_t, 9>, 5>;
// The content kind of the site line.
inline constexpr std::uint8_t LigneCarteSite = 5;

// The separator between two time steps, in the grid control's separator values.
enum class TTraitPas : std::uint8_t { Plein = 2, Demi = 3, Tiers = 4 };
// The separator before step `index` with `cellules` steps per hour; `debutDecale` the first
// step of a shifted afternoon (0: not shifted), from which the hours are counted again.
TTraitPas TraitPas(int index, int cellules, int debutDecale);

// One row title: its text and, for a title that can be edited, what it stands for.
enum class TGenreTitreLigne : std::uint8_t { Aucun, Horaire, Sequence };
struct TTitreLigne {
  std::string Texte;
  TGenreTitreLigne Genre = TGenreTitreLigne::Aucun;
  std::uint8_t Bord = 0;  // Horaire: 0 start time, 1 end time
  int Place = 0;          // Horaire: place of the day
  int Sequence = 0;       // Sequence: sequence number
  bool operator==(const TTitreLigne&) const = default;
};

// The hour label of one bound of one place: its stored text and whether it is shown.
struct THoraireTitre {
  std::string Texte;
  bool Affiche = false;
};
// Hour mode: nombre + 1 titles; title i the start time of place i, the last one the end time
// of place nombre - 1; a time not flagged to be shown (or missing) gives an empty title.
// horaires[bord][place].
std::vector<TTitreLigne> TitresHoraires(int nombre, const std::array<std::vector<THoraireTitre>, 2>& horaires);
// Sequence mode: nombre titles; with s steps per hour, row j carries the name of sequence
// j div s when j mod s = s div 2 and that sequence exists (an entry of noms). With a shifted
// afternoon whose first step a (debutDecale, 0: none) is not a multiple of s, the rows after
// a - (a mod s) carry sequence j div s - 1 on the rows j mod s = (a mod s + s div 2) mod s,
// when j div s is at least 1 and below the number of sequences.
std::vector<TTitreLigne> TitresSequences(int nombre, int pasParHeure, int debutDecale,
                                         const std::vector<std::string>& noms);

// Hour mode at a row height: which of the nombre + 1 titles stay readable. Every title when a
// title's height (its text line with the margins the caller gives) fits in one row; otherwise only those on every n-th line, n the smallest multiple
// of the steps per hour whose rows hold a text line (each hour then shows once, or every
// second hour...), the last title (the day's end) always, the one kept before it dropped when
// the two would overlap.
std::vector<bool> TitresHorairesLisibles(int nombre, int pasParHeure, int hauteurLigne, int hauteurTexte);

// The defaults of a card-line table (rows 0, 1, 2 and 4; entry 3 and row 3 unchanged).
void LignesCartesParDefaut(TLignesCartes& lignes);
// The copy kept at initialisation: the first 8 entries of rows 0, 1, 2 and 4.
void CopierLignesCartes(const TLignesCartes& source, TLignesCartes& copie);
// Takes the site line out of rows 0, 2 and 4 whose entry 0 or 1 is the site line (the
// entries after it taken from the copy).
void RetirerLigneSiteDe(TLignesCartes& lignes, const TLignesCartes& copie);

// The card-line configuration of the display preferences: 90 bytes, for the single-
// information setting 0 then 1, for each view 0 to 4, nine content kinds. A short record
// changes nothing (false); an entry outside 0 .. 8 is skipped (the table keeps its value).
inline constexpr std::size_t TailleConfigurationLignesCartes = 90;
bool LireConfigurationLignesCartes(std::span<const std::uint8_t> octets, std::array<TLignesCartes, 2>& tables);

}  // namespace brevanor
