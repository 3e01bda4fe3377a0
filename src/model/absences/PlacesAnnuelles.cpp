// The year places of the absences over a base's grid and public holidays.
#include "model/absences/PlacesAnnuelles.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
// Rounds the quotient towards minus infinity, where plain integer division rounds towards zero.
// With b = 10, -1 gives -(10 / 10 - 0) = -1 and -11 gives -(20 / 10) = -2, so a place before the
// school year falls on the day or week before it, not on the first one. b must be positive.
std::int64_t paDivision(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Remainder that goes with paDivision, between 0 and b - 1 even for a negative a: -1 by 10 gives
// 9, the last step of the previous day.
std::int64_t paReste(std::int64_t a, std::int64_t b) { return a - paDivision(a, b) * b; }
}  // namespace

TPlacesAnnuelles::TPlacesAnnuelles(TNetBase* base) : Grille(GrilleDeBase(base)), Base(base) {}

// Walks the seven days until the worked day that holds the place is reached, counting the days off
// met on the way. With 10 steps a day and day 2 off, place 25 has rank 2, which is day 3, so one
// day off is added: 35. A place past the last worked day gets all the days off added and lands at
// or after 7 x the steps per day.
std::uint32_t TPlacesAnnuelles::PlaceSurSeptJours(std::uint32_t place) const {
  const std::uint32_t s = Grille.PasParJour;
  if (s == 0) return place;
  const std::uint32_t rang = place / s;
  std::uint32_t ouvres = 0, autres = 0;
  for (std::uint32_t jour = 0; jour < 7 && ouvres < rang + 1; ++jour)
    if (Grille.JourOuvre(jour))
      ++ouvres;
    else
      ++autres;
  return place + s * autres;
}

// Takes out one day's steps for each day off before the place's day. With the same grid, 35 is on
// day 3 with one day off before it and gives 25 back, while 20 to 29 belong to the day off and
// give the not-placed value.
TPlaceOuvree TPlacesAnnuelles::PlaceSurJoursOuvres(std::uint32_t placeSeptJours) const {
  const std::uint32_t s = Grille.PasParJour;
  if (s == 0) return {Grille.PlaceNonPlacee, false};
  const std::uint32_t jour = placeSeptJours / s;
  if (!Grille.JourOuvre(jour)) return {Grille.PlaceNonPlacee, false};
  std::uint32_t autres = 0;
  for (std::uint32_t j = 0; j < jour; ++j)
    if (!Grille.JourOuvre(j)) ++autres;
  return {placeSeptJours - s * autres, true};
}

std::uint32_t TPlacesAnnuelles::PlaceAnnuelle(std::uint32_t place, std::int32_t semaine) const {
  return brevanor::PlaceAnnuelle(Grille, place, semaine);
}

// Splits with the floor helpers, so weeks count from 1 and places before the year get week 0 or
// less. With 10 steps a day and day 2 off, 105 is week 105 / 70 + 1 = 2 with remainder 35, hence
// grid place 25. A grid without steps gives week 0, not worked.
TPlaceDeSemaine TPlacesAnnuelles::DecomposerPlaceAnnuelle(std::int64_t placeAnnuelle) const {
  const std::int64_t parSemaine = PasParSemaine();
  if (parSemaine == 0) return {};
  const TPlaceOuvree p = PlaceSurJoursOuvres(static_cast<std::uint32_t>(paReste(placeAnnuelle, parSemaine)));
  return {static_cast<std::int32_t>(paDivision(placeAnnuelle, parSemaine) + 1), p.Place, p.Ouvree};
}

TypeDomaineHebdomadaire TPlacesAnnuelles::DomaineDePlaceAnnuelle(std::int64_t placeAnnuelle) const {
  TypeDomaineHebdomadaire d;
  const TPlaceDeSemaine p = DecomposerPlaceAnnuelle(placeAnnuelle);
  if (p.Ouvree) d.Inclure(p.Semaine);
  return d;
}

double TPlacesAnnuelles::DateDePlaceAnnuelle(std::int64_t placeAnnuelle) const {
  if (Grille.PasParJour == 0) return Grille.DebutAnnee;
  // The floor matters for -1, the answer of a search that found no open day: it gives the day
  // before the year's start, not the start itself.
  return Grille.DebutAnnee + static_cast<double>(paDivision(placeAnnuelle, Grille.PasParJour));
}

std::int64_t TPlacesAnnuelles::PlaceAnnuelleDeDate(double date) const {
  // Both dates are floored before the subtraction, so a time of day cannot shift the day count.
  // The result is step 0 of the day, negative before the year's start.
  const auto jours = static_cast<std::int64_t>(std::floor(date)) - static_cast<std::int64_t>(std::floor(Grille.DebutAnnee));
  return jours * Grille.PasParJour;
}

double TPlacesAnnuelles::DateDePlace(std::uint32_t place, std::int32_t semaine) const {
  const std::uint32_t y = PlaceAnnuelle(place, semaine);
  const std::int64_t parSemaine = PasParSemaine();
  // A place off the grid or the year gives the year's first date, so the date alone does not tell
  // that case from a real first day.
  if (y == PlaceAnnuelleAucune || parSemaine == 0) return Grille.DebutAnnee;
  return Grille.DebutAnnee + 7.0 * static_cast<double>(y / parSemaine) +
         static_cast<double>((y % parSemaine) / Grille.PasParJour);
}

platform::TDateJMA TPlacesAnnuelles::DecoderDatePlace(std::uint32_t place, std::int32_t semaine) const {
  return platform::DecoderDate(DateDePlace(place, semaine));
}

std::uint32_t TPlacesAnnuelles::JourDeLaSemaine(double date) const {
  const auto jours = static_cast<std::int64_t>(std::floor(date)) - static_cast<std::int64_t>(std::floor(Grille.DebutAnnee));
  // A date before the year's start still gets a weekday from 0 to 6: the day just before it is 6.
  return static_cast<std::uint32_t>(paReste(jours, 7));
}

std::uint32_t TPlacesAnnuelles::JourDePlaceAnnuelle(std::int64_t placeAnnuelle) const {
  return JourDeLaSemaine(DateDePlaceAnnuelle(placeAnnuelle));
}

bool TPlacesAnnuelles::JourOuvert(std::int64_t jour) const {
  const double date = std::floor(Grille.DebutAnnee) + static_cast<double>(jour);
  // The argument is a day index from the year's start, not a year place. Without a base the
  // weekday alone decides.
  return Grille.JourOuvre(static_cast<std::uint32_t>(paReste(jour, 7))) && (Base == nullptr || !EstJourFerie(Base, date));
}

bool TPlacesAnnuelles::EstPlaceOuvree(std::int64_t placeAnnuelle) const {
  return Grille.PasParJour != 0 && JourOuvert(paDivision(placeAnnuelle, Grille.PasParJour));
}

bool TPlacesAnnuelles::EstPlaceFeriee(std::uint32_t place, std::int32_t semaine) const {
  const std::uint32_t y = PlaceAnnuelle(place, semaine);
  // The none value is ruled out before the conversion, which would otherwise read it as a very
  // distant place.
  return y != PlaceAnnuelleAucune && Base != nullptr && EstJourFerie(Base, DateDePlaceAnnuelle(y));
}

std::int64_t TPlacesAnnuelles::DernierePlaceOuvreeAvant(std::int64_t placeAnnuelle) const {
  const std::int64_t s = Grille.PasParJour;
  if (s == 0) return -1;
  // The search starts on the place's own day. If that day is open the answer is its last step,
  // which may come after the place: with 10 steps a day, 25 gives 29.
  std::int64_t jour = paDivision(placeAnnuelle, s);
  while (jour >= 0 && !JourOuvert(jour)) --jour;
  return jour < 0 ? -1 : jour * s + s - 1;
}

std::int64_t TPlacesAnnuelles::PremierePlaceOuvreeApres(std::int64_t placeAnnuelle) const {
  const std::int64_t s = Grille.PasParJour;
  if (s == 0) return placeAnnuelle;
  std::int64_t jour = paDivision(placeAnnuelle, s);
  // A grid without a worked day would never end the walk: a year of days at most.
  for (std::int64_t pas = 0; pas < 366 && !JourOuvert(jour); ++pas) ++jour;
  // When the place's own day is open this goes back to its first step, 25 giving 20. If the walk
  // stops at its limit, the day returned has not been found open.
  return jour * s;
}

std::int64_t TPlacesAnnuelles::PlaceOuvreeAuPlusTard(std::int64_t placeAnnuelle) const {
  // The test comes first because the search moves to a day's last step: a place on an open day
  // must be kept as it is.
  return EstPlaceOuvree(placeAnnuelle) ? placeAnnuelle : DernierePlaceOuvreeAvant(placeAnnuelle);
}

std::int64_t TPlacesAnnuelles::PlaceOuvreeAuPlusTot(std::int64_t placeAnnuelle) const {
  // Here too an open place is returned unchanged, where the search would bring it back to step 0
  // of its day.
  return EstPlaceOuvree(placeAnnuelle) ? placeAnnuelle : PremierePlaceOuvreeApres(placeAnnuelle);
}

std::optional<std::pair<TPlaceDeSemaine, TPlaceDeSemaine>> TPlacesAnnuelles::BornesOuvreesEntrePlaces(
    std::int64_t debut, std::int64_t fin) const {
  if (Grille.PasParJour == 0) return std::nullopt;
  std::int64_t a = debut;
  while (a <= fin && !DecomposerPlaceAnnuelle(a).Ouvree) ++a;
  if (a > fin) return std::nullopt;
  // Place a is known to be worked by now, so this backward walk stops there at the latest and both
  // bounds exist.
  std::int64_t b = fin;
  while (b >= a && !DecomposerPlaceAnnuelle(b).Ouvree) --b;
  return std::make_pair(DecomposerPlaceAnnuelle(a), DecomposerPlaceAnnuelle(b));
}

TypeDomaineHebdomadaire TPlacesAnnuelles::DomaineEntrePlaces(std::int64_t debut, std::int64_t fin) const {
  return TMethodesDomaine::DomaineEntreDates(DateDePlaceAnnuelle(debut), DateDePlaceAnnuelle(fin), Grille.DebutAnnee);
}

std::string TPlacesAnnuelles::TexteIntervalleAbsence(std::int64_t debut, std::int64_t fin) const {
  const std::int64_t s = Grille.PasParJour;
  TContexteApplication* contexte = Base != nullptr ? Base->Contexte() : nullptr;
  // The start (edge 0) or the end (edge 1) of the place's step.
  const auto heure = [&](std::int64_t place, bool finDuPas) {
    if (contexte == nullptr || s == 0) return std::string();
    // The hour is looked up by the step within the day: with 10 steps a day, place 25 asks for
    // step 5.
    return TexteHeurePlace(*contexte, Base->GetNumero(), finDuPas ? 1 : 0, static_cast<std::uint32_t>(paReste(place, s)));
  };
  const auto date = [&](std::int64_t place) { return platform::FormaterDate("dd/mm", DateDePlaceAnnuelle(place)); };
  const std::string a = TraduireOuCle("FicGrAbsStrAAccent");
  // Floor division decides whether both ends share a day: with 10 steps, 12 and 15 are both on day
  // 1, while 12 and 25 are on days 1 and 2. No space is added after the dictionary words, so any
  // gap there comes from their own text.
  if (s != 0 && paDivision(debut, s) == paDivision(fin, s))
    return date(debut) + " " + TraduireOuCle("FicGrAbsStrde") + heure(debut, false) + " " + a + heure(fin, true);
  return date(debut) + " " + a + heure(debut, false) + " " + TraduireOuCle("FicGrAbsStrAu") + date(fin) + " " + a +
         heure(fin, true);
}

double TPlacesAnnuelles::PremiereDate() const { return std::floor(Grille.DebutAnnee); }

double TPlacesAnnuelles::DerniereDate() const {
  const double premiere = PremiereDate();
  // An end date before the start counts as unset, and the last day is then 363 days after the
  // first. The result is therefore never before PremiereDate, which the clamp in
  // PeriodeAbsencesAffichee needs.
  return Grille.FinAnnee >= premiere ? std::floor(Grille.FinAnnee) : premiere + 52 * 7 - 1;
}

TPeriodeDates TPlacesAnnuelles::BornesSemaineCourante(TPeriodeDates periode, double min, double max,
                                                      double aujourdhui) const {
  if (periode.Debut == 0) {
    const double premiere = PremiereDate();
    const double jour = std::floor(aujourdhui);
    const double repere = jour < min ? premiere : (jour > max ? std::floor(max) : jour);
    // Moves the reference day back to the first day of its school week: 17 days into the year
    // gives floor(17 / 7) = 2, so the span runs from day 14 to day 20.
    periode.Debut = premiere + 7 * std::floor((repere - premiere) / 7);
    periode.Fin = periode.Debut + 6;
  }
  // The default week passes through these tests too and may be cut. A start outside the bounds on
  // either side becomes min, and an end outside on either side becomes max: with bounds 10 to 20,
  // a span of 25 to 31 becomes 10 to 20.
  if (periode.Debut < min || periode.Debut > max) periode.Debut = min;
  if (periode.Fin < min || periode.Fin > max) periode.Fin = max;
  return periode;
}

TPeriodeDates TPlacesAnnuelles::PeriodeAbsencesAffichee(double aujourdhui, const TAccesPeriodeAbsences& acces) const {
  const double premiere = PremiereDate(), derniere = DerniereDate();
  if (!acces.Consultation) return {premiere, derniere};
  const double jour = std::clamp(std::floor(aujourdhui), premiere, derniere);
  const double semaine = premiere + 7 * std::floor((jour - premiere) / 7);
  // Negative week counts are taken as 0. With today on day 17, its week starts on day 14; one week
  // before and one after give day 7 to day 27, before the cut to the year.
  return {std::max(premiere, semaine - 7.0 * std::max(acces.SemainesAvant, 0)),
          std::min(derniere, semaine + 6 + 7.0 * std::max(acces.SemainesApres, 0))};
}

TypeDomaineHebdomadaire TPlacesAnnuelles::DomainePeriodeAbsencesAffichee(double aujourdhui,
                                                                         const TAccesPeriodeAbsences& acces) const {
  const TPeriodeDates p = PeriodeAbsencesAffichee(aujourdhui, acces);
  // The year's last date may lie past the 52 weeks: the weeks stop at the last one.
  return TMethodesDomaine::DomaineEntreDates(p.Debut, std::min(p.Fin, PremiereDate() + 52 * 7 - 1), Grille.DebutAnnee);
}

std::int32_t TPlacesAnnuelles::BornerSemaine(std::int32_t semaine, const TPeriodeDates& bornes, double aujourdhui) const {
  const double premiere = PremiereDate();
  TPeriodeDates p;
  // A week outside 1 to 52 leaves the start at 0, which BornesSemaineCourante reads as unset and
  // replaces with today's week.
  if (semaine >= 1 && semaine <= 52) {
    p.Debut = premiere + 7.0 * (semaine - 1);
    p.Fin = p.Debut + 6;
  }
  p = BornesSemaineCourante(p, bornes.Debut, bornes.Fin, aujourdhui);
  // The week comes from the start after bounding. If the bounds begin on day 10, asking for week 1
  // moves the start from day 0 to day 10, and floor(10 / 7) + 1 gives week 2.
  return std::clamp(static_cast<std::int32_t>(std::floor((p.Debut - premiere) / 7)) + 1, 1, 52);
}

}  // namespace brevanor
