/*
 * Answers the student management's questions through the kit's message boxes, and passes the
 * reorganisation of parts to a function supplied from elsewhere.
 */
#include "ui/resources/DialoguesGestionEleve.h"

#include <QString>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {
// One function for the whole program, null until registered; a later registration replaces it.
TReorganisationPartiesGestionEleve dgeReorganisation = nullptr;
}  // namespace

void InscrireReorganisationPartiesGestionEleve(TReorganisationPartiesGestionEleve reorganisation) {
  dgeReorganisation = reorganisation;
}

void TDialoguesGestionEleveKit::ReorganiserPartiesEnCommun(TNetBase* base, TGestionEleve& gestion) {
  // The object's own handler takes precedence over the registered function; with neither, the call
  // does nothing.
  if (Reorganiser) Reorganiser(base, gestion);
  else if (dgeReorganisation != nullptr) dgeReorganisation(base, gestion);
}

bool TDialoguesGestionEleveKit::ConsultationSeule() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
         EtatAffichages().Application->ModeConsultation();
}

// Any answer other than yes counts as a refusal.
bool TDialoguesGestionEleveKit::Confirmer(const std::string& texte) { return DemanderConfirmation(texte) == mrYes; }

bool TDialoguesGestionEleveKit::ConfirmerAvecCase(const std::string& texte, const std::string& libelleCase,
                                                  bool& coche) {
  // Reset first, so that a value left by the caller does not reach the dialog.
  coche = false;
  return ConfirmationAvecCheckBox(QString::fromStdString(texte), QString::fromStdString(libelleCase), true, coche) ==
         mrYes;
}

bool TDialoguesGestionEleveKit::InformerAvecCase(const std::string& texte, const std::string& libelleCase) {
  bool coche = false;
  (void)InformationAvecCheckBox(QString::fromStdString(texte), QString::fromStdString(libelleCase), true, coche);
  // The box's state is the answer; the button pressed is ignored.
  return coche;
}

}  // namespace brevanor
