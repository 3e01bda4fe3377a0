/*
 * Answers the menu routines' questions by passing them to the application object, the base
 * routines and the message windows. Nothing is cached: the current base's number is read again at
 * each call, so the answers follow a base opened or closed in the middle of a command. The two
 * functions at the end build such an object on the stack and hand it to the command routine, which
 * does the real sequencing.
 */
#include "admin/grille/ServicesCommandesMenusProgramme.h"

#include <filesystem>

#include "admin/grille/AfficherParametresGrille.h"
#include "admin/grille/FicheChangementAnnee.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/RoutinesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// The slot's routines (declared with the slot, whose header this one cannot include).
bool NouvelleAnneeScolaireProgramme(TApplicationClientServeur& application);
bool NouvelleBaseVideProgramme(TApplicationClientServeur& application);

TEtatCommandesMenu TServicesCommandesMenusProgramme::Etat() const {
  TEtatCommandesMenu etat;
  const std::int32_t numero = Application.Contexte().NumeroBaseCourante();
  etat.BaseChargee = Application.BaseChargee(numero);
  const IConnexionApplication* connexion = Application.Connexion();
  // Writing needs a loaded base first. With no connection object there is no level to restrict it,
  // so a loaded base is writable; with one, only the consultation level refuses. A loaded base at
  // that level gives BaseChargee true and Ecriture false.
  etat.Ecriture = etat.BaseChargee && (connexion == nullptr ||
                                       const_cast<IConnexionApplication*>(connexion)->NiveauConnexion(numero) !=
                                           IConnexionApplication::NiveauConsultation);
  return etat;
}

bool TServicesCommandesMenusProgramme::BaseModifiee() const {
  TNetBase* base = Application.Contexte().BaseCourante();
  // With no current base there is nothing to save, so the answer is false.
  return base != nullptr && base->GetModifiee();
}

void TServicesCommandesMenusProgramme::Message(const std::string& texte) {
  (void)AfficherMessage(false, texte, {}, 3, MDBOk);
}

bool TServicesCommandesMenusProgramme::Demander(const std::string& texte) {
  // Only an explicit Yes counts; any other way of closing the window is taken as a no.
  return AfficherMessage(true, texte, {}, 3, MDBYes | MDBNo) == mrYes;
}

bool TServicesCommandesMenusProgramme::FermerBaseCourante() { return FermerBaseAvecConfirmation(); }

bool TServicesCommandesMenusProgramme::ChoisirEtOuvrirBase(bool) {
  // No chooser is shown and the argument is ignored: the result only tells whether a base is
  // loaded now.
  return Application.BaseChargee(Application.Contexte().NumeroBaseCourante());
}

bool TServicesCommandesMenusProgramme::OuvrirBase(const std::string& chemin) { return OuvrirFichierBase(chemin, false); }

bool TServicesCommandesMenusProgramme::FichierExiste(const std::string& chemin) const {
  // The overload taking an error code does not throw on a file system error: an unreadable path
  // gives false, as a missing file or a folder does.
  std::error_code erreur;
  return std::filesystem::is_regular_file(chemin, erreur);
}

int TServicesCommandesMenusProgramme::EditerOptionsChangementAnnee() {
  TypeChangementAnneeScolaire options;
  return brevanor::EditerOptionsChangementAnnee(Application.Contexte().BaseCourante(), options, true);
}

// The namespace is required here: the method hides the free function of the same name, and the
// unqualified call would not compile.
bool TServicesCommandesMenusProgramme::EnregistrerBaseSous() { return brevanor::EnregistrerBaseSous(std::string(), true); }

void TServicesCommandesMenusProgramme::AfficherParametresGrille() {
  TContexteApplication& contexte = Application.Contexte();
  (void)brevanor::AfficherParametresGrille(contexte, false, nullptr, false, contexte.NumeroBaseCourante());
}

bool TServicesCommandesMenusProgramme::EcrireCopieBase(const std::string& chemin) {
  // The routine hands back an error object that this method owns and frees; null means the copy
  // was written.
  std::unique_ptr<TErreur> erreur(EnregistrerCopieBase(chemin, false));
  return erreur == nullptr;
}

std::string TServicesCommandesMenusProgramme::NomFichierBase() const {
  const std::int32_t n = Application.Contexte().NumeroBaseCourante();
  // The name is asked only for a loaded base; otherwise the result is an empty string.
  return Application.BaseChargee(n) ? Application.NomFichierBase(n) : std::string();
}

bool NouvelleAnneeScolaireProgramme(TApplicationClientServeur& application) {
  TServicesCommandesMenusProgramme services(application);
  return CommandeNouvelleBaseDepuisAncienne(services);
}

bool NouvelleBaseVideProgramme(TApplicationClientServeur& application) {
  TServicesCommandesMenusProgramme services(application);
  return CommandeNouvelleBaseVide(services);
}

}  // namespace brevanor
