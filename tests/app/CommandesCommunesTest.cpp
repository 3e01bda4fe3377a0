// The menu commands of later subsystems: each handler of the table reaches its slot of the
// application, whose default names the item; the arguments made from the items' Tags; the
// iCalendar word of a display; the SMS order page as a safe https address; the consultable
// copy of a base and its folder kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "OutilsBasesVedaderir.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/RoutinesBase.h"
#include "common/ReglagesTemporaires.h"
#include "netbase/ControleBase.h"

namespace brevanor::test {
namespace {

class CommandesCommunes : public ::testing::Test {
 protected:
  void SetUp() override {
    DialoguesDonnees(application.Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                        std::uint8_t) {
      messages.push_back(texte);
      return 1;
    };
    DeclarerCommandesSousSystemes(gestionnaires, {[this] { ++vidages; }, [this] { ++actualisations; }});
  }
  // The first item of both menus whose handler has that name.
  const TElementMenu* ItemDe(const std::string& gestionnaire) const {
    for (const std::string& menu : modele.Menus())
      for (std::vector<std::string> aVoir{menu}; !aVoir.empty();) {
        const TElementMenu& e = modele.Item(aVoir.front());
        aVoir.erase(aVoir.begin());
        if (e.Gestionnaire == gestionnaire) return &e;
        aVoir.insert(aVoir.begin(), e.Enfants.begin(), e.Enfants.end());
      }
    return nullptr;
  }

  TDossierEssai dossier;
  TApplicationEssai application{dossier.Texte()};
  TModeleMenus modele = CreerModeleMenus();
  TGestionnairesMenus gestionnaires;
  std::vector<std::string> messages;
  int vidages = 0, actualisations = 0;
};

// The exchanges answering from the test, each call noted with its mode and kind.
class TEchangesEssai : public ICommandesEchanges {
 public:
  bool ExporterParGenre(const TCommandeMenu& c) override { return Noter("export", c); }
  bool ExporterMORVANE(const TCommandeMenu& c) override { return Noter("morvane", c); }
  bool ImporterDonneesGEP(const TCommandeMenu& c) override { return Noter("gep", c); }
  bool MettreAJourEnseignantsGEP(const TCommandeMenu& c) override { return Noter("enseignants", c); }
  bool ImporterNouveauxElevesGEP(const TCommandeMenu& c) override { return Noter("nouveaux", c); }
  bool ExporterSTSWeb(const TCommandeMenu& c) override { return Noter("sts", c); }
  bool Noter(const std::string& quoi, const TCommandeMenu& c) {
    Appels.push_back(quoi + " " + c.Element.Nom + " " + std::to_string(c.Mode) + " " + std::to_string(c.Genre));
    return Reussite;
  }
  std::vector<std::string> Appels;
  bool Reussite = true;
};

// Every handler of the table, run from its first item: the message names the item's caption,
// and what follows the operation follows it (the kept courses emptied, the list refreshed
// only when the operation succeeded or always).
TEST_F(CommandesCommunes, ChaqueCommandeNonConstruiteNommeSonElement) {
  for (const TCommandeSousSysteme& ligne : CommandesSousSystemes()) {
    const TElementMenu* e = ItemDe(ligne.Gestionnaire);
    ASSERT_NE(e, nullptr) << ligne.Gestionnaire;
    ASSERT_NE(gestionnaires.Trouver(ligne.Gestionnaire), nullptr) << ligne.Gestionnaire;
    messages.clear();
    vidages = actualisations = 0;
    const bool accessible = modele.Accessible(e->Nom);  // not the hidden ones
    EXPECT_EQ(ExecuterMenuParNom(modele, e->Nom, gestionnaires),
              accessible ? TResultatMenu::Execute : TResultatMenu::Refuse) << e->Nom;
    if (!accessible) continue;
    ASSERT_EQ(messages.size(), 1u) << e->Nom;
    EXPECT_EQ(messages[0], "Commande non disponible dans cette version : " + LegendeSansAccelerateur(e->Legende));
    EXPECT_EQ(vidages, ligne.Suite == TSuiteCommande::ViderCours ? 1 : 0) << e->Nom;
    EXPECT_EQ(actualisations, ligne.Suite == TSuiteCommande::ActualiserListe ? 1 : 0) << e->Nom;
  }
  messages.clear();
  ASSERT_EQ(ExecuterMenuParNom(modele, "CmdConvertirunebase", gestionnaires), TResultatMenu::Execute);
  EXPECT_EQ(messages, (std::vector<std::string>{"Commande non disponible dans cette version : Convertir une base ..."}));
}

// A slot filled by its subsystem takes the commands, with the mode and kind each handler
// makes of its item; an item whose Tag names nothing does nothing.
TEST_F(CommandesCommunes, UnSlotRempliRecoitLeModeEtLeGenreDeLElement) {
  auto echanges = std::make_unique<TEchangesEssai>();
  TEchangesEssai* essai = echanges.get();
  CommandesApplication(application).Echanges = std::move(echanges);
  for (const char* nom : {"CmdExporterVersVS589", "CmdExporterVersPROSEC", "CmdPreparerBasePourMorVane",
                          "CmdPreparerBasePourMorVaneAv5", "CmdImporterDonneesPROSEC", "MettrejourlesdonnesenseignantsVS1",
                          "ExportersanslassistantSTSWEB"})
    ASSERT_EQ(ExecuterMenuParNom(modele, nom, gestionnaires), TResultatMenu::Execute) << nom;
  EXPECT_EQ(essai->Appels, (std::vector<std::string>{
                               "export CmdExporterVersVS589 0 1", "export CmdExporterVersPROSEC 0 5",
                               "morvane CmdPreparerBasePourMorVane 0 6", "morvane CmdPreparerBasePourMorVaneAv5 0 6",
                               "gep CmdImporterDonneesPROSEC 2 4", "enseignants MettrejourlesdonnesenseignantsVS1 3 2",
                               "sts ExportersanslassistantSTSWEB 9 0"}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(actualisations, 1);  // the teachers' update succeeded

  // A failed update refreshes nothing; the import of new students refreshes the list always.
  essai->Reussite = false;
  actualisations = 0;
  (void)ExecuterMenuParNom(modele, "MettrejourlesdonnesenseignantsVS1", gestionnaires);
  EXPECT_EQ(actualisations, 0);
  (void)ExecuterMenuParNom(modele, "CmdImporterNouveauxElevesGEP", gestionnaires);
  EXPECT_EQ(actualisations, 1);

  // Tags that name no export, no column import, no SCONET reading: nothing runs, nothing shows.
  essai->Appels.clear();
  for (const auto& [nom, tag] : std::map<std::string, std::int32_t>{
           {"CmdExporterVersPROSEC", 2}, {"CmdImporterASCII", 3}, {"CmdImporterElevesSTSWEB", 4}, {"CmdExporterVersKLUDA", 3}}) {
    modele.Item(nom).Tag = tag;
    vidages = 0;
    EXPECT_EQ(ExecuterMenuParNom(modele, nom, gestionnaires), TResultatMenu::Execute) << nom;
    EXPECT_EQ(vidages, 0) << nom;
  }
  EXPECT_TRUE(essai->Appels.empty());
  EXPECT_TRUE(messages.empty());
}

// The STSWEB engine as the test gives it: its operations noted, its answer chosen.
class TImportExportCommandeEssai : public TImportExport {
 public:
  explicit TImportExportCommandeEssai(std::vector<std::string>& appels) : Appels(appels) {}
  ~TImportExportCommandeEssai() override { Appels.push_back("liberer"); }
  bool Executer(std::int32_t source, std::int32_t operation) override {
    Appels.push_back("executer " + std::to_string(source) + " " + std::to_string(operation));
    return false;
  }
  std::vector<std::string>& Appels;
};

// The import of an STS export file: not available until the exchange gives its engine, then
// the engine's operation 10 from the STS side and its answer.
TEST_F(CommandesCommunes, ImportExportSTSAttendLeMoteurDeLEchange) {
  const TElementMenu& e = modele.Item("CmdImporterZOZ_STS");
  const TGestionnaireMenu* commande = gestionnaires.Trouver("CmdImporterZOZ_STSClick");
  ASSERT_NE(commande, nullptr);
  (*commande)(e);
  EXPECT_EQ(messages, (std::vector<std::string>{"Commande non disponible dans cette version : Importer un fichier d'export vers STS"}));

  messages.clear();
  std::vector<std::string> appels;
  CommandesApplication(application).CreationImportExport = [&appels] {
    return std::make_unique<TImportExportCommandeEssai>(appels);
  };
  (*commande)(e);
  EXPECT_EQ(appels, (std::vector<std::string>{"executer 0 10", "liberer"}));
  EXPECT_TRUE(messages.empty());
}

// The feature settings editor's records and option editor as the test gives them: the
// editor's showing noted, the user cancels.
class TFonctionnalitesCommandeEssai : public IApplicationFonctionnalites {
 public:
  TypeFonctionnalites FonctionnalitesParDefaut() override { return {}; }
  TypeFonctionnalites LireFonctionnalites() override { return {}; }
  void EcrireFonctionnalites(const TypeFonctionnalites&) override {}
  void EcrireFonctionnalitesEffectives(const TypeFonctionnalites&) override {}
  void CalculerFonctionnalitesEffectives() override {}
  void ActualiserMenuPrincipal() override {}
  void ActualiserFenetrePrincipale() override {}
  void ReactiverAffichageCourant() override {}
};
class TEditeurOptionsCommandeEssai : public IEditeurOptions {
 public:
  explicit TEditeurOptionsCommandeEssai(std::vector<std::string>& appels) : Appels(appels) {}
  void DeclarerBooleen(std::string_view, std::uint8_t&, bool, std::int32_t) override {}
  void DeclarerEnsemble(std::string_view, std::uint8_t&, std::uint8_t, std::span<const std::string_view>, std::int32_t) override {}
  bool Montrer(const std::string& titre) override {
    Appels.push_back(titre);
    return false;
  }
  std::vector<std::string>& Appels;
};

// The feature settings editor: its items only in the developer menus, which show in debug
// mode for an administrator; not available until the records and the option editor are
// given; then the editor shows.
TEST_F(CommandesCommunes, ParametrageFonctionnalitesDansLesMenusDeveloppeur) {
  for (const char* nom : {"CmdParametrageFonctionnalites", "CmdParametrageFonctionnalites2"})
    EXPECT_EQ(ExecuterMenuParNom(modele, nom, gestionnaires), TResultatMenu::Refuse) << nom;
  EXPECT_TRUE(messages.empty());

  const TModeleMenus developpeur = CreerModeleMenus({.MenusDeveloppeur = true});
  ASSERT_EQ(ExecuterMenuParNom(developpeur, "CmdParametrageFonctionnalites", gestionnaires), TResultatMenu::Execute);
  EXPECT_EQ(messages, (std::vector<std::string>{"Commande non disponible dans cette version : Fonctionnalités"}));

  messages.clear();
  std::vector<std::string> appels;
  TCommandesApplication& slots = CommandesApplication(application);
  slots.Fonctionnalites = std::make_unique<TFonctionnalitesCommandeEssai>();
  slots.CreationEditeurOptions = [&appels] { return std::make_unique<TEditeurOptionsCommandeEssai>(appels); };
  ASSERT_EQ(ExecuterMenuParNom(developpeur, "CmdParametrageFonctionnalites2", gestionnaires), TResultatMenu::Execute);
  EXPECT_EQ(appels, (std::vector<std::string>{"Paramétrage des fonctionnalités"}));
  EXPECT_TRUE(messages.empty());
}

TEST(CommandesCommunesArguments, MotsDesCalendriersEtGenresDesExports) {
  const std::map<std::uint8_t, std::string> mots{{0, ""}, {1, ""}, {2, "PROF"}, {3, ""}, {4, "ELEVE"}, {5, ""}, {6, "SALLE"}, {7, ""}};
  for (const auto& [genre, mot] : mots) EXPECT_EQ(MotExportCalendrier(genre), mot) << int(genre);
  const std::map<std::int32_t, std::optional<std::int32_t>> genres{
      {0, std::nullopt}, {1, 1}, {2, std::nullopt}, {3, 6}, {4, 6}, {5, std::nullopt}, {10, 5}, {11, std::nullopt}};
  for (const auto& [tag, genre] : genres) EXPECT_EQ(GenreExportParTag(tag), genre) << tag;
  std::int32_t mode = -1, genre = -1;
  ModeImportDonneesGEP(12, mode, genre);
  EXPECT_EQ(std::make_pair(mode, genre), std::make_pair(2, 4));
  ModeImportDonneesGEP(2, mode, genre);
  EXPECT_EQ(std::make_pair(mode, genre), std::make_pair(2, 2));
}

// The order page opens only as an https address with a host; its query is escaped name by
// name and value by value, so that nothing in the contact record changes what it asks.
TEST(CommandesCommunesArguments, LaPageDeCommandeDesSMSEstUneAdresseHttpsEchappee) {
  struct TCas {
    std::string Page, Suffixe, Attendu;
  };
  const TCas cas[] = {
      {"https://distributeur.example/telechargement", "?sms=1", "https://distributeur.example/telechargement?sms=1"},
      {"HTTPS://distributeur.example", "", "https://distributeur.example"},
      {"https://d.example/t", "?nom=Lycée d'été&x=a;b&ok=%20", "https://d.example/t?nom=Lyc%C3%A9e%20d%27%C3%A9t%C3%A9&x=a%3Bb&ok=%20"},
      {"https://d.example/t", "sms=1&&cle", "https://d.example/t?sms=1&&cle"},
      {"http://d.example/t", "?sms=1", ""},
      {"file:///etc/passwd", "", ""},
      {"javascript:alert(1)", "", ""},
      {"https://", "?sms=1", ""},
      {"https:///chemin", "", ""},
      {"https://moi@d.example/", "", ""},
      {"https://d.example/t?deja=1", "?sms=1", ""},
      {"https://d.example/t; rm -rf ~", "", ""},
      {"https://d.example/t", "?sms=1\n#x", ""},
      {"", "?sms=1", ""},
  };
  for (const TCas& c : cas) {
    TypeInfosBrevanor infos;
    infos.PageTelechargement = c.Page;
    infos.SuffixeCommandeSMS = c.Suffixe;
    EXPECT_EQ(AdresseCommandeSMSSure(infos), c.Attendu) << c.Page << c.Suffixe;
  }
  // The distribution's own record gives an address that opens.
  EXPECT_EQ(AdresseCommandeSMSSure(InfosBrevanor()).rfind("https://", 0), 0u);
}

class CommandesCommunesBase : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    InitialiserRegistre(TVersionLogiciel::Nouvelle("ZOK", 14, 0, 3, 1), 10);  // the session values, in the test's settings
    std::filesystem::create_directories(dossier.Chemin / "consultables");
    std::filesystem::create_directories(dossier.Chemin / "Autre");
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
  }
  void TearDown() override {
    FermerBase();
    LibererRegistre();
  }
  TReglagesTemporaires reglages;
};

// The consultable copy: the dialog starts in the kept folder with the base's name, the copy
// is written where the user chose, and that folder is kept for the next time; a cancel
// writes nothing and keeps the folder; the same folder in another case is not written again.
TEST_F(CommandesCommunesBase, LaVersionConsultableGardeSonDossier) {
  const std::string consultables = (dossier.Chemin / "consultables").string() + "/";
  EcrireValeurSession("RepertoireBaseConsultable", consultables);
  dialogues->Noms = {Chemin("Autre/Lycee consultable")};
  ASSERT_TRUE(EnregistrerVersionConsultable(application));
  ASSERT_EQ(dialogues->Appels.size(), 1u);
  EXPECT_EQ(dialogues->Appels[0].Fichier, consultables + "Lycee.ZOK");
  EXPECT_TRUE(std::filesystem::is_regular_file(Chemin("Autre/Lycee consultable.ZOK")));
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Autre/Lycee consultable.ZOK"));
  EXPECT_EQ(LireValeurSession("RepertoireBaseConsultable"), Chemin("Autre") + "/");

  dialogues->Appels.clear();
  EXPECT_FALSE(EnregistrerVersionConsultable(application));  // cancelled
  ASSERT_EQ(dialogues->Appels.size(), 1u);
  EXPECT_EQ(dialogues->Appels[0].Fichier, Chemin("Autre/Lycee consultable.ZOK"));
  EXPECT_EQ(LireValeurSession("RepertoireBaseConsultable"), Chemin("Autre") + "/");

  EcrireValeurSession("RepertoireBaseConsultable", Chemin("AUTRE") + "/");
  dialogues->Noms = {Chemin("Autre/Deux.ZOK")};
  ASSERT_TRUE(EnregistrerVersionConsultable(application));
  EXPECT_EQ(LireValeurSession("RepertoireBaseConsultable"), Chemin("AUTRE") + "/");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace brevanor::test
