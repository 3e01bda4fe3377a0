/*
 * Spreads an enabled state down a widget tree by mutual recursion: a child implementing
 * IActivation is notified and handles its own subtree, while plain children are entered directly.
 */
#include "ui/kit/Activation.h"

#include "ui/kit/Kit.h"

namespace brevanor {

void DefinirActivation(QWidget* controle, bool active) {
  if (!controle) return;
  controle->setEnabled(active);
  if (auto* a = dynamic_cast<IActivation*>(controle)) a->ActivationChangee(active);
}

void TBVTransmetteurActivation::Transmettre(QWidget* controle, bool active) {
  for (QObject* o : controle->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    // Skips children that are not widgets, such as layouts, and separate windows, which keep their
    // own state.
    if (!enfant || enfant->isWindow()) continue;
    if (dynamic_cast<IActivation*>(enfant)) {
      DefinirActivation(enfant, active);
    } else {
      enfant->setEnabled(active);
      Transmettre(enfant, active);
    }
  }
}

void TBVTransmetteurActivation::ActivationChangee(bool active) {
  if (!Conteneur) return;
  Transmettre(Conteneur, active);
  // Runs after the children are set, so the handler can change their state again.
  if (active && SurActivation) {
    QWidget* conteneur = Conteneur;
    ProtegerGestionnaire([&] { SurActivation(conteneur); });
  }
  Conteneur->update();
}

}  // namespace brevanor
