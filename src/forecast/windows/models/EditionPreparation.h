#pragma once
// The service preparation's edits on its rows: the selection and the buttons, the switch of a
// row's services, the creation and deletion of daughter services, the three duration editors
// and the weighting editor. Each user action runs in one base transaction through the forecast
// orders: a refusal undoes the whole action, beeps and shows the order's message; a cancelled
// chooser or a No writes nothing. In consultation nothing is edited.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forecast/windows/models/PreparationServices.h"
#include "ui/coursedialogs/models/ActivationServicesPrevision.h"
#include "ui/parameters/models/TransformationCours.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// What the edits ask of the window and its dialogs (defaults: cancelled, Yes).
struct IServicesPreparation : IQuestionsActivation {
  bool ConfirmationsActives() override { return true; }
  // A Yes/No question; true for Yes.
  bool Demander(const std::string& titre, const std::string& texte) override {
    (void)titre, (void)texte;
    return true;
  }
  virtual bool ConsultationSeule() { return false; }
  virtual void Information(const std::string& texte) { (void)texte; }
  virtual void Bip() {}
  // The duration chooser titled "FicCoursDuree" from the current number of grid steps: the
  // chosen number, -1 when cancelled.
  virtual std::int32_t ChoisirPas(std::int32_t courant) {
    (void)courant;
    return -1;
  }
  // The weighting chooser: true with a weighting chosen.
  virtual bool ChoisirPonderation(std::uint32_t& ponderation) {
    (void)ponderation;
    return false;
  }
  // The base's data changed (the main window's modification mark).
  virtual void SignalerModification() {}
  // The course transformation dialog over the model: its transform button runs transformer,
  // whose true closes it. Default: cancelled.
  virtual void DialogueTransformation(TModeleTransformation& modele, const std::function<bool()>& transformer) {
    (void)modele, (void)transformer;
  }
};

// The selection of the list: the services handed on, and whether the list's selection is to
// be emptied (a header, a switched-off row, or a mother row with other rows).
struct TSelectionPreparation {
  std::set<std::uint32_t> Services;
  bool Vider = false;
};
struct TBoutonsPreparation {
  bool Creer = false;
  bool Supprimer = false;
};

class TEditionPreparation {
 public:
  TEditionPreparation(TNetBase* base, IServicesPreparation* services);
  bool Consultation();

  TSelectionPreparation Selectionner(const std::vector<const TLignePreparation*>& lignes);
  TBoutonsPreparation Boutons(const std::vector<const TLignePreparation*>& lignes);
  // The deletion the list may offer: one daughter row selected, outside consultation.
  bool SuppressionPermise(const std::vector<const TLignePreparation*>& lignes);

  // Each answers whether the base changed (the window then rebuilds its table).
  // The row's services switched to the opposite of the row's state, after the confirmation.
  bool BasculerActivation(const TLignePreparation& ligne);
  // A daughter for each service of the row, of its first positive duration among split,
  // reduced, else whole class; the mother's course goes and the daughter gets one.
  bool CreerFilles(const TLignePreparation& ligne);
  // The row's daughter services deleted after the question.
  bool SupprimerFilles(const TLignePreparation& ligne);
  // The duration of the column (whole class, reduced, split) on an active daughter row: each
  // service changed with its alignment and given a new course. Whole class: one question
  // before anything when a service is aligned; the others: a question per aligned service,
  // the refused ones skipped.
  bool EditerDuree(const TLignePreparation& ligne, std::uint8_t colonne);
  // The weighting on an active row (a mother with daughters excepted): for each service
  // confirmed when aligned, the mother's daughters of its weighting, or the daughter's
  // alignment, then the service itself.
  bool EditerPonderation(const TLignePreparation& ligne);
  // The course transformation is offered: the first service active, not a mother with daughters.
  bool TransformationPermise(const TLignePreparation& ligne);
  // The course transformation of the row's first service: the dialog over the table filled from
  // its course and its three durations; its transform writes the distribution on the services
  // handed on (none: the row's), all in one transaction. True when they changed.
  bool TransformerCours(const TLignePreparation& ligne, const std::set<std::uint32_t>& selection);

 private:
  IServicesPreparation& Servir() { return Services != nullptr ? *Services : Defaut; }
  bool Appliquer(const std::function<bool(TResultatParCode**)>& travail);
  // The service given its duration and a new course (in its alignment when aligned).
  bool ChangerDuree(std::uint32_t service, std::uint8_t colonne, double duree, TResultatParCode** r);

  TNetBase* Base;
  IServicesPreparation* Services;
  IServicesPreparation Defaut;
};

}  // namespace brevanor
