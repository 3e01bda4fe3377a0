#pragma once
// The questions of the switch of forecast class services on Qt: modal Yes/No message boxes
// (AfficherMessage), the confirmation switch given by the caller; and the public routines of
// the service preparation windows over them (models/ActivationServicesPrevision.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/ActivationServicesPrevision.h"

namespace brevanor {

class TQuestionsActivationMessages : public IQuestionsActivation {
 public:
  explicit TQuestionsActivationMessages(bool confirmations) : Confirmations(confirmations) {}
  bool ConfirmationsActives() override { return Confirmations; }
  bool Demander(const std::string& titre, const std::string& texte) override;

 private:
  bool Confirmations;
};

// The activation switch of a line (its services, the line's new state): confirmed, then every
// service switched in one transaction; true when the line changed.
bool BasculerActivationLigneServices(TNetBase* base, IServicesActivationPrevision& prevision,
                                     const std::vector<std::uint32_t>& services, bool actif, bool confirmations);
// The weighting change of a line: for each service, the change (given) made only when the
// service is not aligned or the user agrees to "FicServiceClassePRVAttentionPonderartion".
void ModifierPonderationLigneServices(IServicesActivationPrevision& prevision, const std::vector<std::uint32_t>& services,
                                      const std::function<void(std::uint32_t)>& modifier);

}  // namespace brevanor
