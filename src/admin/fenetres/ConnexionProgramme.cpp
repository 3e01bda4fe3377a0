/*
 * Links the login routines to the program's windows. CreerBaseUtilisateur has to come first: it
 * builds the container of user bases, and without it the connection calls answer false, 0 or the
 * normal level. The object gives itself to the container as its services, so the screen, the
 * password dialogs and the news of an applied login come back through it. The module registers the
 * factory that builds it for an application.
 */
#include "admin/fenetres/ConnexionProgramme.h"

#include "admin/fenetres/DialoguesMotDePasse.h"
#include "admin/fenetres/EcranConnexion.h"
#include "app/application/DefinitionImpression.h"
#include "core/objects/Modules.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

// The windows are held as replaceable functions, and each use checks that one is set.
TConnexionProgramme::TConnexionProgramme(TContexteApplication& contexte) : Contexte(contexte) {
  Ecran = [](IEcranConnexion& login, bool avecEnseignant) { return TEcranConnexion::Ouvrir(login, avecEnseignant); };
  Verification = &VerifierMotDePasseDialogue;
  Consultation = [](TBasesUtilisateurs& bases, std::int32_t slot) { return brevanor::SaisirMotDePasseConsultation(bases, slot); };
}

TConnexionProgramme::~TConnexionProgramme() {
  // Detached before the container is destroyed, so that its teardown cannot call back into an
  // object that is itself going away.
  if (Conteneur) Conteneur->DefinirServicesConnexion(nullptr);
  Conteneur.reset();
}

void TConnexionProgramme::CreerBaseUtilisateur() {
  // A second call keeps the existing container and the logins it holds.
  if (Conteneur) return;
  Conteneur = std::make_unique<TBasesUtilisateurs>(Contexte);
  Conteneur->DefinirServicesConnexion(this);
  auto application = std::make_unique<TBaseUtilisateurDApplication>(*Conteneur);
  // The defaults are set before ownership passes to the container, since the pointer is empty
  // after the move.
  application->InitialiserParDefaut();
  (void)Conteneur->Inscrire(std::move(application), true);
}

bool TConnexionProgramme::Connecter() {
  if (!Conteneur) return false;
  // An unset EnConsultation counts as false.
  return LoginSuperviseurApplication(*Conteneur, EnConsultation && EnConsultation()).EstConnecte();
}

void TConnexionProgramme::BaseCreee(std::int32_t numeroBase) {
  // Ordinary bases use the slots below SlotApplication; that slot and those above are refused.
  if (!Conteneur || numeroBase < 0 || numeroBase >= SlotApplication) return;
  (void)Conteneur->Inscrire(std::make_unique<TBaseUtilisateurDeBase>(*Conteneur, numeroBase), false);
}

bool TConnexionProgramme::ControlerConnexionBase(std::int32_t numeroBase) {
  if (!Conteneur) return false;
  // A base that was not announced through BaseCreee is enrolled here on demand.
  if (Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) BaseCreee(numeroBase);
  return LoginBase(*Conteneur, numeroBase).EstConnecte();
}

int TConnexionProgramme::ConnecterConsultation(std::int32_t numeroBase) {
  if (!Conteneur) return 0;
  if (Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) BaseCreee(numeroBase);
  // Anything but a consultation login gives 0, whereas NiveauConnexion answers NiveauNormal in
  // that case.
  return LoginConsultation(*Conteneur, numeroBase, false).Etat() == EtatConsultation ? NiveauConsultation : 0;
}

// Only reads the current login: it neither enrols the base nor starts a login.
int TConnexionProgramme::NiveauConnexion(std::int32_t numeroBase) {
  if (!Conteneur || Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) return NiveauNormal;
  return Conteneur->LoginCourant(numeroBase).Etat() == EtatConsultation ? NiveauConsultation : NiveauNormal;
}

void TConnexionProgramme::BaseFermee(std::int32_t numeroBase) {
  if (!Conteneur || numeroBase < 0 || numeroBase >= SlotApplication) return;
  // The slot is made inactive before its user base is released.
  Conteneur->Activer(numeroBase, false);
  Conteneur->Liberer(numeroBase);
}

bool TConnexionProgramme::OuvrirEcranConnexion(IEcranConnexion& login) {
  return Ecran && Ecran(login, OptionDebug("dev.AvecLoginEnseignant"));
}

bool TConnexionProgramme::VerifierMotDePasse(const std::string& titre,
                                             const std::function<bool(std::string_view)>& verifier,
                                             std::int32_t tentatives) {
  return Verification && Verification(titre, verifier, tentatives);
}

std::int32_t TConnexionProgramme::SaisirMotDePasseConsultation(std::int32_t slot) {
  // Gives -1 when the container or the dialog is missing.
  return Conteneur && Consultation ? Consultation(*Conteneur, slot) : -1;
}

void TConnexionProgramme::LoginApplique(const TLoginUtilisateur& login) {
  // A login that did not connect is not passed on.
  if (ApresConnexion && login.EstConnecte()) ApresConnexion(login.NomAffiche());
}

std::unique_ptr<IConnexionApplication> CreerConnexionProgramme(TApplicationClientServeur& application) {
  auto connexion = std::make_unique<TConnexionProgramme>(application.Contexte());
  // These functions hold the application by reference, so it must outlive the connection.
  connexion->EnConsultation = [&application] { return application.EnConsultation(); };
  connexion->ApresConnexion = [&application](const std::string& login) { application.ApresConnexion(login); };
  // An application without the printing interface leaves the debug option function unset.
  if (auto* options = dynamic_cast<const IApplicationImpression*>(&application))
    connexion->OptionDebugApplication = [options](std::string_view nom) { return options->OptionDebug(nom); };
  return connexion;
}

namespace {

void admDemarrer() { InscrireFabriqueConnexion(&CreerConnexionProgramme); }
// Clearing the factory keeps a stopped module from being asked for new connections.
void admArreter() { InscrireFabriqueConnexion(nullptr); }

constexpr TModule admModules[] = {{"ModuleConnexions", &admDemarrer, &admArreter}};

}  // namespace

std::span<const TModule> ModulesAdminUI() { return admModules; }

}  // namespace brevanor
