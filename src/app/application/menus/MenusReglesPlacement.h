#pragma once
// The questions that the rules of the Locks, Extract, calculation and Options menus put to the
// records, selections and open windows, each with its "no, none" answer until the subsystem
// that knows it answers; and the parameter pages of the Options items.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brevanor {

// The debug option that lets the base be protected by passwords (off by default).
inline constexpr std::string_view OptionDebugAvecBaseProtegee = "dev.AvecBaseProtegee";

// The parameter page shown in the parameters window (empty group: none is shown).
struct TPageParametresAffichee {
  std::string Groupe;
  std::string Onglet;
  // The hours page is shown in its print mode (else in its timetable mode).
  bool HorairesImpression = false;
};

class IEtatMenusPlacement {
 public:
  virtual ~IEtatMenusPlacement() = default;

  // --- Extracted courses.
  // Every extracted course is locked.
  virtual bool TousCoursExtraitsVerrouilles() const { return false; }
  // The single extracted course may be searched step by step: it is of kind 0 or 4, its course
  // kind is not 5, and it is neither failed nor locked.
  virtual bool CoursExtraitPourResolution() const { return false; }

  // --- The current list and grid.
  // The current list has more rows than its fixed rows.
  virtual bool ListeCouranteAvecLignes() const { return false; }
  // The current list asks for no shortcut on its selection commands.
  virtual bool ListeSansRaccourci() const { return false; }
  // The current list has rows that are not extracted.
  virtual bool ListeAvecLignesNonExtraites() const { return false; }
  // The open planning window takes the extraction of its whole list.
  virtual bool PlanningAccepteToutExtraire() const { return false; }
  // The zoom grid has a selection of blocks.
  virtual bool SelectionDansGrilleZoom() const { return false; }
  // The grid of the open planning window, else the zoom grid, lets the step-by-step search and
  // the place-and-arrange run on its selection.
  virtual bool GrilleAutoriseResolution() const { return false; }
  // The current display is of that name ("DISCIPLINE"), whatever its group and tab.
  virtual bool AffichageCourantNomme(std::string_view nom) const { return (void)nom, false; }

  // --- Meetings and councils.
  // The base holds meetings.
  virtual bool AvecRencontres() const { return false; }
  // Councils of the current session are not extracted.
  virtual bool ConseilsSessionNonExtraits() const { return false; }
  // The council data of the current session has councils to place.
  virtual bool ConseilsAPlacer() const { return false; }

  // --- The course table.
  // A course is available to the calculation.
  virtual bool CoursDisponiblesAuCalcul() const { return false; }
  // A course is placed.
  virtual bool AvecCoursPlace() const { return false; }

  // --- Base settings.
  // The name of the family of courses 1 to 7 held in the base's settings (empty: none).
  virtual std::string NomFamilleCours(std::uint8_t famille) const { return (void)famille, std::string(); }
  // The base takes its MEFs from the administrative source (else from this program).
  virtual bool MEFDepuisSourceAdministrative() const { return false; }
  // The display name of the administrative source ("GEP", "PROECO", "STS").
  virtual std::string NomSourceAdministrative() const { return {}; }
  // The base holds a subject-MEF relation read from the administrative source.
  virtual bool AvecRelationsMatiereMEFSource() const { return false; }
  // The base holds a relation between a forecast class and a MEF.
  virtual bool AvecRelationsClassePrevisionMEF() const { return false; }

  // --- The parameters window.
  virtual TPageParametresAffichee PageParametresAffichee() const { return {}; }
  // The parameter collection is active.
  virtual bool CollectionParametresActive() const { return false; }
  // The page says it is available (the features of the base).
  virtual bool PageParametresDisponible(std::string_view groupe, std::string_view onglet) const {
    return (void)groupe, (void)onglet, false;
  }

  // --- Users and protection.
  // The current base has a user base.
  virtual bool AvecBaseUtilisateurs() const { return false; }
  // The logged user is an administrator or may manage the users.
  virtual bool GereLesUtilisateurs() const { return false; }
  // The base is protected by passwords.
  virtual bool BaseProtegee() const { return false; }
  // A debug option of the application (off unless given).
  virtual bool OptionDebugActive(std::string_view nom) const { return (void)nom, false; }
};

// The parameter page each Options item opens: the group, and its tab (none for the item that
// names the group).
struct TPageParametresMenu {
  const char* Nom;
  const char* Groupe;
  const char* Onglet;
};
extern const std::span<const TPageParametresMenu> PagesParametresMenu;

class TContexteMiseAJourMenus;
// The current display is a course-start-state display ("ETATDEBUTCOURS" of the tab "PROF" of
// "ZOK", "ZOKANNUEL", "ABS" or "QUOTI").
bool ReglesEtatDebutCours(const TContexteMiseAJourMenus& c);
// The current display is one of the service displays of "ZOKANNUEL" (("CLA", "SERV"),
// ("PROF", "SERV"), ("PROF", "SERVS")).
bool ReglesAffichageServicesAnnuel(const TContexteMiseAJourMenus& c);

}  // namespace brevanor
