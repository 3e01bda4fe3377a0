// The facade operations that place courses on the grid and take them off.
#include <functional>
#include <vector>

#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresPlacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

namespace {

// Runs a placement order announced as a modification of the course; the order's refusal
// reaches the caller in every case, marked refused when the order failed.
template <class TOrdre>
TypeRefusPlacement placementExecuter(TEmploiDuTemps& facade, TOrdre* ordre, std::uint32_t cours) {
  TypeRefusPlacement refus;
  const std::uint32_t un[1] = {cours};
  (void)facade.ExecuterAnnonce(ordre, un, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    // Copied on failure too, so the details the order recorded reach the caller. Refuse is set
    // afterwards, since the copy would overwrite it.
    refus = ordre->Refus;
    if (!succes) refus.Refuse = 1;
  });
  return refus;
}

}  // namespace

TypeRefusMultiple DeposerCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                               const TypeDomaineHebdomadaire& domaine, std::uint8_t options) {
  // Kept in a variable because both the order and its course numbers are made from this same
  // reserve.
  TReserveOrdres* reserve = ReserveOrdres(facade.Contexte());
  auto* ordre = CreerOrdre<TOrdreDeposerCours>(reserve, facade.Contexte(), facade.NumeroDeBase(),
                                               NumerosOrdre(reserve, cours), domaine, options);
  // The refusals are handed over as a function returning a reference, so ExecuterLot reads them
  // from the order itself when it needs them.
  return facade.ExecuterLot(ordre, cours, ES_AvantModification, ES_ApresModification,
                            [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

TypeEnsembleRaisonsRefus DeposerUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                        const TypeDomaineHebdomadaire& domaine, std::uint8_t options) {
  const std::uint32_t un[1] = {cours};
  // Folds the one-course batch into a set of reasons, losing the separate refusals.
  return TEmploiDuTemps::EnsembleRaisons(DeposerCours(facade, un, domaine, options));
}

TypeRefusPlacement PlacerCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                               const TypeDomaineHebdomadaire& domaine, std::uint32_t duree, std::uint8_t options) {
  // The course is passed twice: to the order that places it and to the announcement that names it
  // as modified.
  return placementExecuter(
      facade,
      CreerOrdre<TOrdrePlacerCours>(ReserveOrdres(facade.Contexte()), facade.Contexte(), facade.NumeroDeBase(), cours,
                                    place, periode, domaine, duree, options),
      cours);
}

TypeRefusPlacement PlacerCoursOccupation(TEmploiDuTemps& facade, std::uint32_t cours,
                                         const TypeOccupationCours& occupation, std::uint8_t options) {
  // Unpacks the occupation so that both forms run the same order.
  return PlacerCours(facade, cours, occupation.Place, occupation.Periode, occupation.Domaine, occupation.Duree,
                     options);
}

TypeRefusPlacement PoserCoursFils(TEmploiDuTemps& facade, std::uint32_t cours, std::uint32_t place,
                                  std::uint8_t periode, std::uint32_t duree, std::uint8_t options,
                                  const TypeDomaineHebdomadaire& domaine) {
  // Weeks outside the course's potential domain are dropped before the order sees them: {1,2,3}
  // against a potential {2,3,4} leaves {2,3}. An empty result is not stopped here; the order still
  // runs with it.
  const TypeDomaineHebdomadaire coupe = domaine & TCours::GetDomainePotentiel(facade.NetBase(), cours);
  // Bit 2 is cleared and bit 16 set whatever the caller asked, and the other bits pass through:
  // options 3 becomes 1, then 17. The cast is needed because the arithmetic is done in unsigned
  // int.
  const auto optionsFils = static_cast<std::uint8_t>((options & ~2u) | 16u);
  return placementExecuter(
      facade,
      CreerOrdre<TOrdrePoserCoursFils>(ReserveOrdres(facade.Contexte()), facade.Contexte(), facade.NumeroDeBase(),
                                       cours, place, periode, duree, optionsFils, coupe),
      cours);
}

}  // namespace brevanor
