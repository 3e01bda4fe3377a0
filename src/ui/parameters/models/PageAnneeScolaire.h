#pragma once
// The school-year page without a window: the first and last dates of the current base's year,
// the month tabs from the first date's month to the last date's, the 42 days of the month grid
// with what each shows, the selection of days by a drag and its release (the holidays of the
// 42 days rebuilt from the marks as one base transaction), the holiday list and its deletion,
// the fortnight cells of the week-set control, the Q1 and Q2 counts, the changes of the first
// and last date, and the buttons that open the change of year, the academy calendar, the
// colour dialog and the print. The chosen month and the 42 day marks are kept for the whole
// run of the program (EtatAnneeScolaire); the calendar change flag is the parameters
// context's. What the page opens is asked of IServicesPageAnneeScolaire.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "ui/parameters/models/ChangementDate.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeInfosBase;

// The number of days the month grid shows: 7 columns, 6 rows.
inline constexpr int JoursGrilleAnnee = 42;

// What the page keeps between its openings for the rest of the program's run.
struct TEtatAnneeScolaire {
  // The month tab shown; -1 until a month was chosen.
  std::int32_t MoisChoisi = -1;
  // One mark per day of the grid and the copy saved at the press.
  std::array<bool, JoursGrilleAnnee> Marques{};
  std::array<bool, JoursGrilleAnnee> MarquesSauvees{};
  // The anchor day and the last day handled of a selection (-1: none).
  std::int32_t Ancre = -1;
  std::int32_t Derniere = -1;
};
// The context's state, made on first use.
TEtatAnneeScolaire& EtatAnneeScolaire(TContexteApplication& contexte);

// The windows of other subsystems that the page opens, installed in the context by the
// program (tests set their own): the change-of-year dialog (1 when it applied the change), the
// offer to save the base (false: cancelled) and the print of the school calendar. Unset, the
// change of year and the print are not available and say so, and no save is offered.
struct TDialoguesAnneeScolaire {
  std::function<int(TypeChangementAnneeScolaire& changement)> ChangementAnnee;
  std::function<bool()> ProposerEnregistrement;
  std::function<void()> ImprimerCalendrier;
};
TDialoguesAnneeScolaire& DialoguesAnneeScolaire(TContexteApplication& contexte);

// What the page asks of the rest of the program; each default does without the neighbour.
class IServicesPageAnneeScolaire {
 public:
  virtual ~IServicesPageAnneeScolaire() = default;
  // The date change dialog under the button of the first (premiere) or the last date: 1
  // validated (the chosen date in the request), 2 cancelled.
  virtual int ChoisirDate(TypeChangementDate& demande, bool premiere) {
    (void)demande, (void)premiere;
    return 2;
  }
  // The save of the base offered before a change of year; false: cancelled.
  virtual bool ProposerEnregistrement() { return true; }
  // The change-of-year dialog on the record: 1 when it applied the change.
  virtual int ChoisirChangementAnneeScolaire(TypeChangementAnneeScolaire& changement) {
    (void)changement;
    return 2;
  }
  // The academy calendar dialog; true when it changed the first or last date.
  virtual bool ChoisirDatesAcademie() { return false; }
  // Whether the academy holidays of the year are available.
  virtual bool AnneeAcademieDisponible() { return false; }
  // The shared colour dialog on the colour; false when cancelled.
  virtual bool ChoisirCouleur(std::int32_t& couleur) {
    (void)couleur;
    return false;
  }
  // The print of the school calendar.
  virtual void ImprimerCalendrier() {}
  // The base marked modified; the current display refreshed; the four refreshes of the
  // displays; the main parameters window refreshed.
  virtual void SignalerModification() {}
  virtual void ActualiserFicheAffichageCourante() {}
  virtual void ActualiserAffichages() {}
  virtual void RafraichirFenetreParametres() {}
};

// How a day of the grid is drawn.
enum class TAspectJourAnnee : std::uint8_t {
  HorsAnnee,  // silver on the grid's background
  Ferie,      // red
  NonOuvre,   // grey
  Ouvre,      // the grid's brush
};

// The colours of the grid's days (0x00BBGGRR).
inline constexpr std::uint32_t CouleurJourFerieAnnee = 0x000000FF;
inline constexpr std::uint32_t CouleurJourNonOuvreAnnee = 0x00808080;
inline constexpr std::uint32_t CouleurJourHorsAnnee = 0x00C0C0C0;

class TModelePageAnneeScolaire {
 public:
  // The contexts and the services are not owned. In consultation nothing can be changed.
  TModelePageAnneeScolaire(TContexteApplication& application, TContexteParametres& parametres,
                           IServicesPageAnneeScolaire& services, bool consultation);

  // --- What the page shows (refreshed by Actualiser)
  double Premier = 0, Dernier = 0;
  std::int32_t PremierJourSemaine = 2;  // 1 Sunday .. 7 Saturday
  // The short month names of the tabs.
  std::vector<std::string> Onglets;
  // The year group box's caption and the two date labels.
  std::string TexteAnnee, TexteDebut, TexteFin;
  // The key of the academy button's caption.
  std::string CleBoutonCalcul;
  // The column titles: the short names of the days of the school week from its first day.
  std::array<std::string, 7> TitresColonnes;
  // The Q1 and Q2 counts (holiday weeks left out) and their labels.
  std::int32_t NombreQz1 = 0, NombreQz2 = 0;
  std::string TexteQz1, TexteQz2;
  // The week-set control: the holiday weeks and the period starts.
  TypeDomaineHebdomadaire SemainesVacances{};
  TypeDomaineHebdomadaire DebutsPeriodes{};
  // The base has at least two periods and exactly one calendar.
  bool AvecBandesPeriodes = false;
  // The holidays in date order (the list's rows) and the selected row (-1: none).
  std::vector<std::pair<std::uint32_t, TypeJourFerie>> Feries;
  std::int32_t LigneFerie = -1;
  const bool Consultation;
  // A selection is being made on the grid.
  bool Glissement = false;
  bool PremierMouvement = false;

  // The full refresh (ActualiserAnneeScolaire).
  void Actualiser();
  // The tabs and the tab shown (RemplirOngletsMois), then the holiday list.
  void RemplirOngletsMois();
  std::int32_t OngletCourant() const;
  // A tab chosen.
  void ChoisirOnglet(std::int32_t onglet);

  // --- The month grid
  // The first day shown: the first day of the tab's month, back to the first day of the
  // school week.
  double PremierJourAffiche() const;
  double JourCase(std::int32_t index) const { return PremierJourAffiche() + index; }
  bool DansAnnee(double jour) const { return jour >= Premier && jour <= Dernier; }
  TAspectJourAnnee Aspect(std::int32_t index) const;
  // The day number and the short month name of a cell.
  std::string TexteJour(std::int32_t index) const;
  std::string TexteMois(std::int32_t index) const;
  // Each of the 42 days marked when it is in a holiday.
  void MarquerJoursFeries();
  // The left button pressed, moved and released on a cell (index 0 to 41). The move answers
  // the range of cells to repaint (first > last: none).
  void Appuyer(std::int32_t index);
  std::pair<std::int32_t, std::int32_t> Deplacer(std::int32_t index);
  // The holidays of the window rebuilt from the marks; false when nothing changed (a No to
  // the question on week-by-week changes, a refusal shown).
  bool Relacher();

  // --- The holiday list
  void SelectionnerFerie(std::int32_t ligne);
  // The holiday of the row deleted; false when refused (shown).
  bool SupprimerFerie(std::int32_t ligne);

  // --- The fortnights
  std::string ValeurSemaine(std::int32_t semaine) const;
  std::int32_t CouleurSemaine(std::int32_t semaine) const;  // -1: none
  std::string NomPeriodeSemaine(std::int32_t semaine) const;
  std::string InfoSemaine(std::int32_t semaine) const;
  // A week double-clicked: its fortnight changed (the later weeks too with repercuter).
  bool DoubleClicSemaine(std::int32_t semaine, bool repercuter);
  // The plain alternation.
  bool ReinitialiserQuinzaines();
  // The colour panel of the tag (21 Q1, 22 Q2) double-clicked.
  bool ChoisirCouleur(std::int32_t tag);

  // --- The dates of the year
  // The new dates after a first date chosen, and after a last date chosen.
  static std::pair<double, double> DatesPourPremiereDate(double choisie, double dernier, std::int32_t premierJour);
  static std::pair<double, double> DatesPourDerniereDate(double premier, double choisie, std::int32_t premierJour);
  // The requests of the two buttons.
  TypeChangementDate DemandePremiereDate() const;
  TypeChangementDate DemandeDerniereDate() const;
  bool ModifierPremiereDate();
  bool ModifierDerniereDate();
  // The dates [n1, n2] applied through the school-year rules; false when refused or declined.
  bool AppliquerDates(double n1, double n2);
  bool ChangerAnnee();
  void CalculerVacances();
  void Imprimer();

 private:
  TNetBase* Base() const;
  TypeInfosBase* Infos() const;
  void AfficherAnneeScolaire();
  void AfficherNombresQuinzaines();
  void ActualiserListeJoursFeries();
  void ActualiserDomaineQuinzaine();
  void SignalerCalendrier() { Parametres.CalendrierModifie = 1; }
  // The holiday weeks recomputed, with the question, the checks and no keeping of
  // cancellations.
  void RecalculerSemainesFeriees();
  bool ReconstruireFeries(double q, double r, const std::vector<std::pair<std::int32_t, std::int32_t>>& plages);

  TContexteApplication& Application;
  TContexteParametres& Parametres;
  IServicesPageAnneeScolaire& Services;
  TEtatAnneeScolaire& Etat;
};

// The prefix and a blank (only with a prefix), then the years of the first and last dates.
std::string TexteAnneeScolaire(TContexteApplication& contexte, const std::string& prefixe);

}  // namespace brevanor
