// The command line: the headless jobs first, then the base to open among the parameters,
// and the base of files dropped on the main window.
#include "app/application/LigneCommande.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brevanor::test {
namespace {

// The expected full path is worked out from the current directory, so the test passes wherever it
// is run. Both steps work on the name alone and the file need not exist: "dossier/../c.ZOK" and
// "c.ZOK" give the same text.
std::string Complet(const std::string& nom) { return std::filesystem::absolute(nom).lexically_normal().string(); }

// A file system that holds only the files named.
TExisteFichier Existants(std::set<std::string> fichiers) {
  // The set is captured by copy because the parameter is gone once the function returns. Names are
  // compared as exact text, so "Lycee.ZOK" is not found when only "/srv/Lycee.ZOK" is held.
  return [fichiers](const std::string& chemin) { return fichiers.count(chemin) != 0; };
}

TEST(LigneCommande, CountStopsAtTheFirstDoubleDashAndPositionsBeyondGiveEmpty) {
  // Parameters count from 1. The first "--" stands third, so two remain; "b.ZOK" and the second
  // "--" are out of reach.
  const TCmdLine ligne({"a.ZOK", "-v", "--", "b.ZOK", "--"});
  EXPECT_EQ(ligne.NombreParametres(), 2);
  EXPECT_EQ(ligne.Parametre(1), "a.ZOK");
  EXPECT_EQ(ligne.Parametre(2), "-v");
  EXPECT_EQ(ligne.Parametre(3), "");
  // Position 0 gives empty text, not the program's name.
  EXPECT_EQ(ligne.Parametre(0), "");
  EXPECT_EQ(TCmdLine({}).NombreParametres(), 0);
  EXPECT_EQ(TCmdLine({"x", "y"}).NombreParametres(), 2);
}

struct CasBase {
  std::vector<std::string> Arguments;
  std::string Attendu;  // relative names are made full paths
};

TEST(LigneCommande, BaseToOpenIsTheFirstParameterNotPassedOver) {
  const TExisteFichier existe = Existants({"/srv/Lycee.ZOK"});
  // Only a name starting with a slash depends on existe here: "/nosuch" is skipped because it is
  // absent, while "b.ZOK" is taken although the file system does not hold it.
  const CasBase cas[] = {
      {{"-x.ZOK"}, Complet("-x.ZOK")},                // a leading minus names a file
      {{"/nosuch", "Lycee.ZOK"}, Complet("Lycee.ZOK")},  // an option of another program is passed over
      {{"/nosuch"}, ""},
      {{"/srv/Lycee.ZOK"}, "/srv/Lycee.ZOK"},          // an existing absolute path is taken
      {{"", "b.ZOK"}, Complet("b.ZOK")},
      {{"--", "Lycee.ZOK"}, ""},                      // nothing after "--" is read
      {{"/nosuch", "--", "Lycee.ZOK"}, ""},
      {{"dossier/../c.ZOK", "d.ZOK"}, Complet("c.ZOK")},
      {{}, ""},
  };
  for (const CasBase& c : cas) {
    std::string texte;
    // Brackets keep an empty argument visible in a failure: {"", "b.ZOK"} prints [][b.ZOK].
    for (const std::string& a : c.Arguments) texte += "[" + a + "]";
    EXPECT_EQ(BaseLigneDeCommande(TCmdLine(c.Arguments), existe), c.Attendu) << texte;
  }
}

TEST(LigneCommande, HeadlessJobsAreRecognisedByTheirFirstParameterOnly) {
  // The word must match in case and stand first. "calculer" alone still counts, so a missing base
  // does not turn the job into a window start.
  const struct {
    std::vector<std::string> Arguments;
    bool SansFenetre;
  } cas[] = {
      {{"nouvelle", "a.ZOK"}, true}, {{"verifier", "a.ZOK"}, true},  {{"enregistrer", "a.ZOK"}, true},
      {{"calculer", "a.ZOK", "--limite=5"}, true}, {{"calculer"}, true}, {{"a.ZOK", "nouvelle"}, false},
      {{"--", "nouvelle", "a.ZOK"}, false},   {{"Nouvelle", "a.ZOK"}, false}, {{}, false},
  };
  for (const auto& c : cas) {
    const TCmdLine ligne(c.Arguments);
    EXPECT_EQ(EstTacheSansFenetre(ligne), c.SansFenetre) << ligne.Parametre(1);
  }
}

TEST(LigneCommande, AGraphicalDisplayIsNamedByTheEnvironment) {
  const struct {
    std::vector<std::pair<const char*, const char*>> Variables;
    bool Disponible;
  } cas[] = {
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},  // an empty variable names nothing
      {{{"TERM", "xterm"}}, false},
  };
  for (const auto& c : cas) {
    // Answers like getenv, with a null pointer for a variable that is not set, so unset and empty
    // variables are both tried.
    const auto lire = [&](const char* nom) -> const char* {
      // The names are compared as std::string, since == on two const char* would compare
      // addresses.
      for (const auto& [n, v] : c.Variables)
        if (std::string(n) == nom) return v;
      return nullptr;
    };
    EXPECT_EQ(AffichageGraphiqueDisponible(lire), c.Disponible) << c.Variables.size();
  }
  const std::string texte = TexteSansAffichage();
  for (const char* forme : {"nouvelle", "verifier", "enregistrer", "calculer"})
    EXPECT_NE(texte.find(forme), std::string::npos) << forme;
  EXPECT_NE(texte.find("affichage graphique"), std::string::npos);
}

TEST(LigneCommande, ADropOpensOnlyOneExistingFile) {
  const TExisteFichier existe = Existants({"/srv/Lycee.ZOK", "/srv/College.ZOK"});
  EXPECT_EQ(BaseDeposee({"/srv/Lycee.ZOK"}, existe), "/srv/Lycee.ZOK");
  // With two existing files neither is chosen, unlike the command line, where the first usable
  // name wins.
  EXPECT_EQ(BaseDeposee({"/srv/Lycee.ZOK", "/srv/College.ZOK"}, existe), "");
  EXPECT_EQ(BaseDeposee({"/srv/Absent.ZOK"}, existe), "");
  EXPECT_EQ(BaseDeposee({}, existe), "");
}

TEST(LigneCommande, TheFileSystemAnswersForARealFile) {
  // The temporary directory stands in for a file, so nothing has to be created or removed;
  // FichierExiste must therefore accept a directory too.
  const std::filesystem::path fichier = std::filesystem::temp_directory_path();
  EXPECT_TRUE(FichierExiste(fichier.string()));
  EXPECT_EQ(BaseLigneDeCommande(TCmdLine({fichier.string()})), fichier.lexically_normal().string());
  EXPECT_EQ(BaseLigneDeCommande(TCmdLine({"/nosuch-brevanor-test"})), "");
}

}  // namespace
}  // namespace brevanor::test
