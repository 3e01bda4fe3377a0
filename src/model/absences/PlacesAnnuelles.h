#pragma once
// The year places of the absences: day index from the school year's first date times the
// steps per day, plus the step (week W holds (W - 1) x 7 x S to W x 7 x S - 1, the weekday of
// day D is D mod 7 in the school week's order). Conversions between year places, grid places
// (over the worked days of one week), weeks and dates, and the searches of open places (a
// worked weekday that is no public holiday; the step itself is not tested). Computed in signed
// 64 bits: the last open place before the first day of a year that starts on a day off is -1.
#include <cstdint>
#include <optional>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "platform/Dates.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TNetBase;

// A place of one week and whether its day is worked (not: the grid's not-placed value).
struct TPlaceOuvree {
  std::uint32_t Place = 0;
  bool Ouvree = false;
};
// A year place taken apart: its week and its grid place.
struct TPlaceDeSemaine {
  std::int32_t Semaine = 0;
  std::uint32_t Place = 0;
  bool Ouvree = false;
  friend bool operator==(const TPlaceDeSemaine&, const TPlaceDeSemaine&) = default;
};

// A span of dates (whole days, both included).
struct TPeriodeDates {
  double Debut = 0;
  double Fin = 0;
  friend bool operator==(const TPeriodeDates&, const TPeriodeDates&) = default;
};
// What bounds the absence displays of a session: consultation access (the access level 2 given
// at login) and, then, the weeks shown before and after today's week (the base's consultation
// settings).
struct TAccesPeriodeAbsences {
  bool Consultation = false;
  std::int32_t SemainesAvant = 0;
  std::int32_t SemainesApres = 0;
};

// The year places of one base: its grid and its public holidays (none without a base).
class TPlacesAnnuelles {
 public:
  explicit TPlacesAnnuelles(TNetBase* base);
  TPlacesAnnuelles(const TGrilleSemaine& grille, TNetBase* base) : Grille(grille), Base(base) {}

  std::uint32_t PasParJour() const { return Grille.PasParJour; }
  std::uint32_t PasParSemaine() const { return 7 * Grille.PasParJour; }
  // Grid place G on the seven days: G + S x the days off met before its worked day.
  std::uint32_t PlaceSurSeptJours(std::uint32_t place) const;
  // The reverse for a seven-day place; not worked: false and the not-placed value.
  TPlaceOuvree PlaceSurJoursOuvres(std::uint32_t placeSeptJours) const;
  // Grid place G of week W on the year's scale (PlaceAnnuelleAucune off the grid or the year).
  std::uint32_t PlaceAnnuelle(std::uint32_t place, std::int32_t semaine) const;
  // The same with the week first.
  std::uint32_t PlaceAnnuelleDeSemaine(std::int32_t semaine, std::uint32_t place) const { return PlaceAnnuelle(place, semaine); }
  TPlaceDeSemaine DecomposerPlaceAnnuelle(std::int64_t placeAnnuelle) const;
  // The week of the place; empty when its day is not worked.
  TypeDomaineHebdomadaire DomaineDePlaceAnnuelle(std::int64_t placeAnnuelle) const;
  double DateDePlaceAnnuelle(std::int64_t placeAnnuelle) const;
  std::int64_t PlaceAnnuelleDeDate(double date) const;
  double DateDePlace(std::uint32_t place, std::int32_t semaine) const;
  // Its year, month and day.
  platform::TDateJMA DecoderDatePlace(std::uint32_t place, std::int32_t semaine) const;
  // The weekday (0 to 6) of the date, 0 being the year's first date's.
  std::uint32_t JourDeLaSemaine(double date) const;
  std::uint32_t JourDePlaceAnnuelle(std::int64_t placeAnnuelle) const;

  bool EstPlaceOuvree(std::int64_t placeAnnuelle) const;
  bool EstPlaceFeriee(std::uint32_t place, std::int32_t semaine) const;
  // Backwards from the day of Y, the first open day not before the first date: its last step;
  // -1 when there is none.
  std::int64_t DernierePlaceOuvreeAvant(std::int64_t placeAnnuelle) const;
  // Forwards from the day of Y, the first open day: its step 0 (it may lie past the year).
  std::int64_t PremierePlaceOuvreeApres(std::int64_t placeAnnuelle) const;
  std::int64_t PlaceOuvreeAuPlusTard(std::int64_t placeAnnuelle) const;
  std::int64_t PlaceOuvreeAuPlusTot(std::int64_t placeAnnuelle) const;
  // The first place from A up to B on a worked weekday, and the last one from B down to it;
  // none when the range holds no worked place (public holidays are no obstacle here).
  std::optional<std::pair<TPlaceDeSemaine, TPlaceDeSemaine>> BornesOuvreesEntrePlaces(std::int64_t debut,
                                                                                       std::int64_t fin) const;
  // The weeks from that of the date of A to that of the date of B (empty outside 1 to 52).
  TypeDomaineHebdomadaire DomaineEntrePlaces(std::int64_t debut, std::int64_t fin) const;

  // The text of an absence from year place A to B: "dd/mm de <start> à <end>" on one day,
  // otherwise "dd/mm à <start> au dd/mm à <end>" (the words from the dictionary, the end time
  // that of B's step, the day's end for its last step).
  std::string TexteIntervalleAbsence(std::int64_t debut, std::int64_t fin) const;

  // The school year's first and last dates (the last of the 52 weeks when the base has none).
  double PremiereDate() const;
  double DerniereDate() const;
  // A window's remembered span kept within [min, max]: an unset span (start 0) becomes the first
  // and seventh day of today's week (week 1 when today is before min, the week of max when after),
  // then a start or an end outside the bounds becomes the nearer bound.
  TPeriodeDates BornesSemaineCourante(TPeriodeDates periode, double min, double max, double aujourdhui) const;
  // The span the absence displays show: the school year; in consultation access, from the first
  // day of today's week (today clipped to the year) less the weeks before, to its seventh day
  // plus the weeks after, clipped to the year.
  TPeriodeDates PeriodeAbsencesAffichee(double aujourdhui, const TAccesPeriodeAbsences& acces) const;
  // The weeks of that span.
  TypeDomaineHebdomadaire DomainePeriodeAbsencesAffichee(double aujourdhui, const TAccesPeriodeAbsences& acces) const;
  // A week chooser's week kept within the span: its first and seventh day (none when the week
  // is not one of 1 to 52) through BornesSemaineCourante, and the week of the start found.
  std::int32_t BornerSemaine(std::int32_t semaine, const TPeriodeDates& bornes, double aujourdhui) const;

 private:
  bool JourOuvert(std::int64_t jour) const;

  TGrilleSemaine Grille;
  TNetBase* Base;
};

}  // namespace brevanor
