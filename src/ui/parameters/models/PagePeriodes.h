#pragma once
// The periods and calendars page without a window: the calendars of ranks 1 and 2 of the
// current base, the state of every control of the page (which panels and buttons show and
// are enabled, each rank's kind choice, name, period list rows and week control), and each
// action of the page: a calendar created (a rank shown, then a kind chosen), renamed,
// replaced by another kind or deleted with its classes' and courses' calendar moved, the
// selected periods merged, a period taken out of its list. A change of several orders is one
// base transaction, rolled back whole when an order refuses (its refusal then shown through
// the data layers' message hook); questions and messages go through that hook too. The
// period lists' rules and the week controls' boundaries are TReglesPeriodes and
// TBornesPeriodes, run over this page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/parameters/models/BornesPeriodes.h"
#include "ui/parameters/models/ReglesPeriodes.h"

namespace brevanor {

class TNetBase;

// What the page asks of the rest of the program; each default does nothing (a neighbour not
// in the program).
class IServicesPagePeriodes {
 public:
  virtual ~IServicesPagePeriodes() = default;
  // The main parameters window refreshed.
  virtual void RafraichirFenetreParametres() {}
  // The calendar columns of the course, class and group lists shown (after a calendar is
  // created).
  virtual void ActiverColonnesCalendrier() {}
  // The courses marked for extraction shown in the course display.
  virtual void AfficherCoursExtraits() {}
  // The main window's period chooser refreshed.
  virtual void ActualiserChoixPeriodes() {}
};

// A normal course whose weeks, or those of a child course or of a resource relation, within
// the school year's weeks, are not exactly a union of periods of calendar Y (the whole school
// year when Y is 0).
bool CoursHorsPeriodesDuCalendrier(TNetBase* base, std::uint32_t cours, std::uint32_t calendrierY);
// A normal course (or one of its child courses, or one of its resource relations) whose weeks
// meet U without covering all of U.
bool CoursPartiellementSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& u);
// An availability (other than of kind 3) whose weeks do not cover the Q1 weeks whole or the
// Q2 weeks whole.
bool DisponibilitePasAnnuelle(TNetBase* base);
// The weeks form one run of consecutive weeks (false for none).
bool SemainesConsecutives(const TypeDomaineHebdomadaire& semaines);

// The state of one calendar rank's controls.
struct TRangPeriodes {
  // The rank's panel shows (rank 1 while a calendar is shown, rank 2 with two).
  bool Visible = false;
  // The kinds offered by the kind choice, in order, and the chosen one's index (-1: none).
  std::vector<std::uint8_t> Genres;
  std::int32_t Choix = -1;
  // The name of a personalised calendar and whether its edit shows.
  std::string Nom;
  bool NomVisible = false;
  bool SupprimerVisible = false;
  // The list shows (the rank has a calendar), else the red panel over it.
  bool ListeVisible = false;
  // The display positions (1-based) of the selected rows; the cells are edited only with one
  // period selected.
  std::vector<std::int32_t> LignesSelectionnees;
  bool ModificationCellules = true;
  // The week control: its days, period starts, inert and selected weeks, vacation weeks.
  bool DomaineActif = false;
  double PremierJour = 0, DernierJour = 0;
  TypeDomaineHebdomadaire DebutsPeriodes{}, Inertes{}, Selection{}, Feriees{};
};

class TModelePagePeriodes : public IPagePeriodes {
 public:
  // The colour of a week in no period.
  static constexpr std::uint32_t CouleurSansPeriode = 0x000066CC;

  // The contexts and the services are not owned.
  TModelePagePeriodes(TContexteApplication& application, IServicesPagePeriodes& services);
  // The page's end: the displays told whether the current period moved; the lists freed.
  ~TModelePagePeriodes() override;
  TModelePagePeriodes(const TModelePagePeriodes&) = delete;
  TModelePagePeriodes& operator=(const TModelePagePeriodes&) = delete;

  // The creation of the page (the calendars read, every control built).
  void Creer();

  // IPagePeriodes: the calendar shown in rank 1 or 2 (0: none); the page refreshed.
  std::uint32_t CalendrierDeRang(TNetBase* base, std::int32_t rang) override;
  void ActualiserPeriodes() override;
  void ActualiserChoixPeriodes() override { Services.ActualiserChoixPeriodes(); }

  // ---- The state the form shows.
  std::array<std::uint32_t, 2> Calendriers{};
  // Calendars shown (0, 1 or 2), and at the last refresh.
  std::int32_t NombreCalendriers = 0, NombreAuDernier = 0;
  std::array<TRangPeriodes, 2> Rangs;
  bool PanneauCommentairesVisible = false;
  bool PanneauCalendriersVisible = false;
  bool DeuxiemeCalendrierVisible = false, DeuxiemeCalendrierActif = false;
  bool ReunionVisible = false, ReunionActive = false;

  TRangPeriodes& Rang(std::int32_t rang) { return Rangs[static_cast<std::size_t>(rang == 2 ? 1 : 0)]; }
  // The rows of a rank's list in display order.
  std::vector<const TLignePeriode*> Lignes(std::int32_t rang) { return Regles.LignesAffichees(rang); }
  // The kind name of an offered kind.
  static std::string NomGenre(std::uint8_t genre);

  // ---- The actions.
  // A creation button (tag 1 or 2): the rank shows its kind choice over the red panel.
  void CreerCalendrier(std::int32_t tag);
  // A kind chosen in the rank's choice (index into its Genres; -1 does nothing).
  void ChoisirGenre(std::int32_t rang, std::int32_t choix);
  // The name of the rank's personalised calendar entered.
  void RenommerCalendrier(std::int32_t rang, const std::string& texte);
  // The rank's delete button.
  void SupprimerCalendrier(std::int32_t rang);
  // The merge button (more than one period selected).
  void ReunirPeriodes();
  // The selection of a rank's list (display positions), of a week of a rank's control.
  void SelectionListe(std::int32_t rang, const std::vector<std::int32_t>& positions);
  void SelectionDomaine(std::int32_t rang, std::int32_t semaine);
  // The deletion key on a rank's list with the rows at those display positions selected.
  void SupprimerDeListe(std::int32_t rang, const std::vector<std::int32_t>& positions);
  // A rank's list sorted by a column (1 to 8).
  void TrierColonne(std::int32_t rang, std::int32_t colonne);
  // After a change made through a week control: the page and the window refreshed.
  void ApresModificationDomaine();

  // ---- What a week control shows for week w of a rank.
  std::uint32_t CouleurSemaine(std::int32_t rang, std::int32_t semaine);
  std::string NomSemaine(std::int32_t rang, std::int32_t semaine);
  std::string AbreviationSemaine(std::int32_t rang, std::int32_t semaine);
  // The hint of a week: the date of its first day.
  std::string InfoSemaine(std::int32_t semaine);

  TContexteApplication& Application;
  IServicesPagePeriodes& Services;
  TReglesPeriodes Regles;
  TBornesPeriodes Bornes;

 private:
  TNetBase* Base() const;
  void DisposerControles();
  void ReconstruirePeriodes();
  void ConstruireCalendrier(std::int32_t rang);
  void RafraichirCalendriers();
  void RafraichirListe(std::int32_t rang, bool reselectionner);
  void RafraichirDomaine(std::int32_t rang);
  void AppliquerSelectionPeriodes();
  void AppliquerSelectionListe(std::int32_t rang);
  void ReglerReunion();
  void RemplirGenres(std::uint32_t calendrier, TRangPeriodes& rang);
  void CalculerSemainesAppariees();
  // The classes and courses without calendar given calendar c; false when refused.
  bool DonnerCalendrierAuxSansCalendrier(std::uint32_t calendrier);
  // The periods' relations in X gathered on K before the merge; false when refused.
  bool TransfererRelationsVersPeriode(const std::vector<std::uint32_t>& periodes, std::uint32_t k,
                                      std::uint32_t calendrier);
  // Marks for extraction the courses of calendar X that do not fit Y's periods.
  void ExtraireCoursPasAnnuels(std::uint32_t x, std::uint32_t y);
  std::uint32_t PeriodeDeSemaine(std::int32_t rang, std::int32_t semaine);
};

}  // namespace brevanor
