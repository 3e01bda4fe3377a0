#pragma once
// The course extraction commands of the "Extraire" menu and of the course extraction dialog:
// each runs its walk (models/ExtractionCours.h) under the waiting window, on the current base
// and weeks of the grid-module context, then refreshes the course displays and, for most,
// shows the courses tab. What the displays give (their selections, the current display's
// keys, the dialogs of other subsystems) comes through IExtractionCoursGrilles, held by the
// grid-module context; its defaults answer as a program where nothing is selected or open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/grid/models/ExtractionCours.h"

namespace brevanor {

class TContexteGrilles;

struct IExtractionCoursGrilles : ITestsCoursExtraction {
  // The key of the current display of a tab of a work group (empty: none), and the display
  // activated (its key empty: the tab's own), refreshed when asked.
  virtual std::string AffichageOnglet(const std::string& groupe, const std::string& onglet) {
    (void)groupe, (void)onglet;
    return {};
  }
  virtual void ActiverAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage,
                                bool actualiser) {
    (void)groupe, (void)onglet, (void)affichage, (void)actualiser;
  }
  virtual void ReactiverAffichageCourant() {}
  // The subjects selected in the subjects display.
  virtual std::vector<std::uint32_t> MatieresSelectionnees() { return {}; }
  // The resources behind the selected elements of the current display (a student stands for
  // its classes and class parts), and whether the class list shows the classes' components.
  virtual std::vector<TGenreRessourceEtNumero> RessourcesSelectionnees() { return {}; }
  virtual bool ComposantesClassesAffichees() { return false; }
  // The service display: its lines in the service order, the selected ones, the establishment.
  virtual std::vector<TLigneServiceExtraction> LignesService() { return {}; }
  virtual std::vector<std::size_t> LignesServiceSelectionnees() { return {}; }
  virtual std::uint32_t EtablissementCourant() { return 0; }
  // The course selection emptied.
  virtual void ViderSelectionCours() {}
  // The course list's option that shows the child courses.
  virtual bool FilsAffiches() { return false; }
  virtual void AfficherFils(bool afficher) { (void)afficher; }
  // The STSWEB export check of a course: its problem flags (0: none).
  virtual std::uint32_t ProblemesExportSTS(std::uint32_t cours) { return (void)cours, 0; }
  // Whether the program can judge a course's conformity to its MEF and run the STSWEB export
  // check; false: those two searches answer that they are not available.
  virtual bool ConformiteMEFDisponible() { return true; }
  virtual bool ControleExportSTSDisponible() { return true; }
  // The room-problem dialog with its two boxes (bit 0 headcount, bit 1 teachers); false: cancelled.
  virtual bool ChoisirProblemesSalle(std::uint8_t& choix) { return (void)choix, false; }
};

// The work group and tab the extracted courses are shown in.
inline constexpr const char* GroupeTravailEmploiDuTemps = "ZOK";
inline constexpr const char* OngletCours = "COURS";

class TCommandesExtractionCours {
 public:
  explicit TCommandesExtractionCours(TContexteGrilles& grilles);

  // Shows the courses tab (with its current display, a planning shown as its list) when
  // montrer, refreshed when actualiser; else only refreshes the course list.
  void AfficherCoursExtraits(bool montrer, bool actualiser);

  // The courses display's commands on the course sheet's courses: 0 every normal course that is
  // not a child marked; 1 the sheet's courses alone marked; 2 the sheet's courses (a child as
  // its father) unmarked and the course selection emptied; 3 the sheet's courses marked.
  void ExtraireCoursCommande(std::uint8_t tag);
  void ExtraireCoursDesMatieresSelectionnees(std::uint8_t mode);
  void ExtraireCoursDesRessourcesSelectionnees(std::uint8_t mode);
  void ExtraireCoursDesServices();
  void EnleverCoursDesServices();
  // Kinds 0 to 3, the courses tab shown when montrer (the calculation launch). From the menu
  // the weeks are first set to the whole year when they are not, the walk stays on the current
  // tab and the displays follow the new weeks after it.
  void ExtraireCoursSelonIndicateurs(std::uint8_t genre, bool montrer);
  void ExtraireCoursSelonIndicateursMenu(std::uint8_t genre);
  void ExtraireCoursMEFNonConformes();
  void ExtraireCoursNonExportablesSTS();
  // The criterion asked first (cancelled: nothing extracted); with a criterion, the walk alone.
  void ExtraireCoursProblemeSalle();
  void ExtraireCoursProblemeSalle(std::uint8_t choix);
  void ExtraireCoursChevauchantRecreation();
  void ExtraireCoursMauvaisePlace();
  void ExtraireCoursCoEnseignement();
  void ExtraireCoursComplexes();
  void ExtraireCoursAsynchrones();
  void ExtraireCoursNonConstantsSurAnnee();
  void ExtraireCoursProblemeSite();
  void ExtraireCoursSelonCriteres(const TDialogueExtractionCours& dialogue, std::uint8_t mode);

 private:
  IExtractionCoursGrilles& Services();
  TCadreExtraction Cadre();
  // The walk under the waiting window.
  void SousPatience(const std::function<void()>& travail);
  // The walk with the course sheet's course set copied before it and shown again after it
  // (nothing kept without a running course-list context).
  void EnGardantFiche(const std::function<void()>& travail);
  // A property walk keeping the course sheet, then the course list refreshed.
  void ExtraireEnGardantFiche(TCoursVisites visites, const std::function<bool(std::uint32_t)>& test);
  // Weeks 1 to 52 and the whole-year period, with what depends on them; true when they changed.
  bool ReinitialiserAnneeEntiere();

  TContexteGrilles& Grilles;
};

}  // namespace brevanor
