// The daily study-hall print dialog opened offscreen over a faked display model on a school built
// through the orders: the refusal without the display, the day boxes and the maximise box's
// enabling, a PDF of every day on one portrait page read back with pdftotext, the run's options
// back afterwards, and the options written at closing and read again.
#include "print/outputs/daily/FicheImpressionPermanenceJournaliere.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "kernel/Traduire.h"
#include "print/outputs/OutilsFichesGrille.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/timetables/FauxPermanenceJournaliere.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

using F = essai::TAffichagePermanenceJournaliereEssai;

class FichePermanenceJournaliere : public essai::TFicheGrilleEssai {
 protected:
  void SetUp() override {
    OuvrirEcole("fiche-permanence-journaliere.ZOK", essai::DescriptionEcoleSimple(0, 1, 1, 3, 1));
    // A fatal failure inside OuvrirEcole only leaves that function. Without this return the lines
    // below would index the classes of a school that was not built.
    if (HasFatalFailure()) return;
    // Each day has one class of its own, so C1 (24) and C2 (22) in the PDF prove that both days
    // were printed. The second day's uncertain 3 is there for the "3 ?" form.
    affichage.Jours[0] = {F::Ligne(ecole.Classes[0], ClasseImp, "C1", "", "C1", 24, {{2, F::Exact(5)}, {3, F::Exact(5)}})};
    affichage.Jours[1] = {F::Ligne(ecole.Classes[1], ClasseImp, "C2", "", "C2", 22, {{4, F::Incertain(3)}})};
  }
  // The environment carries pointers to the fixture's members. Dialogs built from it share the
  // same bag, which is how a second one can read the options that the first has written.
  TEnvironnementFichePermanenceJournaliere Environnement(bool avecAffichage = true) {
    TEnvironnementFichePermanenceJournaliere e;
    e.Base = base, e.Contexte = &impression, e.Services = &services, e.Sac = sac.get();
    e.Affichage = avecAffichage ? &affichage : nullptr;
    e.Couleurs = JeuCouleursPredefini(0);
    e.Reglages = ReglagesGrilleEcole(contexte);
    return e;
  }

  F affichage;
  // The file name given here is the one looked for in the service's folder after the run.
  essai::ServicesFicheGrille services{"brevanor-fiche-permanence-journaliere-", "permanences.pdf"};
};

TEST_F(FichePermanenceJournaliere, RefusedWithoutTheDailyStudyHallDisplay) {
  TFicheImpressionPermanenceJournaliere f(Environnement(false));
  EXPECT_EQ(f.MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The same environment with the display present must open, so the refusal above is due to the
  // missing display alone.
  TFicheImpressionPermanenceJournaliere g(Environnement());
  EXPECT_TRUE(g.MessageImpressionImpossible.empty());
}

TEST_F(FichePermanenceJournaliere, DayBoxesAndTheMaximiseBoxFollowTheLayout) {
  TFicheImpressionPermanenceJournaliere f(Environnement());
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Impression des permanences journalières");
  f.PageControl->SetTabIndex(2);
  // Unchecking the only day checks the first open day again.
  QTest::mouseClick(f.CheckBoxPlageJour[0], Qt::LeftButton);
  EXPECT_TRUE(f.CheckBoxPlageJour[0]->Checked());
  // The set of days may not become empty: taking 0 out of {0} gives {0} again, in the model as
  // well as in the box.
  EXPECT_EQ(f.Modele().Options().JoursPlanning, TypeJoursPlanning{0});
  QTest::mouseClick(f.CheckBoxPlageJour[1], Qt::LeftButton);
  EXPECT_EQ(f.Modele().Options().JoursPlanning, (TypeJoursPlanning{0, 1}));

  EXPECT_FALSE(f.ComboBoxNombreGrillesParPage->isEnabled());
  EXPECT_FALSE(f.CheckBoxMaximiserGrille->isEnabled());
  EXPECT_TRUE(f.RadioButtonUneGrilleParJour->isEnabled());
  // The two layouts exclude each other. Choosing a number of grids per page opens the list of
  // numbers and closes the one-grid-per-day choice, the reverse of the state checked above.
  f.RadioButtonNbGrillesParPage->SetChecked(true);
  EXPECT_TRUE(f.ComboBoxNombreGrillesParPage->isEnabled());
  EXPECT_FALSE(f.RadioButtonUneGrilleParJour->isEnabled());
  EXPECT_FALSE(f.CheckBoxMaximiserGrille->isEnabled()) << "one planning per page";
  // The entry is looked up by its text, so the test does not depend on the position of 2 in the
  // list.
  f.ComboBoxNombreGrillesParPage->setCurrentIndex(f.ComboBoxNombreGrillesParPage->findText("2"));
  EXPECT_EQ(f.Modele().Options().NbGrillesMaxParPage, 2);
  // The box depends on the number as well as on the layout: it stays disabled at 1 grid per page
  // and opens at 2.
  EXPECT_TRUE(f.CheckBoxMaximiserGrille->isEnabled());
  (void)Rendu(f, "impression-permanence-journaliere-disposition");
}

TEST_F(FichePermanenceJournaliere, EveryDayOnOnePortraitPageAsOneGridPerDayAndTheOptionsBack) {
  {
    TFicheImpressionPermanenceJournaliere f(Environnement());
    f.show();
    // This is a reference into the dialog's own model, so the checks after the run see the live
    // options. It may not be used beyond this block, where the dialog ends.
    TOptionsImprimablePlanning& o = f.Modele().Options();
    o.JoursPlanning = {0, 1};
    o.GrilleAImprimer = 0;
    o.SansEnchainementDesJours = false;
    o.RenduGrille->EncadrerHoraires = true;
    // The options above were written straight into the model and not through the controls, so the
    // dialog is brought up to date before the run.
    f.Modele().AppliquerAffichage();
    f.Montrer();
    f.FrameDisposition->RadioButtonPortrait->SetChecked(true);
    ASSERT_EQ(f.Rapport().Options().Orientation, 0) << "portrait";
    f.FrameCible->Modele.CliquerCible(CibleGrillePDF);
    f.ApercuOuImprimer(false);
    // Both grids come out on one page, yet the option reads 1 grid per page after the run. What
    // the run adapts for itself must therefore be put back, or EcrireOptions would save it.
    EXPECT_FALSE(o.SansEnchainementDesJours);
    EXPECT_EQ(o.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(o.RenduGrille->EncadrerHoraires);
    // Google Test evaluates the streamed text only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The options are written explicitly, since the dialog is not closed through its buttons here.
    // The second dialog below depends on this.
    f.EcrireOptions();
  }
  const std::filesystem::path pdf = services.Dossier / "permanences.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + pdf.string() + "'"), "Pages"), "1");
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  // Two grids, each of its own day: its class, its headcount and the total band.
  std::size_t totaux = 0;
  // One total band per grid is expected, so the count gives the number of grids even though they
  // share a page.
  for (std::size_t p = texte.find("Effectif total"); p != std::string::npos; p = texte.find("Effectif total", p + 1)) ++totaux;
  EXPECT_EQ(totaux, 2u) << texte;
  EXPECT_NE(texte.find("C1 (24)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("C2 (22)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("3 ?"), std::string::npos) << texte;
  // pdftotext ends each page with a form feed, so a single one confirms the page count given by
  // pdfinfo.
  EXPECT_EQ(std::ranges::count(texte, '\f'), 1) << texte;

  // Read again at the next opening: the PDF target and the days.
  TFicheImpressionPermanenceJournaliere g(Environnement());
  g.show();
  EXPECT_EQ(g.Modele().Cible, CibleGrillePDF);
  // A dialog with nothing saved starts with one day only, as the test of the day boxes shows.
  // Finding both days here means that they were read from the bag.
  EXPECT_EQ(g.Modele().Options().JoursPlanning, (TypeJoursPlanning{0, 1}));
  EXPECT_TRUE(g.CheckBoxPlageJour[1]->Checked());
}

}  // namespace
}  // namespace brevanor
