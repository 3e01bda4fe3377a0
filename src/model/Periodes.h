#pragma once
// Periods: named sets of weeks of the school year (a term, a semester, the whole year). The
// kind "PERIODE" (module 66): 76-byte wire records, index 3 on (weeks, name) unique, 4 on the
// weeks, 5 on the name. The whole-year period is the default record (weeks 1 to 52, its fixed
// stored name); it is shown under its translations. Calendars group periods through the
// alternation-period-calendar relations. TPeriode's operations work on a base's table and
// keep the table's position.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;

struct TypePeriode {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<25> Libelle;
  TypeDomaineHebdomadaire DomainePeriode{};
  TTexteCourt<2> Abreviation;
  TTexteCourt<25> LibelleRacine;
  std::uint32_t Couleur = 0;
  std::uint8_t EstCloturee = 0;
};

inline constexpr std::uint32_t ModulePeriode = 66;
inline constexpr std::uint32_t LargeurLibellePeriode = 25;
inline constexpr std::uint32_t LargeurAbreviationPeriode = 2;
// The stored name of the whole-year period (two leading spaces).
inline constexpr const char* LibelleAnneeComplete = "  Année Complète";
inline constexpr std::uint32_t CouleurAnneeComplete = 0x0066CC;
extern const TGenreTable GenrePeriode;

// The period table of a base; nil when it has none.
TNetGenre* TablePeriodes(TNetBase* base);
// A zeroed record.
TypePeriode InitialiserPeriode();
// The whole-year period's record (no ident).
TypePeriode ArticleAnneeComplete();

// The class operations of the periods of a base. Each keeps the table's position; a missing
// period reads as empty values and 0.
class TPeriode {
 public:
  TPeriode() = delete;
  static bool Existe(TNetBase* base, std::uint32_t periode);
  static std::uint32_t Nombre(TNetBase* base);
  // Copy of the record; false and a zeroed record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t periode, TypePeriode& article);
  // Whether a record is the whole-year period: its stored name and weeks 1 to 52.
  static bool EstAnneeComplete(const TypePeriode& article);
  static bool EstAnneeComplete(TNetBase* base, std::uint32_t periode);
  // Makes the whole-year period current; false when missing.
  static bool ChercherAnneeComplete(TNetBase* base);
  // The whole-year period's number (0 when missing); the table's position untouched.
  static std::uint32_t NumeroAnneeComplete(TNetBase* base);
  static std::uint32_t NumeroAnneeCompleteSansDeplacer(TNetBase* base) { return NumeroAnneeComplete(base); }
  // Makes current the period of those weeks and that name (cut to 25); false when none.
  static bool ChercherParDomaineEtLibelle(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                          const std::string& libelle);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static std::uint32_t Ident(TNetBase* base, std::uint32_t periode);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static TypeDomaineHebdomadaire GetDomaine(TNetBase* base, std::uint32_t periode);
  // The name and short name as shown: the translations for the whole-year period.
  static std::string GetNom(TNetBase* base, std::uint32_t periode);
  static std::string Abreviation(TNetBase* base, std::uint32_t periode);
  static bool EstCloturee(TNetBase* base, std::uint32_t periode);
  // The periods in the order of an index (1 ident, 2 position, 3 weeks and name, 4 weeks,
  // 5 name): numbers and records.
  static std::vector<std::pair<std::uint32_t, TypePeriode>> Periodes(TNetBase* base, std::int32_t index = 3);
  // The 1-based position of the period in an index; 0 when absent.
  static std::uint32_t PositionDansIndex(TNetBase* base, std::uint32_t periode, std::int32_t index);

  // Through the alternation-period-calendar relations. The periods of calendar C, sorted;
  // without the flag the whole-year period is left out when C has several periods.
  static std::vector<std::uint32_t> PeriodesDuCalendrier(TNetBase* base, std::uint32_t calendrier,
                                                         bool avecAnneeComplete);
  // The calendars of period P, sorted (0, no calendar, left out).
  static std::vector<std::uint32_t> CalendriersDeLaPeriode(TNetBase* base, std::uint32_t periode);
  static bool ExisteRelation(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);
  // The whole-year period or a period of more than one calendar.
  static bool EstPartagee(TNetBase* base, std::uint32_t periode);
  // The number of C's periods up to and including P in week-set order (index 4); 0 when P
  // does not exist.
  static std::uint32_t RangDansCalendrier(TNetBase* base, std::uint32_t calendrier, std::uint32_t periode);
  // The union of the weeks of the listed periods.
  static TypeDomaineHebdomadaire DomaineDesPeriodes(TNetBase* base, const std::vector<std::uint32_t>& periodes);
  // A period (of all, or of calendar C when not 0) holds week S; the whole-year period counts
  // only when it is the base's only period.
  static bool ExisteContenantSemaine(TNetBase* base, std::int32_t semaine, std::uint32_t calendrier = 0);
  // The weeks of the periods that meet W: with a calendar of one period, weeks 1 to 52;
  // otherwise the periods of C (whole year left out), or of the base without a calendar (the
  // whole year only when it is the only period); weeks 1 to 52 when every week of the school
  // year is in the result.
  static TypeDomaineHebdomadaire DomaineDesPeriodesTouchees(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                                            std::uint32_t calendrier);
};

// The weeks of the school year of a base: 1 to W (W the week of the year's last date counted
// from its first in 7-day steps) when W ≤ 51, 1 to 52 otherwise and before any computation.
// Kept in the base's context.
TypeDomaineHebdomadaire SemainesAnnee(TNetBase* base);
void ReinitialiserSemainesAnnee(TNetBase* base);
// Recomputes them from the year's dates.
void CalculerSemainesAnnee(TNetBase* base, double premier, double dernier);
// From the dates of the base's grid parameters.
void CalculerSemainesAnnee(TNetBase* base);

// The weeks of the periods of calendar C (0: none) that meet W (the calendar's view of the
// weeks a change may take); weeks 1 to 52 when every week of the school year is in it.
TypeDomaineHebdomadaire DomaineDansPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                            std::uint32_t calendrier);

// Procedures: the order of that class run on the current base's table.
[[nodiscard]] TOrdreDBReseauModal* OrdrePeriode(TNetBase* base, const char* classe, std::uint8_t mode,
                                                TArrayOfNumero* tableau = nullptr);
bool CreerPeriodesParDefaut(TNetBase* base, TResultatParCode** resultat = nullptr);
// Creates a period (name cut to 25); its number in cree.
bool CreerPeriode(TNetBase* base, const std::string& libelle, const TypeDomaineHebdomadaire& semaines,
                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0, std::uint32_t* cree = nullptr);

void InitialiserModulePeriodes();

}  // namespace brevanor
