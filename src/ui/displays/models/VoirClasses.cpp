/*
 * Sizes the class list and turns mouse and focus events into calls to one notification routine. A
 * press stores a row in Retenue and a later double click sends it; the expand, close and
 * focus-loss paths send their negative codes through the same Notifier, which does nothing while
 * no routine is set.
 */
#include "ui/displays/models/VoirClasses.h"

#include <algorithm>
#include <utility>

namespace brevanor {

int LargeurNomsVoirClasses(int largeurColonneGrille) { return std::max(0, largeurColonneGrille) * 5 / 4; }
int LargeurEffectifsVoirClasses(int largeurColonneGrille) { return std::max(0, largeurColonneGrille) / 3; }

int HauteurListeVoirClasses(std::size_t lignes, int epaisseurTrait, int hauteurFenetrePrincipale) {
  const int h = (VoirClassesHauteurLigne + epaisseurTrait) * (static_cast<int>(lignes) + 1) + 5;
  // The floor is applied last and so beats the window cap: 10 rows with a line width of 1 give 20
  // x 11 + 5 = 225, but a main window 400 high caps that at 150 and the result is 200.
  return std::max(200, std::min(h, hauteurFenetrePrincipale - 250));
}

void TModeleVoirClasses::SetNotification(TNotificationVoirClasses notification) {
  Notification = std::move(notification);
}

void TModeleVoirClasses::AppuiSouris(int ligne, int fixes) {
  const int classe = ligne - fixes;
  // With one fixed row, pressing row 3 keeps class 2 and pressing row 0 gives -1.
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
