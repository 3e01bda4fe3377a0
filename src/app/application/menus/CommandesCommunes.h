#pragma once
// The menu commands whose work belongs to subsystems built later: one interface per
// subsystem, each a slot of the application object that its subsystem fills. Until then
// every operation shows "Commande non disponible dans cette version : %s" with the item's
// caption, through the context's message hook, and answers false. The handlers of the File
// and start menus that call them are one table (`CommandesSousSystemes`): handler name,
// operation, the argument the handler fixes, what follows the operation.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/application/menus/MenusModele.h"
#include "engine/models/ImportExportSTS.h"
#include "engine/models/ModeleFonctionnalites.h"

namespace brevanor {

class TApplicationClientServeur;
struct TypeInfosBrevanor;

// What a command is given: the item clicked, and the mode and kind its handler fixes (a Tag,
// an engine's mode, an export kind; 0 where the handler fixes none).
struct TCommandeMenu {
  const TElementMenu& Element;
  std::int32_t Mode = 0;
  std::int32_t Genre = 0;
  // The establishment the command works on, once chosen (0: none chosen).
  std::int32_t Etablissement = 0;
};

class ICommandesSousSysteme {
 public:
  virtual ~ICommandesSousSysteme() = default;
  // The message of a command not built in this version, shown through the context's message
  // hook of the application; false.
  static bool NonDisponible(const TCommandeMenu& commande);
};

// Users, logins and base administration: the commands on whole bases and on the users.
class ICommandesCommunes : public ICommandesSousSysteme {
 public:
  virtual bool RecupererArchive(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ArchiverBase(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool CreerBaseVide(const TCommandeMenu& c) { return NonDisponible(c); }
  // After an old base was opened: the new-school-year window, then a save under a new name.
  virtual bool NouvelleAnneeScolaire(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RechercherBase(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ConvertirBase(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool FusionnerBase(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ChangerMotDePasse(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierIdentifiant(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AdministrerUtilisateurs(const TCommandeMenu& c) { return NonDisponible(c); }
};

// Column import and export.
class ICommandesColonnes : public ICommandesSousSysteme {
 public:
  // Mode 1 from a file, 2 from the clipboard.
  virtual bool ImporterEnColonnes(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterEnColonnes(const TCommandeMenu& c) { return NonDisponible(c); }
  // Mode 0 the timetables, 1 by week, 2 the students' memberships.
  virtual bool ExporterKLUDA(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The exchanges with the administration's systems and the other school products: the GEP
// import window (its mode and kind), the exchange engine (its mode), the exports engine (its
// kind), the iCalendar export.
class ICommandesEchanges : public ICommandesSousSysteme {
 public:
  virtual bool ConstruireBaseGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterDeuxiemeBaseGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool MettreAJourEnseignantsGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterNouveauxElevesGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool MettreAJourElevesGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EtablirCorrespondancesGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterDonneesGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterGEPAssistant(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterGEP(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ConstruireBaseSTS(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterDeuxiemeBaseSCONET(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterEnseignantsSTS(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImporterElevesSCONET(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EtablirCorrespondancesSCONET(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterSTSWebAssistant(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterSTSWeb(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool VisualiserSTSWeb(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterElevesSCONET(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterParGenre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AssistantExportMORVANE(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterMORVANE(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ConfigurerExportAutoMORVANE(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExporterCharlemagne(const TCommandeMenu& c) { return NonDisponible(c); }
  // The print definition "IMPEXTERNE" / "EXPORT" / mot (see `MotExportCalendrier`).
  virtual bool ExporterCalendriers(const TCommandeMenu& c, const std::string& mot) {
    return (void)mot, NonDisponible(c);
  }
};

// The print definitions and the HTML publication.
class ICommandesPublication : public ICommandesSousSysteme {
 public:
  virtual bool PublierPagesHTML(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool GererPagesHTML(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool PreferencesPagesHTML(const TCommandeMenu& c) { return NonDisponible(c); }
};

// SMS, connection settings, assistance, updates and news.
class ICommandesCommunication : public ICommandesSousSysteme {
 public:
  virtual bool MettreAJourSMS(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ParametresConnexion(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EnvoyerBaseAssistance(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool OuvrirFAQ(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool TelechargerMiseAJour(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool BasculerMiseAJourAuto(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ParametrerInfosDynamiques(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The developer menus: the display self-tests, the debug options and the features editors.
class ICommandesDeveloppeur : public ICommandesSousSysteme {
 public:
  virtual bool LancerTestAffichages(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool StopperTestAffichages(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ParametrerOptionsDebug(const TCommandeMenu& c) { return NonDisponible(c); }
  // The version of the file format read for the current base.
  virtual bool VersionLueBase(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The slots, one per subsystem, each with its default until its subsystem sets its own.
struct TCommandesApplication {
  std::unique_ptr<ICommandesCommunes> Communes = std::make_unique<ICommandesCommunes>();
  std::unique_ptr<ICommandesColonnes> Colonnes = std::make_unique<ICommandesColonnes>();
  std::unique_ptr<ICommandesEchanges> Echanges = std::make_unique<ICommandesEchanges>();
  std::unique_ptr<ICommandesPublication> Publication = std::make_unique<ICommandesPublication>();
  std::unique_ptr<ICommandesCommunication> Communication = std::make_unique<ICommandesCommunication>();
  std::unique_ptr<ICommandesDeveloppeur> Developpeur = std::make_unique<ICommandesDeveloppeur>();
  // The STSWEB engine's creation, given by the exchange: the import of a file exported to STS
  // runs it. The feature records and the option editor's creation, given by their owners: the
  // feature settings editor edits them. Until each is given, its command is not available.
  TCreationImportExport CreationImportExport;
  std::unique_ptr<IApplicationFonctionnalites> Fonctionnalites;
  TCreationEditeurOptions CreationEditeurOptions;
};

// The slots of that application object, made at first use among its registered interfaces
// and freed with it. Every access runs the keepers first.
TCommandesApplication& CommandesApplication(TApplicationClientServeur& application);

// The layers above keep their objects in these slots of every application object: a keeper,
// added when its module starts and removed when it stops, runs on the slots at every access
// and puts its object back in front of whatever another part set there since (once: a keeper
// leaves a slot that already holds its object as it is). A keeper never reaches the slots
// through `CommandesApplication`.
using TGardienSlotsCommuns = void (*)(TApplicationClientServeur& application, TCommandesApplication& commandes);
void AjouterGardienSlotsCommuns(TGardienSlotsCommuns gardien);
void RetirerGardienSlotsCommuns(TGardienSlotsCommuns gardien);

// What follows an operation of the table.
enum class TSuiteCommande : std::uint8_t {
  Rien,
  ViderCours,                // the kept course list emptied, also after a failure
  ActualiserListe,           // the current display's list refreshed, also after a failure
  ActualiserListeSiReussie,  // the list refreshed when the operation succeeded
};

// One handler of the table: its operation on the slots, its fixed mode and kind, or the
// function that makes them from the item (none: the command does nothing for that item).
struct TCommandeSousSysteme {
  const char* Gestionnaire;
  bool (*Executer)(TCommandesApplication& commandes, const TCommandeMenu& commande);
  std::int32_t Mode = 0;
  std::int32_t Genre = 0;
  TSuiteCommande Suite = TSuiteCommande::Rien;
  bool (*Arguments)(const TElementMenu& element, std::int32_t& mode, std::int32_t& genre) = nullptr;
};
std::span<const TCommandeSousSysteme> CommandesSousSystemes();

// What the windows do after an operation.
struct TSuitesCommandes {
  std::function<void()> ViderCoursConserves;
  std::function<void()> ActualiserListe;
};

// Declares every handler of the table under its name: each runs its operation on the slots
// of the current application object.
void DeclarerCommandesSousSystemes(TGestionnairesMenus& gestionnaires, TSuitesCommandes suites);

// The arguments the handlers make from the item's Tag.
// The export by Tag: kind 1 for Tag 1, 6 for Tags 3 and 4, 5 for Tag 10; none otherwise.
std::optional<std::int32_t> GenreExportParTag(std::int32_t tag);
// The GEP data import: mode Tag modulo 10, kind 4 (PROSEC) beyond 9, else 2 (GEP).
void ModeImportDonneesGEP(std::int32_t tag, std::int32_t& mode, std::int32_t& genre);
// The word of the iCalendar export of a display's genre: "PROF" for teachers (2), "ELEVE"
// for students (4), "SALLE" for rooms (6); empty for any other genre (nothing is exported).
std::string MotExportCalendrier(std::uint8_t genre);

// The SMS order page: the download page of the contact record, which must be an https
// address with a host and neither query nor fragment, then its query suffix ("?cle=valeur&...")
// percent-encoded by name and value (an escape already there kept). Empty when the page is
// not such an address or holds a blank, a control character, a quote or a backslash, or when
// the suffix holds a control character or a fragment.
std::string AdresseCommandeSMSSure(const TypeInfosBrevanor& infos);

// The consultable version of the current base: a Save as whose dialog starts in the folder
// kept under the session value "RepertoireBaseConsultable", with a second attempt; once saved,
// the base's new folder is kept there when it differs (case ignored). True when saved.
[[nodiscard]] bool EnregistrerVersionConsultable(TApplicationClientServeur& application);

}  // namespace brevanor
