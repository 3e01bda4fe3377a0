// The students-without-a-course display's rules on the study-hall school (a class of 20 in
// lessons at steps 0 and 6 of day 0, G1 busy at step 3): the first week shown, a range's block
// texts and its class list.
#include <gtest/gtest.h>

#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {
namespace {

TEST(ClasseLibre, LaPremiereSemaineEstCelleDAujourdhuiDansLAnnee) {
  const double debut = 1000, fin = 1000 + 52 * 7 - 1;
  struct Cas {
    double jour;
    std::int32_t semaine;
  };
  for (const Cas& c : {Cas{900, 1}, Cas{1000, 1}, Cas{1006, 1}, Cas{1007, 2}, Cas{1000 + 20 * 7 + 3, 21},
                       Cas{fin, 52}, Cas{fin + 40, 52}})
    EXPECT_EQ(SemaineInitialeClasseLibre(c.jour, debut, fin), c.semaine) << c.jour;
}

TEST(ClasseLibre, LaListeDesClassesSEcarteDeLaCaseDeSaPlage) {
  const TRect cellule{300, 100, 400, 130};
  struct Cas {
    TRect fenetre;
    int gaucheEcran, gauche;
  };
  for (const Cas& c : {
           Cas{{500, 90, 700, 300}, 0, 500},   // beside the cell: left where it is
           Cas{{250, 90, 450, 300}, 0, 80},    // over it: 20 pixels left of the cell
           Cas{{0, 120, 200, 300}, 0, 0},      // left of the cell
           Cas{{350, 120, 550, 300}, 0, 80},   // its corner over the cell
           Cas{{250, 90, 450, 300}, 100, 420}, // no room on the left of the screen: right of the cell
           Cas{{250, 131, 450, 300}, 100, 250} // below the cell
       })
    EXPECT_EQ(GaucheListeClassesPlage(cellule, c.fenetre, c.gaucheEcran), c.gauche) << c.fenetre.Left;
}

TEST(ClasseLibre, UneSemaineInerteEstGriseeHorsDesSemainesChoisissablesSinonEclaircie) {
  TQuinzainesImp q;
  q.SemainesA = TypeDomaineHebdomadaire::Intervalle(1, 1);
  q.SemainesB = TypeDomaineHebdomadaire::Intervalle(2, 2);
  q.CouleurA = 0x0038BEEA;
  const TypeDomaineHebdomadaire choisissables = TypeDomaineHebdomadaire::Intervalle(1, 3);
  EXPECT_EQ(CouleurSemaineInerteChoix(q, choisissables, 4), 0xC0C0C0u);
  const std::uint32_t a = CouleurSemaineInerteChoix(q, choisissables, 1);
  EXPECT_EQ(a, static_cast<std::uint32_t>(Eclaircir(true, 0x0038BEEA)));
  // Lightened: each channel at least as bright as the fortnight's colour.
  for (int decalage : {0, 8, 16}) EXPECT_GE((a >> decalage) & 0xFF, (0x0038BEEAu >> decalage) & 0xFF) << decalage;
  EXPECT_EQ(CouleurSemaineInerteChoix(q, choisissables, 3), static_cast<std::uint32_t>(Eclaircir(true, 255)));
}

class ClasseLibreEcole : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
    CoursA(GenrePartieDeClasse, g1, 3);
    modele = Modele(true, false, MotifPlacesSansCours,
                    TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]));
    ASSERT_TRUE(modele->Calculer());
  }
  std::unique_ptr<TPermanence> modele;
};

TEST_F(ClasseLibreEcole, UnePlageCompteSesClassesEtTronqueSesNoms) {
  TPlagePermanence& entiere = *modele->GetPlage(1);
  TPlagePermanence& parties = *modele->GetPlage(3);
  EXPECT_EQ(TexteEnteteClasseLibre(entiere), "1 (20)");
  // A class only through its parts counts once, its uncertain part marked.
  EXPECT_EQ(TexteEnteteClasseLibre(parties), "1 (8?)");
  bool suite = false;
  EXPECT_EQ(LignesClasseLibre(base, parties, false, 5, suite), std::vector<std::string>{"1 (8?)"});
  EXPECT_FALSE(suite);
  // Two lines for three parts: the count, one name, and more left.
  EXPECT_EQ(LignesClasseLibre(base, parties, true, 2, suite), (std::vector<std::string>{"1 (8?)", "3A-a"}));
  EXPECT_TRUE(suite);
  EXPECT_EQ(LignesClasseLibre(base, parties, true, 9, suite).size(), 4u);
  EXPECT_FALSE(suite);
}

TEST_F(ClasseLibreEcole, UnePlageEstSurligneeQuandElleTientToutLaSelection) {
  const TPlagePermanence& entiere = *modele->GetPlage(1);
  const TPlagePermanence& parties = *modele->GetPlage(3);
  using S = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
  EXPECT_FALSE(SelectionDansPlage(entiere, S{}));
  EXPECT_TRUE(SelectionDansPlage(entiere, S{{GenreClasse, classe}}));
  // The class reached only through its parts is not held whole; its free parts are.
  EXPECT_FALSE(SelectionDansPlage(parties, S{{GenreClasse, classe}}));
  EXPECT_TRUE(SelectionDansPlage(parties, S{{GenrePartieDeClasse, b}, {GenrePartieDeClasse, g2}}));
  EXPECT_FALSE(SelectionDansPlage(parties, S{{GenrePartieDeClasse, b}, {GenrePartieDeClasse, g1}}));
}

TEST_F(ClasseLibreEcole, UneClasseParSesPartiesSeDeploieAvecSesEffectifs) {
  TListeClassesPlage liste;
  liste.Remplir(base, modele->GetPlage(1));
  ASSERT_EQ(liste.Lignes().size(), 1u);
  EXPECT_EQ(liste.Lignes()[0].Genre, 2);
  EXPECT_EQ(liste.Lignes()[0].Effectif, "20");

  liste.Remplir(base, modele->GetPlage(3));
  ASSERT_EQ(liste.Lignes().size(), 1u);
  EXPECT_EQ(liste.Lignes()[0].Genre, 1);
  EXPECT_EQ(liste.Lignes()[0].Libelle, "3A");
  EXPECT_EQ(liste.Lignes()[0].Effectif, "<=8");
  liste.Basculer(0);
  std::vector<std::string> rangees;
  for (const TLigneClassesPlage& l : liste.Lignes()) rangees.push_back(l.Libelle + " " + l.Effectif);
  EXPECT_EQ(rangees, (std::vector<std::string>{"3A <=8", "3A-a 12?", "3A-b 8", "3A-g2 12"}));
  liste.EffacerMarques();
  EXPECT_EQ(liste.Lignes().size(), 1u);
  // The expanded mode shows the parts unless the class is marked.
  liste.Deploye = true;
  liste.Remplir(base, modele->GetPlage(3));
  EXPECT_EQ(liste.Lignes().size(), 4u);
  liste.Basculer(0);
  EXPECT_EQ(liste.Lignes().size(), 1u);
}

}  // namespace
}  // namespace brevanor
