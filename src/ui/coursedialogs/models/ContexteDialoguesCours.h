#pragma once
// The session context of the course dialogs: what the course sheet, its configuration and the
// selection dialog keep between uses, in one object owned by the application context (made on
// first use by ContexteDialoguesCours) or by a test that makes its own. Nothing of it is a
// process-wide variable.
#include <bitset>
#include <cstdint>
#include <memory>

#include "model/timetable/ServicesFicheCours.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"
#include "ui/coursedialogs/models/ContraintesMatieres.h"

namespace brevanor {

class TNetBase;
class ISourceCours;

// The sheet contexts (ContexteFicheCours): 0 the normal sheet, 1 and 4 set by the course
// creation dialog, 2 a creation context of the selection dialog, 3 set by the course
// extraction dialog. Conflicts are counted in 1, 2 and 4.
enum : std::uint8_t {
  ContexteFicheNormal = 0,
  ContexteFicheCreation = 1,
  ContexteFicheCreationSelection = 2,
  ContexteFicheExtraction = 3,
  ContexteFicheCreationAutre = 4,
};
inline bool ContexteFicheCompteConflits(std::uint8_t contexte) {
  return contexte == ContexteFicheCreation || contexte == ContexteFicheCreationSelection ||
         contexte == ContexteFicheCreationAutre;
}

// The selection dialog's state kept between its uses (its 17 option records, the admitted
// sets of kinds 2 to 7, the temporary row table, the placement and Ctrl flags, the marked
// set): the selection dialog's own files derive it from this base and keep it in the slot
// TContexteDialoguesCours::Selection.
struct IEtatDialogueSelection {
  virtual ~IEtatDialogueSelection() = default;
};

class TContexteDialoguesCours : public TContexteApplication::IExtension {
 public:
  TContexteDialoguesCours();
  ~TContexteDialoguesCours() override;
  TContexteDialoguesCours(const TContexteDialoguesCours&) = delete;
  TContexteDialoguesCours& operator=(const TContexteDialoguesCours&) = delete;

  // The base the record routines read (not owned).
  TNetBase* Base = nullptr;
  // The engine's reading of that base: the one given (not owned), else one made over Base at
  // first use and made again when Base changes.
  ISourceCours* SourceDonnee = nullptr;
  ISourceCours& Source();

  // The base's default course duration in grid steps; 0: one hour of the grid's steps.
  std::uint32_t DureeCoursParDefaut = 0;
  // The grid's 128-bit option set that the sheet reads (options 29 for groups, classes
  // and parts, 30 for teachers, 31 for rooms: their availability marks count as marked
  // occupations); none set until the school parameters
  // give it.
  std::bitset<128> OptionsGrilleBase;

  // The application's course sheet record: the one installed (the grids' context holds it in
  // the program; not owned), else the context's own.
  TypeFicheCours& FicheCours() { return FicheInstallee ? *FicheInstallee : FichePropre; }
  void InstallerFicheCours(TypeFicheCours* fiche) { FicheInstallee = fiche; }
  // The sheet window must be refreshed at its next show.
  bool FicheCoursARafraichir = false;

  // The sheet context (ContexteFiche...); the creation and extraction dialogs set it and put
  // back 0 when they close.
  std::uint8_t ContexteFicheCours = ContexteFicheNormal;
  // The course extraction dialog's choice "Cours entièrement dans plage", kept for the run.
  bool ExtractionCoursEntierementDansPlage = false;

  // The course sheet's configuration and its on flag (both kept with the display
  // preferences).
  TConfigFicheCours ConfigFicheCours;
  bool FicheCoursActive = true;

  // The selection dialog's state (nil until it first runs).
  std::unique_ptr<IEtatDialogueSelection> Selection;
  std::shared_ptr<struct TEtatListeSelection> ListeSelection;  // the list selection window's state
  TEtatContraintesMatieres ContraintesMatieres;  // the subject constraints' state
  std::uint32_t OutilDisponibilites = 0x40000000u;  // the availability grids' current tool (OutilIndisponibilite...)
  // The configuration's slot in the display preferences: joined while the context lives.
  TCreneauPreferencesFicheCours PreferencesFicheCours{ConfigFicheCours, FicheCoursActive};

 private:
  TypeFicheCours FichePropre;
  TypeFicheCours* FicheInstallee = nullptr;
  std::unique_ptr<ISourceCours> SourcePropre;
  TNetBase* BaseSource = nullptr;
};

// The context of the application (made on first use).
TContexteDialoguesCours& ContexteDialoguesCours(TContexteApplication& contexte);

}  // namespace brevanor
