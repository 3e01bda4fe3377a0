// Every order of the class-subject relations and of the subject constraints of classes, run
// in check-only mode on a base holding records of both, leaves the base file as it was.
#include <gtest/gtest.h>

#include "engine/OutilsMatieresClasses.h"
#include "model/OutilsChaqueOrdre.h"

namespace brevanor::test {

class MatieresClassesOrdres : public BaseMatieresClasses {};

TEST_F(MatieresClassesOrdres, InCheckOnlyModeNoOrderWrites) {
  (void)ClasseVide();
  (void)MatiereVide();
  const std::uint32_t classe = Classe();
  const std::uint32_t maths = Matiere("Maths", 4), physique = Matiere("Physique");
  Contrainte(classe, maths, physique, 0, 3);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationClasseMatiere::Creer(base, classe, maths, 2, &r)) << Codes(r);
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = OrdresDesGenres(base, {&GenreRelationClasseMatiere, &GenreContrainteMatiereClasse}, 1, tableau.get());
  EXPECT_EQ(ordres.size(), GenreRelationClasseMatiere.Ordres.size() + GenreContrainteMatiereClasse.Ordres.size());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test
