// A kind's table found by its name in a base: the first table of the base bearing the name,
// as a table of a kind, nil when that table is of no kind or none bears the name; the same
// answer after every change of the base's tables, whether asked by the name or by a kind.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/ArticleDeuxNombres.h"
#include "core/objects/ConversionDynamique.h"
#include "model/GenresEssai.h"

namespace brevanor::test {

namespace {

// Kinds of static storage asked for their table: more than the base keeps places for, so that
// some share a place, the five names each borne by several kinds.
constexpr std::array<const char*, 5> tdgNomsDesCles{"DOUBLE_A", "DOUBLE_B", "SEUL", "ABSENT", "PARTITIONESSAI"};
constexpr std::size_t tdgNombreCles = 45;
constexpr std::array<TGenreTable, tdgNombreCles> tdgClesEssai = [] {
  std::array<TGenreTable, tdgNombreCles> cles{};
  for (std::size_t i = 0; i < tdgNombreCles; ++i) cles[i].Nom = tdgNomsDesCles[i % tdgNomsDesCles.size()];
  return cles;
}();

class TableDuGenreNom : public BaseGenresEssai {
 protected:
  // The answer of a walk of the base's tables in their order.
  TNetGenre* ParParcours(const std::string& nom) const { return ParParcours(base, nom); }
  static TNetGenre* ParParcours(TNetBase* b, const std::string& nom) {
    for (std::int32_t i = 0; i < b->NombreTables(); ++i)
      if (b->Table(i)->GetNom() == nom) return ConversionDynamique<TNetGenre>(b->Table(i));
    return nullptr;
  }
  // Every kind asked, from the first and from the last, each by itself and by its name in a
  // text of its own, against the walk.
  static void ComparerCles(TNetBase* b, const char* etape) {
    for (int sens = 0; sens < 2; ++sens) {
      for (std::size_t k = 0; k < tdgNombreCles; ++k) {
        const TGenreTable& cle = tdgClesEssai[sens == 0 ? k : tdgNombreCles - 1 - k];
        const TNetGenre* attendue = ParParcours(b, cle.Nom);
        EXPECT_EQ(TableDuGenre(b, cle), attendue) << etape << ": " << cle.Nom << " (" << k << ")";
        EXPECT_EQ(TableDuGenre(b, std::string(cle.Nom)), attendue) << etape << ": " << cle.Nom;
      }
    }
  }
  // Each name asked twice (the second from what the first kept) against the walk, then by the
  // kinds.
  void Comparer(const char* etape) const {
    for (const std::string& nom : noms) {
      for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(TableDuGenre(base, nom), ParParcours(nom)) << etape << ": " << nom;
    }
    ComparerCles(base, etape);
  }
  TNetGenre* Genre(const std::string& nom, TNetBaseZoK* b = nullptr) {
    return (b != nullptr ? b : base)->DeclarerTable<TNetGenre>(nom, GenrePartitionEssai, true);
  }
  TNetQoZoK* SansGenre(const std::string& nom, TNetBaseZoK* b = nullptr) {
    return (b != nullptr ? b : base)->DeclarerTable<TNetQoZoK>(nom, std::uint32_t{8}, RoutinesDeuxNombres(), true);
  }
  std::vector<std::string> noms{"DOUBLE_A", "DOUBLE_B", "SEUL", "ABSENT", GenrePartitionEssai.Nom};
};

}  // namespace

TEST_F(TableDuGenreNom, LaPremiereTableDuNomQuelsQueSoientLesChangementsDesTables) {
  ASSERT_NE(TableDuGenre(base, GenrePartitionEssai.Nom), nullptr);
  Comparer("au depart");
  EXPECT_EQ(TableDuGenre(base, "SEUL"), nullptr);
  EXPECT_EQ(TableDuGenre(base, "ABSENT"), nullptr);

  // Added: a name's first table of no kind, then one of a kind; the other name the other way.
  TNetQoZoK* sansGenreA = SansGenre("DOUBLE_A");
  Comparer("A sans genre");
  TNetGenre* genreA = Genre("DOUBLE_A");
  TNetGenre* genreB = Genre("DOUBLE_B");
  Comparer("genres ajoutes");
  TNetQoZoK* sansGenreB = SansGenre("DOUBLE_B");
  TNetGenre* seul = Genre("SEUL");
  Comparer("B sans genre, seul");
  EXPECT_EQ(TableDuGenre(base, "DOUBLE_A"), nullptr);
  EXPECT_EQ(TableDuGenre(base, "DOUBLE_B"), genreB);
  EXPECT_EQ(TableDuGenre(base, "SEUL"), seul);

  // The first of two same-named tables removed: the second answers.
  sansGenreA->Free();
  Comparer("premier de A retire");
  EXPECT_EQ(TableDuGenre(base, "DOUBLE_A"), genreA);
  genreB->Free();
  Comparer("premier de B retire");
  EXPECT_EQ(TableDuGenre(base, "DOUBLE_B"), nullptr);
  (void)sansGenreB;

  // A table freed and another of the name created (at whatever address it is given).
  seul->Free();
  Comparer("seul libere");
  EXPECT_EQ(TableDuGenre(base, "SEUL"), nullptr);
  SansGenre("SEUL");
  Comparer("seul sans genre");
  EXPECT_EQ(TableDuGenre(base, "SEUL"), nullptr);

  // The list emptied, then declared again in another order.
  base->ViderTables();
  Comparer("tables videes");
  for (const std::string& nom : noms) EXPECT_EQ(TableDuGenre(base, nom), nullptr) << nom;
  TNetGenre* nouveauSeul = Genre("SEUL");
  SansGenre("DOUBLE_A");
  TNetGenre* nouveauA = Genre("DOUBLE_A");
  Comparer("tables redeclarees");
  EXPECT_EQ(TableDuGenre(base, "SEUL"), nouveauSeul);
  EXPECT_EQ(TableDuGenre(base, "DOUBLE_A"), nullptr);
  (void)nouveauA;
}

// Another base holding tables of the same names, asked in turn with the first by the same kinds:
// each answers with its own tables, before and after a change of either.
TEST_F(TableDuGenreNom, ParUnGenreChaqueBaseDonneSaTable) {
  Genre("DOUBLE_A");
  Genre("SEUL");
  auto* autre = Creer<TNetBaseZoK>(&contexte, -1, (reglages.Dossier() / "autre.ZOK").string());
  TNetGenre* autreA = Genre("DOUBLE_A", autre);
  Genre("DOUBLE_B", autre);
  SansGenre("SEUL", autre);
  const auto enAlternance = [&](const char* etape) {
    for (int fois = 0; fois < 2; ++fois) {
      ComparerCles(base, etape);
      ComparerCles(autre, etape);
    }
  };
  enAlternance("deux bases");
  EXPECT_EQ(TableDuGenre(autre, tdgClesEssai[0]), autreA);
  EXPECT_NE(TableDuGenre(base, tdgClesEssai[0]), autreA);
  autreA->Free();
  Genre("SEUL", autre);
  enAlternance("l'autre changee");
  base->ViderTables();
  enAlternance("la premiere videe");
  Liberer(autre);
  ComparerCles(base, "l'autre liberee");
}

}  // namespace brevanor::test
