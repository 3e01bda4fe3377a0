/*
 * Puts the user's Yes/No questions in front of the forecast service changes, then hands each
 * accepted change to the model or to the caller's function. The activation of a line is confirmed
 * once for all its services, the weighting service by service.
 */
#include "ui/coursedialogs/FicheActivationServicesPrevision.h"

#include "kernel/Traduire.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

bool TQuestionsActivationMessages::Demander(const std::string& titre, const std::string& texte) {
  return AfficherMessage(true, texte, titre, 3, MDBYes | MDBNo) == mrYes;
}

bool BasculerActivationLigneServices(TNetBase* base, IServicesActivationPrevision& prevision,
                                     const std::vector<std::uint32_t>& services, bool actif, bool confirmations) {
  TQuestionsActivationMessages questions(confirmations);
  if (!ConfirmerActivationServices(prevision, questions, services, actif)) return false;
  return ChangerActivationServices(base, prevision, services, actif);
}

void ModifierPonderationLigneServices(IServicesActivationPrevision& prevision, const std::vector<std::uint32_t>& services,
                                      const std::function<void(std::uint32_t)>& modifier) {
  TQuestionsActivationMessages questions(true);
  const std::string question = TraduireOuCle("FicServiceClassePRVAttentionPonderartion");
  // A refusal leaves that one service as it is and the loop goes on, so a line can end up partly
  // reweighted.
  for (const std::uint32_t s : services)
    if (ConfirmerSiServiceDansAlignement(prevision, questions, s, question)) modifier(s);
}

}  // namespace brevanor
