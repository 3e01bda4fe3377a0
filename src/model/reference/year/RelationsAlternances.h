#pragma once
// Alternation-period-calendar relations: an alternation applies to a period within a
// calendar (0: no calendar, the whole year); the weeks of an alternation follow from its
// relations. The kind "RELATIONALTERNANCEPERIODECALENDRIER" (module 83): 16-byte wire
// records (ident, then the alternation, the period and the calendar as idents), index 3 on
// (alternation, calendar, period), one relation per key. The default relation is (the
// no-alternation article, the whole-year period, no calendar). What the alternation and
// period kinds give comes through IAlternancesPeriodes (model/reference/year/ServicesAlternances.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TNetGenre;
class TResultatParCode;

struct TypeRelationAlternancePeriodeCalendrier {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroAlternance = 0;
  std::uint32_t NumeroPeriode = 0;
  std::uint32_t NumeroCalendrier = 0;
};

inline constexpr std::uint32_t ModuleRelationAlternancePeriodeCalendrier = 83;
extern const TGenreTable GenreRelationAlternancePeriodeCalendrier;

// The relation table of a base; nil when it has none.
TNetGenre* TableRelationsAlternancePeriodeCalendrier(TNetBase* base);
TypeRelationAlternancePeriodeCalendrier InitialiserRelationAlternancePeriodeCalendrier();
// The relation (alternation, period, calendar); 0 when there is none.
std::uint32_t ChercherRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t alternance,
                                                          std::uint32_t periode, std::uint32_t calendrier);
// Whether the relation is the default one (the base's no-alternation article, its whole-year
// period, no calendar); false when the services that name them are not installed.
bool EstRelationParDefaut(TNetBase* base, const TypeRelationAlternancePeriodeCalendrier& relation);
// Every relation of the base, by number, with its record.
std::vector<std::pair<std::uint32_t, TypeRelationAlternancePeriodeCalendrier>> RelationsAlternancePeriodeCalendrier(
    TNetBase* base);

// The relations of an alternation (index 3 order), of a calendar (index 4), of a period
// (index 5), of a calendar and a period; by number.
std::vector<std::uint32_t> RelationsDAlternance(TNetBase* base, std::uint32_t alternance);
std::vector<std::uint32_t> RelationsDeCalendrier(TNetBase* base, std::uint32_t calendrier);
std::vector<std::uint32_t> RelationsDePeriode(TNetBase* base, std::uint32_t periode);
std::vector<std::uint32_t> RelationsDeCalendrierEtPeriode(TNetBase* base, std::uint32_t calendrier,
                                                          std::uint32_t periode);
// Visits those relations that still exist until the visitor answers true (it may change or
// delete relations); true when it did.
bool PourChaqueRelation(TNetBase* base, const std::vector<std::uint32_t>& relations,
                        const std::function<bool(std::uint32_t, const TypeRelationAlternancePeriodeCalendrier&)>& visiteur);
// The number of relations of the alternation in the calendar.
std::uint32_t NombreRelationsAlternanceCalendrier(TNetBase* base, std::uint32_t alternance, std::uint32_t calendrier);
// The calendars of a period's relations, each once, increasing; the periods of a calendar's
// relations, increasing, without the whole-year period when there are several unless asked.
std::vector<std::uint32_t> CalendriersDePeriode(TNetBase* base, std::uint32_t periode);
std::vector<std::uint32_t> PeriodesDeCalendrier(TNetBase* base, std::uint32_t calendrier, bool avecAnneeComplete);

// The yearly relations of a calendar (0: none): the default relation for it when missing,
// then a relation on the whole-year period for each of the four standard alternations
// ("WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2", translated)
// whose weeks are empty or the whole year and that has none yet. A creation that fails is
// gathered under (83, 5, none) and the others go on. The calendar travels as its ident.
class TOrdreCreerRelationsAlternancesAnnuellesCalendrier : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreCreerRelationsAlternancesAnnuellesCalendrier)

 public:
  TOrdreCreerRelationsAlternancesAnnuellesCalendrier() = default;
  TOrdreCreerRelationsAlternancesAnnuellesCalendrier(TNetQo* table, std::uint8_t mode)
      : TOrdreDBReseauModal(table, mode) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
  // Each relation is an order of its own.
  bool TransactionEntiere() const override { return false; }
};

// Orders of the relations on the current base's table; nil without the table. Unit orders act
// on the table's current record.
[[nodiscard]] TOrdreDBReseauModal* OrdreRelationAlternancePeriodeCalendrier(TNetBase* base, const char* classe,
                                                                            std::uint8_t mode,
                                                                            TArrayOfNumero* tableau = nullptr);
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerRelationAlternancePeriodeCalendrier(TNetBase* base,
                                                                                 std::uint32_t alternance,
                                                                                 std::uint32_t periode,
                                                                                 std::uint32_t calendrier,
                                                                                 std::uint8_t mode);
[[nodiscard]] TOrdreCreerRelationsAlternancesAnnuellesCalendrier* OrdreCreerRelationsAlternancesAnnuellesCalendrier(
    TNetBase* base, std::uint32_t calendrier, std::uint8_t mode);

// Procedures: the order run, its result handed to TResultatParCode::Succes; true on success.
bool CreerRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t alternance, std::uint32_t periode,
                                              std::uint32_t calendrier, TResultatParCode** resultat = nullptr,
                                              std::uint8_t mode = 0);
// Deletes relation N (the default one only when forced), tidies the alternation's other
// relations in the calendar and sets its weeks again: all or nothing.
bool SupprimerRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t relation, bool forcer,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerRelationsAlternancesAnnuellesCalendrier(TNetBase* base, std::uint32_t calendrier,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

void InitialiserModuleRelationsAlternances();

}  // namespace brevanor
