// Every order of the establishments, contracts, GEP divisions and GEP students, run in
// check-only mode on a base holding records of each, leaves the base file as it was.
#include <gtest/gtest.h>

#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsEleves.h"
#include "model/OutilsReferencesGEP.h"
#include "model/reference/ElevesGEP.h"

namespace brevanor::test {

class ReferencesOrdres : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresReferencesEleveEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseReferencesGEP::SetUp();
  }
};

TEST_F(ReferencesOrdres, InCheckOnlyModeNoOrderWrites) {
  std::uint32_t regime = 0, sortie = 0;
  RegimesVides(regime, sortie);
  const std::uint32_t b = Contrat("B");
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t d = Division("2NDE-A", false, annexe, b);
  (void)Lien(false, d, Division("2NDE-A-G1", true));
  TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
  EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, "Martin");
  e.DivisionGEP = d;
  (void)Ajouter(GenreEleveGEP, &e);
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  auto ordres = OrdresDesGenres(base, {&GenreContrat, &GenreEtablissement, &GenreDivisionGEP, &GenreEleveGEP}, 1,
                                tableau.get());
  EXPECT_EQ(ordres.size(), GenreContrat.Ordres.size() + GenreEtablissement.Ordres.size() +
                               GenreDivisionGEP.Ordres.size() + GenreEleveGEP.Ordres.size());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test
