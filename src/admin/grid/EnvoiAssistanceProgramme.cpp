/*
 * Sends a copy of the current base to the assistance service by mail.
 * EnvoyerBaseAssistanceProgramme obtains the mail sender, fills the message from the settings and
 * the current base, then gives both to EnvoyerBaseAssistance with a
 * TApplicationAssistanceProgramme, through which that routine reaches the dialog, the save, the
 * copy, the questions and the waiting window. What is read from the base goes through
 * eapBaseCourante, so a missing base gives an empty path and counts as unmodified.
 */
#include "admin/grid/EnvoiAssistanceProgramme.h"

#include <memory>

#include "admin/bases/ReglagesCourrier.h"
#include "admin/grid/FicheEnvoiAssistance.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/RoutinesBase.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Reglages.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

namespace {

constexpr const char* eapCleInstallation = "Software\\Brevanor\\Installation";

// The installation's customer reference: the machine's setting, else the user's.
std::string eapReferenceClient() {
  // An empty machine value is skipped like a missing one: with "" for the machine and "C12" for
  // the user the result is "C12". With neither, it is the empty string.
  for (const platform::TRuche ruche : {platform::TRuche::Machine, platform::TRuche::Utilisateur})
    if (std::optional<std::string> r = platform::TReglages::Lire(ruche, eapCleInstallation, "ReferenceClient"); r && !r->empty())
      return *r;
  return {};
}

// The number is tested with BaseChargee before the pointer is taken. The result is null when no
// base is loaded under it or when the base is not a TNetBaseZoK, so callers must test it.
TNetBaseZoK* eapBaseCourante(TApplicationClientServeur& application) {
  const std::int32_t n = application.Contexte().NumeroBaseCourante();
  return application.BaseChargee(n) ? dynamic_cast<TNetBaseZoK*>(application.Contexte().BaseCourante()) : nullptr;
}

}  // namespace

struct TApplicationAssistanceProgramme::TAttente {
  TRef<IProgression> Fenetre;
};

// Takes down a waiting window still open when the sending ends early, and frees its TAttente.
TApplicationAssistanceProgramme::~TApplicationAssistanceProgramme() { MasquerAttente(); }

bool TApplicationAssistanceProgramme::AfficherDialogue(TCourrierAssistance& courrier) {
  std::unique_ptr<TFicheEnvoieBaseAsssitance> fiche(
      TFicheEnvoieBaseAsssitance::Creer(Application.Contexte(), courrier, Preselection));
  // Modal result 1 alone means send; any other way of closing returns false.
  return fiche->Executer() == 1;
}

std::string TApplicationAssistanceProgramme::CheminBaseCourante() const {
  return eapBaseCourante(Application) != nullptr ? Application.NomFichierBase(Application.Contexte().NumeroBaseCourante())
                                                 : std::string();
}

bool TApplicationAssistanceProgramme::BaseCouranteModifiee() const {
  TNetBaseZoK* base = eapBaseCourante(Application);
  return base != nullptr && base->GetModifiee();
}

bool TApplicationAssistanceProgramme::EnregistrerBaseCourante() { return EnregistrerBase(); }

bool TApplicationAssistanceProgramme::CopierBaseCourante(const std::filesystem::path& copie) {
  // A null error object means that the copy was written; the unique_ptr frees the object
  // otherwise.
  std::unique_ptr<TErreur> erreur(EnregistrerCopieBase(copie.string(), false));
  return erreur == nullptr;
}

bool TApplicationAssistanceProgramme::Demander(const std::string& texte) {
  return AfficherMessageDonnees(&Application.Contexte(), texte, GenreMessageInformation, MDBYes | MDBNo) == mrYes;
}

void TApplicationAssistanceProgramme::Signaler(const std::string& texte, bool erreur) {
  // Kind 1 an error, 3 an information.
  (void)AfficherMessageDonnees(&Application.Contexte(), texte, erreur ? 1 : GenreMessageInformation, BoutonsMessageOk);
}

void TApplicationAssistanceProgramme::AfficherAttente(const std::string& texte) {
  // Attente holds a single window, so a previous one is closed first; overwriting the pointer
  // would leak it and leave its window on screen.
  MasquerAttente();
  Attente = new TAttente{CreerPatience(nullptr, nullptr, QString::fromStdString(texte))};
  if (Attente->Fenetre) Attente->Fenetre->Afficher();
}

void TApplicationAssistanceProgramme::MasquerAttente() {
  // May be called with no window open, as the destructor and AfficherAttente do. Setting the
  // pointer back to null below prevents a second delete.
  if (Attente == nullptr) return;
  if (Attente->Fenetre) Attente->Fenetre->Masquer();
  delete Attente;
  Attente = nullptr;
}

void InitialiserCourrierProgramme(TApplicationClientServeur& application, TCourrierAssistance& courrier) {
  // Runs before the fields are filled, so nothing it sets can overwrite them. Without a current
  // base, the file, the establishment and the base version stay as it leaves them.
  courrier.Initialiser();
  courrier.ReferenceClient = eapReferenceClient();
  application.GetVersion(courrier.VersionLogiciel);
  courrier.EMailDestinataire = InfosBrevanor().EMail;
  if (TNetBaseZoK* base = eapBaseCourante(application)) {
    courrier.FichierBase = application.NomFichierBase(application.Contexte().NumeroBaseCourante());
    courrier.NomEtablissement = TEtablissement::GetNom(base, TEtablissement::NumeroPrincipal(base));
    (void)VersionFichierBase(base->Infos(), courrier.VersionBase);
  }
  // Comes last, once both versions have been read.
  courrier.MettreAJourMentionVersion();
}

// Formats the versions already in the message, so InitialiserCourrierProgramme must have run on it
// first.
TTextesAssistance TextesAssistanceProgramme(TApplicationClientServeur& application, const TCourrierAssistance& courrier) {
  TTextesAssistance t;
  t.TitreApplication = application.NomApplication();
  t.TexteVersionLogiciel = application.FormaterVersion(courrier.VersionLogiciel, 4, " ");
  t.TexteVersionBase = application.FormaterVersion(courrier.VersionBase, 4, " ");
  return t;
}

bool EnvoyerBaseAssistanceProgramme(TApplicationClientServeur& application, const std::string& copie) {
  TServicesCourrier& services = ServicesCourrier();
  // Without a sender the function returns false here, before any window opens.
  std::unique_ptr<IEnvoiCourrierAssistance> envoi = services.CreerEnvoi(services.LireParametres());
  if (!envoi) return false;
  TCourrierAssistance courrier;
  InitialiserCourrierProgramme(application, courrier);
  TApplicationAssistanceProgramme programme(application, copie);
  return EnvoyerBaseAssistance(programme, *envoi, courrier, TextesAssistanceProgramme(application, courrier), copie);
}

}  // namespace brevanor
