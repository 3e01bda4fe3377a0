// The single-user base objects and the routines over them: the open modes of a file held by
// another process or not writable by this user, consultation until the close, the offer of
// a newer recovery copy, the save with its ".bak", the copy and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "OutilsBasesVedaderir.h"
#include "common/FichierVersion10.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/RoutinesBase.h"
#include "app/application/TachesAutomatiques.h"
#include "model/orders/OrdresParametres.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {

std::string basesLire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class BasesVedaderirOuverture : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
    FermerBase();
    messages.clear();
  }
  // Another process's opening that refuses writing: the file cannot be opened for writing.
  std::unique_ptr<platform::TFluxFichierPartage> Verrouiller() {
    return std::make_unique<platform::TFluxFichierPartage>(Chemin(), platform::TAccesFichier::Lecture,
                                                           platform::TPartageFichier::RefusEcriture, false);
  }
};

}  // namespace

TEST_F(BasesVedaderirOuverture, CreatedBaseIsLoadedAndClosedFreesItsObject) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  ASSERT_NE(Base(), nullptr);
  EXPECT_TRUE(Base()->EstChargee());
  EXPECT_TRUE(application.BaseChargee(0));
  EXPECT_EQ(Base()->GetModeOuverture(), GOF_LectureEcriture);
  EXPECT_EQ(application.ModeAccesSession(), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_FALSE(application.BaseExiste(0));
}

// A file this user may not write: the consultation question; No gives up silently, Yes
// opens it read-only in consultation until the close, which asks nothing.
TEST_F(BasesVedaderirOuverture, FileNotWritableAsksForConsultation) {
  std::filesystem::permissions(Chemin(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  auto verrou = Verrouiller();
  const std::string question =
      TexteCleBase("WinFichierBaseEnLectureSeule") + "\r\n" + TexteCleBase("WinFichiEccesQuEnModeConsultation");

  reponses = {7};
  EXPECT_FALSE(OuvrirFichierBase(Chemin(), false));
  ASSERT_EQ(messages.size(), 1u);  // the question alone
  EXPECT_EQ(messages[0].Texte, question);
  EXPECT_EQ(messages[0].Boutons, 1 | 2);
  EXPECT_FALSE(application.BaseChargee(0));
  EXPECT_EQ(application.ModeAccesSession(), 1);
  EXPECT_TRUE(dialogues->Appels.empty());

  messages.clear();
  reponses = {6};
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(Base()->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(application.ModeAccesSession(), 2);
  EXPECT_TRUE(application.EnConsultation());
  // Nothing can change: the work session stays closed and a save fails.
  Base()->OuvrirSession();
  EXPECT_FALSE(Base()->GetModifiee());
  const std::string avant = basesLire(Chemin()), bakAvant = basesLire(Chemin("Lycee.bak"));
  TPossede<TResultat> sauvegarde(Base()->Enregistrer(nullptr));
  EXPECT_NE(sauvegarde, nullptr);
  EXPECT_EQ(basesLire(Chemin()), avant);
  EXPECT_EQ(basesLire(Chemin("Lycee.bak")), bakAvant);
  const TypeInfosBase infos = Base()->Infos();
  TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&application.Contexte(), "TOrdreModifierParametreBoolean"));
  ASSERT_NE(ordre, nullptr);
  ordre->SetBooleen(1, true);
  ordre->SetEntier(2, 128 + 12);
  EXPECT_NE(ordre->Executer(), nullptr);
  EXPECT_EQ(Base()->Infos(), infos);
  messages.clear();
  EXPECT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(application.ModeAccesSession(), 1);
  EXPECT_FALSE(application.ConsultationEnAttente);
}

// A file held by another process: the open-mode confirmation with the file's name and date;
// No gives up silently, Yes opens it read-only.
TEST_F(BasesVedaderirOuverture, FileLockedByAnotherProcessAsksTheOpenMode) {
  auto verrou = Verrouiller();
  EXPECT_FALSE(OuvrirFichierBase(Chemin(), false));
  ASSERT_EQ(dialogues->Appels.size(), 1u);
  EXPECT_EQ(dialogues->Appels[0].Quoi, "confirmation");
  EXPECT_EQ(dialogues->Appels[0].Fichier, Chemin());
  EXPECT_DOUBLE_EQ(dialogues->Appels[0].Date, DateFichier(Chemin()));
  EXPECT_GT(dialogues->Appels[0].Date, 40000.0);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(application.BaseExiste(0));

  dialogues->Reponses = {6};
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(Base()->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(application.ModeAccesSession(), 2);
  FermerBase();
  EXPECT_EQ(application.ModeAccesSession(), 1);
}

// Another base than the main one is opened read-only without a question and without
// changing the access mode; with nothing after read-only the open fails with its text.
TEST_F(BasesVedaderirOuverture, SecondaryBaseAndLastModeFailure) {
  auto verrou = Verrouiller();
  application.Contexte().DefinirNumeroBaseCourante(1);
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(application.Contexte().BaseExistante(1)->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(application.ModeAccesSession(), 1);
  EXPECT_TRUE(dialogues->Appels.empty());
  EXPECT_TRUE(messages.empty());
  FermerBase();

  // In consultation only read-only is tried: a file held exclusively cannot even be read.
  verrou.reset();
  auto exclusif = std::make_unique<platform::TFluxFichierPartage>(Chemin(), platform::TAccesFichier::LectureEcriture,
                                                                  platform::TPartageFichier::Exclusif, false);
  application.Contexte().DefinirNumeroBaseCourante(0);
  application.DefinirModeAcces(2);
  EXPECT_FALSE(OuvrirFichierBase(Chemin(), false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "Le fichier est utilisé par un autre processus");
  application.DefinirModeAcces(1);
}

// A ".~zok" newer than the base: Yes opens the copy, which must be saved under a new name
// (refused: it is closed); No opens the base; an older copy is not offered.
TEST_F(BasesVedaderirOuverture, NewerRecoveryCopyIsOffered) {
  const std::string copie = Chemin("Lycee.~zok");
  std::filesystem::copy_file(Chemin(), copie);
  std::filesystem::last_write_time(copie, std::filesystem::last_write_time(Chemin()) + std::chrono::minutes(5));

  dialogues->Reponses = {7};
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), true));
  ASSERT_EQ(dialogues->Appels.size(), 1u);
  EXPECT_EQ(dialogues->Appels[0].Quoi, "recuperation");
  EXPECT_EQ(dialogues->Appels[0].Fichier, Chemin());
  EXPECT_EQ(dialogues->Appels[0].Copie, copie);
  EXPECT_GT(dialogues->Appels[0].DateCopie, dialogues->Appels[0].Date);
  EXPECT_EQ(application.NomFichierBase(0), Chemin());
  FermerBase();

  // Yes, then the Save as refused: the copy is closed.
  dialogues->Appels.clear();
  dialogues->Reponses = {6};
  EXPECT_FALSE(OuvrirFichierBase(Chemin(), true));
  ASSERT_EQ(dialogues->Appels.size(), 2u);
  EXPECT_EQ(dialogues->Appels[1].Quoi, "enregistrer");
  EXPECT_FALSE(application.BaseChargee(0));

  // Yes, then saved under a new name: the work goes on there.
  dialogues->Appels.clear();
  dialogues->Reponses = {6};
  dialogues->Noms = {Chemin("Recupere")};
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), true));
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Recupere.ZOK"));
  EXPECT_TRUE(std::filesystem::exists(Chemin("Recupere.ZOK")));
  FermerBase();

  // A copy older than the base is not offered.
  std::filesystem::last_write_time(copie, std::filesystem::last_write_time(Chemin()) - std::chrono::minutes(5));
  dialogues->Appels.clear();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), true));
  EXPECT_TRUE(dialogues->Appels.empty());
  FermerBase();
}

// The save replaces the file whole, the former content kept as ".bak"; closing a modified
// base asks, and Cancel keeps it open.
TEST_F(BasesVedaderirOuverture, SaveKeepsTheFormerFileAsBakAndCloseAsks) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  const std::string avant = basesLire(Chemin());
  Base()->Infos().PasParJour = 17;
  Base()->OuvrirSession();
  ASSERT_TRUE(Base()->GetModifiee());
  ASSERT_TRUE(EnregistrerBase());
  EXPECT_FALSE(Base()->GetModifiee());
  EXPECT_EQ(basesLire(Chemin("Lycee.bak")), avant);
  EXPECT_NE(basesLire(Chemin()), avant);

  Base()->OuvrirSession();
  reponses = {2};
  EXPECT_FALSE(FermerBaseAvecConfirmation());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, TexteCleBase("WinFichier/EnregistrerModifs"));
  EXPECT_TRUE(application.BaseChargee(0));
  reponses = {7};
  EXPECT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_FALSE(application.BaseExiste(0));
}

// The copy: an existing file asked about (No copies nothing, no error), replaced whole on
// Yes; a copy onto the base's own file is refused.
TEST_F(BasesVedaderirOuverture, CopyAsksBeforeReplacingAndRefusesTheBaseItself) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  const std::string cible = Chemin("Copie.ZOK");
  std::ofstream(cible, std::ios::binary) << "ancien";
  reponses = {7};
  EXPECT_EQ(EnregistrerCopieBase(cible, true), nullptr);
  EXPECT_EQ(basesLire(cible), "ancien");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "Ce fichier existe déjà.\r\nVoulez-vous le remplacer ?");
  EXPECT_EQ(messages[0].Boutons, 1 | 2);

  reponses = {6};
  EXPECT_EQ(EnregistrerCopieBase(cible, true), nullptr);
  EXPECT_EQ(basesLire(cible), basesLire(Chemin()));
  EXPECT_FALSE(std::filesystem::exists(Chemin("Copie.bak")));
  TErreur* refus = EnregistrerCopieBase(Chemin(), false);
  ASSERT_NE(refus, nullptr);
  EXPECT_EQ(refus->Message(), "Appel EnregistrerUneCopieSous avec même fichier que la base source");
  Liberer(refus);
  // The copy opens as a base of its own.
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(cible, false));
  FermerBase();
}

// A file of the version-10 layouts opens (its blocks read by their format) and, older than
// 14, must be saved under a new name before work goes on.
TEST_F(BasesVedaderir, Version10FileOpensAndIsSavedUnderANewName) {
  const std::string ancien = Chemin("Ancien.ZOK");
  const auto octets = FichierVersion10(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0), {{"INCONNUE", {std::vector<std::uint8_t>(16, 1)}}});
  std::ofstream(ancien, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                static_cast<std::streamsize>(octets.size()));
  EXPECT_FALSE(OuvrirFichierBase(ancien, true));  // the Save as refused: closed
  EXPECT_FALSE(application.BaseChargee(0));
  ASSERT_FALSE(dialogues->Appels.empty());
  EXPECT_EQ(dialogues->Appels.back().Quoi, "enregistrer");

  dialogues->Noms = {Chemin("Converti")};
  ASSERT_TRUE(OuvrirFichierBase(ancien, true)) << (messages.empty() ? std::string() : messages[0].Texte);
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Converti.ZOK"));
  EXPECT_EQ(basesLire(ancien), std::string(octets.begin(), octets.end()));
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin("Converti.ZOK"), true));
  EXPECT_EQ(Base()->EnteteOrigine().Majeure, VersionProgrammeBase().Majeure);
  FermerBase();
}

}  // namespace brevanor::test

namespace brevanor::test {

// The message of a reading given up, by its reason: the title and text of each, the later
// version's text naming the update command only when the main menu shows it.
TEST(MessageAbandonLecture, ChaqueRaisonASonMessage) {
  const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", 15, 1, 0, 0);
  const std::string ulterieure = TexteCleBase("WinFichierVersionUlterieure") + " ZOK 2008";
  const std::string menu =
      " (Assistance > Télécharger une mise à jour)";  // the menu's captions without their accelerators
  struct {
    std::uint8_t raison;
    bool consultation, menu;
    std::string titre, texte;
  } const cas[] = {
      {1, false, false, "", TexteCleBase("WinFichierDateUlterieure")},
      {2, false, false, "", TexteCleBase("WinFichierNonEnregistree")},
      {3, false, false, TexteCleBase("WinFichierMAJZok"), ulterieure + " (www.exemple.be)"},
      {3, true, false, TexteCleBase("WinFichierMAJZokConsult"), ulterieure + " (www.exemple.be)"},
      {3, false, true, TexteCleBase("WinFichierMAJZok"), ulterieure + menu},
      {4, false, false, "", TexteCleBase("WinFichiMauvaiseVersion")},
      {5, true, false, TexteCleBase("WinFichierConsultImpossible"), TexteCleBase("WinFichierBaseNonConsult")},
      {7, false, false, "", TexteCleBase("WinFichiChargementImpossible")},
      {0, false, false, "", TexteCleBase("WinFichiChargementImpossible")},
  };
  for (const auto& c : cas) {
    TMessageAbandonLecture m;
    ASSERT_TRUE(MessageAbandonLecture(c.raison, version, c.consultation, c.menu, "www.exemple.be", m)) << int(c.raison);
    EXPECT_EQ(m.Titre, c.titre) << int(c.raison);
    EXPECT_EQ(m.Texte, c.texte) << int(c.raison);
  }
  TMessageAbandonLecture m;
  EXPECT_FALSE(MessageAbandonLecture(6, version, false, false, "", m));
}

// The base shows it with an OK button and its title; reason 6 shows nothing.
TEST_F(BasesVedaderir, LAbandonDUneLectureEstSignaleParSaRaison) {
  std::vector<std::pair<std::string, std::string>> vus;
  DialoguesDonnees(application.Contexte()).AfficherMessage =
      [&](const std::string& texte, std::uint8_t, std::uint8_t boutons, const std::string& titre) {
        EXPECT_EQ(boutons, BoutonsMessageOk);
        vus.emplace_back(titre, texte);
        return 1;
      };
  ASSERT_NE(Base(), nullptr);
  Base()->SignalerAbandonLecture(6, TVersionLogiciel{});
  EXPECT_TRUE(vus.empty());
  Base()->SignalerAbandonLecture(3, TVersionLogiciel::Nouvelle("ZOK", 16, 0, 0, 0));
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].first, TexteCleBase("WinFichierMAJZok"));
  // The distributor's site is named where a newer version is found.
  EXPECT_EQ(vus[0].second, TexteCleBase("WinFichierVersionUlterieure") + " ZOK 2008 (" + InfosBrevanor().SiteWeb + ")");
}

}  // namespace brevanor::test

namespace brevanor::test {

namespace {

// The windows around the routines and the engine's hooks, each call written in a journal.
class TFenetresRoutinesEssai : public IFenetresRoutinesBase {
 public:
  explicit TFenetresRoutinesEssai(std::vector<std::string>& journal) : Journal(journal) {}
  void OuvrirPatience(const std::string& texte, bool afficher) override {
    Journal.push_back("patience " + texte + (afficher ? " montree" : " cachee"));
  }
  void TextePatience(const std::string& texte) override { Journal.push_back("texte " + texte); }
  void FermerPatience() override { Journal.push_back("fermer patience"); }
  void ApresEnregistrement() override { Journal.push_back("apres enregistrement"); }
  void AvantFermetureBase() override { Journal.push_back("avant fermeture"); }
  void AfficherAProposEnregistrement() override { Journal.push_back("a propos"); }
  void NouvelleBasePrincipale(TNetBase& base) override {
    Journal.push_back("nouvelle base principale " + std::to_string(base.GetNumero()));
  }
  void ActualiserFenetrePrincipale() override { Journal.push_back("actualiser"); }
  std::vector<std::string>& Journal;
};

class TCrochetsMoteurEssai : public ICrochetsMoteurBase {
 public:
  explicit TCrochetsMoteurEssai(std::vector<std::string>& journal) : Journal(journal) {}
  void ApresChargerBase(TNetBase& base) override {
    Journal.push_back("moteur apres chargement " + std::to_string(base.GetNumero()));
    if (Echouer) throw std::runtime_error("conversion");
  }
  void LibererBase(TNetBase& base) override { Journal.push_back("moteur liberer " + std::to_string(base.GetNumero())); }
  std::vector<std::string>& Journal;
  bool Echouer = false;
};

// The users' subsystem: its answers set by the test, each check written in the journal.
class TConnexionBasesEssai : public IConnexionApplication {
 public:
  explicit TConnexionBasesEssai(std::vector<std::string>& journal) : Journal(journal) {}
  int DroitSurBases() override { return Droit; }
  bool ControlerConnexionBase(std::int32_t) override {
    Journal.push_back("controle connexion");
    return Accepte;
  }
  int ConnecterConsultation(std::int32_t) override {
    Journal.push_back("connexion consultation");
    if (Lever) throw std::runtime_error("base utilisateur");
    return NiveauConsultationRendu;
  }
  void BaseFermee(std::int32_t numero) override { Journal.push_back("fermee " + std::to_string(numero)); }
  std::vector<std::string>& Journal;
  int Droit = 0, NiveauConsultationRendu = NiveauConsultation;
  bool Accepte = true, Lever = false;
};

class BasesVedaderirCrochets : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    application.DefinirFenetresRoutines(std::make_unique<TFenetresRoutinesEssai>(journal));
    auto c = std::make_unique<TCrochetsMoteurEssai>(journal);
    moteur = c.get();
    application.DefinirCrochetsMoteur(std::move(c));
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
    FermerBase();
    messages.clear();
    journal.clear();
  }
  std::vector<std::string> journal;
  TCrochetsMoteurEssai* moteur = nullptr;
};

}  // namespace

// The waiting window around the open (hidden, fed by the open), the save (shown with its
// text, then the user settings' text) and Save as; the main window told after a save and
// before the close; the engine's hooks after the load and when the tables go.
TEST_F(BasesVedaderirCrochets, LesRoutinesOuvrentLaPatienceEtAppellentLesCrochets) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(journal, (std::vector<std::string>{"nouvelle base principale 0", "patience  cachee",
                                               "moteur apres chargement 0", "fermer patience"}));

  journal.clear();
  ASSERT_TRUE(EnregistrerBaseEtActualiser());
  EXPECT_EQ(journal, (std::vector<std::string>{"patience " + TexteCleBase("WinReseau/EnregistrementEnCours") + " montree",
                                               "texte " + TexteCleBase("WinReseau/EnregistrementParametresUtil"),
                                               "fermer patience", "apres enregistrement"}));

  journal.clear();
  ASSERT_TRUE(EnregistrerBaseSous(Chemin("Copie.ZOK"), false));
  EXPECT_EQ(journal, (std::vector<std::string>{"patience  cachee", "fermer patience", "apres enregistrement"}));

  journal.clear();
  ASSERT_TRUE(FermerBaseAvecConfirmation());
  EXPECT_EQ(journal, (std::vector<std::string>{"avant fermeture", "moteur liberer 0"}));
  EXPECT_TRUE(messages.empty());
}

// The displays' hooks of the main base: after its load, once the engine's hook has run, and
// when it closes, before its tables go.
class TCrochetsAffichagesEssai : public ICrochetsAffichagesBase {
 public:
  explicit TCrochetsAffichagesEssai(std::vector<std::string>& journal) : Journal(journal) {}
  void BaseOuverte(TNetBase& base) override {
    Journal.push_back("affichages ouverte " + std::to_string(base.GetNumero()));
  }
  void BaseFermee(TNetBase& base) override {
    Journal.push_back("affichages fermee " + std::to_string(base.GetNumero()));
  }
  std::vector<std::string>& Journal;
};

TEST_F(BasesVedaderirCrochets, LesCrochetsDesAffichagesSuiventLaBasePrincipale) {
  application.DefinirCrochetsAffichages(std::make_unique<TCrochetsAffichagesEssai>(journal));
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  const auto ouverte = std::find(journal.begin(), journal.end(), "affichages ouverte 0");
  ASSERT_NE(ouverte, journal.end());
  EXPECT_LT(std::find(journal.begin(), journal.end(), "moteur apres chargement 0"), ouverte);
  journal.clear();
  ASSERT_TRUE(FermerBaseAvecConfirmation());
  ASSERT_FALSE(journal.empty());
  const auto fermee = std::find(journal.begin(), journal.end(), "affichages fermee 0");
  ASSERT_NE(fermee, journal.end());
  EXPECT_LT(fermee, std::find(journal.begin(), journal.end(), "moteur liberer 0"));
  application.DefinirCrochetsAffichages(nullptr);
}

// A base freed while still loaded (at the program's end) lets its engine go, once, as a close
// does; a base closed first is not let go again when freed.
TEST_F(BasesVedaderirCrochets, UneBaseLibereeEncoreChargeeRendSonMoteur) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  journal.clear();
  EXPECT_FALSE(application.LibererBase(0));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "moteur liberer 0"), 1);
}

// The display preference of the base shows the About box before each Save as.
TEST_F(BasesVedaderirCrochets, LaBoiteAProposPrecedeLEnregistrementSousQuandLaPreferenceLeDemande) {
  auto p = std::make_unique<TParametresUtilisateurPreferences>();
  TParametresUtilisateurPreferences* preferences = p.get();
  application.DefinirParametresUtilisateur(std::move(p));
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  for (const std::uint8_t demande : {0, 1}) {
    preferences->Preferences(0).AProposAChaqueEnregistrerSous = demande;
    journal.clear();
    ASSERT_TRUE(EnregistrerBaseSous(Chemin(demande ? "Un.ZOK" : "Zero.ZOK"), false));
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front() == "a propos", demande == 1) << journal.front();
  }
  FermerBase();
  application.DefinirParametresUtilisateur(nullptr);
}

// A failed save closes the waiting window before its message; an after-load hook that fails
// leaves the base loaded.
TEST_F(BasesVedaderirCrochets, UnEchecFermeLaPatienceAvantSonMessage) {
  moteur->Echouer = true;
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_TRUE(application.BaseChargee(0));
  journal.clear();
  // A folder holds the ".bak" name: the former file cannot become the backup, the save fails
  // whole.
  std::filesystem::remove(dossier.Chemin / "Lycee.bak");
  std::filesystem::create_directories(dossier.Chemin / "Lycee.bak" / "occupe");
  EXPECT_FALSE(EnregistrerBase());
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[1], "fermer patience");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].Texte, TexteCleBase("WinFichier/EcritureImpossible"));
}

// The users' subsystem decides: a read-only right on bases opens read-only (and so in
// consultation), a refused login check fails the open silently, and in consultation the
// consultation login must answer the consultation level.
TEST_F(BasesVedaderirCrochets, LesControlesDeConnexionDecidentDeLOuverture) {
  TConnexionBasesEssai connexion(journal);
  application.ConnexionEssai = &connexion;

  connexion.Accepte = false;
  EXPECT_FALSE(OuvrirFichierBase(Chemin(), false));
  EXPECT_FALSE(application.BaseChargee(0));
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "controle connexion"), journal.end());

  connexion.Accepte = true;
  connexion.Droit = IConnexionApplication::DroitBasesLectureSeule;
  struct {
    const char* quoi;
    int niveau;
    bool lever, ouverte;
  } const cas[] = {
      {"niveau consultation", IConnexionApplication::NiveauConsultation, false, true},
      {"niveau normal", IConnexionApplication::NiveauNormal, false, false},
      {"exception", IConnexionApplication::NiveauConsultation, true, false},
  };
  for (const auto& c : cas) {
    connexion.NiveauConsultationRendu = c.niveau;
    connexion.Lever = c.lever;
    journal.clear();
    EXPECT_EQ(OuvrirFichierBase(Chemin(), false), c.ouverte) << c.quoi;
    EXPECT_NE(std::find(journal.begin(), journal.end(), "connexion consultation"), journal.end()) << c.quoi;
    if (c.ouverte) {
      EXPECT_EQ(Base()->GetModeOuverture(), GOF_LectureSeule) << c.quoi;
      EXPECT_TRUE(application.EnConsultation()) << c.quoi;
      EXPECT_NE(std::find(journal.begin(), journal.end(), "actualiser"), journal.end()) << c.quoi;
      FermerBase();
      EXPECT_NE(std::find(journal.begin(), journal.end(), "fermee 0"), journal.end()) << c.quoi;
    }
    EXPECT_FALSE(application.EnConsultation()) << c.quoi;
    EXPECT_TRUE(messages.empty()) << c.quoi;
  }
  application.ConnexionEssai = nullptr;
}

// The initial settings record of a creation is kept in the base's settings, and so in its
// file; a base created without one keeps none.
TEST_F(BasesVedaderir, LesReglagesInitiauxDUneCreationSontGardesDansLaBase) {
  TParametresInitiauxBase initiaux{};
  for (std::size_t i = 0; i < initiaux.size(); ++i) initiaux[i] = static_cast<std::uint8_t>(i + 1);
  ASSERT_TRUE(CreerNouvelleBase(Chemin(), &initiaux));
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  const std::span<const std::uint8_t> lu = BlocReglages(Base()->Infos(), ProprietaireBlocReglages::ParametresInitiaux);
  EXPECT_EQ(std::vector<std::uint8_t>(lu.begin(), lu.end()), std::vector<std::uint8_t>(initiaux.begin(), initiaux.end()));
  FermerBase();
  ASSERT_TRUE(CreerNouvelleBase(Chemin("Autre.ZOK")));
  EXPECT_TRUE(BlocReglages(Base()->Infos(), ProprietaireBlocReglages::ParametresInitiaux).empty());
  FermerBase();
}

}  // namespace brevanor::test

namespace brevanor::test {

// A file that the base demands to write fails with the lock exception, its text by the
// file's state; with the message asked the same text is shown first with OK.
TEST_F(BasesVedaderir, UnFichierQueLaBaseDoitEcrireEchoueSelonSonEtat) {
  const std::string absent = Chemin("Absent.ZOK"), protege = Chemin("Protege.ZOK"), libre = Chemin("Libre.ZOK");
  std::ofstream(protege) << "x";
  std::ofstream(libre) << "x";
  std::filesystem::permissions(protege, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  struct {
    std::string fichier, texte;
  } const cas[] = {
      {absent, "Vous ne possédez pas les droits permettant d'écrire le fichier " + absent},
      {protege, "Le fichier " + protege + " est en lecture seule."},
      {libre, "Le fichier " + libre + " est utilisé par un autre processus."},
  };
  for (const auto& c : cas) {
    for (const bool avecMessage : {false, true}) {
      messages.clear();
      std::string leve;
      try {
        SignalerFichierVerrouille(&application.Contexte(), c.fichier, avecMessage);
      } catch (const EExceptionVerrouillageFichier& e) {
        leve = e.GetResultat() != nullptr ? e.GetResultat()->Message() : "sans texte";
      }
      EXPECT_EQ(leve, c.texte) << c.fichier;
      ASSERT_EQ(messages.size(), avecMessage ? 1u : 0u) << c.fichier;
      if (avecMessage) {
        EXPECT_EQ(messages[0].Texte, c.texte);
        EXPECT_EQ(messages[0].Boutons, BoutonsMessageOk);
      }
    }
  }
}

// A base whose settings demand writing opens for writing or not at all: a file held by
// another process is told at once (once, by the base under exclusive work), with no
// open-mode confirmation, and a newer recovery copy is not offered.
TEST_F(BasesVedaderirOuverture, UneBaseQuiExigeLEcritureNOuvreQuEnEcriture) {
  const std::string verrouille = "Le fichier " + Chemin() + " est utilisé par un autre processus.";
  struct {
    const char* quoi;
    TOptionsAccesBase options;
  } const cas[] = {
      {"ecriture exigee", {.EcritureExigee = true}},
      {"travail exclusif", {.TravailExclusif = true}},
  };
  for (const auto& c : cas) {
    application.OptionsAccesNouvellesBases = c.options;
    std::vector<std::uint8_t> modes;
    application.Base(0);
    Base()->ModesOuvertureParDefaut(modes);
    EXPECT_EQ(modes, std::vector<std::uint8_t>{GOF_LectureEcriture}) << c.quoi;
    {
      auto verrou = Verrouiller();
      messages.clear();
      EXPECT_FALSE(OuvrirFichierBase(Chemin(), false)) << c.quoi;
      ASSERT_EQ(messages.size(), 1u) << c.quoi;
      EXPECT_EQ(messages[0].Texte, verrouille) << c.quoi;
      EXPECT_TRUE(dialogues->Appels.empty()) << c.quoi;
      EXPECT_FALSE(application.BaseChargee(0)) << c.quoi;
      EXPECT_EQ(application.ModeAccesSession(), 1) << c.quoi;
    }
  }
  application.OptionsAccesNouvellesBases = {.EcritureExigee = true};
  const std::string copie = Chemin("Lycee.~zok");
  std::filesystem::copy_file(Chemin(), copie);
  std::filesystem::last_write_time(copie, std::filesystem::last_write_time(Chemin()) + std::chrono::minutes(5));
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(Base()->GetModeOuverture(), GOF_LectureEcriture);
  EXPECT_TRUE(dialogues->Appels.empty());
  FermerBase();
  application.OptionsAccesNouvellesBases = {};
}

// The access options travel with the base's settings, in its file; an all-off record keeps
// no block, so a base that never set one is written as before.
TEST_F(BasesVedaderirOuverture, LesOptionsDAccesSontGardeesDansLaBase) {
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(OptionsAccesBase(Base()->Infos()), TOptionsAccesBase{});
  EXPECT_TRUE(BlocReglages(Base()->Infos(), ProprietaireBlocReglages::OptionsAcces).empty());
  const TOptionsAccesBase options{.TravailExclusif = true, .ConsultationAutorisee = true};
  DefinirOptionsAccesBase(Base()->Infos(), options);
  Base()->OuvrirSession();
  ASSERT_TRUE(EnregistrerBase());
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  EXPECT_EQ(OptionsAccesBase(Base()->Infos()), options);
  DefinirOptionsAccesBase(Base()->Infos(), {});
  EXPECT_TRUE(BlocReglages(Base()->Infos(), ProprietaireBlocReglages::OptionsAcces).empty());
  FermerBase();
}

// In consultation a base is read only when its settings allow consultation, and then only
// after the consultation login answers the consultation level.
TEST_F(BasesVedaderirCrochets, EnConsultationLesReglagesDeLaBaseAutorisentSaLecture) {
  TConnexionBasesEssai connexion(journal);
  application.ConnexionEssai = &connexion;
  for (const bool autorisee : {false, true}) {
    ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
    DefinirOptionsAccesBase(Base()->Infos(), {.ConsultationAutorisee = autorisee});
    Base()->OuvrirSession();
    ASSERT_TRUE(EnregistrerBase());
    FermerBase();
    struct {
      int niveau;
      bool ouverte;
    } const niveaux[] = {{IConnexionApplication::NiveauConsultation, autorisee},
                         {IConnexionApplication::NiveauNormal, false}};
    for (const auto& n : niveaux) {
      application.DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
      connexion.NiveauConsultationRendu = n.niveau;
      messages.clear();
      journal.clear();
      EXPECT_EQ(OuvrirFichierBase(Chemin(), false), n.ouverte) << autorisee << " " << n.niveau;
      const bool login = std::find(journal.begin(), journal.end(), "connexion consultation") != journal.end();
      EXPECT_EQ(login, autorisee) << n.niveau;
      if (!autorisee) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Texte, TexteCleBase("WinFichier/PasConsult"));
      }
      if (n.ouverte) FermerBase();
      application.DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
    }
  }
  application.ConnexionEssai = nullptr;
}

// The version record of the file read is kept whole in the base's settings, the one of an
// older file included; such a file, whose settings hold no block, keeps every access option
// off.
TEST_F(BasesVedaderir, LaVersionDuFichierLuEstGardeeDansLesReglages) {
  const std::string ancien = Chemin("Ancien.ZOK");
  const TVersionLogiciel onze = TVersionLogiciel::Nouvelle("ZOK", 11, 2, 3, 4);
  const auto octets = FichierVersion10(onze, {});
  std::ofstream(ancien, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                static_cast<std::streamsize>(octets.size()));
  ASSERT_TRUE(OuvrirFichierBase(ancien, false));
  TVersionLogiciel lue{};
  ASSERT_TRUE(VersionFichierBase(Base()->Infos(), lue));
  EXPECT_EQ(std::memcmp(&lue, &onze, TVersionLogiciel::Taille), 0);
  EXPECT_EQ(OptionsAccesBase(Base()->Infos()), TOptionsAccesBase{});
  FermerBase();

  ASSERT_TRUE(CreerNouvelleBase(Chemin()));
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  ASSERT_TRUE(VersionFichierBase(Base()->Infos(), lue));
  EXPECT_TRUE(TVersionLogiciel::Egales(lue, Base()->EnteteOrigine(), 4));
  EXPECT_EQ(lue.Produit(), Base()->EnteteOrigine().Produit());
  FermerBase();
}

// Under the debug option only, an error of a load or a save is shown titled
// "Erreur Base de données" with its text; a result that is no error never is.
TEST_F(BasesVedaderirOuverture, LesErreursDeBaseSontSignaleesSousLOptionDeDebogage) {
  static bool option = false;
  InstallerOptionDebugErreursBase([] { return option; });
  for (const bool actif : {false, true}) {
    option = actif;
    application.Notices.clear();
    TPossede<TErreur> erreur(Creer<TErreur>("Table absente"));
    SignalerErreurs(erreur.get());
    TPossede<TResultat> succes(Creer<TResultat>());
    SignalerErreurs(succes.get());
    SignalerErreurs(nullptr);
    EXPECT_EQ(application.Notices, actif ? std::vector<std::string>{"erreur Erreur Base de données : Table absente"}
                                         : std::vector<std::string>{});

    // A save that fails on a base opened read only.
    std::filesystem::permissions(Chemin(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    auto verrou = Verrouiller();
    reponses = {6};
    ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
    application.Notices.clear();
    TPossede<TResultat> sauvegarde(Base()->Enregistrer(nullptr));
    ASSERT_NE(sauvegarde, nullptr);
    ASSERT_TRUE(sauvegarde->EstErreur());
    ASSERT_EQ(application.Notices.size(), actif ? 1u : 0u);
    if (actif)
      EXPECT_EQ(application.Notices[0].rfind("erreur Erreur Base de données : " + sauvegarde->Message(), 0), 0u)
          << application.Notices[0];
    FermerBase();
    verrou.reset();

    // A reading given up: a file whose block count runs past its end.
    auto octets = FichierVersion10(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0), {});
    EcrireU32Version10(octets, 20 + TVersionLogiciel::Taille, 0x7FFFFFFF);
    std::ofstream(Chemin("Abime.ZOK"), std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    application.Notices.clear();
    EXPECT_FALSE(OuvrirFichierBase(Chemin("Abime.ZOK"), false));
    ASSERT_EQ(application.Notices.size(), actif ? 1u : 0u);
    if (actif) {
      EXPECT_EQ(application.Notices[0].rfind("erreur Erreur Base de données : ", 0), 0u) << application.Notices[0];
      EXPECT_NE(application.Notices[0].find("LireDonnee : Erreur lecture de l'entête"), std::string::npos)
          << application.Notices[0];
    }
    std::filesystem::permissions(Chemin(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  InstallerOptionDebugErreursBase(nullptr);
  EXPECT_FALSE(OptionDebugErreursBase());
}

}  // namespace brevanor::test
