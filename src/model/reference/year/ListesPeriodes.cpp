/*
 * Finds which alternations belong to one period of a calendar and to no other period of it, and
 * builds, per base, two sorted lists of period entries. The lists live in the base's context,
 * found by base number, so nothing is built or read without a base and a context.
 * ConstruireListePeriodesCalendrier has to fill a rank before ListePeriodesTemporaire can return
 * entries for it, and each build replaces the former list. In mode 0 the build also calls
 * AlternanceDePeriode, which reads the relations. The date and alternation texts are plain
 * formatting and touch no list.
 */
#include "model/reference/year/ListesPeriodes.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "core/objects/Format.h"
#include "core/services/QoComparaisons.h"
#include "kernel/Traduire.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TEntree = TEntreePeriodeTemporaire;

// By base number, the two lists (index rank − 1); a list without entries is not kept.
using TListesPeriodesEtat = TEtatsParBase<std::array<std::unique_ptr<std::vector<TEntree>>, 2>>;
// Only the address of this constant serves, as the key of these lists in the context; its value is
// not read.
const char listesPeriodesCle = 0;

// The builder passes creer as true; readers pass false and have to expect null for a base that has
// no lists yet.
std::array<std::unique_ptr<std::vector<TEntree>>, 2>* listesDeBase(TNetBase* base, bool creer) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TContexteApplication& c = *base->Contexte();
  return creer ? &TListesPeriodesEtat::Obtenir(c, &listesPeriodesCle, base->GetNumero())
               : TListesPeriodesEtat::Trouver(c, &listesPeriodesCle, base->GetNumero());
}

// Falls back to 0 when the base, its context or the reference service is absent, so the caller
// still gets one number.
std::uint32_t listesAlternanceVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  return r != nullptr ? r->AlternanceVide() : 0;
}

// The order of sorted index arrays: more elements first, then the first difference.
int listesComparer(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  // Size decides before content: {9} comes before {1, 2}, although 9 is greater than 1.
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  // Both sizes are equal here, so one index is in range for both arrays: {3, 5} against {3, 4}
  // gives 1.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  return 0;
}

std::string listesDate(double jour) {
  const platform::TDateJMA d = platform::DecoderDate(jour);
  static constexpr std::array<const char*, 12> cles{
      "WinParamLongJanvier", "WinParamLongFevrier", "WinParamLongMars",     "WinParamLongAvril",
      "WinParamLongMai",     "WinParamLongJuin",    "WinParamLongJuillet",  "WinParamLongAout",
      "WinParamLongSeptembre", "WinParamLongOctobre", "WinParamLongNovembre", "WinParamLongDecembre"};
  // The name stays empty when the decoded month is outside 1 to 12; the same test keeps the index
  // inside the table.
  std::string mois;
  if (d.Mois >= 1 && d.Mois <= 12) TraduireCle(cles[static_cast<std::size_t>(d.Mois - 1)], mois);
  // The second remainder brings a negative year into 0 to 99 as well: 2024 gives 24, while -1
  // gives -1, then 99.
  const std::int32_t an = ((d.Annee % 100) + 100) % 100;
  // The two digits are written one by one so that a leading zero stays: 2005 ends in "05".
  return Formater("%d %s %s", {d.Jour, mois, std::string{static_cast<char>('0' + an / 10), static_cast<char>('0' + an % 10)}});
}

// The runs of consecutive weeks of a set, in week order.
std::vector<TypeDomaineHebdomadaire> listesPlages(const TypeDomaineHebdomadaire& d) {
  std::vector<TypeDomaineHebdomadaire> plages;
  std::int32_t debut = 0;
  // The loop goes one step past the last week: there dedans is false, which closes a run that
  // reaches the end of the year. Weeks 1, 2, 3 and 5 give the runs 1 to 3 and 5 to 5.
  for (std::int32_t s = 1; s <= DerniereSemaineAnnee + 1; ++s) {
    const bool dedans = s <= DerniereSemaineAnnee && d.Contient(s);
    if (dedans && debut == 0) debut = s;
    if (!dedans && debut != 0) {
      plages.push_back(TypeDomaineHebdomadaire::Intervalle(debut, s - 1));
      debut = 0;
    }
  }
  return plages;
}

}  // namespace

std::vector<std::uint32_t> AlternancesPropresALaPeriode(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  const auto relations = RelationsAlternancePeriodeCalendrier(base);
  bool liees = false;
  std::set<std::uint32_t> propres;
  for (const auto& paire : relations) {
    const auto& r = paire.second;
    if (r.NumeroPeriode != periode || r.NumeroCalendrier != calendrier) continue;
    liees = true;
    const std::uint32_t alternance = r.NumeroAlternance;
    // One other period of the same calendar using the alternation is enough to drop it. If period
    // 5 has alternations 1 and 3 and period 6 has 1, period 5 keeps only 3.
    const bool autre = std::any_of(relations.begin(), relations.end(), [&](const auto& x) {
      return x.second.NumeroCalendrier == calendrier && x.second.NumeroAlternance == alternance &&
             x.second.NumeroPeriode != periode;
    });
    if (!autre) propres.insert(r.NumeroAlternance);
  }
  // Two cases must stay apart: no relation at all gives an empty list, while a period that shares
  // all its alternations gives a list of one number, which AlternanceDePeriode then returns as a
  // single result.
  if (!liees) return {};
  if (propres.empty()) return {listesAlternanceVide(base)};
  // The set yields ascending numbers without duplicates, the form listesComparer expects.
  return {propres.begin(), propres.end()};
}

std::uint32_t AlternanceDePeriode(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  const auto liste = AlternancesPropresALaPeriode(base, periode, calendrier);
  if (liste.size() == 1) return liste.front();
  const auto annee = AlternancesPropresALaPeriode(base, TPeriode::NumeroAnneeComplete(base), 0);
  // An empty list is never the greater one, so a period not related to the calendar ends at
  // AucuneAlternanceTrouvee.
  if (listesComparer(liste, annee) > 0) {
    IAlternancesPeriodes* s = AlternancesPeriodes(base);
    return s != nullptr ? s->AlternanceDeCle("WinAlternanceH") : AucuneAlternanceTrouvee;
  }
  return AucuneAlternanceTrouvee;
}

std::string TexteDateDebutPeriode(const TypeDomaineHebdomadaire& semaines, double premierJour, std::int32_t decalage) {
  const std::int32_t s = TMethodesDomaine::PremiereSemaine(semaines);
  if (s == 0) return {};
  // Weeks count from 1, hence s - 1: week 3 with no offset starts 14 days after premierJour.
  return listesDate(premierJour + decalage + 7.0 * (s - 1));
}

std::string TexteDateFinPeriode(const TypeDomaineHebdomadaire& semaines, double premierJour, std::int32_t decalage) {
  const std::int32_t s = TMethodesDomaine::DerniereSemaine(semaines);
  if (s == 0) return {};
  // The 6 leads from the first to the last day of the week: week 3 with no offset ends 20 days
  // after premierJour.
  return listesDate(premierJour + decalage + 7.0 * (s - 1) + 6);
}

void ConstruireListePeriodesCalendrier(TNetBase* base, std::int32_t rang, std::uint32_t calendrier, std::int32_t mode,
                                       const TypeDomaineHebdomadaire& feriees) {
  // Tested before the lists are obtained, so that a wrong rank neither creates state nor indexes
  // outside the two lists.
  if (rang != 1 && rang != 2) return;
  auto* listes = listesDeBase(base, true);
  if (listes == nullptr) return;
  // Built apart and moved in at the end, so the former list stays whole until the new one is
  // sorted.
  auto liste = std::make_unique<std::vector<TEntree>>();
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  // Asking for the whole year and skipping it below drops it even when it is the calendar's only
  // period; with false it would then be kept.
  for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendrier, true)) {
    if (p == annee) continue;
    TypePeriode a;
    if (!TPeriode::LireArticle(base, p, a)) continue;
    const std::string nom = LireTexteCourt(&a.Libelle), abreviation = LireTexteCourt(&a.Abreviation);
    // The weeks stay in one set here, even with gaps. A period without weeks still gets its entry
    // in this mode, but gives none in the modes that work by runs.
    if (mode == 4) {
      liste->push_back({nom, abreviation, a.DomainePeriode, 0, 0, 0, p});
      continue;
    }
    const auto plages = listesPlages(a.DomainePeriode);
    // Worked out once per period, since it does not depend on the run and walks the relations.
    const std::uint32_t alternance = mode == 0 ? AlternanceDePeriode(base, p, calendrier) : 0;
    for (std::size_t i = 0; i < plages.size(); ++i) {
      TEntree e;
      e.Semaines = plages[i];
      if (mode != 1) {
        e.Periode = p;
        e.Libelle = nom;
        if (mode == 3 && plages.size() > 1)
          e.Libelle = TexteCoupe(Formater("%s (%d)", {nom, static_cast<std::int32_t>(i + 1)}), LargeurLibellePeriode);
      }
      if (mode == 0) {
        e.Abreviation = abreviation;
        e.Alternance = alternance;
        e.NombreSemaines = static_cast<std::uint32_t>(NombreSemainesComptees(plages[i], feriees));
        // A run from week 10 to 14 with one holiday week counts 4 weeks and gets the key 1004.
        e.Cle = static_cast<std::uint32_t>(TMethodesDomaine::PremiereSemaine(plages[i])) * 100 + e.NombreSemaines;
      }
      liste->push_back(std::move(e));
    }
  }
  // Entries with equal names fall back on their weeks; in mode 1 the names are all empty, so the
  // weeks alone set the order.
  std::sort(liste->begin(), liste->end(), [](const TEntree& x, const TEntree& y) {
    if (const int c = platform::ComparerTexteLocale(x.Libelle, y.Libelle); c != 0) return c < 0;
    return ComparerDomaine(&x.Semaines, &y.Semaines, 7) < 0;
  });
  (*listes)[static_cast<std::size_t>(rang - 1)] = liste->empty() ? nullptr : std::move(liste);
}

// The caller gets a copy, which a later rebuild does not change.
std::vector<TEntreePeriodeTemporaire> ListePeriodesTemporaire(TNetBase* base, std::int32_t rang) {
  auto* listes = listesDeBase(base, false);
  if (listes == nullptr || (rang != 1 && rang != 2)) return {};
  const auto& l = (*listes)[static_cast<std::size_t>(rang - 1)];
  return l != nullptr ? *l : std::vector<TEntree>{};
}

std::uint32_t NombreEntreesListePeriodes(TNetBase* base, std::int32_t rang) {
  return static_cast<std::uint32_t>(ListePeriodesTemporaire(base, rang).size());
}

std::string TexteAlternanceEntree(const std::string& code, std::uint32_t numerateur, std::uint32_t nombreSemaines) {
  if (code.empty() || numerateur == 0) return "?";
  return Formater("%s  ( %d/%d )", {code, numerateur, nombreSemaines});
}

}  // namespace brevanor
