// The text dump of a course-resource relation and its resources by genre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/OutilsRelations.h"
#include "model/RelationCoursRessource.h"
#include "model/TableGenre.h"

namespace brevanor::test {

// Builds one course with a teacher, a class and a room, then reads its relations back two ways:
// one relation as text, and the course's resources sorted into one list per genre. The class and
// the room hold on weeks 20 to 30 only, which the week filter relies on.
class RelationCoursRessourceDumpTest : public BaseRelationsEssai {};

TEST_F(RelationCoursRessourceDumpTest, RessourceParNomDeGenreEtRessourcesParGenre) {
  const std::uint32_t n = CreerCours(Modele(10, 2));
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur), classe = AjouterRessource(GenreClasse);
  AjouterRelation(n, GenreProfesseur, professeur);
  AjouterRelation(n, GenreClasse, classe, Semaines(20, 30));
  const std::uint32_t r = AjouterRelation(n, GenreSalle, salle, Semaines(20, 30));
  std::uint32_t ident = 0;
  ASSERT_TRUE(TableDuGenre(base, "SALLE")->IdentDeNumero(salle, ident));
  // Bits 4 and 5 (mask 48) pick the two fields that both expected texts contain.
  constexpr std::uint32_t ressourceEtGenre = (1u << 4) | (1u << 5);
  EXPECT_EQ(TRelationCoursRessource::DecrireArticle(base, r, ressourceEtGenre),
            "RelationCoursRessource : Composante = " + std::to_string(salle) + "; GenreRessource = Salle;");
  // The last argument replaces the number under Composante with the table ident under the genre's
  // name.
  EXPECT_EQ(TRelationCoursRessource::DecrireArticle(base, r, ressourceEtGenre, true),
            "RelationCoursRessource : Salle = " + std::to_string(ident) + "; GenreRessource = Salle;");

  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  parGenre[GenreGroupe] = {99};  // emptied first
  // Weeks 1 to 10 miss 20 to 30, so the class stays out.
  TRelationCoursRessource::RemplirRessourcesParGenre(base, n, parGenre, Semaines(1, 10), false);
  EXPECT_EQ(parGenre[GenreProfesseur], std::vector<std::uint32_t>{professeur});
  EXPECT_TRUE(parGenre[GenreGroupe].empty());
  EXPECT_TRUE(parGenre[GenreClasse].empty());
  // With true, the same weeks no longer exclude the class and the room.
  TRelationCoursRessource::RemplirRessourcesParGenre(base, n, parGenre, Semaines(1, 10), true);
  EXPECT_EQ(parGenre[GenreClasse], std::vector<std::uint32_t>{classe});
  EXPECT_EQ(parGenre[GenreSalle], std::vector<std::uint32_t>{salle});
}

}  // namespace brevanor::test
