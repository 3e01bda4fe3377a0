// The families shown per display: the genre conversions, the table filled from the base's
// families, the family name a display shows, the N-th family of a display genre, and the
// entries that follow a family's deletion (unit and array orders, check-only mode).
#include <gtest/gtest.h>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsFamilles.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"

namespace brevanor::test {

class FamillesAffichees : public BaseFamillesEssai {
 protected:
  std::uint32_t Famille(const std::string& nom, std::uint8_t genre, bool divisee = true) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerFamille(base, nom, genre, &r)) << TexteResultat(r);
    Liberer(r);
    const std::uint32_t f = TypeQo::ArticleCourant(TableFamille(base)->Curseur());
    if (divisee) {
      EXPECT_TRUE(CreerSousFamille(base, nom + " 1", f, &r)) << TexteResultat(r);
      Liberer(r);
    }
    return f;
  }
  TFamillesParAffichage& Table() {
    TFamillesParAffichage* t = FamillesParAffichage(contexte, 0);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  std::uint32_t Courante() { return TypeQo::ArticleCourant(TableFamille(base)->Curseur()); }
};

TEST_F(FamillesAffichees, GenreConversions) {
  struct {
    std::uint8_t genre, familleDAffichage, affichageDeFamille, ressourceDeFamille, familleCourante;
  } const cas[] = {
      {0, GenreFamAucun, 0, 0, GenreFamMatiere},         {1, GenreFamMatiere, 1, 0, GenreFamMatiere},
      {2, GenreFamProfesseur, 2, 0, GenreFamProfesseur}, {3, GenreFamClasse, 5, 1, GenreFamClasse},
      {4, GenreFamEleve, 3, 2, GenreFamEleve},           {5, GenreFamGroupe, 6, 4, GenreFamMatiere},
      {6, GenreFamSalle, 7, 0, GenreFamMatiere},         {7, GenreFamCours, 4, 0, GenreFamMatiere},
      {8, GenreFamAucun, 0, 0, GenreFamMatiere},         {18, GenreFamAucun, 0, 0, GenreFamMatiere},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(GenreFamilleDeGenreAffichage(c.genre), c.familleDAffichage) << int{c.genre};
    EXPECT_EQ(GenreAffichageDeGenreFamille(c.genre), c.affichageDeFamille) << int{c.genre};
    EXPECT_EQ(GenreRessourceDeGenreFamille(c.genre), c.ressourceDeFamille) << int{c.genre};
    EXPECT_EQ(GenreFamilleCourantDeGenreAffichage(c.genre), c.familleCourante) << int{c.genre};
  }
  // The conversions are each other's inverse on the seven display genres.
  for (std::uint8_t g = 1; g <= 7; ++g) EXPECT_EQ(GenreAffichageDeGenreFamille(GenreFamilleDeGenreAffichage(g)), g);
  // A family of groups is shown among groups, of classes among classes, of rooms among rooms.
  EXPECT_EQ(GenreRessourceDeGenreFamille(GenreFamGroupe), 1);
  EXPECT_EQ(GenreRessourceDeGenreFamille(GenreFamClasse), 2);
  EXPECT_EQ(GenreRessourceDeGenreFamille(GenreFamSalle), 4);
}

// Families without any sub-family leave every cell empty and the displays read "Famille"; the
// first family of a genre, once divided, fills that genre's cells in every context; another
// family of the genre or an undivided first one is not taken.
TEST_F(FamillesAffichees, FilledFromTheFirstDividedFamilyOfEachGenre) {
  const std::uint32_t maths = Famille("Maths", GenreFamMatiere, false);
  (void)Famille("Langues", GenreFamMatiere, false);
  (void)Famille("Anciens", GenreFamProfesseur, false);
  const std::uint32_t zone = Famille("Zone", GenreFamProfesseur);
  const std::string sansFamille = TraduireOuCle("WinAffFamilleFamille");
  for (std::uint32_t c = 0; c < NombreContextesAffichageFamilles; ++c)
    for (std::uint32_t g = 0; g < NombreGenresAffichageFamilles; ++g) EXPECT_EQ(Table().Famille(c, g), 0u) << c << g;
  EXPECT_EQ(NomFamilleAffichee(contexte, 1), sansFamille);

  // "Langues" comes first in its genre; divided now.
  TResultatParCode* r = nullptr;
  const std::uint32_t langues = FamillesDeGenre(base, GenreFamMatiere).front();
  ASSERT_NE(langues, maths);
  ASSERT_TRUE(CreerSousFamille(base, "Vivantes", langues, &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerSousFamille(base, "Algebre", maths, &r)) << TexteResultat(r);
  InitialiserFamillesParAffichage(contexte);
  for (std::uint32_t c = 0; c < NombreContextesAffichageFamilles; ++c) {
    EXPECT_EQ(Table().Famille(c, 1), langues);
    EXPECT_EQ(Table().Famille(c, 2), 0u);  // "Anciens" first, undivided
    EXPECT_EQ(Table().Famille(c, 3), 0u);
  }
  EXPECT_EQ(Table().Famille(NombreContextesAffichageFamilles, 1), 0u);
  EXPECT_EQ(Table().Famille(0, NombreGenresAffichageFamilles), 0u);

  // The name of the current context's family; the family table's position kept.
  Table().Definir(4, 2, zone);
  ASSERT_TRUE(TableFamille(base)->AllerA(maths));
  EXPECT_EQ(NomFamilleAffichee(contexte, 1), "Langues");
  EXPECT_EQ(NomFamilleAffichee(contexte, 2), sansFamille);
  DefinirContexteAffichageFamilles(contexte, 4);
  EXPECT_EQ(NomFamilleAffichee(contexte, 2), "Zone");
  EXPECT_EQ(Courante(), maths);
  DefinirContexteAffichageFamilles(contexte, 13);  // not a context: kept
  EXPECT_EQ(ContexteAffichageFamilles(contexte), 4);
}

// Display genre 4 (pupils) looks among the families of genre 7, display genre 3 (classes)
// among those of genre 4.
TEST_F(FamillesAffichees, NthFamilyOfADisplayGenre) {
  const std::uint32_t b = Famille("B", GenreFamEleve);
  const std::uint32_t a = Famille("A", GenreFamEleve);
  const std::uint32_t classe = Famille("C", GenreFamClasse);
  ASSERT_TRUE(PositionnerFamilleDeGenreAffichage(base, 2, 4));
  EXPECT_EQ(Courante(), b);
  ASSERT_TRUE(PositionnerFamilleDeGenreAffichage(base, 1, 4));
  EXPECT_EQ(Courante(), a);
  EXPECT_FALSE(PositionnerFamilleDeGenreAffichage(base, 3, 4));
  ASSERT_TRUE(PositionnerFamilleDeGenreAffichage(base, 0, 3));
  EXPECT_EQ(Courante(), classe);
  EXPECT_FALSE(PositionnerFamilleDeGenreAffichage(base, 1, 9));
}

// Deleting a family moves only the entries that pointed to it, to the first family left of its
// genre; the other entries, pointing to other families or chosen by the user, stay; the last
// family of a genre leaves its entries empty; a check-only deletion changes nothing.
TEST_F(FamillesAffichees, DeletionMovesOnlyTheEntriesOfTheDeletedFamily) {
  const std::uint32_t a = Famille("A", GenreFamMatiere);
  const std::uint32_t b = Famille("B", GenreFamMatiere);
  const std::uint32_t c = Famille("C", GenreFamMatiere, false);
  const std::uint32_t p = Famille("P", GenreFamProfesseur);
  TFamillesParAffichage& t = Table();
  ASSERT_EQ(t.Famille(0, 1), a);
  ASSERT_EQ(t.Famille(0, 2), p);
  t.Definir(3, 1, c);
  t.Definir(5, 1, b);

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerFamille(base, a, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(t.Famille(0, 1), a);

  ASSERT_TRUE(SupprimerFamille(base, a, &r)) << TexteResultat(r);
  for (std::uint32_t k = 0; k < NombreContextesAffichageFamilles; ++k) EXPECT_EQ(t.Famille(k, 1), k == 3 ? c : b) << k;
  EXPECT_EQ(t.Famille(0, 2), p);

  // The array order deletes through the unit order: B's entries go to C, the only one left.
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  numeros->Ajouter(b);
  ASSERT_TRUE(ExecuterOrdreGenre(
      CreerOrdreGenre(GenreFamille, "TOrdreSupprimerTableauDeFamilles", TableFamille(base), 0, numeros.get()), &r))
      << TexteResultat(r);
  EXPECT_FALSE(ExisteFamille(base, b));
  for (std::uint32_t k = 0; k < NombreContextesAffichageFamilles; ++k) EXPECT_EQ(t.Famille(k, 1), c) << k;

  ASSERT_TRUE(SupprimerFamille(base, p, &r)) << TexteResultat(r);
  EXPECT_EQ(t.Famille(0, 2), 0u);
  EXPECT_EQ(t.Famille(0, 1), c);
  EXPECT_EQ(NomFamilleAffichee(contexte, 2), TraduireOuCle("WinAffFamilleFamille"));
}

}  // namespace brevanor::test
