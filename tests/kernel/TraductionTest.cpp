#include "kernel/Traduction.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/services/ChaineUnicode.h"
#include "kernel/ChampsValeurs.h"
#include "platform/ModulesDeDonnees.h"
#include "platform/RessourcesIntegrees.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t CP_Windows1252 = 1252;
constexpr const char* MessageBase = "Le système de base de données a signalé une erreur.";

class TJournalLignes : public TJournal {
 public:
  void Ajouter(const std::string& ligne) override { lignes.push_back(ligne); }
  std::vector<std::string> lignes;
};

std::string Cle(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// A folder of the test's own stands for the executable's folder: its "Config.lng" names the
// language module to load. The shared dictionary is given the program's French list back
// after each test.
class Traduction : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = fs::path(::testing::TempDir()) / ("brevanor-traduction-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    std::ofstream(dossier_ / "Config.lng", std::ios::binary) << "Defaut=langue.xml\r\n";
    TImplChangementDeLangue::FixerRepertoireExecutable(dossier_.string());
  }
  void TearDown() override {
    std::string francais;
    ASSERT_TRUE(platform::RessourceDeModule(platform::HandleModulePrincipal, "CHAINES", francais));
    EXPECT_TRUE(ChangerDeLangue(francais));
    TImplChangementDeLangue::FixerRepertoireExecutable("");
    std::error_code ec;
    fs::remove_all(dossier_, ec);
  }

  // Writes the language module and installs it through the change of language.
  bool ChangerDeLangue(const std::string& liste) {
    std::ofstream(dossier_ / "langue.xml", std::ios::binary) << liste;
    return TChangementDeLangue::ChargerLangue(0, nullptr);
  }
  // Loads a module file without installing it.
  THandleModule Module(const std::string& liste) {
    const fs::path chemin = dossier_ / ("module" + std::to_string(++modules_) + ".xml");
    std::ofstream(chemin, std::ios::binary) << liste;
    return platform::ChargerModuleDeDonnees(chemin.string());
  }

  fs::path dossier_;
  int modules_ = 0;
};

TEST_F(Traduction, TheProgramsOwnListAndDefinitions) {
  EXPECT_TRUE(VerifierModuleDeRessources());
  EXPECT_EQ(Cle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), MessageBase);
  EXPECT_EQ(Cle("terreurstatuterreurdepuissystemebasededonnees"), MessageBase);  // in any case
  // An unknown key is the empty text, not the key.
  std::string t = "avant";
  Traduire("CleQuiNExistePas", 0, t);
  EXPECT_EQ(t, "");
  // The first resource string of the program by number; others by name through the core.
  TraduireRessourceUTF8(65535, platform::HandleModulePrincipal, t);
  EXPECT_NE(t, "");
  EXPECT_EQ(TexteRessource({"DomaineHebdomadaire_RS_EntreLe", "non traduit"}), "entre le");
  EXPECT_EQ(TexteRessource({"Inconnue_RS_Rien", "non traduit"}), "non traduit");
  // The code page form.
  Traduire("TErreurStatutErreurDepuisSystemeBaseDeDonnees", 0, t);
  EXPECT_EQ(t, platform::VersAnsi(MessageBase));
  // The list is a well-formed XML document (an accelerator's '&' is written "&amp;").
  std::string liste;
  ASSERT_TRUE(platform::RessourceDeModule(platform::HandleModulePrincipal, "CHAINES", liste));
  EXPECT_TRUE(platform::EstXmlBienForme(liste));
}

TEST_F(Traduction, ListEntitiesAndLineEnds) {
  TPossede<TDictionnaire> d = CreerPossede<TDictionnaire>();
  const THandleModule m = Module(
      "<chaines>\n"
      "<chaine cle=\"Esperluette\">a &amp;lt; b</chaine>\n"
      "<chaine cle=\"Inferieur\">a &lt; b &gt; c &quot;d&quot;</chaine>\n"
      "<chaine cle=\"Accent\">caf&eacute; &#233; é</chaine>\n"
      "<chaine cle=\"Lignes\">un\ndeux\rtrois\r\nquatre</chaine>\n"
      "<chaine cle=\"a&amp;b\">clé décodée</chaine>\n"
      "<chaine cle=\"Double\">premier</chaine><chaine cle=\"Double\">second</chaine>\n"
      "</chaines>\n");
  ASSERT_NE(m, 0u);
  ASSERT_TRUE(d->Preparer(m));
  d->Appliquer(m);
  EXPECT_EQ(d->GetModuleTraductions(), m);
  const std::vector<std::pair<std::string, std::string>> cas{
      {"Esperluette", "a &lt; b"},      {"Inferieur", "a < b > c \"d\""}, {"Accent", "caf&eacute; &#233; é"},
      {"Lignes", "un\r\ndeux\r\ntrois\r\nquatre"}, {"a&b", "clé décodée"},   {"Double", "premier"}};
  for (const auto& [cle, texte] : cas) {
    TChaineUnicode* c = d->ChaineParCle(cle);
    ASSERT_NE(c, nullptr) << cle;
    EXPECT_EQ(c->GetChaineUTF8(), texte) << cle;
  }
  // Both entries of a key given twice are kept.
  auto* cles = dynamic_cast<TChampString*>(d->GetTable()->Champ(TTraduction::ColonneCle));
  ASSERT_NE(cles, nullptr);
  std::int32_t doubles = 0;
  for (std::int32_t p = 0; p < d->GetTable()->GetNombre(); ++p) doubles += cles->GetValeur(p) == "Double";
  EXPECT_EQ(doubles, 2);
  // Texts that differ only by case are the same key; of equal keys the first read answers.
  ASSERT_NE(d->ChaineParCle("esperluette"), nullptr);
  EXPECT_EQ(d->ChaineParCle("ESPERLUETTE")->GetChaineUTF8(), "a &lt; b");
  EXPECT_EQ(d->ChaineParCle("double")->GetChaineUTF8(), "premier");
  platform::LibererModuleDeDonnees(m);
}

TEST_F(Traduction, ResourceStringDefinitions) {
  TJournalLignes journal;
  TPossede<TDictionnaire> d = CreerPossede<TDictionnaire>(&journal);
  const THandleModule m = Module("<chaine cle=\"Unite_RS_Traduite\">translated</chaine>"
                                 "<chaine cle=\" Espaces \">x</chaine>");
  ASSERT_TRUE(d->Preparer(m));
  d->Appliquer(m);
  constexpr THandleModule code = 7;
  d->LireDefinitions(d->GetTable(), code,
                     "#define Unite_RS_Traduite 40001\r\n"
                     "#define Unite_RS_Lignes 40002\r\n"
                     "#define Unite_RS_Guillemets 40003\r\n"
                     "#define Unite_RS_Vide 40004\r\n"
                     "STRINGTABLE\r\nBEGIN\r\n"
                     "\tUnite_RS_Traduite,\t\"untranslated\"\r\n"
                     "\tUnite_RS_Lignes,\t\"un\\ndeux\\r\\ntrois\\\\\"\r\n"
                     "\tUnite_RS_Guillemets,\t\"dit \\\"oui\\\", \\x\"\r\n"
                     "\tUnite_RS_Vide,\t\"\"\r\n"
                     "END\r\n");
  const std::vector<std::pair<std::int32_t, std::string>> cas{
      {40001, "translated"}, {40002, "un\r\ndeux\r\ntrois\\"}, {40003, "dit \"oui\", x"}, {40004, ""}};
  for (const auto& [numero, texte] : cas) {
    TChaineUnicode* c = d->ChaineParRessource(numero, code);
    EXPECT_EQ(c != nullptr ? c->GetChaineUTF8() : std::string(), texte) << numero;
  }
  EXPECT_EQ(d->ChaineParRessource(40001, 8), nullptr) << "another module";
  EXPECT_NE(d->ChaineParCle("Unite_RS_Lignes"), nullptr) << "resource strings are found by name";
  ASSERT_GE(journal.lignes.size(), 3u);
  EXPECT_EQ(journal.lignes[0], "    Il y a des espaces en début ou en fin de la clé ' Espaces '");
  EXPECT_NE(std::find(journal.lignes.begin(), journal.lignes.end(),
                      "    Chaîne de ressource inconnue Unite_RS_Guillemets, valeur \"dit \"oui\", x\""),
            journal.lignes.end());

  // A number that is not one is the reader's conversion error.
  EXPECT_THROW(d->LireDefinitions(d->GetTable(), code, "#define Unite_RS_Faux 4x001\n"), platform::EConvertError);
  platform::LibererModuleDeDonnees(m);
}

// The French list translates the program's resource strings by the texts their declarations
// give: a message changed in the code and not in the list would be hidden by the list.
TEST_F(Traduction, TheFrenchListKeepsTheTextsOfTheResourceStrings) {
  TPossede<TDictionnaire> d = CreerPossede<TDictionnaire>();
  const THandleModule m = Module("<chaine cle=\"Rien\">rien</chaine>");
  ASSERT_TRUE(d->Preparer(m));
  d->Appliquer(m);
  TTableTraductions* table = d->GetTable();
  auto* cles = dynamic_cast<TChampString*>(table->Champ(TTraduction::ColonneCle));
  auto* numeros = dynamic_cast<TChampInteger*>(table->Champ(TTraduction::ColonneIdRessource));
  ASSERT_NE(cles, nullptr);
  ASSERT_NE(numeros, nullptr);
  std::int32_t ressources = 0;
  for (std::int32_t p = 0; p < table->GetNombre(); ++p) {
    if (numeros->GetValeur(p) == 0) continue;
    ++ressources;
    const std::string nom = cles->GetValeur(p);
    TChaineUnicode* definition = d->ChaineParCle(nom);
    ASSERT_NE(definition, nullptr) << nom;
    std::string francais;
    TraduireCle(nom, francais);
    EXPECT_EQ(francais, definition->GetChaineUTF8()) << nom;
  }
  EXPECT_GT(ressources, 0);
  platform::LibererModuleDeDonnees(m);
}

TEST_F(Traduction, ChangeOfLanguage) {
  ASSERT_TRUE(ChangerDeLangue("<chaine cle=\"Bonjour\">Hello</chaine>\n"
                              "<chaine cle=\"DomaineHebdomadaire_RS_Au\">to</chaine>\n"
                              "<chaine cle=\"Age\">%0:s is %1:d</chaine>\n"
                              "<chaine cle=\"Sgml\">a &lt; b &amp; é Ω</chaine>\n"));
  // The new list only.
  EXPECT_EQ(Cle("Bonjour"), "Hello");
  EXPECT_EQ(Cle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), "");
  // A resource string that the list translates takes its text; one it does not keeps the
  // text of its definition.
  std::string t;
  EXPECT_EQ(TexteRessource({"DomaineHebdomadaire_RS_Au", "au"}), "to");
  EXPECT_EQ(TexteRessource({"FormateurDuree_RS_ChaineEnDuree", "?"}), "Impossible de convertir en durée la chaîne \"%s\".");
  EXPECT_TRUE(VerifierModuleDeRessources());

  TraduireFormat("Age", {"Paul", 7}, t);
  EXPECT_EQ(t, "Paul is 7");
  EXPECT_THROW(TraduireFormat("Age", {7, "Paul"}, t), EErreurFormat);
  TraduireSgml("Sgml", CP_Windows1252, t);
  EXPECT_EQ(t, platform::VersAnsi("a &lt; b &amp; é &Omega;"));
  TraduireSgml("Sgml", CP_UTF8, t);
  EXPECT_EQ(t, "a &lt; b &amp; é Ω");
  TraduireSgml("Absente", CP_UTF8, t);
  EXPECT_EQ(t, "");

  // A module without a list is refused: the texts stay.
  EXPECT_FALSE(ChangerDeLangue("pas de liste ici"));
  EXPECT_EQ(Cle("Bonjour"), "Hello");
}

TEST_F(Traduction, LookupsFromSeveralThreads) {
  std::vector<std::thread> fils;
  std::vector<int> justes(4, 0);
  for (int i = 0; i < 4; ++i)
    fils.emplace_back([&justes, i] {
      for (int n = 0; n < 50; ++n) {
        std::string t;
        TraduireCle("TErreurStatutErreurDepuisSystemeBaseDeDonnees", t);
        if (t == MessageBase && TexteRessource({"DomaineHebdomadaire_RS_Du", "?"}) == "du") ++justes[i];
      }
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(justes, std::vector<int>(4, 50));
}

}  // namespace

namespace {

// The end of the module in a child process: the dictionary lives on while a user holds it,
// and goes with the last release; later lookups answer the empty text.
TEST(TraductionFin, TheDictionaryOutlivesTheModulesEndWhileItIsHeld) {
  EXPECT_EXIT(
      {
        TDictionnaire* d = TDictionnaire::Obtenir();
        TDictionnaire::Terminer();
        const bool tenu = Cle("TErreurStatutErreurDepuisSystemeBaseDeDonnees") == MessageBase && d != nullptr;
        TDictionnaire::Relacher();
        const bool libere = Cle("TErreurStatutErreurDepuisSystemeBaseDeDonnees").empty() &&
                            TDictionnaire::Obtenir() == nullptr && !VerifierModuleDeRessources();
        // Without the rest of the program's end (nor its leak report).
        ::_exit(tenu && libere ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
