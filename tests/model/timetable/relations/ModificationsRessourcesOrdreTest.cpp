// The records a course's stamp makes come in the order of its resources by genre, each
// resource once where it first comes among the relations that meet the weeks.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"

namespace brevanor::test {

class ModificationsRessourcesOrdre : public BaseRelationsEssai {
 protected:
  // (kind, genre, resource) of every record of the kind, in table order.
  std::vector<std::tuple<int, int, std::uint32_t>> Enregistrements() const {
    std::vector<std::tuple<int, int, std::uint32_t>> r;
    TNetGenre* t = TableModificationRessource(base);
    for (std::uint32_t p = 1; t != nullptr && p <= t->NombreArticles(); ++p) {
      TypeModificationRessource m;
      EXPECT_TRUE(LireModificationRessource(base, TypeQo::ArticleALaPosition(t->Curseur(), p, 0), m));
      r.emplace_back(m.GenreModification, m.GenreRessource, m.NumeroRessource);
    }
    return r;
  }
};

TEST_F(ModificationsRessourcesOrdre, TheRecordsComeByGenreThenResource) {
  const std::uint32_t prof1 = AjouterRessource(GenreProfesseur), prof2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t salle1 = AjouterRessource(GenreSalle), salle2 = AjouterRessource(GenreSalle);
  ASSERT_LT(prof1, prof2);
  ASSERT_LT(salle1, salle2);
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t autre = CreerCours(Modele());
  // Made in another order than the genres': the room first, the second teacher before the
  // first, the second teacher twice, a room off the weeks, another course's teacher.
  (void)AjouterRelation(cours, GenreSalle, salle2, Semaines(1, 52));
  (void)AjouterRelation(cours, GenreProfesseur, prof2, Semaines(1, 10));
  (void)AjouterRelation(cours, GenreClasse, classe, Semaines(1, 52));
  (void)AjouterRelation(cours, GenreProfesseur, prof1, Semaines(5, 20));
  (void)AjouterRelation(cours, GenreProfesseur, prof2, Semaines(30, 40));
  (void)AjouterRelation(cours, GenreSalle, salle1, Semaines(40, 45));
  (void)AjouterRelation(autre, GenreProfesseur, prof1, Semaines(1, 52));
  // Each record is dated once, at a reading of the clock of its own.
  int lectures = 0;
  contexte.DefinirHorloge([&] { return 46000.0 + ++lectures; });
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Semaines(1, 35)));
  const int p = GenreProfesseur, c = GenreClasse, s = GenreSalle;
  EXPECT_EQ(Enregistrements(), (std::vector<std::tuple<int, int, std::uint32_t>>{{0, p, prof1},
                                                                                 {1, p, prof1},
                                                                                 {0, p, prof2},
                                                                                 {1, p, prof2},
                                                                                 {0, c, classe},
                                                                                 {1, c, classe},
                                                                                 {0, s, salle2},
                                                                                 {1, s, salle2}}));
  EXPECT_EQ(lectures, 8);
  // Weeks that meet the room off the others' weeks only: its records come after.
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsActualise, Semaines(41, 41)));
  EXPECT_EQ(Enregistrements().size(), 9u);
  EXPECT_EQ(Enregistrements().back(), (std::tuple<int, int, std::uint32_t>{1, s, salle1}));
}

}  // namespace brevanor::test
