/*
 * Answers the questions the teacher, student and guardian sheets ask of the program: rights,
 * features, read-only state, pickers and menu actions. Each answer is looked up again at the call
 * through the small helpers at the top, so no service object holds an application pointer and a
 * missing kit, application or base gives a refusal or a null. The service objects live in four
 * file-level pointers, registered with the sheets by the install function and unregistered, then
 * freed, by the removal function. The reference list editor is the exception: it is kept between
 * calls and rebuilt when the base changes.
 */
#include "ui/sheets/ServicesFichesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/lists/FicheListeEdition.h"
#include "ui/parameters/FicheProfesseursPrincipaux.h"
#include "ui/resources/ModuleListes.h"
#include "ui/sheets/AffichagesFiches.h"

namespace brevanor {

namespace {

// Both tests come before ApplicationKit() because that call yields a reference, which cannot
// express "none". The cast also gives null when the kit runs another kind of application.
TApplicationClientServeur* sfprApplication() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
}

// Without a base the application's own rights are not consulted: the caller gets a
// value-initialised set, as it does when the application is not the graphical one.
DroitsConsultation sfprDroits() {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(sfprApplication());
  return zok != nullptr && BaseApplicationFiches() != nullptr ? zok->Droits() : DroitsConsultation{};
}

// The base open for consultation only: the application's mode or a read-only base.
bool sfprConsultation(TNetBase* base) {
  TApplicationClientServeur* application = sfprApplication();
  if (application != nullptr && application->EnConsultation()) return true;
  // A null base passes through the cast as null and so counts as not read-only; the application's
  // mode has been tested before.
  const auto* zok = dynamic_cast<const TNetBaseZoK*>(base);
  return zok != nullptr && zok->EstEnLectureSeule();
}

TCompositionAffichageClientZOK* sfprComposition() {
  if (ContexteKit() == nullptr) return nullptr;
  auto* groupes = dynamic_cast<TGroupesDeTravailZOK*>(EtatAffichages().Groupes);
  return groupes != nullptr ? groupes->CompositionClient() : nullptr;
}

// Owned here and null while not installed; the sheets only receive the address.
TServicesFichesProfesseursProgramme* sfprProfesseurs = nullptr;
TServicesFichesElevesProgramme* sfprEleves = nullptr;
TServicesFichesResponsablesProgramme* sfprResponsables = nullptr;
TOptionsDebugFichesProgramme* sfprOptions = nullptr;

}  // namespace

TEditeurListesFiches::TEditeurListesFiches() = default;
TEditeurListesFiches::~TEditeurListesFiches() = default;

// The pointer belongs to this object and dies when a call finds another base open, so callers
// should ask again and not keep it. With no base open the answer is null, but the previous editor
// stays in place.
IEditeurListeReference* TEditeurListesFiches::Editeur() {
  TNetBase* base = BaseApplicationFiches();
  if (base == nullptr) return nullptr;
  if (!Propre || Base != base) {
    Propre = std::make_unique<TEditeurListesReference>(base);
    Base = base;
  }
  return Propre.get();
}

// --- Teachers

bool TServicesFichesProfesseursProgramme::AutoriserVSProf() { return sfprDroits().AutoriserVSProf != 0; }

bool TServicesFichesProfesseursProgramme::AutoriserDonneesPersoProf() {
  return sfprDroits().AutoriserDonneesPersoProf != 0;
}

bool TServicesFichesProfesseursProgramme::GestionCivilite() { return FonctionnaliteApplicationFiches("GestionCivilite"); }

bool TServicesFichesProfesseursProgramme::GestionSMS() { return FonctionnaliteApplicationFiches("GestionSMS"); }

bool TServicesFichesProfesseursProgramme::ChoisirClassesProfPrincipal(std::uint32_t professeur) {
  TNetBase* base = BaseApplicationFiches();
  if (base == nullptr) return false;
  TContexteProfPrincipal contexte;
  contexte.Base = base;
  contexte.Consultation = sfprConsultation(base);
  // Without an application or its list module, the context keeps its own default for
  // confirmations.
  if (TApplicationClientServeur* application = sfprApplication())
    if (auto* listes = dynamic_cast<TModuleListesApplication*>(application->ModuleListes()))
      contexte.AfficherConfirmations = listes->ContexteModifications().AfficherConfirmations;
  // The qualification is required: inside this method the bare name finds the member, which hides
  // the free function taking the context.
  return brevanor::ChoisirClassesProfPrincipal(contexte, professeur);
}

// --- Students

bool TServicesFichesElevesProgramme::GestionSMS() { return FonctionnaliteApplicationFiches("GestionSMS"); }

bool TServicesFichesElevesProgramme::ChoisirMatiere(int gauche, int haut, int droite, int bas, std::uint32_t& matiere,
                                                    const std::string& cleTitre, const std::string& cleAnnuler) {
  // Cleared first so that each early return leaves 0, meaning no subject chosen.
  matiere = 0;
  TNetBase* base = BaseApplicationFiches();
  if (base == nullptr) return false;
  // The session and the source are declared before the window that uses them, so they are
  // destroyed after it.
  TSessionSelection session;
  TSourceSelectionBase source(base);
  std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
  f->hide();
  f->Preparer(SelectionMatieres, 0, false, false, false);
  // The title key switches the whole custom look: without it the cancel key is ignored too, and
  // the columns and grid lines stay as Preparer left them.
  if (!cleTitre.empty()) {
    f->SetCaption(QString::fromStdString(TraduireOuCle(cleTitre)));
    if (f->BoutonAnnuler != nullptr && !cleAnnuler.empty())
      f->BoutonAnnuler->SetCaption(QString::fromStdString(TraduireOuCle(cleAnnuler)));
    f->RemplacerColonnes({{"Libelle", 200, [base](std::uint8_t, std::uint32_t m) { return TMatiere::LibelleDe(base, m); }}});
    f->ListeSelection->SetZoKOptions(AvecModification);
    auto* liste = f->ListeSelection->ListeInterne();
    // Adds the horizontal lines and removes the vertical ones, for fixed and ordinary cells alike;
    // the other option bits are kept.
    liste->SetOptions(static_cast<TListOptions>((liste->Options() | goHorzLine | goFixedHorzLine) &
                                                ~(goVertLine | goFixedVertLine)));
  }
  if (f->Executer({gauche, haut, droite, bas}, f->NombreLignesListe(), {}, {}, false, 0) != 1) return false;
  if (f->ListeSelection == nullptr || f->ListeSelection->NombreLignesSelectionnees() < 1) return false;
  // The window gives only a line position; the session's list is moved to that line to reach the
  // subject's number. Position 1 is asked for only after the count has shown at least one selected
  // line.
  if (!session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(1)) || session.Liste.Courante() == nullptr)
    return false;
  matiere = session.Liste.Courante()->Numero;
  return matiere != 0;
}

// --- Guardians

bool TServicesFichesResponsablesProgramme::GestionCivilite() { return FonctionnaliteApplicationFiches("GestionCivilite"); }

bool TServicesFichesResponsablesProgramme::GestionSMS() { return FonctionnaliteApplicationFiches("GestionSMS"); }

bool TServicesFichesResponsablesProgramme::GestionRencontre() { return FonctionnaliteApplicationFiches("GestionRencontre"); }

bool TServicesFichesResponsablesProgramme::GestionCourrier() { return FonctionnaliteApplicationFiches("GestionCourrier"); }

// Tells whether the current composition has an SMS action, without running it; no composition
// means no.
bool TServicesFichesResponsablesProgramme::ActionPublipostageSMS() {
  TCompositionAffichageClientZOK* c = sfprComposition();
  return c != nullptr && c->ActionSMS != nullptr;
}

bool TServicesFichesResponsablesProgramme::ActionPublipostageCourrier() {
  TCompositionAffichageClientZOK* c = sfprComposition();
  return c != nullptr && c->ActionCourrier != nullptr;
}

void TServicesFichesResponsablesProgramme::CliquerBoutonPrincipal(const std::string& nom) {
  CliquerBoutonPrincipalFiches(nom);
}

// --- Debug options

bool TOptionsDebugFichesProgramme::AvecInfosLoginEnseignantVisible() {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(sfprApplication());
  // The debug option can only turn the display on; when it is off, the inherited answer decides.
  if (zok != nullptr && zok->OptionDebug(OptionInfosLoginEnseignantVisible)) return true;
  return IOptionsDebugFiches::AvecInfosLoginEnseignantVisible();
}

// --- Installation

void InstallerServicesFichesProgramme() {
  // A second call without a removal creates nothing new: the existing objects are simply
  // registered again.
  if (sfprProfesseurs == nullptr) sfprProfesseurs = new TServicesFichesProfesseursProgramme;
  if (sfprEleves == nullptr) sfprEleves = new TServicesFichesElevesProgramme;
  if (sfprResponsables == nullptr) sfprResponsables = new TServicesFichesResponsablesProgramme;
  InstallerServicesFichesProfesseurs(sfprProfesseurs);
  InstallerServicesFichesEleves(sfprEleves);
  InstallerServicesFichesResponsables(sfprResponsables);
  if (sfprOptions == nullptr) sfprOptions = new TOptionsDebugFichesProgramme;
  InstallerOptionsDebugFiches(sfprOptions);
}

// A service is unregistered only if it is still the one in place, so a replacement registered
// since then survives. This must precede the deletes, otherwise the sheets would keep the address
// of a freed object. Resetting the pointers to null lets a later installation build new objects
// and makes a repeated removal harmless.
void RetirerServicesFichesProgramme() {
  if (&ServicesFichesProfesseurs() == sfprProfesseurs) InstallerServicesFichesProfesseurs(nullptr);
  if (&ServicesFichesEleves() == sfprEleves) InstallerServicesFichesEleves(nullptr);
  if (&ServicesFichesResponsables() == sfprResponsables) InstallerServicesFichesResponsables(nullptr);
  if (&OptionsDebugFiches() == sfprOptions) InstallerOptionsDebugFiches(nullptr);
  delete sfprOptions;
  sfprOptions = nullptr;
  delete sfprProfesseurs;
  delete sfprEleves;
  delete sfprResponsables;
  sfprProfesseurs = nullptr;
  sfprEleves = nullptr;
  sfprResponsables = nullptr;
}

}  // namespace brevanor
