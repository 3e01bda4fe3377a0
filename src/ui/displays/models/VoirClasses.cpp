#include "ui/displays/models/VoirClasses.h"

#include <utility>

namespace brevanor {

void TModeleVoirClasses::SetNotification(TNotificationVoirClasses notification) {
  Notification = std::move(notification);
}

void TModeleVoirClasses::AppuiSouris(int ligne, int fixes) {
  const int classe = ligne - fixes;
  Retenue = AvecNotification() && ligne >= 0 && classe >= 0 && classe < static_cast<int>(Lignes.size()) ? classe : -1;
}

void TModeleVoirClasses::DoubleClic() {
  if (Retenue >= 0) Notifier(Retenue);
}

void TModeleVoirClasses::Deploiement() { Notifier(VoirClassesDeploiement); }

void TModeleVoirClasses::Fermeture() { Notifier(VoirClassesFermeture); }

bool TModeleVoirClasses::PerteFocus(int& resultatModal, bool visible) {
  if (resultatModal == 0) resultatModal = VoirClassesResultatAnnuler;
  if (!visible) return false;
  Notifier(VoirClassesFermeture);
  return true;
}

void TModeleVoirClasses::Notifier(int ligne) {
  if (Notification) {
    // A copy: the display may replace or remove the notification from inside it.
    TNotificationVoirClasses n = Notification;
    n(ligne);
  }
}

}  // namespace brevanor
