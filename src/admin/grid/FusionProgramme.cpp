#include "admin/grid/FusionProgramme.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "admin/bases/FusionBases.h"
#include "admin/windows/DialoguesMotDePasse.h"
#include "admin/grid/AfficherParametresGrille.h"
#include "admin/grid/ServicesCommandesMenusProgramme.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/RoutinesBase.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

bool TServicesFusionProgramme::DemanderMotDePasse(const std::string& fichier, std::string& motDePasse) {
  if (AvecRetenu) {
    // Typed once already in this run (the conversion reads the older base twice).
    motDePasse = Retenu;
    AvecRetenu = false;
    Retenu.clear();
    return true;
  }
  std::unique_ptr<TDlgVerificationMDP> dialogue(TDlgVerificationMDP::Creer());
  dialogue->SetCaption(QString::fromStdString(std::filesystem::path(fichier).filename().string()));
  dialogue->ModalResult = 0;
  const bool ok = dialogue->Executer() == mrOk;
  // The typed text is taken and wiped from the edit in every case.
  (void)VerifierEtEffacer(dialogue->EditMotDePasse, [&](std::string_view texte) {
    if (ok) motDePasse = texte;
    return ok;
  });
  if (ok) {
    Retenu = motDePasse;
    AvecRetenu = true;
  }
  return ok;
}

bool TServicesFusionProgramme::EstAdministrateur() {
  return TServicesCommandesMenusProgramme(Application).Etat().AdministrateurBase;
}

bool TServicesFusionProgramme::PeutEcrire() { return TServicesCommandesMenusProgramme(Application).Etat().Ecriture; }

bool TServicesFusionProgramme::GereEleves() {
  auto* base = dynamic_cast<TNetBaseZoK*>(Application.Contexte().BaseCourante());
  return base != nullptr && LireChamp<ChampGestionEleves>(base->Infos());
}

bool FusionnerAvecBaseProgramme(TApplicationClientServeur& application) {
  TContexteApplication& contexte = application.Contexte();
  const std::int32_t numero = contexte.NumeroBaseCourante();
  TServicesCommandesMenusProgramme menus(application);
  if (!application.BaseChargee(numero) || !CommandePermise(menus, TCommandeMenuBase::FusionnerAvec)) return false;
  const std::filesystem::path courante(application.NomFichierBase(numero));
  std::string fichier = courante.filename().string();
  if (!ChoisirFichierAOuvrir(fichier, TraduireOuCle("WinFusionFiltreFichier"), {}, courante.parent_path().string(), {},
                             {}, ofFileMustExist))
    return false;
  // The automatic tasks (save, archive, backup copy) wait for the end of the merge.
  application.SuspendreTachesAutomatiques(true);
  struct TReprise {
    TApplicationClientServeur& Application;
    ~TReprise() { Application.SuspendreTachesAutomatiques(false); }
  } reprise{application};
  TServicesFusionProgramme services(application);
  bool fait = false;
  ExecuterAvecPatienceDonnees(&contexte, TraduireOuCle("WinFusionFusionEnCours"),
                              [&] { fait = FusionnerAvecBase(contexte, fichier, services); });
  return fait;
}

namespace {

// The grid window's services of a conversion: the new base's name kept (its file is written only
// at the end of the conversion), the blank base made on the working file.
class TServicesGrilleConversion : public TServicesParametresGrilleProgramme {
 public:
  explicit TServicesGrilleConversion(std::string travail) : Travail(std::move(travail)) {}
  bool DemanderNomFichier(std::string& nom) override {
    if (!TServicesParametresGrilleProgramme::DemanderNomFichier(nom)) return false;
    Nouveau = nom;
    return true;
  }
  bool CreerBaseVierge(const std::string&, const TypeParametresGrilleBase& grille) override {
    return TServicesParametresGrilleProgramme::CreerBaseVierge(Travail, grille);
  }
  std::string Travail, Nouveau;
};

}  // namespace

bool ConvertirBaseProgramme(TApplicationClientServeur& application) {
  TContexteApplication& contexte = application.Contexte();
  if (!FermerBaseAvecConfirmation()) return false;
  std::string ancien;
  if (!ChoisirFichierAOuvrir(ancien, TraduireOuCle("EcranPriBases") + " ZOK (*.ZoK)|*.ZoK;*.ZOK;*.zok", {}, {}, {},
                             {}, ofFileMustExist))
    return false;
  TServicesFusionProgramme services(application);
  const std::string titre = TraduireOuCle("WinFusionConversionImpossible");
  // The working file of the blank base, in a folder of the user's own, gone with it.
  const QTemporaryDir dossier;
  if (!dossier.isValid()) {
    services.AfficherMessage(dossier.errorString().toStdString(), titre);
    return false;
  }
  TServicesGrilleConversion grille((std::filesystem::path(dossier.path().toStdString()) / "travail.ZoK").string());
  const std::int32_t numero = contexte.NumeroBaseCourante();
  std::int32_t decalage = 0;
  {
    // The older base read to propose its grid; its password asked (and kept for the run).
    TBaseSecondaire autre(contexte, numero);
    if (!autre.Ouvrir(ancien, services, titre)) return false;
    if (!AfficherParametresGrille(contexte, true, &decalage, true, autre.Base->GetNumero(), &grille)) {
      if (application.BaseChargee(numero)) FermerBase();
      return false;
    }
  }
  bool fait = false;
  {
    application.SuspendreTachesAutomatiques(true);
    struct TReprise {
      TApplicationClientServeur& Application;
      ~TReprise() { Application.SuspendreTachesAutomatiques(false); }
    } reprise{application};
    ExecuterAvecPatienceDonnees(&contexte, TraduireOuCle("WinFusionConversionEnCours"),
                                [&] { fait = ConvertirBase(contexte, ancien, decalage, grille.Nouveau, services); });
  }
  // The working base goes unsaved; the new base's file, written whole, is opened.
  if (application.BaseChargee(numero)) FermerBase();
  return fait && OuvrirFichierBase(grille.Nouveau, false);
}

}  // namespace brevanor
