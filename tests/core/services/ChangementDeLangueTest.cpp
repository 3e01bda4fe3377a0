#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ServeurHttpLocal.h"
#include "core/services/ChangementDeLangue.h"
#include "platform/ModulesDeDonnees.h"
#include "platform/Telechargement.h"
#include "platform/Texte.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t FrancaisFrance = 0x040C;

class TJournalLignes : public TJournal {
 public:
  void Ajouter(const std::string& ligne) override { lignes.push_back(ligne); }
  std::vector<std::string> lignes;
};

// A listener that writes down what it is asked: the content of the module it prepares, and
// whether the module it applies is then the installed one.
class TEcouteur : public TObjetInterfacable, public INotifiableChangementDeLangue {
  BV_CLASSE(TEcouteur)

 public:
  TEcouteur() = default;
  TEcouteur(std::string nom, bool accepte, std::vector<std::string>* appels)
      : nom_(std::move(nom)), accepte_(accepte), appels_(appels) {}
  bool Preparer(THandleModule module) override {
    const auto contenu = platform::ContenuModuleDeDonnees(module);
    appels_->push_back(nom_ + " prépare " + (contenu ? *contenu : "?"));
    return accepte_;
  }
  void Appliquer(THandleModule module) override {
    appels_->push_back(nom_ + " applique " + (module == platform::ModuleDeRessources() ? "l'installé" : "un autre"));
  }

 private:
  std::string nom_;
  bool accepte_ = true;
  std::vector<std::string>* appels_ = nullptr;
};

class TVariable {
 public:
  explicit TVariable(const char* nom) : nom_(nom) {
    if (const char* v = std::getenv(nom)) ancienne_ = v;
  }
  ~TVariable() {
    if (ancienne_) ::setenv(nom_, ancienne_->c_str(), 1);
    else ::unsetenv(nom_);
  }
  void Fixer(const std::string& valeur) const {
    if (valeur.empty()) ::unsetenv(nom_);
    else ::setenv(nom_, valeur.c_str(), 1);
  }

 private:
  const char* nom_;
  std::optional<std::string> ancienne_;
};

}  // namespace

BV_DEFINIR_CLASSE(TEcouteur, TObjetInterfacable, INotifiableChangementDeLangue)

namespace {

// A folder of the test's own stands for the executable's folder, and another for the
// user's data folder. The module's state is ended before and after each test: the listeners
// are the test's own (the translation dictionary, which refuses a module without a
// translation list, is not one of them).
class ChangementDeLangue : public ::testing::Test {
 protected:
  void SetUp() override {
    TImplChangementDeLangue::Terminer();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = fs::path(::testing::TempDir()) /
               ("brevanor-langue-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dossier_);
    fs::create_directories(Exe());
    xdg_.Fixer((dossier_ / "donnees").string());
    TImplChangementDeLangue::FixerRepertoireExecutable(Exe().string());
  }
  void TearDown() override {
    TImplChangementDeLangue::Terminer();
    TModuleDeRessources::SetTailleMaximale(TModuleDeRessources::TailleMaximaleParDefaut);
    EXPECT_EQ(platform::NombreModulesDeDonnees(), 0u);
    std::error_code ec;
    fs::remove_all(dossier_, ec);
  }

  fs::path Exe() const { return dossier_ / "exe"; }
  fs::path DossierTemporaire() const { return dossier_ / "donnees" / "brevanor"; }
  std::string Chemin(const std::string& nom) const { return (Exe() / nom).string(); }

  void Ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(Exe() / nom, std::ios::binary) << contenu;
  }
  static std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Writes "Config.lng" (Windows-1252, as the installer does) and has it read again.
  void Configurer(const std::string& utf8) const {
    Ecrire("Config.lng", platform::VersAnsi(utf8));
    TImplChangementDeLangue::FixerRepertoireExecutable(Exe().string());
  }
  TEcouteur* Ecouteur(const std::string& nom, bool accepte) {
    ecouteurs_.push_back(CreerPossede<TEcouteur>(nom, accepte, &appels_));
    return ecouteurs_.back().get();
  }
  std::string ContenuInstalle() const {
    const auto c = platform::ContenuModuleDeDonnees(platform::ModuleDeRessources());
    return c ? *c : "(aucun)";
  }

  fs::path dossier_;
  TVariable xdg_{"XDG_DATA_HOME"};
  std::vector<std::string> appels_;
  std::vector<TPossede<TEcouteur>> ecouteurs_;  // freed after TearDown has ended the list
};

TEST_F(ChangementDeLangue, LocaleOfTheUserAndOfAnIdentifier) {
  const TVariable lcAll("LC_ALL"), lcMessages("LC_MESSAGES"), lang("LANG");
  struct Cas {
    std::string all, messages, lang, langue, pays;
  };
  for (const Cas& c : std::vector<Cas>{{"", "", "fr_FR.UTF-8", "fr", "FR"},
                                       {"de_CH.UTF-8@euro", "en_GB", "fr_FR", "de", "CH"},
                                       {"", "en_GB", "fr_FR", "en", "GB"},
                                       {"C", "", "en_US", "fr", "FR"},
                                       {"", "", "POSIX", "fr", "FR"},
                                       {"", "", "", "fr", "FR"},
                                       {"", "", "pt", "pt", ""}}) {
    SCOPED_TRACE(c.all + "|" + c.messages + "|" + c.lang);
    lcAll.Fixer(c.all);
    lcMessages.Fixer(c.messages);
    lang.Fixer(c.lang);
    EXPECT_EQ(TImplChangementDeLangue::InfoLocale(0, platform::TGenreInfoLocale::LangueIso639), c.langue);
    EXPECT_EQ(TImplChangementDeLangue::InfoLocale(0, platform::TGenreInfoLocale::PaysIso3166), c.pays);
  }
  EXPECT_EQ(platform::InfoLocale(FrancaisFrance, platform::TGenreInfoLocale::LangueIso639), "fr");
  EXPECT_EQ(platform::InfoLocale(FrancaisFrance, platform::TGenreInfoLocale::PaysIso3166), "FR");
  EXPECT_EQ(platform::InfoLocale(0x0807, platform::TGenreInfoLocale::LangueIso639), "de");
  EXPECT_EQ(platform::InfoLocale(0x0807, platform::TGenreInfoLocale::PaysIso3166), "CH");

  // Locale 0 follows the environment when the module is chosen.
  Configurer("en=en.lng\r\nfr=fr.lng");
  lcAll.Fixer("en_US.UTF-8");
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Chemin("en.lng"));
  lcAll.Fixer("");
  lang.Fixer("");
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(0), Chemin("fr.lng"));
}

TEST_F(ChangementDeLangue, TheFirstMatchingLineChoosesTheModule) {
  EXPECT_EQ(TImplChangementDeLangue::FichierModule(FrancaisFrance), "");  // no Config.lng
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Defaut=defaut.lng\r\nfr-FR=fr.lng\r\n", "defaut.lng"},
      {"en-US=en.lng\r\nfr-FR=fr.lng\r\nDefaut=d.lng", "fr.lng"},
      {"sans égal\r\nfr=langue.lng\r\nfr-FR=pays.lng", "langue.lng"},
      {"fr-FR=fr.lng\nDefaut=d.lng", "fr.lng"},
      {"Défaut=x.lng\r\nfr-FR=modulé.lng", "modulé.lng"},
      {"defaut=x.lng\r\nen=en.lng\r\nfr-BE=be.lng", ""},
      {"", ""},
  };
  for (const auto& [configuration, module] : cas) {
    SCOPED_TRACE(configuration);
    Configurer(configuration);
    EXPECT_EQ(TImplChangementDeLangue::FichierModule(FrancaisFrance), module.empty() ? "" : Chemin(module));
  }
}

TEST_F(ChangementDeLangue, OptionKeysCountOnlyAfterALineBreak) {
  struct Cas {
    std::string configuration, chemin;
    bool menu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"CheminMiseAJour=https://a/\r\nMenuChangementDeLangue=Visible", "", true},
           {"Defaut=x\r\nCheminMiseAJour=https://a/b/\r\nfr=y", "https://a/b/", false},
           {"MenuChangementDeLangue=Visible\r\nCheminMiseAJour=https://a/", "https://a/", false},
           {"x=y\r\nMenuChangementDeLangue=Visibles", "", true},
           {"x=y\r\ncheminmiseajour=https://a/\r\nmenuchangementdelangue=Visible", "", false},
       }) {
    SCOPED_TRACE(c.configuration);
    Configurer(c.configuration);
    EXPECT_EQ(TImplChangementDeLangue::LireCheminMiseAJour(), c.chemin);
    EXPECT_EQ(TChangementDeLangue::MenuChangementDeLangueVisible(), c.menu);
  }
}

TEST_F(ChangementDeLangue, ListenersAreHeldOnceInOrderOfRegistration) {
  TEcouteur* a = Ecouteur("A", true);
  TEcouteur* b = Ecouteur("B", true);
  EXPECT_TRUE(TChangementDeLangue::AjouterNotifiable(a));
  EXPECT_FALSE(TChangementDeLangue::AjouterNotifiable(a));
  EXPECT_TRUE(TChangementDeLangue::AjouterNotifiable(b));
  EXPECT_TRUE(TChangementDeLangue::SupprimerNotifiable(a));
  EXPECT_FALSE(TChangementDeLangue::SupprimerNotifiable(a));
  EXPECT_TRUE(TChangementDeLangue::AjouterNotifiable(a));
  EXPECT_FALSE(TChangementDeLangue::AjouterNotifiable(nullptr));

  Configurer("Defaut=module.lng");
  Ecrire("module.lng", "un");
  TJournalLignes journal;
  EXPECT_TRUE(TChangementDeLangue::ChargerLangue(FrancaisFrance, &journal));
  EXPECT_EQ(appels_, (std::vector<std::string>{"B prépare un", "A prépare un", "B applique l'installé",
                                               "A applique l'installé"}));
  EXPECT_EQ(journal.lignes, std::vector<std::string>{"Chargement de " + Chemin("module.lng")});
  EXPECT_EQ(ContenuInstalle(), "un");

  // A new installation frees the module it replaces.
  Ecrire("module.lng", "deux");
  EXPECT_TRUE(TChangementDeLangue::ChargerLangue(FrancaisFrance, nullptr));
  EXPECT_EQ(ContenuInstalle(), "deux");
  EXPECT_EQ(platform::NombreModulesDeDonnees(), 1u);

  EXPECT_TRUE(TChangementDeLangue::SupprimerNotifiable(a));
  EXPECT_TRUE(TChangementDeLangue::SupprimerNotifiable(b));
  EXPECT_FALSE(TChangementDeLangue::SupprimerNotifiable(b));
}

TEST_F(ChangementDeLangue, ARefusalOrAMissingFileLeavesTheInstalledModule) {
  Configurer("fr-FR=module.lng");
  Ecrire("module.lng", "un");
  ASSERT_TRUE(TChangementDeLangue::ChargerLangue(FrancaisFrance, nullptr));
  const THandleModule installe = platform::ModuleDeRessources();

  TChangementDeLangue::AjouterNotifiable(Ecouteur("A", true));
  TChangementDeLangue::AjouterNotifiable(Ecouteur("B", false));
  TChangementDeLangue::AjouterNotifiable(Ecouteur("C", true));
  Ecrire("module.lng", "deux");
  EXPECT_FALSE(TChangementDeLangue::ChargerLangue(FrancaisFrance, nullptr));
  EXPECT_EQ(appels_, (std::vector<std::string>{"A prépare deux", "B prépare deux"}));
  EXPECT_EQ(platform::ModuleDeRessources(), installe);
  EXPECT_EQ(ContenuInstalle(), "un");
  EXPECT_EQ(platform::NombreModulesDeDonnees(), 1u);

  appels_.clear();
  Configurer("fr-FR=absent.lng");
  EXPECT_FALSE(TChangementDeLangue::ChargerLangue(FrancaisFrance, nullptr));
  Configurer("en-US=module.lng");
  EXPECT_FALSE(TChangementDeLangue::ChargerLangue(FrancaisFrance, nullptr));
  EXPECT_TRUE(appels_.empty());
  EXPECT_EQ(ContenuInstalle(), "un");
}

TEST_F(ChangementDeLangue, OnlyHttpsOrTheLoopbackHostIsFetched) {
  for (const auto& [adresse, permise] : std::vector<std::pair<std::string, bool>>{
           {"https://exemple.fr/langues/m.lng", true},
           {"http://127.0.0.1:8080/m.lng", true},
           {"http://127.8.9.1/m.lng", true},
           {"http://LocalHost/m.lng", true},
           {"http://[::1]:80/m.lng", true},
           {"http://exemple.fr/m.lng", false},
           {"http://128.0.0.1/m.lng", false},
           {"http://127.0.0.1.exemple.fr/m.lng", false},
           {"http://[::2]/m.lng", false},
           {"ftp://127.0.0.1/m.lng", false},
           {"file:///etc/passwd", false},
           {"exemple.fr/m.lng", false},
       })
    EXPECT_EQ(platform::AdresseTelechargeable(adresse), permise) << adresse;

  Ecrire("module.lng", "ancien");
  TServeurHttpLocal serveur({{"/module.lng", {200, "nouveau"}},
                             {"/module.lng.sha256", {200, platform::Sha256Hex("nouveau")}}});
  ASSERT_FALSE(serveur.Adresse().empty());
  // The server speaks plain http: an https address to it fails the secure handshake.
  std::string https = serveur.Adresse();
  https.replace(0, 4, "https");
  for (const std::string& prefixe : {std::string("http://192.0.2.1/"), https + "/"}) {
    TPossede<TModuleDeRessources> m = CreerPossede<TModuleDeRessources>(Chemin("module.lng"), nullptr);
    EXPECT_FALSE(m->MettreAJour(prefixe)) << prefixe;
  }
  EXPECT_EQ(Lire(Chemin("module.lng")), "ancien");
  EXPECT_TRUE(serveur.Demandes().empty());
}

TEST_F(ChangementDeLangue, DownloadReplacesTheModuleOnlyWhenEverythingChecksOut) {
  EXPECT_EQ(platform::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string corps = "nouveau module";
  const std::string page = "<!DOCTYPE html><p>Introuvable</p>";
  struct Cas {
    std::string nom;
    TServeurHttpLocal::TReponse module, empreinte;
    std::uint64_t tailleMaximale;
    bool remplace;
  };
  const std::string bonne = platform::Sha256Hex(corps);
  std::string majuscules = bonne;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::vector<Cas> cas = {
      {"valide", {200, corps}, {200, bonne + "  module.lng\n"}, 1024, true},
      {"empreinte en majuscules", {200, corps}, {200, majuscules}, 1024, true},
      {"page web", {200, page}, {200, platform::Sha256Hex(page)}, 1024, false},
      {"empreinte fausse", {200, corps}, {200, platform::Sha256Hex("autre chose")}, 1024, false},
      {"empreinte illisible", {200, corps}, {200, "pas une empreinte"}, 1024, false},
      {"empreinte absente", {200, corps}, {404, ""}, 1024, false},
      {"trop grand", {200, corps}, {200, bonne}, corps.size() - 1, false},
      {"sans longueur", {200, corps, false}, {200, bonne}, 1024, false},
      {"statut d'erreur", {500, corps}, {200, bonne}, 1024, false},
      {"vide", {200, ""}, {200, platform::Sha256Hex("")}, 1024, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire("module.lng", "ancien");
    TModuleDeRessources::SetTailleMaximale(c.tailleMaximale);
    TServeurHttpLocal serveur({{"/langues/module.lng", c.module}, {"/langues/module.lng.sha256", c.empreinte}});
    ASSERT_FALSE(serveur.Adresse().empty());
    TJournalLignes journal;
    TPossede<TModuleDeRessources> m = CreerPossede<TModuleDeRessources>(Chemin("module.lng"), &journal);
    EXPECT_EQ(m->MettreAJour(serveur.Adresse() + "/langues/"), c.remplace);
    EXPECT_EQ(Lire(Chemin("module.lng")), c.remplace ? corps : "ancien");
    EXPECT_EQ(journal.lignes, std::vector<std::string>{c.remplace ? Chemin("module.lng") + " a été mise à jour"
                                                                  : "Échec de la mise à jour de " + Chemin("module.lng")});
    EXPECT_EQ(serveur.Demandes().at(0), "/langues/module.lng");
    // Nothing is left behind in the temporary folder.
    if (fs::exists(DossierTemporaire())) {
      EXPECT_TRUE(fs::is_empty(DossierTemporaire()));
    }
  }
}

TEST_F(ChangementDeLangue, AConfiguredDownloadComesBeforeLoading) {
  const std::string chemin = Chemin("mon module.lng");
  for (const bool pageWeb : {false, true}) {
    SCOPED_TRACE(pageWeb);
    const std::string corps = pageWeb ? "<!DOCTYPE html>" : "nouveau";
    TServeurHttpLocal serveur({{"/l/mon%20module.lng", {200, corps}},
                               {"/l/mon%20module.lng.sha256", {200, platform::Sha256Hex(corps)}}});
    Configurer("Defaut=mon module.lng\r\nCheminMiseAJour=" + serveur.Adresse() + "/l/\r\n");
    Ecrire("mon module.lng", "ancien");
    appels_.clear();
    TEcouteur* e = Ecouteur("D", true);
    TChangementDeLangue::AjouterNotifiable(e);
    TJournalLignes journal;
    // A failed download does not stop the loading: the file present is loaded.
    EXPECT_TRUE(TChangementDeLangue::ChargerLangue(FrancaisFrance, &journal));
    const std::string attendu = pageWeb ? "ancien" : "nouveau";
    EXPECT_EQ(appels_, (std::vector<std::string>{"D prépare " + attendu, "D applique l'installé"}));
    EXPECT_EQ(ContenuInstalle(), attendu);
    EXPECT_EQ(journal.lignes, (std::vector<std::string>{
                                  pageWeb ? "Échec de la mise à jour de " + chemin : chemin + " a été mise à jour",
                                  "Chargement de " + chemin}));
    TChangementDeLangue::SupprimerNotifiable(e);
  }
}

}  // namespace
