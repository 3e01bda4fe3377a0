/*
 * Binds menu handler names to operations on command slots that live among the application object's
 * registered interfaces. A click looks up its table row, works out the mode and kind, fetches the
 * slots, runs the operation, then runs the follow-up the row asks for. The slots are created at
 * first access; keepers run over the common slots at each access, while installers run once, when
 * the menu slots are created. The rest turns item Tags into arguments, builds the SMS order
 * address and saves the consultable version of a base.
 */
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/application/menus/CommandesSlots.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/InstanceApplication.h"
#include "app/application/RoutinesBase.h"
#include "core/services/Services.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

// The slots as an interface registered with the application object, which frees it.
struct ISlotsCommandes : virtual IInterface {
  // InterfacesSupportant searches by this identifier, so the two slot interfaces need different
  // ones for their lookups to stay apart.
  static constexpr TGUID IID = TGUID::Depuis("{6E0B7A52-93C4-4F0E-A6D1-2B7F54C18E39}");
  virtual TCommandesApplication& Commandes() = 0;
};

// Holds the common slots by value, so they last exactly as long as this object; a reference from
// Commandes must not be kept beyond the application that registered it.
class TSlotsCommandes : public TObjetInterfacable, public ISlotsCommandes {
  BV_CLASSE(TSlotsCommandes)

 public:
  TSlotsCommandes() : TObjetInterfacable(nullptr, true) {}
  // The three IInterface methods are forwarded so that calls made through ISlotsCommandes and
  // through TObjetInterfacable reach the same implementation and the same reference count.
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override { return TObjetInterfacable::QueryInterface(iid, obj); }
  std::int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  std::int32_t _Release() override { return TObjetInterfacable::_Release(); }
  TCommandesApplication& Commandes() override { return Slots; }

 private:
  TCommandesApplication Slots;
};

struct ISlotsCommandesMenus : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3C5F8E21-7A4D-4B96-9E02-D81B6A4F7C53}");
  virtual TCommandesMenus& Commandes() = 0;
};

// Same arrangement as TSlotsCommandes, for the menu slots; the concrete type is also what the
// lookup in CommandesMenus tests with dynamic_cast.
class TSlotsCommandesMenus : public TObjetInterfacable, public ISlotsCommandesMenus {
  BV_CLASSE(TSlotsCommandesMenus)

 public:
  TSlotsCommandesMenus() : TObjetInterfacable(nullptr, true) {}
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override { return TObjetInterfacable::QueryInterface(iid, obj); }
  std::int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  std::int32_t _Release() override { return TObjetInterfacable::_Release(); }
  TCommandesMenus& Commandes() override { return Slots; }

 private:
  TCommandesMenus Slots;
};

// Makes from an operation known at compile time a plain function with the signature of
// TCommandeSousSysteme::Executer, which lets the table be constexpr and hold simple pointers.
template <auto Operation>
bool commandesAppel(TCommandesApplication& c, const TCommandeMenu& commande) {
  return AppelerOperation<Operation>(c, commande);
}

// This command has no interface of its own: it needs the creation function that the exchange
// gives. While that is empty the user gets the usual message and the result is false.
bool commandesImporterFichierExportSTS(TCommandesApplication& c, const TCommandeMenu& commande) {
  if (!c.CreationImportExport) return ICommandesSousSysteme::NonDisponible(commande);
  return ImporterFichierExportSTS(c.CreationImportExport);
}

bool commandesEditerFonctionnalites(TCommandesApplication& c, const TCommandeMenu& commande) {
  // Both parts are tested before the record is dereferenced; one without the other is not enough
  // to open the editor.
  if (c.Fonctionnalites == nullptr || !c.CreationEditeurOptions) return ICommandesSousSysteme::NonDisponible(commande);
  return EditerFonctionnalites(*c.Fonctionnalites, c.CreationEditeurOptions);
}

// The mode is the item's Tag, only for the Tags first to last.
template <std::int32_t Premier, std::int32_t Dernier>
bool commandesModeParTag(const TElementMenu& e, std::int32_t& mode, std::int32_t&) {
  // The mode is written even for a Tag out of range, which does no harm because the caller drops
  // the command on false. With bounds 1 and 2, Tag 2 gives mode 2 and Tag 3 is refused.
  mode = e.Tag;
  return e.Tag >= Premier && e.Tag <= Dernier;
}

// Leaves the mode as the row fixed it. Tag 4 gives kind 6, while Tag 2 has no kind, so the answer
// is false and the operation does not run.
bool commandesExportParTag(const TElementMenu& e, std::int32_t&, std::int32_t& genre) {
  const std::optional<std::int32_t> g = GenreExportParTag(e.Tag);
  genre = g.value_or(0);
  return g.has_value();
}

// Accepts every Tag and replaces both values of the row, so the zeros written there never reach
// the operation.
bool commandesImportGEP(const TElementMenu& e, std::int32_t& mode, std::int32_t& genre) {
  ModeImportDonneesGEP(e.Tag, mode, genre);
  return true;
}

using CmdSuite = TSuiteCommande;
using CmdCommunes = ICommandesCommunes;
using CmdColonnes = ICommandesColonnes;
using CmdEchanges = ICommandesEchanges;
using CmdPublication = ICommandesPublication;
using CmdCommunication = ICommandesCommunication;
using CmdDeveloppeur = ICommandesDeveloppeur;

// Handler, operation, mode, kind, what follows, arguments from the item.
constexpr TCommandeSousSysteme LignesCommandes[] = {
    {"LireuneArchive1Click", commandesAppel<&CmdCommunes::RecupererArchive>, 0, 0, CmdSuite::ViderCours},
    {"Enregistrerunearchive1Click", commandesAppel<&CmdCommunes::ArchiverBase>},
    {"CmdNouvelleBaseVideClick", commandesAppel<&CmdCommunes::CreerBaseVide>, 0, 0, CmdSuite::ViderCours},
    {"RechercherunebaseClick", commandesAppel<&CmdCommunes::RechercherBase>},
    {"CmdConvertirUneBaseClick", commandesAppel<&CmdCommunes::ConvertirBase>, 0, 0, CmdSuite::ViderCours},
    {"CmdFusionnerAvecClick", commandesAppel<&CmdCommunes::FusionnerBase>, 0, 0, CmdSuite::ViderCours},
    {"CmdChangerMotDePasseClick", commandesAppel<&CmdCommunes::ChangerMotDePasse>},
    {"CmdModifierSonLoginParProfClick", commandesAppel<&CmdCommunes::ModifierIdentifiant>},
    {"CmdAdminUserAppliChargeClick", commandesAppel<&CmdCommunes::AdministrerUtilisateurs>},
    {"CmdImporterASCIIClick", commandesAppel<&CmdColonnes::ImporterEnColonnes>, 0, 0, CmdSuite::ViderCours, commandesModeParTag<1, 2>},
    {"CmdExporterASCIIClick", commandesAppel<&CmdColonnes::ExporterEnColonnes>},
    {"CmdExporterVersKLUDAClick", commandesAppel<&CmdColonnes::ExporterKLUDA>, 0, 0, CmdSuite::Rien, commandesModeParTag<0, 2>},
    {"CmdConstruirePrevisionnelClick", commandesAppel<&CmdEchanges::ConstruireBaseGEP>, 0, 0, CmdSuite::ViderCours},
    {"CmdImporter2BaseGEPClick", commandesAppel<&CmdEchanges::ImporterDeuxiemeBaseGEP>, 0, 0, CmdSuite::ViderCours},
    {"MettrejourlesdonnesenseignantsVS1Click", commandesAppel<&CmdEchanges::MettreAJourEnseignantsGEP>, 3, 2, CmdSuite::ActualiserListeSiReussie},
    {"CmdImporterNouveauxElevesGEPClick", commandesAppel<&CmdEchanges::ImporterNouveauxElevesGEP>, 4, 2, CmdSuite::ActualiserListe},
    {"CmdMAJElevesGEPClick", commandesAppel<&CmdEchanges::MettreAJourElevesGEP>, 5, 2, CmdSuite::ActualiserListeSiReussie},
    {"CmdImporterDonneesGEPClick", commandesAppel<&CmdEchanges::EtablirCorrespondancesGEP>, 2, 2, CmdSuite::ActualiserListeSiReussie},
    {"CmdChargerDepuisClick", commandesAppel<&CmdEchanges::ImporterDonneesGEP>, 0, 0, CmdSuite::Rien, commandesImportGEP},
    {"CmdExporterVersAvecAssistantClick", commandesAppel<&CmdEchanges::ExporterGEPAssistant>},
    {"CmdExporterGEPClick", commandesAppel<&CmdEchanges::ExporterGEP>, 0, 3},
    {"CmdExporterClick", commandesAppel<&CmdEchanges::ExporterParGenre>, 0, 0, CmdSuite::Rien, commandesExportParTag},
    {"STSWEBConstruireClick", commandesAppel<&CmdEchanges::ConstruireBaseSTS>, 1, 0, CmdSuite::ViderCours},
    {"STSWEBImporter2BaseClick", commandesAppel<&CmdEchanges::ImporterDeuxiemeBaseSCONET>, 2},
    {"CmdImportSTSVSProfClick", commandesAppel<&CmdEchanges::ImporterEnseignantsSTS>, 4},
    {"CmdImporterElevesSTSWEBClick", commandesAppel<&CmdEchanges::ImporterElevesSCONET>, 0, 0, CmdSuite::ActualiserListe, commandesModeParTag<1, 3>},
    {"STSWEBEtablirCorrespondancesClick", commandesAppel<&CmdEchanges::EtablirCorrespondancesSCONET>, 3, 0, CmdSuite::ActualiserListeSiReussie},
    {"ExporteraveclassistantSTSWEBClick", commandesAppel<&CmdEchanges::ExporterSTSWebAssistant>, 8},
    {"ExportersanslassistantSTSWEBClick", commandesAppel<&CmdEchanges::ExporterSTSWeb>, 9},
    {"STSWEBVisualiserClick", commandesAppel<&CmdEchanges::VisualiserSTSWeb>},
    {"CmdExporterElevesSCONETClick", commandesAppel<&CmdEchanges::ExporterElevesSCONET>},
    {"CmdImporterZOZ_STSClick", commandesImporterFichierExportSTS},
    {"CmdAssistantExportMORVANEClick", commandesAppel<&CmdEchanges::AssistantExportMORVANE>},
    {"CmdExporterVersMORVANEClick", commandesAppel<&CmdEchanges::ExporterMORVANE>, 0, 6},
    {"CmdConfigExportAutoMorVaneClick", commandesAppel<&CmdEchanges::ConfigurerExportAutoMORVANE>},
    {"CmdExporterVersCharlemagneClick", commandesAppel<&CmdEchanges::ExporterCharlemagne>, 0, 7},
    {"CmdGenerationPagesHTMLClick", commandesAppel<&CmdPublication::PublierPagesHTML>},
    {"CmdGererPagesHTMLClick", commandesAppel<&CmdPublication::GererPagesHTML>},
    {"CmdRepertoirePagesHTMLClick", commandesAppel<&CmdPublication::PreferencesPagesHTML>},
    {"CmdMajSMSClick", commandesAppel<&CmdCommunication::MettreAJourSMS>},
    {"CmdParametresConnexionClick", commandesAppel<&CmdCommunication::ParametresConnexion>},
    {"EnvoiBaseAssistance1Click", commandesAppel<&CmdCommunication::EnvoyerBaseAssistance>},
    {"CmdAssistanceFAQClick", commandesAppel<&CmdCommunication::OuvrirFAQ>},
    {"LancerFtp", commandesAppel<&CmdCommunication::TelechargerMiseAJour>},
    {"ActivationeMiseAJourAutoClick", commandesAppel<&CmdCommunication::BasculerMiseAJourAuto>},
    {"ParamsInfosDynamiques1Click", commandesAppel<&CmdCommunication::ParametrerInfosDynamiques>},
    {"CmdTestAffichagesClick", commandesAppel<&CmdDeveloppeur::LancerTestAffichages>},
    {"cmdTestAffichageStopperClick", commandesAppel<&CmdDeveloppeur::StopperTestAffichages>},
    {"CmdParametrageOptionsClick", commandesAppel<&CmdDeveloppeur::ParametrerOptionsDebug>},
    // The developer menus that hold it show only in debug mode for an administrator.
    {"CmdParametrageFonctionnalitesClick", commandesEditerFonctionnalites},
};

// True for a byte that must be escaped, that is, one outside letters, digits, "-", ".", "_" and
// "~". The letters are compared by range rather than with isalpha, so the locale has no influence
// and bytes from 0x80 up are escaped.
bool commandesNonReserve(unsigned char c) {
  return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~');
}

bool commandesHexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A name or a value of the query: every byte outside the unreserved set escaped, a valid
// escape kept as it is.
std::string commandesEncoder(std::string_view t) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    // An escape counts only when two hexadecimal digits follow within the text; a "%" without them
    // falls to the next branch and becomes "%25". So "a b%20%" gives "a%20b%20%25". Keeping whole
    // escapes prevents a value that is already encoded from being encoded twice.
    if (c == '%' && i + 2 < t.size() && commandesHexa(t[i + 1]) && commandesHexa(t[i + 2])) {
      r += t.substr(i, 3);
      i += 2;
    } else if (commandesNonReserve(c)) {
      r += '%';
      // The high four bits come first, then the low four: a blank, 0x20, is written as "2" and
      // "0".
      r += hexa[c >> 4];
      r += hexa[c & 15];
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

// Works on the unsigned value: with a signed char, bytes from 0x80 up would be negative and be
// refused as if they were control characters.
bool commandesCaractereRefuse(unsigned char c) { return c <= ' ' || c == 0x7F || c == '\\' || c == '"'; }

}  // namespace

BV_DEFINIR_CLASSE(TSlotsCommandes, TObjetInterfacable, ISlotsCommandes)
BV_DEFINIR_CLASSE(TSlotsCommandesMenus, TObjetInterfacable, ISlotsCommandesMenus)

namespace {
// One list for the whole process, shared by all application objects. Being a local static, it is
// built at the first call, so an installer may be added during the start-up of another module
// whatever the order of initialisation.
std::vector<TInstallateurSlotsMenus>& commandesInstallateurs() {
  static std::vector<TInstallateurSlotsMenus> installateurs;
  return installateurs;
}
}  // namespace

// Null and duplicates are ignored, so adding twice installs once. An installer added after an
// application's menu slots were created does not run on those slots.
void AjouterInstallateurSlotsMenus(TInstallateurSlotsMenus installateur) {
  auto& liste = commandesInstallateurs();
  if (installateur != nullptr && std::find(liste.begin(), liste.end(), installateur) == liste.end())
    liste.push_back(installateur);
}

// Removing an installer that is not in the list changes nothing, and what it already put into
// existing slots stays there.
void RetirerInstallateurSlotsMenus(TInstallateurSlotsMenus installateur) {
  auto& liste = commandesInstallateurs();
  liste.erase(std::remove(liste.begin(), liste.end(), installateur), liste.end());
}

// Finds the menu slots of this application or makes them. The installers run only in the call that
// creates the slots, unlike the keepers of CommandesApplication.
TCommandesMenus& CommandesMenus(TApplicationClientServeur& application) {
  const TPossede<TListeInterfaces> liste = application.InterfacesSupportant(ISlotsCommandesMenus::IID);
  // The cast skips an object that answers to the identifier but is not this class.
  for (int i = 0; i < liste->Nombre(); ++i)
    if (auto* slots = dynamic_cast<TSlotsCommandesMenus*>(liste->Element(i))) return slots->Commandes();
  auto* slots = Creer<TSlotsCommandesMenus>();
  application.EnregistrerInterface(static_cast<ISlotsCommandesMenus*>(slots));  // holds it from now on
  // The slots are registered before the installers run, so an installer that calls CommandesMenus
  // gets these same slots instead of creating a second set.
  for (const TInstallateurSlotsMenus installer : commandesInstallateurs()) installer(application, slots->Commandes());
  return slots->Commandes();
}

// The message goes through the current application object. The false answer matters to the table:
// it holds back ActualiserListeSiReussie, but not ViderCours or ActualiserListe.
bool ICommandesSousSysteme::NonDisponible(const TCommandeMenu& commande) {
  (void)AfficherMessageDonnees(&ApplicationClientServeur().Contexte(), MessageCommandeNonDisponible(commande.Element),
                               GenreMessageInformation, BoutonsMessageOk);
  return false;
}

namespace {
std::vector<TGardienSlotsCommuns>& commandesGardiens() {
  static std::vector<TGardienSlotsCommuns> gardiens;
  return gardiens;
}

// Finds or creates the common slots without running the keepers; CommandesApplication adds that
// step.
TCommandesApplication& commandesSlotsApplication(TApplicationClientServeur& application) {
  const TPossede<TListeInterfaces> liste = application.InterfacesSupportant(ISlotsCommandes::IID);
  for (int i = 0; i < liste->Nombre(); ++i)
    if (auto* slots = dynamic_cast<TSlotsCommandes*>(liste->Element(i))) return slots->Commandes();
  auto* slots = Creer<TSlotsCommandes>();
  application.EnregistrerInterface(static_cast<ISlotsCommandes*>(slots));  // holds it from now on
  return slots->Commandes();
}
}  // namespace

// A keeper is identified by its function pointer, so each runs once per access, in the order of
// adding. It takes effect at the next access, also on slots that already exist.
void AjouterGardienSlotsCommuns(TGardienSlotsCommuns gardien) {
  auto& liste = commandesGardiens();
  if (gardien != nullptr && std::find(liste.begin(), liste.end(), gardien) == liste.end()) liste.push_back(gardien);
}

void RetirerGardienSlotsCommuns(TGardienSlotsCommuns gardien) {
  auto& liste = commandesGardiens();
  liste.erase(std::remove(liste.begin(), liste.end(), gardien), liste.end());
}

// Because every call runs all keepers, a keeper that called this function would recurse without
// end; it must work on the slots passed to it.
TCommandesApplication& CommandesApplication(TApplicationClientServeur& application) {
  TCommandesApplication& slots = commandesSlotsApplication(application);
  const std::vector<TGardienSlotsCommuns> gardiens = commandesGardiens();  // a keeper may remove itself
  for (const TGardienSlotsCommuns gardien : gardiens) gardien(application, slots);
  return slots;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const TCommandeSousSysteme> CommandesSousSystemes() { return LignesCommandes; }

void DeclarerCommandesSousSystemes(TGestionnairesMenus& gestionnaires, TSuitesCommandes suites) {
  // All the handlers share one constant copy of the follow-ups, which lives as long as the last
  // handler that holds it.
  auto partagees = std::make_shared<const TSuitesCommandes>(std::move(suites));
  for (const TCommandeSousSysteme& ligne : LignesCommandes) {
    // Capturing the row by reference is sound because the table outlives every handler. The
    // application and its slots are looked up at each click, so a slot filled after this
    // declaration is still used.
    gestionnaires.Definir(ligne.Gestionnaire, [&ligne, partagees](const TElementMenu& element) {
      std::int32_t mode = ligne.Mode, genre = ligne.Genre;
      // A refused item ends here: neither the operation nor the follow-up runs. When accepted, the
      // function may have replaced the row's mode and kind.
      if (ligne.Arguments != nullptr && !ligne.Arguments(element, mode, genre)) return;
      const bool reussie =
          ligne.Executer(CommandesApplication(ApplicationClientServeur()), TCommandeMenu{element, mode, genre});
      switch (ligne.Suite) {
        case CmdSuite::Rien: break;
        case CmdSuite::ViderCours:
          // Runs whatever the operation answered. Either follow-up may be left empty by the
          // windows, hence the test before the call.
          if (partagees->ViderCoursConserves) partagees->ViderCoursConserves();
          break;
        case CmdSuite::ActualiserListeSiReussie:
          // On failure this break leaves the switch; on success control falls into the refresh
          // below.
          if (!reussie) break;
          [[fallthrough]];
        case CmdSuite::ActualiserListe:
          if (partagees->ActualiserListe) partagees->ActualiserListe();
          break;
      }
    });
  }
}

std::optional<std::int32_t> GenreExportParTag(std::int32_t tag) {
  // Tags 3 and 4 share kind 6, so the operation cannot tell from the kind alone which of the two
  // items was clicked.
  switch (tag) {
    case 1: return 1;
    case 3:
    case 4: return 6;
    case 10: return 5;
    default: return std::nullopt;
  }
}

void ModeImportDonneesGEP(std::int32_t tag, std::int32_t& mode, std::int32_t& genre) {
  // Tag 13 gives mode 3 and kind 4, Tag 3 gives mode 3 and kind 2. Tag 10 is already beyond 9:
  // mode 0, kind 4.
  mode = tag % 10;
  genre = tag > 9 ? 4 : 2;
}

std::string MotExportCalendrier(std::uint8_t genre) {
  switch (genre) {
    case 2: return "PROF";
    case 4: return "ELEVE";
    case 6: return "SALLE";
    default: return {};
  }
}

// Refuses the page or the suffix as a whole by returning an empty text, so a caller must test for
// empty before using the result.
std::string AdresseCommandeSMSSure(const TypeInfosBrevanor& infos) {
  const std::string& page = infos.PageTelechargement;
  constexpr std::string_view schema = "https://";
  // A page that is only the scheme is too short; this test also keeps the comparison below within
  // the text.
  if (page.size() <= schema.size()) return {};
  for (std::size_t i = 0; i < schema.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(page[i])) != schema[i]) return {};
  for (const char c : page)
    if (commandesCaractereRefuse(static_cast<unsigned char>(c)) || c == '?' || c == '#') return {};
  const std::string_view reste = std::string_view(page).substr(schema.size());
  const std::string_view hote = reste.substr(0, reste.find('/'));
  if (hote.empty() || hote.find('@') != std::string_view::npos) return {};
  std::string_view suffixe = infos.SuffixeCommandeSMS;
  // Blanks are allowed in the suffix, unlike in the page, because the encoding below turns them
  // into "%20".
  for (const char c : suffixe)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F || c == '#') return {};
  // Only one leading "?" is dropped, since the separator is added below; a suffix of just "?"
  // gives the page without a query.
  if (!suffixe.empty() && suffixe.front() == '?') suffixe.remove_prefix(1);
  std::string adresse = "https://" + std::string(reste);
  if (suffixe.empty()) return adresse;
  adresse += '?';
  // Name and value pairs split at "&", each at its first "=".
  std::size_t debut = 0;
  // The "<=" lets a last empty pair through, so "a=1&" keeps its final "&": the second turn starts
  // at 4, the size, adds "&" and nothing more.
  while (debut <= suffixe.size()) {
    const std::size_t fin = std::min(suffixe.find('&', debut), suffixe.size());
    const std::string_view paire = suffixe.substr(debut, fin - debut);
    if (debut > 0) adresse += '&';
    const std::size_t egal = paire.find('=');
    adresse += commandesEncoder(paire.substr(0, egal));
    // Only the first "=" separates; later ones belong to the value and are escaped: "cle=a=b c"
    // gives "cle=a%3Db%20c". A pair without "=" is written as a name alone.
    if (egal != std::string_view::npos) adresse += '=' + commandesEncoder(paire.substr(egal + 1));
    debut = fin + 1;
  }
  return adresse;
}

bool EnregistrerVersionConsultable(TApplicationClientServeur& application) {
  const std::int32_t numero = application.Contexte().NumeroBaseCourante();
  // Without dialogs, or when the current base has no file name, there is nothing to propose and
  // the answer is false before anything is asked.
  if (application.Dialogues() == nullptr || application.NomFichierBase(numero).empty()) return false;
  const std::string dossier = LireValeurSession("RepertoireBaseConsultable");
  const std::filesystem::path courant = AvecExtension(application.NomFichierBase(numero), ".ZOK");
  // The remembered folder replaces only the directory: with "/partage" kept and a file
  // "Lycee.ZOK", the proposal is "/partage/Lycee.ZOK". With no folder kept, the base's own path is
  // proposed.
  const std::string propose = dossier.empty() ? courant.string() : (std::filesystem::path(dossier) / courant.filename()).string();
  std::string nom;
  if (!application.Dialogues()->DemanderNomEnregistrement(propose, nom) || nom.empty()) return false;
  // Only a name without an extension is completed; another extension typed by the user is kept.
  if (ExtensionDe(nom).empty()) nom += ".ZOK";
  if (!EnregistrerBaseSous(nom, true)) return false;
  // The base number is read again instead of reusing numero, so the folder remembered is that of
  // the base that is current after the save.
  const std::string nouveau = application.DossierBase(application.Contexte().NumeroBaseCourante());
  // An empty folder never overwrites the kept one, and a cancelled or failed save has already
  // returned, leaving the session value as it was.
  if (!nouveau.empty() && platform::ComparerTexteLocale(nouveau, dossier) != 0)
    EcrireValeurSession("RepertoireBaseConsultable", nouveau);
  return true;
}

}  // namespace brevanor
