// Registration and detection of the base-file formats; versions read from a file's name.
#include <gtest/gtest.h>

#include <cstring>

#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "netbase/OutilsBase.h"
#include "platform/Flux.h"

namespace brevanor::test {

TEST(FormatBase, FormatsRegisteredOnceInTheirOrder) {
  ASSERT_EQ(TGestionnaireListeClasses::Nombre(), 3);
  EXPECT_EQ(TGestionnaireListeClasses::Classe(0), &TWinFormatterZOK10::ClasseStatique());
  EXPECT_EQ(TGestionnaireListeClasses::Classe(1), &TWinFormatterZOKAvant10::ClasseStatique());
  EXPECT_EQ(TGestionnaireListeClasses::Classe(2), &TNetDatabaseFormatter::ClasseStatique());
  EXPECT_EQ(TGestionnaireListeClasses::Classe(3), nullptr);
  EXPECT_EQ(TNetFormatter::EnregistrerFormat(TNetDatabaseFormatter::ClasseStatique()), -1);
  EXPECT_EQ(TGestionnaireListeClasses::Nombre(), 3);
}

TEST(FormatBase, ExtensionsOfTheBaseFile) {
  for (const char* e : {".ZOK", ".zok", ".Zok", ".arch", ".ARCH", ".tmp", ".TMP", ".bak", ".Bak", ".~zok", ".~ZOK"})
    EXPECT_TRUE(TNetDatabaseFormatter::AccepteExtension(e)) << e;
  for (const char* e : {".zokx", "", ".zo", ".bakk", "zok", ".~zo"}) EXPECT_FALSE(TNetDatabaseFormatter::AccepteExtension(e)) << e;
  EXPECT_EQ(TNetFormatter::DetecterParExtension(".Zok"), &TNetDatabaseFormatter::ClasseStatique());
  EXPECT_EQ(TNetFormatter::DetecterParExtension(".txt"), nullptr);
}

// Detection by the first word, and the version record each format reads.
TEST(FormatBase, DetectionByTheFirstWordKeepsThePosition) {
  auto octets = [](std::initializer_list<std::uint8_t> debut, std::size_t taille) {
    std::vector<std::uint8_t> o(taille, 0);
    std::copy(debut.begin(), debut.end(), o.begin());
    return o;
  };
  std::vector<std::uint8_t> recent = octets({0xED, 0xBD}, 300);
  recent[20] = 3;
  std::memcpy(&recent[21], "ZOK", 3);
  recent[20 + 256] = 11;  // major version
  std::vector<std::uint8_t> ancien = octets({0xFF, 0xFF, 9, 0, 5, 0, 1, 0, 2, 0}, 10);
  std::vector<std::uint8_t> actuel = octets({0x0B, 0x0D, 1, 0, 3, 'Z', 'O', 'K'}, 276);
  actuel[4 + 256] = 14;
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> octets;
    const TClasse* classe;
    std::int32_t code;
    std::uint32_t majeure;
  };
  const std::vector<Cas> cas{
      {"empty", {}, nullptr, 1, 0},
      {"one byte", {0x0B}, nullptr, 1, 0},
      {"unknown word", octets({1, 2}, 300), nullptr, 1, 0},
      {"current", actuel, &TNetDatabaseFormatter::ClasseStatique(), 1, 14},
      {"current header cut", octets({0x0B, 0x0D}, 100), &TNetDatabaseFormatter::ClasseStatique(), -1, 0},
      {"version 10", recent, &TWinFormatterZOK10::ClasseStatique(), 1, 11},
      {"before 10", ancien, &TWinFormatterZOKAvant10::ClasseStatique(), 1, 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(c.octets), true);
    if (c.octets.size() > 1) f->SetPosition(1);
    const std::int64_t position = f->GetPosition();
    TVersionLogiciel v;
    TClasseFormat classe = nullptr;
    EXPECT_EQ(TNetFormatter::LireVersion(f.get(), ".ZOK", v, classe), c.code);
    EXPECT_EQ(classe, c.classe);
    EXPECT_EQ(v.Majeure, c.majeure);
    EXPECT_EQ(f->GetPosition(), position);
  }
  TVersionLogiciel v;
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 4, ""), "0.0.0.0");
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(ancien), true);
  TClasseFormat classe = nullptr;
  ASSERT_EQ(TNetFormatter::LireVersion(f.get(), ".ZOK", v, classe), 1);
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 4, ""), "9.5.1.2");
}

TEST(FormatBase, VersionOfAFileByItsName) {
  TReglagesTemporaires reglages;
  const std::string chemin = (reglages.Dossier() / "v.ZOK").string();
  TVersionLogiciel v;
  TClasseFormat classe = &TNetFormatter::ClasseStatique();
  EXPECT_EQ(TNetFormatter::LireVersionFichier(chemin, classe, v), -3);
  EXPECT_EQ(classe, nullptr);
  EXPECT_FALSE(std::filesystem::exists(chemin));  // never created
  {
    auto base = CreerPossede<TNetBase>(nullptr, -1, chemin);
    ASSERT_EQ(base->Enregistrer(), nullptr);
  }
  EXPECT_EQ(TNetFormatter::LireVersionFichier(chemin, classe, v), 1);
  EXPECT_EQ(classe, &TNetDatabaseFormatter::ClasseStatique());
  EXPECT_EQ(v.Produit(), "ZOK");
  // Held exclusively elsewhere: the file cannot be opened.
  TPossede<TFichierReseau> tenu(TFichierReseau::CreerFichier(chemin, GOF_LectureEcritureExclusive, false, false, false));
  EXPECT_EQ(TNetFormatter::LireVersionFichier(chemin, classe, v), -2);
}

}  // namespace brevanor::test
