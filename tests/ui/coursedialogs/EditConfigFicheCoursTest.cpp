// The course sheet's configuration dialog offscreen: its title and captions, the ticks painted
// from the record (the four "do not show" boxes negated), the panels stacked with the reduced
// mode's rows left out, the translucency previewed on the owner window while the slider and the
// combo box move, and a cancelled preview that leaves the sheet as it was.
#include "ui/coursedialogs/EditConfigFicheCours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <memory>

#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

class EditConfigFicheCoursTest : public KitTest {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  // The middle of a check box's square in the dialog's coordinates.
  static QPoint Centre(QWidget* d, TBVCustomCBRB* c) {
    return c->mapTo(d, QPoint(c->TailleBoite() / 2, c->HautBoite() + c->HauteurBoite() / 2));
  }
  // Runs the dialog on the record with the sheet as owner, acting inside it.
  bool Executer(TConfigFicheCours& config, bool reduit, std::function<void(TBVCustomBoiteDeDialogue&, TCadreConfigFicheCours&)> action) {
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      auto* c = dynamic_cast<TCadreConfigFicheCours*>(d->Cadre());
      ASSERT_NE(c, nullptr);
      vu = true;
      action(*d, *c);
    });
    const bool valide = TObjetConfigFicheCours::Configurer(&Fiche, Dialogues, reduit);
    EXPECT_TRUE(vu);
    return valide;
  }
  double Opacite() const { return Fiche.windowOpacity(); }

  QWidget Fiche;  // the course sheet, a top-level window
  TContexteDialoguesCours Dialogues;
};

TEST_F(EditConfigFicheCoursTest, CaptionsTicksAndPanelsFromTheRecordThenValidated) {
  TConfigFicheCours& config = Dialogues.ConfigFicheCours;
  config.AfficherDate = 0;
  config.AfficherCodeMatiere = 0;  // "Ne pas afficher le code" ticked
  config.ValeurTransparence = 20;  // below the slider's minimum
  const bool valide = Executer(config, false, [&](TBVCustomBoiteDeDialogue& d, TCadreConfigFicheCours& c) {
    EXPECT_EQ(d.Caption().toStdString(), "Configurer la fiche cours");
    EXPECT_EQ(c.CBDuree->Caption(), QString("Durée"));
    EXPECT_EQ(c.CBCouleur->Caption(), QString("Ne pas afficher la couleur"));
    EXPECT_EQ(c.CBActiverTransparence->Caption(), QString("Activer la transparence de la fiche cours"));
    EXPECT_EQ(c.LabelProfesseur->Caption(), QString("Professeur"));
    // A stored 20 shows 30; the slider hides while the translucency is off.
    ASSERT_EQ(c.ComboTransparence->count(), 15);
    EXPECT_EQ(c.ComboTransparence->currentText(), QString("30%"));
    EXPECT_EQ(c.ComboTransparence->itemText(14), QString("100%"));
    EXPECT_EQ(c.SliderTransparence->Value(), 30);
    EXPECT_FALSE(c.SliderTransparence->isVisible());
    EXPECT_TRUE(c.CBModalite->isVisible());

    // The panels one below the other; the frame as wide as the combo's right edge + 5, the
    // combo right after its box, the slider's right edge on the combo's.
    EXPECT_EQ(c.PanelMatiere->y(), c.PanelResume->height());
    EXPECT_EQ(c.PanelProfesseur->y(), c.PanelMatiere->y() + c.PanelMatiere->height());
    EXPECT_EQ(c.PanelTransparence->y(), c.PanelProfesseur->y() + c.PanelProfesseur->height());
    EXPECT_EQ(c.ComboTransparence->x(), c.CBActiverTransparence->x() + c.CBActiverTransparence->width());
    EXPECT_EQ(c.width(), c.ComboTransparence->x() + c.ComboTransparence->width() + 5);
    EXPECT_EQ(d.ClientWidth(), c.width());
    EXPECT_EQ(c.SliderTransparence->x() + c.SliderTransparence->width(),
              c.ComboTransparence->x() + c.ComboTransparence->width());
    EXPECT_EQ(c.CBDate->y(), c.CBDuree->y());
    EXPECT_EQ(c.CBFrequence->y(), c.CBDuree->y());

    // The ticks painted: duration and "no code" ticked, date and "no colour" not.
    const QImage image = KitTest::Rendu(d, "EditConfigFicheCours");
    const QRgb coche = image.pixel(Centre(&d, c.CBDuree)), vide = image.pixel(Centre(&d, c.CBDate));
    EXPECT_NE(coche, vide);
    EXPECT_LT(qGray(coche), qGray(vide));
    EXPECT_EQ(image.pixel(Centre(&d, c.CBCode)), coche);
    EXPECT_EQ(image.pixel(Centre(&d, c.CBCouleur)), vide);
    EXPECT_EQ(image.pixel(Centre(&d, c.CBFrequence)), coche);
    // Captions are drawn right of their box, the titles over their panels.
    for (TBVCustomCBRB* b : {static_cast<TBVCustomCBRB*>(c.CBDuree), static_cast<TBVCustomCBRB*>(c.CBPrenom)}) {
      const QRect zone(b->mapTo(&d, QPoint(b->TailleBoite() + 3, 0)), QSize(b->width() - b->TailleBoite() - 3, b->height()));
      EXPECT_GT(PixelsSombres(image, zone, 128), 10) << b->Caption().toStdString();
    }
    EXPECT_GT(PixelsSombres(image, ZoneDans(&d, c.LabelMatiere), 128), 10);

    // Ticking the date then validating.
    c.CBDate->Click();
    EXPECT_EQ(image.pixel(Centre(&d, c.CBDate)), vide);
    EXPECT_EQ(KitTest::Rendu(d, "EditConfigFicheCoursDate").pixel(Centre(&d, c.CBDate)), coche);
    d.Bouton(BVBOK)->Cliquer();
  });
  EXPECT_TRUE(valide);
  EXPECT_EQ(config.AfficherDate, 1);
  EXPECT_EQ(config.AfficherCodeMatiere, 0);
  EXPECT_EQ(config.AfficherDuree, 1);
  EXPECT_EQ(config.ValeurTransparence, 30);
  EXPECT_EQ(config.TransparenceActive, 0);
}

TEST_F(EditConfigFicheCoursTest, ReducedModeHidesThreeRowsAndShortensTwoPanels) {
  const TConfigFicheCours config;
  std::unique_ptr<TCadreConfigFicheCours> complet(CreerCadreSkin<TCadreConfigFicheCours>(nullptr));
  std::unique_ptr<TCadreConfigFicheCours> reduit(CreerCadreSkin<TCadreConfigFicheCours>(nullptr));
  complet->Remplir(config, nullptr, false);
  reduit->Remplir(config, nullptr, true);
  EXPECT_FALSE(reduit->CBPlaceLibre->isVisibleTo(reduit.get()));
  EXPECT_FALSE(reduit->CBEffectif->isVisibleTo(reduit.get()));
  EXPECT_FALSE(reduit->CBModalite->isVisibleTo(reduit.get()));
  EXPECT_TRUE(complet->CBModalite->isVisibleTo(complet.get()));
  EXPECT_EQ(complet->PanelResume->height() - reduit->PanelResume->height(), complet->CBPlaceLibre->height());
  EXPECT_EQ(complet->PanelMatiere->height() - reduit->PanelMatiere->height(), complet->CBModalite->height());
  EXPECT_EQ(complet->PanelProfesseur->height(), reduit->PanelProfesseur->height());
  EXPECT_EQ(complet->HauteurSouhaitee() - reduit->HauteurSouhaitee(),
            complet->CBPlaceLibre->height() + complet->CBModalite->height());
  // The summary's last row ends the panel's rows: nothing of it is cut.
  EXPECT_LE(complet->CBPlaceLibre->y() + complet->CBPlaceLibre->height(), complet->PanelResume->height());
  EXPECT_LE(complet->CBModalite->y() + complet->CBModalite->height(), complet->PanelMatiere->height());
}

TEST_F(EditConfigFicheCoursTest, PreviewFollowsSliderAndComboAndACancelLeavesTheSheetOpaque) {
  TConfigFicheCours& config = Dialogues.ConfigFicheCours;
  AppliquerTransparence(&Fiche, config);
  EXPECT_EQ(Opacite(), 1.0);
  const TConfigFicheCours avant = config;
  const bool valide = Executer(config, false, [&](TBVCustomBoiteDeDialogue& d, TCadreConfigFicheCours& c) {
    // The box turns blending on and shows the slider; the sheet is still opaque at 100.
    c.CBActiverTransparence->Click();
    EXPECT_TRUE(c.SliderTransparence->isVisible());
    EXPECT_EQ(Opacite(), 1.0);
    // The slider moves in steps of 5 and previews round(value / 100 x 255).
    c.SliderTransparence->SetValue(52);
    EXPECT_EQ(c.SliderTransparence->Value(), 50);
    EXPECT_EQ(c.ComboTransparence->currentText(), QString("50%"));
    EXPECT_NEAR(Opacite(), 128 / 255.0, 1e-3);
    // The combo sets the slider, which previews.
    c.ComboTransparence->setCurrentIndex(c.ComboTransparence->findText("80%"));
    EXPECT_EQ(c.SliderTransparence->Value(), 80);
    EXPECT_NEAR(Opacite(), 204 / 255.0, 1e-3);
    // The slider drawn under the combo, its thumb right of the track's middle at 80.
    const QImage image = KitTest::Rendu(d, "EditConfigFicheCoursApercu");
    TBVbsSkinSlider* s = c.SliderTransparence;
    const int xPouce = 4 + (80 - 30) * (s->width() - 8) / 70;
    const QPoint pouce = s->mapTo(&d, QPoint(xPouce, 3)), piste = s->mapTo(&d, QPoint(10, s->YPiste()));
    EXPECT_NE(image.pixel(pouce), image.pixel(s->mapTo(&d, QPoint(10, 3))));
    EXPECT_LT(qGray(image.pixel(piste)), 64);
    // Unticking the box hides the slider but leaves the preview until the dialog closes.
    c.CBActiverTransparence->Click();
    EXPECT_FALSE(c.SliderTransparence->isVisible());
    EXPECT_NEAR(Opacite(), 204 / 255.0, 1e-3);
    d.Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_FALSE(valide);
  EXPECT_EQ(config, avant);
  EXPECT_EQ(Opacite(), 1.0);

  // Picking a step in the combo ticks the box; validated, the sheet's refresh applies it.
  EXPECT_TRUE(Executer(config, true, [&](TBVCustomBoiteDeDialogue& d, TCadreConfigFicheCours& c) {
    c.ComboTransparence->setCurrentIndex(c.ComboTransparence->findText("60%"));
    EXPECT_TRUE(c.CBActiverTransparence->Checked());
    EXPECT_TRUE(c.SliderTransparence->isVisible());
    d.Bouton(BVBOK)->Cliquer();
  }));
  EXPECT_EQ(config.TransparenceActive, 1);
  EXPECT_EQ(config.ValeurTransparence, 60);
  AppliquerTransparence(&Fiche, config);
  EXPECT_NEAR(Opacite(), 153 / 255.0, 1e-3);

  // Translucent before, cancelled after moving the slider: the sheet's own value comes back.
  EXPECT_FALSE(Executer(config, false, [&](TBVCustomBoiteDeDialogue& d, TCadreConfigFicheCours& c) {
    c.SliderTransparence->SetValue(35);
    EXPECT_NEAR(Opacite(), 89 / 255.0, 1e-3);
    d.Bouton(BVBCancel)->Cliquer();
  }));
  EXPECT_NEAR(Opacite(), 153 / 255.0, 1e-3);
}

}  // namespace

}  // namespace brevanor
