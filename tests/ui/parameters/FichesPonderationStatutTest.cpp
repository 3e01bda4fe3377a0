// The weighting entry dialog and the reason-status dialog, headless, on a school built through
// the product's orders: painted and read at computed points, typed into and clicked, and their
// modal entry routines run to their answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheSaisiePonderation.h"
#include "ui/parameters/FicheStatutMotifAbsence.h"
#include "ui/parameters/models/MotifsAbsenceEssai.h"

namespace brevanor {
namespace {

class FichesPonderationStatutEssai : public KitTest, public essai::EcoleMotifsAbsence {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
  }
  void TearDown() override {
    Detruire();
    KitTest::TearDown();
  }
  // Pixels darker than mid-grey in the rectangle: written text.
  static int SombresFiches(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
  static QRect DansFiche(QWidget* fiche, QWidget* w) { return QRect(w->mapTo(fiche, QPoint(0, 0)), w->size()); }
  static void Retaper(QLineEdit* e, const char* texte) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texte);
  }
};

TEST_F(FichesPonderationStatutEssai, WeightingDialogShowsTypesAndPaints) {
  std::unique_ptr<TFichePonderation> f(TFichePonderation::Creer());
  f->Preparer(TSaisiePonderation::SansValeur, 1);
  f->show();
  QApplication::setActiveWindow(f.get());
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicSaisiePonderationTitre")));
  EXPECT_EQ(f->PanelNumerateurSaisi->text(), "");
  EXPECT_EQ(f->PanelValeurDecimaleSaisie->text(), "");
  EXPECT_EQ(f->PanelDenominateurSaisi->text(), "1");
  EXPECT_EQ(f->focusWidget(), f->PanelNumerateurSaisi);
  EXPECT_FALSE(f->BtnValider->isEnabled());
  // The numerator stands above the bar, the denominator below, the decimal field right of "=".
  EXPECT_LT(DansFiche(f.get(), f->PanelNumerateurSaisi).bottom(), DansFiche(f.get(), f->BarreFraction).top());
  EXPECT_GT(DansFiche(f.get(), f->PanelDenominateurSaisi).top(), DansFiche(f.get(), f->BarreFraction).bottom());
  EXPECT_GT(DansFiche(f.get(), f->PanelValeurDecimaleSaisie).left(), DansFiche(f.get(), f->LabelEgal).right());

  QTest::keyClicks(f->PanelNumerateurSaisi, "3");
  Retaper(f->PanelDenominateurSaisi, "4");
  EXPECT_EQ(f->PanelValeurDecimaleSaisie->text(), "0,75");
  EXPECT_TRUE(f->BtnValider->isEnabled());
  EXPECT_EQ(f->PanelEquivalence->Caption().toStdString(), f->Modele().Equivalence);
  EXPECT_FALSE(f->Modele().Equivalence.empty());

  const QImage image = KitTest::Rendu(*f, "FichePonderation");
  const QRect barre = DansFiche(f.get(), f->BarreFraction);
  EXPECT_EQ(image.pixelColor(barre.center()), QColor(Qt::black));
  EXPECT_GT(SombresFiches(image, DansFiche(f.get(), f->PanelNumerateurSaisi)), 5);
  EXPECT_GT(SombresFiches(image, DansFiche(f.get(), f->PanelValeurDecimaleSaisie)), 10);
  EXPECT_GT(SombresFiches(image, DansFiche(f.get(), f->PanelEquivalence)), 40);
  EXPECT_GT(SombresFiches(image, DansFiche(f.get(), f->LabelPonderation)), 20);

  // The decimal field gives the fraction over 1; a denominator of 0 disables validation.
  Retaper(f->PanelValeurDecimaleSaisie, "0,5");
  EXPECT_EQ(f->PanelNumerateurSaisi->text(), "0,5");
  EXPECT_EQ(f->PanelDenominateurSaisi->text(), "1");
  Retaper(f->PanelDenominateurSaisi, "0");
  EXPECT_FALSE(f->BtnValider->isEnabled());
  EXPECT_EQ(f->PanelEquivalence->Caption(), "");
  // The up key steps the denominator by 1, the decimal value by 0,1.
  QTest::keyClick(f->PanelDenominateurSaisi, Qt::Key_Up);
  EXPECT_EQ(f->PanelDenominateurSaisi->text(), "1");
  EXPECT_TRUE(f->BtnValider->isEnabled());
  QTest::keyClick(f->PanelValeurDecimaleSaisie, Qt::Key_Down);
  EXPECT_EQ(f->PanelValeurDecimaleSaisie->text(), "0,4");
}

TEST_F(FichesPonderationStatutEssai, WeightingEntryRefusesAboveTenAndAnswersOnAChange) {
  TEnregistreurMessages messages;
  // 21 / 2 is refused, the dialog stays; 10 / 1 closes it with the new values.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFichePonderation*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->focusWidget(), f->PanelNumerateurSaisi);  // 3 / 4: the numerator
    Retaper(f->PanelNumerateurSaisi, "21");
    Retaper(f->PanelDenominateurSaisi, "2");
    f->BtnValider->OnClick(f->BtnValider);
    EXPECT_TRUE(f->isVisible());
    Retaper(f->PanelValeurDecimaleSaisie, "10");
    f->BtnValider->OnClick(f->BtnValider);
  });
  double numerateur = 3, denominateur = 4;
  EXPECT_TRUE(SaisirPonderation(numerateur, denominateur));
  EXPECT_EQ(numerateur, 10);
  EXPECT_EQ(denominateur, 1);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicSaisiePonderationValeurTropGrande"));

  // Validating the values passed in answers false; so does cancelling.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFichePonderation*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->focusWidget(), f->PanelValeurDecimaleSaisie);  // 10 / 1: the decimal value
    f->BtnValider->OnClick(f->BtnValider);
  });
  EXPECT_FALSE(SaisirPonderation(numerateur, denominateur));
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFichePonderation*>(w);
    ASSERT_NE(f, nullptr);
    Retaper(f->PanelValeurDecimaleSaisie, "2");
    f->BtnAnnuler->OnClick(f->BtnAnnuler);
  });
  EXPECT_FALSE(SaisirPonderation(numerateur, denominateur));
  EXPECT_EQ(numerateur, 10);
  EXPECT_EQ(denominateur, 1);
}

class CadreStatutEssai : public FichesPonderationStatutEssai {
 protected:
  static QRect Cellule(QWidget* fiche, TBVSkinListe* l, int colonne, int rangee) {
    TZoKStringList* li = l->ListeInterne();
    return VersQRect(li->RectangleDeCellule(colonne, rangee)).translated(li->mapTo(fiche, QPoint(0, 0)));
  }
  static void Cliquer(TBVSkinListe* l, int rangee) {
    TZoKStringList* li = l->ListeInterne();
    const QPoint p = VersQRect(li->RectangleDeCellule(1, rangee)).center();
    QTest::mousePress(li, Qt::LeftButton, {}, p);
    QTest::mouseRelease(li, Qt::LeftButton, {}, p);
  }
  // Pixels of another colour than the cell's background (read inside its top left corner).
  static int Encre(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.left() + 2, r.top() + 2);
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x)
        if (image.pixel(x, y) != fond) ++n;
    return n;
  }
  // The green of the tick picture in the cell.
  static int Verts(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y)) {
          const QColor c = image.pixelColor(x, y);
          if (c.green() > 100 && c.green() > c.red() + 40 && c.green() > c.blue() + 40) ++n;
        }
    return n;
  }
};

TEST_F(CadreStatutEssai, StatusDialogPaintsClicksAndWrites) {
  Motifs.Motifs[5] = {"Stage", 0x0000FF, smPersonnel, smAucun};
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* c = dynamic_cast<TCadreSaisieStatutMotifAbsence*>(d->Cadre());
    ASSERT_NE(c, nullptr);
    vu = true;
    EXPECT_EQ(d->Caption(), "Statut du motif");
    EXPECT_EQ(c->ListeProfs->RowCount(), 5);
    EXPECT_EQ(c->ListeClasses->RowCount(), 3);
    EXPECT_FALSE(c->ListeClasses->isHidden());
    // The classes' list 6 pixels right of the teachers'; the frame 6 beyond it.
    EXPECT_EQ(c->ListeClasses->x(), c->ListeProfs->geometry().right() + 1 + 6);
    EXPECT_EQ(c->width(), c->ListeClasses->geometry().right() + 1 + 6);
    const QImage avant = KitTest::Rendu(*d, "FicheStatutMotifAbsence");
    // "Personnel" (row 3) ticked among the teachers, "Aucun" (row 1) among the classes.
    for (int rangee = 1; rangee <= 4; ++rangee)
      EXPECT_EQ(Verts(avant, Cellule(d, c->ListeProfs, 0, rangee)) > 0, rangee == 3) << rangee;
    EXPECT_GT(Verts(avant, Cellule(d, c->ListeClasses, 0, 1)), 0);
    EXPECT_EQ(Verts(avant, Cellule(d, c->ListeClasses, 0, 2)), 0);
    EXPECT_GT(SombresFiches(avant, Cellule(d, c->ListeProfs, 1, 2)), 10);   // "Administratif"
    EXPECT_GT(Encre(avant, Cellule(d, c->ListeProfs, 1, 0)), 10);   // "Professeurs", in the skin's title colour
    EXPECT_GT(Encre(avant, Cellule(d, c->ListeClasses, 1, 0)), 10);  // "Classes"
    // "Classe" resets the teacher status to "Aucun".
    Cliquer(c->ListeClasses, 2);
    const QImage apres = KitTest::Rendu(*d, "FicheStatutMotifAbsenceClasse");
    EXPECT_GT(Verts(apres, Cellule(d, c->ListeProfs, 0, 1)), 0);
    EXPECT_EQ(Verts(apres, Cellule(d, c->ListeProfs, 0, 3)), 0);
    EXPECT_GT(Verts(apres, Cellule(d, c->ListeClasses, 0, 2)), 0);
    d->Bouton(BVBOK)->Cliquer();
  });
  EXPECT_TRUE(SaisirStatutMotifAbsence(base, 5, true));
  EXPECT_TRUE(vu);
  EXPECT_EQ(Motifs.Statut(5, GenreMotifProfesseur), smAucun);
  EXPECT_EQ(Motifs.Statut(5, GenreMotifClasse), smClasse);
  EXPECT_EQ(FonctionsCreees(), 2u);
}

TEST_F(CadreStatutEssai, WithoutTheClassesListTheFrameEndsAfterTheTeachers) {
  Motifs.Motifs[5] = {"Stage", 0x0000FF, smAccompagnateur, smClasse};
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* c = dynamic_cast<TCadreSaisieStatutMotifAbsence*>(d->Cadre());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->ListeClasses->isHidden());
    EXPECT_EQ(c->width(), c->ListeProfs->geometry().right() + 1 + 6);
    d->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_FALSE(SaisirStatutMotifAbsence(base, 5, false));
  EXPECT_TRUE(Motifs.Ecritures.empty());
}

// Rows read-only (in consultation) are painted with the list's skin background and take no click.
TEST_F(CadreStatutEssai, DisabledRowsPaintTheSkinBackgroundAndIgnoreClicks) {
  TSaisieStatutMotifAbsence modele;
  modele.Initialiser(smPersonnel, smAucun);
  for (auto& l : modele.ListeProfs) l.Actif = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    auto* c = dynamic_cast<TCadreSaisieStatutMotifAbsence*>(d->Cadre());
    ASSERT_NE(c, nullptr);
    const QImage image = KitTest::Rendu(*d, "FicheStatutMotifAbsenceConsultation");
    const QRect inactive = Cellule(d, c->ListeProfs, 1, 2), active = Cellule(d, c->ListeClasses, 1, 2);
    const QColor fond = VersQColor(TBVSkinListe::CouleurFondSkinListe(c->ListeProfs->ListeInterne()));
    EXPECT_EQ(image.pixelColor(inactive.right() - 3, inactive.top() + 3), fond);
    EXPECT_NE(image.pixelColor(active.right() - 3, active.top() + 3), fond);
    Cliquer(c->ListeProfs, 2);
    EXPECT_EQ(modele.StatutProfesseur(), smPersonnel);
    Cliquer(c->ListeClasses, 2);
    EXPECT_EQ(modele.StatutClasse(), smClasse);
    d->Bouton(BVBCancel)->Cliquer();
  });
  EXPECT_FALSE(DialogueStatutMotifAbsence(modele, true));
}

TEST_F(FichesPonderationStatutEssai, ReasonsComboFillsSelectsAndDraws) {
  Motifs.Motifs[1] = {"Stage", 0x0000FF, smAccompagnateur, smAucun};
  Motifs.Motifs[2] = {"Formation", 0x00FF00, smAdministratif, smAucun};
  Motifs.Motifs[3] = {"Sortie", 0xFF0000, smAucun, smClasse, MasqueGenreMotif(GenreMotifClasse)};
  TBVbsSkinComboBox combo;
  TUtilitaireAffichageMotifAbsence::Remplir(&combo, &Motifs, MasqueGenreMotif(GenreMotifProfesseur));
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), "Formation");
  EXPECT_EQ(TUtilitaireAffichageMotifAbsence::MotifSelectionne(&combo), 0u);
  TUtilitaireAffichageMotifAbsence::Selectionner(&combo, 1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(TUtilitaireAffichageMotifAbsence::MotifSelectionne(&combo), 1u);
  TUtilitaireAffichageMotifAbsence::Selectionner(&combo, 3);
  EXPECT_EQ(TUtilitaireAffichageMotifAbsence::MotifSelectionne(&combo), 0u);
  TUtilitaireAffichageMotifAbsence::Remplir(nullptr, &Motifs, ~0u);
  EXPECT_EQ(TUtilitaireAffichageMotifAbsence::MotifSelectionne(nullptr), 0u);

  // The item: the reason's colour in its left tenth, the label after it.
  QImage image(200, 18, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    TUtilitaireAffichageMotifAbsence::DessinerElement(p, QRect(0, 0, 200, 18), Motifs, 1,
                                                      MasqueGenreMotif(GenreMotifProfesseur));
  }
  KitTest::Enregistrer(image, "ElementMotifAbsence");
  EXPECT_EQ(image.pixelColor(10, 9), QColor(Qt::red));  // 0x0000FF is red
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(SombresFiches(image, QRect(22, 0, 158, 18)), 10);
}

}  // namespace
}  // namespace brevanor
