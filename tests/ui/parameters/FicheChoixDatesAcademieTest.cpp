// The academy calendar dialog, headless, on a school built through the product's orders: the
// academies and boxes shown from the model, real clicks on a box and on the validation, the
// window painted and its boxes read at computed points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/parameters/FicheChoixDatesAcademie.h"
#include "ui/parameters/models/EcoleCalendrierAcademie.h"

namespace brevanor {
namespace {

class FicheChoixDatesAcademieEssai : public KitTest, public essai::EcoleCalendrierAcademie {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire(Jour(2008, 9, 3), Jour(2009, 6, 30));
  }
  void TearDown() override {
    Liberer();
    KitTest::TearDown();
  }
  // Whether the tick colour of a check box shows inside its box (the box at its left).
  static bool CocheVisible(const QImage& image, QWidget& fenetre, TBVSkinCheckBox& c) {
    const QPoint o = c.mapTo(&fenetre, QPoint(0, 0));
    const QColor coche = VersQColor(CouleurRVB(c.CouleurCoche()));
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < TBVCustomCheckBox::LargeurCase + 2; ++x)
        if (image.pixelColor(o.x() + x, o.y() + y) == coche) return true;
    return false;
  }
};

TEST_F(FicheChoixDatesAcademieEssai, ShowsTheSchoolsAcademyAndUnticksWhatItsZoneCannotGive) {
  DefinirAcademie("Créteil");
  TModeleChoixDatesAcademie modele(contexte, Source);
  std::unique_ptr<TFicheChoixDatesAcademie> f(TFicheChoixDatesAcademie::Creer(modele));
  f->show();
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicChoixDatesAcademieTitre")));
  EXPECT_EQ(f->GroupBoxAcademie->Caption(),
            " " + QString::fromStdString(TraduireOuCle("FicChoixDatesAcademieChoixAcademie")) + " ");
  EXPECT_EQ(f->MemoCommentaire->toPlainText(),
            QString::fromStdString(TraduireOuCle("FicChoixDatesAcademieCommentaire")));
  ASSERT_EQ(f->ComboBoxAcademie->count(), 35);
  EXPECT_EQ(f->ComboBoxAcademie->currentText(), QString("Créteil"));
  // Zone C has no holidays in the calendar: only the national holidays stay ticked.
  EXPECT_FALSE(f->CheckBoxDebutAnnee->Checked());
  EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
  EXPECT_TRUE(f->CheckBoxFeriesNationaux->Checked());
  EXPECT_TRUE(f->BtnValider->isEnabled());
  const QImage avant = KitTest::Rendu(*f, "FicheChoixDatesAcademie-zoneC");
  EXPECT_TRUE(CocheVisible(avant, *f, *f->CheckBoxFeriesNationaux));
  EXPECT_FALSE(CocheVisible(avant, *f, *f->CheckBoxVacancesZone));
  // A click on the zone's holidays is refused with its message.
  QTest::mouseClick(f->CheckBoxVacancesZone, Qt::LeftButton, {}, QPoint(5, f->CheckBoxVacancesZone->height() / 2));
  EXPECT_FALSE(f->CheckBoxVacancesZone->Checked());
  EXPECT_EQ(Messages, (std::vector<std::string>{TraduireOuCle("FicChoixDatesAcademieVacancesNonDisponibles")}));
  // Choosing Amiens (zone B): the boxes can be ticked; unticking the national holidays with
  // nothing else ticked disables the validation.
  f->ComboBoxAcademie->setCurrentIndex(1);
  emit f->ComboBoxAcademie->activated(1);
  EXPECT_EQ(modele.Academie, 2u);
  QTest::mouseClick(f->CheckBoxVacancesZone, Qt::LeftButton, {}, QPoint(5, f->CheckBoxVacancesZone->height() / 2));
  EXPECT_TRUE(f->CheckBoxVacancesZone->Checked());
  EXPECT_TRUE(modele.VacancesZone);
  const QImage apres = KitTest::Rendu(*f, "FicheChoixDatesAcademie");
  EXPECT_TRUE(CocheVisible(apres, *f, *f->CheckBoxVacancesZone));
  QTest::mouseClick(f->CheckBoxVacancesZone, Qt::LeftButton, {}, QPoint(5, f->CheckBoxVacancesZone->height() / 2));
  QTest::mouseClick(f->CheckBoxFeriesNationaux, Qt::LeftButton, {},
                    QPoint(5, f->CheckBoxFeriesNationaux->height() / 2));
  EXPECT_FALSE(f->BtnValider->isEnabled());
}

TEST_F(FicheChoixDatesAcademieEssai, ValidationThroughTheDialogMovesTheYear) {
  DefinirAcademie("Amiens");
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheChoixDatesAcademie*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CheckBoxDebutAnnee->Checked());
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
  });
  EXPECT_TRUE(ChoisirDatesAcademie(contexte, Source));
  EXPECT_EQ(Grille().DebutAnnee, Jour(2008, 9, 1));
  EXPECT_EQ(Grille().FinAnnee, Jour(2009, 7, 5));
  EXPECT_TRUE(EstJourFerie(base, Jour(2008, 10, 30)));
  // Cancelled: nothing changes and the dates are reported unchanged.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheChoixDatesAcademie*>(w);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  const std::uint32_t feries = NombreJoursFeries(base);
  EXPECT_FALSE(ChoisirDatesAcademie(contexte, Source));
  EXPECT_EQ(NombreJoursFeries(base), feries);
}

}  // namespace
}  // namespace brevanor
