/*
 * Links a print run to the kit's windows: its messages become OK boxes, and its progress goes to a
 * wait box held between Ouvrir and Fermer.
 */
#include "print/outputs/ServicesImpression.h"

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

void InstallerMessagesImpression(TContexteImpression& contexte) {
  contexte.AfficherMessage = [](const std::string& texte, const std::string& titre) {
    (void)AfficherMessage(false, texte, titre, 0, MDBOk);  // a notice: no answer
  };
}

// The qualified name reaches the kit's function; without it the method would call itself.
void TProgressionImpressionKit::TraiterMessagesEnAttente() { brevanor::TraiterMessagesEnAttente(); }

IProgressionImpression* TPatienceImpressionKit::Ouvrir(QWidget* proprietaire, TBVbsSkinData* skin,
                                                       std::uint32_t options, const std::string& texte) {
  // Closes a box still open, which makes the pointer returned by the previous call invalid.
  Fermer();
  if (skin == nullptr && ContexteKit() && EtatAffichages().Application) skin = EtatAffichages().Application->SkinPrincipale();
  fenetre_ = CreerPatience(proprietaire, skin, static_cast<TBVPatienceOptions>(options), QString::fromStdString(texte));
  progression_ = std::make_unique<TProgressionImpressionKit>(fenetre_);
  return progression_.get();
}

void TPatienceImpressionKit::Fermer() {
  if (!fenetre_) return;
  fenetre_->Masquer();
  // The adapter holds its own reference to the window, so it has to go before the reset below.
  progression_.reset();
  fenetre_.Reinitialiser();  // the last reference: the window frees itself
}

}  // namespace brevanor
