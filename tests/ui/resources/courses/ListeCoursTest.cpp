// The course list's rows: their order, the selection read and written, the element answer and
// the footer counts, on a base with a father of three children and a simple course.
#include <gtest/gtest.h>

#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/OutilsListeCours.h"

namespace brevanor::test {

class ListeCoursEssai : public FichesCoursEssai {
 protected:
  void SetUp() override {
    FichesCoursEssai::SetUp();
    fiches->AfficherCoursFils = false;
    PropagerExtractionEssai(0);
    liste = std::make_unique<TFicheListeCoursEssai>(base, fiches.get());
    liste->ReconstruireLignes();
  }
  void TearDown() override {
    liste.reset();
    FichesCoursEssai::TearDown();
  }
  void PropagerExtractionEssai(std::uint8_t valeur) {
    for (const std::uint32_t f : fils) EcrireCoursEssai(base, f, [&](TypeCours& c) { c.EstExtrait = valeur; });
  }
  std::vector<std::uint32_t> Rangs() const {
    std::vector<std::uint32_t> r;
    for (int l = 1; l <= liste->NombreLignesCours(); ++l) r.push_back(liste->CoursDeLigne(l));
    return r;
  }
  std::vector<std::uint32_t> Selection() {
    TypeTableauIndices s;
    s.Initialiser();
    liste->LireSelection(s);
    return s.VersTableauDynamique();
  }
  std::unique_ptr<TFicheListeCoursEssai> liste;
};

TEST_F(ListeCoursEssai, RowsFollowTheListOrderAndChildrenOnlyWhileShown) {
  // Equal sort values: the simple course before the father, whatever their numbers.
  ASSERT_LT(pere, simple);
  EXPECT_EQ(Rangs(), (std::vector<std::uint32_t>{simple, pere}));
  EXPECT_EQ(liste->Liste()->RowCount(), 3);  // the header row and two courses

  const TComptesListeCours avant = liste->Compter();
  liste->BasculerCoursFils();
  EXPECT_TRUE(fiches->AfficherCoursFils);
  EXPECT_EQ(Rangs(), (std::vector<std::uint32_t>{simple, pere, fils[0], fils[1], fils[2]}));
  const TComptesListeCours apres = liste->Compter();
  EXPECT_EQ(apres.HorsFils, avant.HorsFils);
  EXPECT_EQ(apres.Affiches, avant.Affiches);  // child courses never count
  EXPECT_EQ(apres.Affiches, 2u);

  // A second simple course of the same values comes before the father's children; a course of
  // a smaller sort value before every other.
  const std::uint32_t autre = CreerCours(Marque(Modele(25, 1)));
  const std::uint32_t premier = CreerCours(Marque(Modele(26, 1)));
  EcrireCoursEssai(base, premier, [](TypeCours& c) { c.ValeurTri1 = -3; });
  liste->ReconstruireLignes();
  EXPECT_EQ(Rangs(), (std::vector<std::uint32_t>{premier, simple, autre, pere, fils[0], fils[1], fils[2]}));

  liste->BasculerCoursFils();
  EXPECT_FALSE(fiches->AfficherCoursFils);
  EXPECT_EQ(Rangs(), (std::vector<std::uint32_t>{premier, simple, autre, pere}));
}

TEST_F(ListeCoursEssai, ReadingTheSelectionDropsTheRowOfACourseThatLeftTheDomain) {
  const std::uint32_t troisieme = CreerCours(Marque(Modele(25, 1)));
  liste->ReconstruireLignes();
  TBVSkinListe& l = *liste->Liste();
  for (int r = 1; r <= 3; ++r) l.SelectionnerLigne(r);
  EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{pere, simple, troisieme}));

  EcrireCoursEssai(base, simple, [](TypeCours& c) { c.DansDomaine = 0; });
  TNetGenre* t = TCours::Table(base);
  ASSERT_TRUE(t->AllerA(troisieme));
  EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{pere, troisieme}));
  EXPECT_EQ(l.NombreLignesSelectionnees(), 2);
  EXPECT_FALSE(l.ListeInterne()->LigneEstSelectionnee(liste->LigneDeCours(simple)));
  EXPECT_EQ(TCours::Courant(base), troisieme);  // the current course kept
}

TEST_F(ListeCoursEssai, WritingTheSelectionSelectsOnlyExtractedCoursesOfTheDomain) {
  TBVSkinListe& l = *liste->Liste();
  TypeTableauIndices s;
  s.Initialiser();
  for (const std::uint32_t f : fils) (void)s.Ajouter(f);  // child courses hidden: not extracted
  l.SelectionnerLigne(1);
  liste->AppliquerSelection(s);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);

  (void)s.Ajouter(simple);
  (void)s.Ajouter(9999);  // no such course
  liste->AppliquerSelection(s);
  EXPECT_EQ(Selection(), std::vector<std::uint32_t>{simple});

  // Out of the domain, even extracted: not selected by either operation.
  EcrireCoursEssai(base, simple, [](TypeCours& c) { c.DansDomaine = 0; });
  liste->AppliquerSelection(s);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  TTableauIndices t;
  Remplir(t, {pere, simple});
  liste->SelectionnerCoursDansListe(t);
  EXPECT_EQ(Selection(), std::vector<std::uint32_t>{pere});
  EXPECT_EQ(liste->Compter().Selectionnes, 1u);
}

TEST_F(ListeCoursEssai, ElementOfARowIsACourseOrNothing) {
  TNetGenre* t = TCours::Table(base);
  ASSERT_TRUE(t->AllerA(simple));
  std::uint32_t n = 7, n2 = 7;
  std::uint8_t g = 7, g2 = 7;
  EXPECT_FALSE(liste->RessourceDElement(9999, n, g, n2, g2));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(n2, 0u);
  EXPECT_EQ(TCours::Courant(base), simple);
  EXPECT_TRUE(liste->RessourceDElement(pere, n, g, n2, g2));
  EXPECT_EQ(n, pere);
  EXPECT_EQ(n2, pere);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(g2, 0);

  EXPECT_TRUE(liste->AllerALigne(2));
  EXPECT_EQ(TCours::Courant(base), pere);
  EXPECT_FALSE(liste->AllerALigne(3));
  EXPECT_EQ(liste->CoursDeLigne(0), 0u);
  EXPECT_EQ(liste->LigneDeCours(fils[0]), 0);
}

}  // namespace brevanor::test
