/*
 * Gives the application's feature settings their storage in the current base: reads take the
 * base's block, and writes go through a settings order. No settings are kept here, so each read
 * follows whichever base is current. The refresh methods pass on to the menus, the main window and
 * the current display, and do nothing when their target is absent. GarderFonctionnalitesProgramme
 * puts this object and the option editor in the shared command slots.
 */
#include "ui/parameters/FonctionnalitesProgramme.h"

#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/EtatProgramme.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheMenus.h"
#include "model/orders/OrdresParametres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheEditeurOptions.h"

namespace brevanor {

namespace {

constexpr const char* fpOrdre = "TOrdreModifierFonctionnalitesSurModele";

// Null when no base is current and also when the current base is of another type.
TNetBaseZoK* fpBase(TApplicationClientServeur& application) {
  return dynamic_cast<TNetBaseZoK*>(application.Etat().BaseCourante());
}

}  // namespace

TypeFonctionnalites TFonctionnalitesProgramme::LireFonctionnalites() {
  const TNetBaseZoK* base = fpBase(Application);
  return base != nullptr ? FonctionnalitesDeLaBase(base->InfosLues()) : TypeFonctionnalites{};
}

void TFonctionnalitesProgramme::EcrireFonctionnalites(const TypeFonctionnalites& fonctionnalites) {
  if (fpBase(Application) == nullptr) return;
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&Application.Contexte(), fpOrdre));
  if (ordre == nullptr) return;
  DefinirModele(*ordre, fonctionnalites.Octets);
  TPossede<TResultat> resultat(ordre->Executer());
  // A missing result passes silently; only a result marked as an error is shown.
  if (resultat != nullptr && resultat->EstErreur())
    (void)AfficherMessage(false, resultat->Message(), {}, 0, MDBOk);
}

void TFonctionnalitesProgramme::EcrireFonctionnalitesEffectives(const TypeFonctionnalites& fonctionnalites) {
  (void)fonctionnalites;  // the block written by the order is what the program's state reads
}

void TFonctionnalitesProgramme::ActualiserMenuPrincipal() {
  if (IFicheMenus* menus = FicheMenusProgramme()) menus->RafraichirMenus();
}

void TFonctionnalitesProgramme::ActualiserFenetrePrincipale() {
  if (IFenetresRoutinesBase* fenetres = Application.FenetresRoutines()) fenetres->ActualiserFenetrePrincipale();
}

void TFonctionnalitesProgramme::ReactiverAffichageCourant() {
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application)) zok->ReactiverAffichageCourant();
}

void GarderFonctionnalitesProgramme(TApplicationClientServeur& application, TCommandesApplication& commandes) {
  auto* installes = dynamic_cast<TFonctionnalitesProgramme*>(commandes.Fonctionnalites.get());
  // The object already in place is kept when it is of this type, so repeated calls do not recreate
  // it.
  if (installes == nullptr) commandes.Fonctionnalites = std::make_unique<TFonctionnalitesProgramme>(application);
  // Losing the features slot also resets the editor's creator, even if one is present, so that
  // both come from the same owner.
  if (!commandes.CreationEditeurOptions || installes == nullptr)
    commandes.CreationEditeurOptions = [] { return std::make_unique<TEditeurOptionsFenetre>(); };
}

}  // namespace brevanor
