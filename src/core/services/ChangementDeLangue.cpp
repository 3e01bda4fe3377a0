#include "core/services/ChangementDeLangue.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/Dossiers.h"
#include "platform/Telechargement.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TJournal, TObject)
BV_DEFINIR_CLASSE(TModuleDeRessources, TObject)
BV_DEFINIR_CLASSE(TListeNotifiables, TObject)
BV_DEFINIR_CLASSE(TImplChangementDeLangue, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TChangementDeLangue, TClasseNonInstanciable)

namespace fs = std::filesystem;

namespace {

constexpr const char* NomConfiguration = "Config.lng";
constexpr std::string_view CleDefaut = "Defaut";
constexpr std::string_view CleMiseAJour = "CheminMiseAJour";
constexpr std::string_view MenuVisible = "MenuChangementDeLangue=Visible";
constexpr std::string_view DebutPageWeb = "<!DOCTYPE";
constexpr std::string_view SuffixeEmpreinte = ".sha256";
constexpr std::uint64_t TailleMaximaleEmpreinte = 4096;

// The module's state for the run. Changes of language come from the user-interface
// thread, as do the registrations of the dictionary (made and ended with the modules).
struct TEtat {
  std::string repertoire;  // given in place of the executable's folder
  std::string configuration;
  bool configurationLue = false;
  TListeNotifiables* liste = nullptr;  // made on first use, freed when empty
  int changementsEnCours = 0;          // the list is kept while a change walks it
};

TEtat* etat = nullptr;
std::uint64_t tailleMaximale = TModuleDeRessources::TailleMaximaleParDefaut;

TEtat& Etat() {
  if (etat == nullptr) etat = new TEtat();
  return *etat;
}

void LibererListeSiVide() {
  if (etat != nullptr && etat->liste != nullptr && etat->liste->EstVide() && etat->changementsEnCours == 0)
    LibererEtNil(etat->liste);
}

// The whole file, or empty when it is missing or does not read whole.
std::string LireFichier(const std::string& chemin) {
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return {};
  const auto taille = fs::file_size(chemin, ec);
  if (ec) return {};
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return {};
  std::string octets(static_cast<std::size_t>(taille), '\0');
  f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
  if (static_cast<std::uintmax_t>(f.gcount()) != taille) return {};
  return octets;
}

// The value of an option key; option keys count only after a line break.
std::string Option(std::string_view configuration, std::string_view cle) {
  const std::string marque = "\n" + std::string(cle) + "=";
  const std::size_t p = configuration.find(marque);
  if (p == std::string_view::npos) return {};
  const std::size_t debut = p + marque.size();
  const std::size_t fin = configuration.find_first_of("\r\n", debut);
  return std::string(configuration.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
}

// The digest a ".sha256" file gives: 64 hexadecimal digits first, alone or followed by
// blanks (and the file name, as the usual tools write it); empty when it is not that.
std::string EmpreinteAttendue(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos || texte.size() - debut < 64) return {};
  std::string r;
  for (const char c : texte.substr(debut, 64)) {
    if (c >= '0' && c <= '9') r += c;
    else if (c >= 'a' && c <= 'f') r += c;
    else if (c >= 'A' && c <= 'F') r += static_cast<char>(c - 'A' + 'a');
    else return {};
  }
  const std::size_t suite = debut + 64;
  if (suite < texte.size() && std::string_view(" \t\r\n").find(texte[suite]) == std::string_view::npos) return {};
  return r;
}

}  // namespace

// --- Resource modules ---

TModuleDeRessources::~TModuleDeRessources() {
  if (HandleModule != 0) platform::LibererModuleDeDonnees(HandleModule);
}

std::uint64_t TModuleDeRessources::GetTailleMaximale() { return tailleMaximale; }
void TModuleDeRessources::SetTailleMaximale(std::uint64_t octets) { tailleMaximale = octets; }

void TModuleDeRessources::Journaliser(const std::string& ligne) const {
  if (Journal != nullptr) Journal->Ajouter(ligne);
}

bool TModuleDeRessources::MettreAJour(const std::string& prefixe) {
  const std::string adresse = prefixe + platform::EncoderPourAdresse(fs::path(NomFichier).filename().string());
  bool ok = false;
  const auto donnees = platform::Telecharger(adresse, AgentTelechargement, GetTailleMaximale());
  // An empty reply or a web page (the server's error page) is never a module.
  if (donnees && !donnees->empty() && !donnees->starts_with(DebutPageWeb)) {
    const auto empreinte =
        platform::Telecharger(adresse + std::string(SuffixeEmpreinte), AgentTelechargement, TailleMaximaleEmpreinte);
    const std::string attendue = empreinte ? EmpreinteAttendue(*empreinte) : std::string();
    if (!attendue.empty() && attendue == platform::Sha256Hex(*donnees))
      ok = platform::RemplacerFichier(NomFichier, *donnees, platform::RepertoireDonneesUtilisateur());
  }
  Journaliser(ok ? NomFichier + " a été mise à jour" : "Échec de la mise à jour de " + NomFichier);
  return ok;
}

THandleModule TModuleDeRessources::Handle(bool detacher) {
  if (HandleModule == 0) HandleModule = platform::ChargerModuleDeDonnees(NomFichier);
  const THandleModule h = HandleModule;
  if (detacher) HandleModule = 0;
  return h;
}

void TModuleDeRessources::Installer() {
  Journaliser("Chargement de " + NomFichier);
  platform::InstallerModuleDeRessources(Handle(true));
}

// --- Listeners ---

TListeNotifiables::~TListeNotifiables() = default;

void TListeNotifiables::Construire() {
  Notifiables = CreerPossede<TArrayOfIInterface>(32, false, false, false);
  Notifiables->SetAvecDoublons(false);
}

bool TListeNotifiables::Ajouter(INotifiableChangementDeLangue* notifiable) {
  if (notifiable == nullptr) return false;
  return Notifiables->Ajouter(TRef<IInterface>(static_cast<IInterface*>(notifiable))) >= 0;
}

bool TListeNotifiables::Supprimer(INotifiableChangementDeLangue* notifiable) {
  std::int32_t position = -1;
  if (notifiable == nullptr ||
      !Notifiables->Rechercher(TRef<IInterface>(static_cast<IInterface*>(notifiable)), position, -1))
    return false;
  Notifiables->SupprimerEtDecaler(position, false);
  return true;
}

bool TListeNotifiables::ChangerDeModule(const std::string& fichier, const std::string& prefixe, TJournal* journal) {
  TPossede<TModuleDeRessources> module = CreerPossede<TModuleDeRessources>(fichier, journal);
  if (!prefixe.empty()) module->MettreAJour(prefixe);
  const THandleModule h = module->Handle(false);
  if (h == 0) return false;
  // The listeners of this change, whoever leaves or joins while they are called.
  std::vector<TRef<INotifiableChangementDeLangue>> notifiables;
  for (std::int32_t i = 0; i < Notifiables->NombreElements(); ++i)
    notifiables.emplace_back(dynamic_cast<INotifiableChangementDeLangue*>(Notifiables->ElementDeRang(i).Get()));
  for (const auto& n : notifiables)
    if (!n->Preparer(h)) return false;
  module->Installer();
  for (const auto& n : notifiables) n->Appliquer(h);
  return true;
}

// --- Implementation ---

std::string TImplChangementDeLangue::RepertoireExecutable() {
  if (etat != nullptr && !etat->repertoire.empty()) return etat->repertoire;
  return platform::RepertoireExecutable();
}

void TImplChangementDeLangue::FixerRepertoireExecutable(const std::string& dossier) {
  TEtat& e = Etat();
  e.repertoire = dossier;
  if (!e.repertoire.empty() && e.repertoire.back() != '/') e.repertoire += '/';
  e.configuration.clear();
  e.configurationLue = false;
}

std::string TImplChangementDeLangue::ContenuConfiguration() {
  TEtat& e = Etat();
  if (!e.configurationLue) {
    const std::string dossier = RepertoireExecutable();
    e.configuration = dossier.empty() ? std::string() : platform::DepuisAnsi(LireFichier(dossier + NomConfiguration));
    e.configurationLue = true;
  }
  return e.configuration;
}

std::string TImplChangementDeLangue::InfoLocale(std::uint32_t locale, platform::TGenreInfoLocale genre) {
  return platform::InfoLocale(locale, genre);
}

std::string TImplChangementDeLangue::FichierModule(std::uint32_t locale) {
  const std::string configuration = ContenuConfiguration();
  if (configuration.empty()) return {};
  const std::string langue = InfoLocale(locale, platform::TGenreInfoLocale::LangueIso639);
  const std::string code = langue + "-" + InfoLocale(locale, platform::TGenreInfoLocale::PaysIso3166);
  // The first line that names the locale, its language or "Defaut" wins.
  std::string_view reste = configuration;
  while (!reste.empty()) {
    const std::size_t finLigne = reste.find('\n');
    std::string_view ligne = reste.substr(0, finLigne);
    reste = finLigne == std::string_view::npos ? std::string_view() : reste.substr(finLigne + 1);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) continue;
    const std::string_view cle = ligne.substr(0, egal);
    if (cle == CleDefaut || (!langue.empty() && (cle == code || cle == langue)))
      return RepertoireExecutable() + std::string(ligne.substr(egal + 1));
  }
  return {};
}

std::string TImplChangementDeLangue::LireCheminMiseAJour() { return Option(ContenuConfiguration(), CleMiseAJour); }

bool TImplChangementDeLangue::ChargerModule(const std::string& fichier, TJournal* journal) {
  TEtat& e = Etat();
  if (e.liste == nullptr) e.liste = Creer<TListeNotifiables>();
  struct TEnCours {
    explicit TEnCours(TEtat& e) : e_(e) { ++e_.changementsEnCours; }
    ~TEnCours() { --e_.changementsEnCours; }
    TEtat& e_;
  };
  bool r = false;
  {
    const TEnCours enCours(e);
    r = e.liste->ChangerDeModule(fichier, LireCheminMiseAJour(), journal);
  }
  LibererListeSiVide();
  return r;
}

bool TImplChangementDeLangue::MenuChangementDeLangueVisible() {
  return ContenuConfiguration().find("\n" + std::string(MenuVisible)) != std::string::npos;
}

bool TImplChangementDeLangue::AjouterNotifiable(INotifiableChangementDeLangue* notifiable) {
  TEtat& e = Etat();
  if (e.liste == nullptr) e.liste = Creer<TListeNotifiables>();
  const bool r = e.liste->Ajouter(notifiable);
  LibererListeSiVide();
  return r;
}

bool TImplChangementDeLangue::SupprimerNotifiable(INotifiableChangementDeLangue* notifiable) {
  if (etat == nullptr || etat->liste == nullptr) return false;
  const bool r = etat->liste->Supprimer(notifiable);
  LibererListeSiVide();
  return r;
}

void TImplChangementDeLangue::Terminer() {
  if (etat != nullptr) {
    TEtat* e = std::exchange(etat, nullptr);
    Liberer(e->liste);
    delete e;
  }
  platform::InstallerModuleDeRessources(0);
}

// --- Public face ---

bool TChangementDeLangue::ChargerLangue(std::uint32_t locale, TJournal* journal) {
  const std::string fichier = TImplChangementDeLangue::FichierModule(locale);
  return !fichier.empty() && TImplChangementDeLangue::ChargerModule(fichier, journal);
}

bool TChangementDeLangue::MenuChangementDeLangueVisible() {
  return TImplChangementDeLangue::MenuChangementDeLangueVisible();
}

bool TChangementDeLangue::AjouterNotifiable(INotifiableChangementDeLangue* notifiable) {
  return TImplChangementDeLangue::AjouterNotifiable(notifiable);
}

bool TChangementDeLangue::SupprimerNotifiable(INotifiableChangementDeLangue* notifiable) {
  return TImplChangementDeLangue::SupprimerNotifiable(notifiable);
}

void FinaliserChangementDeLangue() { TImplChangementDeLangue::Terminer(); }

}  // namespace brevanor
