/*
 * Keeps a chosen date inside a window of months or weeks around it, narrowed by an optional
 * earliest and latest day. Setting the initial date, the span or a limit leads to
 * BornerCalendrier, which works the window out from DateChoisie and hands it to DefinirBornes,
 * where the date is brought in. Dates are doubles whose whole part is the day, and 0 stands for a
 * bound that is not set.
 */
#include "ui/parameters/models/ChangementDate.h"

#include <algorithm>
#include <cmath>

#include "model/reference/year/SemaineScolaire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

double changementDateJour(double date) { return std::trunc(date); }

// The calendar's rule: a date brought up to the earliest day and down to the latest (each when set).
double changementDateBornee(double date, double minimum, double maximum) {
  // Whole days are compared, so a date on the bound's own day keeps its time; a date outside takes
  // the bound itself.
  if (minimum != 0 && changementDateJour(date) < changementDateJour(minimum)) date = minimum;
  if (maximum != 0 && changementDateJour(date) > changementDateJour(maximum)) date = maximum;
  return date;
}

}  // namespace

void InitialiserChangementDate(TypeChangementDate& demande, double maintenant, std::int32_t premierJourSemaine) {
  demande = TypeChangementDate{};
  demande.DateInitiale = demande.DateChoisie = maintenant;
  demande.PremierJourSemaine = premierJourSemaine;
}

void InitialiserChangementDate(TContexteApplication& contexte, TypeChangementDate& demande) {
  InitialiserChangementDate(demande, contexte.Maintenant(),
                            static_cast<std::int32_t>(GrilleCourante(contexte).PremierJourSemaine));
}

double DecalerMois(double date, std::int32_t mois) {
  const platform::TDateJMA j = platform::DecoderDate(date);
  // Months are counted in one row from year 0, so that adding them carries into the year. 31
  // January 2023 plus 1 gives 2023 * 12 + 0 + 1 = 24277, which is February 2023, and the day comes
  // down to 28.
  const std::int64_t rang = static_cast<std::int64_t>(j.Annee) * 12 + (j.Mois - 1) + mois;
  // Rounds down for a negative count: -1 gives year -1 and month 12, where plain division would
  // give year 0 and month 0.
  const std::int64_t annee = rang >= 0 ? rang / 12 : (rang - 11) / 12;
  const int mois1 = static_cast<int>(rang - annee * 12) + 1;
  const int a = static_cast<int>(std::clamp<std::int64_t>(annee, 1, 9999));
  return platform::EncoderDate(a, mois1, std::min(j.Jour, platform::JoursDuMois(a, mois1)));
}

TModeleChangementDate::TModeleChangementDate(double maintenant) : DateCalendrier(maintenant) {}

void TModeleChangementDate::SetDateInitiale(double date) {
  // The date is first brought into the bounds already in place; the window is then worked out
  // again around the result.
  if (date != DateCalendrier) DateCalendrier = changementDateBornee(date, BorneMin, BorneMax);
  BornerCalendrier();
}

void TModeleChangementDate::SetMoisAvant(std::int32_t mois) {
  // Going from weeks to months counts as a change even with the same number, since the unit of the
  // window differs.
  const bool change = mois != MoisAvant || ModeCalcul != 0;
  ModeCalcul = 0;
  MoisAvant = mois;
  if (change) BornerCalendrier();
}

void TModeleChangementDate::SetMoisApres(std::int32_t mois) {
  const bool change = mois != MoisApres || ModeCalcul != 0;
  ModeCalcul = 0;
  MoisApres = mois;
  if (change) BornerCalendrier();
}

void TModeleChangementDate::SetSemainesAvant(std::int32_t semaines) {
  const bool change = semaines != SemainesAvant || ModeCalcul != 1;
  ModeCalcul = 1;
  SemainesAvant = semaines;
  if (change) BornerCalendrier();
}

void TModeleChangementDate::SetSemainesApres(std::int32_t semaines) {
  const bool change = semaines != SemainesApres || ModeCalcul != 1;
  ModeCalcul = 1;
  SemainesApres = semaines;
  if (change) BornerCalendrier();
}

void TModeleChangementDate::SetDateMinimale(double date) {
  if (date == DateMin) return;
  DateMin = date;
  BornerCalendrier();
}

void TModeleChangementDate::SetDateMaximale(double date) {
  if (date == DateMax) return;
  DateMax = date;
  BornerCalendrier();
}

void TModeleChangementDate::SetPremierJourSemaine(std::int32_t jour) { PremierJour = jour; }

void TModeleChangementDate::Appliquer(const TypeChangementDate& demande) {
  // The date goes first because the setters after it work the window out around it.
  SetDateInitiale(demande.DateInitiale);
  if (demande.Mode == 0) {
    SetMoisAvant(demande.Avant);
    SetMoisApres(demande.Apres);
  } else {
    SetSemainesAvant(demande.Avant);
    SetSemainesApres(demande.Apres);
  }
  SetDateMinimale(demande.DateMinimale);
  SetDateMaximale(demande.DateMaximale);
  SetPremierJourSemaine(demande.PremierJourSemaine);
}

void TModeleChangementDate::BornerCalendrier() {
  const double d = DateChoisie();
  double minimum = 0, maximum = 0;
  if (ModeCalcul == 0) {
    minimum = DecalerMois(d, -MoisAvant);
    maximum = DecalerMois(d, MoisApres);
  } else {
    // In weeks, the earliest day goes back to the start of a week, while the latest is exactly
    // SemainesApres weeks on: 2 weeks after day 45000 is day 45014.
    minimum = DebutDeSemaine(d - 7.0 * SemainesAvant, PremierJour);
    maximum = changementDateJour(d) + 7.0 * SemainesApres;
  }
  // The limits can narrow the window but not widen it.
  if (DateMin != 0) minimum = std::max(minimum, DateMin);
  if (DateMax != 0) maximum = std::min(maximum, DateMax);
  DefinirBornes(minimum, maximum);
}

void TModeleChangementDate::DefinirBornes(double minimum, double maximum) {
  // As the calendar does: each new bound brings its date in.
  BorneMin = minimum;
  if (BorneMin != 0 && changementDateJour(DateCalendrier) < changementDateJour(BorneMin)) DateCalendrier = BorneMin;
  // If the bounds cross, the date ends on the latest one here, while DateChoisie, which tests the
  // earliest last, answers the earliest.
  BorneMax = maximum;
  if (BorneMax != 0 && changementDateJour(DateCalendrier) > changementDateJour(BorneMax)) DateCalendrier = BorneMax;
}

double TModeleChangementDate::DateChoisie() const {
  double d = DateCalendrier;
  if (BorneMax > 0 && changementDateJour(d) > changementDateJour(BorneMax)) d = BorneMax;
  if (BorneMin > 0 && changementDateJour(d) < changementDateJour(BorneMin)) d = BorneMin;
  return d;
}

// Moves the date only; the window stays as it was.
void TModeleChangementDate::ChoisirJour(double date) { DateCalendrier = changementDateBornee(date, BorneMin, BorneMax); }

int TModeleChangementDate::PremierJourCalendrier() const {
  // Days 1 to 7 become 0 to 6; any other value, such as 0, gives 1.
  return PremierJour >= 1 && PremierJour <= 7 ? PremierJour - 1 : 1;
}

}  // namespace brevanor
