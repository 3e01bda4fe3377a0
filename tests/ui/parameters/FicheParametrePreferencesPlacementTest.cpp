// The placement preferences pages, headless, on a school built through the product's orders:
// the automatic page opened in the parameters window on its tab, its criteria rows read at
// computed points, a box clicked and a weight typed in the grid; the manual page's boxes on a
// session's record; consultation; one screenshot of each page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/application/PreferencesUtilisateur.h"
#include "kernel/Traduire.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParametrePreferencesPlacement.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

// Both tabs give the same page class; the code passed to Ouvrir picks which one, and
// EstPageAutomatique tells them apart. The two accessors hand the window's base fixture the
// settings context and services it works with.
class FichePlacementTest : public essai::FenetreParametresSur<essai::EcolePausesDe<KitTest>> {
 protected:
  TContexteParametres& ParametresArbre() override { return Parametres; }
  IServicesFenetreParametres& ServicesArbre() override { return Fenetre; }
  void ApresEcole() override {
    // An exception that reaches the kit's handler is kept as text instead of stopping the test,
    // and FinFenetre then fails on it.
    Kit->GestionnaireExceptions = [this](const std::exception& e) { Erreurs.push_back(e.what()); };
    EnregistrerPagesParametresProgramme();
  }
  std::vector<const char*> Onglets() const override { return {"PLACCOURSMAN", "PLACCOURSAUTO"}; }
  // The message after << is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  void FinFenetre() override { EXPECT_TRUE(Erreurs.empty()) << Erreurs.front(); }
  TFicheParametrePreferencesPlacement* Ouvrir(const char* code) {
    return OuvrirPage<TFicheParametrePreferencesPlacement>("PLAC", code);
  }
  // A cell of the criteria grid, in the window.
  QRect Cellule(TBVSkinListe* grille, int colonne, int rangee) const {
    const TRect r = grille->RectangleDeCellule(colonne, rangee);
    return {grille->ListeInterne()->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur())};
  }
  // Dark pixels (text) inside a rectangle of the picture.
  static int Sombres(const QImage& image, const QRect& zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (image.rect().contains(x, y) && image.pixelColor(x, y).lightness() < 90) ++n;
    return n;
  }
  // Clicks 6 pixels from the left edge at mid-height, where a box or radio has its mark; without a
  // position QTest would click the centre.
  static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2)); }

  essai::TServicesParametresEssai Fenetre;
  std::vector<std::string> Erreurs;
};

TEST_F(FichePlacementTest, AutomaticPageShowsTheCriteriaRowsAndWritesTheBase) {
  TFicheParametrePreferencesPlacement* page = Ouvrir("PLACCOURSAUTO");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->EstPageAutomatique());
  TFichePreferencesPlacement* f = page->Preferences();
  ASSERT_NE(f, nullptr);
  TBVSkinListe* grille = f->GrilleCriteres;
  // A title row and seven criteria (two places a sequence), the grid as high as they need.
  ASSERT_EQ(grille->RowCount(), 8);
  EXPECT_EQ(grille->height(), grille->HauteurNecessaire());
  EXPECT_EQ(grille->GetLargeurColonneNommee("Poids"), TFichePreferencesPlacement::LargeurPoids);
  // The label column takes what is left of the grid's width after a fixed 54 pixels, so it follows
  // the grid when that is resized.
  EXPECT_EQ(grille->GetLargeurColonneNommee("Libelle"), grille->width() - 54);
  EXPECT_GE(f->ButtonReinitCriteres->y(), grille->geometry().bottom());
  // The group box is 25 pixels higher than the panel it holds.
  const QMargins m = page->GroupBoxChoixMeilleurePlace->contentsMargins();
  EXPECT_EQ(page->GroupBoxChoixMeilleurePlace->height(), f->PanelPreferences->height() + 25 + m.top() + m.bottom());
  EXPECT_EQ(f->PanelPreferences->parentWidget(), page->GroupBoxChoixMeilleurePlace);
  EXPECT_LE(page->GroupBoxChoixMeilleurePlace->geometry().bottom(), page->height());
  // Weights are shown without the sign they are stored with: criterion 2 reads "10" here while the
  // base holds -10, as the reset at the end of the test confirms.
  EXPECT_EQ(f->TextePoids(2), "10");
  // The reset button is enabled only while a preference differs from its default: disabled here,
  // enabled after the first click, disabled again after the reset.
  EXPECT_FALSE(f->ButtonReinitPreferences->isEnabled());
  EXPECT_TRUE(f->CheckBoxRegrouperCoursQuinzaine->Checked());
  EXPECT_TRUE(f->RadioButtonRegrouperDebutJournee->Checked());

  const QImage image = KitTest::Rendu(*Fiche, "FicheParametrePreferencesPlacementAuto");
  // Every row shows its label left, its range right and its weight; nothing below the last.
  for (int r = 1; r <= 7; ++r) {
    const QRect libelle = Cellule(grille, 0, r);
    // The left half of the label cell must hold text, and then its last quarter, where the range
    // stands. For a cell 200 pixels wide these are x 2 to 99 and 150 to 197; the 2 pixel inset
    // keeps the cell's edges out of the count.
    EXPECT_GT(Sombres(image, libelle.adjusted(2, 2, -libelle.width() / 2, -2)), 0) << r;
    EXPECT_GT(Sombres(image, libelle.adjusted(libelle.width() * 3 / 4, 2, -2, -2)), 0) << r;
    EXPECT_GT(Sombres(image, Cellule(grille, 1, r).adjusted(2, 2, -2, -2)), 0) << r;
  }
  const QRect derniere = Cellule(grille, 1, 7);
  // A strip 4 pixels high, starting 3 pixels below the last row so that its bottom edge is not
  // counted.
  EXPECT_EQ(Sombres(image, QRect(derniere.left(), derniere.bottom() + 3, derniere.width(), 4)), 0);

  // A click on "Regrouper sur la même plage" stores 0, again the country's -30.
  Cliquer(f->CheckBoxRegrouperCoursQuinzaine);
  EXPECT_EQ(OptionCalcul(Infos(), 10), 0);
  EXPECT_FALSE(f->CheckBoxRegrouperCoursQuinzaine->Checked());
  EXPECT_TRUE(f->ButtonReinitPreferences->isEnabled());
  Cliquer(f->RadioButtonMaxHMat_Q);
  EXPECT_EQ(Infos().OptionsQuinzaine(), 2);
  EXPECT_FALSE(f->RadioButtonMaxHMat_AB->Checked());
  // One reset has to undo both changes, option 10 and the fortnight option, which are stored
  // separately.
  QTest::mouseClick(f->ButtonReinitPreferences, Qt::LeftButton);
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);
  EXPECT_EQ(Infos().OptionsQuinzaine(), 0);
  EXPECT_FALSE(f->ButtonReinitPreferences->isEnabled());

  // 25 typed into the weight cell of criterion 2 (a double click opens the entry) stores -25.
  const QRect poids = Cellule(grille, 1, 2);
  // Queued before the double click, because the weight is checked right after that call without
  // turning the loop here: the entry must open, take the keys and close during it.
  Ensuite([&] {
    auto* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    // Inside a lambda a failed ASSERT leaves only the lambda; the test itself goes on.
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->text(), "10");
    // Without the selection the typed digits would be added to the "10" already there instead of
    // replacing it.
    x->selectAll();
    QTest::keyClicks(x, "25");
    QTest::keyClick(x, Qt::Key_Return);
  });
  // The cell's centre is in window coordinates and the event goes to the inner list, hence the
  // mapping back.
  QTest::mouseDClick(grille->ListeInterne(), Qt::LeftButton, Qt::NoModifier,
                     grille->ListeInterne()->mapFrom(Fiche.get(), poids.center()));
  EXPECT_EQ(OptionCalcul(Infos(), 2), -25);
  EXPECT_EQ(f->TextePoids(2), "25");
  EXPECT_TRUE(f->ButtonReinitCriteres->isEnabled());
  // The criteria have their own reset button, apart from the preferences' one; it brings -25 back
  // to -10.
  QTest::mouseClick(f->ButtonReinitCriteres, Qt::LeftButton);
  EXPECT_EQ(OptionCalcul(Infos(), 2), -10);
  EXPECT_FALSE(f->ButtonReinitCriteres->isEnabled());
}

TEST_F(FichePlacementTest, InConsultationThePreferencesAreDisabledAndTheCriteriaStayOpen) {
  Conditions.Consultation = true;
  TFicheParametrePreferencesPlacement* page = Ouvrir("PLACCOURSAUTO");
  ASSERT_NE(page, nullptr);
  TFichePreferencesPlacement* f = page->Preferences();
  for (QWidget* w : std::initializer_list<QWidget*>{f->CheckBoxRegrouperCoursQuinzaine, f->CheckBoxPourLesProfs,
                                                    f->RadioButtonRegrouperMiJournee, f->RadioButtonMaxHMat_Q,
                                                    f->LabelPlagesCommeTrous, f->ButtonReinitPreferences})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(f->GrilleCriteres->ListeInterne()->isEnabled());
  // Qt gives no mouse click to a disabled widget, so the option must keep its default of -30.
  Cliquer(f->CheckBoxRegrouperCoursQuinzaine);
  EXPECT_EQ(OptionCalcul(Infos(), 10), -30);
}

TEST_F(FichePlacementTest, ManualTabWithoutASessionShowsTheStartValuesDisabled) {
  // No shell application here: no session's record to edit.
  TFicheParametrePreferencesPlacement* page = Ouvrir("PLACCOURSMAN");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->EstPageAutomatique());
  // With no session the page holds a value-initialised record, which is also why the move box
  // below is ticked though disabled.
  EXPECT_EQ(page->PageManuelle().Valeurs, TValeursPlacementManuel{});
  for (TBVSkinCheckBox* c : {page->CheckVerrouillage, page->CheckDeplacement, page->CheckEtatPositionImpose,
                             page->CheckEtatPositionTjsPose, page->CheckNePasAnnulerCoursGenant})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(page->CheckDeplacement->Checked());
}

TEST_F(FichePlacementTest, ManualPageEditsTheSessionsRecord) {
  // The page edits this record through the session, and the checks read it directly. It is
  // declared first so that it outlives both.
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  IServicesPagePlacement services;
  TSessionPlacementUtilisateur session(p);
  TFicheParametrePreferencesPlacement page(nullptr, contexte, services, &session, false, false);
  page.resize(744, 420);
  page.show();
  EXPECT_FALSE(page.EstPageAutomatique());
  // Only the automatic page holds a preferences sheet; on the manual page the pointer is null and
  // must be tested before use.
  EXPECT_EQ(page.Preferences(), nullptr);
  EXPECT_FALSE(page.CheckDeplacement->isEnabled());
  EXPECT_TRUE(page.CheckDeplacement->Checked());
  EXPECT_EQ(page.GroupBox7->Caption(),
            " " + QString::fromStdString(TraduireOuCle("FicParametrePreferencesPlacementZok")) + " ");

  Cliquer(page.CheckVerrouillage);
  EXPECT_EQ(p.NePasDepositionnerCoursVerrouilles, 1);
  // The move box can be changed only while the lock box is ticked.
  EXPECT_TRUE(page.CheckDeplacement->isEnabled());
  Cliquer(page.CheckDeplacement);
  EXPECT_EQ(p.PermettreDeplacementCoursVerrouilles, 0);
  Cliquer(page.CheckEtatPositionImpose);
  // The two position boxes share one field, 1 for the first and 2 for the second, so ticking one
  // has to untick the other.
  EXPECT_EQ(p.EtatCoursPosesALaMain, 1);
  Cliquer(page.CheckEtatPositionTjsPose);
  EXPECT_EQ(p.EtatCoursPosesALaMain, 2);
  EXPECT_FALSE(page.CheckEtatPositionImpose->Checked());
  Cliquer(page.CheckNePasAnnulerCoursGenant);
  EXPECT_EQ(p.NePasAnnulerCoursGenants, 1);
  const QImage image = KitTest::Rendu(page, "FicheParametrePreferencesPlacementManuel");
  // The lock pictures beside the first box.
  const QPoint verrou = page.ImageVerrouillageImpose->mapTo(&page, QPoint(8, 8));
  // The reference pixel is taken near the group box's lower left corner, as a sample of its
  // background; a picture that failed to load would leave both pixels alike.
  EXPECT_NE(image.pixelColor(verrou),
            image.pixelColor(page.GroupBox7->mapTo(&page, QPoint(2, page.GroupBox7->height() - 4))));
  // Unticking the first box forces moving on.
  Cliquer(page.CheckVerrouillage);
  // The earlier click had stored 0 here; unticking the lock box puts 1 back, so a refusal cannot
  // stay behind in a box the user can no longer change.
  EXPECT_EQ(p.PermettreDeplacementCoursVerrouilles, 1);
  EXPECT_TRUE(page.CheckDeplacement->Checked());
  EXPECT_FALSE(page.CheckDeplacement->isEnabled());
}

}  // namespace
}  // namespace brevanor
