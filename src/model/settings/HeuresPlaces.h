#pragma once
// The place times and the sequence names of a base's settings. Every place of the day (0 to
// PasParJour) has a start time (edge 0) and an end time (edge 1), each kept with its text
// "hh:nn" (the program's time separator) and two display flags (0: the screen grids, 1: the
// printed timetables); every sequence of the day (0 to SequencesParJour - 1) has a name of at
// most 3 characters and the same two flags. The grids and prints draw their row titles from
// them; the hours page edits them; the mid-day and break settings turn times into places.
//
// An edge, place, sequence or flag outside its table asserts in a debug build; in a release
// build the accessor answers the neutral value (empty text, 0, false) and the setter writes
// nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings/Reglages.h"

namespace brevanor {

class TContexteApplication;
struct TEtapesLectureInfosBase;

// The two edge tables of the place times (start times, end times), PasParJour + 1 entries each.
using TTableHeuresPlaces = std::array<std::vector<TypeInfosBase::TLibelleHoraire>, 2>;

// ---------------------------------------------------------------------------
// The entry table

[[nodiscard]] std::string TexteHeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place);
[[nodiscard]] double HeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place);
[[nodiscard]] bool IndicateurHeureTable(const TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place,
                                        std::uint32_t indicateur);
// The text, cut to 6 characters.
void SetTexteHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, std::string_view texte);
// The time, and its text FormaterHeure(time).
void SetHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, double heure);
void SetIndicateurHeureTable(TTableHeuresPlaces& table, std::uint32_t bord, std::uint32_t place, bool valeur,
                             std::uint32_t indicateur);

// ---------------------------------------------------------------------------
// Texts and times

// "hh:nn" of the time of day of a date-time (the program's time separator).
[[nodiscard]] std::string FormaterHeure(double heure);
// A copy whose third character is the program's time separator (a text of fewer than three
// characters is kept as it is).
[[nodiscard]] std::string TexteAvecSeparateurHeure(std::string_view texte);
struct THeuresMinutes {
  std::int32_t Heures = 0;
  std::int32_t Minutes = 0;
  bool operator==(const THeuresMinutes&) const = default;
};
// The hours before the time separator and the minutes after it (the text cut to 6
// characters; no separator: the whole text is the hours; nothing after it: 0 minutes);
// when either is not a whole number, both are the defaults.
[[nodiscard]] THeuresMinutes DecomposerTexteHeure(std::string_view texte, std::int32_t heuresDefaut = 0,
                                                  std::int32_t minutesDefaut = 0);
// The time of an entry's text: 0 for an empty text or one that is not a time of day.
[[nodiscard]] double HeureDepuisTexte(const TypeInfosBase::TLibelleHoraire& entree);
// Both tables of the record, places 0 to PasParJour: a text starting with a blank starts
// with "0" instead; or every time read from its text, then its text written from the time.
void CompleterTextesHeures(TypeInfosBase& infos);
void RecalculerHeuresDepuisTextes(TypeInfosBase& infos);
// The same on the current base (nothing without one).
void CompleterTextesHeures(TContexteApplication& contexte);
void RecalculerHeuresDepuisTextes(TContexteApplication& contexte);

// ---------------------------------------------------------------------------
// Accessors and setters of a record (any open base: InfosBases(contexte, n))

[[nodiscard]] std::string LibelleHeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place);
[[nodiscard]] double HeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place);
[[nodiscard]] bool IndicateurHeurePlace(const TypeInfosBase& infos, std::uint32_t bord, std::uint32_t place,
                                        std::uint32_t indicateur);
[[nodiscard]] std::string LibelleSequence(const TypeInfosBase& infos, std::uint32_t sequence);
[[nodiscard]] bool IndicateurSequence(const TypeInfosBase& infos, std::uint32_t sequence, std::uint32_t indicateur);
// The times are compared as reals; the name is cut to 3 characters first.
[[nodiscard]] TResultatReglage SetHeurePlace(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t bord,
                                             std::uint32_t place, double heure);
[[nodiscard]] TResultatReglage SetIndicateurHeurePlace(TContexteApplication& contexte, TypeInfosBase& infos,
                                                       std::uint32_t bord, std::uint32_t place, bool valeur,
                                                       std::uint32_t indicateur);
[[nodiscard]] TResultatReglage SetLibelleSequence(TContexteApplication& contexte, TypeInfosBase& infos,
                                                  std::uint32_t sequence, std::string_view texte);
[[nodiscard]] TResultatReglage SetIndicateurSequence(TContexteApplication& contexte, TypeInfosBase& infos,
                                                     std::uint32_t sequence, std::uint32_t indicateur, bool valeur);
// The text of a place time of the current base (empty without one).
[[nodiscard]] std::string TexteHeurePlace(TContexteApplication& contexte, std::uint32_t bord, std::uint32_t place);
// The same of base n, whichever base is current (-1: the current base; empty without base n).
[[nodiscard]] std::string TexteHeurePlace(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t bord,
                                          std::uint32_t place);

// ---------------------------------------------------------------------------
// The whole tables

// The place times sized to the grid (PasParJour + 1 entries an edge, new entries zero) or
// dropped with it.
void AllouerHeuresPlaces(TypeInfosBase& infos);
void LibererHeuresPlaces(TypeInfosBase& infos);
// The sequence names sized to the grid (SequencesParJour entries, new entries zero), or
// dropped: those of the record, or of base n.
void AllouerSequences(TypeInfosBase& infos);
void LibererSequences(TypeInfosBase& infos);
void LibererSequences(TContexteApplication& contexte, std::int32_t numeroBase);
// Every sequence S named S + 1 and shown on both outputs: through the setters on the
// current base (the first refusal stops and is answered), or in place on a record.
[[nodiscard]] TResultatReglage ReinitialiserSequences(TContexteApplication& contexte);
void ReinitialiserSequencesSurPlace(TypeInfosBase& infos);
// The place times of the current base changed from place P, through the setters (the first
// refusal stops and is answered):
// - `definir` without `propager` (or the time 0): edge B of place P takes the time;
// - `definir` with `propager`: edge B of place P moves to the time and every later time
//   (and the end of place P) moves by as much;
// - not `definir`: the day recomputed from place P, whose start takes the time, one step a
//   place, the display flags on the sequence boundaries (on the afternoon's when
//   RecommencerHeuresPleines is on and the afternoon does not begin on one).
[[nodiscard]] TResultatReglage ModifierHeuresPlaces(TContexteApplication& contexte, std::uint32_t place,
                                                    std::uint32_t bord, bool propager, double heure, bool definir);
// The same on a record: through the orders when it is the current base's, in place otherwise.
[[nodiscard]] TResultatReglage ModifierHeuresPlaces(TContexteApplication& contexte, TypeInfosBase& infos,
                                                    std::uint32_t place, std::uint32_t bord, bool propager,
                                                    double heure, bool definir);
// The first place of the record (of base n) (a sequence start when asked) whose start hour is
// at least the hour of the time (minutes not compared; places without a start text skipped);
// when none starts at or before the last sequence's first place, the place before the middle
// of the day, at least 0 (0 without base n).
[[nodiscard]] std::int32_t PlaceDepuisHeure(const TypeInfosBase& infos, bool debutsSequences, double heure);
[[nodiscard]] std::int32_t PlaceDepuisHeure(TContexteApplication& contexte, std::int32_t numeroBase,
                                            bool debutsSequences, double heure);

// The reading steps of the place times: after the place times of the current layout, each
// text written from its time; after those of an older layout, each time read from its text.
// Both size the tables to the grid first.
void CompleterEtapesLectureHeuresPlaces(TEtapesLectureInfosBase& etapes);
// The model's module: installs and removes those steps.
void InitialiserHeuresPlaces();
void FinaliserHeuresPlaces();

}  // namespace brevanor
