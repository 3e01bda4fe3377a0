#include "core/objects/Calendrier.h"

#include <algorithm>
#include <cmath>

#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesCalendrier, TCustomTracable)

namespace {

// The whole day of a date, held within the years 1 to 9999 (NaN: day 0): a date read from
// outside may be any number, and day counts must not overflow.
std::int32_t Jour(double date) {
  if (std::isnan(date)) return 0;
  return static_cast<std::int32_t>(std::trunc(std::clamp(date, -693593.0, 2958465.0)));
}

// Floor division by 7 of a day difference.
std::int32_t DiviserPlancher7(std::int32_t jours) { return jours >= 0 ? jours / 7 : -((-jours + 6) / 7); }

// The first day of the month at index m, counted from January of the year (1 = January,
// 13 = January of the next year, 0 = December of the year before).
double PremierJourMois(std::int32_t annee, std::int32_t m) {
  const std::int32_t k = m - 1;
  const std::int32_t decalage = k >= 0 ? k / 12 : -((-k + 11) / 12);
  return platform::EncoderDate(annee + decalage, k - 12 * decalage + 1, 1);
}

}  // namespace

std::int32_t TMethodesCalendrier::NombreJoursDuMois(std::int32_t annee, std::int32_t mois) {
  return platform::JoursDuMois(annee, mois);
}

std::int32_t TMethodesCalendrier::NumeroSemaine(bool calendaire, double date, double debut) {
  if (calendaire) return platform::SemaineIso(date);
  return DiviserPlancher7(Jour(date) - Jour(debut)) + 1;
}

double TMethodesCalendrier::JourProche(std::int32_t jour, double date) {
  return Jour(date) + ((jour + 10 - platform::JourDeLaSemaine(date)) % 7) - 3;
}

double TMethodesCalendrier::JourProcheDecale(std::int32_t jour, double date) {
  return Jour(date) + ((jour + 9 - platform::JourDeLaSemaine(date)) % 7) - 3;
}

std::string TMethodesCalendrier::SemaineEnTexte(std::int32_t semaine, bool calendaire, double debut) {
  if (calendaire) return std::to_string(platform::SemaineIso(debut + 7.0 * semaine - 7));
  return std::to_string(semaine);
}

std::int32_t TMethodesCalendrier::MoisDeRang(std::int32_t rang, double debut) {
  std::int32_t m = platform::DecoderDate(debut).Mois + rang - 1;
  if (m > 12) m -= 12;
  return m;
}

double TMethodesCalendrier::DebutDeMois(std::int32_t rang, bool lundi, double debut) {
  const platform::TDateJMA s = platform::DecoderDate(debut);
  const double premier = PremierJourMois(s.Annee, s.Mois + rang - 1);
  if (!lundi) return premier;
  // Monday is week day 2: go back to it.
  return premier - ((platform::JourDeLaSemaine(premier) + 5) % 7);
}

double TMethodesCalendrier::DateDansSemaine(std::int32_t semaine, std::int32_t jour, double debut) {
  const std::int32_t c = platform::JourDeLaSemaine(debut);
  return debut + 7.0 * semaine - 7 + (jour - c + (jour < c ? 7 : 0));
}

std::string TMethodesCalendrier::DebutSemaineEnTexte(std::int32_t semaine, double debut) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, debut + 7.0 * semaine);
}

std::string TMethodesCalendrier::NomDuMois(std::int32_t mois, bool longue, bool capitale) {
  if (mois < 1 || mois > 12) return {};
  platform::RelireParametresRegionaux();
  const auto p = platform::ParametresRegionaux();
  const std::string& nom = longue ? p->MoisLongs[static_cast<std::size_t>(mois - 1)]
                                  : p->MoisCourts[static_cast<std::size_t>(mois - 1)];
  return capitale ? platform::MajusculeInitiale(nom) : nom;
}

TypeIntervalleSemaines TMethodesCalendrier::SemainesDuMois(std::int32_t rang, double debut, bool limite) {
  const std::int32_t s = Jour(debut);
  const std::int32_t premierJour = Jour(DebutDeMois(rang, false, debut));
  const std::int32_t dernierJour = Jour(DebutDeMois(rang + 1, false, debut)) - 1;
  TypeIntervalleSemaines r;
  r.Premiere = std::max((premierJour - s) / 7 + 1, 1);
  r.Derniere = (dernierJour - s) / 7 + 1;
  if (limite) r.Derniere = std::min(r.Derniere, DerniereSemaineAnnee);
  return r;
}

TypeMoisDeSemaine TMethodesCalendrier::MoisDeSemaine(std::int32_t semaine, double debut) {
  const platform::TDateJMA s = platform::DecoderDate(debut);
  const double premierJour = Jour(debut) + 7.0 * semaine - 7;
  const double dernierJour = premierJour + 6;
  const platform::TDateJMA f = platform::DecoderDate(premierJour);
  const platform::TDateJMA l = platform::DecoderDate(dernierJour);
  // The month that holds at least four of the week's days.
  const bool dansPremier = (f.Mois == l.Mois && f.Annee == l.Annee) || l.Jour < 4;
  const std::int32_t mois = dansPremier ? f.Mois : l.Mois;
  const std::int32_t annee = dansPremier ? f.Annee : l.Annee;
  std::int32_t m = mois;
  if (annee != s.Annee || (semaine == DerniereSemaineAnnee && mois == s.Mois)) m += 12;
  const double finDuMois = PremierJourMois(s.Annee, m + 1) - 1;

  TypeMoisDeSemaine r;
  r.Rang = m - s.Mois + 1;
  const TypeIntervalleSemaines semaines = SemainesDuMois(r.Rang, debut, false);
  r.PremiereSemaine = semaines.Premiere;
  r.DerniereSemaine = semaines.Derniere;
  // A week that holds at most three days of the month counts for the month beside it.
  const std::int32_t jourPremier = platform::JourDeLaSemaine(DebutDeMois(r.Rang, false, debut));
  if (r.Rang > 1 && (jourPremier == 6 || jourPremier == 7 || jourPremier == 1)) ++r.PremiereSemaine;
  const std::int32_t jourFin = platform::JourDeLaSemaine(finDuMois);
  if (r.Rang <= 12 && jourFin >= 2 && jourFin <= 4) --r.DerniereSemaine;
  r.DerniereSemaine = std::min(r.DerniereSemaine, DerniereSemaineAnnee);
  r.Mois = (m - 1) % 12 + 1;
  return r;
}

}  // namespace brevanor
