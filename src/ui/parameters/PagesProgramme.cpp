// The pages of the parameters window that the program holds, one registration per tab code.
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FicheParametreEtablissementHoraires.h"
#include "ui/parameters/FicheParametreEtablissementMiJournee.h"
#include "ui/parameters/FicheParametreEtablissementRecreations.h"
#include "ui/parameters/FicheParametreEtablissementDemiPension.h"
#include "ui/parameters/FicheAnneeScolaire.h"
#include "ui/parameters/FichePeriodes.h"
#include "ui/parameters/FicheIdentiteEtablissement.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/parameters/FicheParametreEtablissementSites.h"
#include "ui/parameters/FicheParametreRencontre.h"
#include "ui/parameters/FicheParametrePreferencesPlacement.h"
#include "ui/parameters/FicheParametrePreferencesRessources.h"
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"
#include "ui/parameters/FrameParametrePreferencesCouleurs.h"
#include "ui/parameters/FrameParametrePreferencesHTML.h"
#include "ui/parameters/FicheSaisieParametresEnListe.h"

namespace brevanor {

// Builds no page: it only ties each code to the function that will create the page from a
// TDemandePageParametres. The codes are plain strings, so the compiler does not notice a misspelt
// one; the page would simply be registered under another key.
void EnregistrerPagesParametresProgramme() {
  EnregistrerPageParametres("HORAIRES", &TFicheParametreEtablissementHoraires::Creer);
  EnregistrerPageParametres("MIJOURNEE", &TFicheParametreEtablissementMiJournee::Creer);
  EnregistrerPageParametres("RECRE", &TFicheParametreEtablissementRecreations::Creer);
  EnregistrerPageParametres("DEMIPENSION", &TFicheParametreEtablissementDemiPension::Creer);
  EnregistrerPageParametres("ANNEESCO", &TFicheAnneeScolaire::Creer);
  EnregistrerPageParametres("PERIODES", &TFichePeriodes::Creer);
  EnregistrerPageParametres("IDENT", &TFrameParametreContainerEtablissementIdentite::Creer);
  EnregistrerPageParametres("SITE", &TFicheParametreEtablissementSites::Creer);
  EnregistrerPageParametres("PLACRENC", &TFicheParametreRencontre::Creer);
  EnregistrerPageParametres("PAGEGEN", &TFicheParamPrefGenerales::Creer);
  // Both placement codes lead to the same class, through two creation functions, one for the
  // manual and one for the automatic page.
  EnregistrerPageParametres("PLACCOURSMAN", &TFicheParametrePreferencesPlacement::CreerManuel);
  EnregistrerPageParametres("PLACCOURSAUTO", &TFicheParametrePreferencesPlacement::CreerAutomatique);
  EnregistrerPageParametres("SAUVARCH", &TFicheParametreSauvegarde::Creer);
  EnregistrerPageParametres("PAGERESS", &TFicheParametrePreferencesRessources::Creer);
  EnregistrerPageParametres("COULEURS", &TFrameParametrePreferencesCouleurs::Creer);
  // This function returns null when the request carries no application, so whoever calls a
  // registered function has to accept a null page.
  EnregistrerPageParametres("HTML", &TFrameParametrePreferencesHTML::Creer);
  // These codes share one creation function, registered unchanged for each of them, so it can only
  // tell the lists apart by the request it receives. A code added here therefore also has to be
  // one that CreerPageParametresEnListe can serve.
  for (const char* code : {"ALT", "POND", "DISC", "MODALITE", "MOTABS", "LIBCOURS", "FAMMAT", "FAMPROF", "FAMCLASSE", "FAMELEVE"})
    EnregistrerPageParametres(code, &CreerPageParametresEnListe);
}

}  // namespace brevanor
