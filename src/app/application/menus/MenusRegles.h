#pragma once
// The menu rules: one context, computed once from the state of the program, applies the
// rules of each menu in a fixed order to the menu model, and is dropped after the update.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/MenusEtablissements.h"
#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusReglesEditer.h"
#include "app/application/menus/MenusReglesPlacement.h"

namespace brevanor {

// What the rules read of the program, of the current base and of the current display. The
// questions of the Edit menu's rules and those of the Locks, Extract, calculation and Options
// rules are declared with those rules; every question a later subsystem answers has a default
// (no, none) until it does.
class IEtatMenus : public IEtatMenusEditer, public IEtatMenusPlacement {
 public:
  ~IEtatMenus() override = default;
  // The current base is open in consultation (read-only) mode.
  virtual bool EnConsultation() const = 0;
  // A feature of the application, by its key ("LectureGEP").
  virtual bool Fonctionnalite(std::string_view cle) const = 0;
  // The work session of the current base is open.
  virtual bool SessionOuverte() const = 0;
  // The file name of the current base.
  virtual std::string NomFichierBase() const = 0;
  // What the current base was built from: 0 nothing, 1 GEP, 2 STSWEB.
  virtual std::uint8_t BaseConstruiteDepuis() const = 0;
  virtual std::uint32_t NombreEtablissements() const = 0;
  // The establishments of the base, for the sub-menus by establishment (none: no sub-menu).
  virtual std::vector<TEtablissementMenu> EtablissementsDeLaBase() const { return {}; }
  // The single establishment of the base may take a second base.
  virtual bool EtablissementQualifie() const = 0;
  virtual bool AvecEleves() const = 0;
  virtual std::uint32_t NombreProfesseurs() const = 0;
  // Both GEP teacher tables of the base hold records.
  virtual bool EnseignantsGEPPresents() const = 0;
  // The genre of the current display (0 without one).
  virtual std::uint8_t GenreAffichageCourant() const = 0;
  // The logged user may export calendars or is an administrator.
  virtual bool DroitExportCalendriers() const = 0;
  // The current window can print.
  virtual bool FenetreCourantePeutImprimer() const = 0;
  // The clipboard holds text.
  virtual bool PressePapierAvecTexte() const = 0;
  // The HTML publication has something to publish: a timetable display of teachers,
  // classes, students or rooms in "ZOK" or "ZOKANNUEL", the week grid of those groups
  // (group timetables aside), the council planning, or the week grid of an absences or
  // daily-life group.
  virtual bool PublicationHTMLPossible() const = 0;
  // The list of recent bases is shown.
  virtual bool BasesRecentesAffichees() const = 0;
  // The main window shows the start menu.
  virtual bool MenuDebutAffiche() const = 0;
  // The current display's composition can send letters, print labels, send SMS.
  virtual bool PeutEnvoyerCourrier() const { return false; }
  virtual bool PeutImprimerEtiquettes() const { return false; }
  virtual bool PeutEnvoyerSMS() const { return false; }

  // --- The current display.
  // The kind of the current work group (`TypeAffichageCourant`): 0 until one is activated,
  // 1 "PRER", 2 "PREV", 3 "PREP", 4 "ZOK", 5 "ZOKANNUEL", 6 "SERV", 7 "GEP", 8 "ABS",
  // 9 "QUOTI", 10 "CONS", 11 "RENC", 12 "COUR".
  virtual std::uint8_t TypeAffichageCourant() const { return 0; }
  // The current work group, tab or display is the one of these names ("ZOK", "PROF", "GRILLE").
  virtual bool EstGroupe(std::string_view groupe) const { return (void)groupe, false; }
  virtual bool EstOnglet(std::string_view groupe, std::string_view onglet) const {
    return (void)groupe, (void)onglet, false;
  }
  virtual bool EstAffichage(std::string_view groupe, std::string_view onglet, std::string_view affichage) const {
    return (void)groupe, (void)onglet, (void)affichage, false;
  }
  // The window of the current display is of that class ("TFichePoidsMatieres").
  virtual bool FicheCouranteEst(std::string_view classe) const { return (void)classe, false; }
  // The list of display information of the current grid is not empty.
  virtual bool AvecInfosAffichage() const { return false; }

  // --- Selections and extraction.
  // The number of rows selected in the list of that genre's selection record (councils: the
  // council list of the council work group, genre 13).
  virtual std::uint32_t NombreSelectionnes(std::uint8_t genre) const { return (void)genre, 0; }
  // The subject weights display's list has a selection.
  virtual bool SelectionPoidsMatieres() const { return false; }
  virtual std::uint32_t NombreCoursExtraits() const { return 0; }
  virtual bool RencontresExtraites() const { return false; }
  // Extracted courses are shown in the open grid (the zoom grid or a planning window).
  virtual bool CoursExtraitsDansGrille() const { return false; }
  // Meetings are selected (the wishes or list display, the meeting grid, the meetings tab).
  virtual bool AvecSelectionRencontres() const { return false; }

  // --- Windows open.
  virtual bool GrilleZoomOuverte() const { return false; }
  virtual bool FicheCoursDeRessourceOuverte() const { return false; }
  virtual bool FenetrePlanningOuverte() const { return false; }
  // The current window is the week timetable grid.
  virtual bool GrilleSemaineCourante() const { return false; }
  // The meeting grid is shown.
  virtual bool GrilleRencontresAffichee() const { return false; }
  // The meeting table display is shown (it shows no selection of meetings).
  virtual bool TableRencontreAffichee() const { return false; }

  // --- Periods and weeks.
  virtual bool BaseAvecPeriodes() const { return false; }
  virtual std::uint32_t NombrePeriodes() const { return 0; }
  // The current set of weeks is exactly the weeks 1 to 52.
  virtual bool SemainesAnneeComplete() const { return true; }
  virtual bool PeriodeCouranteCloturee() const { return false; }
  virtual std::string NomPeriodeCourante() const { return {}; }

  // --- The base.
  virtual bool BaseAvecCours() const { return false; }
  virtual bool BaseAvecSites() const { return false; }
  // The break settings of the establishment have a morning or an afternoon break.
  virtual bool AvecRecreations() const { return false; }
  // A council session, a meeting session is current.
  virtual bool SessionConseilCourante() const { return false; }
  virtual bool SessionRencontreCourante() const { return false; }
};

// The genres of resource lists: teachers, classes, groups, rooms.
constexpr bool EstGenreRessource(std::uint8_t genre) { return genre == 2 || genre == 3 || genre == 5 || genre == 6; }

// The last update found a resource genre current (`GenreRessource`), published to the commands.
bool DernierGenreRessource();
void PublierGenreRessource(bool genreRessource);

// The state of the main window's controls that follow the menus.
struct TEtatBoutonsOutils {
  bool CollectionAffichages = false;  // the strip of displays is enabled
  bool Enregistrer = false, Imprimer = false;
  bool CourrierVisible = false, CourrierActif = false;
  bool EtiquetteVisible = false, EtiquetteActif = false;
  bool SMSVisible = false, SMSActif = false;
  bool operator==(const TEtatBoutonsOutils&) const = default;
};

class TContexteMiseAJourMenus {
 public:
  TContexteMiseAJourMenus(const IEtatMenus& etat, bool avecBase);
  virtual ~TContexteMiseAJourMenus() = default;

  // The whole update: with a base, the rules of the full menu; without, the start menu.
  void MettreAJour(TModeleMenus& modele);

  virtual void MettreAJourMenuDebut(TModeleMenus& modele);
  virtual void MettreAJourMenuFichier(TModeleMenus& modele);
  // The Edit menu's rules, with the placement properties of courses.
  virtual void MettreAJourMenuEditer(TModeleMenus& modele);
  virtual void MettreAJourMenuOptions(TModeleMenus& modele);
  // The rules of the Locks menu, of the calculation menus, of the lock shortcuts, of the
  // Extract menu, of consultation, and the closing rules of the Edit menu.
  void ReglesVerrous(TModeleMenus& modele);
  void ReglesCalcul(TModeleMenus& modele);
  void RaccourcisVerrous(TModeleMenus& modele);
  void ReglesExtraction(TModeleMenus& modele);
  void ReglesConsultation(TModeleMenus& modele);
  void ReglesFermetureEditer(TModeleMenus& modele);

  const bool AvecBase;
  const bool Modifiable;
  // The fields computed once (with a base; without one they are 0 and false).
  const std::uint8_t K = 0;  // kind of the current work group
  const std::uint8_t G = 0;  // genre of the current display
  const bool GenreRessource = false, GenreEleves = false;
  const bool AvecCoursExtraits = false, AvecExtraction = false;
  const bool SelectionServices = false, SelectionMEF = false, SelectionGenreCourant = false;
  const bool SelectionConseils = false, SelectionMatieres = false, AvecSelectionRencontres = false;
  const bool AvecInfosAffichage = false;
  const bool PlanningCours = false;  // a planning window is open and the genre is courses
  const bool OngletRencontres = false, OngletRencontresProf = false, OngletRencontresEleve = false,
             OngletRencontresResp = false, OngletRencontresSession = false;
  // The meeting table is shown: the commands on the selected meetings are not offered.
  const bool TableRencontres = false;

  bool EstGroupe(std::string_view g) const { return Etat.EstGroupe(g); }
  bool EstOnglet(std::string_view g, std::string_view t) const { return Etat.EstOnglet(g, t); }
  bool EstAffichage(std::string_view g, std::string_view t, std::string_view d) const { return Etat.EstAffichage(g, t, d); }
  // The same in "ZOK" or "ZOKANNUEL" (ZA).
  bool EstOngletZA(std::string_view t) const { return EstOnglet("ZOK", t) || EstOnglet("ZOKANNUEL", t); }
  bool EstAffichageZA(std::string_view t, std::string_view d) const {
    return EstAffichage("ZOK", t, d) || EstAffichage("ZOKANNUEL", t, d);
  }
  // What the update gives the main window's tool buttons (`BtnCourrier`, `BtnEtiquette`,
  // `BtnSMS` shown by the features; with a base, the save button enabled as `CmdEnregistrer`,
  // the print button as `CmdImprimer1`, the mail-merge buttons when the display can, never
  // in consultation).
  TEtatBoutonsOutils Boutons;

 protected:
  bool Fonction(std::string_view cle) const { return Etat.Fonctionnalite(cle); }
  const IEtatMenus& Etat;
};

// The single-user rules.
class TContexteMiseAJourMenusVedaderir : public TContexteMiseAJourMenus {
 public:
  using TContexteMiseAJourMenus::TContexteMiseAJourMenus;
  void MettreAJourMenuDebut(TModeleMenus& modele) override;
  void MettreAJourMenuFichier(TModeleMenus& modele) override;
};

}  // namespace brevanor
