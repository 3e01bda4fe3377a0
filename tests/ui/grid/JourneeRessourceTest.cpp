// The day strips over a small school: which courses a strip gathers at its places, the cards
// it builds from them, its occupancy and its setters.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/constraints/ZoKAnnuel.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/OutilsGrille.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class JourneeTest : public BaseGrilleEssai {
 protected:
  // A strip with no grid over the teacher, covering the places given.
  std::unique_ptr<TZoKJourneeRessource> JourneeSeule(std::int32_t premiere, std::uint32_t nombre) {
    auto j = std::make_unique<TZoKJourneeRessource>();
    j->SetPlacesParJour(0, PasJour);
    j->SetNombrePlaces(0, nombre);
    j->SetPremierePlace(0, premiere);
    j->SetGenre(1);
    j->SetRessource(professeur);
    return j;
  }
};

}  // namespace

TEST_F(JourneeTest, LesCoursQuiSeChevauchentFontUneCarte) {
  const std::uint32_t a = CoursDe(2, 2), b = CoursDe(3, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  ASSERT_EQ(g.NombreJournees(), 5);
  auto cartes = Cartes(*g.Journee(0));
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(cartes[0].Place, 2u);
  EXPECT_EQ(cartes[0].Duree, 3u);
  EXPECT_EQ(cartes[0].Cours, (std::vector<std::uint32_t>{a, b}));
  // A third course at step 5, added to the strips: a second card; the first is untouched.
  const std::uint32_t c = CoursDe(5, 1);
  g.AjouterCoursAuxJournees(c);
  cartes = Cartes(*g.Journee(0));
  ASSERT_EQ(cartes.size(), 2u);
  EXPECT_EQ(cartes[1].Place, 5u);
  EXPECT_EQ(cartes[1].Cours, (std::vector<std::uint32_t>{c}));
  // No other day holds a card; taking the course out again leaves the first card alone.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(g.Journee(i)->NombreBlocs(), 0) << i;
  g.RetirerCoursDesJournees(c);
  ASSERT_EQ(Cartes(*g.Journee(0)).size(), 1u);
  EXPECT_EQ(g.BlocDuCours(a), g.BlocDuCours(b));
  EXPECT_EQ(g.BlocDuCours(c), nullptr);
}

TEST_F(JourneeTest, LaFinDUnJourEtLeDebutDuSuivantNeSeRejoignentJamais) {
  const std::uint32_t fin = CoursDe(PasJour - 1, 1), debut = CoursDe(PasJour, 1);
  // On a strip covering the whole week as on the grid's day strips.
  auto semaine = JourneeSeule(0, 5 * PasJour);
  auto cartes = Cartes(*semaine);
  ASSERT_EQ(cartes.size(), 2u);
  EXPECT_EQ(cartes[0].Cours, (std::vector<std::uint32_t>{fin}));
  EXPECT_EQ(cartes[1].Cours, (std::vector<std::uint32_t>{debut}));
  EXPECT_EQ(cartes[1].Place, PasJour);
  TGrilleZoomEssai& g = NouvelleGrille();
  EXPECT_EQ(g.Journee(0)->NombreBlocs(), 1);
  EXPECT_EQ(g.Journee(1)->NombreBlocs(), 1);
  EXPECT_EQ(g.Journee(1)->Bloc(1)->Place, PasJour);
}

TEST_F(JourneeTest, DeuxQuinzainesAUnePlaceFontDeuxCartes) {
  const std::uint32_t a = CoursDe(4, 2, PS_SemaineA), b = CoursDe(4, 1, PS_SemaineB);
  TGrilleZoomEssai& g = NouvelleGrille();
  ASSERT_EQ(g.QuinzaineJournee(0), 2);
  auto cartes = Cartes(*g.Journee(0));
  ASSERT_EQ(cartes.size(), 2u);
  EXPECT_EQ(cartes[0].Cours, (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(cartes[0].Quinzaine, 0);
  EXPECT_EQ(cartes[0].Duree, 2u);
  EXPECT_EQ(cartes[1].Cours, (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(cartes[1].Quinzaine, 1);
  // Each card covers its half of the cells, meeting at the middle within a pixel.
  g.show();
  QApplication::processEvents();
  const TRect cellule = g.RectangleCase({0, 4});
  const int milieu = (cellule.Left + cellule.Right) / 2;
  const QRect premiere = g.Journee(0)->Bloc(1)->Forme()->geometry();
  const QRect seconde = g.Journee(0)->Bloc(2)->Forme()->geometry();
  EXPECT_LE(premiere.left(), cellule.Left + 2);
  EXPECT_NEAR(premiere.left() + premiere.width(), milieu, 2);
  EXPECT_NEAR(seconde.left(), milieu, 2);
  EXPECT_GE(seconde.left() + seconde.width(), cellule.Right - 3);
  EXPECT_GT(premiere.height(), seconde.height());  // two steps against one
  // Showing one fortnight: only its course.
  g.SetQuinzaineJournees(1);
  cartes = Cartes(*g.Journee(0));
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(cartes[0].Cours, (std::vector<std::uint32_t>{b}));
  // Both halves with a weekly course among them: one card of the three.
  g.SetQuinzaineJournees(2);
  CoursDe(5, 1);
  g.ActualiserJournees();
  EXPECT_EQ(Cartes(*g.Journee(0)).size(), 1u);
}

TEST_F(JourneeTest, UnCoursPereNEntreJamaisDansLesPlacesSesFilsOui) {
  TypeCours modele = Modele(20, 2);
  modele.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(modele);
  AjouterRelation(pere, 0, professeur);
  const std::uint32_t fils = CreerFils(pere, 1);
  AjouterRelation(fils, 0, professeur);
  TGrilleZoomEssai& g = NouvelleGrille();
  const TZoKJourneeRessource& j = *g.Journee(2);
  bool pereVu = false, filsVu = false;
  for (const TTableauIndices& place : j.CoursParPlace()) {
    pereVu |= place.Contient(pere);
    filsVu |= place.Contient(fils);
  }
  EXPECT_FALSE(pereVu);
  EXPECT_TRUE(filsVu);
  EXPECT_TRUE(j.CoursParPlace()[1].Contient(fils));  // at 20 + 1, the strip's offset 1
  ASSERT_EQ(Cartes(j).size(), 1u);
  EXPECT_EQ(Cartes(j)[0].Cours, (std::vector<std::uint32_t>{fils}));
}

TEST_F(JourneeTest, LesReglagesInchangesNeReconstruisentRien) {
  CoursDe(2, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  TZoKJourneeRessource& j = *g.Journee(0);
  TBloc* carte = j.Bloc(1);
  j.SetRessource(professeur);
  j.SetGenre(1);
  j.SetQuinzaine(2);
  j.SetQuinzaine(3);  // ignored
  j.SetSemaines(j.Semaines());
  j.SetPremierePlace(0, 0);
  EXPECT_EQ(j.Bloc(1), carte);
  EXPECT_EQ(j.Quinzaine(), 2);
  // A new kind clears the resource first: no card left.
  j.SetGenre(5);
  EXPECT_EQ(j.Ressource(), 0u);
  EXPECT_EQ(j.NombreBlocs(), 0);
}

TEST_F(JourneeTest, LeNombreDePlacesVideLOccupationSansReconstruire) {
  CoursDe(2, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  TZoKJourneeRessource& j = *g.Journee(0);
  ASSERT_EQ(j.Occupation()[0].size(), PasJour);
  std::uint32_t valeur = 0, drapeaux = 0;
  DecomposerCaseSemaineSimple(j.Occupation()[0][2], valeur, drapeaux);
  EXPECT_EQ(valeur, j.Bloc(1)->CoursA(1));  // the course in both halves of its places
  DecomposerCaseSemaineSimple(j.Occupation()[1][3], valeur, drapeaux);
  EXPECT_EQ(valeur, j.Bloc(1)->CoursA(1));
  TBloc* carte = j.Bloc(1);
  j.SetNombrePlaces(0, 8);
  EXPECT_EQ(j.Occupation()[0], std::vector<std::uint32_t>(8, 0u));
  EXPECT_EQ(j.Occupation()[1], std::vector<std::uint32_t>(8, 0u));
  EXPECT_EQ(j.CoursParPlace().size(), 8u);
  EXPECT_EQ(j.Bloc(1), carte);  // the cards stay as they were
  // The other plage changes nothing in use.
  j.SetNombrePlaces(1, 3);
  EXPECT_EQ(j.Occupation()[0].size(), 8u);
}

TEST_F(JourneeTest, UneJourneeInactiveOuHorsSemaineNeTientRien) {
  CoursDe(2, 2);
  auto j = JourneeSeule(0, PasJour);
  EXPECT_EQ(j->NombreBlocs(), 1);
  j->SetActive(false);
  EXPECT_EQ(j->NombreBlocs(), 0);
  j->SetActive(true);
  EXPECT_EQ(j->NombreBlocs(), 1);
  // A range past the week's places builds nothing.
  j->SetPremierePlace(0, 45);
  EXPECT_EQ(j->NombreBlocs(), 0);
  // Only normal teaching by default; no status at all for an option without bits 0 and 1.
  EXPECT_EQ(j->StatutsAffiches(), 1);
  j->Options = OptionJourneeCoursModifies;
  EXPECT_EQ(j->StatutsAffiches(), 0b11101);
  j->Options = OptionJourneeSansAnnules;
  EXPECT_EQ(j->StatutsAffiches(), 0);
}

namespace {
// Absences whose substitutes take one course's place, or whose tool excludes it.
struct TAbsencesEssai : IAbsencesGrilles {
  std::uint32_t Cours = 0;
  std::int32_t Semaine = 0;
  bool Exclu = false;
  bool SubstitutPrendLaPlace(std::uint32_t cours, std::uint8_t genre, std::uint32_t, std::int32_t place,
                             std::int32_t semaine) override {
    return cours == Cours && genre == 1 && place == 2 && semaine == Semaine;
  }
  bool RemplacementExclu(std::uint32_t cours, const TypeDomaineHebdomadaire&) override { return Exclu && cours == Cours; }
};
}  // namespace

TEST_F(JourneeTest, UnSubstitutOuLOutilDeSubstitutionRetirentLeCoursDeLaJournee) {
  const std::uint32_t c = CoursDe(2, 2);
  TAbsencesEssai absences;
  absences.Cours = c;
  grilles.Absences = &absences;
  auto j = JourneeSeule(0, PasJour);
  // In day mode, the day of week 3: the course stands until a substitute takes its place.
  j->SetMarque(1);
  j->SetDate(grilleFixe.Valeur.DebutAnnee + 2 * 7 + 1);
  j->Actualiser();
  EXPECT_EQ(j->NombreBlocs(), 1);
  absences.Semaine = 3;
  j->Actualiser();
  EXPECT_EQ(j->NombreBlocs(), 0);
  // Out of day mode, only the option that leaves out the excluded replacements reads the tool.
  j->SetMarque(0);
  absences.Exclu = true;
  j->Actualiser();
  EXPECT_EQ(j->NombreBlocs(), 1);
  j->Options = OptionJourneeCoursNormaux | OptionJourneeSansRemplacementsExclus;
  j->Actualiser();
  EXPECT_EQ(j->NombreBlocs(), 0);
  grilles.Absences = nullptr;
}
