// The lookups of the family windows on the current records: state bits, walks of a genre,
// the genre's text, the largest division and the sub-family of the current subject.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/OutilsFamilles.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"

namespace brevanor::test {

class FamillesCourantes : public BaseFamillesEssai {
 protected:
  std::uint32_t NouvelleFamille(const std::string& nom, std::uint8_t genre) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerFamille(base, nom, genre, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableFamille(base)->Curseur());
  }
  std::uint32_t NouvelleSousFamille(const std::string& nom, std::uint32_t famille) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSousFamille(base, nom, famille, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableSousFamille(base)->Curseur());
  }
  void Mettre(std::uint32_t sousFamille, std::uint32_t element) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(AssocierSousFamilleAElement(base, sousFamille, element, &r)) << TexteResultat(r);
    Liberer(r);
  }
  std::uint32_t Courante(TNetGenre* t) { return TypeQo::ArticleCourant(t->Curseur()); }
};

// The state bits answer only what is asked: sub-families (bit 2), elements put in (bit 1),
// never protected (bit 0); a sub-family's bit 1 is its own elements only.
TEST_F(FamillesCourantes, StateBitsOfTheCurrentRecords) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t vide = NouvelleFamille("Vide", GenreFamMatiere);
  const std::uint32_t f = NouvelleFamille("Pleine", GenreFamMatiere);
  const std::uint32_t s1 = NouvelleSousFamille("Un", f);
  const std::uint32_t s2 = NouvelleSousFamille("Deux", f);
  ASSERT_TRUE(TableFamille(base)->AllerA(f));
  EXPECT_EQ(EtatFamilleCourante(base, 7), 4u);
  EXPECT_TRUE(FamilleCouranteUtilisee(base));
  Mettre(s1, matiere);
  ASSERT_TRUE(TableFamille(base)->AllerA(f));
  EXPECT_EQ(EtatFamilleCourante(base, 7), 6u);
  EXPECT_EQ(EtatFamilleCourante(base, 2), 2u);
  EXPECT_EQ(EtatFamilleCourante(base, 1), 0u);
  ASSERT_TRUE(TableFamille(base)->AllerA(vide));
  EXPECT_EQ(EtatFamilleCourante(base, 7), 0u);
  EXPECT_FALSE(FamilleCouranteUtilisee(base));

  ASSERT_TRUE(TableSousFamille(base)->AllerA(s1));
  EXPECT_EQ(EtatSousFamilleCourante(base, 3), 2u);
  EXPECT_EQ(EtatSousFamilleCourante(base, 1), 0u);
  EXPECT_TRUE(SousFamilleCouranteUtilisee(base));
  ASSERT_TRUE(TableSousFamille(base)->AllerA(s2));
  EXPECT_FALSE(SousFamilleCouranteUtilisee(base));
}

// A walk of a genre in name order, each family current; a non-zero answer stops it and is
// the walk's; the position comes back only when asked; a routine may delete its family.
TEST_F(FamillesCourantes, WalkOfAGenre) {
  const std::uint32_t b = NouvelleFamille("beta", GenreFamClasse);
  const std::uint32_t a = NouvelleFamille("Alpha", GenreFamClasse);
  const std::uint32_t c = NouvelleFamille("Gamma", GenreFamClasse);
  const std::uint32_t autre = NouvelleFamille("Autre", GenreFamEleve);
  ASSERT_TRUE(TableFamille(base)->AllerA(autre));
  std::vector<std::uint32_t> vues;
  EXPECT_EQ(ParcourirFamillesDeGenre(base, GenreFamClasse,
                                     [&](std::uint32_t famille) {
                                       EXPECT_EQ(Courante(TableFamille(base)), famille);
                                       vues.push_back(famille);
                                       return 0;
                                     }),
            0);
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b, c}));
  EXPECT_EQ(Courante(TableFamille(base)), autre);

  vues.clear();
  EXPECT_EQ(ParcourirFamillesDeGenre(
                base, GenreFamClasse,
                [&](std::uint32_t famille) {
                  vues.push_back(famille);
                  return famille == b ? 9 : 0;
                },
                false),
            9);
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Courante(TableFamille(base)), b);

  vues.clear();
  (void)ParcourirFamillesDeGenre(base, GenreFamClasse, [&](std::uint32_t famille) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerFamille(base, famille, &r)) << TexteResultat(r);
    vues.push_back(famille);
    return 0;
  });
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b, c}));
  EXPECT_EQ(TableFamille(base)->NombreArticles(), 1u);
}

// The genre's text of the current family; the largest division of a genre; the sub-family
// of the current subject, only in a family of subjects.
TEST_F(FamillesCourantes, GenreTextDivisionAndCurrentSubject) {
  const std::uint32_t fm = NouvelleFamille("Matieres", GenreFamMatiere);
  const std::uint32_t fp = NouvelleFamille("Profs", GenreFamProfesseur);
  ASSERT_TRUE(TableFamille(base)->AllerA(fm));
  EXPECT_EQ(TexteGenreFamilleCourante(base), "FamMatiere");
  ASSERT_TRUE(TableFamille(base)->AllerA(fp));
  EXPECT_EQ(TexteGenreFamilleCourante(base), "FamProfesseur");

  EXPECT_EQ(NombreMaxSousFamilles(base, GenreFamMatiere), 0u);
  const std::uint32_t sm = NouvelleSousFamille("A", fm);
  (void)NouvelleSousFamille("B", fm);
  const std::uint32_t autreMatieres = NouvelleFamille("Autres", GenreFamMatiere);
  (void)NouvelleSousFamille("C", autreMatieres);
  const std::uint32_t sp = NouvelleSousFamille("P", fp);
  EXPECT_EQ(NombreMaxSousFamilles(base, GenreFamMatiere), 2u);
  EXPECT_EQ(NombreMaxSousFamilles(base, GenreFamProfesseur), 1u);
  EXPECT_EQ(NombreMaxSousFamilles(base, GenreFamEleve), 0u);

  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t prof = Ressource(GenreProfesseur);
  ASSERT_EQ(matiere, prof);
  Mettre(sm, matiere);
  Mettre(sp, prof);
  ASSERT_TRUE(TableSousFamille(base)->AllerA(sp));
  ASSERT_TRUE(Table(GenreMatiereEssai)->AllerA(matiere));
  EXPECT_FALSE(SousFamilleDeMatiereCourante(base, fp));
  EXPECT_FALSE(SousFamilleDeMatiereCourante(base, autreMatieres));
  EXPECT_EQ(Courante(TableSousFamille(base)), sp);
  EXPECT_TRUE(SousFamilleDeMatiereCourante(base, fm));
  EXPECT_EQ(Courante(TableSousFamille(base)), sm);
}

}  // namespace brevanor::test
