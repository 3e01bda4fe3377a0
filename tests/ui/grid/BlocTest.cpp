// The course card: its courses, the place, length and fortnight it takes from them, its
// inactive courses, and, on a timetable grid, its control placed over its cells, its
// visibility and the course filter of the grid's context.
#include <gtest/gtest.h>

#include <memory>

#include "model/OutilsCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"

using namespace brevanor;

namespace {

class BlocSansGrilleTest : public test::BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    grilles.Base = base;
  }
  std::uint32_t CoursEssai(std::uint32_t place, std::uint32_t duree, std::uint8_t periode = PS_SemaineAB) {
    TypeCours c = Modele(place, duree);
    c.Periode = periode;
    return CreerCours(c);
  }
  TContexteGrilles grilles;
};

}  // namespace

TEST_F(BlocSansGrilleTest, UnFilsSePlaceSousSonPerePlaceEtResteRelatifSousUnPereNonPlace) {
  const std::uint32_t nonPlace = GrilleDeBase(base).PlacesParSemaine();
  const std::uint32_t perePlace = CoursEssai(40, 1);
  const std::uint32_t pereNonPlace = CoursEssai(nonPlace, 1);
  TBloc sousPlace(nullptr, nullptr), sousNonPlace(nullptr, nullptr);
  sousPlace.AjouterCours(CreerFils(perePlace, 3));
  sousNonPlace.AjouterCours(CreerFils(pereNonPlace, 3));
  EXPECT_EQ(sousPlace.Place, 43u);
  EXPECT_EQ(sousNonPlace.Place, 3u);
  EXPECT_EQ(sousPlace.Duree, 1u);
  EXPECT_EQ(sousPlace.GenreGrille(), ContexteSansGrille);
  EXPECT_EQ(sousPlace.Domaine(), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_FALSE(sousPlace.EstFiltre(matiere));
}

TEST_F(BlocSansGrilleTest, LesCoursDuBlocSeRetirentEtLeBlocSeRecalcule) {
  const std::uint32_t a = CoursEssai(2, 2, PS_SemaineA), b = CoursEssai(3, 2, PS_SemaineB);
  TBloc bloc(nullptr, nullptr);
  EXPECT_EQ(bloc.Quinzaine, 3);
  EXPECT_FALSE(bloc.RetirerCours(a));  // not a course of the card
  bloc.AjouterCours(b);
  bloc.AjouterCours(a);
  EXPECT_EQ(bloc.NombreCours(), 2);
  EXPECT_EQ(bloc.CoursA(1), std::min(a, b));
  EXPECT_THROW((void)bloc.CoursA(3), EListeZoK);
  EXPECT_EQ(bloc.IndiceCours(std::max(a, b)), 2);
  EXPECT_EQ(bloc.IndiceCours(999), -1);
  // One course of each fortnight: a weekly card over both runs.
  EXPECT_EQ(bloc.Place, 2u);
  EXPECT_EQ(bloc.Duree, 3u);
  EXPECT_EQ(bloc.Quinzaine, 2);
  EXPECT_TRUE(bloc.SansCoursHebdomadaire());  // a weekly card of no weekly course
  // Of another course: false, and the card is recomputed from the one left.
  EXPECT_FALSE(bloc.RetirerCours(a));
  EXPECT_EQ(bloc.Place, 3u);
  EXPECT_EQ(bloc.Duree, 2u);
  EXPECT_EQ(bloc.Quinzaine, PS_SemaineB);
  // Of the last course: true, the card is empty.
  EXPECT_TRUE(bloc.RetirerCours(b));
  EXPECT_EQ(bloc.NombreCours(), 0);
}

TEST_F(BlocSansGrilleTest, LesCoursInactifsNeChangentQuSurUnBlocDUnSeulCours) {
  const std::uint32_t a = CoursEssai(2, 1), b = CoursEssai(2, 1);
  TBloc seul(nullptr, nullptr), double_(nullptr, nullptr);
  seul.AjouterCours(a);
  seul.SetCoursActif(a, false);
  EXPECT_TRUE(seul.CoursInactifs.Contient(a));
  EXPECT_FALSE(seul.EstCoursInactif(a));  // a card of one course has no inactive course
  seul.SetCoursActif(a, true);
  EXPECT_FALSE(seul.CoursInactifs.Contient(a));
  double_.AjouterCours(a);
  double_.AjouterCours(b);
  double_.SetCoursActif(a, false);
  EXPECT_EQ(double_.CoursInactifs.GetNombreElements(), 0);
  EXPECT_FALSE(double_.EstCoursInactif(a));
  double_.CoursInactifs.Inserer(b);
  EXPECT_TRUE(double_.EstCoursInactif(b));
  double_.SetCoursActif(b, true);
  EXPECT_TRUE(double_.EstCoursInactif(b));
}
