/*
 * Runs the program's life around a framework object that may be absent: Executer starts, loops and
 * ends, and turns a failed start into an exit code. Initialiser and Terminer share the depth
 * counter Profondeur, so a nested pair only counts and the outermost one deals with the framework
 * and the service. The framework has to be given before the first Initialiser, because a start
 * without one hooks nothing. Idle work arrives by two paths: group 0 from the message loop, group
 * 1 from the framework's idle event.
 */
#include "app/application/Application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/application/InstanceApplication.h"
#include "core/services/Services.h"
#include "platform/Dossiers.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TApplicationBrevanor, TObjetAbonne)

// The dispatcher the service object runs on: the one given, else none (this platform has no
// service manager: the dispatcher refuses to run).
class TApplicationBrevanor::TRepartiteurDeLApplication : public IRepartiteurServices {
 public:
  IRepartiteurServices* Donne = nullptr;  // not owned

  bool Repartir(const std::vector<TEntreeTableService>& table, std::uint32_t& erreur) override {
    if (Donne != nullptr) return Donne->Repartir(table, erreur);
    erreur = 1063;  // no service controller to connect to
    return false;
  }
  THandleStatutService EnregistrerGestionnaire(const std::string& nomService,
                                               std::function<void(std::uint32_t)> gestionnaire) override {
    // With no dispatcher given the handle is 0, and SignalerStatut answers false.
    return Donne != nullptr ? Donne->EnregistrerGestionnaire(nomService, std::move(gestionnaire)) : 0;
  }
  bool SignalerStatut(THandleStatutService handle, const TStatutService& statut) override {
    return Donne != nullptr && Donne->SignalerStatut(handle, statut);
  }
};

namespace {

// Empty when the link cannot be read. Only the last extension goes: "zok.bin" gives "zok",
// "zok.1.2" gives "zok.1".
std::string applicationNomProgramme() {
  std::error_code ec;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : programme.stem().string();
}

}  // namespace

// The service receives a reference to the dispatcher, so the dispatcher has to exist first. That
// order comes from the member declarations in the class, not from this list.
TApplicationBrevanor::TApplicationBrevanor(std::unique_ptr<IMinuterie> minuterie, THorloge horloge)
    : Periode(std::move(minuterie), std::move(horloge)),
      Nom(applicationNomProgramme()),
      Repartiteur(std::make_unique<TRepartiteurDeLApplication>()),
      Service(CreerPossede<TServiceNTBrevanor>(*Repartiteur, *this)) {
  detail::InscrireApplication(this);
}

TApplicationBrevanor::~TApplicationBrevanor() {
  detail::RetirerApplication(this);
  // The root's own end: the layers above have already ended theirs.
  while (Profondeur > 0) TApplicationBrevanor::Terminer();
  // Serves an application that was never initialised: the depth is 0 and Terminee still false, so
  // this call stops the period timer. After a normal end it does nothing.
  TApplicationBrevanor::Terminer();
  Service.reset();  // a service still started stops here, before its dispatcher goes
}

// The virtual calls are made here because, from the constructor, they would not reach the
// overrides of the derived layers.
void TApplicationBrevanor::Construire() {
  TObjetAbonne::Construire();
  ConfigurerServiceNT();
  Service->DeterminerModeService(ArgumentsProgramme());
}

void TApplicationBrevanor::DefinirRepartiteurServices(IRepartiteurServices* repartiteur) {
  Repartiteur->Donne = repartiteur;
}

// The flag is not cleared afterwards: a request noted before a framework is given makes a later
// BoucleMessages return at once.
void TApplicationBrevanor::PosterQuitterAuThreadPrincipal() {
  if (CadreApplication)
    CadreApplication->DemanderTerminaison();
  else
    QuitterDemande = true;
}

int TApplicationBrevanor::Executer() {
  bool reussi = true;
  TexteEchec.clear();
  try {
    Initialiser();
  } catch (const std::exception& e) {
    reussi = false;
    TexteEchec = e.what();
  } catch (...) {
    // An exception outside std::exception leaves TexteEchec empty, so only the return value tells
    // failure from success.
    reussi = false;
  }
  // Set before the loop, so that a failed start shows no form and handles no message, yet still
  // goes through the last service pass and the stop of the services.
  if (!reussi && CadreApplication) CadreApplication->DemanderTerminaison();
  try {
    BoucleMessages();  // with the terminate flag set, it ends at once
  } catch (...) {
    // The loop's own failure: the end below still runs.
  }
  try {
    Terminer();
  } catch (...) {
    // Nothing more can be done: the entry ends the process.
  }
  return reussi ? 0 : 1;
}

void TApplicationBrevanor::Initialiser() {
  // Counted before any step can fail: after a failed start, Terminer still finds depth 1 and
  // releases what was begun.
  ++Profondeur;
  if (Profondeur > 1 || !CadreApplication) return;
  // Lets a new start after a complete end stop the period timer again.
  Terminee = false;
  CadreApplication->DefinirGestionnaireInactivite([this] { SurInactivite(); });
  if (Service->ModeService()) Service->DemarrerService();
  CadreApplication->Initialiser();
}

void TApplicationBrevanor::Terminer() {
  // Tested before the depth is lowered. After two calls of Initialiser, the first Terminer goes
  // from 2 to 1 and releases nothing; the second finds 1 and releases.
  if (Profondeur == 1 && CadreApplication) {
    if (Service->ModeService()) Service->ArreterService();
    Service->SetTexte(0, std::string());
    // The handler captures this object, so it is taken out before the framework is released.
    CadreApplication->DefinirGestionnaireInactivite({});
    CadreApplication->Liberer();
  }
  // An extra call at depth 0 must not make the counter negative, or the next Initialiser would not
  // count as the first.
  if (Profondeur > 0) --Profondeur;
  if (Profondeur == 0 && !Terminee) {
    Terminee = true;
    Periode.DefinirPeriode(0);
  }
}

void TApplicationBrevanor::BoucleMessages() {
  if (!CadreApplication || QuitterDemande) return;
  ICadreApplication& cadre = *CadreApplication;
  if (!cadre.DoitTerminer()) cadre.MontrerFichePrincipale();  // a failed start-up shows nothing
  while (!cadre.DoitTerminer()) {
    // The guard is inside the loop, so an exception ends one turn and not the program.
    try {
      if (cadre.FileVide()) TServicesApplication::ExecuterServices(0);
      cadre.TraiterUnMessage();
    } catch (...) {
      cadre.SignalerException(std::current_exception());
    }
  }
  TServicesApplication::ExecuterServices(0);
  TServicesApplication::ArreterServices();
}

void TApplicationBrevanor::SurInactivite() {
  // The switch silences the chained handler as well; group 0, run by the loop, does not depend on
  // it.
  if (!InactiviteActive) return;
  if (InactiviteChainee) InactiviteChainee();
  TServicesApplication::ExecuterServices(1);
}

// Each argument ends with a zero byte: "zok", zero, "-s", zero gives the list "-s" once the name
// is removed. Empty arguments are kept, and an unreadable file gives an empty list.
std::vector<std::string> TApplicationBrevanor::ArgumentsProgramme() const {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::vector<std::string> arguments;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (texte[i] == '\0') {
      arguments.emplace_back(texte, debut, i - debut);
      debut = i + 1;
    }
  if (!arguments.empty()) arguments.erase(arguments.begin());  // the program's name
  return arguments;
}

std::string TApplicationBrevanor::DossierDonneesPlateforme() const { return platform::RepertoireDonneesUtilisateur(); }

std::string TApplicationBrevanor::RepertoireDonneesUtilisateur() const {
  const std::string plateforme = DossierDonneesPlateforme();
  if (plateforme.empty())
    throw EEchecDemarrage(
        "Dossier des données de l'utilisateur introuvable : ni XDG_DATA_HOME ni le dossier personnel ne sont "
        "connus.");
  TVersionLogiciel version;
  GetVersion(version);
  // Name and number are joined without a separator: "ZOK" with major version 14 gives the folder
  // "ZOK14".
  const std::filesystem::path dossier = std::filesystem::path(plateforme) / (Nom + std::to_string(version.Majeure));
  std::error_code ec;
  // A folder that already exists is no error, so the method can be called repeatedly.
  std::filesystem::create_directories(dossier, ec);
  if (ec || !std::filesystem::is_directory(dossier))
    throw EEchecDemarrage("Impossible de créer le dossier des données de l'utilisateur " + dossier.string() + " : " +
                          ec.message());
  return dossier.string() + "/";
}

void TApplicationBrevanor::AfficherInformation(const std::string& titre, const std::string& texte) {
  std::fprintf(stderr, "%s : %s\n", titre.c_str(), texte.c_str());
}

void TApplicationBrevanor::AfficherErreur(const std::string& titre, const std::string& texte) {
  std::fprintf(stderr, "%s : %s\n", titre.c_str(), texte.c_str());
}

std::string TApplicationBrevanor::FormaterVersion(const TVersionLogiciel& version, int nombres,
                                                  const std::string& nomProduit) const {
  return TVersionLogiciel::EnTexte(version, !nomProduit.empty(), nombres, nomProduit);
}

}  // namespace brevanor
