// The pages of the parameters window that the program holds, one registration per tab code.
#include "ui/parameters/FicheParametresPrincipale.h"
// s85-a-includes
// s85-b-includes
#include "ui/parameters/FicheParametreEtablissementHoraires.h"
// s85-c-includes
#include "ui/parameters/FicheParametreEtablissementMiJournee.h"
#include "ui/parameters/FicheParametreEtablissementRecreations.h"
// s85-d-includes
#include "ui/parameters/FicheParametreEtablissementDemiPension.h"
// s85-e-includes
// s85-f-includes
// s85-g-includes
// s85-h-includes
// s85-i-includes
// s85-l-includes
// s85-m-includes
// s85-n-includes
// s85-o-includes
// s85-p-includes
#include "ui/parameters/FrameParametrePreferencesCouleurs.h"
#include "ui/parameters/FrameParametrePreferencesHTML.h"
#include "ui/parameters/FicheSaisieParametresEnListe.h"

namespace brevanor {

void EnregistrerPagesParametresProgramme() {
  // s85-a
  // s85-b
  EnregistrerPageParametres("HORAIRES", &TFicheParametreEtablissementHoraires::Creer);
  // s85-c
  EnregistrerPageParametres("MIJOURNEE", &TFicheParametreEtablissementMiJournee::Creer);
  EnregistrerPageParametres("RECRE", &TFicheParametreEtablissementRecreations::Creer);
  // s85-d
  EnregistrerPageParametres("DEMIPENSION", &TFicheParametreEtablissementDemiPension::Creer);
  // s85-e
  // s85-f
  // s85-g
  // s85-h
  // s85-i
  // s85-l
  // s85-m
  // s85-n
  // s85-o
  // s85-p
  EnregistrerPageParametres("COULEURS", &TFrameParametrePreferencesCouleurs::Creer);
  EnregistrerPageParametres("HTML", &TFrameParametrePreferencesHTML::Creer);
  for (const char* code : {"ALT", "POND", "DISC", "MODALITE", "MOTABS", "LIBCOURS", "FAMMAT", "FAMPROF", "FAMCLASSE", "FAMELEVE"})
    EnregistrerPageParametres(code, &CreerPageParametresEnListe);
}

}  // namespace brevanor
