// The course card: its courses, the place, length and fortnight it takes from them, its
// inactive courses, and, on a timetable grid, its control placed over its cells, its
// visibility and the course filter of the grid's context.
#include <gtest/gtest.h>

#include <memory>

#include <QTest>

#include "model/OutilsCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/OutilsGrille.h"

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

namespace {

using test::BaseGrilleEssai;
using test::TGrilleZoomEssai;

class BlocSurGrilleTest : public BaseGrilleEssai {
 protected:
  // The control's bounds expected over the cells, narrowed to the half.
  static QRect LimitesAttendues(const TRect& r, std::uint8_t quinzaine) {
    int gauche = r.Left, droite = r.Right;
    const int milieu = r.Left + r.Largeur() / 2;
    if (quinzaine == 0) droite = milieu + 1;
    if (quinzaine == 1) gauche = milieu - 1;
    return QRect(gauche + 1, r.Top + 1, droite - gauche - 2, r.Hauteur() - 4);
  }
};

struct TFicheFlottantEssai : IFicheCoursGrilles {
  TBloc* Flottant = nullptr;
  int Appels = 0;
  void DefinirBlocFlottant(TBloc* bloc) override {
    Flottant = bloc;
    ++Appels;
  }
};

}  // namespace

TEST_F(BlocSurGrilleTest, LeBlocCouvreSesCasesSaMoitieOuLaCaseApresSaJournee) {
  TGrilleZoomEssai& g = NouvelleGrille();
  ASSERT_TRUE(g.JourneesEnColonnes());
  const std::uint32_t premiere = CoursDe(23, 2, PS_SemaineA), seconde = CoursDe(23, 2, PS_SemaineB);
  TZoKJourneeRessource* mercredi = g.Journee(2);
  ASSERT_EQ(mercredi->Quinzaine(), 2);  // the strip shows both fortnights
  const TRect cellules = g.RectangleCases({2, 3, 2, 4});
  struct Cas {
    std::vector<std::uint32_t> cours;
    std::uint8_t quinzaine;
  };
  for (const Cas& c : {Cas{{premiere}, 0}, Cas{{seconde}, 1}, Cas{{premiere, seconde}, 2}}) {
    TBloc bloc(&g, mercredi);
    for (const std::uint32_t cours : c.cours) bloc.AjouterCours(cours);
    EXPECT_EQ(bloc.Place, 23u);
    EXPECT_EQ(bloc.Duree, 2u);
    EXPECT_EQ(bloc.Quinzaine, c.quinzaine);
    EXPECT_EQ(bloc.Forme()->geometry(), LimitesAttendues(cellules, c.quinzaine)) << int{c.quinzaine};
    EXPECT_EQ(bloc.Forme()->PlaceInitiale, 23);
    EXPECT_EQ(bloc.Forme()->Quinzaine, c.quinzaine);
  }
  // A place outside the strip's range: one cell past the strip's end, not at its start.
  TBloc ailleurs(&g, g.Journee(0));
  ailleurs.AjouterCours(premiere);
  EXPECT_EQ(ailleurs.Forme()->geometry(), LimitesAttendues(g.RectangleCases({0, 10, 0, 11}), 0));
  // Beyond the week's last place: a card not placed, at 0, its control keeping the week's
  // place count as initial place; at place 0 it lies past the end of Wednesday.
  const std::uint32_t horsGrille = CoursDe(g.PlacesSemaine(), 2, PS_SemaineA);
  TBloc nonPlace(&g, mercredi);
  nonPlace.AjouterCours(horsGrille);
  EXPECT_EQ(nonPlace.Place, 0u);
  EXPECT_EQ(nonPlace.Quinzaine, 0);
  EXPECT_EQ(nonPlace.Forme()->PlaceInitiale, static_cast<std::int32_t>(g.PlacesSemaine()));
  EXPECT_EQ(nonPlace.Forme()->geometry(), LimitesAttendues(g.RectangleCases({2, 10, 2, 11}), 0));
  // Every place change moves the control; an unchanged one does nothing.
  TBloc deplace(&g, mercredi);
  deplace.AjouterCours(premiere);
  deplace.SetQuinzaine(2);
  deplace.SetPlace(25);
  EXPECT_EQ(deplace.Forme()->geometry(), LimitesAttendues(g.RectangleCases({2, 5, 2, 6}), 2));
}

TEST_F(BlocSurGrilleTest, RetirerLeDernierCoursMasqueLaFormeEtCoursActifSurUnSeulCours) {
  TGrilleZoomEssai& g = NouvelleGrille();
  const std::uint32_t a = CoursDe(32, 1), b = CoursDe(33, 2);
  TBloc bloc(&g, g.Journee(3));
  bloc.AjouterCours(a);
  bloc.AjouterCours(b);
  bloc.SetVisible(true);
  ASSERT_TRUE(bloc.EstVisible());
  // A click on the card reaches the grid's click handling.
  int clics = 0;
  g.OnClick = [&] { ++clics; };
  QTest::mouseClick(bloc.Forme(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(clics, 1);
  // Two courses: SetCoursActif changes nothing.
  bloc.SetCoursActif(a, false);
  EXPECT_TRUE(bloc.Forme()->isEnabled());
  EXPECT_EQ(bloc.CoursInactifs.GetNombreElements(), 0);
  EXPECT_FALSE(bloc.RetirerCours(a));
  EXPECT_EQ(bloc.Place, 33u);
  EXPECT_EQ(bloc.Duree, 2u);
  EXPECT_TRUE(bloc.EstVisible());
  EXPECT_EQ(bloc.Forme()->geometry(), LimitesAttendues(g.RectangleCases({3, 3, 3, 4}), 2));
  // One course: the control is disabled, then, already so, the course is set inactive.
  bloc.SetCoursActif(b, false);
  EXPECT_FALSE(bloc.Forme()->isEnabled());
  EXPECT_EQ(bloc.CoursInactifs.GetNombreElements(), 0);
  bloc.SetCoursActif(b, false);
  EXPECT_TRUE(bloc.CoursInactifs.Contient(b));
  EXPECT_TRUE(bloc.RetirerCours(b));
  EXPECT_FALSE(bloc.EstVisible());
  EXPECT_EQ(bloc.CoursInactifs.GetNombreElements(), 0);
}

TEST_F(BlocSurGrilleTest, LeBlocFlottantMontreOuCacheSaSelectionEtSaCellule) {
  TFicheFlottantEssai ficheFlottant;
  grilles.FenetreFicheCours = &ficheFlottant;
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleZoomEssai& g = NouvelleGrille();
  TBloc* flottant = g.BlocFlottant();
  ASSERT_NE(flottant, nullptr);
  flottant->SetVisible(false);  // hidden already: nothing
  EXPECT_EQ(ficheFlottant.Appels, 0);
  flottant->Journee = g.Journee(3);
  flottant->AjouterCours(cours);
  flottant->SetVisible(true);
  EXPECT_TRUE(flottant->EstVisible());
  EXPECT_EQ(ficheFlottant.Flottant, flottant);
  // Strips as columns: the strip's column, (first place + place) modulo its places down.
  EXPECT_EQ(flottant->Forme()->Cellule, (TCoordonneeGrille{3, (30 + 34) % 10}));
  g.ActiverSelection(true);
  flottant->SetVisible(false);
  EXPECT_FALSE(g.SelectionActive());
  EXPECT_EQ(ficheFlottant.Flottant, nullptr);
  EXPECT_EQ(ficheFlottant.Appels, 2);
}

TEST_F(BlocSurGrilleTest, UnBlocMontreMarqueLesCoursDeLaFicheEtRameneLeFlottantDevant) {
  const std::uint32_t a = CoursDe(12, 1), b = CoursDe(12, 1);
  TGrilleZoomEssai& g = NouvelleGrille();
  TBloc* flottant = g.BlocFlottant();
  flottant->Journee = g.Journee(1);
  flottant->AjouterCours(a);
  flottant->SetVisible(true);
  (void)grilles.FicheCours.Cours.Inserer(std::max(a, b));
  TBloc bloc(&g, g.Journee(1));
  bloc.AjouterCours(a);
  bloc.AjouterCours(b);
  bloc.SetVisible(true);
  ASSERT_EQ(bloc.Forme()->Boutons()->NombreSelectionnes(), 1);
  EXPECT_EQ(bloc.Forme()->Boutons()->PositionSelectionnee(1), 2);
  // The floating card stays above the card just shown.
  const QObjectList& enfants = g.Surface()->children();
  EXPECT_GT(enfants.indexOf(flottant->Forme()), enfants.indexOf(bloc.Forme()));
}

TEST_F(BlocSurGrilleTest, UnBlocDiffereSurvitASaGrille) {
  TGrilleZoomEssai& g = NouvelleGrille();
  auto* carte = new TBloc(&g, g.Journee(1));
  carte->AjouterCours(CoursDe(12, 1));
  TZoKList liste;
  liste.Ajouter(carte);
  carte->EnTraitement = 1;  // its control handles the mouse
  LibererBlocs(grilles.Blocs, liste, true);
  ASSERT_EQ(grilles.Blocs.Differes().Nombre(), 1);
  grillesOuvertes.clear();  // the grid goes, its surface with the card's control
  EXPECT_EQ(carte->Forme(), nullptr);
  carte->EnTraitement = 0;
  grilles.Blocs.ViderDifferes();
  EXPECT_EQ(grilles.Blocs.Differes().Nombre(), 0);
}
