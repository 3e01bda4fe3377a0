// The single-user edition started whole over a base made through the product's orders: its
// ".CFG" read after the load and written at the save, consultation through the application's
// access mode, the automatic tasks given the base's settings, the backup copy offered.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>

#include "OutilsEdition.h"
#include "OutilsFenetres.h"
#include "app/application/BaseApplication.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/DroitsConsultation.h"
#include "app/application/ControleBaseAvecParametres.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/RoutinesBase.h"
#include "app/application/TachesAutomatiques.h"
#include "app/windows/FicheGlobale.h"
#include "model/orders/OrdresParametres.h"
#include "netbase/ContexteApplication.h"
#include "platform/FichiersPartages.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// The base object's windows: each call noted, each answer from the script (No when empty).
class TDialoguesEdition : public IDialoguesBase {
 public:
  int ConfirmerModeOuverture(const std::string& fichier, double) override {
    Appels.push_back("confirmation " + fichier);
    return Repondre();
  }
  int ProposerRecuperation(const std::string&, double, const std::string& copie, double) override {
    Appels.push_back("recuperation " + copie);
    return Repondre();
  }
  bool DemanderNomEnregistrement(const std::string&, std::string& nom) override {
    Appels.push_back("enregistrer");
    if (Noms.empty()) return false;
    nom = Noms.front();
    Noms.pop_front();
    return true;
  }
  int Repondre() {
    if (Reponses.empty()) return 7;
    const int r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  std::vector<std::string> Appels;
  std::deque<int> Reponses;
  std::deque<std::string> Noms;
};

void editionDecaler(const std::string& chemin, int secondes) {
  struct stat st {};
  ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
  const timeval temps[2] = {{st.st_mtim.tv_sec + secondes, 0}, {st.st_mtim.tv_sec + secondes, 0}};
  ASSERT_EQ(::utimes(chemin.c_str(), temps), 0);
}

class BaseEdition : public EditionOuverte {
 protected:
  void AvantInitialiser() override {
    auto d = std::make_unique<TDialoguesEdition>();
    Dialogues = d.get();
    Application->DefinirDialoguesBase(std::move(d));
  }
  TPreferencesUtilisateur& Preferences() {
    auto* p = dynamic_cast<TParametresUtilisateurPreferences*>(Application->ParametresUtilisateur());
    if (p == nullptr) throw std::runtime_error("pas de paramètres utilisateur");
    return p->Preferences(0);
  }

  TDialoguesEdition* Dialogues = nullptr;
};

TEST_F(BaseEdition, LeCfgEstLuApresLeChargementEtEcritALEnregistrement) {
  const std::string cfg = CheminPreferences(Fichier);
  TPreferencesUtilisateur ecrites;
  ValeursParDefautPreferences(ecrites);
  ecrites.CleAffichage = "Avant";
  ecrites.OptionMenu = 0;
  ASSERT_TRUE(EcrireFichierPreferences(cfg, ecrites).Reussi());

  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_EQ(Preferences().CleAffichage, "Avant");
  EXPECT_EQ(Preferences().OptionMenu, 0);

  Preferences().CleAffichage = "Apres";
  ASSERT_TRUE(EnregistrerBase());
  TPreferencesUtilisateur relues;
  ASSERT_TRUE(LireFichierPreferences(cfg, relues));
  EXPECT_EQ(relues.CleAffichage, "Apres");
  EXPECT_EQ(relues.OptionMenu, 0);
  EXPECT_TRUE(Messages.Messages.empty());
}

TEST_F(BaseEdition, EnConsultationUnOrdreDeReglagesEstRefuse) {
  // A file this user may not write (refused for writing even to the superuser by a reader
  // that shares no writing).
  ASSERT_EQ(::chmod(Fichier.c_str(), 0444), 0);
  platform::TFluxFichierPartage verrou(Fichier, platform::TAccesFichier::Lecture,
                                       platform::TPartageFichier::RefusEcriture, false);
  Messages.Reponses = {6};  // Yes to the consultation question
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_NE(Messages.Messages[0].Texte.find(TexteCleBase("WinFichiEccesQuEnModeConsultation")), std::string::npos);
  EXPECT_EQ(Application->ModeAccesSession(), TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_EQ(ModeAccesDe(&Application->Contexte()), 2);  // what the base's control is told
  auto* controle = dynamic_cast<TWinNetControleBaseAvecParametres*>(Application->Base(0)->Controle());
  ASSERT_NE(controle, nullptr);
  EXPECT_THROW((void)controle->EcrireParametres(nullptr), EExceptionEcritureFichier);  // the save fails there

  TTachesAutomatiquesZOK* taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
  p.Active = 1;
  EXPECT_FALSE(taches->Sauvegarde().EnregistrerParametres(p));
  EXPECT_FALSE(taches->Sauvegarde().GetActive());
  EXPECT_FALSE(taches->Backup().GetActive());

  FermerBase();
  EXPECT_EQ(ModeAccesDe(&Application->Contexte()), 1);
  EXPECT_EQ(Messages.Messages.size(), 1u);  // closing asks nothing
}

TEST_F(BaseEdition, ApresLeChargementLesTachesOntLesReglagesDeLaBaseEtLeurMinuterie) {
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  TTachesAutomatiquesZOK* taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  // The backup copy runs on a timer from the load on.
  EXPECT_TRUE(taches->Backup().GetActive());
  ASSERT_NE(taches->Backup().Minuterie(), nullptr);
  EXPECT_TRUE(taches->Backup().Minuterie()->EstActive());

  // A settings order of the base reaches the save task, which arms its timer.
  TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
  p.Active = 1;
  p.NombreParJour = 48;
  ASSERT_TRUE(taches->Sauvegarde().EnregistrerParametres(p));
  EXPECT_EQ(taches->Sauvegarde().GetParametres().NombreParJour, 48);
  EXPECT_TRUE(taches->Sauvegarde().GetActive());
  ASSERT_NE(taches->Sauvegarde().Minuterie(), nullptr);
  EXPECT_TRUE(taches->Sauvegarde().Minuterie()->EstActive());
  // The order opened the work session: the backup copy holds the base as a save writes it.
  TPossede<TErreur> erreur(taches->Backup().Copier());
  EXPECT_EQ(erreur.get(), nullptr);
  const std::string copie = ChangerExtension(Fichier, ".~zok");
  ASSERT_TRUE(std::filesystem::is_regular_file(copie));
  const auto tailleCopie = std::filesystem::file_size(copie);

  // The base keeps its copy in its file: a new load gives it to the task again.
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_EQ(tailleCopie, std::filesystem::file_size(Fichier));
  FermerBase();
  EXPECT_FALSE(taches->Sauvegarde().GetActive());
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_EQ(taches->Sauvegarde().GetParametres().NombreParJour, 48);
  EXPECT_TRUE(taches->Sauvegarde().Minuterie()->EstActive());
}

TEST_F(BaseEdition, UneCopieDeSecoursPlusRecenteEstProposee) {
  const std::string copie = ChangerExtension(Fichier, ".~zok");
  std::filesystem::copy_file(Fichier, copie);
  editionDecaler(copie, 60);
  const std::string nouveau = (Reglages->Dossier() / "Recupere.ZOK").string();
  Dialogues->Reponses = {6};
  Dialogues->Noms = {nouveau};
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  ASSERT_FALSE(Dialogues->Appels.empty());
  EXPECT_EQ(Dialogues->Appels.front(), "recuperation " + copie);
  // The copy opened must be saved under a new name.
  EXPECT_EQ(Application->NomFichierBase(0), nouveau);
  EXPECT_TRUE(std::filesystem::is_regular_file(nouveau));

  // An older copy is not offered.
  FermerBase();
  Dialogues->Appels.clear();
  editionDecaler(copie, -3600);
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_TRUE(Dialogues->Appels.empty());
}

// The automatic export's task, each call written down.
class TExportEssai : public ITacheExportAutomatique {
 public:
  void AppliquerParametres(std::span<const std::uint8_t> parametres, bool desactiver) override {
    Appels.push_back(std::string("appliquer ") + std::to_string(parametres.size()) + (desactiver ? " desactive" : ""));
    Bloc.assign(parametres.begin(), parametres.end());
  }
  void Replanifier(bool desactiver) override { Appels.push_back(desactiver ? "replanifier desactive" : "replanifier"); }
  void Desactiver() override { Appels.push_back("desactiver"); }
  std::vector<std::string> Appels;
  std::vector<std::uint8_t> Bloc;
};

// The save, archive and export settings and the consultation rights are saved with the base:
// they come back after the program ended, and a change not saved is not kept. A base saved
// before they existed keeps their defaults.
TEST_F(BaseEdition, LesReglagesDesTachesEtLesDroitsDeConsultationSurviventALaFinDuProgramme) {
  const auto ouvrir = [&] {
    auto exportation = std::make_unique<TExportEssai>();
    TExportEssai* e = exportation.get();
    Application->DefinirTacheExport(std::move(exportation));
    EXPECT_TRUE(OuvrirFichierBase(Fichier, false));
    return e;
  };
  TExportEssai* exportation = ouvrir();
  TTachesAutomatiquesZOK* taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  EXPECT_EQ(taches->Sauvegarde().GetParametres().NombreParJour, TTacheSauvegardeZOK::ParametresParDefaut().NombreParJour);
  EXPECT_EQ(DroitsConsultationDe(Application->Contexte(), 0).Mode1, DroitsConsultationParDefaut(1, {}));
  // Switched off with the other tasks when the base object is made, then given the base's block.
  EXPECT_EQ(exportation->Appels, (std::vector<std::string>{"desactiver", "appliquer 0", "replanifier"}));

  TypeParametresSauvegarde sauvegarde = TTacheSauvegardeZOK::ParametresParDefaut();
  sauvegarde.Active = 1;
  sauvegarde.NombreParJour = 6;
  ASSERT_TRUE(taches->Sauvegarde().EnregistrerParametres(sauvegarde));
  TypeParametresArchivage archivage = TTacheArchivageZOK::ParametresParDefaut();
  archivage.NombreConserve = 9;
  ASSERT_TRUE(taches->Archivage().EnregistrerParametres(archivage));
  TContexteApplication& contexte = Application->Contexte();
  Liberer(SemainesApres(contexte, DroitsConsultationDe(contexte, 0).Mode1, 5));
  Liberer(AutoriserConseils(contexte, DroitsConsultationDe(contexte, 0).Mode2, true));
  exportation->Appels.clear();
  std::vector<std::uint8_t> blocExport(TailleParametresTache(GenreParametresTache::Export), 3);
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&contexte, "TOrdreModifierParametresExportSurModele"));
  ASSERT_NE(ordre.get(), nullptr);
  DefinirModele(*ordre, blocExport);
  Liberer(ordre->Executer());
  EXPECT_EQ(exportation->Appels, (std::vector<std::string>{"appliquer 24", "replanifier"}));
  ASSERT_TRUE(EnregistrerBase());
  // A change after the save, then the close without saving it.
  sauvegarde.NombreParJour = 12;
  ASSERT_TRUE(taches->Sauvegarde().EnregistrerParametres(sauvegarde));
  Messages.Reponses = {7};
  exportation->Appels.clear();
  ASSERT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_EQ(exportation->Appels, (std::vector<std::string>{"desactiver"}));

  // The program ends, and starts again.
  Application->Terminer();
  Application.reset();
  Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
  Application->DefinirDialoguesBase(std::make_unique<TDialoguesEdition>());
  Application->Initialiser();
  Application->Contexte().DefinirNumeroBaseCourante(0);
  exportation = ouvrir();
  taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  EXPECT_EQ(taches->Sauvegarde().GetParametres().NombreParJour, 6);
  EXPECT_EQ(taches->Archivage().GetParametres().NombreConserve, 9);
  EXPECT_EQ(DroitsConsultationDe(Application->Contexte(), 0).Mode1.SemainesApres, 5);
  EXPECT_EQ(DroitsConsultationDe(Application->Contexte(), 0).Mode2.AutoriserConseils, 1);
  EXPECT_EQ(exportation->Bloc, blocExport);
}

// After a save of the main base the backup copy is switched on again: its former copy goes.
TEST_F(BaseEdition, UnEnregistrementRelanceLaCopieDeSecours) {
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  TTachesAutomatiquesZOK* taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  TypeParametresSauvegarde sauvegarde = TTacheSauvegardeZOK::ParametresParDefaut();
  ASSERT_TRUE(taches->Sauvegarde().EnregistrerParametres(sauvegarde));  // opens the work session
  TPossede<TErreur> erreur(taches->Backup().Copier());
  ASSERT_EQ(erreur.get(), nullptr);
  const std::string copie = ChangerExtension(Fichier, ".~zok");
  ASSERT_TRUE(std::filesystem::is_regular_file(copie));
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_FALSE(std::filesystem::exists(copie));
  EXPECT_TRUE(taches->Backup().GetActive());
  EXPECT_TRUE(taches->Backup().GetFichierCopie().empty());
}

// The archive at opening: its folder asked about through the kit's messages, the archive
// written there and the folder known to the data module.
TEST_F(BaseEdition, LArchiveALOuvertureDemandeSonDossierEtLeDonneAuModuleDeDonnees) {
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  TTachesAutomatiquesZOK* taches = TachesDeLApplication(*Application);
  ASSERT_NE(taches, nullptr);
  const std::filesystem::path dossier = Reglages->Dossier() / "Archives";
  TypeParametresArchivage p = TTacheArchivageZOK::ParametresParDefaut();
  p.Active = 1;
  p.Moments = MA_Ouverture;
  EcrireTexteCourt(p.Dossier, dossier.string());
  ASSERT_TRUE(taches->Archivage().EnregistrerParametres(p));
  ASSERT_TRUE(EnregistrerBase());
  FermerBase();

  Messages.Reponses = {6};  // Yes: the folder is made
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Boutons, MDBYes | MDBNo);
  std::vector<std::string> archives;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) archives.push_back(e.path().filename().string());
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_TRUE(TArchivageBase::EstArchive(archives[0])) << archives[0];
  ASSERT_NE(Application->FicheGlobale(), nullptr);
  const std::vector<std::string>& connus = Application->FicheGlobale()->DossiersArchivage();
  EXPECT_TRUE(std::any_of(connus.begin(), connus.end(), [&](const std::string& d) {
    return std::filesystem::path(d).lexically_normal() == (dossier / "").lexically_normal() ||
           std::filesystem::path(d).lexically_normal() == dossier.lexically_normal();
  }));
}

}  // namespace
}  // namespace brevanor::test
