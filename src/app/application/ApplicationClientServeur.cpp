/*
 * Completes the application for work with bases: start-up adds a system check, the user's data
 * folder and the modules made by registered factories, and the end undoes the modules and the
 * temporary folder before the inherited end runs. Questions about a base go through BaseSiExiste,
 * so that asking does not create one. Suspending tasks, applying their settings and changing
 * session marks take effect only while base 0 is current. The object also keeps a list of
 * registered interfaces that can be searched by identifier.
 */
#include "app/application/ApplicationClientServeur.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/application/BaseApplication.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/InfosBrevanor.h"
#include "netbase/FichierBase.h"
#include "app/application/VersionProgramme.h"
#include "core/services/Services.h"
#include "netbase/NetBase.h"
#include "netbase/SessionTravail.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationClientServeur, TApplicationCommuneBrevanor)

namespace {
// Null until a module registers its hooks; the pointer is only stored here, so the hooks must
// outlive their use.
ICrochetsAffichagesBase* crochetsAffichagesModule = nullptr;
}  // namespace

void InscrireCrochetsAffichagesModule(ICrochetsAffichagesBase* crochets) { crochetsAffichagesModule = crochets; }
ICrochetsAffichagesBase* CrochetsAffichagesModule() { return crochetsAffichagesModule; }

namespace {
// Registration has to come before Initialiser, because CreerModuleListes passes over a factory
// that is still null.
TFabriqueModuleListes fabriqueModuleListes = nullptr;
TFabriqueModuleAffichages fabriqueModuleAffichages = nullptr;
TFabriqueConnexion fabriqueConnexion = nullptr;
}  // namespace

void InscrireFabriqueConnexion(TFabriqueConnexion fabrique) { fabriqueConnexion = fabrique; }
TFabriqueConnexion FabriqueConnexion() { return fabriqueConnexion; }

void InscrireFabriqueModuleListes(TFabriqueModuleListes fabrique) { fabriqueModuleListes = fabrique; }
void InscrireFabriqueModuleAffichages(TFabriqueModuleAffichages fabrique) { fabriqueModuleAffichages = fabrique; }

// Covers an end where this layer's Terminer did not run: the root's destructor can no longer reach
// it.
TApplicationClientServeur::~TApplicationClientServeur() { SupprimerRepertoireTemporaire(); }

void TApplicationClientServeur::Initialiser() {
  TApplicationCommuneBrevanor::Initialiser();
  // The inherited call has already raised the depth, so 1 means the first start; nested calls stop
  // here.
  if (ProfondeurInitialisation() != 1) return;
  ControlerSysteme();
  try {
    (void)RepertoireDonneesUtilisateur();  // made now: the configuration, the mails and the traces live there
  } catch (const EEchecDemarrage& e) {
    // Shown here, then thrown again so that Executer keeps the text and returns 1.
    AfficherErreur(NomApplication(), e.what());
    throw;
  }
  CreerModuleListes();
}

// Builds only what is missing, so a second call replaces no module. The list module comes first.
void TApplicationClientServeur::CreerModuleListes() {
  if (!ModuleListesApplication && fabriqueModuleListes != nullptr) ModuleListesApplication = fabriqueModuleListes(*this);
  if (!ModuleAffichagesApplication && fabriqueModuleAffichages != nullptr)
    ModuleAffichagesApplication = fabriqueModuleAffichages(*this);
}

void TApplicationClientServeur::Terminer() {
  // The inherited Terminer has not lowered the depth yet, so the last end sees 1. The modules go
  // in the reverse order of their creation, and a repeated call finds nothing left to remove.
  if (ProfondeurInitialisation() <= 1) {
    ModuleAffichagesApplication.reset();
    LibererModuleListes();
    SupprimerRepertoireTemporaire();
  }
  TApplicationCommuneBrevanor::Terminer();
}

void TApplicationClientServeur::GetVersion(TVersionLogiciel& version) const { InitialiserVersion(version); }

std::string TApplicationClientServeur::FormaterVersion(const TVersionLogiciel& version, int nombres,
                                                       const std::string& nomProduit) const {
  return VersionEnTexte(version, nombres, nomProduit);
}

std::string TApplicationClientServeur::CodePaysDe(int code) {
  static constexpr const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  // The bound 8 is the length of the table and must change with it. Code 2 gives "be"; -1 and 8
  // give an empty text.
  return code >= 0 && code < 8 ? codes[code] : std::string();
}

std::string TApplicationClientServeur::CodePays() const { return CodePaysDe(CodePaysProgramme); }

std::string TApplicationClientServeur::TexteContactAssistance() const { return InfosBrevanor().SiteWeb; }

std::string TApplicationClientServeur::RepertoireTemporaire() {
  // The same folder serves until the end; if it was deleted meanwhile, a new one is made under
  // another name.
  if (!Temporaire.empty() && std::filesystem::is_directory(Temporaire)) return Temporaire;
  std::error_code ec;
  std::filesystem::path racine = std::filesystem::temp_directory_path(ec);
  if (ec) racine = "/tmp";
  std::string nom = NomApplication();
  // A slash in the name would be read as a subfolder that does not exist: "a/b" becomes "a_b".
  std::replace(nom.begin(), nom.end(), '/', '_');
  std::string modele = (racine / (nom + ".XXXXXX")).string();
  // mkdtemp replaces the six X in the buffer itself, so modele holds the real path afterwards.
  if (::mkdtemp(modele.data()) == nullptr)
    throw EEchecDemarrage("Impossible de créer le dossier temporaire dans " + racine.string());
  Temporaire = modele;  // mkdtemp makes it with mode 0700
  return Temporaire;
}

void TApplicationClientServeur::SupprimerRepertoireTemporaire() {
  if (Temporaire.empty()) return;
  std::error_code ec;
  // A failed removal is ignored through the error code, since this also runs in the destructor;
  // the path is forgotten either way.
  std::filesystem::remove_all(Temporaire, ec);
  Temporaire.clear();
}

void TApplicationClientServeur::SuspendreTachesAutomatiques(bool suspendre) {
  // With another base current the call is silently ignored, whereas ExecuterTachesEnAttente makes
  // no such test.
  if (Taches && Contexte().NumeroBaseCourante() == 0) Taches->Suspendre(suspendre);
}

void TApplicationClientServeur::ExecuterTachesEnAttente() {
  if (Taches) Taches->ExecuterEnAttente();
}

void TApplicationClientServeur::DesactiverTachesAutomatiques() {
  if (Taches && Contexte().NumeroBaseCourante() == 0) Taches->Desactiver();
}

void TApplicationClientServeur::AppliquerParametresTaches(bool consultation) {
  if (Contexte().NumeroBaseCourante() != 0) return;
  if (Taches) Taches->AppliquerParametres(consultation);
  // The session marks are cleared even when there is no task object.
  ReinitialiserSession();
}

bool TApplicationClientServeur::DemanderExclusivite(bool, const std::string&, int) { return true; }

namespace {

// The ".~zok" copy beside the file, offered when it is newer than the file.
class TRecuperationCopieVoisine : public IRecuperationBackup {
 public:
  std::string ProposerRecuperation(const std::string& fichier) override {
    if (fichier.empty()) return {};
    const std::string copie = AvecExtension(fichier, ".~zok");
    std::error_code e1, e2;
    const auto dateCopie = std::filesystem::last_write_time(copie, e1);
    const auto dateFichier = std::filesystem::last_write_time(fichier, e2);
    // A missing copy or file sets its error code and means no offer. Equal dates offer nothing
    // either: the copy has to be strictly newer.
    if (e1 || e2 || !std::filesystem::is_regular_file(copie, e1) || dateCopie <= dateFichier) return {};
    return copie;
  }
};

}  // namespace

// Made at the first request and kept by the application; the caller must not free it.
IRecuperationBackup* TApplicationClientServeur::RecuperationBackup() {
  if (!Recuperation) Recuperation = std::make_unique<TRecuperationCopieVoisine>();
  return Recuperation.get();
}

TNetBase* TApplicationClientServeur::CreerBase(std::int32_t numero) {
  return CreerBaseApplication(Contexte(), numero);
}

// Unlike Base, this neither grows the array nor creates an object.
TNetBase* TApplicationClientServeur::BaseSiExiste(std::int32_t numero) const {
  return BaseExiste(numero) ? Contexte().BaseExistante(numero) : nullptr;
}

bool TApplicationClientServeur::BaseChargee(std::int32_t numero) const {
  const TNetBase* base = BaseSiExiste(numero);
  // A product base answers for itself; any other counts as loaded once it has a path. Null fails
  // the cast and ends as false.
  if (const auto* produit = dynamic_cast<const TWinCustomNetBase*>(base)) return produit->EstChargee();
  return base != nullptr && !base->GetChemin().empty();
}

std::string TApplicationClientServeur::NomFichierBase(std::int32_t numero) const {
  const TNetBase* base = BaseSiExiste(numero);
  return base != nullptr ? base->GetChemin() : std::string();
}

std::string TApplicationClientServeur::NomCourtBase(std::int32_t numero) const {
  const std::string chemin = NomFichierBase(numero);
  return chemin.empty() ? chemin : std::filesystem::path(chemin).filename().string();
}

std::string TApplicationClientServeur::DossierBase(std::int32_t numero) const {
  const std::string chemin = NomFichierBase(numero);
  if (chemin.empty()) return chemin;
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  // "/data/compta.zok" gives "/data/", "/compta.zok" keeps the single "/", and a bare "compta.zok"
  // gives an empty text, not "/".
  return dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";
}

std::int32_t TApplicationClientServeur::PremiereBaseLibre(std::int32_t exclu) const {
  // A number is free when its base is absent or exists without being loaded. With 0 loaded and 1
  // excluded, the answer is 2 if that one is free; -1 means none of 0 to 3 is.
  for (std::int32_t n = 0; n <= 3; ++n)
    if (n != exclu && !BaseChargee(n)) return n;
  return -1;
}

std::int32_t TApplicationClientServeur::NumeroBasePrincipale() const { return BaseChargee(0) ? 0 : -1; }

bool TApplicationClientServeur::SessionDeTravailOuverte(std::int32_t numero) const {
  TNetBase* base = BaseSiExiste(numero);
  if (base == nullptr) return false;
  TNetSessionDeTravail* session = base->Session();
  return session != nullptr && session->EstOuverte();
}

void TApplicationClientServeur::MarquerSession(std::uint32_t indice) {
  if (Contexte().NumeroBaseCourante() != 0) return;
  // Made at the first mark; make_unique sets every entry to false.
  if (!MarquesSession) MarquesSession = std::make_unique<std::array<bool, NombreMarquesSession>>();
  // Only the low seven bits count, so 130 becomes 2; the next test still guards the array's
  // length.
  indice &= 0x7F;
  if (indice < NombreMarquesSession) (*MarquesSession)[indice] = true;
}

bool TApplicationClientServeur::EstMarqueeSession(std::uint32_t indice) const {
  return MarquesSession && indice < NombreMarquesSession && (*MarquesSession)[indice];
}

void TApplicationClientServeur::ReinitialiserSession() {
  // The array is kept and refilled, not freed.
  if (MarquesSession && Contexte().NumeroBaseCourante() == 0) MarquesSession->fill(false);
}

double TApplicationClientServeur::DateOuMaintenant(double date) const { return Contexte().DateEffective(date); }

void TApplicationClientServeur::EnregistrerInterface(IInterface* i) {
  if (i == nullptr) return;
  // One entry per pointer: after two registrations, a single RetirerInterface removes the
  // interface completely.
  for (const auto& r : Interfaces)
    if (r.Get() == i) return;
  Interfaces.emplace_back(i);
}

void TApplicationClientServeur::RetirerInterface(IInterface* i) {
  Interfaces.erase(std::remove_if(Interfaces.begin(), Interfaces.end(), [i](const TRef<IInterface>& r) { return r.Get() == i; }),
                   Interfaces.end());
}

// Returns an empty list, not null, when nothing matches; the order is that of registration.
TPossede<TListeInterfaces> TApplicationClientServeur::InterfacesSupportant(const TGUID& iid) const {
  TPossede<TListeInterfaces> liste = CreerPossede<TListeInterfaces>();
  for (const auto& r : Interfaces) {
    void* p = nullptr;
    // A successful query adds a reference that has to be given back. The list receives the
    // registered pointer and not p, so the caller has to query again for the interface asked for.
    if (r->QueryInterface(iid, &p) == S_OK) {
      (void)liste->Ajouter(r.Get());
      r->_Release();  // the list holds its own reference
    }
  }
  return liste;
}

}  // namespace brevanor
