// The File menu's commands run by name in the single-user edition, over a base made by the
// program's own "nouvelle" command: every item of the File and start menus has its handler;
// open, save and Save as through the dialogs given by the test, the base read back as it was
// written; a save clicked during an in-place entry runs once, later; the print closes an open
// entry and prints nothing; the SMS order page opens as an https address; quit ends the loop.
#include <gtest/gtest.h>

#include <QUrl>
#include <deque>
#include <filesystem>

#include "OutilsFenetres.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/RoutinesBase.h"
#include "app/application/TachesAutomatiques.h"
#include "app/windows/APropos.h"
#include "app/windows/CommandesFichier.h"
#include "app/windows/FenetrePrincipale.h"
#include "netbase/NetBase.h"
#include "ui/kit/BasesNouvelles.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesRiches.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor::test {
namespace {

// The edition whose suspensions of the automatic tasks are noted.
class TVedaderirCommandes : public TVedaderirEssai {
 public:
  using TVedaderirEssai::TVedaderirEssai;
  void SuspendreTachesAutomatiques(bool suspendre) override {
    Suspensions.push_back(suspendre);
    TVedaderirEssai::SuspendreTachesAutomatiques(suspendre);
  }
  std::vector<bool> Suspensions;
};

// The save dialog of Save as: the names proposed noted, the answers from the script.
class TDialoguesCommandes : public IDialoguesBase {
 public:
  int ConfirmerModeOuverture(const std::string&, double) override { return 7; }
  int ProposerRecuperation(const std::string&, double, const std::string&, double) override { return 7; }
  bool DemanderNomEnregistrement(const std::string& propose, std::string& nom) override {
    Proposes.push_back(propose);
    if (Noms.empty()) return false;
    nom = Noms.front();
    Noms.pop_front();
    return true;
  }
  std::vector<std::string> Proposes;
  std::deque<std::string> Noms;
};

// The main menu form as the commands see it: the deferral through the kit's main
// interfacer, the kept courses counted.
class THoteCommandesEssai : public IHoteCommandes {
 public:
  explicit THoteCommandesEssai(TGestionnairesMenus& gestionnaires) : Gestionnaires(gestionnaires) {}
  bool DifererSiSaisie(const std::string& gestionnaire, const TElementMenu& element) override {
    if (!TesterSaisieEnCours()) return false;
    (void)TerminerSaisieEnCours(false);
    (void)InterfaceurPrincipal()->DiffererTraitement(nullptr, false, [this, gestionnaire, element](QObject*) {
      if (const TGestionnaireMenu* g = Gestionnaires.Trouver(gestionnaire)) (*g)(element);
    });
    return true;
  }
  void ViderCoursConserves() override { ++Vidages; }
  TGestionnairesMenus& Gestionnaires;
  int Vidages = 0;
};

// The exchanges' slot: the iCalendar exports noted.
class TCalendriersEssai : public ICommandesEchanges {
 public:
  bool ExporterCalendriers(const TCommandeMenu&, const std::string& mot) override {
    Mots.push_back(mot);
    return true;
  }
  std::vector<std::string> Mots;
};

// A selection window of a design of its own (an empty one).
class TSelecCommandesEssai : public TBVSelec {
 public:
  using TBVSelec::TBVSelec;
  std::string NomClasse() const override { return "TSelecCommandesEssai"; }
};

// A work group of a display of classes (genre 1) and one of teachers (genre 2).
const TOngletDeclare commandesOnglet{"default"};
const TLigneAffichage commandesLignes[] = {
    {"CLASSE", "Classes", "EDT", "Emplois du temps", nullptr, {}, "TFicheEssaiClasses", nullptr, "G 1; default", &commandesOnglet},
    {"PROF", "Professeurs", "EDT", "Emplois du temps", nullptr, {}, "TFicheEssaiProfesseurs", nullptr, "G 2"},
};
const TDeclarationGroupe commandesGroupe{"TEssaiCalendriers", "", "", 5, {}, nullptr, commandesLignes};

class CommandesFichier : public ApplicationFenetresBase {
 protected:
  // The base is made once by the program; each test works on its own copy.
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    ASSERT_EQ(essai::CreerBaseNouvelleParLeProgramme(Fichier), "");
    Application = CreerPossede<TVedaderirCommandes>(Donnees, Journal);
    auto d = std::make_unique<TDialoguesCommandes>();
    Dialogues = d.get();
    Application->DefinirDialoguesBase(std::move(d));
    Application->Initialiser();
    Application->Contexte().DefinirNumeroBaseCourante(0);
    Fenetre = new TFenetrePrincipaleEssai;  // the main window from now on
    Fenetre->ParLesRoutines = true;
    Application->CadreQt()->Adopter(Fenetre);
    DeclarerCommandesFichier(Gestionnaires, Hote);
    CrochetDialogueFichier = [this](QFileDialog&) -> std::optional<QString> {
      if (AOuvrir.empty()) return std::nullopt;
      return QString::fromStdString(AOuvrir);
    };
  }
  void TearDown() override {
    CrochetDialogueFichier = {};
    FermerBase();
    Application->Terminer();
    Application.reset();
    ApplicationFenetresBase::TearDown();
  }
  TResultatMenu Cliquer(const std::string& nom) { return ExecuterMenuParNom(Modele, nom, Gestionnaires); }
  TTachesAutomatiquesZOK& Taches() { return *TachesDeLApplication(*Application); }
  // A change of the base through its settings order: the save task's number of copies a day.
  void Modifier(std::int32_t copies) {
    TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
    p.NombreParJour = copies;
    ASSERT_TRUE(Taches().Sauvegarde().EnregistrerParametres(p));
    ASSERT_TRUE(Application->Base(0)->GetModifiee());
  }
  // Opens the file through the start menu's command and its dialog; the copies read.
  std::int32_t Ouvrir(const std::string& fichier) {
    AOuvrir = fichier;
    const int vidages = Hote.Vidages;
    EXPECT_EQ(Cliquer("Chargerunebase1"), TResultatMenu::Execute);
    EXPECT_EQ(Hote.Vidages, vidages + 1);
    EXPECT_TRUE(Application->BaseChargee(0));
    return Taches().Sauvegarde().GetParametres().NombreParJour;
  }

  std::string Fichier, AOuvrir;
  std::vector<std::string> Journal;
  TEnregistreurMessages Messages;
  TPossede<TVedaderirCommandes> Application;
  TDialoguesCommandes* Dialogues = nullptr;
  TFenetrePrincipaleEssai* Fenetre = nullptr;  // owned by the framework
  TModeleMenus Modele = CreerModeleMenus();
  TGestionnairesMenus Gestionnaires;
  THoteCommandesEssai Hote{Gestionnaires};
};

// Every item of the start menu and of the File menu that names a handler finds it.
TEST_F(CommandesFichier, ChaqueElementDesDeuxMenusASonGestionnaire) {
  for (const auto table : {TableMenuDebut, TableMenuFichier})
    for (const TLigneMenu& ligne : table)
      if (ligne.Gestionnaire != nullptr) {
        EXPECT_NE(Gestionnaires.Trouver(ligne.Gestionnaire), nullptr) << ligne.Nom;
      }
  // About: the program's box, modal.
  int mode = -1;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* boite = dynamic_cast<TAboutBox*>(w);
    ASSERT_NE(boite, nullptr);
    mode = boite->Mode;
    boite->ModalResult = 1;
    boite->hide();
  });
  EXPECT_EQ(Cliquer("Apropos2"), TResultatMenu::Execute);
  EXPECT_EQ(mode, TAboutBox::ModeProgramme);
}

// Open through the data module's dialog, by the main window; save; Save as under the name of
// the save dialog: each base read back holds what was written.
TEST_F(CommandesFichier, OuvrirEnregistrerEtEnregistrerSousRelisentLaBase) {
  const std::int32_t initial = Ouvrir(Fichier);
  EXPECT_EQ(Fenetre->Ouvertes, std::vector<std::string>{Fichier});
  Modifier(initial + 13);
  EXPECT_EQ(Cliquer("CmdEnregistrer"), TResultatMenu::Execute);
  EXPECT_FALSE(Application->Base(0)->GetModifiee());
  FermerBase();
  EXPECT_EQ(Ouvrir(Fichier), initial + 13);

  const std::string copie = (Reglages->Dossier() / "Copie.ZOK").string();
  Modifier(initial + 29);
  Dialogues->Noms = {copie};
  EXPECT_EQ(Cliquer("CmdEnregistrerSous"), TResultatMenu::Execute);
  EXPECT_EQ(Application->NomFichierBase(0), copie);
  FermerBase();
  EXPECT_EQ(Ouvrir(copie), initial + 29);
  FermerBase();
  EXPECT_EQ(Ouvrir(Fichier), initial + 13);  // the first file kept its own content

  // A cancelled dialog opens nothing, and the kept courses are emptied all the same.
  AOuvrir.clear();
  const int vidages = Hote.Vidages;
  EXPECT_EQ(Cliquer("CmdChargerBase"), TResultatMenu::Execute);
  EXPECT_EQ(Hote.Vidages, vidages + 1);
  EXPECT_EQ(Application->NomFichierBase(0), Fichier);
  EXPECT_TRUE(Messages.Messages.empty());

  // A new base from an old one: the old base opened without a forced Save as, then the new
  // school year, whose window belongs to a later subsystem.
  FermerBase();
  AOuvrir = Fichier;
  EXPECT_EQ(Cliquer("CmdNouvelleBaseApartirduneanciennebase1"), TResultatMenu::Execute);
  EXPECT_TRUE(Application->BaseChargee(0));
  EXPECT_EQ(Hote.Vidages, vidages + 2);
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Texte, "Commande non disponible dans cette version : A partir d'une ancienne base");
}

// A save clicked while an in-place entry is open closes the entry and runs once, at the next
// pass of the deferred treatments.
TEST_F(CommandesFichier, UnEnregistrementPendantUneSaisieSExecuteUneFoisPlusTard) {
  const std::int32_t initial = Ouvrir(Fichier);
  Modifier(initial + 5);
  bool saisie = true;
  Kit->TesterSaisieEnCours = [&] { return saisie; };
  EXPECT_EQ(Cliquer("CmdEnregistrer"), TResultatMenu::Execute);
  EXPECT_TRUE(Application->Base(0)->GetModifiee());  // not saved yet
  EXPECT_NE(Kit->FinSaisie, 0u);                     // the entry asked to close
  saisie = false;
  ASSERT_TRUE(ExecuterTraitementDiffere());
  EXPECT_FALSE(Application->Base(0)->GetModifiee());
  EXPECT_FALSE(ExecuterTraitementDiffere());  // once
  FermerBase();
  EXPECT_EQ(Ouvrir(Fichier), initial + 5);
}

// The print with an in-place entry open only closes the entry; otherwise it runs with the
// automatic tasks suspended, resumed after. The File menu's drop-down closes the entry and
// hides a selection window.
TEST_F(CommandesFichier, LImpressionPendantUneSaisieNImprimeRien) {
  (void)Ouvrir(Fichier);
  bool saisie = true;
  Kit->TesterSaisieEnCours = [&] { return saisie; };
  EnregistrerConstructeurFenetreArrondie("TSelecCommandesEssai", [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TSelecCommandesEssai> selection(CreerFenetreArrondie<TSelecCommandesEssai>(nullptr));
  selection->show();
  EXPECT_EQ(Cliquer("FileMenu"), TResultatMenu::Execute);
  EXPECT_NE(Kit->FinSaisie, 0u);
  EXPECT_FALSE(selection->isVisible());
  Kit->FinSaisie = 0;
  Application->Suspensions.clear();
  EXPECT_EQ(Cliquer("CmdImprimer1"), TResultatMenu::Execute);
  EXPECT_NE(Kit->FinSaisie, 0u);
  EXPECT_TRUE(Application->Suspensions.empty());
  saisie = false;
  EXPECT_EQ(Cliquer("CmdImprimer1"), TResultatMenu::Execute);
  EXPECT_EQ(Application->Suspensions, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Messages.Messages.empty());
}

// The order page of the SMS module goes to the rich messages' service as an https address;
// the iCalendar export without a display of people does nothing.
TEST_F(CommandesFichier, LaCommandeDesSMSOuvreUneAdresseHttps) {
  std::vector<QUrl> ouvertes;
  ServicesMessagesRiches().OuvrirAdresse = [&](const QUrl& u) { ouvertes.push_back(u); };
  EXPECT_EQ(Cliquer("CmdImprimerCommandeSMS"), TResultatMenu::Execute);
  ASSERT_EQ(ouvertes.size(), 1u);
  EXPECT_EQ(ouvertes[0].scheme(), "https");
  EXPECT_EQ(ouvertes[0].toString(QUrl::FullyEncoded).toStdString(), AdresseCommandeSMSSure(InfosBrevanor()));
  EXPECT_EQ(Cliquer("CmdExportICAL"), TResultatMenu::Execute);
  EXPECT_TRUE(Messages.Messages.empty());
}

// The iCalendar export takes the word of the current display's genre: a display of classes
// exports nothing; one of teachers the teachers' calendars.
TEST_F(CommandesFichier, LExportICalendarDUnAffichageDeClassesNeFaitRien) {
  auto calendriers = std::make_unique<TCalendriersEssai>();
  TCalendriersEssai* essai = calendriers.get();
  CommandesApplication(*Application).Echanges = std::move(calendriers);
  (void)Ouvrir(Fichier);
  TGroupesDeTravailZOK* groupes = Application->GroupesDeTravail();
  ASSERT_NE(groupes, nullptr);
  groupes->DeclarerGroupe("ESSAI", commandesGroupe);
  bool change = false;
  groupes->MettreAJourArborescence(change);
  QWidget hote;
  for (const char* onglet : {"CLASSE", "PROF"}) {
    TOnglet* o = groupes->Chercher("ESSAI")->Onglets()->Chercher(onglet);
    ASSERT_NE(o, nullptr) << onglet;
    auto* affichage = dynamic_cast<TAffichageApp*>(o->Affichages()->Chercher("EDT"));
    ASSERT_NE(affichage, nullptr) << onglet;
    EXPECT_EQ(affichage->Genre, std::string(onglet) == "CLASSE" ? 1 : 2);
    groupes->Composition()->ChangerAffichage(affichage, &hote);
    ASSERT_EQ(GenreAffichageCourant(), affichage->Genre);
    EXPECT_EQ(Cliquer("CmdExportICAL"), TResultatMenu::Execute);
  }
  EXPECT_EQ(GenreAffichageCourant(), 2);
  EXPECT_EQ(essai->Mots, std::vector<std::string>{"PROF"});
  EXPECT_TRUE(Messages.Messages.empty());
}

// The quit clicked in the message loop closes the main window and ends the loop.
TEST_F(CommandesFichier, QuitterTermineLaBoucle) {
  int passages = 0;
  Application->DefinirGestionnaireInactiviteChaine([&] {
    if (++passages == 1) {
      EXPECT_EQ(Cliquer("Quitter1"), TResultatMenu::Execute);
    } else {
      Application->Cadre()->DemanderTerminaison();  // the quit did not end it
    }
  });
  Application->BoucleMessages();
  EXPECT_EQ(passages, 1);
  EXPECT_FALSE(Fenetre->isVisible());
  EXPECT_TRUE(Application->Cadre()->DoitTerminer());
}

}  // namespace
}  // namespace brevanor::test
