// The common commands in the running program: while the module runs, the application's slots
// route the new school year, the new empty base, the exports, the commands on one
// establishment, the update and the sending of a base to the assistance service to their
// routines over the current base (their windows opened headless), and keep every other command
// of the objects installed before, also when another part replaces a slot; once the module
// stops, the former objects are back. The mail goes to a recording sender: nothing is sent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <deque>
#include <filesystem>

#include "admin/archives/ArchivesZip.h"
#include "admin/bases/ReglagesCourrier.h"
#include "admin/grid/CommandesCommunesProgramme.h"
#include "admin/grid/FicheChangementAnnee.h"
#include "admin/grid/FicheEnvoiAssistance.h"
#include "admin/grid/FicheParametresGrille.h"
#include "admin/grid/FusionProgramme.h"
#include "admin/windows/DialoguesMotDePasse.h"
#include <QLineEdit>
#include "admin/mergewindows/FicheRapportFusion.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include <QFileDialog>
#include "app/OutilsBasesVedaderir.h"
#include "app/application/RoutinesBase.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "kernel/Traduire.h"
#include "model/orders/InterrupteursPays.h"
#include "model/settings/ReglagesBase.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/Commun.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor::test {
namespace {

// The objects the slots held before: what each was asked.
class TCommunicationEnregistree : public ICommandesCommunication {
 public:
  bool OuvrirFAQ(const TCommandeMenu&) override { return ++Faq, true; }
  bool TelechargerMiseAJour(const TCommandeMenu&) override { return ++MisesAJour, true; }
  bool EnvoyerBaseAssistance(const TCommandeMenu&) override { return ++Envois, true; }
  int Faq = 0, MisesAJour = 0, Envois = 0;
};

class TEchangesEnregistres : public ICommandesEchanges {
 public:
  bool EtablirCorrespondancesGEP(const TCommandeMenu& c) override {
    Etablissements.push_back(c.Etablissement);
    Modes.push_back(c.Mode);
    return true;
  }
  bool ImporterNouveauxElevesGEP(const TCommandeMenu& c) override {
    ElevesGEP.push_back(c.Etablissement);
    return true;
  }
  bool MettreAJourElevesGEP(const TCommandeMenu& c) override {
    ElevesGEP.push_back(-c.Etablissement);
    return true;
  }
  bool ExporterGEPAssistant(const TCommandeMenu&) override { return ++Assistants, true; }
  bool ExporterParGenre(const TCommandeMenu& c) override {
    Genres.push_back(c.Genre);
    return true;
  }
  std::vector<std::int32_t> Etablissements, Modes, Genres, ElevesGEP;
  int Assistants = 0;
};

class TColonnesEnregistrees : public ICommandesColonnes {
 public:
  bool ImporterEnColonnes(const TCommandeMenu& c) override {
    Imports.push_back(c.Mode);
    return true;
  }
  bool ExporterKLUDA(const TCommandeMenu& c) override {
    Kluda.push_back(c.Mode);
    return true;
  }
  std::vector<std::int32_t> Imports, Kluda;
};

// What the mail services were given, and the zip as it stood when the mail went.
struct TCourrierEnregistre {
  std::vector<TMessageAssistance> Messages;
  std::vector<std::string> Membres;
  std::vector<std::string> MotsDePasseTestes, MotsDePasseEnvoi;
  std::string Refus;  // the connection test's answer
};

class TEnvoiEnregistre : public IEnvoiCourrierAssistance {
 public:
  TEnvoiEnregistre(TCourrierEnregistre& r, std::string motDePasse) : R(r) { R.MotsDePasseEnvoi.push_back(motDePasse); }
  std::string Envoyer(const TMessageAssistance& m) override {
    R.Messages.push_back(m);
    std::vector<TMembreArchive> membres;
    if (!m.PieceJointe.empty() && ListerArchive(m.PieceJointe, membres).Reussi())
      for (const TMembreArchive& membre : membres) R.Membres.push_back(membre.Nom);
    return {};
  }

 private:
  TCourrierEnregistre& R;
};

constexpr const char* MotDePasseSmtp = "mot-secret-42";

class CommandesCommunesProgrammeEssai : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    Kit = std::make_unique<TContexteKit>();
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesCommandesCommunesUI()};
    TModules::Demarrer(modules);
    (void)CommandesMenus(application);  // the slots made: the installers run
    // The file dialogs answered in turn (none left: cancelled), their folders noted.
    CrochetDialogueFichier = [this](QFileDialog& d) -> std::optional<QString> {
      DossiersDialogues.push_back(d.directory().absolutePath().toStdString());
      if (Fichiers.empty()) return std::nullopt;
      const std::optional<QString> c = Fichiers.front();
      Fichiers.pop_front();
      return c;
    };
    TServicesCourrier& courrier = ServicesCourrier();
    courrier.LireParametres = [this] { return Parametres; };
    courrier.TesterConnexion = [this](const TParametresSmtp& p) {
      Courrier.MotsDePasseTestes.push_back(p.MotDePasse);
      return Courrier.Refus;
    };
    courrier.CreerEnvoi = [this](const TParametresSmtp& p) -> std::unique_ptr<IEnvoiCourrierAssistance> {
      return std::make_unique<TEnvoiEnregistre>(Courrier, p.MotDePasse);
    };
  }
  void TearDown() override {
    CrochetDialogueFichier = nullptr;
    RetablirServicesCourrier();
    TModules::ArreterJusqua(Avant);
    if (application.BaseChargee(0)) FermerBase();
    Kit.reset();
  }
  TCommandesApplication& Slots() { return CommandesApplication(application); }
  bool AMessage(const char* cle) const {
    for (const TMessageBaseEssai& m : messages)
      if (m.Texte.find(TraduireOuCle(cle)) != std::string::npos) return true;
    return false;
  }
  std::unique_ptr<TContexteKit> Kit;
  std::size_t Avant = 0;
  TElementMenu Element;
  TParametresSmtp Parametres{"smtps://mail.example.org", "ecole@example.org", "ecole", MotDePasseSmtp};
  TCourrierEnregistre Courrier;
  std::deque<std::optional<QString>> Fichiers;
  std::vector<std::string> DossiersDialogues;
};

TEST_F(CommandesCommunesProgrammeEssai, TheNewSchoolYearOpensItsWindowOnTheOpenBaseAndCancelKeepsIt) {
  ASSERT_NE(dynamic_cast<TCommandesCommunesProgramme*>(Slots().Communes.get()), nullptr);
  EXPECT_TRUE(static_cast<bool>(DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee));
  std::string ouverte;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheChangementAnneeScolaire*>(w);
    ASSERT_NE(f, nullptr);
    ouverte = f->NomClasse();
    f->BtnAnnulerClick();
  });
  EXPECT_FALSE(Slots().Communes->NouvelleAnneeScolaire(TCommandeMenu{Element}));
  EXPECT_EQ(ouverte, "TFicheChangementAnneeScolaire");
  EXPECT_TRUE(application.BaseChargee(0));
  EXPECT_EQ(application.NomFichierBase(0), Chemin()) << "no save under a new name after a cancel";
}

TEST_F(CommandesCommunesProgrammeEssai, TheNewEmptyBaseClosesTheCurrentOneThenShowsTheGrid) {
  std::string ouverte;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    ouverte = dynamic_cast<TFicheParametresGrille*>(w) != nullptr ? "TFicheParametresGrille" : "";
    if (auto* g = dynamic_cast<TFicheParametresGrille*>(w)) g->CancelBtnClick();
  });
  EXPECT_TRUE(Slots().Communes->CreerBaseVide(TCommandeMenu{Element}));
  EXPECT_EQ(ouverte, "TFicheParametresGrille");
  EXPECT_FALSE(application.BaseChargee(0));
}

// Another part sets its own object in a slot (as the main menu does with its communication
// object): the next access puts the wrapper back in front of it, which keeps its other commands
// and refuses the update while the base holds unsaved changes; the module's stop gives it back.
TEST_F(CommandesCommunesProgrammeEssai, TheSlotsKeepTheirWrappersInFrontOfWhateverIsSetThere) {
  auto communication = std::make_unique<TCommunicationEnregistree>();
  TCommunicationEnregistree* enregistree = communication.get();
  Slots().Communication = std::move(communication);
  auto* enveloppe = dynamic_cast<TCommunicationProgramme*>(Slots().Communication.get());
  ASSERT_NE(enveloppe, nullptr);
  EXPECT_EQ(enveloppe->Installe.get(), enregistree);
  EXPECT_TRUE(Slots().Communication->OuvrirFAQ(TCommandeMenu{Element}));
  EXPECT_EQ(enregistree->Faq, 1);
  InstallerCommandesCommunesProgramme(application);  // once only
  EXPECT_EQ(dynamic_cast<TCommunicationProgramme*>(Slots().Communication.get())->Installe.get(), enregistree);

  Base()->Infos().PasParJour = 17;
  Base()->OuvrirSession();
  ASSERT_TRUE(Base()->GetModifiee());
  EXPECT_FALSE(Slots().Communication->TelechargerMiseAJour(TCommandeMenu{Element}));
  EXPECT_EQ(enregistree->MisesAJour, 0);
  EXPECT_TRUE(AMessage("FicMenusEnregistrezAvantMiseAJourFTP"));
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_TRUE(Slots().Communication->TelechargerMiseAJour(TCommandeMenu{Element}));
  EXPECT_EQ(enregistree->MisesAJour, 1);

  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(Slots().Communication.get(), enregistree);
  EXPECT_EQ(dynamic_cast<TCommandesCommunesProgramme*>(Slots().Communes.get()), nullptr);
  EXPECT_FALSE(static_cast<bool>(DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee));
}

// The column import and the exports to KLUDA: the Tags the routines take reach the object
// installed before, the others nothing (a login that writes: no users' subsystem here).
TEST_F(CommandesCommunesProgrammeEssai, ColumnCommandsReachTheFormerObjectForTheirTagsOnly) {
  auto colonnes = std::make_unique<TColonnesEnregistrees>();
  TColonnesEnregistrees* enregistrees = colonnes.get();
  Slots().Colonnes = std::move(colonnes);
  for (const std::int32_t mode : {1, 2, 5}) (void)Slots().Colonnes->ImporterEnColonnes(TCommandeMenu{Element, mode});
  for (const std::int32_t mode : {0, 2, 3}) (void)Slots().Colonnes->ExporterKLUDA(TCommandeMenu{Element, mode});
  EXPECT_EQ(enregistrees->Imports, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(enregistrees->Kluda, (std::vector<std::int32_t>{0, 2}));
  EXPECT_TRUE(messages.empty());
}

// One establishment: the command works on the main one; the exports keep their kind by Tag; the
// GEP export with the assistant stops at the missing correspondences with its message.
TEST_F(CommandesCommunesProgrammeEssai, EstablishmentCommandsAndExportsReachTheFormerExchangeObject) {
  auto echanges = std::make_unique<TEchangesEnregistres>();
  TEchangesEnregistres* enregistres = echanges.get();
  Slots().Echanges = std::move(echanges);
  const auto principal = static_cast<std::int32_t>(TEtablissement::NumeroPrincipal(Base()));
  EXPECT_TRUE(Slots().Echanges->EtablirCorrespondancesGEP(TCommandeMenu{Element, 2, 2}));
  EXPECT_EQ(enregistres->Etablissements, std::vector<std::int32_t>{principal});
  EXPECT_EQ(enregistres->Modes, std::vector<std::int32_t>{2});

  for (const std::int32_t tag : {1, 4, 10, 7}) {
    Element.Tag = tag;
    (void)Slots().Echanges->ExporterParGenre(TCommandeMenu{Element});
  }
  EXPECT_EQ(enregistres->Genres, (std::vector<std::int32_t>{1, 6, 5}));

  Element.Tag = 0;
  EXPECT_FALSE(Slots().Echanges->ExporterGEPAssistant(TCommandeMenu{Element}));
  EXPECT_EQ(enregistres->Assistants, 0);
  EXPECT_TRUE(AMessage("FicMenusNeSontPasImporteesOuNonConformes"));
  EXPECT_FALSE(AMessage("FicMenusVotreBasePasTransferable"));
  // Steps of 20 minutes (three in an hour's sequence): the base cannot go to GEP.
  Base()->Infos().DureeSequence() = 1.0 / 24;
  Base()->Infos().PasParSequence() = 3;
  EXPECT_FALSE(Slots().Echanges->ExporterGEPAssistant(TCommandeMenu{Element}));
  EXPECT_TRUE(AMessage("FicMenusVotreBasePasTransferable"));
  EXPECT_EQ(enregistres->Assistants, 0);
}

// "Fusionner avec ...": the other base is chosen in the open dialog, which starts in the current
// base's folder; the merge runs and its report opens. A cancelled dialog does nothing.
TEST_F(CommandesCommunesProgrammeEssai, TheMergeCommandChoosesTheOtherBaseThenShowsItsReport) {
  const std::string autre = Chemin("Autre.ZOK");
  ASSERT_TRUE(std::filesystem::copy_file(Chemin(), autre));
  EXPECT_FALSE(Slots().Communes->FusionnerBase(TCommandeMenu{Element}));
  ASSERT_EQ(DossiersDialogues.size(), 1u);
  EXPECT_EQ(std::filesystem::path(DossiersDialogues[0]), std::filesystem::path(Chemin()).parent_path());

  Fichiers = {QString::fromStdString(autre)};
  // A base that does not manage students: its report has no students row (14 rows shown: no
  // meetings offered either).
  EcrireChamp<ChampGestionEleves>(Base()->Infos().InfosGestionEleves, false);
  std::string rapport;
  int hauteurListe = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheRapportFusion*>(w);
    ASSERT_NE(f, nullptr);
    rapport = f->LabelNomBase1->Caption().toStdString();
    hauteurListe = f->ListeDonnees->height();
    f->BtnFermer->OnClick(f->BtnFermer);
  });
  EXPECT_TRUE(Slots().Communes->FusionnerBase(TCommandeMenu{Element}))
      << (messages.empty() ? std::string() : messages.back().Texte);
  EXPECT_EQ(rapport, "Autre");
  EXPECT_EQ(hauteurListe, TListeRapportFusion::HauteurLigne * (1 + 14) + 1);
  EXPECT_EQ(application.Contexte().NumeroBaseCourante(), 0);
  EXPECT_TRUE(application.BaseChargee(0));
}

// "Convertir une base ...": the open base closed, the older base chosen, the grid window on its
// grid with one sequence added at the start, the new name asked there; the report shows, and
// the new base, written to that name only, is opened; no other file is left beside it.
TEST_F(CommandesCommunesProgrammeEssai, TheConversionCommandWritesTheNewBaseThenOpensIt) {
  ASSERT_EQ(Base()->Enregistrer(), nullptr);
  const std::string ancienne = Chemin("Ancienne.ZOK"), nouvelle = Chemin("Nouvelle.ZoK");
  ASSERT_TRUE(std::filesystem::copy_file(Chemin(), ancienne));
  const std::uint32_t sequences = Base()->Infos().SequencesParJour();
  Fichiers = {QString::fromStdString(ancienne), QString::fromStdString(nouvelle)};
  std::string rapport;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* g = dynamic_cast<TFicheParametresGrille*>(w);
    ASSERT_NE(g, nullptr);
    AgirSurProchaineFenetreModale([&](QWidget* r) {
      auto* f = dynamic_cast<TFicheRapportFusion*>(r);
      ASSERT_NE(f, nullptr);
      rapport = f->Caption().toStdString();
      f->BtnFermer->OnClick(f->BtnFermer);
    });
    g->CBSequencesDebut->setCurrentIndex(1);
    g->OKBtn->OnClick(g->OKBtn);
  });
  EXPECT_TRUE(Slots().Communes->ConvertirBase(TCommandeMenu{Element}))
      << (messages.empty() ? std::string() : messages.back().Texte);
  EXPECT_EQ(rapport, TraduireOuCle("FicRapportFusionTitreConversion"));
  ASSERT_TRUE(application.BaseChargee(0));
  EXPECT_EQ(application.NomFichierBase(0), nouvelle);
  EXPECT_EQ(Base()->Infos().SequencesParJour(), sequences + 1);
  // Beside the bases: the two of the test, the older one and the new one (with their own files).
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(Chemin()).parent_path())) {
    const std::string nom = e.path().stem().string();
    EXPECT_TRUE(nom.rfind("Lycee", 0) == 0 || nom.rfind("Ancienne", 0) == 0 || nom.rfind("Nouvelle", 0) == 0) << nom;
  }
}

// The other base's supervisor password: typed in the check dialog titled with its file's name,
// handed to the merge, and given once more unasked; a cancel gives it up.
TEST_F(CommandesCommunesProgrammeEssai, TheOtherBasesPasswordIsTypedInTheCheckDialog) {
  TServicesFusionProgramme services(application);
  EXPECT_TRUE(services.EstAdministrateur());
  std::string titre;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TDlgVerificationMDP*>(w);
    ASSERT_NE(d, nullptr);
    titre = d->Caption().toStdString();
    d->EditMotDePasse->setText("SECRET");
    d->OKBtnClick();
  });
  std::string mot;
  ASSERT_TRUE(services.DemanderMotDePasse(Chemin("Autre.ZOK"), mot));
  EXPECT_EQ(mot, "SECRET");
  EXPECT_EQ(titre, "Autre.ZOK");
  // The same run reads the base again (a conversion): the password is given once more, unasked.
  mot.clear();
  ASSERT_TRUE(services.DemanderMotDePasse(Chemin("Autre.ZOK"), mot));
  EXPECT_EQ(mot, "SECRET");
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TDlgVerificationMDP*>(w);
    ASSERT_NE(d, nullptr);
    d->EditMotDePasse->setText("AUTRE");
    d->CancelBtn->OnClick(d->CancelBtn);
  });
  mot.clear();
  EXPECT_FALSE(services.DemanderMotDePasse(Chemin("Autre.ZOK"), mot));
  EXPECT_TRUE(mot.empty());
}

// "Archiver et compacter une base" archives the base the user chooses into the zip named, and
// "Récupérer une base compactée" reads it back under another name and opens it.
TEST_F(CommandesCommunesProgrammeEssai, TheArchiveCommandsArchiveTheChosenBaseAndOpenTheOneReadBack) {
  ASSERT_EQ(Base()->Enregistrer(), nullptr);
  const std::string zip = Chemin("Lycee.ZIP");
  Fichiers = {QString::fromStdString(Chemin()), QString::fromStdString(zip)};
  EXPECT_TRUE(Slots().Communes->ArchiverBase(TCommandeMenu{Element}))
      << (messages.empty() ? std::string() : messages.back().Texte);
  std::vector<TMembreArchive> membres;
  ASSERT_TRUE(ListerArchive(zip, membres).Reussi());
  ASSERT_FALSE(membres.empty());
  EXPECT_EQ(membres[0].Nom, "Lycee.ZOK");

  Fichiers = {QString::fromStdString(zip), QString::fromStdString(Chemin("Copie.ZOK"))};
  EXPECT_TRUE(Slots().Communes->RecupererArchive(TCommandeMenu{Element}))
      << (messages.empty() ? std::string() : messages.back().Texte);
  EXPECT_TRUE(std::filesystem::exists(Chemin("Copie.ZOK")));
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Copie.ZOK"));
  // A cancelled dialog: nothing read, nothing opened.
  Fichiers.clear();
  EXPECT_FALSE(Slots().Communes->RecupererArchive(TCommandeMenu{Element}));
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Copie.ZOK"));
}

// A base whose country profile has the STSWEB specificities (switch 23): the two GEP student
// imports ask first; No imports nothing, Yes goes on to the main establishment. Without them
// nothing is asked.
TEST_F(CommandesCommunesProgrammeEssai, TheGEPStudentImportsAskFirstWhenTheCountryHasSTSWEBSpecificities) {
  auto echanges = std::make_unique<TEchangesEnregistres>();
  TEchangesEnregistres* enregistres = echanges.get();
  Slots().Echanges = std::move(echanges);
  const auto principal = static_cast<std::int32_t>(TEtablissement::NumeroPrincipal(Base()));
  EXPECT_TRUE(Slots().Echanges->ImporterNouveauxElevesGEP(TCommandeMenu{Element}));
  EXPECT_TRUE(messages.empty());
  DefinirInterrupteurPays(application.Contexte(), 0, 23, true);
  EXPECT_FALSE(Slots().Echanges->ImporterNouveauxElevesGEP(TCommandeMenu{Element}));
  EXPECT_FALSE(Slots().Echanges->MettreAJourElevesGEP(TCommandeMenu{Element}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(AMessage("ficMenusConfirmationImportationElevesDeGEP1"));
  EXPECT_EQ(messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_EQ(enregistres->ElevesGEP, std::vector<std::int32_t>{principal}) << "nothing imported after No";
  reponses.push_back(mrYes);
  EXPECT_TRUE(Slots().Echanges->MettreAJourElevesGEP(TCommandeMenu{Element}));
  EXPECT_EQ(enregistres->ElevesGEP, (std::vector<std::int32_t>{principal, -principal}));
}

// The sending from the menu: the stored settings tested, the dialog filled and sent, the open
// base copied and zipped into a private folder, the mail handed to the mail services with that
// zip; the folder is gone afterwards and the password never shows.
TEST_F(CommandesCommunesProgrammeEssai, SendingTheOpenBaseMailsItsZipThroughTheStoredSettings) {
  auto communication = std::make_unique<TCommunicationEnregistree>();
  TCommunicationEnregistree* enregistree = communication.get();
  Slots().Communication = std::move(communication);
  QString fichierMontre;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheEnvoieBaseAsssitance*>(w);
    ASSERT_NE(f, nullptr);
    fichierMontre = f->EditNomFichier->text();
    f->EditEmailDest->setText("assistance@example.org");
    f->EditNomExpediteur->setText("M. Durand");
    f->EditTelephone->setText("01 23 45 67 89");
    f->MemoDescription->setPlainText("La base ne se calcule plus.");
    const QImage image = KitTest::Rendu(*f, "admin-envoi-assistance-menu");
    // No copy preselected: the file field is enabled, painted as the recipient's field.
    const QPoint fichier = f->EditNomFichier->mapTo(f, QPoint(f->EditNomFichier->width() - 4, 4));
    const QPoint courriel = f->EditEmailDest->mapTo(f, QPoint(f->EditEmailDest->width() - 4, 4));
    EXPECT_EQ(image.pixel(fichier), image.pixel(courriel));
    EXPECT_EQ(f->BtnValiderClick(), 0);
  });
  EXPECT_TRUE(Slots().Communication->EnvoyerBaseAssistance(TCommandeMenu{Element}));
  EXPECT_EQ(enregistree->Envois, 0);
  EXPECT_EQ(fichierMontre.toStdString(), Chemin());

  EXPECT_EQ(Courrier.MotsDePasseTestes, std::vector<std::string>{MotDePasseSmtp});
  EXPECT_EQ(Courrier.MotsDePasseEnvoi, std::vector<std::string>{MotDePasseSmtp});
  ASSERT_EQ(Courrier.Messages.size(), 1u);
  const TMessageAssistance& m = Courrier.Messages[0];
  EXPECT_EQ(m.Destinataire, "<assistance@example.org>");
  EXPECT_EQ(m.NomPieceJointe, "Lycee.zip");
  EXPECT_EQ(Courrier.Membres, std::vector<std::string>{"Lycee.ZOK"});
  EXPECT_NE(m.CorpsHtml.find("01 23 45 67 89 "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(m.PieceJointe.parent_path())) << "the private folder is removed";
  EXPECT_TRUE(std::filesystem::exists(Chemin())) << "nothing else is removed";
  EXPECT_TRUE(AMessage("FicAffEnvoiBaseAssistanceCourrierEnvoye"));
  for (const TMessageBaseEssai& message : messages) EXPECT_EQ(message.Texte.find(MotDePasseSmtp), std::string::npos);
  EXPECT_EQ(m.CorpsHtml.find(MotDePasseSmtp), std::string::npos);
}

// Settings that are incomplete or whose connection fails: said, and no window opens.
TEST_F(CommandesCommunesProgrammeEssai, SendingStopsAtSettingsThatCannotBeUsed) {
  Parametres.Serveur = "ftp://mail.example.org";
  EXPECT_FALSE(Slots().Communication->EnvoyerBaseAssistance(TCommandeMenu{Element}));
  EXPECT_TRUE(Courrier.MotsDePasseTestes.empty()) << "nothing is tried with incomplete settings";
  EXPECT_TRUE(AMessage("FicMenusCompleterParametresConnexion"));
  messages.clear();
  Parametres.Serveur = "smtps://mail.example.org";
  Courrier.Refus = "Login denied";
  EXPECT_FALSE(Slots().Communication->EnvoyerBaseAssistance(TCommandeMenu{Element}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Texte.find("Login denied"), std::string::npos);
  EXPECT_EQ(messages[0].Texte.find(MotDePasseSmtp), std::string::npos);
  EXPECT_TRUE(Courrier.Messages.empty());
}

}  // namespace
}  // namespace brevanor::test
