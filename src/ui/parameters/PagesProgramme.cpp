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
#include "ui/parameters/FicheAnneeScolaire.h"
// s85-g-includes
// s85-h-includes
#include "ui/parameters/FichePeriodes.h"
// s85-i-includes
// s85-l-includes
#include "ui/parameters/FicheIdentiteEtablissement.h"
// s85-m-includes
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/parameters/FicheParametreEtablissementSites.h"
#include "ui/parameters/FicheParametreRencontre.h"
// s85-n-includes
#include "ui/parameters/FicheParametrePreferencesPlacement.h"
// s85-o-includes
#include "ui/parameters/FicheParametrePreferencesRessources.h"
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"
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
  EnregistrerPageParametres("ANNEESCO", &TFicheAnneeScolaire::Creer);
  // s85-g
  // s85-h
  EnregistrerPageParametres("PERIODES", &TFichePeriodes::Creer);
  // s85-i
  // s85-l
  EnregistrerPageParametres("IDENT", &TFrameParametreContainerEtablissementIdentite::Creer);
  // s85-m
  EnregistrerPageParametres("SITE", &TFicheParametreEtablissementSites::Creer);
  EnregistrerPageParametres("PLACRENC", &TFicheParametreRencontre::Creer);
  EnregistrerPageParametres("PAGEGEN", &TFicheParamPrefGenerales::Creer);
  // s85-n
  EnregistrerPageParametres("PLACCOURSMAN", &TFicheParametrePreferencesPlacement::CreerManuel);
  EnregistrerPageParametres("PLACCOURSAUTO", &TFicheParametrePreferencesPlacement::CreerAutomatique);
  // s85-o
  EnregistrerPageParametres("SAUVARCH", &TFicheParametreSauvegarde::Creer);
  EnregistrerPageParametres("PAGERESS", &TFicheParametrePreferencesRessources::Creer);
  // s85-p
  EnregistrerPageParametres("COULEURS", &TFrameParametrePreferencesCouleurs::Creer);
  EnregistrerPageParametres("HTML", &TFrameParametrePreferencesHTML::Creer);
  for (const char* code : {"ALT", "POND", "DISC", "MODALITE", "MOTABS", "LIBCOURS", "FAMMAT", "FAMPROF", "FAMCLASSE", "FAMELEVE"})
    EnregistrerPageParametres(code, &CreerPageParametresEnListe);
}

}  // namespace brevanor
