/*
 * Connects the user bases and their logins to the real windows and to the application. The
 * connection object owns the container and is also the services it calls, so a login operation
 * started here comes back through this object to open a screen or announce its result.
 * CreerBaseUtilisateur has to run first: until the container exists, connections are refused and
 * levels read as normal. The menu commands reach the same container through the application, and
 * the module's start and stop register and withdraw both the connection factory and these
 * commands.
 */
#include "admin/windows/ConnexionProgramme.h"

#include "admin/windows/DialoguesMotDePasse.h"
#include "admin/windows/EcranConnexion.h"
#include "app/application/DefinitionImpression.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// The windows are held as replaceable functions; one that is emptied later makes its question
// count as refused or given up.
TConnexionProgramme::TConnexionProgramme(TContexteApplication& contexte) : Contexte(contexte) {
  Ecran = [](IEcranConnexion& login, bool avecEnseignant) { return TEcranConnexion::Ouvrir(login, avecEnseignant); };
  Verification = &VerifierMotDePasseDialogue;
  // The namespace is spelled out because the member function of the same name hides the free one
  // inside this constructor.
  Consultation = [](TBasesUtilisateurs& bases, std::int32_t slot) { return brevanor::SaisirMotDePasseConsultation(bases, slot); };
}

TConnexionProgramme::~TConnexionProgramme() {
  // The container holds a pointer to this object, so it is detached before being destroyed and
  // cannot call back during the teardown.
  if (Conteneur) Conteneur->DefinirServicesConnexion(nullptr);
  Conteneur.reset();
}

void TConnexionProgramme::CreerBaseUtilisateur() {
  // A second call keeps the existing container, with the bases and logins already in it.
  if (Conteneur) return;
  Conteneur = std::make_unique<TBasesUtilisateurs>(Contexte);
  // Set before the first base is registered, so that the container has its services from then on.
  Conteneur->DefinirServicesConnexion(this);
  auto application = std::make_unique<TBaseUtilisateurDApplication>(*Conteneur);
  application->InitialiserParDefaut();
  (void)Conteneur->Inscrire(std::move(application), true);
}

bool TConnexionProgramme::Connecter() {
  if (!Conteneur) return false;
  // Without an EnConsultation function the program counts as not being in consultation.
  return LoginSuperviseurApplication(*Conteneur, EnConsultation && EnConsultation()).EstConnecte();
}

void TConnexionProgramme::BaseCreee(std::int32_t numeroBase) {
  // The application's own slot is excluded: its user base comes from CreerBaseUtilisateur and must
  // not be replaced by a base's.
  if (!Conteneur || numeroBase < 0 || numeroBase >= SlotApplication) return;
  (void)Conteneur->Inscrire(std::make_unique<TBaseUtilisateurDeBase>(*Conteneur, numeroBase), false);
  // A base without tables yet is unprotected: its supervisor works on it (a new base, the steps
  // of an open before its reading); once read, ControlerConnexionBase asks its login again.
  (void)LoginBase(*Conteneur, numeroBase);
}

bool TConnexionProgramme::ControlerConnexionBase(std::int32_t numeroBase) {
  if (!Conteneur) return false;
  // A slot without a user base gets one first. BaseCreee then already makes a login, but the
  // answer returned is that of the LoginBase call below.
  if (Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) BaseCreee(numeroBase);
  return LoginBase(*Conteneur, numeroBase).EstConnecte();
}

int TConnexionProgramme::ConnecterConsultation(std::int32_t numeroBase) {
  if (!Conteneur) return 0;
  if (Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) BaseCreee(numeroBase);
  // The false lets the consultation password be asked. Giving up yields a refused login, whose
  // state is not EtatConsultation, hence 0.
  return LoginConsultation(*Conteneur, numeroBase, false).Etat() == EtatConsultation ? NiveauConsultation : 0;
}

int TConnexionProgramme::NiveauConnexion(std::int32_t numeroBase) {
  // A slot without a user base reads as normal, whereas ConnecterConsultation uses 0 for a
  // refusal.
  if (!Conteneur || Conteneur->BaseUtilisateurParIndex(numeroBase) == nullptr) return NiveauNormal;
  return Conteneur->LoginCourant(numeroBase).Etat() == EtatConsultation ? NiveauConsultation : NiveauNormal;
}

void TConnexionProgramme::BaseFermee(std::int32_t numeroBase) {
  if (!Conteneur || numeroBase < 0 || numeroBase >= SlotApplication) return;
  // Deactivated first, so the slot is no longer in use when its user base is released.
  Conteneur->Activer(numeroBase, false);
  Conteneur->Liberer(numeroBase);
}

bool TConnexionProgramme::OuvrirEcranConnexion(IEcranConnexion& login) {
  // The debug option decides whether the screen offers the teacher's login.
  return Ecran && Ecran(login, OptionDebug("dev.AvecLoginEnseignant"));
}

bool TConnexionProgramme::VerifierMotDePasse(const std::string& titre,
                                             const std::function<bool(std::string_view)>& verifier,
                                             std::int32_t tentatives) {
  return Verification && Verification(titre, verifier, tentatives);
}

std::int32_t TConnexionProgramme::SaisirMotDePasseConsultation(std::int32_t slot) {
  // -1 is the answer for an entry given up, so a missing window or container leads to a refused
  // consultation.
  return Conteneur && Consultation ? Consultation(*Conteneur, slot) : -1;
}

void TConnexionProgramme::LoginApplique(const TLoginUtilisateur& login) {
  // Refused logins are announced here too, but only connected ones reach the application, by their
  // displayed name.
  if (ApresConnexion && login.EstConnecte()) ApresConnexion(login.NomAffiche());
}

// The functions set here keep references to the application, which must therefore outlive the
// connection.
std::unique_ptr<IConnexionApplication> CreerConnexionProgramme(TApplicationClientServeur& application) {
  auto connexion = std::make_unique<TConnexionProgramme>(application.Contexte());
  connexion->EnConsultation = [&application] { return application.EnConsultation(); };
  connexion->ApresConnexion = [&application](const std::string& login) { application.ApresConnexion(login); };
  // Debug options are optional: an application that does not implement IApplicationImpression
  // leaves this function unset.
  if (auto* options = dynamic_cast<const IApplicationImpression*>(&application))
    connexion->OptionDebugApplication = [options](std::string_view nom) { return options->OptionDebug(nom); };
  return connexion;
}

namespace {

// The protection commands of the menus on the current base's user base.
class TCommandesUtilisateursFenetres : public ICommandesUtilisateurs {
 public:
  explicit TCommandesUtilisateursFenetres(TApplicationClientServeur& application) : Application(application) {}

  bool AvecBaseUtilisateur() const override { return Utilisateurs() != nullptr; }
  bool BaseProtegee() const override {
    const TBaseUtilisateur* u = Utilisateurs();
    return u != nullptr && u->EstProtegee();
  }
  bool GereLesUtilisateurs() const override {
    const TBaseUtilisateur* u = Utilisateurs();
    const TLoginUtilisateur* login = u != nullptr ? u->Login() : nullptr;
    // Being an administrator is not enough, the login must also be connected; the application's
    // administrator qualifies on a base as well.
    return login != nullptr && login->EstConnecte() &&
           (login->EstAdministrateurBase() || login->EstAdministrateurApplication());
  }
  // The password dialog for "SPR": its current password checked by the dialog, the new one handed
  // to the command (which keeps its hash); the same password again changes nothing.
  std::optional<TSaisieMotDePasse> SaisirMotDePasse(const TCommandeMenu&, std::int32_t mode) override {
    TBaseUtilisateur* u = Utilisateurs();
    if (u == nullptr || (mode != 1 && mode != 2)) return std::nullopt;
    std::unique_ptr<TFicheMotDePasse> fiche(TFicheMotDePasse::Creer(mode, u->Index(), false));
    TModeleMotDePasse& m = fiche->Modele();
    // Set before the verifier is built, because the lambda copies this value when it is created.
    m.AvecActuel = u->SuperviseurAMotDePasse();
    std::optional<TSaisieMotDePasse> saisie;
    // Filled by the verifier and read by Enregistrer, so it holds the last current password
    // accepted. In mode 1 Valider does not call the verifier, and it can stay empty.
    std::string ancien;
    m.VerifierActuel = [u, &ancien, avec = m.AvecActuel](std::string_view tape) {
      const bool ok = avec ? u->VerifierMotDePasseUtilisateur(CodeSuperviseur, tape) : tape.empty();
      if (ok) ancien.assign(tape);
      return ok;
    };
    m.Enregistrer = [&](std::string_view nouveau) {
      // Nothing is stored yet: the pair is only kept for the command, and true lets the dialog
      // close. The hash is written later, through ChangerMotDePasseProtection.
      saisie = TSaisieMotDePasse{ancien, std::string(nouveau)};
      return true;
    };
    fiche->FormShow();
    // FormShow may already have cancelled the dialog, in which case it is not run.
    const bool ok = fiche->ModalResult != mrCancel && fiche->Executer() == mrOk;
    std::fill(ancien.begin(), ancien.end(), '\0');
    // A pair kept by Enregistrer is valid only if the dialog ended with OK; otherwise it is
    // overwritten and dropped.
    if (!ok && saisie) {
      for (std::string* t : {&saisie->Ancien, &saisie->Nouveau}) std::fill(t->begin(), t->end(), '\0');
      saisie.reset();
    }
    // Empty both when the dialog was cancelled and when the same password was confirmed, since
    // Enregistrer is not called then.
    return saisie;
  }
  std::string HachageMotDePasseProtection() const override {
    const TBaseUtilisateur* u = Utilisateurs();
    const std::uint32_t n = u != nullptr ? u->UtilisateurDeCode(CodeSuperviseur) : 0;
    // User number 0 means that the user base is absent or has no supervisor; the hash is then the
    // empty text.
    return n != 0 ? u->Hachage(n) : std::string();
  }
  bool ChangerMotDePasseProtection(const TCommandeMenu&, const std::string& hachage) override {
    TBaseUtilisateur* u = Utilisateurs();
    const std::uint32_t n = u != nullptr ? u->UtilisateurDeCode(CodeSuperviseur) : 0;
    // A number other than 0 implies that u is not null, so the order of these tests matters. The
    // hash is written only if the supervisor's password may be changed.
    return n != 0 && u->MotDePasseModifiable(CodeSuperviseur) && u->EcrireHachage(n, hachage);
  }
  void ActualiserProtectionBase() override {
    if (TBaseUtilisateur* u = Utilisateurs()) u->ActualiserActivation(u->EstProtegee());
  }

 private:
  // Looked up again at each call rather than kept, so the commands follow a change of current base
  // and hold no pointer to a released user base. Null when the application has another kind of
  // connection, no container yet or no current base in a base's slot.
  TBaseUtilisateur* Utilisateurs() const {
    auto* connexion = dynamic_cast<TConnexionProgramme*>(Application.Connexion());
    const std::int32_t numero = Application.Contexte().NumeroBaseCourante();
    if (connexion == nullptr || connexion->Bases() == nullptr || numero < 0 || numero >= SlotApplication) return nullptr;
    return connexion->Bases()->BaseUtilisateurParIndex(numero);
  }
  TApplicationClientServeur& Application;
};

void admInstallerCommandes(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.Utilisateurs = std::make_unique<TCommandesUtilisateursFenetres>(application);
}

void admDemarrer() {
  InscrireFabriqueConnexion(&CreerConnexionProgramme);
  AjouterInstallateurSlotsMenus(&admInstallerCommandes);
}
void admArreter() {
  // Undoes admDemarrer in reverse order; the installer is found by the same function address that
  // was added.
  RetirerInstallateurSlotsMenus(&admInstallerCommandes);
  InscrireFabriqueConnexion(nullptr);
}

constexpr TModule admModules[] = {{"ModuleConnexions", &admDemarrer, &admArreter}};

}  // namespace

// The span refers to a constant array with static storage, so it stays valid after the return.
std::span<const TModule> ModulesAdminUI() { return admModules; }

}  // namespace brevanor
