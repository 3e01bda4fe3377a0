// The quick entry of class constraints offscreen: the dialog's buttons as the caller presets
// them and its answer, and the maximum-hours choice cancelled, answered with its none entry and
// with its last duration, the frame's choice given back.
#include "ui/displays/SaisieRapideContraintes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/FicheContraintesMatieres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {
namespace {

// The pickers take their skin from the application.
class SaisieRapideContraintesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&Application);
  }
  TApplicationEssai Application;
};

TEST_F(SaisieRapideContraintesTest, WithoutSelectedRowsOnlyTheAllButtonsAreOffered) {
  std::unique_ptr<TFicheSaisieRapideContrainteClasse> f(TFicheSaisieRapideContrainteClasse::Creer());
  // The entry is filled before show(), and the checks below read the buttons once the dialog is
  // up.
  f->Saisie.Genre = 3;
  f->Saisie.Affecter = false;
  f->show();
  EXPECT_EQ(f->LabelTitreIncompatibilite->Caption().toStdString(), TraduireOuCle("WinContrainteMatiereClasseSuccInterdite"));
  EXPECT_TRUE(f->RB[0]->isEnabled());
  EXPECT_FALSE(f->RB[1]->isEnabled());
  EXPECT_FALSE(f->RB[3]->isEnabled());
  // RB follows the two choices: 0 or 2 for Affecter true or false, plus 1 when the selected rows
  // are the target. Affecter false with no selection gives 2 + 0.
  EXPECT_TRUE(f->RB[2]->Checked());
  EXPECT_FALSE(f->RB[0]->Checked());
  KitTest::Rendu(*f, "SaisieRapideContrainteClasse");
  // Checking a button writes to Saisie at once, with no validation needed, and unchecks the one
  // that was set.
  f->RB[0]->SetChecked(true);
  EXPECT_TRUE(f->Saisie.Affecter);
  EXPECT_FALSE(f->RB[2]->Checked());
}

TEST_F(SaisieRapideContraintesTest, TheDialogGivesBackTheChoicesAsTheUserLeftThem) {
  // Registered before the opening call, which is modal: the handler has to act and close the
  // window for that call to return.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieRapideContrainteClasse*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->RB[1]->Checked());
    f->RB[3]->SetChecked(true);
    f->BtnValider->OnClick(f->BtnValider);
  });
  // Both variables carry the preset in and the answer out: true and true open on RB[1], then RB[3]
  // brings back false and true.
  bool affecter = true, selection = true;
  EXPECT_TRUE(OuvrirSaisieRapideContrainteClasse(0, affecter, selection));
  EXPECT_FALSE(affecter);
  EXPECT_TRUE(selection);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheSaisieRapideContrainteClasse*>(w);
    ASSERT_NE(f, nullptr);
    f->BtnAnnuler->OnClick(f->BtnAnnuler);
  });
  EXPECT_FALSE(OuvrirSaisieRapideContrainteClasse(1, affecter, selection));
}

TEST_F(SaisieRapideContraintesTest, TheMaximumChoiceAnswersMinusOneWhenCancelledAndZeroForNone) {
  // Both start at values the checks below reject, so a handler that never ran would fail the test.
  int nombre = 0;
  bool selectionActive = true;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    nombre = s->Nombre();
    auto* cadre = EnfantsDe<TCadreDureeClasses>(s, false).empty() ? nullptr : EnfantsDe<TCadreDureeClasses>(s, false).front();
    ASSERT_NE(cadre, nullptr);
    selectionActive = cadre->RadioSelection->isEnabled();
    EXPECT_TRUE(cadre->RadioToutes->Checked());
    EXPECT_EQ(cadre->RadioToutes->Caption().toStdString(), TraduireOuCle("FicAffContrainteClasseTout"));
    s->close();
  });
  // 5 differs from the expected -1, which shows that a cancelled choice still writes the value.
  int valeur = 5;
  bool selection = false;
  EXPECT_FALSE(ChoisirMaximumHoraireColonne(nullptr, 4, valeur, selection));
  EXPECT_EQ(valeur, -1);
  // None and 1 to 19 steps of a day of 20.
  EXPECT_EQ(nombre, 20);
  EXPECT_FALSE(selectionActive);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    // CliquerLigne counts rows from 1 and DoubleCliquer from 0, so both calls aim at the first
    // entry, none.
    s->ListeChoix->CliquerLigne(1);
    s->DoubleCliquer(0, 0, Qt::NoModifier);
    // Closes the picker only if the double click left it open, so the modal call returns either
    // way.
    if (s->isVisible()) s->Fermer(2);
  });
  selection = true;
  EXPECT_EQ(ChoisirMaximumHoraire(nullptr, TextesSelectionCommune, 5, selection, 3), 0);
  EXPECT_TRUE(selection);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    // Selection is still true from the previous call; only this radio can turn it false for the
    // last check.
    for (TCadreDureeClasses* c : EnfantsDe<TCadreDureeClasses>(s, false)) c->RadioToutes->SetChecked(true);
    s->ListeChoix->CliquerLigne(s->Nombre());
    s->DoubleCliquer(s->Nombre() - 1, 0, Qt::NoModifier);
    if (s->isVisible()) s->Fermer(2);
  });
  // With none answering 0, the last of twenty entries, clicked as row 20 and double-clicked as
  // index 19, answers 19.
  EXPECT_EQ(ChoisirMaximumHoraire(nullptr, TextesContraintesClasse, 4, selection, -1), 19);
  EXPECT_FALSE(selection);
}

}  // namespace
}  // namespace brevanor
