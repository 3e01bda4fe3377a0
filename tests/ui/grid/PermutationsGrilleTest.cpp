// The interactive grid's permutation searches over a school built through the orders, with
// the engine installed: an Alt press on a free cell of the zoomed window's selected grid and
// Alt on the picked course fill the course sheet record with the engine search's candidates
// and change nothing in the base; the permutation mode's clicks go to the permutation dialog
// or end the permutation; the floating card's halves follow the week kinds the course may take.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstring>
#include <map>

#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "model/courses/Cours.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Patience.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// The zoomed grid window with its selected grid, and the permutation dialog's calls.
struct TAffichagesPermutation : IAffichagesGrilles {
  // Stands for the whole zoomed window: null means the window is closed and has no grids, non-null
  // means it is open with this single grid, selected. The test of the ignored presses sets it to
  // null for that reason.
  TCustomGrilleZoom* Selectionnee = nullptr;
  bool Dialogue = false, Occupe = false;
  std::vector<std::uint32_t> Permutables;
  // The fake only records these calls. Opening never raises Dialogue, so a test must set that flag
  // itself before clicking as if the dialog were open.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Ouvertures;
  int Fins = 0;
  bool GrilleZoomOuverte() override { return Selectionnee != nullptr; }
  std::vector<TCustomGrilleZoom*> GrillesZoom() override {
    return Selectionnee ? std::vector<TCustomGrilleZoom*>{Selectionnee} : std::vector<TCustomGrilleZoom*>{};
  }
  TCustomGrilleZoom* GrilleZoomSelectionnee() override { return Selectionnee; }
  bool DialoguePermutationOuvert() override { return Dialogue; }
  bool DialoguePermutationOccupe() override { return Occupe; }
  void SetCoursPermutable(std::uint32_t cours) override { Permutables.push_back(cours); }
  void OuvrirPermutation(std::uint32_t source, std::uint32_t cible) override { Ouvertures.emplace_back(source, cible); }
  void TerminerPermutation(bool, bool) override { ++Fins; }
};

// Allows moving locked courses unless a test turns it off, which the floating card's locked cases
// do.
struct TPreferencesPermutation : IPreferencesGrilles {
  bool Deplacement = true;
  bool DeplacementCoursVerrouilles() override { return Deplacement; }
};

// Fixture with one teacher holding three placed courses, a at place 2, b at 24 and c at 45, shown
// in a single week grid. The engine is installed on the same base, so a search started by the grid
// can be compared with one run directly through Recherche.
class PermutationsGrilleTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    test::BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    grilles.Affichages = &affichages;
    grilles.Preferences = &preferences;
    // The patience hook is global. It is saved here and put back in TearDown, because the
    // replacement captures this fixture and must not outlive it.
    CrochetAvant = CrochetExecuterAvecPatience;
    CrochetExecuterAvecPatience = [this](const QString& texte, const TTravail& travail) {
      Attentes.push_back(texte.toStdString());
      // The work runs at once inside the hook, so a search has finished by the time the click that
      // started it returns, and the tests can read its result straight away.
      travail();
    };
    professeur = Ecole.Professeurs[0];
    // The courses are placed before the grid's strips are refreshed below. A test that places more
    // of them has to call ActualiserJournees again to get their cards.
    a = Place(CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 2), 2);
    b = Place(CreerCoursContenu(Ecole.Matieres[1], {professeur}, {}, 2), 24);
    c = Place(CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 1), 45);
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>());
    grille->FicheCours = &grilles.FicheCours;
    grille->SetGenreJournees(1);
    grille->SetRessourceJournees(professeur);
    grille->SetQuinzaineJournees(2);
    grille->SetSemainesAffichees(TDH::AnneeEntiere());
    grille->resize(700, 520);
    grille->ActualiserJournees();
    // Without this permission an Alt press starts no search, as the first test checks.
    grille->PermutationAutorisee = true;
    affichages.Selectionnee = grille.get();
  }
  void TearDown() override {
    // The displays stop naming the grid before it is destroyed, so they never hand out a dangling
    // pointer. The grid then goes before the kit context and the engine.
    affichages.Selectionnee = nullptr;
    grille.reset();
    CrochetExecuterAvecPatience = CrochetAvant;
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    test::BaseContenuEssai::TearDown();
  }
  // Returns the course it was given, so creation and placement can be nested in one expression. A
  // refused placement marks the test failed but does not stop it. Period 0 is week A, 1 is week B
  // and 2, the default, both.
  std::uint32_t Place(std::uint32_t cours, std::uint32_t place, std::uint8_t periode = 2) {
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, place, periode, TDH::AnneeEntiere(), 0, 3)));
    return cours;
  }
  // Every course record, byte for byte.
  std::map<std::uint32_t, std::vector<unsigned char>> Cours() const {
    // Covers the three courses SetUp places, not those a test adds. Comparing raw bytes catches a
    // change in any field without naming the fields.
    std::map<std::uint32_t, std::vector<unsigned char>> tous;
    for (std::uint32_t n : {a, b, c}) {
      TypeCours article;
      EXPECT_TRUE(TCours::Lire(Base, n, article));
      const auto* octets = reinterpret_cast<const unsigned char*>(&article);
      tous[n].assign(octets, octets + sizeof article);
    }
    return tous;
  }
  std::vector<std::uint32_t> Fiche() const {
    std::vector<std::uint32_t> v;
    // The list counts from 1, so the bound is inclusive.
    for (std::int32_t i = 1; i <= grilles.FicheCours.Cours.GetNombreElements(); ++i)
      v.push_back(grilles.FicheCours.Cours.Element(i));
    return v;
  }
  // The engine search called directly: the candidates it leaves, in course order.
  std::vector<std::uint32_t> Recherche(std::uint32_t source, std::uint32_t place, std::uint8_t quinzaine) {
    // The result is read from the engine context's Permutables, not from the search object. The
    // grid's searches leave theirs in the same place, so a test must copy what the grid produced
    // before calling this. A source of 0 asks for a place alone, as for a free cell.
    TPermutationCours recherche(Contexte, 0);
    recherche.ChercherPermutations(GenreProfesseur, professeur, source, MotDe(TDH::AnneeEntiere()), place, quinzaine);
    std::vector<std::uint32_t> v;
    for (const TCandidatPermutation& k : ContexteMoteur(Contexte, 0).Permutables->Candidats()) v.push_back(k.Cours);
    return v;
  }
  // The cell of a place and a point in its first or second half.
  TCoordonneeGrille Cellule(std::uint32_t place) const {
    // Scans the cells until one maps to the place; cells for which PlaceCellule returns false are
    // skipped. If none matches, the test is marked failed and a default coordinate is returned.
    for (int x = 0; x < grille->ColCount(); ++x)
      for (int y = 0; y < grille->RowCount(); ++y) {
        std::uint32_t p = 0;
        if (grille->PlaceCellule(x, y, p) && p == place) return {x, y};
      }
    ADD_FAILURE() << "no cell for place " << place;
    return {};
  }
  // Calls the grid's handler directly, so the window need not be shown. The point lies just inside
  // the left or right edge, at mid height, which puts it clearly in one half of the cell: the
  // first half asks for week kind 0, the second for 1.
  void AltSurCellule(std::uint32_t place, bool secondeMoitie) {
    const TCoordonneeGrille cellule = Cellule(place);
    const TRect r = grille->RectangleCase(cellule);
    const int x = secondeMoitie ? r.Right - 2 : r.Left + 1;
    TEtatSouris etat;
    etat.Boutons = Qt::LeftButton;
    etat.Touches = Qt::AltModifier;
    grille->GrilleMouseDown(Qt::LeftButton, etat, x, (r.Top + r.Bottom) / 2, cellule);
  }
  // Bypasses the mouse position and hands the course with its card to the grid. The flag deux
  // marks the click as a double one.
  void Cliquer(std::uint32_t cours, Qt::KeyboardModifiers touches = {}, bool deux = false) {
    TEtatSouris etat;
    etat.Touches = touches;
    etat.Double = deux;
    grille->SelectionnerCours(grille->BlocDuCours(cours), cours, etat);
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  TAffichagesPermutation affichages;
  TPreferencesPermutation preferences;
  TCrochetExecuterAvecPatience CrochetAvant;
  // The waiting texts tell which search ran: "Traitement en cours..." for a free cell, "Recherche
  // en cours..." for a picked course. An empty list means no search went through the hook.
  std::vector<std::string> Attentes;
  std::unique_ptr<TGrilleZoom> grille;
  std::uint32_t professeur = 0, a = 0, b = 0, c = 0;
};

}  // namespace

TEST_F(PermutationsGrilleTest, AltSurUneCaseLibreRemplitLaFicheDesCandidatsDuMoteur) {
  // The record starts with an unrelated course in it, so the exact comparison below also shows
  // that the search replaces old content, unless c is itself a candidate.
  grilles.FicheCours.Vider();
  (void)grilles.FicheCours.Cours.Inserer(c);
  const auto avant = Cours();
  const bool modifiee = Base->GetModifiee();
  for (const bool seconde : {false, true}) {
    Attentes.clear();
    AltSurCellule(6, seconde);
    // Taken before Recherche runs, so the comparison is between two separate searches.
    const std::vector<std::uint32_t> trouves = Fiche();
    EXPECT_EQ(Attentes, std::vector<std::string>{"Traitement en cours..."});
    EXPECT_TRUE(grille->ModePermutation());
    EXPECT_FALSE(grille->EnCours);
    EXPECT_EQ(grille->CoursSourcePermutation(), 0u);
    EXPECT_EQ(grilles.FicheCours.Domaine, TDH::AnneeEntiere());
    EXPECT_EQ(Cours(), avant) << "the search leaves the base as it was";
    EXPECT_EQ(Base->GetModifiee(), modifiee);
    // Exactly what the search leaves when asked directly for the place and the half.
    const std::vector<std::uint32_t> attendus = Recherche(0, 6, seconde ? 1 : 0);
    EXPECT_EQ(trouves, attendus);
    // Keeps the equality above from passing on two empty lists.
    EXPECT_FALSE(attendus.empty());
    // Leaves the mode so that the second pass must enter it again for its own check to hold.
    grille->SetModePermutation(false);
  }
  // A search running, a grid that is not the zoomed window's selected one, or no Alt: nothing.
  grilles.FicheCours.Vider();
  // Each condition is broken alone and restored before the next. One check after the three presses
  // is enough, since nothing in between empties the record or leaves the permutation mode.
  grille->EnCours = true;
  AltSurCellule(6, false);
  grille->EnCours = false;
  affichages.Selectionnee = nullptr;
  AltSurCellule(6, false);
  affichages.Selectionnee = grille.get();
  grille->PermutationAutorisee = false;
  AltSurCellule(6, false);
  EXPECT_TRUE(Fiche().empty());
  EXPECT_FALSE(grille->ModePermutation());
}

TEST_F(PermutationsGrilleTest, AltSurLeCoursChoisiEnFaitLaSourceEtLesClicsVontAuDialogue) {
  std::vector<std::uint32_t> sources, cibles;
  grille->SurChangementCoursSourcePermutation = [&](std::uint32_t n) { sources.push_back(n); };
  grille->SurChangementCoursCiblePermutation = [&](std::uint32_t n) { cibles.push_back(n); };
  const auto avant = Cours();
  const bool modifiee = Base->GetModifiee();
  // Two clicks are needed: the plain one picks the course, and Alt on the course already picked
  // makes it the source.
  Cliquer(a);
  Cliquer(a, Qt::AltModifier);
  EXPECT_EQ(Attentes, std::vector<std::string>{"Recherche en cours..."});
  EXPECT_TRUE(grille->ModePermutation());
  EXPECT_FALSE(grille->EnCours);
  EXPECT_EQ(grille->CoursSourcePermutation(), a);
  EXPECT_EQ(sources, std::vector<std::uint32_t>{a});
  EXPECT_EQ(Cours(), avant);
  EXPECT_EQ(Base->GetModifiee(), modifiee);
  std::vector<std::uint32_t> fiche = Fiche();
  // Copied now because the direct search further down writes to the same engine list.
  std::vector<std::uint32_t> candidats;
  for (const TCandidatPermutation& k : ContexteMoteur(Contexte, 0).Permutables->Candidats())
    candidats.push_back(k.Cours);
  ASSERT_FALSE(candidats.empty());
  std::vector<std::uint32_t> attendue = candidats;
  // The record is expected in course order, so the source goes in at its sorted position. For
  // example, candidates 2 and 5 with source 3 would give 2, 3, 5.
  attendue.insert(std::lower_bound(attendue.begin(), attendue.end(), a), a);
  EXPECT_EQ(fiche, attendue) << "the picked course and the candidates";
  // With a source course the equivalent direct search takes place 0 and week kind 2, both weeks,
  // instead of a clicked place and half.
  EXPECT_EQ(candidats, Recherche(a, 0, 2));
  const std::uint32_t permutable = candidats.front();

  // A double click, or the dialog computing, is ignored.
  Cliquer(permutable, {}, true);
  // The double click above came with the dialog free, this plain one comes with it busy, so each
  // reason for ignoring a click is tried on its own.
  affichages.Dialogue = affichages.Occupe = true;
  Cliquer(permutable);
  EXPECT_TRUE(affichages.Ouvertures.empty());
  EXPECT_TRUE(affichages.Permutables.empty());
  // Closed dialog: opened on both courses; open: given the course.
  affichages.Dialogue = affichages.Occupe = false;
  Cliquer(permutable);
  EXPECT_EQ(affichages.Ouvertures, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, permutable}}));
  affichages.Dialogue = true;
  Cliquer(permutable);
  EXPECT_EQ(affichages.Permutables, std::vector<std::uint32_t>{permutable});
  // One entry for each of the two accepted clicks; the ignored ones announced no target.
  EXPECT_EQ(cibles, (std::vector<std::uint32_t>{permutable, permutable}));
  EXPECT_TRUE(grille->ModePermutation());
  EXPECT_EQ(affichages.Fins, 0);
  // A course that cannot be permuted (the source itself) ends the permutation.
  Cliquer(a);
  // The fake dialog only counts this call, so the mode checked next was left by the grid itself.
  EXPECT_EQ(affichages.Fins, 1);
  EXPECT_FALSE(grille->ModePermutation());
  // Alt with the search running does nothing more than a plain click would not.
  grille->EnCours = true;
  Attentes.clear();
  Cliquer(a, Qt::AltModifier);
  EXPECT_TRUE(Attentes.empty());
  grille->EnCours = false;
}

TEST_F(PermutationsGrilleTest, LesMoitiesDeLaCarteFlottanteSuiventLesQuinzainesPossibles) {
  // A week-A course at place 13, where week B is still free. It is placed after SetUp's refresh,
  // hence the new one below.
  const std::uint32_t quinzaine = Place(CreerCoursContenu(Ecole.Matieres[1], {professeur}, {}, 1), 13, 0);
  grille->ActualiserJournees();
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::vector<int> moities;  // PoigneeGauche, PoigneeDroite
  };
  // Created but left unplaced, so week B stays free at place 13 until the last case puts this
  // course there.
  const std::uint32_t genant = CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 1);
  // The cases build on each other and their order matters: the lock set by the second stays for
  // the rest, and the refusal set by the third lasts until the fourth lifts it. The expected {0,
  // 1} means only the right handle is offered, for extending the week-A course into week B.
  const Cas cas[] = {
      {"week A, week B free", [] {}, {0, 1}},
      {"locked, moves allowed", [&] { ASSERT_EQ(VerrouillerUnCours(*Edt, quinzaine, 1), 0u); }, {0, 1}},
      {"locked, moves refused", [&] { preferences.Deplacement = false; }, {0, 0}},
      {"week B taken by another course",
       [&] {
         // Moves are allowed again first, so the missing handles come from the occupied week B and
         // not from the lock.
         preferences.Deplacement = true;
         Place(genant, 13, 1);
       },
       {0, 0}},
  };
  for (const Cas& k : cas) {
    k.preparer();
    grille->ActualiserJournees();
    // Emptying the record makes each case start with no course picked; the floating card is then
    // expected after two clicks on the course.
    grilles.FicheCours.Vider();
    Cliquer(quinzaine);
    Cliquer(quinzaine);
    // Fatal on purpose, as the next line dereferences the floating card.
    ASSERT_TRUE(grille->BlocFlottant() && grille->BlocFlottant()->EstVisible()) << k.nom;
    const TBlocShape& forme = *grille->BlocFlottant()->Forme();
    EXPECT_EQ(std::vector<int>({forme.PoigneeGauche, forme.PoigneeDroite}), k.moities) << k.nom;
  }
}

// The whole gesture: Alt and a press in the second half of a free cell of the shown grid.
TEST_F(PermutationsGrilleTest, UnAppuiAltSurLaSurfaceLanceLaRechercheDeLaPlace) {
  // The grid is shown and its events processed before the cell's rectangle is read, so the press
  // uses the coordinates of the final layout.
  grille->show();
  QApplication::processEvents();
  const TRect r = grille->RectangleCase(Cellule(6));
  QTest::mousePress(grille->Surface(), Qt::LeftButton, Qt::AltModifier, QPoint(r.Right - 2, (r.Top + r.Bottom) / 2));
  QApplication::processEvents();
  EXPECT_TRUE(grille->ModePermutation());
  EXPECT_EQ(Attentes, std::vector<std::string>{"Traitement en cours..."});
  // A press two pixels from the right edge falls in the second half, hence week kind 1, as in
  // AltSurCellule; here it arrives through the surface's real mouse event.
  EXPECT_EQ(Fiche(), Recherche(0, 6, 1));
}
