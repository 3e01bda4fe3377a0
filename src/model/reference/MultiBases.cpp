#include "model/reference/MultiBases.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// Day numbers the calendar holds: 0001-01-01 to 9999-12-31.
constexpr std::int64_t multiBasesPremierJour = -693593;
constexpr std::int64_t multiBasesDernierJour = 2958465;

bool multiBasesJourValide(std::int64_t jour) { return jour >= multiBasesPremierJour && jour <= multiBasesDernierJour; }

std::optional<std::int64_t> multiBasesJour(double date) {
  if (!std::isfinite(date)) return std::nullopt;
  const double j = std::floor(date);
  if (j < multiBasesPremierJour || j > multiBasesDernierJour) return std::nullopt;
  return static_cast<std::int64_t>(j);
}

// The day of the school week (0 its first weekday) of a day.
std::uint32_t multiBasesJourSemaine(const TGrilleSemaine& g, std::int64_t jour) {
  const int jourSemaine = platform::JourDeLaSemaine(static_cast<double>(jour));  // 1 Sunday .. 7 Saturday
  return static_cast<std::uint32_t>((jourSemaine - static_cast<int>(g.PremierJourSemaine) + 14) % 7);
}

bool multiBasesOuvert(const TGrilleSemaine& g, std::int64_t jour) { return g.JourOuvre(multiBasesJourSemaine(g, jour)); }

// The open days of the grid's week among the days a to b, both included.
std::int64_t multiBasesCompter(const TGrilleSemaine& g, std::int64_t a, std::int64_t b) {
  if (b < a) return 0;
  const std::int64_t semaines = (b - a + 1) / 7;
  std::int64_t n = semaines * NombreJoursOuvres(g, 7);
  for (std::int64_t j = a + 7 * semaines; j <= b; ++j) n += multiBasesOuvert(g, j) ? 1 : 0;
  return n;
}

// The day reached from a day by k open days of the grid (each step one day forward, then
// over the days that are not open); none when the grid has no open day or the calendar ends.
std::optional<std::int64_t> multiBasesAvancer(const TGrilleSemaine& g, std::int64_t jour, std::int64_t k) {
  if (k <= 0) return jour;
  const std::int64_t parSemaine = NombreJoursOuvres(g, 7);
  if (parSemaine == 0 || k > (multiBasesDernierJour - multiBasesPremierJour)) return std::nullopt;
  const auto pas = [&](std::int64_t& j) {
    do ++j;
    while (!multiBasesOuvert(g, j));
  };
  pas(jour);
  --k;
  // From an open day, seven days further is the open day parSemaine steps further.
  jour += 7 * (k / parSemaine);
  for (std::int64_t i = 0; i < k % parSemaine; ++i) pas(jour);
  if (!multiBasesJourValide(jour)) return std::nullopt;
  return jour;
}

// The count of the target's open days up to a day: the day held into the target's school
// year, then moved on to an open day of the target; the open days from max(start, first
// day of the year) to it. 0 when the target has no open day.
std::int64_t multiBasesOuvertsCible(const TGrilleSemaine& cible, std::int64_t debut, std::int64_t jour) {
  if (NombreJoursOuvres(cible, 7) == 0) return 0;
  const std::int64_t premier = multiBasesJour(cible.DebutAnnee).value_or(multiBasesPremierJour);
  const std::int64_t dernier = multiBasesJour(cible.FinAnnee).value_or(multiBasesDernierJour);
  std::int64_t e = std::max(std::min(jour, dernier), premier);
  while (!multiBasesOuvert(cible, e)) ++e;  // at most six days
  return multiBasesCompter(cible, std::max(debut, premier), e);
}

std::int32_t multiBasesVersPlace(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()
             ? static_cast<std::int32_t>(v)
             : PlaceDateeAucune;
}

bool multiBasesParametresValides(const TConversionDatee& c) {
  return c.CreneauxParJourSource > 0 && c.CreneauxParHeureSource > 0 && c.CreneauxParHeureCible > 0 &&
         multiBasesJour(c.DateDebut).has_value();
}

struct TCreneauxMultiBases {
  TDuree Source, Cible;
};
TCreneauxMultiBases multiBasesCreneaux(const TGrilleSemaine& s, const TGrilleSemaine& t, const TConversionDatee& c) {
  return {TDuree(s.LongueurHeure / c.CreneauxParHeureSource), TDuree(t.LongueurHeure / c.CreneauxParHeureCible)};
}

}  // namespace

void EmpilerBaseCourante(TContexteApplication& contexte) {
  contexte.EmpilerBaseCourante(contexte.NumeroBaseCourante());
}

bool DepilerBaseCourante(TContexteApplication& contexte) { return contexte.DepilerBaseCourante(); }

bool ArrondirMinutesAuPasDeBase(TContexteApplication& contexte, std::int32_t& minutes, std::int32_t base,
                                bool auMoinsUnPas) {
  const std::int32_t pas = TDuree(GrilleDeNumero(contexte, base).LongueurPas).EnUnites(1440);
  if (pas <= 0 || minutes % pas == 0) return false;
  std::int32_t m = minutes / pas * pas;
  if (minutes < 0) m -= pas;  // down, also below zero
  if (m == 0 && auMoinsUnPas) m = pas;
  minutes = m;
  return true;
}

bool ArrondirDureeAuPasDeBase(TContexteApplication& contexte, TDuree& duree, std::int32_t base, bool auMoinsUnPas) {
  std::int32_t minutes = duree.EnUnites(1440);
  if (!ArrondirMinutesAuPasDeBase(contexte, minutes, base, auMoinsUnPas)) return false;
  duree.DepuisUnites(1440, minutes);
  return true;
}

std::uint32_t ConvertirPlaceEntreBases(const TGrilleSemaine& s, const TGrilleSemaine& t, std::uint32_t place,
                                       std::int32_t decalageHeures) {
  const std::uint32_t aucune = t.PlacesParSemaine();
  if (s.PasParJour == 0 || t.PasParJour == 0 || place >= s.PlacesParSemaine()) return aucune;
  const std::uint32_t j = JourOuvreNumero(s, place / s.PasParJour);
  if (j >= 7) return aucune;  // no open day of that rank in the source week
  const std::uint32_t jt = (j + s.PremierJourSemaine + 7 - t.PremierJourSemaine) % 7;
  const TDuree decalage = TDuree::Multiplier(TDuree(s.LongueurPas), static_cast<std::int32_t>(place % s.PasParJour));
  const std::int64_t g = std::int64_t{TOutilDuree::NombreDePasGrille(decalage, TDuree(t.LongueurPas))} +
                         std::int64_t{decalageHeures} * t.PasParHeure;
  if (!t.JourOuvre(jt) || g < 0 || g >= t.PasParJour) return aucune;
  const std::uint64_t r = std::uint64_t{NombreJoursOuvres(t, jt)} * t.PasParJour + static_cast<std::uint64_t>(g);
  return r < aucune ? static_cast<std::uint32_t>(r) : aucune;
}

std::uint32_t ConvertirPlaceEntreBases(TContexteApplication& contexte, std::uint32_t place, std::int32_t baseSource,
                                       std::int32_t baseCible, std::int32_t decalageHeures) {
  return ConvertirPlaceEntreBases(GrilleDeNumero(contexte, baseSource), GrilleDeNumero(contexte, baseCible), place,
                                  decalageHeures);
}

bool ConvertirPlageDateeEntreBases(const TGrilleSemaine& s, const TGrilleSemaine& t, const TConversionDatee& c,
                                   std::int32_t& debut, std::int32_t& fin) {
  if (!multiBasesParametresValides(c) || debut < 0 || fin < 0) {
    debut = fin = PlaceDateeAucune;
    return false;
  }
  const std::int64_t d = *multiBasesJour(c.DateDebut);
  const std::int64_t premierCible = multiBasesJour(t.DebutAnnee).value_or(multiBasesPremierJour);
  const TCreneauxMultiBases creneaux = multiBasesCreneaux(s, t, c);
  const std::int32_t v = c.CreneauxParJourSource;
  const std::int64_t vt = c.CreneauxParJourCible;

  std::int64_t nouveauDebut = PlaceDateeAucune;
  if (const auto jour = multiBasesAvancer(s, d, debut / v)) {
    std::int32_t creneau = debut % v;
    if (!multiBasesOuvert(t, *jour) || *jour < premierCible) creneau = 0;
    const std::int64_t n = multiBasesOuvertsCible(t, d, *jour);
    if (n > 0)
      nouveauDebut = TOutilDuree::ConvertirPasEntreGrilles(creneau, creneaux.Source, TOutilDuree::ArrondiSuperieur,
                                                           creneaux.Cible) +
                     (n - 1) * vt;
  }
  std::int64_t nouvelleFin = PlaceDateeAucune;
  const auto jourFin = multiBasesAvancer(s, d, fin / v);
  // A range that ends before the target's school year has no counterpart there.
  if (const auto jour = jourFin && *jourFin >= premierCible ? jourFin : std::nullopt) {
    std::int32_t creneau = fin % v;
    if (!multiBasesOuvert(t, *jour)) creneau = -1;
    const std::int64_t f = multiBasesOuvertsCible(t, d, *jour);
    // An end without counterpart marks the end itself.
    if (f > 1 || (f == 1 && creneau >= 0))
      nouvelleFin = TOutilDuree::ConvertirPasEntreGrilles(creneau + 1, creneaux.Source, TOutilDuree::ArrondiInferieur,
                                                          creneaux.Cible) +
                    vt * (f - 1) - 1;
  }
  debut = multiBasesVersPlace(nouveauDebut);
  fin = multiBasesVersPlace(nouvelleFin);
  return !(fin < debut || debut == PlaceDateeAucune || fin == PlaceDateeAucune);
}

bool ConvertirPlageDateeEntreBases(TContexteApplication& contexte, std::int32_t baseSource, std::int32_t baseCible,
                                   const TConversionDatee& c, std::int32_t& debut, std::int32_t& fin) {
  return ConvertirPlageDateeEntreBases(GrilleDeNumero(contexte, baseSource), GrilleDeNumero(contexte, baseCible), c,
                                       debut, fin);
}

std::int32_t ConvertirPlaceDateeEntreBases(const TGrilleSemaine& s, const TGrilleSemaine& t,
                                           const TConversionDatee& c, std::int32_t place) {
  if (!multiBasesParametresValides(c) || place < 0) return PlaceDateeAucune;
  const std::int64_t d = *multiBasesJour(c.DateDebut);
  const std::int32_t v = c.CreneauxParJourSource;
  const auto jour = multiBasesAvancer(s, d, place / v);
  if (!jour) return PlaceDateeAucune;
  const std::int64_t premier = multiBasesJour(t.DebutAnnee).value_or(multiBasesPremierJour);
  const std::int64_t dernier = multiBasesJour(t.FinAnnee).value_or(multiBasesDernierJour);
  if (!multiBasesOuvert(t, *jour) || *jour < premier || *jour > dernier) return PlaceDateeAucune;
  std::int64_t q = place;
  // Places count the source's open days: those before the target's year are taken off.
  if (d < premier) q -= multiBasesCompter(s, d, premier - 1) * v;
  if (q < std::numeric_limits<std::int32_t>::min()) return PlaceDateeAucune;
  const TCreneauxMultiBases creneaux = multiBasesCreneaux(s, t, c);
  q = TOutilDuree::ConvertirPasEntreGrilles(static_cast<std::int32_t>(q), creneaux.Source,
                                            TOutilDuree::ArrondiSuperieur, creneaux.Cible);
  // Each day before the date open in one grid only: the target's open days count, the
  // source's do not.
  const std::int64_t depuis = std::max(d, premier);
  q += std::int64_t{c.CreneauxParJourCible} *
       (multiBasesCompter(t, depuis, *jour - 1) - multiBasesCompter(s, depuis, *jour - 1));
  return multiBasesVersPlace(q);
}

std::int32_t ConvertirPlaceDateeEntreBases(TContexteApplication& contexte, std::int32_t baseSource,
                                           std::int32_t baseCible, const TConversionDatee& c, std::int32_t place) {
  return ConvertirPlaceDateeEntreBases(GrilleDeNumero(contexte, baseSource), GrilleDeNumero(contexte, baseCible), c,
                                       place);
}

}  // namespace brevanor
