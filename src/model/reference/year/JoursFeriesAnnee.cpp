/*
 * Computes the French public holidays of civil years, creates them over a school year, and answers
 * date, week-day and week-grid questions from a base's holiday records. The queries read the
 * records afresh through JoursFeries and rely on their order by start date, so the first match is
 * the holiday that starts earliest. Grid questions take the year's dates, open days and steps per
 * day from GrilleDeBase. Generation goes day by day through CreerJourFerieSansAmenagements, which
 * creates the holiday before it removes the arrangements under it. Dates are checked as finite and
 * bounded before they are truncated to whole days for a walk.
 */
#include "model/reference/year/JoursFeriesAnnee.h"

#include <cmath>
#include <map>
#include <memory>

#include "core/objects/Calendrier.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TJfa = TypeJourFerie;

using TServicesJoursFeriesEtat = TEtatsParBase<TServicesJoursFeries>;
// The address of this constant is the key of the per-base state; nothing here reads its value.
const char servicesJoursFeriesCle = 0;

// Dates far beyond any school year (about ±27,000 years) are read as not finite: a walk never
// starts from them and their truncation stays defined.
constexpr double feriesBorneDate = 1.0e7;
// The longest stretch generated at once: ten years of days.
constexpr double feriesBorneGeneration = 3660;

bool feriesDateSure(double d) { return std::isfinite(d) && std::fabs(d) < feriesBorneDate; }
// Drops the time of day. Callers check the date with feriesDateSure first, since converting a NaN
// or an out-of-range double to an integer is undefined.
std::int64_t feriesJour(double d) { return static_cast<std::int64_t>(std::trunc(d)); }
// 0 Monday .. 6 Sunday.
std::int32_t feriesJourLundi(std::int64_t jour) {
  // JourDeLaSemaine counts from 1 for Sunday, so Sunday gives (1 + 5) % 7 = 6 and Monday (2 + 5) %
  // 7 = 0.
  return (platform::JourDeLaSemaine(static_cast<double>(jour)) + 5) % 7;
}

// Null without a base, a context or an installed service; the callers take null as no arrangements
// to find or remove.
IAmenagementsJoursFeries* feriesAmenagements(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesJoursFeries(*base->Contexte(), base->GetNumero()).Amenagements;
}

std::vector<TJfa> feriesArticles(TNetBase* base) {
  std::vector<TJfa> v;
  for (const auto& [n, j] : JoursFeries(base)) v.push_back(j);
  return v;
}

}  // namespace

TServicesJoursFeries& ServicesJoursFeries(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesJoursFeriesEtat::Obtenir(contexte, &servicesJoursFeriesCle, numeroBase);
}

// The day of the paschal full moon from the year's place in the 19-year cycle, then the first
// Sunday strictly after it.
double DimanchePaques(std::int32_t annee) {
  constexpr std::int32_t t[3] = {14, 4, 24};
  // The second modulo keeps the cycle place in 0..18 for a negative year too.
  const std::int32_t a = ((annee % 19) + 19) % 19;
  // A result above 0 and below 20 is a day of April; 0 or less runs back into March, and 23 is
  // already a March day. For 2024, a = 10 gives 4 - 10 = -6, then 25 March.
  std::int32_t d = t[a % 3] - a;
  if (d == 19)
    d = 18;
  else if (d == 22)
    d = 23;
  else if (d == -12)
    d = 17;
  if (d <= 0) d += 31;
  const double pleineLune = d < 20 ? platform::EncoderDate(annee, 4, d) : platform::EncoderDate(annee, 3, d);
  // JourDeLaSemaine is 1 on Sunday, so a full moon on a Sunday moves a whole week on. In 2024,
  // Monday 25 March gives 25 + 8 - 2, which is 31 March.
  return pleineLune + 8 - platform::JourDeLaSemaine(pleineLune);
}

// The movable feasts are fixed offsets from Easter: with Easter on 31 March 2024, + 39 is 9 May
// and + 50 is 20 May. The list is not in date order, so a search has to scan it whole.
std::array<double, 13> CalculerJoursFeriesDeLAnnee(std::int32_t annee) {
  const double paques = DimanchePaques(annee);
  auto date = [annee](int mois, int jour) { return platform::EncoderDate(annee, mois, jour); };
  return {paques,       paques + 1,    paques + 39,    paques + 49,    paques + 50,    date(1, 1),  date(5, 1),
          date(5, 8),   date(7, 14),   date(8, 15),    date(11, 1),    date(11, 11),   date(12, 25)};
}

std::uint32_t NumeroJourFerieContenantDate(TNetBase* base, double date) {
  for (const auto& [n, j] : JoursFeries(base))
    if (j.DateDebut <= date && date <= j.DateFin) return n;
  return 0;
}

bool EstJourFerie(TNetBase* base, double date) { return NumeroJourFerieContenantDate(base, date) != 0; }

// The search runs on a copy of the records, and the table moves only once a number is found; that
// is what keeps the position on a miss.
bool ChercherJourFerieContenantDate(TNetBase* base, double date) {
  const std::uint32_t n = NumeroJourFerieContenantDate(base, date);
  TNetGenre* t = TableJoursFeries(base);
  return n != 0 && t != nullptr && t->AllerA(n);
}

bool ChercherJourFerieParDateDebut(TNetBase* base, double date) { return ExisteJourFerieDebutantLe(base, date); }

std::uint32_t NombreJoursFeries(TNetBase* base) {
  TNetGenre* t = TableJoursFeries(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool ExisteJourFerieHorsAnnee(TNetBase* base, double premier, double dernier) {
  const auto feries = JoursFeries(base);
  if (feries.empty()) return false;
  // Only two records are read: the first holds the smallest start, the last the greatest start.
  // The second test stands for the whole table as long as holidays do not overlap.
  return feries.front().second.DateDebut < premier || feries.back().second.DateFin > dernier;
}

// Per holiday cut to the range: the full weeks, plus one when the days left hold the week day.
std::int32_t NombreJoursDeSemaineFeries(TNetBase* base, std::int32_t jour, double debut, double fin) {
  // Written as a negation so that a NaN bound is refused as well.
  if (!(debut <= fin)) return 0;
  std::int64_t total = 0;
  for (const auto& [n, j] : JoursFeries(base)) {
    if (!(j.DateDebut <= j.DateFin)) continue;
    const double coupeDebut = std::max(j.DateDebut, debut), coupeFin = std::min(j.DateFin, fin);
    if (coupeDebut > coupeFin || !feriesDateSure(coupeDebut) || !feriesDateSure(coupeFin)) continue;
    const std::int64_t f = feriesJour(coupeDebut), e = feriesJour(coupeFin);
    // Seven days in a row hold each week day once. The days from f + 7 * u to e number one to
    // seven, so they add at most one. From a Monday to the next Monday, e - f = 7 gives u = 1 and
    // leaves one Monday: two Mondays, but one Tuesday.
    const std::int64_t u = (e - f) / 7;
    bool reste = false;
    for (std::int64_t k = f + 7 * u; k <= e; ++k) reste = reste || feriesJourLundi(k) == jour;
    total += u + (reste ? 1 : 0);
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

// Turns the place into a date in week 1 to learn its week day, then counts that week day over the
// year. With 20 steps per day, yearly place 45 lies 45 / 20 = 2 days after the first date. The
// test on PasParJour also guards this division.
std::int32_t JoursFeriesDeLaPlace(TNetBase* base, std::uint32_t place) {
  const TGrilleSemaine g = GrilleDeBase(base);
  if (g.PasParJour == 0 || !feriesDateSure(g.DebutAnnee)) return 0;
  const std::uint32_t annuelle = PlaceAnnuelle(g, place, 1);
  if (annuelle == PlaceAnnuelleAucune) return 0;
  const std::int64_t jour = feriesJour(g.DebutAnnee) + annuelle / g.PasParJour;
  return NombreJoursDeSemaineFeries(base, feriesJourLundi(jour), g.DebutAnnee, g.FinAnnee);
}

// Walks each holiday's days that can reach a week of the year (from two weeks before its first
// date to its week 55): on a week's first day f, m = f + k is the week's last open day; the
// week counts when m is a holiday and, unless the holiday holding m is the same one, every
// open day between is a holiday. The walk goes on from m + 1.
TypeDomaineHebdomadaire SemainesFeriees(const std::vector<TypeJourFerie>& feries, const TAnneeFeriee& annee) {
  TypeDomaineHebdomadaire semaines{};
  if (!feriesDateSure(annee.Premier) || !feriesDateSure(annee.Dernier)) return semaines;
  // Looks back from the seventh day for the last open one: 4 for a week open on its first five
  // days, -1 when no day is open.
  std::int32_t k = 6;
  while (k >= 0 && !annee.Ouverts[static_cast<std::size_t>(k)]) --k;
  const std::int64_t premier = feriesJour(annee.Premier);
  auto ouvert = [&](std::int64_t jour) {
    // The + 14 keeps the remainder from going negative: with weeks starting on Monday (2), a
    // Sunday (1) gives 13 % 7 = 6.
    const std::int32_t rang = (platform::JourDeLaSemaine(static_cast<double>(jour)) - annee.PremierJourSemaine + 14) % 7;
    return annee.Ouverts[static_cast<std::size_t>(rang)];
  };
  auto contenant = [&](double jour) -> const TJfa* {
    for (const TJfa& j : feries)
      if (j.DateDebut <= jour && jour <= j.DateFin) return &j;
    return nullptr;
  };
  if (k >= 0) {
    for (const TJfa& h : feries) {
      if (!feriesDateSure(h.DateDebut) || !feriesDateSure(h.DateFin)) continue;
      // Both ends are clamped around the school year, so a record with a huge span cannot make the
      // walk long.
      std::int64_t f = std::max(feriesJour(h.DateDebut), premier - 14);
      const std::int64_t fin = std::min(feriesJour(h.DateFin), premier + 7 * 56);
      while (f <= fin) {
        if (platform::JourDeLaSemaine(static_cast<double>(f)) != annee.PremierJourSemaine) {
          ++f;
          continue;
        }
        const std::int64_t m = f + k;
        if (const TJfa* hm = contenant(static_cast<double>(m))) {
          // Compares addresses, so h and the result of contenant must point into the same vector.
          // When one holiday holds both f and m, the days between need no check.
          bool ferie = hm == &h;
          if (!ferie) {
            ferie = true;
            // Several holidays may cover the week together, such as Monday to Wednesday and
            // Thursday to Friday. A closed day outside them does not break the week.
            for (std::int64_t t = std::max(feriesJour(h.DateDebut), f); t < m && ferie; ++t)
              if (contenant(static_cast<double>(t)) == nullptr && ouvert(t)) ferie = false;
          }
          // Weeks count from 1 at the first date: with a Monday first date, the Friday 11 days
          // later gives 11 / 7 + 1 = 2.
          const std::int64_t bit = (m - premier) / 7 + 1;
          if (ferie && bit >= 1 && bit <= 55) semaines.Inclure(static_cast<std::int32_t>(bit));
        }
        f = m + 1;
      }
    }
  }
  // These closing weeks are added even when the grid has no open day. If the last date is in week
  // 44, they start at 45.
  const std::int32_t w = TMethodesCalendrier::NumeroSemaine(false, annee.Dernier, annee.Premier);
  for (std::int32_t s = std::max(w + 1, 1); s <= DerniereSemaineAnnee; ++s) semaines.Inclure(s);
  return semaines;
}

TypeDomaineHebdomadaire SemainesFeriees(TNetBase* base, const TAnneeFeriee& annee) {
  return SemainesFeriees(feriesArticles(base), annee);
}

TAnneeFeriee AnneeFerieeDeBase(TNetBase* base) {
  const TGrilleSemaine g = GrilleDeBase(base);
  TAnneeFeriee a;
  a.Premier = g.DebutAnnee;
  a.Dernier = g.FinAnnee;
  a.PremierJourSemaine = static_cast<std::int32_t>(g.PremierJourSemaine);
  a.Ouverts = g.JoursOuvres;
  return a;
}

TypeDomaineHebdomadaire SemainesFeriees(TNetBase* base) { return SemainesFeriees(base, AnneeFerieeDeBase(base)); }

// The association is added to, not cleared, so the caller decides whether it starts empty.
bool JoursFeriesSousOccupation(TNetBase* base, std::uint32_t place, const TypeDomaineHebdomadaire& semaines,
                               std::map<std::uint32_t, TypeDomaineHebdomadaire>* association) {
  const TGrilleSemaine g = GrilleDeBase(base);
  if (g.PasParJour == 0 || !feriesDateSure(g.DebutAnnee)) return false;
  const auto feries = JoursFeries(base);
  bool trouve = false;
  for (std::int32_t w = 1; w <= 55; ++w) {
    if (!semaines.Contient(w)) continue;
    const std::uint32_t annuelle = PlaceAnnuelle(g, place, w);
    if (annuelle == PlaceAnnuelleAucune) continue;
    const double jour = static_cast<double>(feriesJour(g.DebutAnnee) + annuelle / g.PasParJour);
    for (const auto& [n, j] : feries) {
      if (!(j.DateDebut <= jour && jour <= j.DateFin)) continue;
      if (association == nullptr) return true;
      trouve = true;
      (*association)[n].Inclure(w);
      // A week goes to one holiday only, the earliest starting one that holds the day.
      break;
    }
  }
  return trouve;
}

bool JourFerieDebutDansAnnee(TNetBase* base, const TypeJourFerie& jour) {
  const double premier = GrilleDeBase(base).DebutAnnee;
  // The window is 365 days counted from the first date; the grid's FinAnnee plays no part.
  return jour.DateDebut >= premier && jour.DateDebut <= premier + 364;
}

bool JourFerieFinDansAnnee(TNetBase* base, const TypeJourFerie& jour) {
  const double premier = GrilleDeBase(base).DebutAnnee;
  return jour.DateFin >= premier && jour.DateFin <= premier + 364;
}

bool JourFerieSansAmenagements(TNetBase* base, const TypeJourFerie& jour) {
  IAmenagementsJoursFeries* a = feriesAmenagements(base);
  return a == nullptr || !a->ExistentEntre(jour.DateDebut, jour.DateFin);
}

void SupprimerAmenagementsSousJourFerie(TNetBase* base, const TypeJourFerie& jour) {
  if (IAmenagementsJoursFeries* a = feriesAmenagements(base)) (void)a->SupprimerEntre(jour.DateDebut, jour.DateFin);
}

bool CreerJourFerieSansAmenagements(TNetBase* base, double debut, double fin, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  const bool ok = CreerJourFerie(base, debut, fin, resultat, mode);
  // Mode 1 only checks, so it must leave the arrangements alone, and a refused creation does too.
  // Only the requested days are cleared, not the whole joined holiday.
  if (ok && mode != 1)
    if (IAmenagementsJoursFeries* a = feriesAmenagements(base)) (void)a->SupprimerEntre(debut, fin);  // a verifier reports what stays
  return ok;
}

bool GenererJoursFeriesDeLAnneeScolaire(TNetBase* base, double premier, double dernier, bool supprimerAvant,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  // This test comes before the deletion, so a refused range leaves the existing holidays in place.
  if (!feriesDateSure(premier) || !feriesDateSure(dernier) || dernier - premier > feriesBorneGeneration) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleJourFerie, 5, NumeroAucun);
    return false;
  }
  if (supprimerAvant) (void)ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerTousLesJoursFeries", 0), nullptr);
  TResultatParCode* cumul = nullptr;
  std::int32_t annee = 0;
  std::array<double, 13> liste{};
  for (std::int64_t d = feriesJour(premier); static_cast<double>(d) < dernier; ++d) {
    const std::int32_t a = platform::DecoderDate(static_cast<double>(d)).Annee;
    // A school year usually spans two civil years, so the list is computed again when the walk
    // passes 1 January.
    if (a != annee) {
      annee = a;
      liste = CalculerJoursFeriesDeLAnnee(a);
    }
    for (double jour : liste) {
      if (jour != static_cast<double>(d)) continue;
      TResultatParCode* r = nullptr;
      if (!CreerJourFerieSansAmenagements(base, jour, jour, &r, mode))
        (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleJourFerie, 5, NumeroAucun);
      // Two entries can share a date: in 2008 Easter fell on 23 March, so Ascension was 1 May.
      // Stopping at the first match creates that day once.
      break;
    }
  }
  // The gathered errors pass to the caller when it gave a place for them, and are freed here
  // otherwise.
  if (resultat != nullptr)
    *resultat = cumul;
  else if (cumul != nullptr)
    Liberer(cumul);
  return cumul == nullptr;
}

bool GenererJoursFeriesDeLAnneeScolaire(TNetBase* base, bool supprimerAvant, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  const TGrilleSemaine g = GrilleDeBase(base);
  return GenererJoursFeriesDeLAnneeScolaire(base, g.DebutAnnee, g.FinAnnee, supprimerAvant, resultat, mode);
}

}  // namespace brevanor
