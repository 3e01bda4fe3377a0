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

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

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
// Creates a period (name cut to 25) from the whole-year record (its abbreviation, root label
// and colour), tied to the calendar when one is given; its number in cree.
bool CreerPeriode(TNetBase* base, const std::string& libelle, const TypeDomaineHebdomadaire& semaines,
                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0, std::uint32_t* cree = nullptr,
                  std::uint32_t calendrier = 0);

// --- The periods of calendars and their alternations (PeriodesCalendrier.cpp) ---
// The alternation of no period in a calendar.
inline constexpr std::uint32_t AucuneAlternancePeriode = 0x7FFFFFFF;
// The alternation of period P in calendar K: the only one their relations tie (the empty
// alternation left aside when others are tied); with several, the every-week alternation for
// the whole-year period without calendar; otherwise AucuneAlternancePeriode.
std::uint32_t AlternanceDePeriodeDansCalendrier(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);
// The normal courses of calendar K on exactly those potential weeks whose alternation is the
// old one get the new one on weeks 1 to 52, through the facade opened with the mode;
// refusals are ignored.
void ReporterAlternanceSurCours(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                std::uint32_t ancienne, std::uint8_t mode, std::uint32_t nouvelle);
// The trimesters (model 0) or semesters (model 1) of calendar K with their alternations,
// from the school year of the base's grid; another model creates nothing. One order.
bool CreerPeriodesPourCalendrier(TNetBase* base, std::uint8_t modele, std::uint32_t calendrier,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Period P takes alternation N in every calendar that holds it (66, 8 for the whole year).
bool ModifierAlternancePeriode(TNetBase* base, std::uint32_t periode, std::uint32_t alternance,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Period P gets those weeks and its alternations follow: an alternation whose periods no
// longer fit leaves the period when it is tied to the other calendar (its courses there
// losing it), else takes the new weeks. Each of these three runs in one transaction, passes
// its mode on, and answers false, undone whole, when a step fails.
bool ModifierDomainePeriodeEtAlternances(TNetBase* base, std::uint32_t periode,
                                         const TypeDomaineHebdomadaire& semaines, std::uint8_t mode = 0,
                                         TResultatParCode** resultat = nullptr);
// Period P leaves calendar K: deleted when K is its only calendar, else its relations with K go.
bool RetirerPeriodeDuCalendrier(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier,
                                std::uint8_t mode = 0, TResultatParCode** resultat = nullptr);
// The relations of the old period in calendar K go to the new one, the old period leaves K,
// the new one is tied to K by the empty alternation.
bool RemplacerPeriodeDansCalendrier(TNetBase* base, std::uint32_t ancienne, std::uint32_t calendrier,
                                    std::uint32_t nouvelle, std::uint8_t mode = 0,
                                    TResultatParCode** resultat = nullptr);

void InitialiserModulePeriodes();

// --- The periods seen from their calendars (PeriodesCalendriers.cpp) ---
// The names of the period's calendars joined with ", " (in calendar number order); the
// translation of "WinCalendrierAnneeComplete" for the whole-year period; empty when missing.
std::string NomsCalendriersDePeriode(TNetBase* base, std::uint32_t periode);
// Period P of calendar C keeps the standard name of C's model (trimesters for model 0,
// semesters for model 1; none for model 2) as its root name: C exists and is related to P, the
// root name is not the whole-year name and is one of those names; then the name equals the
// root name (not renamed) or differs from it (renamed).
bool EstPeriodeStandardNonRenommee(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);
bool EstPeriodeStandardRenommee(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier);
// The periods whose weeks (one at least) all lie in the first-fortnight weeks, or all in the
// second-fortnight weeks, of the grid; only periods of the given calendars when some are
// given; increasing. The union of their weeks.
std::vector<std::uint32_t> PeriodesDUneQuinzaine(TNetBase* base, const std::vector<std::uint32_t>& calendriers = {});
TypeDomaineHebdomadaire DomaineDesPeriodesDUneQuinzaine(TNetBase* base,
                                                        const std::vector<std::uint32_t>& calendriers = {});
// Dates D1 and D2 (days) hold the period: D1 is not after its first day (the year's first
// date + 7 x (first week - 1)) and D2 not before the first day of its last week. A period
// without weeks is held by any dates; a missing one by none. Of the table's current period.
bool PeriodeEntreDates(TNetBase* base, std::uint32_t periode, double d1, double d2);
bool PeriodeCouranteEntreDates(TNetBase* base, double d1, double d2);
// Some closed period is not held by the dates.
bool ExistePeriodeClotureeHorsDates(TNetBase* base, double d1, double d2);

// A routine visiting one period (number and record) with the caller's data.
using TVisiteurPeriode = void (*)(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
// Visits every period in the order of the index (1 to 5) with the data, each period made
// current first; the table's position is restored afterwards when garder is set.
void PourChaquePeriode(TNetBase* base, std::int32_t index, TVisiteurPeriode visiteur, void* donnees, bool garder = true);
// The visitors. The data of the first three is a TPeriodesVisitees; of the others a week set.
struct TPeriodesVisitees {
  std::vector<std::uint32_t> Periodes;      // added to
  TypeDomaineHebdomadaire Domaine{};        // for AjouterPeriodeContenueDansDomaine
};
void AjouterPeriodeCloturee(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
// The period's weeks all lie in the data's set.
void AjouterPeriodeContenueDansDomaine(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
void AjouterPeriodeDUnSeulCalendrier(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
// The period's weeks joined to the set: of a closed period only, or always.
void UnirDomainePeriodeCloturee(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
void UnirDomainePeriode(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);
// The first week of each run of the period's weeks, week 1 excepted, marked in the set.
void MarquerDebutsDePeriode(TNetBase* base, std::uint32_t periode, const TypePeriode& article, void* donnees);

}  // namespace brevanor
