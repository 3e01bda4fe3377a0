/*
 * Fills the print context's message hook and the progress's message pump with the kit's functions.
 */
#include "print/sorties/ServicesImpression.h"

#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

void InstallerMessagesImpression(TContexteImpression& contexte) {
  contexte.AfficherMessage = [](const std::string& texte, const std::string& titre) {
    (void)AfficherMessage(false, texte, titre, 0, MDBOk);  // a notice: no answer
  };
}

// The qualified name reaches the free function; unqualified, the method would call itself.
void TProgressionImpressionKit::TraiterMessagesEnAttente() { brevanor::TraiterMessagesEnAttente(); }

}  // namespace brevanor
