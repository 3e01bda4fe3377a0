#include "app/application/BasesVedaderir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "app/application/TachesAutomatiques.h"
#include "app/application/VersionProgramme.h"
#include "app/application/menus/MenusModele.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "platform/Dates.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TWinSessionDeTravail, TNetSessionDeTravail)
BV_DEFINIR_CLASSE(TWinSessionDeTravailVedaderir, TWinSessionDeTravail)
BV_DEFINIR_CLASSE(TWinCustomNetBase, TBaseApplication)
BV_DEFINIR_CLASSE(TWinNetBaseClientGraphique, TWinCustomNetBase)
BV_DEFINIR_CLASSE(TWinNetBaseVedaderir, TWinNetBaseClientGraphique)

namespace {

constexpr TChaineDeRessource RS_DroitEcritureInsuffisant{"WinCustomNetBase_RS_DroitEcritureInsuffisant", "Vous ne possédez pas les droits permettant d'écrire le fichier %s"};

constexpr std::uint8_t basesGenreQuestion = 1;
constexpr std::uint8_t basesGenreAlerte = 5;
constexpr std::uint8_t basesOuiNon = 1 | 2;
constexpr int basesOui = 6;

TApplicationClientServeur* basesApplication() {
  return dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
}

TNetSessionDeTravail* basesSessionVedaderir(TNetBase*) { return Creer<TWinSessionDeTravailVedaderir>(); }

std::atomic<TOptionDebugBase> basesOptionDebugErreurs{nullptr};

// The text of a result with its causes below it, one a line.
void basesTexteErreur(TResultat* resultat, std::string& texte) {
  if (resultat == nullptr) return;
  const std::string message = resultat->Message();
  if (!message.empty()) texte += (texte.empty() ? "" : "\r\n") + message;
  for (std::int32_t i = 0; i < resultat->NombreResultats(); ++i) basesTexteErreur(resultat->Resultat(i), texte);
}

}  // namespace

const TEvenementsBaseZOK& EvenementsBaseZOK() {
  static const TEvenementsBaseZOK evenements{TObjetAbonnant::NouvelEventId(), TObjetAbonnant::NouvelEventId()};
  return evenements;
}

std::string TexteCleBase(std::string_view cle) {
  return TraduireOuCle(cle);
}

bool MessageAbandonLecture(std::uint8_t raison, const TVersionLogiciel& version, bool consultation,
                           bool menuMiseAJourVisible, const std::string& contact, TMessageAbandonLecture& message) {
  message = {};
  switch (raison) {
    case 1: message.Texte = TexteCleBase("WinFichierDateUlterieure"); break;
    case 2: message.Texte = TexteCleBase("WinFichierNonEnregistree"); break;
    case 3:
      message.Titre = TexteCleBase(consultation ? "WinFichierMAJZokConsult" : "WinFichierMAJZok");
      message.Texte = TexteCleBase("WinFichierVersionUlterieure") + " " + VersionEnTexte(version, 1, version.Produit());
      if (menuMiseAJourVisible)
        message.Texte += Formater(" (%s > %s)", {LegendeSansAccelerateur(TexteCleBase("FicMenusAssistance")),
                                                 LegendeSansAccelerateur(TexteCleBase("FicMenusMenuTelechargerUneMiseaJour"))});
      else if (!contact.empty())  // no empty brackets while no contact is known
        message.Texte += Formater(" (%s)", {contact});
      break;
    case 4: message.Texte = TexteCleBase("WinFichiMauvaiseVersion"); break;
    case 5:
      message.Titre = TexteCleBase("WinFichierConsultImpossible");
      message.Texte = TexteCleBase("WinFichierBaseNonConsult");
      break;
    case 6: return false;
    default: message.Texte = TexteCleBase("WinFichiChargementImpossible"); break;
  }
  return true;
}

bool FichierNonInscriptible(const std::string& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return false;
  return (etat.st_mode & 0222) == 0 || ::access(chemin.c_str(), W_OK) != 0;
}

void SignalerFichierVerrouille(TContexteApplication* contexte, const std::string& fichier, bool avecMessage) {
  std::error_code code;
  std::string texte;
  if (!std::filesystem::exists(fichier, code))
    texte = Formater(TexteRessource(RS_DroitEcritureInsuffisant), {fichier});
  else if (FichierNonInscriptible(fichier))
    texte = Formater(TexteCleBase("WinFichierLectureSeule_S"), {fichier});
  else
    texte = Formater(TexteCleBase("WinFichierVerrouille_S"), {fichier});
  if (avecMessage) (void)AfficherMessageDonnees(contexte, texte, basesGenreAlerte, BoutonsMessageOk);
  throw EExceptionVerrouillageFichier(Creer<TErreur>(texte));
}

void InstallerOptionDebugErreursBase(TOptionDebugBase option) { basesOptionDebugErreurs.store(option); }

bool OptionDebugErreursBase() {
  const TOptionDebugBase option = basesOptionDebugErreurs.load();
  return option != nullptr && option();
}

void SignalerErreurs(TResultat* resultat) {
  if (resultat == nullptr || !resultat->EstErreur() || !OptionDebugErreursBase()) return;
  auto* application = ApplicationExistante();
  if (application == nullptr) return;
  std::string texte;
  basesTexteErreur(resultat, texte);
  application->AfficherErreur("Erreur Base de données", texte);
}

// ---------------------------------------------------------------------------
// Work sessions

bool TWinSessionDeTravail::PeutOuvrir() {
  const TApplicationClientServeur* application = basesApplication();
  return application == nullptr || !application->EnConsultation();
}

bool TWinSessionDeTravailVedaderir::PeutOuvrir() {
  if (!TWinSessionDeTravail::PeutOuvrir()) return false;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(GetBase());
  return base == nullptr || !base->EstEnLectureSeule();
}

// ---------------------------------------------------------------------------
// TWinCustomNetBase

TWinCustomNetBase::TWinCustomNetBase(TContexteApplication* contexte, std::int32_t numero, TFabriqueSession session)
    : TBaseApplication(contexte, numero, session) {}

TApplicationClientServeur* TWinCustomNetBase::Application() const { return basesApplication(); }

void TWinCustomNetBase::Construire() {
  TBaseApplication::Construire();
  TApplicationClientServeur* application = Application();
  if (application == nullptr) return;
  if (GetNumero() == 0 && !AvecEtat(EB_Copie) && application->FenetresRoutines() != nullptr)
    application->FenetresRoutines()->NouvelleBasePrincipale(*this);
  // The base's user base exists before its tables are read.
  if (!AvecEtat(EB_Copie))
    if (IConnexionApplication* connexion = application->Connexion()) connexion->BaseCreee(GetNumero());
  application->DesactiverTachesAutomatiques();
}

void TWinCustomNetBase::AvantDestruction() {
  if (TApplicationClientServeur* application = Application()) {
    if (GetNumero() == 0)
      if (ICrochetsAffichagesBase* crochets = application->CrochetsAffichages()) crochets->BaseFermee(*this);
    // A base freed while still loaded (at the program's end) lets its engine go as a close does.
    ICrochetsMoteurBase* moteur = application->CrochetsMoteur();
    if (moteur != nullptr && Chargee && !AvecEtat(EB_Copie)) moteur->LibererBase(*this);
  }
  Notifier(EvenementsBaseZOK().BaseLiberee, this);
  TBaseApplication::AvantDestruction();
}

void TWinCustomNetBase::MarquerChargee(bool notifier) {
  if (Chargee) return;
  Chargee = true;
  if (notifier) Notifier(EvenementsBaseZOK().EtatChargement, this);
}

void TWinCustomNetBase::MarquerNonChargee() {
  if (!Chargee) return;
  Chargee = false;
  if (TApplicationClientServeur* application = Application()) application->DesactiverTachesAutomatiques();
  Notifier(EvenementsBaseZOK().EtatChargement, this);
  Session()->Fermer();
}

void TWinCustomNetBase::FaireApresLecture(const TVersionLogiciel& entete) {
  MemoriserVersion(EnteteOrigine());
  TBaseApplication::FaireApresLecture(entete);
  MarquerChargee(false);
  TApplicationClientServeur* application = Application();
  AppliquerVersion(EnteteOrigine(), application != nullptr && application->EnConsultation());
  Notifier(EvenementsBaseZOK().EtatChargement, this);
  if (application == nullptr || GetNumero() != 0) return;
  // The tasks take the consultation settings at the consultation login level (or while the
  // session is in consultation).
  IConnexionApplication* connexion = application->Connexion();
  const bool consultation =
      application->EnConsultation() ||
      (connexion != nullptr && connexion->NiveauConnexion(GetNumero()) == IConnexionApplication::NiveauConsultation);
  application->AppliquerParametresTaches(consultation);
}

void TWinCustomNetBase::MemoriserVersion(const TVersionLogiciel& version) { DefinirVersionFichierBase(Infos(), version); }

void TWinCustomNetBase::AppliquerVersion(const TVersionLogiciel& version, bool) { MemoriserVersion(version); }

void TWinCustomNetBase::ChargerFichiers(TClasseFormat classe, IProgressionBase* progression) {
  try {
    TBaseApplication::ChargerFichiers(classe, progression);
  } catch (const EExceptionErreur& e) {
    SignalerErreurs(e.GetResultat());
    throw;
  }
  SignalerErreurs(GetAvertissementsChargement());
}

TResultat* TWinCustomNetBase::FaireApresChargement() {
  TResultat* resultat = TBaseApplication::FaireApresChargement();
  if (TApplicationClientServeur* application = Application(); application != nullptr && application->CrochetsMoteur()) {
    try {
      application->CrochetsMoteur()->ApresChargerBase(*this);
    } catch (const std::exception&) {
      // The base stays loaded as it was read.
    }
  }
  if (TApplicationClientServeur* application = Application(); application != nullptr && GetNumero() == 0) {
    if (ICrochetsAffichagesBase* crochets = application->CrochetsAffichages()) crochets->BaseOuverte(*this);
    if (IModuleListesApplication* listes = application->ModuleListes()) listes->BaseOuverte(*this);
  }
  return resultat;
}

TResultat* TWinCustomNetBase::EcrireFichiers(ISourceFichiers* destination) {
  TApplicationClientServeur* application = Application();
  const bool regle = destination == nullptr && GetNumero() == 0 && application != nullptr &&
                     application->TachesAutomatiques() != nullptr;
  TResultat* resultat = nullptr;
  try {
    resultat = TBaseApplication::EcrireFichiers(destination);
  } catch (const EExceptionEcritureFichier&) {
    if (regle) application->TachesAutomatiques()->ApresEnregistrementBase(true);
    throw;
  }
  if (regle) application->TachesAutomatiques()->ApresEnregistrementBase(resultat != nullptr && resultat->EstErreur());
  if (destination == nullptr) SignalerErreurs(resultat);
  return resultat;
}

void TWinCustomNetBase::Fermer(bool enregistrerParametres) {
  // The displays' subscriptions and the engine go while the tables are still there.
  if (TApplicationClientServeur* a = Application()) {
    if (GetNumero() == 0)
      if (ICrochetsAffichagesBase* affichages = a->CrochetsAffichages()) affichages->BaseFermee(*this);
    if (ICrochetsMoteurBase* crochets = a->CrochetsMoteur()) crochets->LibererBase(*this);
  }
  TBaseApplication::Fermer(enregistrerParametres);
  TApplicationClientServeur* application = Application();
  if (application == nullptr) return;
  if (IConnexionApplication* connexion = application->Connexion()) connexion->BaseFermee(GetNumero());
}

void TWinCustomNetBase::DefinirParametresInitiaux(std::span<const std::uint8_t> parametres) {
  ParametresInitiaux.assign(parametres.begin(), parametres.end());
}

void TWinCustomNetBase::InitialiserReglagesCreation() {
  // The initial settings record is in the record before its owner gives the new base its
  // defaults (the grid it holds is taken there).
  if (!ParametresInitiaux.empty())
    DefinirBlocReglages(Infos(), ProprietaireBlocReglages::ParametresInitiaux, ParametresInitiaux);
  ParametresInitiaux.clear();
  TBaseApplication::InitialiserReglagesCreation();
  // A new base holds the version of its own file, as a base read from its file does.
  MemoriserVersion(Entete());
}

void TWinCustomNetBase::FaireApresEchecOuverture() {
  TBaseApplication::FaireApresEchecOuverture();
  MarquerNonChargee();
}

void TWinCustomNetBase::SignalerAbandonLecture(std::uint8_t raison, const TVersionLogiciel& version) {
  const TApplicationClientServeur* application = Application();
  TMessageAbandonLecture message;
  if (!MessageAbandonLecture(raison, version, application != nullptr && application->EnConsultation(),
                             application != nullptr && application->MenuMiseAJourVisible(),
                             application != nullptr ? application->TexteContactAssistance() : std::string(), message))
    return;
  (void)AfficherMessageDonnees(Contexte(), message.Texte, GenreMessageInformation, BoutonsMessageOk, message.Titre);
}

bool TWinCustomNetBase::DemanderNomFichier(std::int32_t, std::string& nom) {
  TApplicationClientServeur* application = Application();
  if (application == nullptr) return false;
  if (!application->NomEnregistrementImpose.empty()) {
    nom = std::exchange(application->NomEnregistrementImpose, std::string());
    return true;
  }
  if (application->Dialogues() == nullptr) return false;
  const std::string courant = application->NomFichierBase(GetNumero());
  const std::string propose = courant.empty() ? std::string() : AvecExtension(courant, ".ZOK");
  if (!application->Dialogues()->DemanderNomEnregistrement(propose, nom) || nom.empty()) return false;
  if (ExtensionDe(nom).empty()) nom += ".ZOK";
  return true;
}

bool TWinCustomNetBase::OuvertureDeFichier() const {
  return !AvecEtat(EB_Creation) && !AvecEtat(EB_EnregistrementSous) && !AvecEtat(EB_Copie);
}

void TWinCustomNetBase::DefinirModeOuverture(std::uint8_t mode) {
  TBaseApplication::DefinirModeOuverture(mode);
  if (mode == GOF_LectureSeule || GetNumero() != 0 || !OuvertureDeFichier() || OptionsAccesBase(Infos()).EcritureExigee)
    return;
  TApplicationClientServeur* application = Application();
  if (application == nullptr || application->RecuperationBackup() == nullptr) return;
  const std::string copie = application->RecuperationBackup()->ProposerRecuperation(GetChemin());
  if (copie.empty()) return;
  IDialoguesBase* dialogues = application->Dialogues();
  if (dialogues == nullptr) return;
  if (dialogues->ProposerRecuperation(GetChemin(), DateFichier(GetChemin()), copie, DateFichier(copie)) == basesOui)
    throw EExceptionAbandonPourRecuperationBackup(copie, nullptr);
}

// ---------------------------------------------------------------------------
// TWinNetBaseClientGraphique

void TWinNetBaseClientGraphique::FaireApresLecture(const TVersionLogiciel& entete) {
  if (AvecParametresUtilisateur()) ChargerParametresUtilisateur();
  TWinCustomNetBase::FaireApresLecture(entete);
}

bool TWinNetBaseClientGraphique::AvecParametresUtilisateur() {
  const TApplicationClientServeur* application = Application();
  return application != nullptr && application->ParametresUtilisateur() != nullptr;
}

void TWinNetBaseClientGraphique::ParametresParDefaut() {
  if (AvecParametresUtilisateur()) Application()->ParametresUtilisateur()->ValeursParDefaut(GetNumero());
}

void TWinNetBaseClientGraphique::LireParametres(IFormatter* flux) {
  if (AvecParametresUtilisateur()) Application()->ParametresUtilisateur()->Lire(GetNumero(), flux);
}

void TWinNetBaseClientGraphique::EcrireParametres(IFormatter* flux) {
  if (AvecParametresUtilisateur()) Application()->ParametresUtilisateur()->Ecrire(GetNumero(), flux);
}

// ---------------------------------------------------------------------------
// TWinNetBaseVedaderir

TWinNetBaseVedaderir::TWinNetBaseVedaderir(TContexteApplication* contexte, std::int32_t numero)
    : TWinNetBaseClientGraphique(contexte, numero, &basesSessionVedaderir) {}

bool TWinNetBaseVedaderir::ExigeEcriture() {
  const TOptionsAccesBase options = OptionsAccesBase(Infos());
  return options.EcritureExigee || options.TravailExclusif;
}

void TWinNetBaseVedaderir::ModesOuvertureParDefaut(std::vector<std::uint8_t>& modes) {
  const TApplicationClientServeur* application = Application();
  IConnexionApplication* connexion = application != nullptr ? application->Connexion() : nullptr;
  EchecAffiche = false;
  if (ExigeEcriture())
    modes = {GOF_LectureEcriture};
  else if (application != nullptr &&
      (application->EnConsultation() ||
       (connexion != nullptr && connexion->DroitSurBases() == IConnexionApplication::DroitBasesLectureSeule)))
    modes = {GOF_LectureSeule};
  else
    modes = {GOF_LectureEcriture, GOF_LectureSeule};
}

void TWinNetBaseVedaderir::SignalerEchecOuverture(std::uint8_t mode, std::uint8_t modeSuivant,
                                                  const std::vector<TNetFichier*>& echecs) {
  const std::string nom = echecs.empty() ? GetChemin() : echecs.front()->GetChemin();
  if (ExigeEcriture()) {
    EchecAffiche = OptionsAccesBase(Infos()).TravailExclusif;
    SignalerFichierVerrouille(Contexte(), nom, EchecAffiche);
  }
  if (mode == GOF_LectureSeule && modeSuivant == GOF_Aucun)
    throw EExceptionVerrouillageFichier(Creer<TErreur>(TexteCleBase("WinFichier/LaBase") + " " + nom + " " +
                                                       TexteCleBase("WinFichier/UtilisationOuvertureImpossible")));
  if (mode != GOF_LectureEcriture || modeSuivant != GOF_LectureSeule) throw EExceptionVerrouillageFichier(nullptr);
  if (GetNumero() != 0) return;
  int reponse = 7;
  if (FichierNonInscriptible(nom)) {
    reponse = AfficherMessageDonnees(
        Contexte(), TexteCleBase("WinFichierBaseEnLectureSeule") + "\r\n" + TexteCleBase("WinFichiEccesQuEnModeConsultation"),
        basesGenreQuestion, basesOuiNon);
  } else if (TApplicationClientServeur* application = Application(); application != nullptr && application->Dialogues()) {
    reponse = application->Dialogues()->ConfirmerModeOuverture(nom, DateFichier(nom));
  }
  if (reponse != basesOui) throw EExceptionVerrouillageFichier(nullptr);
}

void TWinNetBaseVedaderir::DefinirModeOuverture(std::uint8_t mode) {
  TWinNetBaseClientGraphique::DefinirModeOuverture(mode);
  TApplicationClientServeur* application = Application();
  if (mode != GOF_LectureSeule || GetNumero() != 0 || !OuvertureDeFichier() || application == nullptr ||
      application->EnConsultation())
    return;
  application->ConsultationEnAttente = true;
  ModeAccesGarde = application->ModeAccesSession();
  application->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  if (IFenetresRoutinesBase* fenetres = application->FenetresRoutines()) fenetres->ActualiserFenetrePrincipale();
}

void TWinNetBaseVedaderir::ControlerApresLecture() {
  TWinNetBaseClientGraphique::ControlerApresLecture();
  const TApplicationClientServeur* application = Application();
  if (application == nullptr) return;
  IConnexionApplication* connexion = application->Connexion();
  if (!application->EnConsultation() || GetNumero() != 0) {
    if (connexion != nullptr && !connexion->ControlerConnexionBase(GetNumero()))
      throw EExceptionControlePostLecture(nullptr);
    return;
  }
  const bool ouverteEnConsultation =
      application->ConsultationEnAttente && ModeAccesGarde == TApplicationClientServeur::ModeAccesNormal;
  if (!ouverteEnConsultation && !OptionsAccesBase(Infos()).ConsultationAutorisee)
    throw EExceptionControlePostLecture(Creer<TErreur>(TexteCleBase("WinFichier/PasConsult")));
  if (connexion == nullptr) return;
  int niveau = 0;
  try {
    niveau = connexion->ConnecterConsultation(GetNumero());
  } catch (const std::exception&) {
    niveau = 0;
  }
  if (niveau != IConnexionApplication::NiveauConsultation) throw EExceptionControlePostLecture(nullptr);
}

void TWinNetBaseVedaderir::Fermer(bool enregistrerParametres) {
  TWinNetBaseClientGraphique::Fermer(enregistrerParametres);
  TApplicationClientServeur* application = Application();
  if (GetNumero() != 0 || application == nullptr || !application->ConsultationEnAttente) return;
  application->DefinirModeAcces(ModeAccesGarde != 0 ? ModeAccesGarde : TApplicationClientServeur::ModeAccesNormal);
  application->ConsultationEnAttente = false;
  ModeAccesGarde = 0;
}

TWinCustomNetBase* BaseParNumero(std::int32_t numero) {
  TApplicationClientServeur* application = basesApplication();
  return application != nullptr ? dynamic_cast<TWinCustomNetBase*>(application->Base(numero)) : nullptr;
}

}  // namespace brevanor
