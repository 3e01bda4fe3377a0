// The text dump of a course-resource relation and its resources by genre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/OutilsRelations.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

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
  constexpr std::uint32_t ressourceEtGenre = (1u << 4) | (1u << 5);
  EXPECT_EQ(TRelationCoursRessource::DecrireArticle(base, r, ressourceEtGenre),
            "RelationCoursRessource : Composante = " + std::to_string(salle) + "; GenreRessource = Salle;");
  EXPECT_EQ(TRelationCoursRessource::DecrireArticle(base, r, ressourceEtGenre, true),
            "RelationCoursRessource : Salle = " + std::to_string(ident) + "; GenreRessource = Salle;");
  EXPECT_EQ(TRelationCoursRessource::DecrireArticle(base, r, 1u << 11), "RelationCoursRessource : RessourceObligatoire = True;");

  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  parGenre[GenreGroupe] = {99};  // emptied first
  TRelationCoursRessource::RemplirRessourcesParGenre(base, n, parGenre, Semaines(1, 10), false);
  EXPECT_EQ(parGenre[GenreProfesseur], std::vector<std::uint32_t>{professeur});
  EXPECT_TRUE(parGenre[GenreGroupe].empty());
  EXPECT_TRUE(parGenre[GenreClasse].empty());
  TRelationCoursRessource::RemplirRessourcesParGenre(base, n, parGenre, Semaines(1, 10), true);
  EXPECT_EQ(parGenre[GenreClasse], std::vector<std::uint32_t>{classe});
  EXPECT_EQ(parGenre[GenreSalle], std::vector<std::uint32_t>{salle});
}

TEST_F(RelationCoursRessourceDumpTest, DumpImbriqueDUnCoursFils) {
  const std::uint32_t pere = CreerCours(Modele(10, 2));
  const std::uint32_t fils = CreerFils(pere, 10);
  ASSERT_NE(fils, 0u);
  const std::uint64_t champs = 1ull << 23 | 1ull << 30;
  const std::string ligne = "Cours : CoursPere = " + std::to_string(pere) + "; Matiere = " +
                            std::to_string(Lire(fils).Matiere) + ";";
  EXPECT_EQ(TCours::DecrireArticle(base, fils, champs), ligne);
  // The father with its number only, the subject restricted to one item of its kind's dump.
  // (The kind's name is right-aligned in the width, two more for the nested records.)
  EXPECT_EQ(TCours::DecrireArticle(base, fils, champs, {}, 8, false, true),
            "   " + ligne + "\r\n     Cours : N°" + std::to_string(pere) + ";\r\n   Matiere : Libelle = 'Histoire';");
  // Without the flag nothing is nested; a father's own CoursPere nests only when it names one.
  const std::uint32_t x = Lire(pere).CoursPere;
  EXPECT_EQ(TCours::DecrireArticle(base, pere, 1ull << 23, {}, 0, false, true),
            "Cours : CoursPere = " + std::to_string(x) + ";" +
                (x != 0 ? "\r\nCours : N°" + std::to_string(x) + ";" : std::string()));
}

}  // namespace brevanor::test
