#pragma once
// Public holidays over the school year: the yearly list of French public holidays and its
// generation over a school year, the lookups of the holiday holding a date, the weeks that
// holidays empty, the week days they take. Dates are days since 1899-12-30; every walk over
// stored dates is bounded, whatever the records hold.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultatParCode;
struct TypeJourFerie;

// The week-by-week arrangements (substitution courses, cancellations) lying on dates, which
// the absences give a base; none installed: there are none.
struct IAmenagementsJoursFeries {
  virtual ~IAmenagementsJoursFeries() = default;
  // Whether arrangements lie between the two days (both included).
  virtual bool ExistentEntre(double debut, double fin) = 0;
  // Removes them; false when one could not be removed.
  virtual bool SupprimerEntre(double debut, double fin) = 0;
};

// What a base offers the holidays; not owned.
struct TServicesJoursFeries {
  IAmenagementsJoursFeries* Amenagements = nullptr;
};
TServicesJoursFeries& ServicesJoursFeries(TContexteApplication& contexte, std::int32_t numeroBase);

// Easter Sunday of a civil year.
double DimanchePaques(std::int32_t annee);
// The 13 holidays of a civil year, in this order: Easter Sunday, Easter Monday, Ascension,
// Pentecost Sunday, Whit Monday, 1 January, 1 May, 8 May, 14 July, 15 August, 1 November,
// 11 November, 25 December.
std::array<double, 13> CalculerJoursFeriesDeLAnnee(std::int32_t annee);

// The first holiday (by start date) holding the day, both ends included; 0 when none. The
// table's position is untouched.
std::uint32_t NumeroJourFerieContenantDate(TNetBase* base, double date);
bool EstJourFerie(TNetBase* base, double date);
// Makes current the first holiday holding the day; false (the position kept) when none.
bool ChercherJourFerieContenantDate(TNetBase* base, double date);
// Makes current the holiday starting on the day; false when none.
bool ChercherJourFerieParDateDebut(TNetBase* base, double date);
std::uint32_t NombreJoursFeries(TNetBase* base);
// Whether the earliest holiday starts before the first date or the one starting last ends
// after the last date; false without holidays.
bool ExisteJourFerieHorsAnnee(TNetBase* base, double premier, double dernier);
// Over every holiday, the days of week day `jour` (0 Monday .. 6 Sunday) it shares with
// [debut, fin]; a reversed holiday or range counts nothing.
std::int32_t NombreJoursDeSemaineFeries(TNetBase* base, std::int32_t jour, double debut, double fin);
// The holidays falling on the week day of a place of the week grid over the base's school year
// (its first to its last day); 0 for a place off the grid or without a week day.
std::int32_t JoursFeriesDeLaPlace(TNetBase* base, std::uint32_t place);

// The shape of the school year that the holiday weeks read: its first and last dates, the
// week day its weeks start on (1 Sunday .. 7 Saturday) and the open days counted from that
// day (index 0: the weeks' first day).
struct TAnneeFeriee {
  double Premier = 0;
  double Dernier = 0;
  std::int32_t PremierJourSemaine = 2;
  std::array<bool, 7> Ouverts{true, true, true, true, true, false, false};
};
// The holiday weeks of holidays given by start date: a week whose first day is a holiday
// and whose last open day is a holiday too, without an open working day between; then
// every week after the year's last week up to 52. A grid without open day gives no
// holiday week from the holidays.
TypeDomaineHebdomadaire SemainesFeriees(const std::vector<TypeJourFerie>& feries, const TAnneeFeriee& annee);
TypeDomaineHebdomadaire SemainesFeriees(TNetBase* base, const TAnneeFeriee& annee);
// The school year of the base's grid parameters, and its holiday weeks from its holidays.
TAnneeFeriee AnneeFerieeDeBase(TNetBase* base);
TypeDomaineHebdomadaire SemainesFeriees(TNetBase* base);

// Whether a week of the set falls on a holiday at the place (a place of the week grid): the day
// of week w is the year's first date + the yearly place div the steps per day. Without an
// association the first such week answers; with one, each such week joins its holiday's weeks.
bool JoursFeriesSousOccupation(TNetBase* base, std::uint32_t place, const TypeDomaineHebdomadaire& semaines,
                               std::map<std::uint32_t, TypeDomaineHebdomadaire>* association = nullptr);

// Creates the holiday [debut, fin] (joined to those it meets), then removes the arrangements
// under those days; the creation's result.
bool CreerJourFerieSansAmenagements(TNetBase* base, double debut, double fin, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
// The holidays of the yearly list falling from the first date to the day before the last
// one, each created by CreerJourFerieSansAmenagements (after deleting every holiday when
// asked). Every failed creation is gathered under (44, 5, none): true only when none failed.
// A range of more than ten years or not finite creates nothing and fails.
bool GenererJoursFeriesDeLAnneeScolaire(TNetBase* base, double premier, double dernier, bool supprimerAvant,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Over the school year of the base's grid parameters.
bool GenererJoursFeriesDeLAnneeScolaire(TNetBase* base, bool supprimerAvant, TResultatParCode** resultat = nullptr,
                                        std::uint8_t mode = 0);

// The checks of a holiday record against the base's school year (first date to first date +
// 364, the start not after the end) and the arrangements under it; used by the kind's
// verifier rows.
bool JourFerieDebutDansAnnee(TNetBase* base, const TypeJourFerie& jour);
bool JourFerieFinDansAnnee(TNetBase* base, const TypeJourFerie& jour);
bool JourFerieSansAmenagements(TNetBase* base, const TypeJourFerie& jour);
void SupprimerAmenagementsSousJourFerie(TNetBase* base, const TypeJourFerie& jour);

}  // namespace brevanor
