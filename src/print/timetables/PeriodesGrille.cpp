/*
 * Finds the periods that cut a resource's timetable into separate grids and puts them in order. A
 * set is first collected from the resource's calendar, then listed in the period table's order or
 * calendar by calendar; the second listing starts from the first. The holiday test at the end
 * stands apart from these.
 */
#include "print/timetables/PeriodesGrille.h"

#include <algorithm>

#include "model/courses/Calendriers.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/ImprimableGrilleProgramme.h"

namespace brevanor {

std::uint32_t CalendrierDeRessourceImp(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp) {
  // A student is replaced by his class, number and kind together, before the calendar is looked
  // up; without a class the answer is 0.
  if (genreImp == EleveImp) {
    numero = TRelationRessourceEleve::ClasseDEleve(base, numero);
    if (numero == 0) return 0;
    genreImp = ClasseImp;
  }
  return TCalendrier::DeRessource(base, TConvertisseurGenre::GenreDeGenreImp(genreImp), numero);
}

void PeriodesDeRessourceImp(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp, std::set<std::uint32_t>& periodes) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto visiter = [&](std::uint32_t calendrier) {
    // The set takes a period once, even when several calendars are linked to it.
    for (const auto& [p, article] : TPeriode::Periodes(base, 3))
      if (!(article.DomainePeriode == annee) && TPeriode::ExisteRelation(base, p, calendrier)) periodes.insert(p);
  };
  if (const std::uint32_t c = CalendrierDeRessourceImp(base, numero, genreImp); c != 0) {
    visiter(c);
    return;
  }
  // Calendars are numbered from 1, which leaves 0 free to mean none.
  for (std::uint32_t c = 1; c <= TCalendrier::Nombre(base); ++c) visiter(c);
}

void PeriodesDansLOrdre(TNetBase* base, const std::set<std::uint32_t>& periodes, std::vector<std::uint32_t>& liste) {
  liste.clear();
  for (const auto& [p, article] : TPeriode::Periodes(base, 3))
    if (periodes.contains(p)) liste.push_back(p);
}

void PeriodesParCalendrier(TNetBase* base, const std::set<std::uint32_t>& periodes, std::vector<std::uint32_t>& liste) {
  liste.clear();
  std::set<std::uint32_t> prises;
  std::vector<std::uint32_t> calendriers;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;  // (period, calendar) taken
  for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base)) {
    // Only the first link of a period counts: links (4,1), (4,2), (5,2) keep (4,1) and (5,2), so
    // period 4 is listed under calendar 1 alone. A period without a link is left out.
    if (!periodes.contains(r.NumeroPeriode) || prises.contains(r.NumeroPeriode)) continue;
    prises.insert(r.NumeroPeriode);
    liens.emplace_back(r.NumeroPeriode, r.NumeroCalendrier);
    if (std::ranges::find(calendriers, r.NumeroCalendrier) == calendriers.end()) calendriers.push_back(r.NumeroCalendrier);
  }
  if (calendriers.empty()) return;
  std::vector<std::uint32_t> ordre;
  PeriodesDansLOrdre(base, prises, ordre);
  if (calendriers.size() == 1) {
    liste = ordre;
    return;
  }
  std::ranges::sort(calendriers);
  // Calendars go by ascending number and, inside each, periods keep the table's order.
  for (std::uint32_t c : calendriers)
    for (std::uint32_t p : ordre)
      if (std::ranges::find(liens, std::pair{p, c}) != liens.end() && std::ranges::find(liste, p) == liste.end())
        liste.push_back(p);
}

bool EstJourFerieDeSemaine(TNetBase* base, std::uint32_t jour, const TypeDomaineHebdomadaire& semaines) {
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
  // A first week below 1 ends the test before the holiday lookup.
  return premiere >= 1 && TSourcesGrillesZOK::EstJourFerie(base, jour, premiere);
}

}  // namespace brevanor
