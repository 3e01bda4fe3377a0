/*
 * Checks TRegistre, which reads integers and writes texts in a machine hive and a user hive,
 * against temporary settings. The outcome of a call stays in the object, where GetErreur and
 * GetMessageErreur describe the last access, so the tests look there before making the next call.
 * LireEntierMachine works under the path given to SetRacine, while the other calls take their own
 * path. TReglages is used beside the class to see what was really stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/ReglagesTemporaires.h"
#include "core/objects/BVRegistre.h"

using namespace brevanor;
using platform::TReglages;
using platform::TRuche;

namespace {

// A new fixture is built for each test, so no path or error flag carries over. Members are built
// in order: the settings exist before the registry and outlive it.
class Registre : public ::testing::Test {
 protected:
  TReglagesTemporaires reglages;
  TRegistre registre;
};

}  // namespace

TEST_F(Registre, StartsEmpty) {
  EXPECT_EQ(registre.GetRacine(), "");
  EXPECT_FALSE(registre.GetErreur());
  EXPECT_EQ(registre.GetMessageErreur(), "");
  ASSERT_EQ(TRegistre::ClasseStatique().ProprietesPubliees().size(), 1u);
  EXPECT_STREQ(TRegistre::ClasseStatique().ProprietesPubliees()[0]->nom, "Racine");
}

TEST_F(Registre, ReadsMachineValuesOrTheDefault) {
  reglages.EcrireMachine("[Software\\Brevanor\\Traces]\nReseau=3\nGrand=4294967295\nTexte=abc\n");
  registre.SetRacine("Software\\Brevanor\\Traces");

  EXPECT_EQ(registre.LireEntierMachine("Reseau", 0), 3);
  EXPECT_FALSE(registre.GetErreur());
  // 4294967295 is 0xFFFFFFFF, whose 32 bits read as a signed integer are -1; a rejected value
  // would have given the default 0.
  EXPECT_EQ(registre.LireEntierMachine("Grand", 0), -1);  // a 32-bit value as stored

  struct Cas {
    const char* nom;
    const char* message;
  };
  // A value that is present but not a number, such as abc, is reported exactly like a missing one,
  // and both give the default 7.
  for (const Cas& c : {Cas{"Absente", "Key \"Absente\" not found in path \"Software\\Brevanor\\Traces\""},
                       Cas{"Texte", "Key \"Texte\" not found in path \"Software\\Brevanor\\Traces\""}}) {
    EXPECT_EQ(registre.LireEntierMachine(c.nom, 7), 7);
    EXPECT_TRUE(registre.GetErreur());
    EXPECT_EQ(registre.GetMessageErreur(), c.message);
  }

  registre.SetRacine("Software\\Autre");
  EXPECT_EQ(registre.LireEntierMachine("Reseau", 9), 9);
  EXPECT_TRUE(registre.GetErreur());
  EXPECT_EQ(registre.GetMessageErreur(), "OpenKey failed for path \"Software\\Autre\"");

  // The next success clears the flag.
  registre.SetRacine("Software\\Brevanor\\Traces");
  EXPECT_EQ(registre.LireEntierMachine("Reseau", 0), 3);
  EXPECT_FALSE(registre.GetErreur());
}

TEST_F(Registre, AReadNeverCreatesAKey) {
  std::int32_t valeur = 5;
  registre.LireEntier(TRuche::Utilisateur, "Software\\Brevanor\\Absente", valeur, "Nom");
  EXPECT_TRUE(registre.GetErreur());
  // On failure the output argument keeps what the caller put in it, so 5 serves as the default.
  EXPECT_EQ(valeur, 5);
  EXPECT_FALSE(TReglages::CleExiste(TRuche::Utilisateur, "Software\\Brevanor\\Absente"));
  EXPECT_FALSE(std::filesystem::exists(TReglages::Fichier(TRuche::Utilisateur)));
}

TEST_F(Registre, WritesUserTextsAndRefusesTheMachineHive) {
  registre.EcrireChaineUtilisateur("Software\\Brevanor\\Session", "Base", "C:\\bases\\lycée.zok");
  EXPECT_FALSE(registre.GetErreur());
  EXPECT_EQ(TReglages::Lire(TRuche::Utilisateur, "Software\\Brevanor\\Session", "Base"), "C:\\bases\\lycée.zok");
  std::int32_t valeur = 0;
  // The value comes before the name here, whereas EcrireChaineUtilisateur takes the name first.
  // The text 12 is then read back as the integer 12.
  registre.EcrireChaine(TRuche::Utilisateur, "Software\\Brevanor\\Session", "12", "Nombre");
  registre.LireEntier(TRuche::Utilisateur, "Software\\Brevanor\\Session", valeur, "Nombre");
  EXPECT_FALSE(registre.GetErreur());
  EXPECT_EQ(valeur, 12);

  registre.EcrireChaine(TRuche::Machine, "Software\\Brevanor\\Session", "x", "Base");
  EXPECT_TRUE(registre.GetErreur());
  EXPECT_EQ(registre.GetMessageErreur(), "CreateKey failed for path \"Software\\Brevanor\\Session\"");
  EXPECT_FALSE(std::filesystem::exists(reglages.FichierMachine()));
}

TEST_F(Registre, AFailedWriteIsReported) {
  // The user's settings cannot be stored under a file.
  const std::string fichier = (reglages.Dossier() / "pas-un-dossier").string();
  // The temporary stream closes at the end of this statement, so the regular file exists before
  // the variable points to it.
  std::ofstream(fichier) << "x";
  ::setenv("XDG_CONFIG_HOME", fichier.c_str(), 1);
  registre.EcrireChaineUtilisateur("Software\\Brevanor", "Nom", "v");
  EXPECT_TRUE(registre.GetErreur());
  EXPECT_EQ(registre.GetMessageErreur(), "RegSetValueEx failed for path \"Software\\Brevanor\" key \"Nom\"");
}

TEST_F(Registre, KeyNamesStopAt255Characters) {
  registre.SetRacine(std::string(300, 'k'));
  EXPECT_EQ(registre.GetRacine(), std::string(255, 'k'));
  registre.EcrireChaineUtilisateur("Cle", std::string(300, 'n'), "v");
  EXPECT_EQ(TReglages::NomsValeurs(TRuche::Utilisateur, "Cle"), std::vector<std::string>{std::string(255, 'n')});
}
