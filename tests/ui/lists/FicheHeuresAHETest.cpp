// The AHE hours editor's window, headless, on a school built through the product's orders (a
// base built from STSWEB): the filter panel, the STS marks, the rows, the creation row and the
// totals painted and read at computed points; the filter clicked; a row deleted by its key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/lists/FicheHeuresAHE.h"
#include "ui/lists/models/EcoleHeuresAHE.h"

namespace brevanor {
namespace {

class FicheHeuresAHEEssai : public KitTest, public essai::EcoleHeuresAHE {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
  }
  void TearDown() override {
    Detruire();
    KitTest::TearDown();
  }
  // The cell (column, grid row) of a list in the window's coordinates.
  static QRect Cellule(TFicheListeEdition& f, TBVSkinListe* liste, int colonne, int rangee) {
    TZoKStringList* l = liste->ListeInterne();
    return VersQRect(l->RectangleDeCellule(colonne, rangee)).translated(l->mapTo(&f, QPoint(0, 0)));
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (test(image.pixelColor(x, y))) ++n;
    return n;
  }
  static bool Sombre(QColor c) { return qGray(c.rgb()) < 100; }
};

TEST_F(FicheHeuresAHEEssai, STSBaseShowsMarksRowsCreationRowAndTotals) {
  BaseSTS();
  const std::uint32_t gep = AHE("G1", "GEP", 0, true);
  const std::uint32_t locale = AHE("L1", "LOCALE");
  const std::uint32_t indet = AHE("ARE", "INDET");
  Heures(ecole.Professeurs.at(0), locale, 2);
  Heures(ecole.Professeurs.at(0), gep, 3);
  TFenetreHeuresAHE w(base, TypeListeEdition::AHEGenreE, {false, 0, {ecole.Professeurs.at(0)}}, false);
  TFicheListeEdition& f = w.Fiche();
  f.show();
  EXPECT_TRUE(f.Caption().startsWith(QString::fromStdString(TraduireOuCle("FiclstEditionDétailAHEEDe"))));
  ASSERT_NE(w.CaseFiltre, nullptr);
  EXPECT_FALSE(f.PanelHaut->isHidden());
  EXPECT_FALSE(w.Totaux()->isHidden());
  EXPECT_TRUE(f.BtnQuitter->isHidden());
  EXPECT_EQ(f.BtnValider->Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionQuitter")));
  EXPECT_EQ(w.Liste()->FixedRows(), 2);
  EXPECT_EQ(w.Liste()->RowCount(), 5);
  // Held first: GEP (G1) then LOCALE (L1), then the undetermined one.
  EXPECT_EQ(w.Editeur().AHEDeLigne(1), gep);
  EXPECT_EQ(w.Editeur().AHEDeLigne(2), locale);
  EXPECT_EQ(w.Editeur().AHEDeLigne(3), indet);
  EXPECT_EQ(Cellule(f, w.Liste(), 0, 2).width(), 30);
  EXPECT_EQ(Cellule(f, w.Liste(), 3, 2).width(), 285);

  const QImage image = KitTest::Rendu(f, "FicheHeuresAHE");
  // The STS marks: green for the AHE from GEP, red for the others.
  EXPECT_EQ(image.pixelColor(Cellule(f, w.Liste(), 0, 2).center()), VersQColor(0x00A000));
  EXPECT_EQ(image.pixelColor(Cellule(f, w.Liste(), 0, 3).center()), VersQColor(0x0000FF));
  // The AHE from GEP on the list's background, the others on white; each row its code and label.
  EXPECT_EQ(image.pixelColor(Cellule(f, w.Liste(), 3, 2).topLeft() + QPoint(2, 2)),
            VersQColor(w.Liste()->ListeInterne()->CouleurFond()));
  EXPECT_EQ(image.pixelColor(Cellule(f, w.Liste(), 3, 3).topLeft() + QPoint(2, 2)), QColor(Qt::white));
  for (int rangee = 2; rangee <= 4; ++rangee) {
    EXPECT_GT(Pixels(image, Cellule(f, w.Liste(), 1, rangee), &Sombre), 5) << rangee;
    EXPECT_GT(Pixels(image, Cellule(f, w.Liste(), 4, rangee), &Sombre), 5) << rangee;
  }
  // The undetermined AHE is written in red.
  EXPECT_GT(Pixels(image, Cellule(f, w.Liste(), 2, 4), [](QColor c) { return c.red() > 150 && c.green() < 80; }), 5);
  // The titles; the creation row shows the genre's long creation caption across the row.
  EXPECT_GT(Pixels(image, Cellule(f, w.Liste(), 2, 0), &Sombre), 10);
  const QRect creation = Cellule(f, w.Liste(), 1, 1).united(Cellule(f, w.Liste(), 4, 1));
  EXPECT_GT(Pixels(image, creation, [](QColor c) { return qGray(c.rgb()) < 160; }), 20);
  EXPECT_EQ(w.Liste()->ListeInterne()->LibelleCreationLong,
            QString::fromStdString(TraduireOuCle("FicLstEditionCreationAHEE")));
  // The totals: white text on a dark band; the total of the genre in the last cell.
  const QRect total = Cellule(f, w.Totaux(), 1, 0);
  EXPECT_EQ(total.width(), 55);
  EXPECT_GT(Pixels(image, total, [](QColor c) { return c == QColor(Qt::white); }), 5);
  EXPECT_LT(qGray(image.pixel(total.left() + 2, total.top() + 2)), 160);
  EXPECT_EQ(Cellule(f, w.Totaux(), 0, 0).width(), 448);

  // The filter: only the AHE from GEP, no creation row; clicked again, both back.
  w.CaseFiltre->SetChecked(true);
  EXPECT_TRUE(w.Editeur().FiltreActif());
  EXPECT_EQ(w.Liste()->FixedRows(), 1);
  EXPECT_EQ(w.Liste()->RowCount(), 2);
  EXPECT_FALSE(w.Liste()->ZoKOptions() & AvecCreation);
  w.CaseFiltre->SetChecked(false);
  EXPECT_EQ(w.Liste()->FixedRows(), 2);
  EXPECT_EQ(w.Liste()->RowCount(), 5);

  // The delete key on the undetermined AHE (Yes to the question) takes its row away.
  w.Liste()->SelectionnerLigne(3);
  QTest::keyClick(w.Liste()->ListeInterne(), Qt::Key_Delete);
  EXPECT_FALSE(TAHE::Existe(base, indet));
  EXPECT_EQ(w.Liste()->RowCount(), 4);
}

// A click on the creation row skips the code and opens the short label; Enter goes on to the
// long label, then to the hours, whose entry creates the AHE with the teacher's hours.
TEST_F(FicheHeuresAHEEssai, AHETypedOnTheCreationRowIsCreatedWithItsHours) {
  TFenetreHeuresAHE w(base, TypeListeEdition::AHEGenreE, {false, 0, {ecole.Professeurs.at(0)}}, false);
  TFicheListeEdition& f = w.Fiche();
  f.show();
  QApplication::setActiveWindow(&f);
  const auto saisir = [this](const char* texte, int maximum) {
    auto* e = static_cast<QLineEdit*>(Kit->EditeurTexte);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->maxLength(), maximum);
    QTest::keyClicks(e, texte);
    QTest::keyClick(e, Qt::Key_Return);
  };
  bool duree = false;
  Ensuite([&] {
    Ensuite([&] {
      Ensuite([&] {
        QLineEdit* e = Kit->SaisieDureeEnCours;
        ASSERT_NE(e, nullptr);
        duree = true;
        e->selectAll();
        QTest::keyClicks(e, "2h30");
        QTest::keyClick(e, Qt::Key_Return);
      });
      saisir("Coordination", 40);
    });
    saisir("Tutorat", 10);
  });
  TZoKStringList* l = w.Liste()->ListeInterne();
  const QPoint p = VersQRect(l->RectangleDeCellule(0, 1)).center();
  QTest::mousePress(l, Qt::LeftButton, {}, p);
  QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  EXPECT_TRUE(duree);
  ASSERT_EQ(w.Editeur().NombreLignes(), 1u);
  const std::uint32_t ahe = w.Editeur().AHEDeLigne(1);
  EXPECT_EQ(w.Editeur().Texte(TColonneAHE::Libelle, 1), "TUTORAT");
  EXPECT_EQ(w.Editeur().Texte(TColonneAHE::LibelleLong, 1), "COORDINATION");
  EXPECT_DOUBLE_EQ(HeuresDe(ecole.Professeurs.at(0), ahe), 2.5);
  EXPECT_EQ(w.Liste()->RowCount(), 3);
  EXPECT_FALSE(SaisieOuverte());
}

// Kind 6, or a base not from STSWEB: no filter panel, no STS column; several teachers selected:
// no totals.
TEST_F(FicheHeuresAHEEssai, PlainBaseAndSeveralTeachersHideThePanelAndTotals) {
  (void)AHE("A1", "ALPHA", 1);
  TFenetreHeuresAHE w(base, TypeListeEdition::AHEGenreA, {true, 2, {ecole.Professeurs.at(0), ecole.Professeurs.at(1)}},
                      false);
  w.Fiche().show();
  EXPECT_EQ(w.CaseFiltre, nullptr);
  EXPECT_TRUE(w.Fiche().PanelHaut->isHidden());
  EXPECT_TRUE(w.Totaux()->isHidden());
  EXPECT_EQ(w.Fiche().Caption(), QString::fromStdString(TraduireOuCle("FicLstEditionDétailAHEAProfesseurs")));
  EXPECT_EQ(w.Liste()->ColCount(), 4);
  EXPECT_EQ(w.Liste()->ListeInterne()->LibelleCreationLong,
            QString::fromStdString(TraduireOuCle("FicLstEditionCreationAHEA")));
}

}  // namespace
}  // namespace brevanor
