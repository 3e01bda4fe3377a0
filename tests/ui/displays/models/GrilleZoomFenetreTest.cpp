// The zoomed window's model without a window: the zoom choice on a small screen, the layout of
// the bottom row and of the panels, the row heights, the needed width, the week-domain filter,
// the buttons' rules, the dropped resource (a rank outside the sheet changes nothing), the
// footer numbers, the list change that switches the display and the publisher's bracket.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/timetable/ServicesFicheCours.h"
#include "model/OutilsRelations.h"
#include "netbase/Publieur.h"
#include "ui/displays/models/GrilleZoomFenetre.h"

namespace brevanor::grillezoom {
namespace {

TEST(GrilleZoomFenetre, AnEightHundredPixelScreenRefusesThreeAndFourGridsAndKeepsTheIndex) {
  struct Cas {
    int Actuel, Demande, Ecran;
    TChoixZoom Attendu;
  };
  for (const Cas& c : std::vector<Cas>{{0, 2, 800, {0, true}},
                                       {1, 3, 800, {1, true}},
                                       {0, 1, 800, {1, false}},
                                       {1, 0, 800, {0, false}},
                                       {0, 3, 1024, {3, false}},
                                       {2, 2, 1280, {2, false}},
                                       {1, 4, 1024, {1, false}},
                                       {1, -1, 1024, {1, false}}})
    EXPECT_EQ(ChoisirZoom(c.Actuel, c.Demande, c.Ecran), c.Attendu) << c.Actuel << " " << c.Demande << " " << c.Ecran;
}

TEST(GrilleZoomFenetre, BottomRowRunsFromTheComboLeftwards) {
  TEntreeDisposition e;
  e.Largeur = 1000;
  e.Hauteur = 600;
  e.HauteurBoutons = 25;
  e.LargeurCombo = 110;
  e.HauteurCombo = 21;
  e.LargeurDomaine = 150;
  e.LargeurCoursNonPlaces = 120;
  e.LargeurOptimiser = 90;
  e.LargeurCoursGenants = 100;
  e.OptimiserVisible = true;
  // One grid: no domain button, the first visible button ends 10 pixels left of the combo.
  TDispositionZoom d = Disposer(e);
  EXPECT_EQ(d.Combo, (TZone{880, 577, 110, 21}));
  EXPECT_FALSE(d.Domaine.Visible);
  EXPECT_FALSE(d.CoursNonPlaces.Visible);
  EXPECT_EQ(d.Optimiser.Zone, (TZone{780, 575, 90, 25}));
  EXPECT_EQ(d.CoursGenants.Zone, (TZone{680, 575, 100, 25}));
  // Several grids with periods: the domain button's left edge 310 pixels left of the combo's.
  e.NombreGrilles = 2;
  e.AvecPeriodes = true;
  e.OptimiserVisible = false;
  d = Disposer(e);
  EXPECT_TRUE(d.Domaine.Visible);
  EXPECT_EQ(d.Domaine.Zone, (TZone{570, 575, 150, 25}));
  EXPECT_EQ(d.CoursGenants.Zone, (TZone{470, 575, 100, 25}));
  // Without periods the domain button stays hidden.
  e.AvecPeriodes = false;
  EXPECT_FALSE(Disposer(e).Domaine.Visible);
}

TEST(GrilleZoomFenetre, PanelsOfOneToFourGrids) {
  TEntreeDisposition e;
  e.Largeur = 1001;
  e.Hauteur = 630;
  e.HauteurBoutons = 25;
  // One: the whole width less 3, the height less the buttons and 5.
  TDispositionZoom d = Disposer(e);
  EXPECT_EQ(d.Panneaux[0], (TZone{0, 0, 998, 600}));
  EXPECT_EQ(d.Visibles, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_TRUE(d.Grille1Selectionnee);
  // Two side by side, 2 pixels apart.
  e.NombreGrilles = 2;
  d = Disposer(e);
  EXPECT_EQ(d.Panneaux[0], (TZone{0, 0, 497, 600}));
  EXPECT_EQ(d.Panneaux[1], (TZone{499, 0, 497, 600}));
  EXPECT_EQ(d.AspectSelectionne, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_TRUE(d.Grille1Selectionnee);
  // Three: two halves on the right; the selected grid keeps its number.
  e.NombreGrilles = 3;
  d = Disposer(e);
  EXPECT_EQ(d.Panneaux[1], (TZone{499, 0, 497, 300}));
  EXPECT_EQ(d.Panneaux[2], (TZone{499, 302, 497, 300}));
  EXPECT_EQ(d.Visibles, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_FALSE(d.Grille1Selectionnee);
  // Four: panel 1's height halved, the four of its size.
  e.NombreGrilles = 4;
  d = Disposer(e);
  EXPECT_EQ(d.Panneaux[0], (TZone{0, 0, 497, 300}));
  EXPECT_EQ(d.Panneaux[1], (TZone{499, 0, 497, 300}));
  EXPECT_EQ(d.Panneaux[2], (TZone{0, 302, 497, 300}));
  EXPECT_EQ(d.Panneaux[3], (TZone{499, 302, 497, 300}));
  EXPECT_EQ(d.AspectSelectionne, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_FALSE(d.Grille1Selectionnee);
}

TEST(GrilleZoomFenetre, RowHeightsByGridsShownSizeAndStepsAndNoneForThreeStepsPerHour) {
  using H = std::array<std::optional<int>, 4>;
  const std::optional<int> n;
  EXPECT_EQ(HauteursLignes(1, false, 2), (H{19, n, n, n}));
  EXPECT_EQ(HauteursLignes(1, true, 1), (H{24, n, n, n}));
  EXPECT_EQ(HauteursLignes(2, false, 6), (H{8, 8, n, n}));
  EXPECT_EQ(HauteursLignes(3, false, 4), (H{10, 5, 5, n}));
  EXPECT_EQ(HauteursLignes(3, true, 2), (H{12, 10, 10, n}));
  EXPECT_EQ(HauteursLignes(4, false, 1), (H{22, 22, 22, 22}));
  EXPECT_EQ(HauteursLignes(4, true, 6), (H{5, 5, 5, 5}));
  for (int grilles = 1; grilles <= 4; ++grilles)
    for (std::uint32_t pas : {0u, 3u, 5u, 12u}) EXPECT_EQ(HauteursLignes(grilles, false, pas), H{}) << pas;
}

TEST(GrilleZoomFenetre, NeededWidthByClassAndDisplay) {
  EXPECT_EQ(TailleNecessaire(4, 1, true), 655);
  EXPECT_EQ(TailleNecessaire(6, 2, true), 1080);
  EXPECT_EQ(TailleNecessaire(6, 4, false), 1100);
  EXPECT_EQ(TailleNecessaire(7, 3, false), 1250);
  EXPECT_EQ(TailleNecessaire(8, 1, true), 0);
  EXPECT_EQ(TailleNecessaire(10, 1, true), 0);
  EXPECT_EQ(TailleNecessaire(-1, 2, true), 0);
  EXPECT_TRUE(EstAffichageZOK("ZOKANNUEL", "ELEVE", "ZOK"));
  EXPECT_TRUE(EstAffichageZOK("ZOK", "COURS", "ZOK"));
  EXPECT_FALSE(EstAffichageZOK("ZOK", "PROF", "ZOK"));
  EXPECT_FALSE(EstAffichageZOK("PREP", "COURS", "ZOK"));
  EXPECT_FALSE(EstAffichageZOK("ZOK", "COURS", "LISTE"));
}

TEST(GrilleZoomFenetre, WeekDomainOfAGrid) {
  const auto semaines = [](std::initializer_list<int> l) {
    TypeDomaineHebdomadaire d;
    for (int s : l) d.Inclure(s);
    return d;
  };
  TPeriodeFiltre p;
  p.Q1 = semaines({1, 3, 5, 7});
  p.Q2 = semaines({2, 4, 6, 8});
  p.Semaines = semaines({1, 2, 3});
  p.Calendriers = {4};
  p.Fermees = semaines({2});
  // Per-grid domains off: the period's only calendar and its weeks; week 2 closed leaves the
  // first alternation.
  TFiltreGrille f = FiltrerDomaineGrille({7, semaines({5}), 2}, false, true, p);
  EXPECT_EQ(f.Calendrier, 4u);
  EXPECT_EQ(f.Semaines, p.Semaines);
  EXPECT_EQ(f.Alternance, 0);
  p.Calendriers = {4, 5};
  EXPECT_EQ(FiltrerDomaineGrille({7, {}, 0}, false, true, p).Calendrier, 0u);
  // On, with a resource: an empty domain is the whole year, whose calendar is dropped.
  f = FiltrerDomaineGrille({7, {}, 0}, true, true, p);
  EXPECT_EQ(f.Semaines, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(f.Calendrier, 0u);
  EXPECT_EQ(f.Alternance, 2);
  // On, without a resource: kept as it is.
  f = FiltrerDomaineGrille({7, semaines({4, 6}), 0}, true, false, p);
  EXPECT_EQ(f.Calendrier, 7u);
  EXPECT_EQ(f.Alternance, 1);
  // Nothing left once the closed weeks are out: 0.
  EXPECT_EQ(FiltrerDomaineGrille({0, semaines({2}), 3}, true, true, p).Alternance, 0);
  EXPECT_EQ(CodeAlternanceSemaines(semaines({20}), p.Q1, p.Q2), 3);
}

TEST(GrilleZoomFenetre, ButtonRules) {
  TEntreeBoutons e;
  e.NombreGrilles = 1;
  e.Grille1AvecRessource = true;
  e.GenreListeCourante = 0;
  e.OptimisationPossible = true;
  EXPECT_EQ(BoutonOptimiser(e), (TEtatBouton{true, true}));
  e.Consultation = true;
  EXPECT_EQ(BoutonOptimiser(e), (TEtatBouton{true, false}));
  EXPECT_FALSE(BoutonConfiguration(e).has_value());
  e.Consultation = false;
  e.GenreListeCourante = 4;  // rooms
  EXPECT_EQ(BoutonOptimiser(e), TEtatBouton{});
  e.GenreListeCourante = 2;
  e.NombreGrilles = 2;
  EXPECT_EQ(BoutonOptimiser(e), TEtatBouton{});
  // Unplaced courses: the course display, one grid, a resource.
  e.NombreGrilles = 1;
  e.GenreAffichage = 7;
  e.CoursNonPlaces = true;
  EXPECT_EQ(BoutonCoursNonPlaces(e), (TEtatBouton{true, true}));
  e.GenreAffichage = 2;
  EXPECT_EQ(BoutonCoursNonPlaces(e), TEtatBouton{});
  // Domain: periods and several grids; enabled when some grid shows a resource.
  e.AvecPeriodes = true;
  EXPECT_EQ(BoutonDomaine(e), TEtatBouton{});
  e.NombreGrilles = 3;
  EXPECT_EQ(BoutonDomaine(e), (TEtatBouton{true, false}));
  e.UneGrilleAvecRessource = true;
  EXPECT_EQ(BoutonDomaine(e), (TEtatBouton{true, true}));
  // Configuration: only with a handler; enabled by a labelled resource.
  EXPECT_FALSE(BoutonConfiguration(e).has_value());
  e.AvecConfiguration = true;
  EXPECT_EQ(BoutonConfiguration(e), std::optional<bool>(false));
  e.RessourceLibellee = true;
  EXPECT_EQ(BoutonConfiguration(e), std::optional<bool>(true));
  // Hindering courses: always visible, enabled by a floating card outside permutation.
  EXPECT_EQ(BoutonCoursGenants(e), (TEtatBouton{true, false}));
  e.BlocFlottantHorsPermutation = true;
  EXPECT_EQ(BoutonCoursGenants(e), (TEtatBouton{true, true}));
  EXPECT_STREQ(CleBoutonCoursGenants(true), "FicGZoomDesactiverCoursGenants");
  EXPECT_STREQ(CleBoutonDomaine(true), "WinGrLabMemeDomaine");
}

// A sheet with one teacher, two classes, two class parts and a room (and each list's empty
// first entry).
void RemplirFicheEssai(TypeFicheCours& f) {
  f.Elements.clear();
  const std::vector<std::vector<std::uint32_t>> listes{{0}, {0, 11}, {0}, {0, 21, 22}, {0, 31, 32}, {0, 41}};
  for (std::uint8_t k = 0; k < listes.size(); ++k) {
    f.DebutListe[k] = f.NbElements() + 1;
    f.TailleListe[k] = static_cast<std::uint32_t>(listes[k].size());
    for (std::uint32_t n : listes[k]) {
      TypeElementFicheCours& e = f.Elements.emplace_back();
      e.Numero = n;
      e.Liste = k;
    }
  }
}

TEST(GrilleZoomFenetre, DroppedResourceAndARankOutsideTheSheet) {
  TypeFicheCours f;
  RemplirFicheEssai(f);
  const std::array<int, 6> lignes{1, 2, 1, 3, 3, 2};
  using R = std::optional<TRessourceDeposee>;
  // Teachers' list (2), row 1: rank 1 + 1 + 1 = 3, the teacher 11.
  EXPECT_EQ(RessourceDeposee(f, lignes, 2, 1, 1, 5, 0), (R{{0, 11}}));
  // Class parts' list (5), row 2: 1 + 2 + 1 + 3 + 1 + 2 = 10, the part 32.
  EXPECT_EQ(RessourceDeposee(f, lignes, 5, 2, 3, 21, 0), (R{{3, 32}}));
  // The same part on a panel showing it: its class.
  EXPECT_EQ(RessourceDeposee(f, lignes, 5, 2, 4, 32, 22), (R{{2, 22}}));
  // Another part on that panel stays a part.
  EXPECT_EQ(RessourceDeposee(f, lignes, 5, 1, 4, 32, 22), (R{{3, 31}}));
  EXPECT_EQ(RessourceDeposee(f, lignes, 6, 1, 1, 5, 0), (R{{4, 41}}));
  // The subjects' list, no row, a list out of range: nothing.
  EXPECT_EQ(RessourceDeposee(f, lignes, 1, 0, 1, 5, 0), R{});
  EXPECT_EQ(RessourceDeposee(f, lignes, 2, -1, 1, 5, 0), R{});
  EXPECT_EQ(RessourceDeposee(f, lignes, 7, 0, 1, 5, 0), R{});
  // Lists whose rows pass the sheet's entries (a window out of step): nothing, not a read
  // past the chain.
  EXPECT_EQ(RessourceDeposee(f, lignes, 6, 3, 1, 5, 0), R{});
  EXPECT_EQ(RessourceDeposee(f, {1, 2, 1, 3, 3, 50}, 6, 1, 1, 5, 0), (R{{4, 41}}));
  EXPECT_EQ(RessourceDeposee(f, {1, 2, 1, 3, 3000, 2}, 6, 0, 1, 5, 0), R{});
  // A list's empty first entry names nothing.
  EXPECT_EQ(RessourceDeposee(f, lignes, 4, 0, 1, 5, 0), R{});
}

TEST(GrilleZoomFenetre, ListChangesThatSwitchTheDisplay) {
  struct Cas {
    std::uint8_t Ancien, Nouveau, Affichage;
    bool Attendu;
  };
  for (const Cas& c : std::vector<Cas>{{2, 3, 3, false},
                                       {3, 2, 3, false},
                                       {2, 0, 3, true},
                                       {0, 4, 2, true},
                                       {1, 2, 6, true},
                                       {0, 0, 2, false},
                                       {2, 0, 7, false},
                                       {2, 0, 1, false}})
    EXPECT_EQ(ChangementListeActiveAffichage(c.Ancien, c.Nouveau, c.Affichage), c.Attendu)
        << int(c.Ancien) << " " << int(c.Nouveau) << " " << int(c.Affichage);
  EXPECT_EQ(GenreAffichageListe(1), 5);
  EXPECT_EQ(GenreAffichageListe(2), 3);
  EXPECT_EQ(GenreAffichageListe(3), 2);
  EXPECT_EQ(GenreAffichageListe(4), 6);
  EXPECT_STREQ(GroupeDeTravailZoom(true), "ZOKANNUEL");
}

TEST(GrilleZoomFenetre, FooterNumbersInThirdsRedPastTheirMaximum) {
  const auto n = NombresPied({10, 0, 100, 20}, {5, 7, 9}, {4, 0, 9});
  // 100 / 3 = 33: the first weight right-aligned on the left, the third centred, the second on
  // the right; the last pixel stays empty.
  EXPECT_EQ(n[0].Zone, (TZone{10, 0, 33, 20}));
  EXPECT_EQ(n[1].Zone, (TZone{43, 0, 33, 20}));
  EXPECT_EQ(n[2].Zone, (TZone{76, 0, 33, 20}));
  EXPECT_EQ((std::array<int, 3>{n[0].Valeur, n[1].Valeur, n[2].Valeur}), (std::array<int, 3>{5, 9, 7}));
  EXPECT_EQ((std::array<int, 3>{n[0].Alignement, n[1].Alignement, n[2].Alignement}), (std::array<int, 3>{2, 1, 0}));
  // 5 passes 4; 9 does not pass 9; a maximum of 0 is none.
  EXPECT_EQ((std::array<bool, 3>{n[0].Depasse, n[1].Depasse, n[2].Depasse}), (std::array<bool, 3>{true, false, false}));
}

TEST(GrilleZoomFenetre, ThePublishersBracketNestsAndClosesOnFailure) {
  TPublisherStd publieur;
  std::vector<std::int32_t> marques;
  ASSERT_TRUE(publieur.Abonner({"API"}, &marques, [&](TPublisher*, const TSujet&, const void* o) {
    marques.push_back(*static_cast<const std::int32_t*>(o));
  }));
  int niveaux = 0;
  TerminerAPI(&publieur, niveaux);  // none open: nothing
  EXPECT_EQ(niveaux, 0);
  DebuterAPI(&publieur, niveaux);
  DebuterAPI(&publieur, niveaux);
  TerminerAPI(&publieur, niveaux);
  EXPECT_EQ(marques, std::vector<std::int32_t>{MarqueDebutAPI});
  TerminerAPI(&publieur, niveaux);
  EXPECT_EQ(marques, (std::vector<std::int32_t>{MarqueDebutAPI, MarqueFinAPI}));
  marques.clear();
  EXPECT_THROW(
      {
        TCrochetAPI crochet(&publieur, niveaux);
        throw std::runtime_error("dialogue");
      },
      std::runtime_error);
  EXPECT_EQ(niveaux, 0);
  EXPECT_EQ(marques, (std::vector<std::int32_t>{MarqueDebutAPI, MarqueFinAPI}));
  publieur.Desabonner(&marques);
}

// Groups in the children of a father course, over a base's course and relation tables.
class GroupeNonEditableTest : public test::BaseRelationsEssai {};

TEST_F(GroupeNonEditableTest, AGroupInAChildWhoseFatherItIsNotInCannotBeEdited) {
  const std::uint32_t pere = CreerCours(Modele(3, 2));
  const std::uint32_t fils = CreerFils(pere, 0);
  const std::uint32_t simple = CreerCours(Modele(8, 1));
  ASSERT_NE(fils, 0u);
  ASSERT_NE(simple, 0u);
  const std::uint32_t seulFils = AjouterRessource(1), pereEtFils = AjouterRessource(1), horsFils = AjouterRessource(1);
  AjouterRelation(fils, 1, seulFils);
  AjouterRelation(pere, 1, pereEtFils);
  AjouterRelation(fils, 1, pereEtFils);
  AjouterRelation(simple, 1, horsFils);
  EXPECT_TRUE(GroupeNonEditable(base, seulFils));
  EXPECT_FALSE(GroupeNonEditable(base, pereEtFils));
  EXPECT_FALSE(GroupeNonEditable(base, horsFils));
  EXPECT_FALSE(GroupeNonEditable(base, 0));
  EXPECT_FALSE(GroupeNonEditable(nullptr, seulFils));
}

}  // namespace
}  // namespace brevanor::grillezoom
