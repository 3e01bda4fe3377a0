// The import dialog's settings in the caller's bag: the defaults of a first use, a deleted
// folder forgotten, the forbidden resource separators, the kind's correspondence saved and
// forgotten, and closing that rewrites only the node "OPTIONS".
#include "exchange/columns/OptionsImportationEnColonnes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Settings live in a property bag that the caller owns: Ecrire puts them under the node "OPTIONS",
// Lire takes them back, and static methods keep an import kind's column correspondence in a node
// of its own beside it. The tests write, read back and then look at the bag's raw keys.
TEST(OptionsImportationEnColonnes, PremiereUtilisationEtDossierSupprime) {
  TOptionsImportationEnColonnes o;
  // With no bag at all, Lire gives the defaults.
  o.Lire(nullptr);
  EXPECT_FALSE(o.AvecEntete);
  EXPECT_EQ(o.LignesIgnorees, 1);
  EXPECT_EQ(o.Separateur, '\t');
  EXPECT_EQ(o.SeparateurRessource, "+");

  auto sac = CreerPossede<TProprietes>();
  const auto dossier = std::filesystem::path(::testing::TempDir()) / "brevanor-options-import-supprime";
  std::filesystem::create_directories(dossier);
  o.AvecEntete = true;
  o.LignesIgnorees = 3;
  o.Separateur = ';';
  o.SeparateurRessource = "&";
  o.CheminParDefaut = dossier.string();
  o.Ecrire(sac.get());
  TOptionsImportationEnColonnes lu;
  lu.Lire(sac.get());
  EXPECT_TRUE(lu.AvecEntete);
  EXPECT_EQ(lu.LignesIgnorees, 3);
  EXPECT_EQ(lu.Separateur, ';');
  EXPECT_EQ(lu.SeparateurRessource, "&");
  EXPECT_EQ(lu.CheminParDefaut, dossier.string());
  std::filesystem::remove_all(dossier);
  // The bag still holds the path and only the disk has changed. Lire has to blank CheminParDefaut
  // itself, since lu still carries the value of the reading before.
  lu.Lire(sac.get());
  EXPECT_EQ(lu.CheminParDefaut, "");
}

TEST(OptionsImportationEnColonnes, SeparateursDeRessourcesInterdits) {
  for (const char* refuse : {"<", "/", ">", "{", "}", "\t", ""}) {
    EXPECT_FALSE(TOptionsImportationEnColonnes::SeparateurRessourceAdmis(refuse)) << refuse;
  }
  // "/" alone is refused but "+/" passes: the separator is compared whole, not searched for
  // forbidden characters.
  for (const char* admis : {"+", "&", ",", "+/"}) EXPECT_TRUE(TOptionsImportationEnColonnes::SeparateurRessourceAdmis(admis));
  EXPECT_EQ(TOptionsImportationEnColonnes::MessageSeparateurInterdit(),
            Formater(TexteTraduit("FicImportationEnColonnesCaractèresInterdits"), {" <, >, {, }, /"}));
}

TEST(OptionsImportationEnColonnes, CorrespondanceDuGenreEtFermeture) {
  auto sac = CreerPossede<TProprietes>();
  // Only the field's name matters here, as the value saved for its column, so the overrides do
  // nothing.
  struct TChampEssai : TChampImportExport {
    using TChampImportExport::TChampImportExport;
    void Importer(const std::string&, std::uint8_t) override {}
    void Reinitialiser() override {}
    bool EstVide() const override { return true; }
    void Exporter(std::string&) override {}
  } code("CODE", true, "Code", "Code");
  TCorrespondanceImport c;
  c.Associer("1", &code);
  c.Associer("2", nullptr);
  // A column becomes the key kind.column holding its field's name, so column "1" gives CODE.
  // Column "2" has a null field and gets no key.
  TOptionsImportationEnColonnes::EnregistrerCorrespondance(sac.get(), "TImportEnColonnesMatiere", c);
  EXPECT_EQ(sac->LireChaine("TImportEnColonnesMatiere.1", ""), "CODE");
  EXPECT_FALSE(sac->Existe("TImportEnColonnesMatiere.2"));
  // Closing writes the settings, the kind's node kept.
  TOptionsImportationEnColonnes o;
  o.Ecrire(sac.get());
  // The second call meets an "OPTIONS" node that already exists; rewriting it must leave the
  // kind's node alone.
  o.Ecrire(sac.get());
  EXPECT_EQ(sac->LireChaine("TImportEnColonnesMatiere.1", ""), "CODE");
  EXPECT_EQ(sac->LireChaine("OPTIONS.SEPARATEUR", ""), "\t");
  // "Par défaut" forgets it.
  TOptionsImportationEnColonnes::OublierCorrespondance(sac.get(), "TImportEnColonnesMatiere");
  EXPECT_FALSE(sac->Existe("TImportEnColonnesMatiere"));
  EXPECT_TRUE(sac->Existe("OPTIONS"));
}

}  // namespace
}  // namespace brevanor
