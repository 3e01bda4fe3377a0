// The quick entry of class constraints without a window: the dialog's title by kind, its radio
// buttons as the caller presets them and as clicks leave them, and the maximum-hours choice's
// title, texts, frame state and range.
#include "ui/displays/models/SaisieRapideContraintes.h"

#include <gtest/gtest.h>

#include <array>

#include "kernel/Traduire.h"

namespace brevanor {
namespace {

TEST(SaisieRapideContraintes, TheTitleCarriesTheIncompatibilitiesPrefixButForTheSuccession) {
  const std::string prefixe = TraduireOuCle("FicSaisieRapideContrainteClasseIncompatibilites") + " : ";
  EXPECT_EQ(TitreSaisieRapideContrainteClasse(0), prefixe + TraduireOuCle("WinContrainteMatiereClasseMemeDemiJournee"));
  EXPECT_EQ(TitreSaisieRapideContrainteClasse(2), prefixe + TraduireOuCle("WinContrainteMatiereClasseDeuxJours"));
  EXPECT_EQ(TitreSaisieRapideContrainteClasse(3), TraduireOuCle("WinContrainteMatiereClasseSuccInterdite"));
}

TEST(SaisieRapideContraintes, TheDialogStartsOnTheCallersChoiceAndTheSelectionOnlyWithRows) {
  struct TCas {
    bool Selection, Affecter;
    std::array<bool, 4> Coches, Actifs;
  };
  const TCas cas[] = {
      {false, true, {true, false, false, false}, {true, false, true, false}},
      {false, false, {false, false, true, false}, {true, false, true, false}},
      {true, true, {false, true, false, false}, {true, true, true, true}},
      {true, false, {false, false, false, true}, {true, true, true, true}},
  };
  for (const TCas& c : cas) {
    TSaisieRapideContrainteClasse s;
    s.SelectionDisponible = c.Selection;
    s.Affecter = c.Affecter;
    s.Montrer();
    EXPECT_EQ(s.Coches, c.Coches) << c.Selection << c.Affecter;
    EXPECT_EQ(s.Actifs, c.Actifs) << c.Selection << c.Affecter;
    EXPECT_EQ(s.Selection, c.Selection);
    EXPECT_EQ(s.Affecter, c.Affecter);
  }
}

TEST(SaisieRapideContraintes, AClickGivesBackBothChoicesAndADisabledButtonChangesNothing) {
  TSaisieRapideContrainteClasse s;
  s.SelectionDisponible = true;
  s.Montrer();
  s.Cliquer(3);
  EXPECT_FALSE(s.Affecter);
  EXPECT_TRUE(s.Selection);
  EXPECT_EQ(s.Coches, (std::array<bool, 4>{false, false, false, true}));
  s.Cliquer(0);
  EXPECT_TRUE(s.Affecter);
  EXPECT_FALSE(s.Selection);
  TSaisieRapideContrainteClasse sans;
  sans.Montrer();
  sans.Cliquer(1);
  EXPECT_EQ(sans.Coches, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_FALSE(sans.Selection);
}

TEST(SaisieRapideContraintes, TheMaximumChoiceOffersADayLessOneStepUnderItsTitleAndTexts) {
  const std::string titre = TraduireOuCle("FicAffContrainteClasseMaximumHoraire");
  TChoixMaximumHoraire c = PreparerChoixMaximumHoraire(TextesContraintesClasse, 4, true, 20);
  EXPECT_EQ(c.Titre, titre + " : " + TraduireOuCle("FicAffContrainteClasseDemiJ"));
  EXPECT_EQ(c.Premier, 1);
  EXPECT_EQ(c.Dernier, 19);
  EXPECT_TRUE(c.SelectionActive);
  EXPECT_TRUE(c.SelectionCochee);
  EXPECT_EQ(c.TexteSelection, TraduireOuCle("FicAffContrainteClasseSelection"));
  EXPECT_EQ(c.TexteTout, TraduireOuCle("FicAffContrainteClasseTout"));
  c = PreparerChoixMaximumHoraire(TextesSelectionCommune, 5, false, 8);
  EXPECT_EQ(c.Titre, titre + " : " + TraduireOuCle("FicAffContrainteClasseJ"));
  EXPECT_EQ(c.Dernier, 7);
  EXPECT_FALSE(c.SelectionActive);
  EXPECT_EQ(c.TexteSelection, TraduireOuCle("FicSelecRBAffecterSelection"));
  EXPECT_EQ(c.TexteTout, TraduireOuCle("FicSelecRBAffecterTout"));
  // Both bits: the class constraints' texts, applied last; neither: the design captions.
  EXPECT_EQ(PreparerChoixMaximumHoraire(3, 4, false, 8).TexteTout, TraduireOuCle("FicAffContrainteClasseTout"));
  EXPECT_TRUE(PreparerChoixMaximumHoraire(0, 4, false, 8).TexteTout.empty());
  EXPECT_EQ(PreparerChoixMaximumHoraire(0, 2, false, 8).Titre, titre);
}

}  // namespace
}  // namespace brevanor
