// The pages of the parameters window that the program holds, one registration per tab code.
#include "ui/parameters/FicheParametresPrincipale.h"
// s85-a-includes
// s85-b-includes
// s85-c-includes
// s85-d-includes
// s85-e-includes
// s85-f-includes
// s85-g-includes
// s85-i-includes
#include "ui/parameters/FicheSaisieParametresEnListe.h"

namespace brevanor {

void EnregistrerPagesParametresProgramme() {
  // s85-a
  // s85-b
  // s85-c
  // s85-d
  // s85-e
  // s85-f
  // s85-g
  // s85-i
  for (const char* code : {"ALT", "POND", "DISC", "MODALITE", "MOTABS", "LIBCOURS", "FAMMAT", "FAMPROF", "FAMCLASSE", "FAMELEVE"})
    EnregistrerPageParametres(code, &CreerPageParametresEnListe);
}

}  // namespace brevanor
