// The establishment choice list on a school built through the orders with a second
// establishment, run offscreen: the rows in rank order with their texts at computed points,
// OK's state with and without a preselected establishment, the choice by OK and by a
// modification request on a row.
#include "ui/resources/FicheListeEtablissements.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

// A pixel counts as ink when its grey level is under 110, so pale backgrounds stay out of the
// measurements.
bool fleSombre(QRgb p) { return qGray(p) < 110; }

// The fixture gives each test its own base holding two establishments. A test either creates the
// window itself in fiche or lets ChoisirEtablissement open it. A failed ASSERT in SetUp keeps the
// test body from running on a half-built school.
class FicheListeEtablissementsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 2, 2, 2), ecole))
        << ecole.Erreur;
    principal = TEtablissement::NumeroPrincipal(base);
    ASSERT_NE(principal, 0u);
    TypeEtablissement e;
    EcrireTexteCourt(&e.Nom, 255, "Lycée Voltaire");
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0750002B");
    // Rank 1 is what places this establishment after the main one, on row 2 of the list.
    e.RangEtablissement = 1;
    e.GenreEtablissement = TEtablissement::NumeroGenreVide(base);
    ASSERT_TRUE(TEtablissement::CreerSurModele(base, e));
    // The new record's number is found again through the RNE number, so that text must match the
    // one written above.
    second = TEtablissement::NumeroDeNumeroRNE(base, "0750002B");
    ASSERT_NE(second, 0u);
  }
  void TearDown() override {
    fiche.reset();
    // No event loop runs between tests, so pending deferred deletions are flushed here, before the
    // kit is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  QRect Cellule(int colonne, int ligne) const {
    TBVSkinListe& l = *fiche->ZOKListe;
    // The list gives the rectangle in its inner control's coordinates; it is moved to the window's
    // because the rendered image covers the whole window.
    return VersQRect(l.RectangleDeCellule(colonne, ligne)).translated(l.ListeInterne()->mapTo(fiche.get(), QPoint(0, 0)));
  }
  // The extent of the dark pixels of a cell.
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r) {
    // The bounds start crossed so that a cell without ink returns g >= d. For x from 10 to 19, no
    // ink gives {20, 10}, while ink on 12 to 15 gives {12, 16}, a width of 4 since the right bound
    // is excluded.
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (fleSombre(image.pixel(x, y))) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }

  // Declared before contexte so that it is destroyed after it: the directory holding the base file
  // outlives the context.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t principal = 0, second = 0;
  std::unique_ptr<TFicheListeEtablissement> fiche;
};

TEST_F(FicheListeEtablissementsTest, UnePreselectionChoisitSaLigneEtActiveOK) {
  fiche.reset(TFicheListeEtablissement::Creer(base, second));
  fiche->show();
  ASSERT_EQ(fiche->Modele.NombreLignes(), 2);
  // Rank order: the main establishment first.
  EXPECT_EQ(fiche->Modele.EtablissementDeLigne(1), principal);
  EXPECT_EQ(fiche->Modele.EtablissementDeLigne(2), second);
  EXPECT_TRUE(fiche->BtnValider->isEnabled());
  ASSERT_EQ(fiche->ZOKListe->NombreLignesSelectionnees(), 1);
  // Rows count from 1 here, row 0 being the titles.
  EXPECT_EQ(fiche->ZOKListe->LigneSelectionnee(1), 2u);
  EXPECT_EQ(fiche->Caption(), QString("Liste des établissements"));
  const QImage image = KitTest::Rendu(*fiche, "liste-etablissements");
  const QFontMetrics fm(fiche->ZOKListe->ListeInterne()->font());
  // The texts left aligned with their margin at the first row (the second is selected).
  EXPECT_EQ(fiche->Modele.TexteCellule(0, 2), "0750002B");
  const std::string genre = TEtablissement::GetGenre(base, second);
  EXPECT_EQ(fiche->Modele.TexteCellule(1, 2), genre.empty() ? "Lycée Voltaire" : genre + " Lycée Voltaire");
  for (int colonne = 0; colonne < 2; ++colonne) {
    const QString texte = QString::fromStdString(fiche->Modele.TexteCellule(colonne, 1)).trimmed();
    // One pixel is taken off each side so that the cell's edges are not measured as text.
    const QRect r = Cellule(colonne, 1).adjusted(1, 1, -1, -1);
    const auto [g, d] = Etendue(image, r);
    if (texte.isEmpty()) {
      EXPECT_GE(g, d) << colonne;
      continue;
    }
    EXPECT_NEAR(d - g, fm.horizontalAdvance(texte), 3) << colonne;
    // r is already inset by one: for a cell starting at 20, r starts at 21, the text is expected
    // at 24 and accepted from 21 to 27.
    EXPECT_NEAR(g, r.left() + 1 + 2, 3) << colonne;
  }
  // The titles, bold, centred in their columns.
  const auto [g, d] = Etendue(image, Cellule(1, 0).adjusted(1, 1, -1, -1));
  // Without this check a blank title would pass the next one, since the crossed bounds also
  // average to about the cell's centre.
  ASSERT_LT(g, d);
  EXPECT_NEAR((g + d) / 2, Cellule(1, 0).center().x(), 4);
  fiche->BtnValiderClick();
  EXPECT_EQ(fiche->ModalResult, 1);
  EXPECT_EQ(fiche->Modele.Choisi, second);
}

TEST_F(FicheListeEtablissementsTest, SansPreselectionOKAttendUneLigne) {
  fiche.reset(TFicheListeEtablissement::Creer(base, 0));
  fiche->show();
  EXPECT_FALSE(fiche->BtnValider->isEnabled());
  EXPECT_EQ(fiche->ZOKListe->NombreLignesSelectionnees(), 0);
  const QImage avant = KitTest::Rendu(*fiche, "liste-etablissements-sans-choix");
  fiche->ZOKListe->CliquerLigne(1);
  EXPECT_TRUE(fiche->BtnValider->isEnabled());
  fiche->BtnValider->Cliquer();
  EXPECT_EQ(fiche->ModalResult, 1);
  EXPECT_EQ(fiche->Modele.Choisi, principal);
}

TEST_F(FicheListeEtablissementsTest, UneDemandeDeModificationChoisitEtFerme) {
  std::uint32_t choisi = principal;
  // The action is registered before the call below, which does not return until its modal window
  // closes.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheListeEtablissement*>(w);
    ASSERT_NE(f, nullptr);
    // Column 1, row 2 is the second establishment, whereas choisi starts on the main one, so the
    // result shows a real change.
    EXPECT_TRUE(f->ZOKListe->ListeInterne()->EditerCelluleCourante({1, 2}));
  });
  ASSERT_TRUE(ChoisirEtablissement(base, choisi, "Établissement des classes"));
  EXPECT_EQ(choisi, second);
  // Cancelled: false, the value kept.
  AgirSurProchaineFenetreModale([](QWidget* w) { dynamic_cast<TFicheListeEtablissement*>(w)->BtnAnnuler->Cliquer(); });
  EXPECT_FALSE(ChoisirEtablissement(base, choisi));
  EXPECT_EQ(choisi, second);
}

}  // namespace
}  // namespace brevanor::test
