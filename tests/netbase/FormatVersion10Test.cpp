// Reading base files of the version-10 layouts: blocks, chunks, free records, and the bounds
// that refuse a file whose sizes or chain do not fit it.
#include <gtest/gtest.h>

#include <functional>

#include "common/FichierVersion10.h"
#include "netbase/NetBase.h"
#include "netbase/OutilsBase.h"

namespace brevanor::test {

namespace {

// The wire form of the test record: ident, value, name of 8 bytes.
std::vector<std::uint8_t> articleVersion10(std::uint32_t ident, std::uint32_t valeur) {
  std::vector<std::uint8_t> o(TailleReseauEssai, 0);
  EcrireU32Version10(o, 0, ident);
  EcrireU32Version10(o, 4, valeur);
  o[8] = 'v';
  return o;
}

std::vector<std::uint8_t> chunkVersion10(std::initializer_list<std::vector<std::uint8_t>> articles) {
  std::vector<std::uint8_t> o;
  for (const auto& a : articles) o.insert(o.end(), a.begin(), a.end());
  return o;
}

const std::vector<std::uint8_t> libreVersion10(TailleReseauEssai, 0xFF);

constexpr std::size_t premierBlocVersion10 = 20 + 276;

}  // namespace

using FormatVersion10 = BaseEssai;

// Two chunks of the table, a free record among them, an unknown table skipped; the header
// count N gives N - 1 blocks, so a count of 2 reads only the first of the two blocks.
TEST_F(FormatVersion10, BlocksAndChunksReadBack) {
  const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", 11, 2, 0, 5);
  const std::vector<TBlocVersion10> blocs{
      {"INCONNUE", {chunkVersion10({articleVersion10(9, 9)})}},
      {"ESSAI",
       {chunkVersion10({articleVersion10(1, 10), libreVersion10, articleVersion10(4, 40)}),
        chunkVersion10({articleVersion10(2, 20)})}},
  };
  EcrireOctets(Chemin(), FichierVersion10(version, blocs));
  TResultat* r = base->Lire();
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{1, 4, 2}));
  EXPECT_EQ(table->ValeurDIdent(4), 40);
  EXPECT_EQ(table->GetIdentMax(), 4u);
  EXPECT_EQ(base->EnteteOrigine().Majeure, 11u);

  auto o = FichierVersion10(version, blocs);
  EcrireU32Version10(o, 20 + TVersionLogiciel::Taille, 2);  // only INCONNUE
  EcrireOctets(Chemin(), o);
  NouvelleBase();
  EXPECT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(table->NombreArticles(), 0u);
}

TEST_F(FormatVersion10, RecordErrorsAreGatheredAndTheRecordDropped) {
  EcrireOctets(Chemin(), FichierVersion10(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0),
                                          {{"ESSAI", {chunkVersion10({articleVersion10(3, 1), articleVersion10(0, 2),
                                                                      articleVersion10(3, 3)})}}}));
  const std::string t = TexteComplet(base->Lire());
  EXPECT_NE(t.find("LireDonnee de ESSAI en erreur"), std::string::npos) << t;
  EXPECT_NE(t.find("LireArticle ESSAI : Ident = 0"), std::string::npos) << t;
  EXPECT_NE(t.find("Erreur création doublon"), std::string::npos) << t;
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(table->ValeurDIdent(3), 1);
}

// Every size, offset and link is checked against the file before it is followed.
TEST_F(FormatVersion10, SizesAndChainOutsideTheFileAreRefused) {
  const auto sain = FichierVersion10(TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0),
                                     {{"ESSAI", {chunkVersion10({articleVersion10(1, 1)}), chunkVersion10({articleVersion10(2, 2)})}}});
  const std::size_t chunk1 = LireU32(sain, premierBlocVersion10 + 136);
  const std::size_t chunk2 = LireU32(sain, chunk1 + 4);
  const std::string bloc = "LireDonnee : Erreur lecture de l'entête";
  const std::string chargement = "Erreur chargement";
  struct Cas {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> corrompre;
    const std::string& attendu;
  };
  const std::vector<Cas> cas{
      {"chunk past the end", [&](auto& o) { EcrireU32Version10(o, premierBlocVersion10 + 136, static_cast<std::uint32_t>(o.size())); }, bloc},
      {"next chunk past the end", [&](auto& o) { EcrireU32Version10(o, chunk1 + 4, 0x7FFFFF00); }, bloc},
      {"chunk size past the end", [&](auto& o) { EcrireU32Version10(o, chunk2, 0x100); }, bloc},
      {"chunk smaller than its header", [&](auto& o) { EcrireU32Version10(o, chunk1, 4); }, bloc},
      {"chunk of a partial record", [&](auto& o) { EcrireU32Version10(o, chunk1, 8 + TailleReseauEssai - 1); }, bloc},
      {"chain loops", [&](auto& o) { EcrireU32Version10(o, chunk2 + 4, static_cast<std::uint32_t>(chunk1)); }, bloc},
      {"chunk on itself", [&](auto& o) { EcrireU32Version10(o, chunk1 + 4, static_cast<std::uint32_t>(chunk1)); }, bloc},
      {"header longer than 276", [](auto& o) { EcrireU32Version10(o, 4, 277); }, bloc},
      {"parameters past the end", [](auto& o) { EcrireU32Version10(o, 8, 0x7FFFFFFF); }, bloc},
      {"more blocks than the file holds", [](auto& o) { EcrireU32Version10(o, 20 + TVersionLogiciel::Taille, 0x7FFFFFFF); }, bloc},
      {"preamble cut", [](auto& o) { o.resize(12); }, chargement},
      {"header cut", [](auto& o) { o.resize(100); }, chargement},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto o = sain;
    c.corrompre(o);
    EcrireOctets(Chemin(), o);
    NouvelleBase();
    try {
      (void)base->Lire();
      ADD_FAILURE() << "read";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_NE(TexteComplet(e.GetResultat()).find(c.attendu), std::string::npos) << TexteComplet(e.GetResultat());
    }
  }
  // The sound file reads.
  EcrireOctets(Chemin(), sain);
  NouvelleBase();
  EXPECT_EQ(base->Lire(), nullptr);
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace brevanor::test
