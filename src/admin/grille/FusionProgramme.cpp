/*
 * Carries the merge command from its checks to its result, and answers the questions the merge
 * asks about passwords and rights. The command goes through its refusals and the file choice
 * before it touches any program state, then runs the merge as a callback of the waiting window.
 * The services object keeps only a reference to the application, so each right or setting is read
 * from the current base at the time of the call.
 */
#include "admin/grille/FusionProgramme.h"

#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "admin/bases/FusionBases.h"
#include "admin/fenetres/DialoguesMotDePasse.h"
#include "admin/grille/ServicesCommandesMenusProgramme.h"
#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

bool TServicesFusionProgramme::DemanderMotDePasse(const std::string& fichier, std::string& motDePasse) {
  std::unique_ptr<TDlgVerificationMDP> dialogue(TDlgVerificationMDP::Creer());
  dialogue->SetCaption(QString::fromStdString(std::filesystem::path(fichier).filename().string()));
  dialogue->ModalResult = 0;
  const bool ok = dialogue->Executer() == mrOk;
  // The typed text is taken and wiped from the edit in every case.
  (void)VerifierEtEffacer(dialogue->EditMotDePasse, [&](std::string_view texte) {
    // Without an OK the caller's string keeps its former content, so the returned false must be
    // tested before it is used.
    if (ok) motDePasse = texte;
    return ok;
  });
  return ok;
}

bool TServicesFusionProgramme::EstAdministrateur() {
  return TServicesCommandesMenusProgramme(Application).Etat().AdministrateurBase;
}

bool TServicesFusionProgramme::PeutEcrire() { return TServicesCommandesMenusProgramme(Application).Etat().Ecriture; }

bool TServicesFusionProgramme::GereEleves() {
  // The cast gives null both when no base is current and when the base is of another type; the
  // answer is then false.
  auto* base = dynamic_cast<TNetBaseZoK*>(Application.Contexte().BaseCourante());
  return base != nullptr && LireChamp<ChampGestionEleves>(base->Infos());
}

bool FusionnerAvecBaseProgramme(TApplicationClientServeur& application) {
  TContexteApplication& contexte = application.Contexte();
  const std::int32_t numero = contexte.NumeroBaseCourante();
  TServicesCommandesMenusProgramme menus(application);
  if (!application.BaseChargee(numero) || !CommandePermise(menus, TCommandeMenu::FusionnerAvec)) return false;
  const std::filesystem::path courante(application.NomFichierBase(numero));
  std::string fichier = courante.filename().string();
  if (!ChoisirFichierAOuvrir(fichier, TraduireOuCle("WinFusionFiltreFichier"), {}, courante.parent_path().string(), {},
                             {}, ofFileMustExist))
    return false;
  // The automatic tasks (save, archive, backup copy) wait for the end of the merge.
  application.SuspendreTachesAutomatiques(true);
  // Declared after the file choice, so a cancelled choice never suspends the tasks. The destructor
  // resumes them on a normal return and also when the merge throws.
  struct TReprise {
    TApplicationClientServeur& Application;
    ~TReprise() { Application.SuspendreTachesAutomatiques(false); }
  } reprise{application};
  TServicesFusionProgramme services(application);
  // Written by the callback through its reference capture; it stays false if the merge is never
  // reached.
  bool fait = false;
  ExecuterAvecPatienceDonnees(&contexte, TraduireOuCle("WinFusionFusionEnCours"),
                              [&] { fait = FusionnerAvecBase(contexte, fichier, services); });
  return fait;
}

}  // namespace brevanor
