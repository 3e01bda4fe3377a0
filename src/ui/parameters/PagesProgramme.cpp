// The pages of the parameters window that the program holds, one registration per tab code.
#include "ui/parameters/FicheParametresPrincipale.h"
// s85-a-includes
// s85-b-includes
#include "ui/parameters/FicheParametreEtablissementHoraires.h"
// s85-c-includes
// s85-d-includes
// s85-e-includes
// s85-f-includes
// s85-g-includes
// s85-h-includes
#include "ui/parameters/FichePeriodes.h"
// s85-i-includes

namespace brevanor {

void EnregistrerPagesParametresProgramme() {
  // s85-a
  // s85-b
  EnregistrerPageParametres("HORAIRES", &TFicheParametreEtablissementHoraires::Creer);
  // s85-c
  // s85-d
  // s85-e
  // s85-f
  // s85-g
  // s85-h
  EnregistrerPageParametres("PERIODES", &TFichePeriodes::Creer);
  // s85-i
}

}  // namespace brevanor
