#pragma once
// The client-server layer of the application object: the bases of the ".ZOK" kind, the
// country, the temporary folder, the marks of the work session, the registered interfaces,
// the automatic tasks around the main base, and the queries that other editions answer
// differently.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/application/ApplicationCommune.h"
#include "app/application/EtatProgramme.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TListeInterfaces;
class TNetBase;
struct IFormatter;
struct IProgressionBase;

// The automatic tasks of the main base (save, archive, backup, export), made by the edition
// that runs them; none until then.
class ITachesAutomatiques {
 public:
  virtual ~ITachesAutomatiques() = default;
  // Suspends (true) or resumes (false) the save, archive and backup tasks.
  virtual void Suspendre(bool suspendre) = 0;
  // Runs what the tasks held back while they were suspended.
  virtual void ExecuterEnAttente() = 0;
  // Switches every task off (a base object made, a base's loaded mark cleared).
  virtual void Desactiver() = 0;
  // The tasks take the settings of the base just loaded.
  virtual void AppliquerParametres(bool consultation) = 0;
  // After a save of the main base (echecEcriture: it failed writing): the backup task, when
  // active, forgets its copy on a failure, then is switched on again.
  virtual void ApresEnregistrementBase(bool echecEcriture) { (void)echecEcriture; }
};

// The automatic export towards the grade-book product and its action, made by the export's
// subsystem; none until then. Its settings record is the base's export block.
class ITacheExportAutomatique {
 public:
  virtual ~ITacheExportAutomatique() = default;
  // The record (24 bytes) applied, the task switched off when desactiver; then replanned.
  virtual void AppliquerParametres(std::span<const std::uint8_t> parametres, bool desactiver) = 0;
  virtual void Replanifier(bool desactiver) = 0;
  virtual void Desactiver() = 0;
  // The export action's steps after a save of the base that left no unsaved change, and just
  // before the base is closed.
  virtual void ApresEnregistrement() {}
  virtual void AvantFermetureBase() {}
};

// The windows around the routines of the base, installed by the windows' layer; without it
// nothing is shown. The waiting window is opened (shown at once or not) with its text, given
// another text, fed with the progress of an open or a creation, and closed; the main window
// is told of a new main base, after a save, before a base closes and when the session goes
// to consultation; the About box shown before a Save as.
class IFenetresRoutinesBase {
 public:
  virtual ~IFenetresRoutinesBase() = default;
  virtual void OuvrirPatience(const std::string& texte, bool afficher) { (void)texte, (void)afficher; }
  virtual void TextePatience(const std::string& texte) { (void)texte; }
  virtual void FermerPatience() {}
  // The progress of the waiting window while it is open; nil: none.
  virtual IProgressionBase* Progression() { return nullptr; }
  virtual void ApresEnregistrement() {}
  virtual void AvantFermetureBase() {}
  // The main base object just made (the main window follows its events), and the main window
  // refreshed once the session went to consultation for a read-only open.
  virtual void NouvelleBasePrincipale(TNetBase& base) { (void)base; }
  virtual void ActualiserFenetrePrincipale() {}
  // The About box, modal, in its save mode (before a Save as, when the display preference
  // asks it).
  virtual void AfficherAProposEnregistrement() {}
};

// The engine's hooks of a product base, filled by the program's edition with windows
// (CrochetsMoteurApplication.h); without them nothing runs. After a load (the base prepared for
// the engine, the conversion steps of an older base and the course table's steps; a failure
// there is swallowed by the base) and before the base releases its tables or is freed (the
// engine's constraint sets, diagnostics and course caches of that base).
class ICrochetsMoteurBase {
 public:
  virtual ~ICrochetsMoteurBase() = default;
  virtual void ApresChargerBase(TNetBase& base) { (void)base; }
  virtual void LibererBase(TNetBase& base) { (void)base; }
};

// What the resource displays keep for the main base (the course change subscriber), filled by
// the resource list subsystem; without it nothing runs. After the main base is loaded, and when
// it closes or its base object is freed (called again then: each call does nothing once done).
class ICrochetsAffichagesBase {
 public:
  virtual ~ICrochetsAffichagesBase() = default;
  virtual void BaseOuverte(TNetBase& base) { (void)base; }
  virtual void BaseFermee(TNetBase& base) { (void)base; }
};
// The hooks the resource displays' module registers while it runs (nil: none, the default);
// an application object without hooks of its own uses them.
void InscrireCrochetsAffichagesModule(ICrochetsAffichagesBase* crochets);
ICrochetsAffichagesBase* CrochetsAffichagesModule();

// The list module's share of the application (the lists' column catalogue and settings), made
// by the resource list subsystem at the application's start-up and owned by the application to
// its end; without its maker nothing is made. After the main base is loaded, and after a
// setting of the open base that the lists read changed.
class IModuleListesApplication {
 public:
  virtual ~IModuleListesApplication() = default;
  virtual void BaseOuverte(TNetBase& base) { (void)base; }
  virtual void ReglagesBaseModifies() {}
};
class TApplicationClientServeur;
using TFabriqueModuleListes = std::unique_ptr<IModuleListesApplication> (*)(TApplicationClientServeur& application);
// The maker the resource list subsystem's module registers while it runs (nil: none).
void InscrireFabriqueModuleListes(TFabriqueModuleListes fabrique);

// The resource displays' share of the application (the constraints window's state, the
// planning display choices, the zoomed window's context), made by the displays subsystem at the
// application's start-up after the list module and owned by the application to its end
// (freed before the list module); without its maker nothing is made.
class IModuleAffichagesApplication {
 public:
  virtual ~IModuleAffichagesApplication() = default;
};
using TFabriqueModuleAffichages =
    std::unique_ptr<IModuleAffichagesApplication> (*)(TApplicationClientServeur& application);
// The maker the displays subsystem's module registers while it runs (nil: none).
void InscrireFabriqueModuleAffichages(TFabriqueModuleAffichages fabrique);

// The users' subsystem: the application's user base and its login, and the login checks of
// a base's open. Until it is filled every login succeeds at the normal level and a base's
// user may write.
class IConnexionApplication {
 public:
  static constexpr int NiveauNormal = 1, NiveauConsultation = 2;
  // The right of the current user on bases that allows only reading.
  static constexpr int DroitBasesLectureSeule = 3;
  virtual ~IConnexionApplication() = default;
  virtual void CreerBaseUtilisateur() {}
  // True when a user logged in.
  [[nodiscard]] virtual bool Connecter() { return true; }
  // The current user's right on bases in the application's user base.
  [[nodiscard]] virtual int DroitSurBases() { return 0; }
  // The login check of a base just read, outside consultation: false refuses the open.
  [[nodiscard]] virtual bool ControlerConnexionBase(std::int32_t numeroBase) { return (void)numeroBase, true; }
  // The consultation login of a base's user base: the level it answers (the open in
  // consultation goes on only at NiveauConsultation; an exception refuses it too).
  [[nodiscard]] virtual int ConnecterConsultation(std::int32_t numeroBase) {
    return (void)numeroBase, NiveauConsultation;
  }
  // The login level of the base just loaded (NiveauConsultation: its tasks take the
  // consultation settings).
  [[nodiscard]] virtual int NiveauConnexion(std::int32_t numeroBase) { return (void)numeroBase, NiveauNormal; }
  // The base of that number closes (its user base's registry is told).
  virtual void BaseFermee(std::int32_t numeroBase) { (void)numeroBase; }
  // The base object of that number is made, before its file is read.
  virtual void BaseCreee(std::int32_t numeroBase) { (void)numeroBase; }
};

class TApplicationClientServeur;
// The maker of the users' subsystem that the subsystem's module registers while it runs (nil:
// none, every login succeeds); the application object makes its connection with it.
using TFabriqueConnexion = std::unique_ptr<IConnexionApplication> (*)(TApplicationClientServeur& application);
void InscrireFabriqueConnexion(TFabriqueConnexion fabrique);
TFabriqueConnexion FabriqueConnexion();

// What the base object of the main base asks of the windows, installed by the windows'
// layer; without it every question answers No (7).
class IDialoguesBase {
 public:
  virtual ~IDialoguesBase() = default;
  // The open-mode confirmation of a file held by another process (its name, its date):
  // Yes (6) opens it read-only.
  virtual int ConfirmerModeOuverture(const std::string& fichier, double date) = 0;
  // The recovery window: the base's file and date, the recovery copy's name and date;
  // Yes (6) opens the copy.
  virtual int ProposerRecuperation(const std::string& fichier, double date, const std::string& copie,
                                   double dateCopie) = 0;
  // The save dialog of Save as, from the proposed name: false when given up.
  virtual bool DemanderNomEnregistrement(const std::string& propose, std::string& nom) = 0;
};

// Whether a recovery copy of a base file is offered (the backup task's answer): the copy's
// name, empty when none.
class IRecuperationBackup {
 public:
  virtual ~IRecuperationBackup() = default;
  virtual std::string ProposerRecuperation(const std::string& fichier) = 0;
};

// The user settings of a base kept in its ".CFG" file, read and written by their record's
// owner; none until it is installed (no ".CFG" is then written).
class IParametresUtilisateurBase {
 public:
  virtual ~IParametresUtilisateurBase() = default;
  virtual void ValeursParDefaut(std::int32_t numeroBase) = 0;
  virtual void Lire(std::int32_t numeroBase, IFormatter* flux) = 0;
  virtual void Ecrire(std::int32_t numeroBase, IFormatter* flux) = 0;
};

class TApplicationClientServeur : public TApplicationCommuneBrevanor {
  BV_CLASSE(TApplicationClientServeur)

 public:
  static constexpr int NombreMarquesSession = 32;

  using TApplicationCommuneBrevanor::TApplicationCommuneBrevanor;
  ~TApplicationClientServeur() override;

  // The parent's, then (at the first level) ControlerSysteme and the user's data folder:
  // when the platform knows none, the message and the start-up fails with it.
  void Initialiser() override;
  // At the last level the temporary folder is emptied and removed; then the parent's.
  void Terminer() override;

  // The defaults of this build, and the product's text of a version.
  void GetVersion(TVersionLogiciel& version) const override;
  std::string FormaterVersion(const TVersionLogiciel& version, int nombres,
                              const std::string& nomProduit) const override;

  // Refuses a system the program cannot run on: nothing to refuse here.
  virtual void ControlerSysteme() {}
  // 0 for the single-user edition (1 and 2 are the modes of other editions).
  virtual int ModeApplication() const = 0;
  // The short product code ("zok").
  virtual std::string CodeCourtProduit() const = 0;
  // The two-letter country code of the build: "fr", "it", "be", "ch", "ne", "al", "an", "ar"
  // for the codes 0 to 7, empty beyond; this build's is "be".
  virtual std::string CodePays() const;
  static std::string CodePaysDe(int code);
  // The program's own temporary folder, made on first use with mode 0700 under the system's
  // temporary folder and named after the application; emptied and removed at the end. No
  // trailing "/".
  virtual std::string RepertoireTemporaire();

  // The automatic tasks, when the current base is the main base.
  virtual void SuspendreTachesAutomatiques(bool suspendre);
  virtual void ExecuterTachesEnAttente();
  void DesactiverTachesAutomatiques();
  void AppliquerParametresTaches(bool consultation);
  void DefinirTachesAutomatiques(std::unique_ptr<ITachesAutomatiques> taches) { Taches = std::move(taches); }
  ITachesAutomatiques* TachesAutomatiques() const { return Taches.get(); }

  // The access mode of the session: 1 normal, 2 consultation (nothing may change).
  static constexpr std::uint8_t ModeAccesNormal = 1, ModeAccesConsultation = 2;
  std::uint8_t ModeAccesSession() const { return ModeAcces; }
  void DefinirModeAcces(std::uint8_t mode) { ModeAcces = mode; }
  bool EnConsultation() const { return ModeAcces == ModeAccesConsultation; }
  // Set while the main base is open read-only and the session went to consultation for it.
  bool ConsultationEnAttente = false;
  // The name the next Save as takes without asking (empty: the save dialog asks).
  std::string NomEnregistrementImpose;

  // The windows of the base object, the recovery copies offered (by default the ".~zok"
  // copy beside the file when it is newer), the ".CFG" settings.
  void DefinirDialoguesBase(std::unique_ptr<IDialoguesBase> dialogues) { DialoguesBase = std::move(dialogues); }
  IDialoguesBase* Dialogues() const { return DialoguesBase.get(); }
  void DefinirRecuperationBackup(std::unique_ptr<IRecuperationBackup> r) { Recuperation = std::move(r); }
  IRecuperationBackup* RecuperationBackup();
  void DefinirParametresUtilisateur(std::unique_ptr<IParametresUtilisateurBase> p) { ParametresBase = std::move(p); }
  IParametresUtilisateurBase* ParametresUtilisateur() const { return ParametresBase.get(); }
  // The windows around the routines, the engine's hooks of the bases, the export task.
  void DefinirFenetresRoutines(std::unique_ptr<IFenetresRoutinesBase> f) { FenetresRoutinesBase = std::move(f); }
  IFenetresRoutinesBase* FenetresRoutines() const { return FenetresRoutinesBase.get(); }
  void DefinirCrochetsMoteur(std::unique_ptr<ICrochetsMoteurBase> c) { CrochetsMoteurBase = std::move(c); }
  ICrochetsMoteurBase* CrochetsMoteur() const { return CrochetsMoteurBase.get(); }
  void DefinirCrochetsAffichages(std::unique_ptr<ICrochetsAffichagesBase> c) { CrochetsAffichagesBase = std::move(c); }
  ICrochetsAffichagesBase* CrochetsAffichages() const {
    return CrochetsAffichagesBase ? CrochetsAffichagesBase.get() : CrochetsAffichagesModule();
  }
  // The list module's share: made at the first level of Initialiser through the registered
  // maker (when none is made yet), freed at the last level of Terminer.
  IModuleListesApplication* ModuleListes() const { return ModuleListesApplication.get(); }
  void CreerModuleListes();
  void LibererModuleListes() { ModuleListesApplication.reset(); }
  // The displays' share, made and freed as the list module's.
  IModuleAffichagesApplication* ModuleAffichages() const { return ModuleAffichagesApplication.get(); }
  void DefinirTacheExport(std::unique_ptr<ITacheExportAutomatique> t) { TacheExport = std::move(t); }
  ITacheExportAutomatique* TacheExportAutomatique() const { return TacheExport.get(); }
  // The users' subsystem of the edition (its login and the checks of a base's open); nil:
  // every check passes.
  virtual IConnexionApplication* Connexion() const { return nullptr; }

  // Whether the main menu shows its command that downloads an update: never in this
  // program, whose updates are the package manager's.
  virtual bool MenuMiseAJourVisible() const { return false; }
  // The support-contact text named where the user is sent for a newer version: the web site
  // of the distributor's contact record of this build (InfosBrevanor.h).
  virtual std::string TexteContactAssistance() const;

  // Asked before an operation that needs the base alone: granted in this edition.
  virtual bool DemanderExclusivite(bool avecMessage, const std::string& texte, int option);
  // The settings orders check the work session.
  virtual bool SansControleSession(int option) const { return (void)option, false; }
  // After a user logged in: nothing here.
  virtual void ApresConnexion(const std::string& login) { (void)login; }
  virtual bool SessionOuverteEnConsultation() const { return false; }

  // The bases: loaded (made and given a file), their file, short name and folder (empty when
  // the base does not exist), the first free number of 0 to 3 but the excluded one (-1 when
  // all four are loaded), 0 when the main base is loaded (else -1), whether a base's work
  // session is open.
  virtual bool BaseChargee(std::int32_t numero) const;
  std::string NomFichierBase(std::int32_t numero) const;
  std::string NomCourtBase(std::int32_t numero) const;
  std::string DossierBase(std::int32_t numero) const;
  std::int32_t PremiereBaseLibre(std::int32_t exclu) const;
  std::int32_t NumeroBasePrincipale() const;
  bool SessionDeTravailOuverte(std::int32_t numero) const;

  // The 32 marks of the work session, only while the main base is current: the index's low
  // 7 bits, marked when below 32.
  void MarquerSession(std::uint32_t indice);
  bool EstMarqueeSession(std::uint32_t indice) const;
  void ReinitialiserSession();

  // The date itself, or now for an infinite one.
  double DateOuMaintenant(double date) const;

  // The program's state every window reads (app/application/EtatProgramme.h).
  TEtatProgramme& Etat() { return EtatCourant; }
  const TEtatProgramme& Etat() const { return EtatCourant; }

  // Interfaces registered by other parts of the program: added once; those answering a GUID.
  void EnregistrerInterface(IInterface* i);
  void RetirerInterface(IInterface* i);
  TPossede<TListeInterfaces> InterfacesSupportant(const TGUID& iid) const;

 protected:
  // A base of the application's kind for the number.
  TNetBase* CreerBase(std::int32_t numero) override;

 private:
  void SupprimerRepertoireTemporaire();
  TNetBase* BaseSiExiste(std::int32_t numero) const;

  TEtatProgramme EtatCourant{*this};
  std::unique_ptr<ITachesAutomatiques> Taches;
  std::unique_ptr<IDialoguesBase> DialoguesBase;
  std::unique_ptr<IRecuperationBackup> Recuperation;
  std::unique_ptr<IParametresUtilisateurBase> ParametresBase;
  std::unique_ptr<IFenetresRoutinesBase> FenetresRoutinesBase;
  std::unique_ptr<ICrochetsMoteurBase> CrochetsMoteurBase;
  std::unique_ptr<ICrochetsAffichagesBase> CrochetsAffichagesBase;
  std::unique_ptr<IModuleListesApplication> ModuleListesApplication;
  std::unique_ptr<IModuleAffichagesApplication> ModuleAffichagesApplication;
  std::unique_ptr<ITacheExportAutomatique> TacheExport;
  std::uint8_t ModeAcces = ModeAccesNormal;
  std::unique_ptr<std::array<bool, NombreMarquesSession>> MarquesSession;  // made on first use
  std::vector<TRef<IInterface>> Interfaces;
  std::string Temporaire;
};

}  // namespace brevanor
