#pragma once
// The main window's period bar, family popup and session-period popup, read without windows:
// the chooser filled from the current base's calendars and periods, its cells' names, colours
// and hints, a period picked in it (the displayed weeks follow, the work session opens), the
// family filters of the lists and the current council session period. What the window's
// chooser does on the screen is ICiblePeriodes; what belongs to subsystems not built here
// (the list sorts and refreshes, the column catalogue, the union of the calendars' weeks, the
// settings pages, the data module's change signal) is a set of callbacks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The values the main window keeps for a base: the family filters of the lists (one family
// number, 0 for none, per display type 0 to 12 and list genre 0 to 18), the current family
// kind, the current council session period (0: all) and the period mode (1 the whole year,
// 2 a period).
struct TSelectionsEcranPrincipal {
  static constexpr std::size_t NombreTypesAffichage = 13;
  static constexpr std::size_t NombreGenresListes = 19;
  std::array<std::array<std::uint32_t, NombreGenresListes>, NombreTypesAffichage> FiltresFamille{};
  std::uint8_t TypeFamilleCourant = 1;
  std::uint32_t PeriodeSessionCourante = 0;
  std::uint8_t ModePeriode = 1;
};
// The values of a base number (made at first use); forgotten with the base's state.
TSelectionsEcranPrincipal& SelectionsEcranPrincipal(TContexteApplication& contexte, std::int32_t numeroBase);

// The family kind of a list genre (teachers 2 give 2, classes 3 give 4, students 4 give 7,
// any other genre 1) and the list genre of a family kind 1 to 7 (1, 2, 5, 3, 6, 7, 4; 0 else).
std::uint8_t TypeFamilleDuGenre(std::uint8_t genre);
std::uint8_t GenreDuTypeFamille(std::uint8_t typeFamille);
// The page of the family settings for the genre of a display.
std::string_view PageFamilles(std::uint8_t genre);

// The family and councils columns of the lists (values of the lists' column enumerations).
inline constexpr int ColMatiereFamille = 6, ColProfFamille = 4, ColEleveFamille = 15, ColProfCns = 29;

// What the main window's period chooser does on the screen: rows filled from the year's
// calendars and periods (the kit's refresh over IPeriodesAnnee), shown or hidden, a row's
// selection, whether a name fits the cell of a week set, a repaint.
class ICiblePeriodes {
 public:
  virtual ~ICiblePeriodes() = default;
  virtual void Remplir(const periodes::IPeriodesAnnee& annee) = 0;
  virtual void Montrer(bool visible) = 0;
  virtual void SelectionnerDansCalendrier(int rang, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool NomTientDansPeriode(const std::string& nom, const TypeDomaineHebdomadaire& semaines) const = 0;
  virtual void Redessiner() = 0;
};

// What the window does for the model that belongs to other subsystems; each is optional.
struct TActionsPeriodesEcranPrincipal {
  // The genre of the current display's list and the current display type (0 to 12).
  std::function<std::uint8_t()> GenreAffichageCourant;
  std::function<std::uint8_t()> TypeAffichageCourant;
  // The period-dependent columns of the column catalogue rebuilt; the current list's columns
  // refreshed (asked for the courses, classes and groups lists only).
  std::function<void()> ReconstruireColonnesPeriodes;
  std::function<void()> RafraichirColonnesListeCourante;
  // The work groups lay the hosted display out again.
  std::function<void()> DisposerAffichage;
  // The union of each calendar's weeks rebuilt (kept by the calendars' services).
  std::function<void()> CalculerSemainesDesCalendriers;
  // The data module signals a change: the base's work session opens.
  std::function<void()> SignalerModification;
  // A page of a parameter group opens ("FAM", "FAMPROF").
  std::function<void(std::string_view groupe, std::string_view page)> ModifierParametre;
  // The list of the genre is sorted again when one of its sort columns is that column.
  std::function<void(std::uint8_t genre, int colonne)> TrierListeSiTrieeSur;
  // The list of the genre refreshes.
  std::function<void(std::uint8_t genre)> RafraichirListe;
};

class TPeriodesEcranPrincipal {
 public:
  // The current base is the one of the number numeroBase gives at each call (the context's
  // current base when none is given); the chooser is not owned.
  TPeriodesEcranPrincipal(TContexteApplication& contexte, ICiblePeriodes& cible, TActionsPeriodesEcranPrincipal actions,
                          std::function<std::int32_t()> numeroBase = {});

  // Fills the chooser: its calendars and days, each row's periods, its visibility, the columns
  // that depend on the period (refresh), the current period's weeks, the selection shown, the
  // closed weeks marked, then the display laid out again (relayout).
  void Remplir(bool disposer = true, bool rafraichir = true);

  // The chooser's events for row n (the calendar of rank n; 0 for the label) and a week set.
  std::string NomPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const;
  std::uint32_t CouleurPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const;
  std::string InfoFantome(int rang, const TypeDomaineHebdomadaire& semaines) const;
  // A period picked: the semaines the chooser shows come back as the current weeks.
  void SelectionPeriode(int rang, TypeDomaineHebdomadaire& semaines);

  // The session-period popup's item of that tag (0: all the sessions).
  void ChoisirPeriodeSession(int tag);
  // The family popup's item of that tag (0: the family settings page).
  void ChoisirFamille(int tag);
  // The current family kind from the genre of the current display.
  void CalculerTypeFamilleCourant();
  // When the base is loaded: each family kind that has a family filters its list genre on its
  // first family, for every display type; the other genres are not filtered.
  void FiltresFamillesAuChargement();

  // The period of row n that holds the first week of the set; 0 when none (the whole-year
  // period counts only when it is the base's only period).
  std::uint32_t PeriodeDeLigne(int rang, const TypeDomaineHebdomadaire& semaines) const;

 private:
  TNetBase* Base() const;
  std::int32_t Numero() const;
  // The week set of the name, colour and hint events: empty or the school year's weeks read
  // as weeks 1 to 52.
  TypeDomaineHebdomadaire SemainesCellule(const TypeDomaineHebdomadaire& semaines) const;
  // The period a cell shows: the whole-year period for weeks 1 to 52, else the row's.
  std::uint32_t PeriodeDeCellule(int rang, const TypeDomaineHebdomadaire& semaines) const;
  std::uint8_t Genre() const;

  TContexteApplication& Contexte;
  ICiblePeriodes& Cible;
  TActionsPeriodesEcranPrincipal Actions;
  std::function<std::int32_t()> NumeroBase;
};

}  // namespace brevanor
