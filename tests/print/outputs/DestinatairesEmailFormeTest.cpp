/*
 * Drives the recipients dialog box with simulated clicks and checks what reaches the options
 * behind it. Each test builds a model on the fixture's options and hands
 * ExecuterDestinatairesEmail a callback that receives the box; the steps inside go through Ensuite
 * and end with a click on OK or Cancel. The checks after the call compare the returned value and
 * the recipients mask, which takes the ticks on OK and stays as it was on Cancel.
 */
#include "print/outputs/DestinatairesEmailForme.h"

#include <gtest/gtest.h>

#include <QTest>

#include "print/outputs/OutilsCadresEmploi.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"

using namespace brevanor;

namespace {

class DestinatairesEmailForme : public essai::EcoleCadresEmploi {
 protected:
  DestinatairesEmailForme() : EcoleCadresEmploi("destinataires-email.ZOK") {}
  void SetUp() override {
    EcoleCadresEmploi::SetUp();
    // Common starting point: four kinds offered, one bit each, the teachers alone ticked.
    options.SetProposes(BitDestinataire(destEleves) | BitDestinataire(destResponsables) |
                        BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
    options.SetDestinataires(BitDestinataire(destProfesseurs));
  }
  TOptionsCibleEmailZOK options;
};

}  // namespace

TEST_F(DestinatairesEmailForme, TheKindsTickedAndTheModeAreWrittenOnOkOnly) {
  // Classes: students and guardians offered, the teachers read as the teaching team.
  TModeleDestinatairesEmail modele(options, true, true);
  // Set in the nested lambda: if that never ran, its expectations would be skipped silently, and
  // the check of this flag after the call would fail.
  bool vu = false;
  const bool ok = ExecuterDestinatairesEmail(modele, nullptr, [&](TBVCustomBoiteDeDialogue& d) {
    Ensuite([&] {
      auto* f = static_cast<TFrameDestinatairesEmail*>(d.Cadre());
      EXPECT_FALSE(f->CasesGenres[destEleves]->isHidden());
      EXPECT_EQ(f->CasesGenres[destProfesseurs]->Caption(), "Professeurs de l'équipe pédagogique");
      EXPECT_TRUE(f->CasesGenres[destProfesseurs]->Checked());
      EXPECT_TRUE(f->BoutonsMode[0]->Checked());
      // Nothing ticked: OK disabled.
      QTest::mouseClick(f->CasesGenres[destProfesseurs], Qt::LeftButton);
      EXPECT_FALSE(d.Bouton(BVBOK)->isEnabled());
      QTest::mouseClick(f->CasesGenres[destEleves], Qt::LeftButton);
      QTest::mouseClick(f->CasesGenres[destResponsables], Qt::LeftButton);
      QTest::mouseClick(f->BoutonsMode[1], Qt::LeftButton);
      EXPECT_TRUE(d.Bouton(BVBOK)->isEnabled());
      // Nothing written before OK.
      EXPECT_EQ(options.Destinataires(), BitDestinataire(destProfesseurs));
      const QImage image = KitTest::Rendu(d, "destinataires-email");
      // The picture covers the whole box, so positions are mapped to the box first. One row of
      // pixels, 8 below the check box's top, is searched from its left edge to its middle for a
      // grey level under 100.
      const QPoint p = f->CasesGenres[destEleves]->mapTo(&d, QPoint(f->CasesGenres[destEleves]->width() / 2, 8));
      bool encre = false;
      for (int x = f->CasesGenres[destEleves]->mapTo(&d, QPoint(0, 0)).x(); x < p.x() && !encre; ++x)
        encre = qGray(image.pixel(x, p.y())) < 100;
      EXPECT_TRUE(encre);
      vu = true;
      QTest::mouseClick(d.Bouton(BVBOK), Qt::LeftButton);
    });
  });
  EXPECT_TRUE(vu);
  EXPECT_TRUE(ok);
  // Exact equality: the teachers' bit, unticked by the first click, must be gone too. Mode takes
  // the index of the button clicked, 1.
  EXPECT_EQ(options.Destinataires(), BitDestinataire(destEleves) | BitDestinataire(destResponsables));
  EXPECT_EQ(options.Mode, 1);
}

TEST_F(DestinatairesEmailForme, TeachersOffersNeitherStudentsNorGuardiansAndCancelWritesNothing) {
  TModeleDestinatairesEmail modele(options, false, false);
  const bool ok = ExecuterDestinatairesEmail(modele, nullptr, [&](TBVCustomBoiteDeDialogue& d) {
    Ensuite([&] {
      auto* f = static_cast<TFrameDestinatairesEmail*>(d.Cadre());
      EXPECT_TRUE(f->CasesGenres[destEleves]->isHidden());
      EXPECT_TRUE(f->CasesGenres[destResponsables]->isHidden());
      // The two hidden boxes leave no gap above this one.
      EXPECT_EQ(f->CasesGenres[destProfesseurs]->y(), 8);
      EXPECT_EQ(f->CasesGenres[destProfesseurs]->Caption(), "Professeurs");
      // Gives Cancel a change to discard; once written, the mask would hold this bit as well.
      QTest::mouseClick(f->CasesGenres[destAutres], Qt::LeftButton);
      QTest::mouseClick(d.Bouton(BVBCancel), Qt::LeftButton);
    });
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(options.Destinataires(), BitDestinataire(destProfesseurs));
}

// The council plannings of the staff: their box, ticked, above the others'; OK keeps it.
TEST_F(DestinatairesEmailForme, TheStaffHaveABoxOfTheirOwn) {
  // Replaces the fixture's four kinds, hence the teachers' box hidden below.
  options.SetProposes(BitDestinataire(destPersonnels) | BitDestinataire(destAutres));
  options.SetDestinataires(BitDestinataire(destPersonnels));
  TModeleDestinatairesEmail modele(options, true, false);
  bool vu = false;
  const bool ok = ExecuterDestinatairesEmail(modele, nullptr, [&](TBVCustomBoiteDeDialogue& d) {
    Ensuite([&] {
      auto* f = static_cast<TFrameDestinatairesEmail*>(d.Cadre());
      TBVSkinCheckBox* personnels = f->CasesGenres[destPersonnels];
      EXPECT_FALSE(personnels->isHidden());
      EXPECT_EQ(personnels->Caption(), "Personnels");
      EXPECT_TRUE(personnels->Checked());
      EXPECT_TRUE(f->CasesGenres[destProfesseurs]->isHidden());
      // Laid out in the kinds' order, the modes below every box.
      EXPECT_LT(f->CasesGenres[destAutres]->y(), personnels->y());
      // The staff box is the lower of the two shown, so its bottom edge is the one to compare.
      EXPECT_LT(personnels->geometry().bottom(), f->BoutonsMode[0]->y());
      (void)KitTest::Rendu(d, "destinataires-email-personnels");
      QTest::mouseClick(f->CasesGenres[destAutres], Qt::LeftButton);
      vu = true;
      QTest::mouseClick(d.Bouton(BVBOK), Qt::LeftButton);
    });
  });
  EXPECT_TRUE(vu);
  EXPECT_TRUE(ok);
  EXPECT_EQ(options.Destinataires(), BitDestinataire(destPersonnels) | BitDestinataire(destAutres));
}
