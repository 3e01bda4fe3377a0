// The set-up of a week grid from the base's grid parameters: its counts and titles, the row
// titles of the hour and sequence modes, the separators between steps, the cursor-set
// reference it holds, and the card-line tables of the grid-module context.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ui/grid/OutilsSemaine.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/SaisieLibelles.h"
#include "ui/kit/Commun.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class PreparationGrille : public GrilleSemaineTest {
 protected:
  void SetUp() override {
    GrilleSemaineTest::SetUp();
    Grille.reset(TCustomGrille::Creer());
    Grille->resize(420, 520);
    CurseursAvant = Kit->UtilisationsCurseurs;  // the grid control's own
  }
  void TearDown() override {
    ReleverCurseurs(Grille.get());
    Grille.reset();
    GrilleSemaineTest::TearDown();
  }
  QStringList Titres() const { return Grille->TitreLignes(); }
  // The cursor-set references taken since the grid was made.
  int Curseurs() const { return Kit->UtilisationsCurseurs - CurseursAvant; }
  std::unique_ptr<TCustomGrille> Grille;
  int CurseursAvant = 0;
};

TEST_F(PreparationGrille, ABaseWithoutGridChangesNothingAndTakesNoCursor) {
  const int lignes = Grille->RowCount(), colonnes = Grille->ColCount();
  const auto sansGrille = [&] {
    PreparerGrilleSemaine(Grille.get(), 1);
    EXPECT_EQ(Grille->RowCount(), lignes);
    EXPECT_EQ(Grille->ColCount(), colonnes);
    EXPECT_TRUE(Grille->TitreColonnes().isEmpty());
    EXPECT_TRUE(Titres().isEmpty());
    EXPECT_FALSE(Grille->SurTitreLigneDblClickOnLibelle);
    EXPECT_EQ(Curseurs(), 0);
    EXPECT_TRUE(Grilles->GrillesAvecCurseurs.empty());
  };
  Grilles->Base = nullptr;
  sansGrille();
  Grilles->Base = base;
  ChangerGrille([](TGrilleSemaine& g) { g.PasParJour = 0; });
  sansGrille();
}

TEST_F(PreparationGrille, AWeekGridTakesTheBaseGridAndOneCursorReference) {
  DefinirHoraires();
  PreparerGrilleSemaine(Grille.get(), 1);
  EXPECT_EQ(Grille->RowCount(), 20);
  EXPECT_EQ(Grille->ColCount(), 5);
  EXPECT_EQ(Grille->CellulesParLigne(), 2);
  EXPECT_EQ(Grille->CadrePrioritaire(), ssHorizontal);  // the counts differ
  EXPECT_EQ(Grille->TitreColonnes(), (QStringList{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}));
  EXPECT_EQ(Grille->VertCadreAdjust(), caBarre);
  EXPECT_TRUE(Grille->TitreLignesTransparent());
  EXPECT_FALSE(Grille->TitreColonnesTransparent());
  // Hour mode: N + 1 titles, the last the end time of the last place.
  ASSERT_EQ(Titres().size(), 21);
  EXPECT_EQ(Titres()[0], "08h00");
  EXPECT_EQ(Titres()[19], "17h30");
  EXPECT_EQ(Titres()[20], "18h00");
  auto* fin = dynamic_cast<TInfosLibelleHoraire*>(Grille->BandeLignes()->InfosLibelle(20));
  ASSERT_NE(fin, nullptr);
  EXPECT_EQ(fin->Bord, 1);
  EXPECT_EQ(fin->Place, 19);
  EXPECT_EQ(fin->Indice, 20);
  EXPECT_TRUE(Grille->SurTitreLigneDblClickOnLibelle);
  // Set up again: still one reference, released once.
  PreparerGrilleSemaine(Grille.get(), 1);
  EXPECT_EQ(Curseurs(), 1);
  ReleverCurseurs(Grille.get());
  EXPECT_EQ(Curseurs(), 0);
  ReleverCurseurs(Grille.get());
  EXPECT_EQ(Curseurs(), 0);
  // A place whose start is not shown has an empty title; without entry no handler.
  DefinirAffichageLibelleHoraire(base->Infos(), 0, 3, 0, false);
  std::unique_ptr<TCustomGrille> autre(TCustomGrille::Creer());
  const int avecAutre = Kit->UtilisationsCurseurs;
  PreparerGrilleSemaine(autre.get(), 0);
  EXPECT_EQ(autre->TitreLignes()[3], "");
  EXPECT_FALSE(autre->SurTitreLigneDblClickOnLibelle);
  EXPECT_EQ(Kit->UtilisationsCurseurs, avecAutre + 1);
  ReleverCurseurs(autre.get());
  // Equal counts ask for days across.
  ChangerGrille([](TGrilleSemaine& g) { g.PasParJour = 5; });
  PreparerGrilleSemaine(autre.get(), 0);
  EXPECT_EQ(autre->CadrePrioritaire(), ssVertical);
  ReleverCurseurs(autre.get());
}

TEST_F(PreparationGrille, SequenceNamesStandOnTheMiddleRowOfEachHour) {
  Preferences.Sequences = true;
  base->Infos().Sequences.resize(20);
  for (int k = 0; k < 20; ++k) base->Infos().Sequences[static_cast<std::size_t>(k)].Libelle = "M" + std::to_string(k + 1);
  PreparerGrilleSemaine(Grille.get(), 1);
  ASSERT_EQ(Titres().size(), 20);
  for (int j = 0; j < 20; ++j) EXPECT_EQ(Titres()[j], j % 2 == 1 ? QString("M%1").arg(j / 2 + 1) : QString()) << j;
  auto* s = dynamic_cast<TInfosLibelleSequence*>(Grille->BandeLignes()->InfosLibelle(5));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Sequence, 2);
  EXPECT_EQ(Grille->VertCadreAdjust(), caBarre);
  // One step per hour in sequences: the labels stand in the middle of their cells.
  ChangerGrille([](TGrilleSemaine& g) {
    g.PasParHeure = 1;
    g.PasParJour = 8;
  });
  PreparerGrilleSemaine(Grille.get(), 1);
  EXPECT_EQ(Grille->VertCadreAdjust(), caCenter);
  EXPECT_EQ(Titres()[0], "M1");
}

TEST_F(PreparationGrille, SeparatorsFollowTheHoursAndTheShiftedAfternoon) {
  ChangerGrille([](TGrilleSemaine& g) { g.DebutApresMidi = 9; });
  PreparerGrilleSemaine(Grille.get(), 0);
  Grille->SetCadrePrioritaire(ssVertical);
  const auto traits = [&](int n) {
    std::vector<TSeparateurGrille> r;
    for (int j = 0; j < n; ++j) r.push_back(TypeTraitPas(Grille.get(), {2, j}));
    return r;
  };
  using V = std::vector<TSeparateurGrille>;
  EXPECT_EQ(traits(4), (V{ssPlein, ssDemi, ssPlein, ssDemi}));
  EXPECT_EQ(traits(12)[9], ssDemi);  // the afternoon is not shifted
  Preferences.Decale = true;
  const V decales = traits(12);
  EXPECT_EQ(decales[8], ssPlein);
  EXPECT_EQ(decales[9], ssPlein);
  EXPECT_EQ(decales[10], ssDemi);
  EXPECT_EQ(decales[11], ssPlein);
  // Days across whatever frame has priority.
  Grille->SetCadrePrioritaire(ssHorizontal);
  EXPECT_EQ(traits(12), decales);
  // Days down: the column index over the cells per column.
  Grille->SetCadrePrioritaire(ssHorizontal);
  Grille->SetCellulesParColonne(4);
  EXPECT_EQ(TypeTraitPas(Grille.get(), {1, 0}), ssTiers);
  EXPECT_EQ(TypeTraitPas(Grille.get(), {2, 0}), ssDemi);
}

TEST_F(PreparationGrille, CardLineTablesStartAtTheirDefaultsAndLoseTheSiteLineOnlyWhenAsked) {
  TContexteGrilles& c = *Grilles;
  TLignesCartes defauts{};
  LignesCartesParDefaut(defauts);
  EXPECT_EQ(c.LignesCartes[0], defauts);
  EXPECT_EQ(c.LignesCartes[1], defauts);
  // A short record keeps the defaults; an entry outside the kinds is skipped.
  c.LignesCartes[1][0][0] = 7;
  ChargerLignesCartes(std::vector<std::uint8_t>(89, 1));
  EXPECT_EQ(c.LignesCartes[1], defauts);
  std::vector<std::uint8_t> octets(90, 0);
  const std::uint8_t premiere[] = {5, 200, 4, 3, 2, 6, 7, 8, 0};  // setting 1, view 0
  std::copy(std::begin(premiere), std::end(premiere), octets.begin() + 45);
  ChargerLignesCartes(octets);
  EXPECT_EQ(c.LignesCartes[1][0], (std::array<std::uint8_t, 9>{5, 2, 4, 3, 2, 6, 7, 8, 0}));
  EXPECT_EQ(c.CopieLignesCartes[0][1], 2);
  // The site line leaves the tables only when the planning window is open and sites are not
  // managed.
  const TLignesCartes avant = c.LignesCartes[1];
  RetirerLigneSite();
  EXPECT_EQ(c.LignesCartes[1], avant);
  Affichages.Planning = true;
  Preferences.Sites = true;
  RetirerLigneSite();
  EXPECT_EQ(c.LignesCartes[1], avant);
  Preferences.Sites = false;
  RetirerLigneSite();
  EXPECT_EQ(c.LignesCartes[1][0], (std::array<std::uint8_t, 9>{0, 4, 2, 3, 2, 6, 7, 8, 0}));
  EXPECT_EQ(c.LignesCartes[1][1], avant[1]);
  // The defaults again; entry 3 keeps its value.
  InitialiserLignesCartes();
  defauts[0][3] = 3;
  EXPECT_EQ(c.LignesCartes[1], defauts);
}

}  // namespace
