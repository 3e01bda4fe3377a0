// The periods seen from their calendars: the names of a period's calendars, the standard
// period tests, the periods of one fortnight, the periods held by two dates, and the visits
// of the periods with their visitors.
#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

namespace {

// Gives the translated text of a key by value, so it can be compared or returned directly in an
// expression.
std::string pcTraduit(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// The period and calendar of a standard test: the period's record when C exists, is not
// custom and is related to P, and P's root name is a standard name of C's model other than
// the whole-year name; false otherwise.
bool pcStandard(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier, TypePeriode& article) {
  // The tests run from the calendar to the period and stop at the first failure, so article is to
  // be read only after a true result; on false it may not have been filled.
  TypeCalendrier c;
  if (!TCalendrier::LireArticle(base, calendrier, c) || c.ModeleCalendrier == MC_Personnalise ||
      !TPeriode::ExisteRelation(base, periode, calendrier) || !TPeriode::LireArticle(base, periode, article))
    return false;
  // The root name is tested, not the current one, so a renamed period still counts as standard.
  const std::string racine = LireTexteCourt(&article.LibelleRacine);
  if (racine.empty() || racine == LibelleAnneeComplete) return false;
  static constexpr const char* trimestres[] = {"WinPeriodeTrimestre1", "WinPeriodeTrimestre2", "WinPeriodeTrimestre3"};
  static constexpr const char* semestres[] = {"WinPeriodeSemestre1", "WinPeriodeSemestre2"};
  // The keys are translated at comparison time, so the stored root name must equal the text the
  // translation gives now.
  const auto est = [&](const auto& cles) {
    return std::any_of(std::begin(cles), std::end(cles), [&](const char* cle) { return racine == pcTraduit(cle); });
  };
  // The && binds tighter than the ?:, so a calendar that is neither trimestrial nor semestrial
  // ends in false.
  return c.ModeleCalendrier == MC_Trimestriel ? est(trimestres) : c.ModeleCalendrier == MC_Semestriel && est(semestres);
}

// True when nothing of semaines is left once domaine is removed; an empty semaines is therefore
// inside any domain.
bool pcDansDomaine(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& domaine) {
  return (semaines - domaine).EstVide();
}

// Week s begins at debutAnnee + 7 * (s - 1), and both bounds are compared with first days of
// weeks. With a year start of 1000 and weeks 3 to 5, d1 must be at most 1014 and d2 at least 1028.
// A first week of 0 answers true whatever the dates.
bool pcEntreDates(const TypePeriode& article, double debutAnnee, double d1, double d2) {
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(article.DomainePeriode);
  const std::int32_t derniere = TMethodesDomaine::DerniereSemaine(article.DomainePeriode);
  if (premiere == 0) return true;
  return d1 <= debutAnnee + 7.0 * (premiere - 1) && d2 >= debutAnnee + 7.0 * (derniere - 1);
}

// The cast is unchecked: donnees must point to a TPeriodesVisitees, which the caller owns.
TPeriodesVisitees& pcVisitees(void* donnees) { return *static_cast<TPeriodesVisitees*>(donnees); }

}  // namespace

std::string NomsCalendriersDePeriode(TNetBase* base, std::uint32_t periode) {
  if (!TPeriode::Existe(base, periode)) return {};
  // A whole-year period gets one fixed label in place of the list of its calendars.
  if (TPeriode::EstAnneeComplete(base, periode)) return pcTraduit("WinCalendrierAnneeComplete");
  std::string noms;
  for (std::uint32_t c : TPeriode::CalendriersDeLaPeriode(base, periode)) {
    if (!noms.empty()) noms += ", ";
    noms += TCalendrier::GetNom(base, c);
  }
  return noms;
}

bool EstPeriodeStandardNonRenommee(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  TypePeriode p;
  // The && order matters: p is compared only once pcStandard has filled it. A period that is not
  // standard fails both this test and the renamed one.
  return pcStandard(base, periode, calendrier, p) && LireTexteCourt(&p.Libelle) == LireTexteCourt(&p.LibelleRacine);
}

bool EstPeriodeStandardRenommee(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  TypePeriode p;
  return pcStandard(base, periode, calendrier, p) && LireTexteCourt(&p.Libelle) != LireTexteCourt(&p.LibelleRacine);
}

std::vector<std::uint32_t> PeriodesDUneQuinzaine(TNetBase* base, const std::vector<std::uint32_t>& calendriers) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  // Duplicates from periods shared by several calendars do no harm here, since this list is only
  // searched.
  std::vector<std::uint32_t> admises;
  for (std::uint32_t c : calendriers)
    for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, c, true)) admises.push_back(p);
  std::vector<std::uint32_t> liste;
  for (const auto& [n, p] : TPeriode::Periodes(base, 1)) {
    // An empty domain would pass the containment test for both fortnights, so it is dropped first.
    if (p.DomainePeriode.EstVide()) continue;
    // An empty calendriers means no filter, not an empty result.
    if (!calendriers.empty() && std::find(admises.begin(), admises.end(), n) == admises.end()) continue;
    // The whole period must fit in one fortnight. If q1 holds weeks 1, 3, 5 and q2 weeks 2, 4, 6,
    // a period on 1 and 3 is kept and one on 3 and 4 is not.
    if (pcDansDomaine(p.DomainePeriode, q1) || pcDansDomaine(p.DomainePeriode, q2)) liste.push_back(n);
  }
  // The result is in order of period number, whatever order the table index gave.
  std::sort(liste.begin(), liste.end());
  return liste;
}

TypeDomaineHebdomadaire DomaineDesPeriodesDUneQuinzaine(TNetBase* base, const std::vector<std::uint32_t>& calendriers) {
  return TPeriode::DomaineDesPeriodes(base, PeriodesDUneQuinzaine(base, calendriers));
}

bool PeriodeEntreDates(TNetBase* base, std::uint32_t periode, double d1, double d2) {
  TypePeriode p;
  return TPeriode::LireArticle(base, periode, p) && pcEntreDates(p, GrilleDeBase(base).DebutAnnee, d1, d2);
}

bool PeriodeCouranteEntreDates(TNetBase* base, double d1, double d2) {
  TNetGenre* t = TablePeriodes(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // The current period is the one under the table's cursor, so the answer depends on the last move
  // made there.
  return PeriodeEntreDates(base, TypeQo::ArticleCourant(t->Curseur()), d1, d2);
}

bool ExistePeriodeClotureeHorsDates(TNetBase* base, double d1, double d2) {
  const double debut = GrilleDeBase(base).DebutAnnee;
  for (const auto& [n, p] : TPeriode::Periodes(base, 1))
    if (p.EstCloturee != 0 && !pcEntreDates(p, debut, d1, d2)) return true;
  return false;
}

void PourChaquePeriode(TNetBase* base, std::int32_t index, TVisiteurPeriode visiteur, void* donnees, bool garder) {
  TNetGenre* t = TablePeriodes(base);
  if (t == nullptr || t->Curseur() == nullptr || visiteur == nullptr) return;
  // The periods are gathered first: a visitor may move the table.
  const auto periodes = TPeriode::Periodes(base, index);
  // Set before the first AllerA and alive until the loop ends; with garder false it receives null
  // instead of the table.
  TPositionGardee garde(garder ? t : nullptr);
  for (const auto& [n, p] : periodes) {
    // The table is placed on the period before its visitor runs; a period that can no longer be
    // reached is skipped. The article passed comes from the gathered list and is not read again
    // after the move.
    if (!t->AllerA(n)) continue;
    visiteur(base, n, p, donnees);
  }
}

void AjouterPeriodeCloturee(TNetBase*, std::uint32_t periode, const TypePeriode& article, void* donnees) {
  if (article.EstCloturee != 0) pcVisitees(donnees).Periodes.push_back(periode);
}

void AjouterPeriodeContenueDansDomaine(TNetBase*, std::uint32_t periode, const TypePeriode& article, void* donnees) {
  TPeriodesVisitees& v = pcVisitees(donnees);
  // Domaine is an input here and must be set before the visit starts, while Periodes accumulates
  // the results.
  if (pcDansDomaine(article.DomainePeriode, v.Domaine)) v.Periodes.push_back(periode);
}

void AjouterPeriodeDUnSeulCalendrier(TNetBase* base, std::uint32_t periode, const TypePeriode&, void* donnees) {
  if (TPeriode::CalendriersDeLaPeriode(base, periode).size() == 1) pcVisitees(donnees).Periodes.push_back(periode);
}

void UnirDomainePeriodeCloturee(TNetBase*, std::uint32_t, const TypePeriode& article, void* donnees) {
  // Passing a null base and period 0 is fine because UnirDomainePeriode uses neither.
  if (article.EstCloturee != 0) UnirDomainePeriode(nullptr, 0, article, donnees);
}

void UnirDomainePeriode(TNetBase*, std::uint32_t, const TypePeriode& article, void* donnees) {
  // Here donnees is a bare week domain, not a TPeriodesVisitees. It is added to, never cleared, so
  // the caller chooses its starting content.
  auto& d = *static_cast<TypeDomaineHebdomadaire*>(donnees);
  d = d | article.DomainePeriode;
}

void MarquerDebutsDePeriode(TNetBase*, std::uint32_t, const TypePeriode& article, void* donnees) {
  auto& d = *static_cast<TypeDomaineHebdomadaire*>(donnees);
  // A start is a week held whose previous week is not: weeks 3 to 5 and 8 to 9 mark 3 and 8. The
  // loop begins at the second week so that s - 1 stays within the year, hence the first week
  // itself is never marked.
  for (std::int32_t s = PremiereSemaineAnnee + 1; s <= DerniereSemaineAnnee; ++s)
    if (article.DomainePeriode.Contient(s) && !article.DomainePeriode.Contient(s - 1)) d.Inclure(s);
}

}  // namespace brevanor
