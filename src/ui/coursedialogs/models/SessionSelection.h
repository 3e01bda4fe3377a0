#pragma once
// What the selection dialog keeps for the whole run (its part of the course dialogs' session):
// the options and admitted sets, the temporary table, and the fills its subsystems install;
// and what the dialog asks of the application.
#include <cstdint>

#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"

namespace brevanor {

struct TSessionSelection : IEtatDialogueSelection {
  TSessionSelection() {
    ReinitialiserOptionsSelection(Etat);
    ReinitialiserContraintesAdmises(Etat);
  }
  TEtatSelection Etat;
  TListeSelection Liste;
  TRemplisseursSelection Remplisseurs;
  // What the offered-resource fill reads (InstallerRessourcesOffertes, models/RessourcesOffertes.h):
  // the course dialogs' context (none: the fill is not installed), the engine context whose
  // course constraint set judges placed courses (none: their resources' occupation does), and
  // the course creation's record of contexts 1 and 4 (none: the context's sheet record).
  TContexteDialoguesCours* ContexteOffre = nullptr;
  class TContexteEvaluation* MoteurOffre = nullptr;
  const TypeFicheCours* FicheCreation = nullptr;
  // The open base's settings the option panels read (set when a base is opened) and the
  // resources' relations the selection rules read (none: the rules of shared timetables,
  // groups and rooms do not run).
  TParametresBaseSelection ParametresBase;
  IRelationsSelection* Relations = nullptr;
  // The course record's facts the MEF availability reads (none: the record holds nothing),
  // the administration base's name of the captions, the teachers marked in the pole lists.
  std::function<void(TEntreeMEFSelection&)> EntreeMEF;
  std::string NomBaseAdministration;
  std::vector<std::uint32_t> MarquesPole;
  // The fills' data (RemplissagesSelection.h) and what "Nouveau" asks of the application
  // (NouveauSelection.h), made by the dialog's installation of its choices.
  std::shared_ptr<struct TDonneesRemplissages> Remplissages;
  std::shared_ptr<class IApplicationNouveau> Nouveau;
};

// The selection dialog's state in the course dialogs' context (made on first use).
TSessionSelection& SessionSelection(TContexteDialoguesCours& contexte);

// The application's state a preparation and an execution read. Each answer has the value of
// an application without work group, display or edited course until the application gives
// its own.
class IApplicationSelection {
 public:
  virtual ~IApplicationSelection() = default;
  // The work group, displays and windows flags of the fills (the kind and the preparation's
  // flags are set by the dialog).
  virtual void CompleterContexte(TContexteSelection& contexte) { (void)contexte; }
  // The edited courses as the diagnostic flag reads them (the kind and flags set by the dialog).
  virtual void CompleterDiagnostic(TEntreeDiagnosticSelection& entree) { (void)entree; }
  // The access mode is consultation (2).
  virtual bool Consultation() { return false; }
  virtual std::uint8_t ContexteCreation() { return 0; }
  virtual bool PlanningOuvert() { return false; }
};

// The application's state read from the course dialogs' context: the sheet context is the
// course-creation context; the rest keeps the answers of IApplicationSelection.
class TApplicationSelectionContexte : public IApplicationSelection {
 public:
  explicit TApplicationSelectionContexte(TContexteDialoguesCours& contexte) : Contexte(contexte) {}
  std::uint8_t ContexteCreation() override { return Contexte.ContexteFicheCours; }
  void CompleterDiagnostic(TEntreeDiagnosticSelection& entree) override {
    entree.ContexteCreation = Contexte.ContexteFicheCours;
  }

 private:
  TContexteDialoguesCours& Contexte;
};

}  // namespace brevanor
