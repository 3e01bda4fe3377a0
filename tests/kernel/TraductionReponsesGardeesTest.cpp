// The dictionary keeps each key's answer while its table stays the same: every change of the
// table or of the language must give the answers a fresh search gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ChaineUnicode.h"
#include "kernel/ChampsValeurs.h"
#include "kernel/Traduction.h"
#include "platform/ModulesDeDonnees.h"
#include "platform/RessourcesIntegrees.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace reponsesgardees {

class TraductionReponsesGardees : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = fs::path(::testing::TempDir()) / ("brevanor-gardees-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    for (const THandleModule m : modules_) platform::LibererModuleDeDonnees(m);
    std::error_code ec;
    fs::remove_all(dossier_, ec);
  }
  THandleModule Module(const std::string& liste) {
    const fs::path chemin = dossier_ / ("module" + std::to_string(modules_.size()) + ".xml");
    std::ofstream(chemin, std::ios::binary) << liste;
    const THandleModule m = platform::ChargerModuleDeDonnees(chemin.string());
    if (m != 0) modules_.push_back(m);
    return m;
  }

  fs::path dossier_;
  std::vector<THandleModule> modules_;
};

// What the dictionary answers for each key, asked twice in a row (the second answer is the
// kept one): "-" for no translation.
std::vector<std::string> Reponses(TDictionnaire& d, const std::vector<std::string>& cles) {
  std::vector<std::string> r;
  for (int fois = 0; fois < 2; ++fois)
    for (const std::string& cle : cles) {
      TChaineUnicode* c = d.ChaineParCle(cle);
      r.push_back(cle + "=" + (c != nullptr ? c->GetChaineUTF8() : "-"));
    }
  return r;
}

std::vector<std::string> Attendu(const std::vector<std::pair<std::string, std::string>>& cas) {
  std::vector<std::string> r;
  for (int fois = 0; fois < 2; ++fois)
    for (const auto& [cle, texte] : cas) r.push_back(cle + "=" + texte);
  return r;
}

TEST_F(TraductionReponsesGardees, EachChangeOfTheTableOrTheLanguageIsSeen) {
  TPossede<TDictionnaire> d = CreerPossede<TDictionnaire>();
  const THandleModule a = Module("<chaine cle=\"Un\">un A</chaine><chaine cle=\"Deux\">deux A</chaine>"
                                 "<chaine cle=\"Double\">premier</chaine>");
  ASSERT_NE(a, 0u);
  ASSERT_TRUE(d->Preparer(a));
  d->Appliquer(a);
  const std::vector<std::string> cles{"Un", "UN", "Deux", "Trois", "Quatre", "Cinq", "Double"};
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "un A"}, {"UN", "un A"}, {"Deux", "deux A"}, {"Trois", "-"},
                                         {"Quatre", "-"}, {"Cinq", "-"}, {"Double", "premier"}}));

  // A translation added by a definition.
  constexpr THandleModule code = 7;
  d->LireDefinitions(d->GetTable(), code, "#define Trois 40001\r\nSTRINGTABLE\r\nBEGIN\r\n\tTrois,\t\"trois\"\r\nEND\r\n");
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "un A"}, {"UN", "un A"}, {"Deux", "deux A"}, {"Trois", "trois"},
                                         {"Quatre", "-"}, {"Cinq", "-"}, {"Double", "premier"}}));

  // Translations added by a list read into the table (loaded, then sorted in at once), one of
  // them a second entry of a key already there: the first entry still answers.
  const THandleModule b = Module("<chaine cle=\"Cinq\">cinq</chaine><chaine cle=\"Double\">second</chaine>");
  ASSERT_NE(b, 0u);
  d->LireListe(d->GetTable(), b);
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "un A"}, {"UN", "un A"}, {"Deux", "deux A"}, {"Trois", "trois"},
                                         {"Quatre", "-"}, {"Cinq", "cinq"}, {"Double", "premier"}}));

  // A key changed through the table: the former key has no translation any more.
  TTableTraductions* table = d->GetTable();
  auto* textesCles = dynamic_cast<TChampString*>(table->Champ(TTraduction::ColonneCle));
  ASSERT_NE(textesCles, nullptr);
  std::int32_t deux = MaxInt, un = MaxInt;
  for (std::int32_t p = 0; p < table->GetNombre(); ++p) {
    if (textesCles->GetValeur(p) == "Deux") deux = p + 1;
    if (textesCles->GetValeur(p) == "Un") un = p + 1;
  }
  ASSERT_NE(deux, MaxInt);
  ASSERT_NE(un, MaxInt);
  // A working copy of the article (the working copies' factory keeps it).
  TArticle* article = table->ArticleDeNumero(deux, true);
  ASSERT_NE(article, nullptr);
  article->SetString(TTraduction::ColonneCle, "Quatre");
  ASSERT_TRUE(table->EcrireEnNumero(deux, article));
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "un A"}, {"UN", "un A"}, {"Deux", "-"}, {"Trois", "trois"},
                                         {"Quatre", "deux A"}, {"Cinq", "cinq"}, {"Double", "premier"}}));

  // A translation removed (its text goes with the table's end: it is kept until then).
  auto* chaines = dynamic_cast<TChampObject*>(table->Champ(TTraduction::ColonneChaineUnicode));
  ASSERT_NE(chaines, nullptr);
  TPossede<TChaineUnicode> texteUn(dynamic_cast<TChaineUnicode*>(chaines->GetValeur(un - 1)));
  ASSERT_TRUE(table->SupprimerNumero(un));
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "-"}, {"UN", "-"}, {"Deux", "-"}, {"Trois", "trois"},
                                         {"Quatre", "deux A"}, {"Cinq", "cinq"}, {"Double", "premier"}}));

  // A text changed in place is read at each ask.
  d->ChaineParCle("Cinq")->SetChaineUTF8("cinq bis");
  EXPECT_EQ(d->ChaineParCle("cinq")->GetChaineUTF8(), "cinq bis");

  // Another language: another table, whatever its address.
  const THandleModule c = Module("<chaine cle=\"Un\">un C</chaine><chaine cle=\"Quatre\">quatre C</chaine>");
  ASSERT_NE(c, 0u);
  ASSERT_TRUE(d->Preparer(c));
  d->Appliquer(c);
  EXPECT_EQ(Reponses(*d, cles), Attendu({{"Un", "un C"}, {"UN", "un C"}, {"Deux", "-"}, {"Trois", "-"},
                                         {"Quatre", "quatre C"}, {"Cinq", "-"}, {"Double", "-"}}));
  // A language prepared and not applied changes nothing.
  ASSERT_TRUE(d->Preparer(a));
  EXPECT_EQ(Reponses(*d, {"Un", "Deux"}), Attendu({{"Un", "un C"}, {"Deux", "-"}}));
  d->Appliquer(a);
  EXPECT_EQ(Reponses(*d, {"Un", "Deux", "Quatre"}), Attendu({{"Un", "un A"}, {"Deux", "deux A"}, {"Quatre", "-"}}));
}

// The shared dictionary's lookups (the texts of the program) follow a change of language, and
// the SGML form a change of key, as a fresh search does.
TEST_F(TraductionReponsesGardees, TheSharedLookupsFollowTheLanguage) {
  const THandleModule m = Module("<chaine cle=\"WinRessourceSalle\">Room</chaine><chaine cle=\"a\">x &amp; y</chaine>");
  ASSERT_NE(m, 0u);
  TDictionnaire* d = TDictionnaire::Obtenir();
  ASSERT_NE(d, nullptr);
  std::string avant, apres, retour, sgml;
  TraduireCle("WinRessourceSalle", avant);
  ASSERT_TRUE(d->Preparer(m));
  d->Appliquer(m);
  TraduireCle("WinRessourceSalle", apres);
  TraduireSgml("a", 0, sgml);
  ASSERT_TRUE(d->Preparer(platform::HandleModulePrincipal));
  d->Appliquer(platform::HandleModulePrincipal);
  // The program's own definitions came back with its list.
  TraduireCle("WinRessourceSalle", retour);
  std::string sgmlApres;
  TraduireSgml("a", 0, sgmlApres);
  TDictionnaire::Relacher();
  EXPECT_EQ(avant, "Salle");
  EXPECT_EQ(apres, "Room");
  EXPECT_EQ(sgml, "x &amp; y");
  EXPECT_EQ(retour, "Salle");
  EXPECT_EQ(sgmlApres, "");
}

}  // namespace reponsesgardees
