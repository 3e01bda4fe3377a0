// A kind's table found by its name in a base: the first table of the base bearing the name,
// as a table of a kind, nil when that table is of no kind or none bears the name; the same
// answer after every change of the base's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ArticleDeuxNombres.h"
#include "core/objects/ConversionDynamique.h"
#include "model/GenresEssai.h"

namespace brevanor::test {

namespace {

class TableDuGenreNom : public BaseGenresEssai {
 protected:
  // The answer of a walk of the base's tables in their order.
  TNetGenre* ParParcours(const std::string& nom) const {
    for (std::int32_t i = 0; i < base->NombreTables(); ++i)
      if (base->Table(i)->GetNom() == nom) return ConversionDynamique<TNetGenre>(base->Table(i));
    return nullptr;
  }
  // Each name asked twice (the second from what the first kept) against the walk.
  void Comparer(const char* etape) const {
    for (const std::string& nom : noms) {
      for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(TableDuGenre(base, nom), ParParcours(nom)) << etape << ": " << nom;
    }
  }
  TNetGenre* Genre(const std::string& nom) {
    return base->DeclarerTable<TNetGenre>(nom, GenrePartitionEssai, true);
  }
  TNetQoZoK* SansGenre(const std::string& nom) {
    return base->DeclarerTable<TNetQoZoK>(nom, std::uint32_t{8}, RoutinesDeuxNombres(), true);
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

}  // namespace brevanor::test
