/*
 * Builds the list of ready-made date spans offered with a start and an end date, and keeps the
 * chosen dates and the selected entry in step. Initialiser stores the dates, fills the list,
 * brings the chosen dates within the bounds, then looks for an entry with the same two dates.
 * After that, each accepted user change adjusts the dates, updates Selection and ends by calling
 * the owner's callback; Initialiser itself notifies nobody. Dates are doubles counting days, so a
 * week's last day is its first plus 6.
 */
#include "daily/windows/models/ChoixDateModele.h"

#include <array>
#include <cmath>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/Periodes.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_SemaineEnCours{"FrameChoixDateDebutFin_RS_SemaineEnCours", "Semaine en cours"};
// The length kept of a period's name before the run's number.
constexpr std::uint32_t LargeurNomRun = 27;

std::string choixTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

}  // namespace

std::vector<TPeriodeCalendrierChoix> PeriodesCalendriersChoixDates(TNetBase* base) {
  std::vector<TPeriodeCalendrierChoix> liste;
  if (base == nullptr) return liste;
  const auto periodes = TPeriode::Periodes(base, 2);
  const std::uint32_t nombre = TCalendrier::Nombre(base);
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang);
    if (calendrier == 0) continue;
    // The periods are read once and walked again for each calendar, so a period related to two
    // calendars is listed twice, once at each calendar's rank.
    for (const auto& [numero, article] : periodes)
      if (TPeriode::ExisteRelation(base, numero, calendrier))
        liste.push_back({TPeriode::GetNom(base, numero), article.DomainePeriode});
  }
  return liste;
}

void TChoixDatesModele::Initialiser(double debutAnnee, double finAnnee, double dateMin, double dateMax,
                                    double dateDebut, double dateFin,
                                    const std::vector<TPeriodeCalendrierChoix>& calendriers) {
  DebutAnnee = debutAnnee;
  FinAnnee = finAnnee;
  Min = dateMin;
  Max = dateMax;
  Debut = dateDebut;
  Fin = dateFin;
  // The order matters: Selectionner compares the final dates with the finished list, so it has to
  // come after both the filling and the bounds.
  RemplirPeriodes(calendriers);
  AppliquerBornes();
  Selectionner();
}

void TChoixDatesModele::RemplirPeriodes(const std::vector<TPeriodeCalendrierChoix>& calendriers) {
  ListePeriodes.clear();
  // The whole year is offered only when the bounds contain all of it; it is never shortened to
  // fit.
  if (DebutAnnee >= Min && FinAnnee <= Max)
    ListePeriodes.push_back({choixTraduit("FicAbsenAnneeComplete"), DebutAnnee, FinAnnee});
  const double t = Aujourdhui ? std::floor(Aujourdhui()) : 0;
  if (Min <= t && t <= Max) ListePeriodes.push_back({choixTraduit("FicAbsenAujourdhui"), t, t});
  // Whole weeks elapsed since the year's first day: with today 10 days after DebutAnnee, k is 1
  // and the span runs from DebutAnnee + 7 to DebutAnnee + 13.
  const double k = std::trunc(std::trunc(t - DebutAnnee) / 7);
  const double s = DebutAnnee + 7 * k;
  if (s >= Min && s + 6 <= Max) ListePeriodes.push_back({TexteRessource(RS_SemaineEnCours), s, s + 6});
  for (const TPeriodeCalendrierChoix& p : calendriers) AjouterPeriodeCalendrier(p);
  AjouterMois();
}

void TChoixDatesModele::AjouterPeriodeCalendrier(const TPeriodeCalendrierChoix& periode) {
  TypeDomaineHebdomadaire reste = periode.Semaines;
  // A period covering the entire year gets no entry of its own.
  if (reste == TypeDomaineHebdomadaire::AnneeEntiere()) return;
  std::vector<TypeIntervalleSemaines> runs;
  for (TypeIntervalleSemaines r = TMethodesDomaine::PremierIntervalle(reste); r.Premiere != 0;
       r = TMethodesDomaine::PremierIntervalle(reste)) {
    runs.push_back(r);
    // Taking the run's weeks out of the local copy is what moves the loop on: the next call then
    // finds the following run, and a first week of 0 means none is left.
    for (std::int32_t s = r.Premiere; s <= r.Derniere; ++s) reste.Exclure(s);
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // The run's number is added after the cut, so a long name cannot push it out. A period in one
    // piece keeps its name whole and unnumbered.
    const std::string nom =
        runs.size() == 1 ? periode.Nom
                         : TexteCoupe(periode.Nom + " (", LargeurNomRun) + std::to_string(i + 1) + ")";
    // Weeks count from 1. Weeks 3 to 5 give DebutAnnee + 14 to DebutAnnee + 34, the 6 reaching the
    // last day of the last week.
    ListePeriodes.push_back({nom, DebutAnnee + 7.0 * (runs[i].Premiere - 1), DebutAnnee + 7.0 * (runs[i].Derniere - 1) + 6});
  }
}

void TChoixDatesModele::AjouterMois() {
  static constexpr std::array<const char*, 12> cles{
      "WinParamLongJanvier", "WinParamLongFevrier", "WinParamLongMars",      "WinParamLongAvril",
      "WinParamLongMai",     "WinParamLongJuin",    "WinParamLongJuillet",   "WinParamLongAout",
      "WinParamLongSeptembre", "WinParamLongOctobre", "WinParamLongNovembre", "WinParamLongDecembre"};
  if (Max < Min) return;
  const platform::TDateJMA a = platform::DecoderDate(Min);
  const platform::TDateJMA b = platform::DecoderDate(Max);
  // The loop header has no step; the end of the body moves to the next month and carries into the
  // next year after December.
  for (int annee = a.Annee, mois = a.Mois; annee < b.Annee || (annee == b.Annee && mois <= b.Mois);) {
    double debut = platform::EncoderDate(annee, mois, 1);
    double fin = platform::EncoderDate(annee, mois, platform::JoursDuMois(annee, mois));
    // Only the first and last months can be shortened. With bounds of 10 September and 5 November
    // the entries are 10 to 30 September, all of October and 1 to 5 November.
    if (debut < std::floor(Min)) debut = std::floor(Min);
    if (fin > std::floor(Max)) fin = std::floor(Max);
    ListePeriodes.push_back({Formater("%s %d", {choixTraduit(cles[static_cast<std::size_t>(mois - 1)]), annee}), debut, fin});
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
}

void TChoixDatesModele::AppliquerBornes() {
  // A start on the last day allowed is a span of that day: only a start past it is replaced.
  if (Debut < Min || Debut > Max) Debut = Min;
  // Each date is corrected on its own, an outside end falling back to the last day allowed.
  if (Fin < Min || Fin > Max) Fin = Max;
}

// The match is exact on both dates, and the first one wins when two entries cover the same span,
// so the filling order decides which name is shown.
void TChoixDatesModele::Selectionner() {
  Selection = -1;
  for (std::size_t i = 0; i < ListePeriodes.size(); ++i)
    if (ListePeriodes[i].DateDebut == Debut && ListePeriodes[i].DateFin == Fin) {
      Selection = static_cast<int>(i);
      return;
    }
}

std::string TChoixDatesModele::NomPeriodeSelectionnee() const {
  return Selection >= 0 ? ListePeriodes[static_cast<std::size_t>(Selection)].Nom : std::string{};
}

void TChoixDatesModele::Signaler() const {
  if (SurChangement) SurChangement(Debut, Fin);
}

void TChoixDatesModele::ChoisirPeriode(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= ListePeriodes.size()) return;
  Debut = ListePeriodes[static_cast<std::size_t>(index)].DateDebut;
  Fin = ListePeriodes[static_cast<std::size_t>(index)].DateFin;
  // Set directly rather than through Selectionner, which would jump to an earlier entry having the
  // same dates.
  Selection = index;
  Signaler();
}

// The end is pushed along when the new start passes it: with an end of day 10, a start of day 12
// gives the span 12 to 12. ChangerFin does the same the other way, so neither leaves an inverted
// span.
void TChoixDatesModele::ChangerDebut(double date) {
  Debut = date;
  if (Debut > Fin) Fin = Debut;
  Selectionner();
  Signaler();
}

void TChoixDatesModele::ChangerFin(double date) {
  Fin = date;
  if (Debut > Fin) Debut = Fin;
  Selectionner();
  Signaler();
}

}  // namespace brevanor
