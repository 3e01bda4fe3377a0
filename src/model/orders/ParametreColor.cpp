/*
 * Defines the colour parameter's metaclass and registers it, then associates its parameter names
 * with it.
 */
#include "model/orders/ParametreColor.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreColor, TCustomParametre, TParametreColor::TMeta)

void InitialiserParametreColor() {
  EnregistrerClasse(TParametreColor::ClasseStatique());
  // A name added to NomsParametre needs no change here.
  for (const char* nom : valeurs::Couleur::NomsParametre)
    TAssociationNomClasse::Enregistrer(TParametreColor::ClasseStatique(), nom);
}

}  // namespace brevanor
