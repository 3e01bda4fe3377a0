/*
 * Checks the contents of printed timetable grids: courses sorted into groups and lanes, the rows
 * and tranches shown, time labels, numbered references, corner labels, availability matrices and
 * grid sources. The stubs supply courses and labels, while the base classes do the computing. A
 * course test sets the options first, then runs Remplir and Calculer, and only then walks the
 * courses with Suivant or queries Coords. Options belong to the fixture and pile up within a test,
 * so a later block works with what earlier ones set. Drawing is read back from a recording page on
 * which a character is one unit wide.
 */
#include "print/framework/ContenuGrille.h"

#include <gtest/gtest.h>

#include "OutilsGrille.h"

namespace brevanor {
namespace {

// Five tranches; labels "d<position>" for a start, "f<position>" for an end, given unforced
// only on even starts and odd ends (a time boundary every two steps).
class TCoordsEssai : public TCoordsUtilesGrille {
 public:
  using TCoordsUtilesGrille::TCoordsUtilesGrille;
  // Given out of order, so that the sorted tranches expected by the tests show that the base class
  // sorts them.
  void TranchesCandidates(const TOptionsImprimableGrille&, std::vector<std::int32_t>& t) override { t = {4, 0, 3, 1, 2}; }
  // Unforced, a start is labelled only at even positions and an end only at odd ones. Both kinds
  // use "h": the end of step 1 and the start of step 2 read "h2", which lets a test see whether
  // two neighbours share one time.
  std::string LibelleHoraire(std::uint8_t genre, std::uint32_t p, bool force) override {
    if (!force && (p % 2 == 0) != (genre == LibelleDebutPosition)) return {};
    // The end of a step is the start of the next one, except after step 4 (a break).
    if (Pause && genre == LibelleFinPosition && p % PasJour == 4) return "pause";
    return genre == LibelleDebutPosition ? "h" + std::to_string(p) : "h" + std::to_string(p + 1);
  }
  std::string LibelleJour(std::uint32_t j, bool) override { return "J" + std::to_string(j); }
  bool Pause = false;
  // Has to match the steps per tranche given to the constructor when Pause is used, since it finds
  // step 4 within each day.
  std::uint32_t PasJour = 10;
};

class TCoursEssai : public TCoursDansGrille {
 public:
  // A value of 0 gives one run of steps without days; 10 gives days of ten steps, where position
  // 21 is step 1 of day 2.
  TCoursEssai(std::uint32_t pasParTranche, std::vector<TypeCoursDansGrille> cours) : Cours(std::move(cours)) {
    Coords = CreerPossede<TCoordsEssai>(pasParTranche);
  }
  void Couleurs(const TOptionsImprimableGrille&, TColor& fond, TColor& texte) override { fond = 0x00FF00, texte = 0x0000FF; }
  // The list stays in Cours, so the same object can be filled and computed again after the options
  // change.
  void Remplir(const TOptionsImprimableGrille&, bool) override {
    for (const auto& c : Cours) Ajouter(c);
  }
  void Contenu(const TOptionsImprimableGrille&, TypeInfosCours& c) override { c = {{"Cours", 0, 0}}; }
  void DessinerEtiquettes(TCanevasImp&, const TRect&, TFormatteurContenu::TypeCoins&, const TOptionsImprimableGrille&) override {}
  std::vector<TypeCoursDansGrille> Cours;
};

// The end is exclusive: 8 to 10 takes steps 8 and 9. The values are unsigned, so fin must not be
// below debut or the duration wraps. A lien of 0 means no link; moitie is 0 for none, 1 for the
// first half and 2 for the second.
TypeCoursDansGrille CoursEssai(std::uint32_t numero, std::int32_t tranche, std::uint32_t debut, std::uint32_t fin,
                               std::uint32_t lien = 0, std::int32_t moitie = 0) {
  TypeCoursDansGrille c;
  c.Cours = numero, c.Tranche = tranche, c.Debut = debut, c.Duree = fin - debut, c.Lien = lien, c.Moitie = moitie;
  return c;
}

// What the tests compare for a course: its group and lane, both counted from 1, the number of
// lanes in the group, and Seul, which is 1 when the group holds no other course.
struct TCoursCalcule {
  std::uint32_t Groupe, Couloir;
  std::int32_t NbCouloirs;
  std::uint8_t Seul;
  bool operator==(const TCoursCalcule&) const = default;
};

class ContenuGrille : public ::testing::Test {
 protected:
  ContenuGrille() {
    TRenduGrille& r = *env.options->RenduGrille;
    // The last step is included, so 0 to 9 covers the ten steps of a day.
    r.PasParJour = 10, r.HeureDebut = 0, r.HeureFin = 9, r.JoursUtiles = {0, 1, 2, 3, 4};
  }
  // Fills and computes; the courses in the order of their numbers.
  std::vector<TCoursCalcule> Calculer(TCoursEssai& g) {
    g.Remplir(*env.options, false);
    g.Calculer(*env.options);
    std::vector<std::pair<std::uint32_t, TCoursCalcule>> l;
    while (g.Suivant()) l.push_back({g.CoursCourant(), {g.Courant().Groupe, g.Courant().Couloir, g.Courant().NbCouloirs, g.Courant().Seul}});
    // Sorted because the walk need not follow the course numbers.
    std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TCoursCalcule> r;
    for (const auto& [n, c] : l) r.push_back(c);
    return r;
  }
  // The position behind each shown row, from top to bottom, so that gaps and cuts show up in one
  // comparison.
  std::vector<std::uint32_t> Lignes(const TCoordsUtilesGrille& c) {
    std::vector<std::uint32_t> l;
    for (std::int32_t i = 0; i < c.NombreLignes(); ++i) l.push_back(c.PositionDeLigne(i));
    return l;
  }
  essai::TEnvironnementGrille env;
};

// Course 2 overlaps both others in the first case, so the three form one group, and lane 1 is free
// again at 10 because ends are exclusive. Courses that only touch stay apart unless a link joins
// them. A link does not reach over a gap: in the third case the groups are numbered by time, so
// course 2 gets group 3.
TEST_F(ContenuGrille, OverlappingCoursesShareLanesAndLinksChainGroups) {
  struct TCas {
    const char* Nom;
    std::vector<TypeCoursDansGrille> Cours;
    std::vector<TCoursCalcule> Attendu;
  };
  const std::vector<TCas> cas{
      {"8-10 and 9-11 two lanes, 10-12 back in lane 1",
       {CoursEssai(1, 0, 8, 10), CoursEssai(2, 0, 9, 11), CoursEssai(3, 0, 10, 12)},
       {{1, 1, 2, 0}, {1, 2, 2, 0}, {1, 1, 2, 0}}},
      {"8-9 then 9-10: two groups", {CoursEssai(1, 0, 8, 9), CoursEssai(2, 0, 9, 10)}, {{1, 1, 1, 1}, {2, 1, 1, 1}}},
      {"linked 8-9 and 10-11 around an unlinked 9-10: three groups",
       {CoursEssai(1, 0, 8, 9, 7), CoursEssai(2, 0, 10, 11, 7), CoursEssai(3, 0, 9, 10)},
       {{1, 1, 1, 1}, {3, 1, 1, 1}, {2, 1, 1, 1}}},
      {"linked 8-9 and 9-10 chain one group in one lane", {CoursEssai(1, 0, 8, 9, 7), CoursEssai(2, 0, 9, 10, 7)},
       {{1, 1, 1, 0}, {1, 1, 1, 0}}},
      {"the same times in two tranches: two groups", {CoursEssai(1, 1, 8, 10), CoursEssai(2, 2, 8, 10)},
       {{1, 1, 1, 1}, {2, 1, 1, 1}}},
  };
  for (const TCas& c : cas) {
    TCoursEssai g(0, c.Cours);
    EXPECT_EQ(Calculer(g), c.Attendu) << c.Nom;
  }
}

TEST_F(ContenuGrille, HalvesOnlyForALoneCourse) {
  // Half 2 of a course with no neighbour: it starts at 0.5 of the tranche and fills the other 0.5.
  TCoursEssai seul(0, {CoursEssai(1, 3, 2, 4, 0, 2)});
  Calculer(seul);
  ASSERT_TRUE(seul.Suivant());
  TypePositionCours p;
  seul.Position(p);
  EXPECT_EQ(p.Tranche, 3);  // candidates sorted: 0 1 2 3 4
  EXPECT_EQ(p.Ligne, 2);
  EXPECT_EQ(p.NbLignes, 2u);
  EXPECT_DOUBLE_EQ(p.Decalage, 0.5);
  EXPECT_DOUBLE_EQ(p.Fraction, 0.5);

  // These overlap at step 3, so the two lanes already halve the width. Halving again would give
  // 0.25; the halves only decide who takes which lane.
  TCoursEssai deux(0, {CoursEssai(1, 0, 2, 4, 0, 2), CoursEssai(2, 0, 3, 5, 0, 1)});
  Calculer(deux);
  std::vector<double> decalages;
  while (deux.Suivant()) {
    deux.Position(p);
    EXPECT_DOUBLE_EQ(p.Fraction, 0.5);
    decalages.push_back(p.Decalage);
  }
  // In walking order: course 1 asked for the second half and gets lane 2 at 0.5, course 2 gets
  // lane 1 at 0.
  EXPECT_EQ(decalages, (std::vector<double>{0.5, 0}));  // the first half is given its lane first
}

TEST_F(ContenuGrille, ShownRowsAndTranches) {
  TRenduGrille& r = *env.options->RenduGrille;
  r.SeulementHorairesUtiles = true;
  {
    TCoursEssai g(0, {CoursEssai(1, 2, 2, 3), CoursEssai(2, 2, 7, 8)});
    Calculer(g);
    EXPECT_EQ(Lignes(*g.Coords), (std::vector<std::uint32_t>{2, 3, 4, 5, 6, 7}));  // gaps included
    EXPECT_EQ(g.Coords->Tranches, (TypeArrayTranchesImp{0, 1, 2, 3, 4}));
    r.HeureDebut = 4;
    Calculer(g);
    // The later first step cuts off rows 2 and 3, though a course stands at 2; LigneDePosition
    // then answers -1 for it.
    EXPECT_EQ(Lignes(*g.Coords), (std::vector<std::uint32_t>{4, 5, 6, 7}));
    r.SeulementTranchesUtiles = true;
    Calculer(g);
    EXPECT_EQ(g.Coords->Tranches, (TypeArrayTranchesImp{2}));
    // A tranche that is not shown has no index. Callers have to test for -1 before using the
    // answer as one.
    EXPECT_EQ(g.Coords->IndexTranche(3), -1);
    EXPECT_EQ(g.Coords->LigneDePosition(2), -1);
  }
  // Without courses every candidate tranche and every step; with SansHoraireSiAucunCours none.
  TCoursEssai vide(0, {});
  Calculer(vide);
  EXPECT_EQ(vide.Coords->NombreTranches(), 5);
  // The first step of 4 set above still holds. Asking for used times only has no effect when there
  // is no course.
  EXPECT_EQ(vide.Coords->NombreLignes(), 6);  // 4 to 9
  r.SansHoraireSiAucunCours = true;
  Calculer(vide);
  EXPECT_EQ(vide.Coords->NombreLignes(), 0);
}

TEST_F(ContenuGrille, DaysOfStepsAndACorruptLastStepCutToTheDay) {
  TRenduGrille& r = *env.options->RenduGrille;
  // The days are given backwards on purpose: the rows still come out with day 0 first.
  r.JoursUtiles = {2, 0}, r.HeureFin = 4000000000u;  // as a corrupt bag may give it
  TCoursEssai g(10, {CoursEssai(1, 0, 21, 23)});
  Calculer(g);
  const TCoordsUtilesGrille& c = *g.Coords;
  // Two days of ten steps, the huge last step brought down to 9. Asserted, because the lines below
  // read row 15.
  ASSERT_EQ(c.NombreLignes(), 20);
  // Position 25 is step 5 of day 2. Day 1 is not shown, so day 2 starts at row 10 and this is row
  // 15.
  EXPECT_EQ(c.LigneDePosition(25), 15);
  EXPECT_EQ(c.JourDeLigne(0, 15), 2);
  EXPECT_EQ(c.PasDeLigne(15), 5u);
  EXPECT_TRUE(c.ParJours());
  // The edges of a day count as a start and an end even without a course there: 20 and 29 for day
  // 2. The course from 21 to 23 adds its last step, 22.
  EXPECT_TRUE(c.DebutsCours.Contient(20) && c.FinsCours.Contient(29) && c.FinsCours.Contient(22));

  // Only used steps, only starts and ends: the first and last steps of the courses but the
  // largest end; days outside the list are left out.
  r.SeulementHorairesUtiles = true, r.SeulementDebutsEtFins = true;
  TCoursEssai d(10, {CoursEssai(1, 0, 2, 6), CoursEssai(2, 0, 7, 9), CoursEssai(3, 0, 21, 24), CoursEssai(4, 0, 41, 42)});
  Calculer(d);
  // 2-6 gives 2 and 5, 7-9 gives 7 and 8, 21-24 gives 21 and 23. The steps inside a course, such
  // as 3 and 22, and the unused 6 are dropped; 41 falls in day 4, which is not listed.
  EXPECT_EQ(Lignes(*d.Coords), (std::vector<std::uint32_t>{2, 5, 7, 8, 21, 23}));
}

TEST_F(ContenuGrille, TimeSegments) {
  env.options->RenduGrille->HeureFin = 5;
  TCoursEssai g(0, {CoursEssai(1, 0, 0, 1)});
  Calculer(g);
  TypeSegmentsHoraires s;
  g.Coords->Segments(s);
  // First row, last row, start label, end label, place. A segment opens at an even step and closes
  // at an odd one, because those are the only steps labelled unforced.
  EXPECT_EQ(s.Segments, (std::vector<TypeSegmentHoraire>{{0, 1, "h0", "h2", PlaceSegmentPremier},
                                                          {2, 3, "h2", "h4", PlaceSegmentAutre},
                                                          {4, 5, "h4", "h6", PlaceSegmentDernier}}));
  EXPECT_TRUE(s.AvecDeuxLibelles(1));

  // By days: a segment runs from a course start to a course end; an end equal to the next
  // start is left to that start.
  env.options->RenduGrille->JoursUtiles = {0};
  TCoursEssai j(10, {CoursEssai(1, 0, 1, 3), CoursEssai(2, 0, 3, 4)});
  Calculer(j);
  j.Coords->Segments(s);
  // The stretches without a course get segments too. Row 0 ends at h1, where course 1 starts, so
  // its end stays empty. Course 2 ends at 4 with no course after it and keeps "h4", so the last
  // segment leaves its own start empty rather than show h4 twice.
  EXPECT_EQ(s.Segments, (std::vector<TypeSegmentHoraire>{{0, 0, "h0", "", PlaceSegmentPremier},
                                                          {1, 2, "h1", "", PlaceSegmentAutre},
                                                          {3, 3, "h3", "h4", PlaceSegmentAutre},
                                                          {4, 5, "", "h6", PlaceSegmentDernier}}));
  TCoursEssai vide(0, {});
  env.options->RenduGrille->SeulementHorairesUtiles = env.options->RenduGrille->SansHoraireSiAucunCours = true;
  Calculer(vide);
  vide.Coords->Segments(s);
  // No rows, hence no segments: the empty table has to be accepted rather than give one blank
  // segment.
  EXPECT_EQ(s.Nombre(), 0);
}

TEST_F(ContenuGrille, OwnTimesOfCoursesWhenOnlyTheEndsOfDaysAreShown) {
  env.options->HorairesAffiches = 1;
  env.options->RenduGrille->JoursUtiles = {0, 1};
  TCoursEssai g(10, {CoursEssai(1, 0, 0, 2), CoursEssai(2, 0, 15, 20)});
  // The cast holds because the constructor of TCoursEssai makes this type of Coords.
  static_cast<TCoordsEssai&>(*g.Coords).Pause = true;
  Calculer(g);
  std::string debut, fin;
  bool coupure = false;
  ASSERT_TRUE(g.Suivant());
  g.LibellesHoraires(debut, fin, coupure);
  // The course starts with its day, a time the grid already shows, so only its end is given.
  EXPECT_EQ(debut, "");
  EXPECT_EQ(fin, "h2");
  EXPECT_FALSE(coupure);  // step 2 starts when step 1 ends
  ASSERT_TRUE(g.Suivant());
  g.LibellesHoraires(debut, fin, coupure);
  EXPECT_EQ(debut, "h15");
  // It ends at 20, the end of day 1, which is shown as well. Only its start falls inside the day.
  EXPECT_EQ(fin, "");
  EXPECT_TRUE(coupure);  // nothing is shown after the day
  EXPECT_TRUE(g.Coords->FinDecalee(5));  // after step 4 comes the break
  EXPECT_FALSE(g.Suivant());
}

TEST_F(ContenuGrille, BackgroundFilledFramedAndTextColourSet) {
  TCoursEssai g(0, {});
  // The colours come from the override of Couleurs. The fill has to come before the frame, which
  // it would cover, and the font colour stays on the page for the text drawn next.
  g.DessinerFond(*env.page, {10, 10, 50, 30}, *env.options);
  const auto& ops = env.page->Operations();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].Genre, TOperationImp::Remplir);
  EXPECT_EQ(ops[0].Couleur, 0x00FF00u);
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const TOperationImp& o) { return o.Genre == TOperationImp::Ligne; }));
  EXPECT_EQ(env.page->Police.Couleur, 0x0000FFu);
}

TEST(RenvoisCours, EqualContentsShareANumberAndGridsNumberFromTheirFirst) {
  auto renvois = CreerPossede<TRenvoisCoursImp>();
  // A sample for measuring: one 8 for each digit of the highest number so far, with empty brackets
  // when there is none.
  EXPECT_EQ(renvois->EchantillonNumero(), "() ");
  TRenvoisCoursGrille& a = renvois->CreerRenvoisGrille(5, "Grille A");
  const TypeInfosCours maths{{"Maths", StyleGras, 1}, {"M. Dupont", 0, 3}};
  // A number belongs to a content and is given at its first request; asking again returns the same
  // one. Style is part of the content, so the same words without bold get number 3.
  EXPECT_EQ(a.NumeroPour(maths), 1u);
  EXPECT_EQ(a.NumeroPour({{"Français", 0, 1}}), 2u);
  EXPECT_EQ(a.NumeroPour(maths), 1u);
  TypeInfosCours autreStyle = maths;
  autreStyle[0].Style = 0;
  EXPECT_EQ(a.NumeroPour(autreStyle), 3u);
  EXPECT_EQ(a.Numeros(), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(a.DernierNumero(), 3u);
  EXPECT_EQ(renvois->EchantillonNumero(), "(8) ");
  // Seven more contents bring the highest number to 10, hence two digits.
  for (int i = 0; i < 7; ++i) a.NumeroPour({{"x" + std::to_string(i), 0, 0}});
  EXPECT_EQ(renvois->EchantillonNumero(), "(88) ");

  TRenvoisCoursGrille& b = renvois->CreerRenvoisGrille(2, "Grille B");
  // The answer is the lowest key among the grids that hold references, so creating grid 2 changes
  // nothing until it has one.
  EXPECT_EQ(renvois->PremiereGrille(), 5u);  // b holds nothing yet
  // Grid A used 1 to 10. The same content gets a new number here, since sharing stops at the grid.
  EXPECT_EQ(b.NumeroPour(maths), 11u);
  EXPECT_EQ(renvois->PremiereGrille(), 2u);
  // Laid out again, a grid gives its numbers back.
  renvois->RetirerGrille(2);
  EXPECT_EQ(renvois->RenvoisGrille(2), nullptr);
  // Back from 12 to 11, so laying the grid out again does not leave a hole in the numbering. The
  // reference b must not be used from here on.
  EXPECT_EQ(renvois->ProchainNumero, 11u);

  // One line: "(n) ", the pieces with their separators, " ; ".
  auto page = essai::PageUnitaire();
  // In order: "(1) ", "Maths", the comma with its space, "M. Dupont" and " ; ", 23 units in all.
  EXPECT_EQ(a.LargeurRenvoi(1, *page, 10), 4 + 5 + 2 + 9 + 3);
  a.DessinerRenvoiEnLigne(1, *page, 10, {0, 0, 100, 20});
  std::string texte;
  for (const auto& t : essai::TextesDessines(*page)) texte += t.Texte;
  EXPECT_EQ(texte, "(1) Maths, M. Dupont ; ");
  renvois->Vider();
  EXPECT_EQ(renvois->ProchainNumero, 1u);
  // 0 stands for no grid at all.
  EXPECT_EQ(renvois->PremiereGrille(), 0u);
}

class TElementEssai : public TDisponibilitesImp {};
class TMatriceEssai : public TMatriceDisponibilites {
 public:
  using TMatriceDisponibilites::TMatriceDisponibilites;
  // The elements have to be made once the matrix is complete: during the base constructor, a
  // virtual call would not reach this override and the count would miss them.
  TPossede<TDisponibilitesImp> CreerElement() override {
    ++Crees;
    return CreerPossede<TElementEssai>();
  }
  int Crees = 0;
};

TEST(MatriceDisponibilites, EveryElementMadeAndNoneOutside) {
  auto m = CreerPossede<TMatriceEssai>(3, 4);
  EXPECT_EQ(m->Crees, 12);
  EXPECT_NE(m->Element(2, 3), nullptr);
  // Both indexes start at 0, so in a 3 by 4 matrix (2, 3) is the last element. Outside it,
  // negative indexes included, the answer is null.
  EXPECT_EQ(m->Element(3, 0), nullptr);
  EXPECT_EQ(m->Element(0, -1), nullptr);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// A number column 4 wide, then the text column to the block's edge.
class TColonnesRenvois : public TColonnesImprimable {
 public:
  std::int32_t NombreColonnes() const override { return 2; }
  // Column 2 does not exist, but its position is the right edge, which LargeurColonne needs for
  // the width of column 1: with 20 available, 20 - 4 = 16.
  std::int32_t PositionColonne(std::int32_t n) const override { return n <= 0 ? 0 : n == 1 ? 4 : LargeurDisponible; }
  std::int32_t LargeurColonne(std::int32_t n) const override { return PositionColonne(n + 1) - PositionColonne(n); }
};

TEST(RenvoisCours, FlowingReferencesAndTitlesInABlock) {
  auto renvois = CreerPossede<TRenvoisCoursImp>();
  TRenvoisCoursGrille& g = renvois->CreerRenvoisGrille(1, "Classe 3A du lundi");
  g.NumeroPour({{"Maths", 0, 1}, {"M. Dupont", 0, 3}});
  g.NumeroPour({{"Mathematiques", 0, 1}});
  auto page = essai::PageUnitaire();
  auto bloc = CreerPossede<TBlocImpression>();
  auto colonnes = CreerPossede<TColonnesRenvois>();
  // The block is given plain pointers to the page and the columns, so both have to live as long as
  // it is used.
  bloc->Initialiser(page.get(), {0, 0, 20, 100});
  bloc->SetColonnes(colonnes.get());
  colonnes->SetLargeurDisponible(20);
  bloc->SetHauteurLigne(10);

  // "(1) " in the number column; "Maths, M. Dupont" fills the line to 20; " ; " goes below.
  EXPECT_EQ(g.NombreLignesRenvoi(1, *bloc, 10, 0), 2);
  // Counting lines must draw nothing: it lets a caller find out whether a reference fits before
  // printing it.
  EXPECT_TRUE(page->Operations().empty());
  std::int32_t ligne = 0;
  // The line is passed by reference and moves past what was drawn, by the same 2 as counted above.
  g.DessinerRenvoi(1, *bloc, 10, ligne);
  EXPECT_EQ(ligne, 2);
  // The text column runs from 4 to 20 and 5 + 2 + 9 = 16 fills it exactly. The closing mark goes
  // to the next line at 4, under the text and not under the number.
  EXPECT_EQ(essai::TextesDessines(*page), (std::vector<essai::TTexteDessine>{{"(1) ", 0, 0, 10},
                                                                          {"Maths", 4, 0, 10},
                                                                          {", ", 9, 0, 10},
                                                                          {"M. Dupont", 11, 0, 10},
                                                                          {" ; ", 4, 10, 10}}));
  EXPECT_TRUE(page->Operations()[0].Decoupe);
  // A first piece longer than its line is shortened there.
  bloc->Initialiser(page.get(), {0, 0, 12, 100});
  bloc->SetColonnes(colonnes.get());
  bloc->SetHauteurLigne(10);
  g.DessinerRenvoi(2, *bloc, 10, ligne);
  const auto textes = essai::TextesDessines(*page);
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const auto& t) { return t.Texte == "Mathema."; }));

  // The title split at spaces to the width, " (suite)" when continued, one line each.
  const std::int32_t n = g.NombreLignesTitre(*bloc, 10, true);
  EXPECT_GE(n, 3);
  // The page still holds the references, so the title's own texts are those from this index on.
  const std::size_t avant = page->Operations().size();
  ligne = 0;
  g.DessinerTitre(*bloc, 10, ligne, true);
  // Counting and drawing have to split the title the same way, or the room kept for it would be
  // wrong.
  EXPECT_EQ(ligne, n);
  std::string titre;
  for (std::size_t i = avant; i < page->Operations().size(); ++i) {
    EXPECT_TRUE(page->Operations()[i].Police.Gras);
    titre += page->Operations()[i].Chaine;
  }
  EXPECT_NE(titre.find("(suite)"), std::string::npos);
  // A search that may only match at position 0, so it tests how the title begins.
  EXPECT_EQ(titre.rfind("Classe", 0), 0u);
}

TEST(EtiquettesCours, MeasuredInTheirRoomAndDrawnInTheirCorner) {
  essai::TEnvironnementGrille env;
  const auto& conv = env.Conv();
  TTailleImp t;
  // 7 points: 25 pixels; margin 0.3 mm: 3 pixels each side.
  TCoursDansGrille::MesurerEtiquette(*env.page, {0, 0, 100, 200}, t, *env.options, conv, 2, 0, "8h00");
  // Four characters and two margins of 3 make 10 across; 25 + 6 = 31 down.
  EXPECT_EQ(t, (TTailleImp{10, 31}));
  // Room 50 x 20 (a quarter of 80): the font falls to what fits, but not below 5 points (18).
  TCoursDansGrille::MesurerEtiquette(*env.page, {0, 0, 100, 80}, t, *env.options, conv, 4, 0, "8h00");
  // The floor wins over the room: 18 + 6 = 24, more than the 20 available. The width stays 10, as
  // a character is one unit at any font size.
  EXPECT_EQ(t, (TTailleImp{10, 24}));

  TFormatteurContenu::TypeCoins coins{};
  TCoursDansGrille::DessinerEtiquette(*env.page, {0, 0, 100, 200}, coins, *env.options, conv, 2, 0, 0x0000FF, 0xFFFFFF,
                                      TCoursDansGrille::TFormeEtiquette::Rectangle, 3, "8h00");
  EXPECT_EQ(coins[3], (TTailleImp{10, 31}));
  const auto& ops = env.page->Operations();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].Genre, TOperationImp::Remplir);
  // Set against the bottom right corner: 100 - 10 = 90 and 200 - 31 = 169. The text then starts
  // after the margin, at 93.
  EXPECT_EQ(ops[0].Rect, (TRect{90, 169, 100, 200}));
  EXPECT_EQ(ops.back().Genre, TOperationImp::Texte);
  EXPECT_EQ(ops.back().Police.Couleur, 0x0000FFu);
  EXPECT_EQ(ops.back().Rect.Left, 93);

  // Steps across: corner 1 is the bottom-left one; a triangle fills row by row from its corner.
  env.options->RenduGrille->HorairesEnLignes = false;
  // ops refers to the page's own list, so it also shows what is drawn from here on; this index
  // marks where the triangle begins.
  const std::size_t avant = ops.size();
  TCoursDansGrille::DessinerEtiquette(*env.page, {0, 0, 100, 200}, coins, *env.options, conv, 2, 0, 0, 0xFFFFFF,
                                      TCoursDansGrille::TFormeEtiquette::Triangle, 1, "8h00");
  // The size is noted under the corner really used: with the steps across, corner 1 lands in entry
  // 2.
  EXPECT_EQ(coins[2], (TTailleImp{10, 31}));
  EXPECT_EQ(ops[avant].Rect, (TRect{0, 199, 20, 200}));  // the leg along the bottom, twice 10
  EXPECT_TRUE(std::any_of(ops.begin() + static_cast<std::ptrdiff_t>(avant), ops.end(), [](const TOperationImp& o) {
    // The slanted side joins the ends of the two legs, both twice the label's size: 20 along the
    // bottom and 62 up the left side, 200 - 62 = 138.
    return o.Genre == TOperationImp::Ligne && o.Rect == TRect{20, 200, 0, 138};
  }));
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// Two grids: the first holds one course, the second none.
class TSourcesEssai : public TSourcesGrilles {
 public:
  // The comma makes this two steps: the first grid becomes the current one, then 2 is returned as
  // the number of grids. Until it is called, courante_ is 0, which matches neither grid.
  std::int32_t Debuter(const TOptionsImprimableGrille&) override { return courante_ = 1, 2; }
  void Terminer() override {}
  // Builds the courses of the current grid, so the answer depends on where Suivante or AllerA left
  // the source.
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille&) override {
    std::vector<TypeCoursDansGrille> cours;
    if (courante_ == 1) cours.push_back(CoursEssai(1, 0, 2, 3));
    return CreerPossede<TCoursEssai>(0, cours);
  }
  std::uint32_t Courante() override { return courante_; }
  // True one step past the second grid, so a loop tests it before using the current one.
  bool EstFini() override { return courante_ > 2; }
  void Suivante() override { ++courante_; }
  void AllerA(std::uint32_t cle) override { courante_ = cle; }
  bool NouveauGroupe() override { return true; }
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&, TCoordsUtilesGrille&) override {
    return {};
  }
  std::string TexteTravers(std::int32_t, std::uint32_t, const TOptionsImprimableGrille&) override { return {}; }
  std::string LibelleTranche(std::int32_t t, bool, const TOptionsImprimableGrille&) override { return std::to_string(t); }
  std::string TitreGrille(const TOptionsImprimableGrille&, std::int32_t) override { return "Grille"; }
  void NoterPage(std::int32_t) override {}

 private:
  std::uint32_t courante_ = 0;
};

TEST(SourcesGrilles, EmptyGridsToldAndTheHeaderStyleOfTheOptions) {
  TOptionsImprimableGrille options;
  options.StyleEntetes = StyleItalique;
  auto sources = CreerPossede<TSourcesEssai>();
  EXPECT_EQ(sources->Debuter(options), 2);
  // GrilleVide looks at the current grid, so Debuter has to come first; moving on to the second
  // grid turns the answer round.
  EXPECT_FALSE(TSourcesGrilles::GrilleVide(*sources, options));
  sources->Suivante();
  EXPECT_TRUE(TSourcesGrilles::GrilleVide(*sources, options));
  // The stub does not define StyleTranche, so this is the base class's answer, taken from the
  // options.
  EXPECT_EQ(sources->StyleTranche(0, options), StyleItalique);
}

}  // namespace
}  // namespace brevanor
