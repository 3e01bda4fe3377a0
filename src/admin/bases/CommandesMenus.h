#pragma once
// The common commands of the main menu without a widget: what each command needs before it
// runs (an establishment, a closed or saved base, a login that may write, complete mail
// settings), then the window or engine that does the work, reached through one interface of
// the program. Also the per-establishment sub-menus and the menu's keyboard shortcuts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// The Tag of the all-establishments sub-item.
inline constexpr std::int32_t TagTousEtablissements = 2147483647;

// An establishment as a sub-menu names it.
struct TEtablissementMenuBase {
  std::int32_t Numero = 0;
  std::string NumeroNational, Genre, Code;
};

// One sub-item of a per-establishment menu.
struct TSousMenuEtablissement {
  std::string Libelle;
  std::int32_t Tag = 0;
  bool operator==(const TSousMenuEtablissement&) const = default;
};

// The sub-items of a per-establishment item: none with one establishment or none; else one per
// establishment ("%s %s - %s": national number, kind, code; captions doubling their "&"), and
// the extra caption last under the all-establishments Tag when one is given.
std::vector<TSousMenuEtablissement> SousMenusEtablissements(const std::vector<TEtablissementMenuBase>& etablissements,
                                                             const std::optional<std::string>& libelleTous);

// Ctrl (or Ctrl+Shift) and the first character of the text, a letter in capitals; empty (no
// shortcut) when the text is empty.
std::string RaccourciCtrl(std::string_view texte);
std::string RaccourciCtrlMaj(std::string_view texte);

// The commands whose availability depends on the login and the base.
enum class TCommandeMenuBase : std::uint8_t {
  OuvrirBase, NouvelleBaseDepuisAncienne, NouvelleBaseVide, ConvertirBase, FusionnerAvec, RechercherBase,
  LireArchive, EnregistrerArchive, EnregistrerSous, ImporterAscii, ImporterGEP, ExporterGEP, ExporterKLUDA,
  AdministrerUtilisateurs, EnvoyerBaseAssistance, MiseAJour, VersionLueBase,
};

// The state the menu reads: a base loaded, its login's rights.
struct TEtatCommandesMenu {
  bool BaseChargee = false;
  bool Ecriture = false;          // the login of the current base may write
  bool AdministrateurBase = false;  // the supervisor (or an administrator) of the current base
};
// A merge brings users, so it needs an administrator; conversion, new year, imports and KLUDA
// exports a login that writes; the commands on the open base need one loaded.
bool CommandeDisponible(TCommandeMenuBase commande, const TEtatCommandesMenu& etat);

class TBasesUtilisateurs;
// The state the login of that base slot gives: it writes when connected in modification or
// the intermediate state (as the order path asks), it administers the base as the order path
// tells its administrators.
TEtatCommandesMenu EtatCommandesDeLogin(const TBasesUtilisateurs& bases, std::int32_t slot, bool baseChargee);

// What the commands ask of the program: windows, engines and the shell.
class IServicesCommandesMenus {
 public:
  virtual ~IServicesCommandesMenus() = default;
  virtual TEtatCommandesMenu Etat() const = 0;
  virtual std::vector<TEtablissementMenuBase> Etablissements() const = 0;
  virtual std::int32_t EtablissementPrincipal() const = 0;
  // "Fusionner les 2 établissements": the kept one, none when refused or failed.
  virtual std::optional<std::int32_t> FusionnerEtablissements() = 0;
  virtual void AfficherMatieresAnnuelles() = 0;
  virtual bool BaseModifiee() const = 0;
  // The length of a grid step, in minutes.
  virtual double DureePasMinutes() const = 0;
  virtual void Message(const std::string& texte) = 0;
  // A question under a heading: true on Yes.
  virtual bool Demander(const std::string& texte, const std::string& titre) = 0;
  // The country profile of the base names its STSWEB specificities (the base's students are
  // those of STSWEB).
  virtual bool SpecificitesSTSWEB() const = 0;
  // Closes the current base: false when the user refused.
  virtual bool FermerBaseCourante() = 0;
  // A base chosen and opened; false when cancelled.
  virtual bool ChoisirEtOuvrirBase(bool avecMessage) = 0;
  virtual bool OuvrirBase(const std::string& chemin) = 0;
  virtual bool FichierExiste(const std::string& chemin) const = 0;
  virtual std::string BaseRecente(std::int32_t rang) const = 0;
  // The new school year's window with initialised options: 1 validated.
  virtual int EditerOptionsChangementAnnee() = 0;
  virtual bool EnregistrerBaseSous() = 0;
  virtual void AfficherParametresGrille() = 0;
  // The home screen hidden (the grid window of a new base takes its place).
  virtual void CacherAccueil() = 0;
  // The update of the mail services (its manual start), the column import on a file or the
  // clipboard, the exports by kind, the GEP export wizard.
  virtual void LancerMiseAJour(const std::string& produit, std::uint32_t majeure, std::uint32_t mineure,
                               std::uint32_t release, std::uint32_t build) = 0;
  virtual bool ImporterEnColonnes(bool pressePapier) = 0;
  virtual bool Exporter(std::int32_t genre, std::int32_t etablissement) = 0;
  virtual bool ExporterKLUDA(std::int32_t genre) = 0;
  virtual bool CorrespondancesGEPEtablies(std::int32_t etablissement) const = 0;
  virtual bool AssistantExportGEP(std::int32_t etablissement) = 0;
  virtual std::string NomBaseAdministrative() const = 0;
  // The SMTP settings tested: empty when the connection works, else the error; none when the
  // settings are incomplete.
  virtual std::optional<std::string> TesterConnexionCourrier() = 0;
  // The sending window, on a copy of the current base or on none.
  virtual bool AfficherEnvoiBaseAssistance(const std::string& copie) = 0;
  virtual bool EcrireCopieBase(const std::string& chemin) = 0;
  virtual std::string NomFichierBase() const = 0;
  // The automatic tasks (save, archive, backup copy) suspended or resumed.
  virtual void SuspendreTachesAutomatiques(bool suspendre) = 0;
  // The archives: a base chosen by the user archived into a zip (never the current base as
  // such); an archive read back, `fichier` the base file it wrote; the search of a drive for
  // bases (true when a base was opened from it).
  virtual bool ArchiverBase() = 0;
  virtual bool DesarchiverBase(std::string& fichier) = 0;
  virtual bool RechercherBase() = 0;
};

// The command allowed by the current base and its login; otherwise, with a base loaded, the
// refusal said ("FicMenusCommandeRefuseeConsultation", or "FicMenusCommandeReserveeAdministrateur"
// for the merge and the users' administration) and false.
[[nodiscard]] bool CommandePermise(IServicesCommandesMenus& s, TCommandeMenuBase commande);

// The establishment a command works on: the main one with a single establishment; with several
// and the all-establishments Tag, the two merged first (false when refused); otherwise the Tag.
[[nodiscard]] bool ChoisirEtablissementCommande(IServicesCommandesMenus& s, std::int32_t tag, std::int32_t& etablissement);

// The country switch of a base whose students come with STSWEB's specificities.
inline constexpr std::uint32_t InterrupteurSpecificitesSTSWEB = 23;

// Before the two GEP student imports: with the STSWEB specificities, the question
// "ficMenusConfirmationImportationElevesDeGEP1" under "ficMenusSpecificitesSTSWEB"; false when
// answered No (nothing is imported), true otherwise.
[[nodiscard]] bool AvertirSpecificitesSTSWEB(IServicesCommandesMenus& s);
// A GEP student import (new students, or their update): the warning, then the establishment.
[[nodiscard]] bool CommandeImporterElevesGEP(IServicesCommandesMenus& s, std::int32_t tag, std::int32_t& etablissement);

// The command routines.
// "Archiver et compacter une base": the archiving with the automatic tasks suspended (resumed
// in every case).
[[nodiscard]] bool CommandeArchiverBase(IServicesCommandesMenus& s);
// "Récupérer une base compactée": the archive read back, then the base it gave opened.
[[nodiscard]] bool CommandeRecupererArchive(IServicesCommandesMenus& s);
[[nodiscard]] bool CommandeNouvelleBaseDepuisAncienne(IServicesCommandesMenus& s);
[[nodiscard]] bool CommandeNouvelleBaseVide(IServicesCommandesMenus& s);
[[nodiscard]] bool CommandeRechargerBase(IServicesCommandesMenus& s, std::int32_t rang);
[[nodiscard]] bool CommandeImporterAscii(IServicesCommandesMenus& s, std::int32_t tag);
[[nodiscard]] bool CommandeExporter(IServicesCommandesMenus& s, std::int32_t tag);
[[nodiscard]] bool CommandeExporterKLUDA(IServicesCommandesMenus& s, std::int32_t tag);
[[nodiscard]] bool CommandeExporterGEPAvecAssistant(IServicesCommandesMenus& s, std::int32_t tag);
// "Télécharger une mise à jour": with unsaved changes, only the message.
[[nodiscard]] bool CommandeMiseAJour(IServicesCommandesMenus& s);
[[nodiscard]] bool CommandeEnvoyerBaseAssistance(IServicesCommandesMenus& s, bool avecCopie);
// The address of the FAQ page: the setting's address with the product's query; an address
// that is not http or https gives none.
std::optional<std::string> AdresseFAQ(std::string_view adresse);

}  // namespace brevanor
