#pragma once
// The meeting list window's rules: the rows of the current session for the meetings genre
// (the required and extracted meetings, of the class chosen), their cells, colours and
// pictures by one column table, the sort column kept for the genre, and the selection handed
// to the meeting card's contents and to the meetings selected.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The text colour of a meeting row in its state: a failed meeting red (a darker red in the
// colour-blind mode), one not placed blue, else black.
TColor CouleurTexteEtatRencontre(std::uint32_t etat, bool daltonien);

// The meeting lists' columns in their order, with their creation widths, cell alignment, the
// list window's column hints and its header keys (the upper one where a header has two).
extern const TColonneListeConseils ColonnesListeRencontres[11];

// A header cell of the meeting lists, which have two header rows: the key of its text and what
// that text covers: the neighbouring column on the left or on the right, or both rows.
struct TTitreRencontre {
  const char* Cle = "";
  int Avant = 0, Apres = 0;
  bool DeuxRangees = false;
};
// The header cell of a column on header row 0 or 1: the list window's keys, or the people's
// displays' ones. The teacher's and the guardians' upper texts cover their wish column too.
TTitreRencontre TitreColonneRencontre(std::string_view colonne, int rangee, bool affichage);
// The key of a column's title hint ("" for none), the list window's or the displays'.
const char* CleHintColonneRencontre(std::string_view colonne, bool affichage);
// The list window's default widths of a column for the ten width levels of its saved column
// settings, and the people's displays' width of a column by width level 1 to 7.
inline constexpr std::uint8_t NumeroListeRencontres = 30;
std::array<int, 10> LargeursListeRencontres(std::string_view colonne);
int LargeurAffichageRencontres(std::string_view colonne, int niveau);

// The text following meeting rows dragged out of a list: the teacher of the first meeting
// selected, then for each of its guardians " - " and the guardian's civility and name; empty
// when nothing is selected.
std::string TexteFantomeRencontre(TNetBase* base, const std::vector<std::uint32_t>& selection);

class TModeleListeRencontres {
 public:
  // The genre of the rows: the meetings (the required and extracted ones), or the meetings of
  // the selected teachers, students or guardians.
  TModeleListeRencontres(TNetBase* base, IServicesRencontres* services, std::uint8_t genre = GenreRencontres)
      : Base(base), Services(services), Genre(genre) {}
  // The rows filled again and sorted by the genre's kept column.
  void Remplir();
  // Sorting by a column keeps it for the genre.
  void Trier(const std::string& colonne);
  // The genre's kept sort column (the teachers' pages sort by student, the students' by
  // teacher, the guardians' by guardian until another is chosen).
  std::string ColonneTri() const;
  std::uint8_t GenreLignes() const { return Genre; }
  std::size_t Nombre() const;
  const TypeLigneRencontre& Ligne(std::size_t i) const;
  // The text of a cell ("" for the picture columns), its picture (none for text columns), and
  // whether it is drawn in bold.
  std::string Texte(std::size_t ligne, std::string_view colonne) const;
  const char* Image(std::size_t ligne, std::string_view colonne) const;
  // The list of meetings also hints the priority (both wishes) and a failure's reason; the
  // people's displays do not.
  std::string Hint(std::size_t ligne, std::string_view colonne) const;
  // The list's extraction counter: its rows, " / " and the current session's meetings to
  // place (the required ones).
  std::string CompteurExtraction() const;
  // The columns shown: the subject only in the list of meetings and the teachers' pages.
  bool ColonneMontree(std::string_view colonne) const;
  // The cells edited: the list of meetings edits the length, priority and subject; the
  // teachers' pages the length and subject; the students' and guardians' pages nothing.
  bool ColonneModifiable(std::string_view colonne) const;
  // The rows selected (in the sort order): their meetings become the card's contents and the
  // meetings selected; the teachers, students and guardians of those meetings become the
  // selections of their genres.
  void SelectionChangee(const std::vector<std::size_t>& lignes);
  // The rows of the card's meetings.
  std::vector<std::size_t> LignesSelectionnees() const;
  std::string Titre() const;
  IServicesRencontres& Servir();

 private:
  std::string& ColonneTriGardee() const;
  TNetBase* Base;
  IServicesRencontres* Services;
  std::uint8_t Genre;
};

// The width a people's meeting page needs beside its people list, by the width level 1 to 7
// (outside: the nearest level); the teachers' rows have more columns.
int LargeurPageRencontres(std::uint8_t genre, int niveau);

// What a people's meeting page shows in place of its list: no usable session; on the students'
// tab no student selected, or a student of the session without guardian; no teacher selected;
// empty when the page lists the meetings of the people given (or has nothing to say).
std::string MessagePageRencontres(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& selection,
                                  std::uint8_t option);
// The people a page lists the meetings of: the selection, or on the students' tab the selected
// students' guardians by the guardian option.
std::vector<std::uint32_t> PersonnesPageRencontres(TNetBase* base, std::uint8_t genre,
                                                   const std::vector<std::uint32_t>& selection, std::uint8_t option);
// The name of a page's title: one teacher's civility and name; one student's guardians by the
// option, two joined by "et de"; one guardian's; with several people their count and the word
// for them.
struct TTitrePageRencontres {
  std::string Nom;
  int Nombre = 0;
  std::string Mot;
};
TTitrePageRencontres TitrePageRencontres(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& selection,
                                         std::uint8_t option);

}  // namespace brevanor
