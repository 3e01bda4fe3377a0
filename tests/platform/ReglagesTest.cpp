/*
 * Checks the settings store on two levels: one settings file held in memory, parsed from text and
 * written back, and the machine and user hives kept on disk. Both are given the same awkward names
 * and values, which must read back unchanged without damaging the comments around them. The hive
 * tests work on temporary settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "platform/Reglages.h"

using namespace platform;

namespace {

// Names and values the file form cannot hold as they are: line ends (which once split a
// section header), a leading "[" or ";" (once read back as a section or a comment that
// swallowed the names after it), "=", "\", "%", and NUL.
const std::vector<std::string> difficiles = {
    "simple",  "a\nb",    "[Section]", ";commentaire", "a=b=c", "\\",   "fin\\",    "\\n",  "%0A",
    "100%",    "x\r",     " [espace",  "]",            "[",     "",     "=",        "é€",   std::string("a\0b", 3),
    "\r\n",    "a]\n[b",
};

}  // namespace

TEST(Reglages, EveryNameAndValueWrittenReadsBackIdentical) {
  TFichierReglages f;
  for (std::size_t i = 0; i < difficiles.size(); ++i) {
    // The number keeps the keys distinct. The final "|" keeps a name's own last backslash away
    // from the end of the key, where one is ignored, as the reading of "software\brevanor\" below
    // shows.
    const std::string cle = "S" + std::to_string(i) + "\\" + difficiles[i] + "|";
    // The value is shifted by the key's number: in key 0 each name holds itself, in key 1 the name
    // after it. Across the keys every name thus meets every value.
    for (std::size_t j = 0; j < difficiles.size(); ++j) f.Ecrire(cle, difficiles[j], difficiles[(i + j) % difficiles.size()]);
  }
  // Read again from the text alone, so nothing can be right merely because it was still in memory.
  const TFichierReglages relu(f.EnTexte());
  for (std::size_t i = 0; i < difficiles.size(); ++i) {
    const std::string cle = "S" + std::to_string(i) + "\\" + difficiles[i] + "|";
    EXPECT_TRUE(relu.CleExiste(cle)) << cle;
    // Two names written alike would merge and lower this count.
    EXPECT_EQ(relu.NomsValeurs(cle).size(), difficiles.size()) << cle;
    for (std::size_t j = 0; j < difficiles.size(); ++j)
      EXPECT_EQ(relu.Lire(cle, difficiles[j]), difficiles[(i + j) % difficiles.size()]) << cle << " / " << difficiles[j];
  }
  // A second writing gives the same text, so repeated saves do not escape what is already escaped.
  EXPECT_EQ(relu.EnTexte(), f.EnTexte());
}

TEST(Reglages, CommentsAndLinesBeforeTheFirstSectionSurviveARewrite) {
  const std::string texte =
      "; réglages de Brevanor\r\n"
      "libre=avant toute section\n"
      "\n"
      "[Software\\Brevanor]\n"
      "; commentaire de la section\n"
      "Langue=fr\n"
      "ligne sans égal\n"
      "\n"
      "; commentaire de la suivante\n"
      "[Autre]\n"
      "x=1\n";
  TFichierReglages f(texte);
  EXPECT_EQ(f.Lire("", "libre"), std::nullopt);  // not in a section
  // Keys and names ignore case, and a backslash at the end of the key does not matter.
  EXPECT_EQ(f.Lire("software\\brevanor\\", "LANGUE"), "fr");
  f.Ecrire("Software\\Brevanor", "Langue", "en");
  f.Ecrire("Software\\Brevanor", "Nouveau", "v");
  f.Ecrire("Troisieme", "y", "2");
  // The first removal finds the value; the second reports that nothing was there.
  EXPECT_TRUE(f.Supprimer("Autre", "x"));
  EXPECT_FALSE(f.Supprimer("Autre", "x"));
  // A changed value stays on its line and a new one follows the last value of its section, before
  // the line without "=". An emptied section keeps its header, a new one goes to the end, and the
  // CR LF of the first line is kept.
  EXPECT_EQ(f.EnTexte(),
            "; réglages de Brevanor\r\n"
            "libre=avant toute section\n"
            "\n"
            "[Software\\Brevanor]\n"
            "; commentaire de la section\n"
            "Langue=en\n"
            "Nouveau=v\n"
            "ligne sans égal\n"
            "\n"
            "; commentaire de la suivante\n"
            "[Autre]\n"
            "[Troisieme]\n"
            "y=2\n");
}

TEST(Reglages, TheUserHiveKeepsAwkwardNamesAndItsComments) {
  TReglagesTemporaires reglages;
  const std::string fichier = TReglages::Fichier(TRuche::Utilisateur);
  std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
  // The file exists before the first writing, with comments that each of the following writings
  // must carry over.
  std::ofstream(fichier, std::ios::binary) << "; à garder\n[Cle]\n; ici aussi\n";
  for (const std::string& n : difficiles) ASSERT_TRUE(TReglages::Ecrire(TRuche::Utilisateur, "Cle\nDeux", n, n + "!"));
  for (const std::string& n : difficiles) EXPECT_EQ(TReglages::Lire(TRuche::Utilisateur, "Cle\nDeux", n), n + "!") << n;
  // Had the line end in the key split the section header, a key named "Deux" might appear.
  EXPECT_FALSE(TReglages::CleExiste(TRuche::Utilisateur, "Deux"));
  std::ifstream in(fichier, std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The former text must still open the file, ahead of all that was added.
  EXPECT_EQ(texte.rfind("; à garder\n[Cle]\n; ici aussi\n", 0), 0u) << texte;
}

// A hive whose path is a folder holds no values: every reading answers nothing, the writing
// is refused, and the standard error tells it once for that path.
TEST(Reglages, AHiveThatCannotBeReadHoldsNoValuesAndIsToldOnce) {
  TReglagesTemporaires reglages;
  // Creating a folder at the hive's own path makes it impossible to read as a file.
  std::filesystem::create_directories(reglages.FichierMachine());
  const std::string utilisateur = TReglages::Fichier(TRuche::Utilisateur);
  std::filesystem::create_directories(utilisateur);
  // Something inside the folder, to show afterwards that the refused writing and removal did not
  // clear it away.
  std::filesystem::create_directories(std::filesystem::path(utilisateur) / "dedans");
  testing::internal::CaptureStderr();
  // Each reading runs twice per hive, so a message repeated at every access would be seen in the
  // captured text.
  for (TRuche ruche : {TRuche::Machine, TRuche::Utilisateur})
    for (int fois = 0; fois < 2; ++fois) {
      EXPECT_EQ(TReglages::Lire(ruche, "Software", "Nom"), std::nullopt);
      EXPECT_EQ(TReglages::LireEntier(ruche, "Software", "Nom"), std::nullopt);
      EXPECT_FALSE(TReglages::CleExiste(ruche, "Software"));
      EXPECT_TRUE(TReglages::NomsValeurs(ruche, "Software").empty());
    }
  EXPECT_FALSE(TReglages::Ecrire(TRuche::Utilisateur, "Software", "Nom", "valeur"));
  EXPECT_FALSE(TReglages::SupprimerValeur(TRuche::Utilisateur, "Software", "Nom"));
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(utilisateur) / "dedans"));
  for (const std::string& f : {reglages.FichierMachine(), utilisateur}) {
    const std::string ligne = "Réglages : le fichier « " + f + " » ne peut être lu (c'est un dossier) ; ses valeurs sont ignorées.\n";
    // The line must be found once for each path, and a search starting just after it must find no
    // second one.
    const auto premier = erreurs.find(ligne);
    EXPECT_NE(premier, std::string::npos) << erreurs;
    EXPECT_EQ(erreurs.find(ligne, premier + 1), std::string::npos) << erreurs;
  }
}
