// The selection dialog's decisions as values: kinds, options, placement, sizing, focus loss.
#include <gtest/gtest.h>

#include "ui/coursedialogs/models/SessionSelection.h"

namespace brevanor {

TEST(SelectionDialogue, GenreDeGenreCompteSeptBits) {
  const std::pair<std::uint8_t, std::uint8_t> cas[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6},
                                                        {5, 0}, {130, 4}, {128, 2}, {255, 0}};
  for (const auto& [genre, attendu] : cas) EXPECT_EQ(GenreSelectionDeGenre(genre), attendu) << int(genre);
  EXPECT_EQ(GenreRessourceDeSelection(SelectionSalles), 4);
  EXPECT_EQ(GenreRessourceDeSelection(SelectionParties), 3);
  EXPECT_EQ(GenreRessourceDeSelection(SelectionPonderations), 2);
  EXPECT_EQ(CleCaseExtraits(SelectionSalles), "FicSelecUniquementExtraites");
  EXPECT_EQ(CleCaseExtraits(SelectionProfesseurs), "FicSelecUniquementExtraits");
}

TEST(SelectionDialogue, OptionsEtContraintesParDefaut) {
  TEtatSelection e;
  e.Options[3][OptionUniquementExtraits] = 0;
  ReinitialiserOptionsSelection(e);
  ReinitialiserContraintesAdmises(e);
  EXPECT_EQ(e.Options[3][OptionUniquementExtraits], 1);
  EXPECT_EQ(e.Options[5][OptionUniquementExtraits], 0);
  EXPECT_EQ(e.Options[5][OptionLibrePourTous], 1);
  EXPECT_EQ(e.Options[8][OptionCaseExtraitVisible], 1);
  EXPECT_EQ(e.Options[9][OptionCaseExtraitVisible], 0);
  EXPECT_EQ(e.Options[14][OptionPonderationsNonConformes], 1);
  EXPECT_EQ(e.Options[0][OptionAffecterSelection], 1);
  EXPECT_EQ(e.Options[10][OptionRemplacement], 1);
  for (std::uint8_t g = 2; g <= 7; ++g) EXPECT_EQ(e.ContraintesAdmisesDe(g), ContraintesSeulementLibres);
  EXPECT_EQ(ContraintesSeulementLibres, (1ULL << 0) | (1ULL << 2) | (1ULL << 52));
}

// A 300 x 200 window on a 1000 x 800 screen, now at (50, 60).
TEST(SelectionDialogue, PlacementPresDuRectangle) {
  struct Cas {
    TRect rectangle;
    TPlaceSelection attendue;
  } cas[] = {
      {{100, 100, 200, 120}, {200, 88}},   // right of the rectangle, top 12 above
      {{800, 100, 900, 120}, {500, 88}},   // too far right: at its left
      {{250, 100, 750, 120}, {350, 300}},  // too far right and its left would start at -50: centred
      {{0, 100, 1000, 120}, {50, 88}},     // left 0: only the top moves
      {{0, 0, 1000, 800}, {50, 60}},       // the work area: nothing moves
      {{100, 700, 200, 720}, {200, 300}},  // the bottom would pass the screen: centred, then right of it
  };
  for (const auto& c : cas)
    EXPECT_EQ(PlacerPresDuRectangle(c.rectangle, {50, 60}, 300, 200, 1000, 800), c.attendue)
        << c.rectangle.Left << "," << c.rectangle.Top;
  // A window that starts exactly at 0 on the left is centred too.
  EXPECT_EQ(PlacerPresDuRectangle({300, 100, 800, 120}, {50, 60}, 300, 200, 1000, 800), (TPlaceSelection{350, 300}));
}

TEST(SelectionDialogue, Taille) {
  TEntreeTailleSelection e;
  e.HauteurListe = 50;  // below nine rows: nine rows count
  e.HauteursPanneaux = 20;
  e.HauteurMoniteur = 1000;
  e.HautFenetre = 100;
  e.LargeurBoutons = 250;
  e.LargeurListe = 200;
  TTailleSelection t = CalculerTailleSelection(e);
  EXPECT_EQ(t.Hauteur, 9 * 17 + 9 + 20 + 26 + 4);
  EXPECT_EQ(t.Largeur, 250);
  EXPECT_EQ(t.EcartColonne, 50);
  e.CaseExtrait = true;
  e.LargeurBoutons = 60;
  e.LargeurListe = 90;
  t = CalculerTailleSelection(e);
  EXPECT_EQ(t.Largeur, 130);  // raised by the only-extracted box over the 100 minimum
  e.LargeurForcee = 400;
  EXPECT_EQ(CalculerTailleSelection(e).Largeur, 400);
  // A tall list on a monitor of 1000 (H = 960): two thirds of H when that fits from the top.
  e.HauteurListe = 2000;
  EXPECT_EQ(CalculerTailleSelection(e).Hauteur, 640);
  e.HautFenetre = 500;  // 500 + 640 passes H: the room below the top, minus 50
  EXPECT_EQ(CalculerTailleSelection(e).Hauteur, 450);
  e.HautFenetre = 850;  // 1000 - 850 - 50 = 100 is not above 150
  EXPECT_EQ(CalculerTailleSelection(e).Hauteur, 90);
}

TEST(SelectionDialogue, PerteActivationEtBoucle) {
  EXPECT_TRUE(AnnuleSurPerteActivation(TFenetreActivee::Autre));
  EXPECT_FALSE(AnnuleSurPerteActivation(TFenetreActivee::Patience));
  EXPECT_FALSE(AnnuleSurPerteActivation(TFenetreActivee::Fantome));
  EXPECT_EQ(ResultatBoucleSelection(0, false, false), 2);
  EXPECT_EQ(ResultatBoucleSelection(1, true, false), 2);
  EXPECT_EQ(ResultatBoucleSelection(1, false, false), 1);
  EXPECT_EQ(ResultatBoucleSelection(0, false, true), 0);
}

TEST(SelectionDialogue, DiagnosticNouveauEtConsultation) {
  TEntreeDiagnosticSelection d;
  d.AvecCours = true;
  d.NombreCoursEdites = 1;
  d.EtatCours = 2;
  EXPECT_TRUE(DiagnosticSelection(d));
  d.ContexteCreation = 3;
  EXPECT_FALSE(DiagnosticSelection(d));
  d.ContexteCreation = 0;
  d.EtatCours = 0;
  EXPECT_FALSE(DiagnosticSelection(d));
  d.NombreCoursEdites = 2;
  d.Genre = SelectionClassesDuGroupe;
  EXPECT_TRUE(DiagnosticSelection(d));
  d.GroupeConseils = true;
  d.NombreCoursEdites = 1;
  d.EtatCours = 1;
  d.Genre = SelectionProfesseurs;
  EXPECT_FALSE(DiagnosticSelection(d));

  EXPECT_TRUE(CaptionNouveauVisible(0, false, SelectionLibre, true));
  EXPECT_FALSE(CaptionNouveauVisible(0, false, SelectionSalles, true));
  EXPECT_TRUE(CaptionNouveauVisible(0, true, SelectionSalles, true));

  EXPECT_TRUE(ListeGardeSesOptions(false, 0, false, 0));
  EXPECT_FALSE(ListeGardeSesOptions(true, 0, false, 1));
  EXPECT_TRUE(ListeGardeSesOptions(true, 3, false, 0));
  EXPECT_TRUE(ListeGardeSesOptions(true, 0, true, 1));
  EXPECT_FALSE(ListeGardeSesOptions(true, 0, true, 0));
}

// The dialog's state lives in the course dialogs' context, made once with its defaults, and
// persists from one use to the next.
TEST(SelectionDialogue, EtatDansLeContexteDesDialogues) {
  TContexteDialoguesCours contexte;
  TSessionSelection& s = SessionSelection(contexte);
  EXPECT_TRUE(s.Etat.PlacerPresDuRectangle);
  EXPECT_EQ(s.Etat.Options[2][OptionUniquementExtraits], 1);
  EXPECT_EQ(s.Etat.ContraintesAdmisesDe(6), ContraintesSeulementLibres);
  s.Etat.Options[2][OptionUniquementExtraits] = 0;
  EXPECT_EQ(&SessionSelection(contexte), &s);
  EXPECT_EQ(SessionSelection(contexte).Etat.Options[2][OptionUniquementExtraits], 0);
  contexte.ContexteFicheCours = ContexteFicheExtraction;
  TApplicationSelectionContexte application(contexte);
  EXPECT_EQ(application.ContexteCreation(), 3);
  TEntreeDiagnosticSelection d;
  d.AvecCours = true;
  d.NombreCoursEdites = 1;
  d.EtatCours = 1;
  application.CompleterDiagnostic(d);
  EXPECT_FALSE(DiagnosticSelection(d));  // no diagnostic in the extraction
}

}  // namespace brevanor
