/*
 * Connects the archiving code and the search window to the running application.
 * TApplicationArchivageProgramme answers the archiver's questions from the application object,
 * which it holds by reference, and turns file choices into kit dialogs. It owns at most one
 * progress window: AfficherProgression creates it, Progression moves its gauge and
 * MasquerProgression destroys it. The two free functions at the end build such an object on the
 * stack for one operation, so nothing they hand it to may use it after they return.
 */
#include "admin/archivewindows/ArchivageProgramme.h"

#include <QApplication>

#include "admin/archivewindows/FicheZip.h"
#include "admin/archivewindows/RechercheFichiersFenetre.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/RoutinesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/RouvrirBases.h"

namespace brevanor {

namespace {

// The application's skin on a window it shows (none outside the program).
void archivageSkinApplication(TBVSkinFormArrondie& fenetre) {
  // The service is a callable that may be unset, so it is tested before the call on the next line;
  // a null skin leaves the window as it was built.
  if (ContexteKit() == nullptr || !ServicesRouvrir().DonneesSkinApplication) return;
  if (TBVbsSkinData* d = ServicesRouvrir().DonneesSkinApplication()) fenetre.SetBVSkinData(d);
}

}  // namespace

TApplicationArchivageProgramme::TApplicationArchivageProgramme(TApplicationClientServeur& application,
                                                               QWidget* proprietaire)
    : Application(application), Proprietaire(proprietaire) {}

TApplicationArchivageProgramme::~TApplicationArchivageProgramme() = default;

// Returns an empty string when no base is loaded under the current number.
std::string TApplicationArchivageProgramme::CheminBaseCourante() const {
  const std::int32_t n = Application.Contexte().NumeroBaseCourante();
  return Application.BaseChargee(n) ? Application.NomFichierBase(n) : std::string();
}

// No current base counts as unmodified, so the caller gets false rather than an error.
bool TApplicationArchivageProgramme::BaseCouranteModifiee() const {
  TNetBase* base = Application.Contexte().BaseParNumero(Application.Contexte().NumeroBaseCourante());
  return base != nullptr && base->GetModifiee();
}

bool TApplicationArchivageProgramme::EnregistrerBaseCourante() { return EnregistrerBaseEtActualiser(); }

std::optional<std::string> TApplicationArchivageProgramme::FichierAOuvrir(const TDemandeFichierArchive& d) {
  // The dialog receives the proposed name and writes the choice into the same string; a false
  // return becomes nullopt, so the string is never returned half chosen.
  std::string fichier = d.Nom;
  if (!ChoisirFichierAOuvrir(fichier, d.Filtre, {}, d.Dossier, d.Titre, {}, ofFileMustExist, Proprietaire))
    return std::nullopt;
  return fichier;
}

std::optional<std::string> TApplicationArchivageProgramme::FichierAEnregistrer(const TDemandeFichierArchive& d) {
  std::string fichier = d.Nom;
  const TOptionsDialogueFichier options = d.DemanderEcrasement ? ofOverwritePrompt : 0;
  if (!ChoisirFichierAEnregistrer(fichier, d.Filtre, {}, d.Dossier, d.Titre, {}, options, Proprietaire))
    return std::nullopt;
  return fichier;
}

std::vector<std::string> TApplicationArchivageProgramme::BasesOuvertes() const {
  std::vector<std::string> bases;
  // Goes through base numbers 0 to 3; a loaded base with an empty file name is left out, so the
  // result can be shorter than the number of loaded bases.
  for (std::int32_t n = 0; n <= 3; ++n)
    if (Application.BaseChargee(n) && !Application.NomFichierBase(n).empty()) bases.push_back(Application.NomFichierBase(n));
  return bases;
}

void TApplicationArchivageProgramme::AfficherProgression(const std::string& texte) {
  // The new window is built before reset destroys a previous one, so a second call without
  // MasquerProgression replaces the window instead of adding one.
  Fiche.reset(TFicheZip::Creer());
  archivageSkinApplication(*Fiche);
  Fiche->SetTexte(QString::fromStdString(texte));
  Fiche->show();
  // Paints immediately, without waiting for a return to the event loop.
  Fiche->repaint();
}

void TApplicationArchivageProgramme::Progression(int pourcent) {
  if (Fiche) Fiche->StatusBar(pourcent);
}

void TApplicationArchivageProgramme::MasquerProgression() {
  // Calling it twice, or without a window, does nothing. The hide comes before the destruction so
  // that hideEvent enables the other windows again.
  if (!Fiche) return;
  Fiche->hide();
  Fiche.reset();
}

bool ArchiverOuDesarchiverBase(TApplicationClientServeur& application, std::int32_t mode, bool baseCourante,
                               std::string& resultat) {
  // The active window is read here, before any progress window exists, and becomes the parent of
  // the file dialogs; it may be null.
  TApplicationArchivageProgramme programme(application, QApplication::activeWindow());
  TArchivageZipBase archivage(application.Contexte(), programme);
  return archivage.ArchiverOuDesarchiverBase(mode, baseCourante, resultat);
}

bool RechercherFichiersBase(TApplicationClientServeur& application) {
  std::unique_ptr<TRechercheFichiers> f(TRechercheFichiers::Creer(application.Contexte()));
  archivageSkinApplication(*f);
  TApplicationArchivageProgramme programme(application);
  f->Modele().OuvrirBase = [](const std::string& chemin) { return OuvrirFichierBase(chemin, false); };
  // The lambda borrows programme by reference, which is valid during the modal Executer below.
  f->Modele().BasesOuvertes = [&programme] { return programme.BasesOuvertes(); };
  // 1 is the ModalResult that OuvrirFichierClick sets after a successful opening; closing with the
  // Annuler button gives 2, hence false.
  return f->Executer() == 1;
}

}  // namespace brevanor
