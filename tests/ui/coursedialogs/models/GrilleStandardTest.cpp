// The standard grid's model on a school built through the product's orders: the cell routine
// and the hatching phase, the painting of ranges merged by the availability editing, the
// erasing drag, and Annuler giving back the opening state with its journal and modified flag.
#include "ui/coursedialogs/models/GrilleStandard.h"

#include <gtest/gtest.h>

#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/coursedialogs/models/EcoleGrilleStandard.h"

namespace brevanor {
namespace {

using essai::TDispoStandard;
constexpr std::uint32_t Plein = CelluleToutesSemaines;

TEST(GrilleStandardCellule, LOutilSAjouteSelonLaForceDesGenresEtSEfface) {
  struct TCas {
    std::uint32_t Cellule, Outil, Ajout;
  } cas[] = {
      {0, OutilVoeu, OutilVoeu},
      {OutilIndisponibilite, OutilVoeu, OutilIndisponibilite},  // a wish over an unavailability adds nothing
      {OutilIndisponibiliteOptionnelle, OutilVoeu, OutilIndisponibiliteOptionnelle},
      {OutilVoeu | Plein, OutilIndisponibiliteOptionnelle, OutilIndisponibiliteOptionnelle},
      {OutilIndisponibilite, OutilIndisponibiliteOptionnelle, OutilIndisponibilite},
      {OutilVoeu | Plein | 5, OutilIndisponibilite, OutilIndisponibilite | 5},  // the value bits stay
      {OutilIndisponibiliteOptionnelle, OutilIndisponibilite, OutilIndisponibilite},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cellule);
    EXPECT_EQ(AjouterOutilCellule(c.Cellule, c.Outil), c.Ajout);
  }
  EXPECT_EQ(RetirerOutilCellule(OutilVoeu | OutilIndisponibilite | Plein, OutilVoeu), OutilIndisponibilite | Plein);
  EXPECT_EQ(GenreDisponibiliteOutil(OutilVoeu), 0);
  EXPECT_EQ(GenreDisponibiliteOutil(OutilIndisponibiliteOptionnelle), 1);
  EXPECT_EQ(GenreDisponibiliteOutil(OutilIndisponibilite), 2);
}

TEST(GrilleStandardCellule, UneCellulePleineAUneCouleurEtUneCelluleHachureeSesGenres) {
  EXPECT_EQ(DessinCelluleStandard(OutilVoeu | OutilIndisponibilite | Plein).Genre, OutilVoeu);
  EXPECT_TRUE(DessinCelluleStandard(OutilIndisponibilite | Plein).Plein);
  const TDessinCelluleStandard h = DessinCelluleStandard(OutilVoeu | OutilIndisponibilite);
  EXPECT_FALSE(h.Plein);
  EXPECT_EQ(h.Genres, OutilVoeu | OutilIndisponibilite);
  EXPECT_FALSE(DessinCelluleStandard(Plein).Plein);  // an empty cell is neither
  EXPECT_EQ(DessinCelluleStandard(Plein).Genres, 0u);
}

TEST(GrilleStandardCellule, LaPhaseDeHachureSuitLesRestesDesColonnesEtDesLignes) {
  // Half a column of 41 (above 12): 12 - 41 mod 12 = 7; a row of 17: 12 - 5 = 7; a row of 5:
  // 12 mod 5 = 2; a row of 12: 0.
  EXPECT_EQ(ResteHachure(41), 7);
  EXPECT_EQ(ResteHachure(17), 7);
  EXPECT_EQ(ResteHachure(5), 2);
  EXPECT_EQ(ResteHachure(12), 0);
  EXPECT_EQ(ResteHachure(24), 0);
  struct TCas {
    int Colonne, Ligne, Decalage, Largeur, Hauteur, Phase;
  } cas[] = {
      {0, 0, 3, 83, 17, 3}, {1, 0, 3, 83, 17, (14 + 3) % 12}, {0, 1, 7, 83, 17, (7 + 7) % 12},
      {2, 3, 11, 83, 17, (28 + 21 + 11) % 12}, {1, 1, 7, 10, 5, (2 * 2 + 2 + 7) % 12},
  };
  for (const auto& c : cas)
    EXPECT_EQ(PhaseHachure(c.Colonne, c.Ligne, c.Decalage, c.Largeur, c.Hauteur), c.Phase)
        << c.Colonne << "," << c.Ligne;
  EXPECT_EQ(DecalageHachure(OutilIndisponibiliteOptionnelle), 3);
  EXPECT_EQ(DecalageHachure(OutilVoeu), 7);
  EXPECT_EQ(DecalageHachure(OutilIndisponibilite), 11);
}

class GrilleStandardTest : public ::testing::Test, public essai::EcoleGrilleStandard {
 protected:
  void SetUp() override { ConstruireEcole(); }
  void TearDown() override {
    Grille.reset();
    DetruireEcole();
  }
  TGrilleStandard& Ouvrir(std::uint8_t genre = 0, bool consultation = false) {
    Grille = std::make_unique<TGrilleStandard>(base, genre, Outil, consultation);
    return *Grille;
  }
  // A drag with the tool from (colonne, ligne) to (colonne2, ligne2).
  void Glisser(std::uint32_t outil, std::uint32_t c1, std::uint32_t l1, std::uint32_t c2, std::uint32_t l2) {
    Grille->ChoisirOutil(outil);
    Grille->Appuyer(c1, l1);
    Grille->Deplacer(c2, l2);
    Grille->Relacher();
  }
  std::vector<TDispoStandard> Dispos() { return EcoleGrilleStandard::Dispos(0, Grille->Semaines()); }
  std::uint32_t Place(std::uint32_t colonne, std::uint32_t ligne) const { return colonne * Grille->Pas() + ligne; }
  std::uint32_t Outil = OutilVoeu;
  std::unique_ptr<TGrilleStandard> Grille;
};

TEST_F(GrilleStandardTest, UneIndisponibiliteRemplaceLeVoeuEtUnVoeuNAjouteRienSurUneIndisponibilite) {
  Ouvrir();
  EXPECT_EQ(Outil, OutilIndisponibilite);  // the grid starts with the unavailability tool
  Glisser(OutilVoeu, 0, 2, 0, 5);
  EXPECT_EQ(Grille->Cellule(0, 3), OutilVoeu | Plein);
  Glisser(OutilIndisponibilite, 0, 4, 0, 7);
  EXPECT_EQ(Dispos(), (std::vector<TDispoStandard>{{0, Place(0, 2), Place(0, 3), true},
                                                   {2, Place(0, 4), Place(0, 7), true}}));
  // A wish over the whole range (from a free cell): only the free steps take it.
  Glisser(OutilVoeu, 0, 9, 0, 2);
  EXPECT_EQ(Dispos(), (std::vector<TDispoStandard>{{0, Place(0, 2), Place(0, 3), true},
                                                   {0, Place(0, 8), Place(0, 9), true},
                                                   {2, Place(0, 4), Place(0, 7), true}}));
  EXPECT_EQ(Grille->Cellule(0, 5), OutilIndisponibilite | Plein);
  EXPECT_EQ(Grille->Cellule(0, 9), OutilVoeu | Plein);
  EXPECT_EQ(Grille->Cellule(0, 10), 0u);
  Grille.reset();
  EXPECT_EQ(Outil, OutilVoeu);  // the shared tool is given back
}

TEST_F(GrilleStandardTest, UnePlageQuiEnToucheUneDuMemeGenreDonneUnSeulEnregistrementEtLEffacementDuMilieuDeux) {
  Ouvrir();
  Glisser(OutilIndisponibiliteOptionnelle, 1, 2, 1, 3);
  Glisser(OutilIndisponibiliteOptionnelle, 1, 4, 1, 6);
  EXPECT_EQ(Dispos(), (std::vector<TDispoStandard>{{1, Place(1, 2), Place(1, 6), true}}));
  // A drag started on a cell holding exactly the tool erases.
  Grille->ChoisirOutil(OutilIndisponibiliteOptionnelle);
  Grille->Appuyer(1, 4);
  EXPECT_TRUE(Grille->Effacement());
  EXPECT_EQ(Grille->Cellule(1, 4), Plein);  // shown erased while dragging
  Grille->Relacher();
  EXPECT_EQ(Dispos(), (std::vector<TDispoStandard>{{1, Place(1, 2), Place(1, 3), true},
                                                   {1, Place(1, 5), Place(1, 6), true}}));
}

TEST_F(GrilleStandardTest, UnGlissementDepuisUneCelluleDeLOutilEffaceSurToutLeRectangle) {
  Ouvrir();
  Glisser(OutilIndisponibilite, 0, 0, 1, 3);  // two day columns: two records
  EXPECT_EQ(Dispos().size(), 2u);
  // Started on another kind, the same tool adds.
  Glisser(OutilVoeu, 2, 0, 2, 0);
  Grille->ChoisirOutil(OutilIndisponibilite);
  Grille->Appuyer(2, 0);
  EXPECT_FALSE(Grille->Effacement());
  Grille->Deplacer(2, 0);
  Grille->Relacher();
  EXPECT_EQ(Grille->Cellule(2, 0), OutilIndisponibilite | Plein);
  // From (0, 1) over columns 0 to 2, rows 1 and 2: erased wherever the kind is.
  Glisser(OutilIndisponibilite, 0, 1, 2, 2);
  EXPECT_EQ(Dispos(), (std::vector<TDispoStandard>{{2, Place(0, 0), Place(0, 0), true},
                                                   {2, Place(0, 3), Place(0, 3), true},
                                                   {2, Place(1, 0), Place(1, 0), true},
                                                   {2, Place(1, 3), Place(1, 3), true},
                                                   {2, Place(2, 0), Place(2, 0), true}}));
}

TEST_F(GrilleStandardTest, AnnulerApresPlusieursGlissementsRendLEtatDeLOuvertureJournalEtMarqueCompris) {
  // A range on some of the weeks only: hatched.
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(AjouterDisponibilite(base, 0, NumeroRessourceVide(base, 0), 0, semaines, 3, 4));
  base->Session()->Fermer();
  const std::string fichier = OctetsFichier();
  Ouvrir();
  const std::vector<TDispoStandard> ouverture = Dispos();
  EXPECT_EQ(Grille->Cellule(0, 3), OutilVoeu);  // not every week: no bit 27
  Glisser(OutilIndisponibilite, 0, 0, 2, 5);
  Glisser(OutilVoeu, 3, 0, 3, 8);
  Glisser(OutilIndisponibilite, 1, 1, 1, 2);
  EXPECT_NE(Dispos(), ouverture);
  EXPECT_TRUE(base->GetModifiee());
  Grille->Annuler();
  EXPECT_EQ(Dispos(), ouverture);
  EXPECT_EQ(Grille->Cellule(0, 3), OutilVoeu);
  EXPECT_EQ(Grille->Cellule(0, 0), 0u);
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(OctetsFichier(), fichier);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  // The numbers given back are given again.
  const std::uint32_t identMax = TableDisponibilite(base)->GetIdentMax();
  Grille.reset();
  Ouvrir();
  Glisser(OutilVoeu, 4, 0, 4, 0);
  EXPECT_EQ(TableDisponibilite(base)->GetIdentMax(), identMax + 1);
}

TEST_F(GrilleStandardTest, ValiderGardeLesOrdresJournalisesEtUneConsultationNePeintRien) {
  const std::string fichier = OctetsFichier();
  Ouvrir(2);
  EXPECT_TRUE(Grille->Classes());
  Glisser(OutilVoeu, 0, 0, 0, 1);
  EXPECT_TRUE(Grille->Valider());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_GT(OctetsFichier().size(), fichier.size());
  EXPECT_EQ(EcoleGrilleStandard::Dispos(2, Grille->Semaines()).size(), 1u);
  EXPECT_TRUE(Dispos().empty());  // the teachers' grid is another one

  Grille.reset();
  Ouvrir(2, true);
  EXPECT_TRUE(Grille->LectureSeule());
  Grille->Appuyer(1, 1);
  EXPECT_FALSE(Grille->Glissement());
  EXPECT_EQ(Grille->Cellule(1, 1), 0u);
  EXPECT_EQ(Grille->Cellule(0, 0), OutilVoeu | Plein);
}

}  // namespace
}  // namespace brevanor
