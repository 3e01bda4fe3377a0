#pragma once
// The rules of the meeting unavailability grid as values: a grid of 5-minute cells, 12 rows
// per clock hour of the current session, on which the session's pauses, or the unavailable
// minutes of the selected teachers or guardians, are painted by dragging a rectangle. A cell's
// offset is 60 x column + 5 x row, counted from the clock hour of the session's start. A
// stroke is written on mouse up for every resource shown, as one transaction.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The genre of the records a display genre paints: students (4) and guardians (17) the
// guardians' (3), teachers (2) theirs (2), any other the session's pauses (1).
std::uint8_t GenreIndisponibiliteAffichage(std::uint8_t genreAffichage);

inline constexpr TColor CouleurPauseSessionRencontre = 0xCC6600, CouleurPauseAutreRencontre = 0x996633;

// The cell of offset o lies in the rectangle dragged from the anchor to the current offset:
// its column between theirs and its row within the hour between theirs.
bool DansZoneTiree(std::int32_t ancre, std::int32_t courant, std::int32_t offset);
// A press can start a stroke there: the anchor lies in the session's window.
bool AncreDansSession(std::int32_t ancre, std::uint32_t debut, std::uint32_t duree);
// The minutes of the day a stroke from the anchor to the current offset writes: its hours'
// minutes from the first row's to the last row's fifth, only those in the session's window,
// in increasing order.
std::vector<std::uint16_t> MinutesTrait(std::int32_t ancre, std::int32_t courant, std::uint32_t debut,
                                        std::uint32_t duree);

// The colour a stroke paints, from the flags of the anchor's minute: clGray erases (a pause on
// the sessions' genre, an unavailable minute elsewhere), else the pause colour or the red.
TColor CouleurPinceauIndisponibilite(std::uint8_t genre, std::uint32_t drapeauxAncre, TColor rouge);

// The look of a cell whose first minute has these flags (MasqueSession, MasqueElement,
// MasqueTous): outside the session clBtnFace; inside a running stroke its colour; else the
// pause, the red (every resource unavailable), grey hatched with red (some of them), or grey.
struct TCaseIndisponibilite {
  TColor Couleur = 0;
  bool Hachure = false;
  bool operator==(const TCaseIndisponibilite&) const = default;
};
struct TTraitEnCours {
  bool Actif = false;
  bool DansZone = false;
  TColor Couleur = 0;
};
TCaseIndisponibilite CaseIndisponibilite(std::uint32_t minute, std::uint32_t debut, std::uint32_t duree,
                                         std::uint32_t drapeaux, std::uint8_t genre, const TTraitEnCours& trait,
                                         TColor rouge);

// The minutes written for every resource of the genre in the session, in one transaction:
// erasing clears them from each existing record and deletes a record left empty (a resource
// without record is left alone); painting creates a missing record and sets them. The first
// refusal undoes the others and is answered (false).
bool AppliquerTraitIndisponibilite(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                   const std::vector<std::uint32_t>& ressources,
                                   const std::vector<std::uint16_t>& minutes, bool effacer,
                                   TResultatParCode** resultat);

// The items of the gap combos: "Aucune", then 1 to 10 with " mn"; item k is a gap of k
// minutes.
std::vector<std::string> ChoixDureesInterRencontres();

// The width the display asks for a size code (0 to 7), by display genre and whether the base
// has calendars; 0 outside the codes.
std::int32_t LargeurNecessaireIndisponibilite(std::uint8_t genreAffichage, std::int32_t code, bool calendriers);

}  // namespace brevanor
