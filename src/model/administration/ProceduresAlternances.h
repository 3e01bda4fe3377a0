#pragma once
// The procedures of the alternations and of their links to periods and calendars that the
// period and calendar windows, the imports and the week shift of the school year call. Each
// builds one order, runs it, hands its error through resultat (when given) and answers true on
// success; a creation leaves the new record current.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TypeAlternance;
struct TypeRelationAlternancePeriodeCalendrier;

// Links.
bool CreerRelationAlternancePeriodeCalendrierSurModele(TNetBase* base,
                                                       const TypeRelationAlternancePeriodeCalendrier& modele,
                                                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Link N made current and deleted; a missing one is refused (83, 3, N). The table's position
// is kept.
bool SupprimerRelationAlternancePeriodeCalendrierDeNumero(TNetBase* base, std::uint32_t relation, bool forcer,
                                                          TResultatParCode** resultat = nullptr,
                                                          std::uint8_t mode = 0);
bool SupprimerTableauDeRelationsAlternancePeriodeCalendrier(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                                            TResultatParCode** resultat = nullptr,
                                                            std::uint8_t mode = 0);
bool ModifierPeriodeTableauRelationsAlternancePeriodeCalendrier(TNetBase* base,
                                                                const std::vector<std::uint32_t>& relations,
                                                                std::uint32_t periode,
                                                                TResultatParCode** resultat = nullptr,
                                                                std::uint8_t mode = 0);
// The yearly links of the calendar table's current calendar, mode 0.
bool CreerRelationsAlternancesAnnuellesCalendrierCourant(TNetBase* base);
// For each link of the source period in the calendar (in the order of calendar and period), a
// link of its alternation with the target period unless one exists; a failed creation does
// not stop the walk (the first failure in resultat). True when every creation succeeded.
bool CopierRelationsAlternancesDePeriode(TNetBase* base, std::uint32_t cible, std::uint32_t source,
                                         std::uint32_t calendrier, TResultatParCode** resultat = nullptr,
                                         std::uint8_t mode = 0);
// The links of the old period in the calendar move to the new one, in one base transaction
// rolled back whole on a failure, which is handed out.
bool DeplacerRelationsAlternancesDePeriode(TNetBase* base, std::uint32_t calendrier, std::uint32_t ancienne,
                                           std::uint32_t nouvelle, TResultatParCode** resultat = nullptr);

// Alternations (their orders on the alternation given).
bool CreerAlternanceSurModele(TNetBase* base, const TypeAlternance& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool ModifierNumerateurAlternance(TNetBase* base, std::uint32_t alternance, std::uint32_t numerateur,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierChoixFrequenceAlternance(TNetBase* base, std::uint32_t alternance, std::uint8_t choix,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierDomaineAlternanceAlternance(TNetBase* base, std::uint32_t alternance,
                                         const TypeDomaineHebdomadaire& semaines,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The shift of the school year's weeks on the current alternation (n the shift, v the new last
// week, k the old one, as DecalerDomaine takes them): a set of the whole year or of no week
// stays; otherwise the shifted set (extended over the weeks added at an end it touched) is
// written, unless the shift emptied it. False with the failure in resultat when the write
// failed.
bool DecalerDomaineAlternanceCourante(TNetBase* base, std::int32_t n, std::int32_t v, std::int32_t k,
                                      TResultatParCode** resultat = nullptr);
// The same on every alternation, in one base transaction: every alternation is visited, the
// first failure is handed out and the whole shift rolled back.
bool DecalerDomainesAlternances(TNetBase* base, std::int32_t n, std::int32_t v, std::int32_t k,
                                TResultatParCode** resultat = nullptr);

}  // namespace brevanor
