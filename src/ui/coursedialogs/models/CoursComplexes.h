#pragma once
// The complex courses dialog without a window: for the courses of the sheet record, their
// precisions (rebuilt from the base at every refresh), the state the dialog shows (which
// panel, the four distribution-mode check boxes checked, greyed or off and enabled by the
// modes the courses allow, the reset button, the read-only rule), the distribution of the
// courses in a mode or its cancellation, the mode clicks with their question on week-by-week
// arrangements, and the close with its question on a course still to distribute. Questions go
// through the context's message hook; what the dialog asks of the rest of the application is
// IApplicationCoursComplexes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/establishment/RepartitionCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "ui/coursedialogs/models/ListesPrecisionsSeances.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;


enum class EEtatCaseMode : std::uint8_t { NonCochee, Cochee, Grisee };
enum class EPanneauCoursComplexes : std::uint8_t { Precisions, Mixte, Seances };

// What the dialog asks of the application; the defaults answer as a base without grids,
// arrangements or choosers would.
struct IApplicationCoursComplexes {
  virtual ~IApplicationCoursComplexes() = default;
  virtual void SuspendreCoursDansGrilles(std::uint32_t) {}
  virtual void ReprendreCoursDansGrilles(std::uint32_t) {}
  // A teacher of the course teaches more than one course at once on the weeks.
  virtual bool CoursAvecProfesseurMultiple(std::uint32_t, const TypeDomaineHebdomadaire&) { return false; }
  // The course has no week-by-week arrangement on the weeks.
  virtual bool SansAmenagements(std::uint32_t, const TypeDomaineHebdomadaire&) { return true; }
  // The simple course still calls for a distribution mode on its weeks: by default when more
  // than one teacher is mapped to its groups and a mode can apply.
  virtual bool RepartitionAChoisir(const TPrecisionsCoursComplexe& precisions);
  virtual bool PeriodeActiveAnneeEntiere() { return true; }
  virtual bool ConfirmationsActives() { return true; }
  // The display preferences.
  virtual bool NePlusAfficherChoixModeRepartition() { return false; }
  virtual void DefinirNePlusAfficherChoixModeRepartition(bool) {}
  virtual std::uint8_t AffichageNomParties() { return 0; }
  virtual bool AfficherCodesMatieres() { return false; }
  // The base's administration mode (a school parameter; 1 with a base built from STSWEB shows
  // a session's weighting as a field with a button).
  virtual std::uint8_t ModeAdministration() { return 0; }
  // The confirmation with one check box: its button code (3 No), the box's state in cochee.
  virtual std::int32_t ConfirmerAvecCase(const std::string& texte, const std::string& libelle,
                                         const std::string& libelleCase, bool& cochee);
  // The choosers; false when cancelled.
  virtual bool ChoisirMatiere(std::uint32_t&) { return false; }
  virtual bool ChoisirAlternance(std::uint32_t&) { return false; }
  virtual bool ChoisirPonderation(std::uint32_t&) { return false; }
  // The in-place editor of the group name (at most 16 characters).
  virtual bool SaisirNomGroupe(const std::string&, std::string&) { return false; }
  // The resource precision dialog on the groups of a row (per course) for the genre; true on OK.
  virtual bool PreciserRessources(std::vector<TPrecisionsCoursComplexe*>&,
                                  const std::vector<std::vector<std::int32_t>>&, std::uint8_t) {
    return false;
  }
  // The relation's resource is marked for refresh.
  virtual void AjouterRessourceAMettreAJour(std::uint8_t, std::uint32_t) {}
};

class TModeleCoursComplexes {
 public:
  TModeleCoursComplexes(TContexteApplication& contexte, std::int32_t numeroBase, const TypeFicheCours& fiche,
                        IApplicationCoursComplexes& application, bool modificationAutorisee);
  ~TModeleCoursComplexes();
  TModeleCoursComplexes(const TModeleCoursComplexes&) = delete;
  TModeleCoursComplexes& operator=(const TModeleCoursComplexes&) = delete;

  TContexteApplication& Contexte;
  const std::int32_t NumeroBase;
  const TypeFicheCours& Fiche;
  IApplicationCoursComplexes& Application;
  // The group-name editor of the cell being edited, set by the window for the time of its
  // edit; unset: the application's SaisirNomGroupe.
  std::function<bool(const std::string& depart, std::string& saisi)> EditeurNomGroupe;
  const bool ModificationAutorisee;
  TNetBase* Base() const;

  std::vector<std::unique_ptr<TPrecisionsCoursComplexe>> Precisions;
  TListesPrecisionsSeances Listes;

  // What Actualiser read.
  std::int32_t NombreSimples = 0;
  std::set<std::uint8_t> ModesEnUtilisation;  // 1 to 5
  bool CoursSansMode = false;
  std::set<std::uint8_t> ModesPossibles;
  bool ProfesseurMultiple = false;

  // What the dialog shows. Check boxes are indexed by mode - 1.
  EPanneauCoursComplexes Panneau = EPanneauCoursComplexes::Precisions;
  std::array<EEtatCaseMode, 4> Cases{};
  std::array<bool, 4> CasesActives{};
  bool ResetActif = false;
  bool InitPrecisionsVisible = false;
  bool InitPrecisionsActif = false;
  bool PanneauCasesVisible = true;
  bool PersonnaliseesVisible = false;
  bool VueAffichee = false;  // the graphical view of the only course's sessions
  bool PanneauVisuActif = false;
  bool EditionPrecisions = false;
  std::string CleTitreListe;
  std::vector<std::string> Memo;  // keys of the lines telling why no view shows

  std::size_t NombreCours() const { return Precisions.size(); }
  std::uint32_t CoursDe(std::size_t i) const { return Precisions[i]->Cours; }

  void Actualiser();
  // Mode 1 to 4 distributes every course, each in its own transaction; 0 cancels.
  void AppliquerModeRepartition(std::uint8_t mode);
  // A mode check box (1 to 4) clicked to that state, or the reset button (0).
  void ClicRepartition(std::uint8_t emetteur, bool cochee);
  // After a change of the sessions: the session rows refilled; from another sender the
  // fathers become customised and everything is rebuilt.
  void NotifierModification(bool depuisDialogue);
  // A session chosen (its child course, 0 for none): by the session list, or by another
  // sender, whose choice the list follows (the row of that child, none when absent).
  std::uint32_t SeanceSelectionnee = 0;
  std::optional<std::size_t> LigneSeanceSelectionnee;
  void NotifierSelectionSeance(std::uint32_t fils, bool depuisListe);
  // The close button: true when the dialog may close.
  bool Fermer();
  // The read-only rule (also at every show).
  void AppliquerLectureSeule();
  // The precisions written back, all in one transaction; a failure is shown and rolls back
  // every course. True when written.
  bool EnregistrerPrecisions(bool sansSaisies);

 private:
  std::int32_t Message(const std::string& cle, std::uint8_t genre, std::uint8_t boutons,
                       const std::string& cleTitre, const std::string& texte = {});
};

}  // namespace brevanor
