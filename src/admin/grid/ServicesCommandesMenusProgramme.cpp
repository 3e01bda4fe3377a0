/*
 * Answers the questions and requests of the common command routines from the application object,
 * and starts those routines. ExecuterCommandeRoutee builds one service object for the call and
 * hands it to the routine of the command, which calls back into it to read the state, ask the
 * user, or open and close bases. Imports, exports and the update are passed on to the engines
 * given by the caller. The object holds only two references to the outside and no copy of the
 * base, so the current base is looked up again at each call and a routine may change it on the
 * way.
 */
#include "admin/grid/ServicesCommandesMenusProgramme.h"

#include <filesystem>

#include "admin/bases/ReglagesCourrier.h"
#include "admin/windows/ConnexionProgramme.h"
#include "admin/archivewindows/ArchivageProgramme.h"
#include "admin/grid/AfficherParametresGrille.h"
#include "admin/grid/EnvoiAssistanceProgramme.h"
#include "admin/grid/FicheChangementAnnee.h"
#include "admin/grid/PontCommandesProgramme.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FenetrePrincipale.h"
#include "model/orders/InterrupteursPays.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "kernel/Traduire.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// The current base, or null when the application does not report its number as loaded. The callers
// test for null and then give an empty, zero or false answer.
TNetBase* scmBase(TApplicationClientServeur& application) {
  const std::int32_t n = application.Contexte().NumeroBaseCourante();
  return application.BaseChargee(n) ? application.Contexte().BaseCourante() : nullptr;
}

}  // namespace

TEtatCommandesMenu TServicesCommandesMenusProgramme::Etat() const {
  const std::int32_t numero = Application.Contexte().NumeroBaseCourante();
  const bool chargee = Application.BaseChargee(numero);
  // The rights come from the users' subsystem only when the connection is a TConnexionProgramme
  // and has its user bases; if either is lacking, control falls to the last return. There the
  // three flags equal `chargee`, so even then nothing is permitted while no base is loaded.
  if (const auto* connexion = dynamic_cast<const TConnexionProgramme*>(Application.Connexion()))
    if (const TBasesUtilisateurs* bases = connexion->Bases()) return EtatCommandesDeLogin(*bases, numero, chargee);
  // Without the users' subsystem every login writes and administers.
  return {chargee, chargee, chargee};
}

// Walks the table by rank. The getters ending in Courant read the record that ChercherParRang has
// just made current, so they must follow it in the same turn of the loop.
std::vector<TEtablissementMenuBase> TServicesCommandesMenusProgramme::Etablissements() const {
  std::vector<TEtablissementMenuBase> r;
  TNetBase* base = scmBase(Application);
  if (base == nullptr || TEtablissement::Table(base) == nullptr) return r;
  const std::uint32_t n = TEtablissement::NombreArticles(base);
  // Ranks run from 1 to n inclusive. A rank that is not found is skipped, so the list can be
  // shorter than n: with n = 3 and rank 2 not found, it holds ranks 1 and 3.
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!TEtablissement::ChercherParRang(base, static_cast<std::int32_t>(rang))) continue;
    const auto numero = static_cast<std::int32_t>(TEtablissement::NumeroCourant(base));
    r.push_back({numero, TEtablissement::GetNumeroRNECourant(base), TEtablissement::GetGenreCourant(base),
                 TEtablissement::GetNomCourant(base)});
  }
  return r;
}

// 0 stands for no loaded base.
std::int32_t TServicesCommandesMenusProgramme::EtablissementPrincipal() const {
  TNetBase* base = scmBase(Application);
  return base != nullptr ? static_cast<std::int32_t>(TEtablissement::NumeroPrincipal(base)) : 0;
}

// The empty optional tells the routine that no establishment came out of a merge.
std::optional<std::int32_t> TServicesCommandesMenusProgramme::FusionnerEtablissements() {
  Message(TraduireOuCle("FicMenusFusionEtablissementsIndisponible"));
  return std::nullopt;
}

// Does nothing when the application object is not the graphical one, since only that one has
// displays to activate.
void TServicesCommandesMenusProgramme::AfficherMatieresAnnuelles() {
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application))
    (void)zok->ActiverAffichage(zok->CleGroupeDeTravail("ZOK", {}, {}), "MAT", false, {});
}

bool TServicesCommandesMenusProgramme::BaseModifiee() const {
  TNetBase* base = Application.Contexte().BaseCourante();
  return base != nullptr && base->GetModifiee();
}

// The length of a sequence is a fraction of a day, turned into minutes by 1440 and shared among
// its steps: 1/24 of a day in 4 steps gives 60 / 4 = 15 minutes. The test for zero steps comes
// first because it guards the division; 0 then means that no length is known.
double TServicesCommandesMenusProgramme::DureePasMinutes() const {
  auto* base = dynamic_cast<TNetBaseZoK*>(scmBase(Application));
  if (base == nullptr || base->Infos().PasParSequence() == 0) return 0;
  return base->Infos().DureeSequence() * 1440.0 / base->Infos().PasParSequence();
}

void TServicesCommandesMenusProgramme::Message(const std::string& texte) {
  (void)AfficherMessageDonnees(&Application.Contexte(), texte, GenreMessageInformation, BoutonsMessageOk);
}

// Only the Yes button gives true; any other way out of the message counts as a refusal.
bool TServicesCommandesMenusProgramme::Demander(const std::string& texte, const std::string& titre) {
  return AfficherMessageDonnees(&Application.Contexte(), texte, GenreMessageInformation, MDBYes | MDBNo, titre) ==
         mrYes;
}

bool TServicesCommandesMenusProgramme::SpecificitesSTSWEB() const {
  TNetBase* base = scmBase(Application);
  return base != nullptr && InterrupteurPays(base, InterrupteurSpecificitesSTSWEB);
}

bool TServicesCommandesMenusProgramme::FermerBaseCourante() { return FermerBaseAvecConfirmation(); }

// Shows no dialog and ignores its argument: the answer is just whether a base is loaded now.
bool TServicesCommandesMenusProgramme::ChoisirEtOuvrirBase(bool) {
  return Application.BaseChargee(Application.Contexte().NumeroBaseCourante());
}

// Goes through the main window when there is one, and opens the file directly otherwise.
bool TServicesCommandesMenusProgramme::OuvrirBase(const std::string& chemin) {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) return fenetre->OuvrirBase(chemin, false);
  return OuvrirFichierBase(chemin, false);
}

// The error_code overload keeps a file system error from being thrown: an unreadable path answers
// false, as does a folder.
bool TServicesCommandesMenusProgramme::FichierExiste(const std::string& chemin) const {
  std::error_code erreur;
  return std::filesystem::is_regular_file(chemin, erreur);
}

// A remembered name of one space is an empty entry; it is turned into an empty string so that
// callers have a single case to test.
std::string TServicesCommandesMenusProgramme::BaseRecente(std::int32_t rang) const {
  const std::string chemin = BaseMemorisee(rang);
  return chemin == " " ? std::string() : chemin;
}

// The namespace is written out because the method has the same name as the free function and would
// hide it; the same holds for EnregistrerBaseSous and AfficherParametresGrille below.
int TServicesCommandesMenusProgramme::EditerOptionsChangementAnnee() {
  TypeChangementAnneeScolaire options;
  return brevanor::EditerOptionsChangementAnnee(Application.Contexte().BaseCourante(), options, true);
}

bool TServicesCommandesMenusProgramme::EnregistrerBaseSous() { return brevanor::EnregistrerBaseSous(std::string(), true); }

void TServicesCommandesMenusProgramme::AfficherParametresGrille() {
  TContexteApplication& contexte = Application.Contexte();
  (void)brevanor::AfficherParametresGrille(contexte, false, nullptr, false, contexte.NumeroBaseCourante());
}

void TServicesCommandesMenusProgramme::CacherAccueil() {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) fenetre->CacherAccueil();
}

// The arguments are not passed on, as the engine takes none. Without engines the call has no
// effect.
void TServicesCommandesMenusProgramme::LancerMiseAJour(const std::string&, std::uint32_t, std::uint32_t, std::uint32_t,
                                                       std::uint32_t) {
  if (Moteurs != nullptr) Moteurs->LancerMiseAJour();
}

// The null test stands first in this and the two export methods that follow, so a missing engine
// gives false instead of a call through null.
bool TServicesCommandesMenusProgramme::ImporterEnColonnes(bool pressePapier) {
  return Moteurs != nullptr && Moteurs->ImporterEnColonnes(pressePapier);
}

bool TServicesCommandesMenusProgramme::Exporter(std::int32_t genre, std::int32_t etablissement) {
  return Moteurs != nullptr && Moteurs->Exporter(genre, etablissement);
}

bool TServicesCommandesMenusProgramme::ExporterKLUDA(std::int32_t genre) {
  return Moteurs != nullptr && Moteurs->ExporterKLUDA(genre);
}

bool TServicesCommandesMenusProgramme::CorrespondancesGEPEtablies(std::int32_t) const {
  TNetBase* base = scmBase(Application);
  return base != nullptr && TEtablissement::AuMoinsUnEtablissementGEP(base);
}

bool TServicesCommandesMenusProgramme::AssistantExportGEP(std::int32_t etablissement) {
  return Moteurs != nullptr && Moteurs->AssistantExportGEP(etablissement);
}

// Falls back to "GEP" when no data group services are installed.
std::string TServicesCommandesMenusProgramme::NomBaseAdministrative() const {
  const IServicesGroupesDonnees* s = ServicesGroupesDonnees();
  return s != nullptr ? s->NomBaseAdministrative(0) : std::string("GEP");
}

std::optional<std::string> TServicesCommandesMenusProgramme::TesterConnexionCourrier() {
  return TesterParametresCourrier(ServicesCourrier());
}

bool TServicesCommandesMenusProgramme::AfficherEnvoiBaseAssistance(const std::string& copie) {
  return EnvoyerBaseAssistanceProgramme(Application, copie);
}

// A null result means that the copy was written. An error object is owned here and freed on
// return, so the caller learns of the failure but not its text.
bool TServicesCommandesMenusProgramme::EcrireCopieBase(const std::string& chemin) {
  std::unique_ptr<TErreur> erreur(EnregistrerCopieBase(chemin, false));
  return erreur == nullptr;
}

std::string TServicesCommandesMenusProgramme::NomFichierBase() const {
  const std::int32_t n = Application.Contexte().NumeroBaseCourante();
  return Application.BaseChargee(n) ? Application.NomFichierBase(n) : std::string();
}

void TServicesCommandesMenusProgramme::SuspendreTachesAutomatiques(bool suspendre) {
  Application.SuspendreTachesAutomatiques(suspendre);
}

// The file name is required by the call but dropped here, whereas DesarchiverBase hands it back
// through its reference.
bool TServicesCommandesMenusProgramme::ArchiverBase() {
  std::string fichier;
  return ArchiverOuDesarchiverBase(Application, ModeArchivage, false, fichier);
}

bool TServicesCommandesMenusProgramme::DesarchiverBase(std::string& fichier) {
  return ArchiverOuDesarchiverBase(Application, ModeDesarchivage, false, fichier);
}

bool TServicesCommandesMenusProgramme::RechercherBase() { return RechercherFichiersBase(Application); }

// Commands that use no `tag` ignore it. The result is that of the routine, and false also covers a
// refusal or a missing engine.
bool ExecuterCommandeRoutee(TApplicationClientServeur& application, TCommandeRoutee commande, std::int32_t tag,
                            IMoteursCommandes* moteurs) {
  TServicesCommandesMenusProgramme s(application, moteurs);
  using C = TCommandeRoutee;
  switch (commande) {
    case C::NouvelleAnneeScolaire: return CommandeNouvelleBaseDepuisAncienne(s);
    case C::NouvelleBaseVide: return CommandeNouvelleBaseVide(s);
    case C::ImporterEnColonnes: return CommandeImporterAscii(s, tag);
    case C::ExporterKLUDA: return CommandeExporterKLUDA(s, tag);
    case C::ExporterParGenre: return CommandeExporter(s, tag);
    case C::ExporterGEPAssistant: return CommandeExporterGEPAvecAssistant(s, tag);
    // The order of the && matters: the choice fills `etablissement` before the engine reads it,
    // and `moteurs` is tested before it is used. ElevesGEP below follows the same pattern with its
    // own routine.
    case C::Etablissement: {
      std::int32_t etablissement = 0;
      return ChoisirEtablissementCommande(s, tag, etablissement) && moteurs != nullptr &&
             moteurs->SurEtablissement(etablissement);
    }
    case C::ElevesGEP: {
      std::int32_t etablissement = 0;
      return CommandeImporterElevesGEP(s, tag, etablissement) && moteurs != nullptr &&
             moteurs->SurEtablissement(etablissement);
    }
    case C::ArchiverBase: return CommandeArchiverBase(s);
    case C::RecupererArchive: return CommandeRecupererArchive(s);
    // Calls the service directly, with no routine in between.
    case C::RechercherBase: return s.RechercherBase();
    case C::MiseAJour: return CommandeMiseAJour(s);
    case C::EnvoyerBaseAssistance: return CommandeEnvoyerBaseAssistance(s, false);
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return false;
}

}  // namespace brevanor
