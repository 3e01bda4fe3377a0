// The mid-day and breaks pages in the parameters window, headless, on a school built through
// the product's orders: the grid's cells, the bars and marks read at computed points, the
// lists, a bar dragged and dropped, and one screenshot of each page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "model/settings/HeuresPlaces.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/parameters/FicheParametreEtablissementMiJournee.h"
#include "ui/parameters/FicheParametreEtablissementRecreations.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/EcolePauses.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

QString Heure(int h, int m) { return QString::fromStdString(FormaterHeure((h * 60 + m) / 1440.0)); }

class FichesPausesTest : public essai::FenetreParametresSur<essai::EcolePausesDe<KitTest>> {
 protected:
  TContexteParametres& ParametresArbre() override { return Parametres; }
  IServicesFenetreParametres& ServicesArbre() override { return Fenetre; }
  void ApresEcole() override {
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    EnregistrerPagesParametresProgramme();
  }
  std::vector<const char*> Onglets() const override { return {"MIJOURNEE", "RECRE"}; }
  void FinFenetre() override { Grilles.reset(); }
  // The window opened on a tab of the school's group; its page.
  template <class T>
  T* Ouvrir(const char* code) {
    OuvrirFenetre();
    TGraphicTab* onglet = Fiche->ControleOnglets->OngletDe(Groupes->Chercher("ETAB")->Onglets()->Chercher(code));
    if (onglet == nullptr) return nullptr;
    onglet->Cliquer();
    return dynamic_cast<T*>(Fiche->Cadre());
  }
  // A point of the grid's surface in the window.
  QPoint DansFiche(TCustomGrille* grille, int x, int y) const {
    return grille->Surface()->mapTo(Fiche.get(), QPoint(x, y));
  }
  // Black pixels inside a cell of the grid.
  int Noirs(const QImage& image, TCustomGrille* grille, int colonne, int ligne) const {
    const TRect r = grille->RectangleCase({colonne, ligne});
    int n = 0;
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
      for (int x = r.Left + 1; x < r.Right - 1; ++x)
        if (image.pixelColor(DansFiche(grille, x, y)) == QColor(Qt::black)) ++n;
    return n;
  }
  QColor Centre(const QImage& image, const QWidget& w) const {
    return image.pixelColor(w.mapTo(Fiche.get(), QPoint(w.width() / 2, w.height() / 2)));
  }
  // A drag of a bar: pressed 2 pixels in, moved by dy, released there.
  static void Glisser(QWidget* barre, int dy) {
    QTest::mousePress(barre, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2));
    const QPoint vers(20, 2 + dy);
    QMouseEvent mouvement(QEvent::MouseMove, vers, barre->mapToGlobal(vers), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(barre, &mouvement);
    QTest::mouseRelease(barre, Qt::LeftButton, Qt::NoModifier, vers);
  }

  std::unique_ptr<TContexteGrilles> Grilles;
  essai::TServicesParametresEssai Fenetre;
};

TEST_F(FichesPausesTest, MidDayPageShowsTheFreeHalfDaysAndMovesTheBreakByItsBar) {
  // Tuesday's morning free.
  ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, Infos(), 0, 1, true)));
  auto* page = Ouvrir<TFicheParametreEtablissementMiJournee>("MIJOURNEE");
  ASSERT_NE(page, nullptr);
  TBVCustomGrille* grille = page->GrilleFermeture;
  EXPECT_EQ(grille->RowCount(), 20);
  EXPECT_EQ(grille->ColCount(), 5);
  EXPECT_EQ(page->ComboBoxDemiJournee->count(), 7);
  EXPECT_EQ(page->ComboBoxDemiJournee->currentText(), Heure(12, 0));
  EXPECT_EQ(page->ComboBoxDemiJourneeApresMidi->currentText(), Heure(13, 0));
  EXPECT_TRUE(page->LabelMessageDemiPension->isHidden());
  EXPECT_EQ(page->JoursIgnores.size(), 5u);
  const int h = grille->RowHeight();
  EXPECT_EQ(page->PanelBarreDemiJournee->y(), HautBarre(8, h));
  EXPECT_EQ(page->PanelFinDP->y(), HautBarre(10, h));

  const QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementMiJournee");
  // Monday is filled in the grid's colour; Tuesday's morning striped in black, its break
  // plain, its afternoon filled.
  const TRect lundi = grille->RectangleCase({0, 3});
  EXPECT_EQ(image.pixelColor(DansFiche(grille, (lundi.Left + lundi.Right) / 2, (lundi.Top + lundi.Bottom) / 2)),
            VersQColor(grille->GrilleColor()));
  EXPECT_EQ(Noirs(image, grille, 0, 3), 0);
  EXPECT_GT(Noirs(image, grille, 1, 3), 0);
  EXPECT_EQ(Noirs(image, grille, 1, 9), 0);
  EXPECT_EQ(Noirs(image, grille, 1, 12), 0);
  // The bars in magenta without half-board.
  EXPECT_EQ(Centre(image, *page->PanelBarreDemiJournee), VersQColor(CouleurMiJourneeSansDemiPension));
  EXPECT_EQ(Centre(image, *page->PanelFinDP), VersQColor(CouleurMiJourneeSansDemiPension));

  // The end of the morning dragged two rows down: M = A = 10, the services adjusted.
  Glisser(page->PanelBarreDemiJournee, 2 * h);
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 10);
  EXPECT_EQ(page->PanelBarreDemiJournee->y(), HautBarre(10, h));
  EXPECT_TRUE(page->CadreGlissement->isHidden());
  EXPECT_EQ(page->ComboBoxDemiJournee->currentText(), Heure(13, 0));
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  // Past the afternoon's start it stays where it was; on its own row nothing is sent.
  Comptee().Transactions = 0;
  Glisser(page->PanelBarreDemiJournee, 3 * h);
  Glisser(page->PanelBarreDemiJournee, 0);
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 10);
  EXPECT_EQ(Comptee().Transactions, 0);
}

TEST_F(FichesPausesTest, MidDayPageWithHalfBoardFreezesTheBarsAndShowsTheMessage) {
  ASSERT_TRUE(ReglageReussi(SetDemiPensionActive(contexte, Infos(), true)));
  ASSERT_TRUE(ReglageReussi(SetAffichageSequences(contexte, Infos(), true)));
  auto* page = Ouvrir<TFicheParametreEtablissementMiJournee>("MIJOURNEE");
  ASSERT_NE(page, nullptr);
  // The grids show sequences: a label at the top of each sequence's first row, half a
  // sequence high, with the sequence's start.
  TBVCustomGrille* grille = page->GrilleFermeture;
  ASSERT_EQ(page->EtiquettesSequences.size(), 10u);
  EXPECT_EQ(page->EtiquettesSequences[3]->geometry(),
            QRect(3, grille->RectangleCase({0, 6}).Top, 40, grille->RowHeight()));
  EXPECT_EQ(page->EtiquettesSequences[3]->Caption(), Heure(11, 0));
  EXPECT_FALSE(page->LabelMessageDemiPension->isHidden());
  EXPECT_FALSE(page->ComboBoxDemiJournee->isEnabled());
  EXPECT_FALSE(page->PanelBarreDemiJournee->Mobile());
  Glisser(page->PanelBarreDemiJournee, 2 * page->GrilleFermeture->RowHeight());
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 8);
  const QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementMiJourneeDemiPension");
  EXPECT_EQ(Centre(image, *page->PanelBarreDemiJournee), VersQColor(CouleurMiJourneeDemiPension));
}

TEST_F(FichesPausesTest, BreaksPageShowsItsBarsMarksAndListsAndKeepsADraggedBarOnItsLimit) {
  ASSERT_TRUE(ReglageReussi(SetAvecInterClasse(contexte, Infos(), 1, true)));
  ASSERT_TRUE(ReglageReussi(SetPlaceInterClasse(contexte, Infos(), 1, 3)));
  ASSERT_TRUE(ReglageReussi(SetAvecInterClasse(contexte, Infos(), 2, true)));
  ASSERT_TRUE(ReglageReussi(SetPlaceInterClasse(contexte, Infos(), 2, 14)));
  auto* page = Ouvrir<TFicheParametreEtablissementRecreations>("RECRE");
  ASSERT_NE(page, nullptr);
  TBVCustomGrille* grille = page->GrilleInterclasse;
  const int h = grille->RowHeight();
  EXPECT_TRUE(page->BtnInterclasseMatin->Checked());
  EXPECT_TRUE(page->BtnInterclasseApresMidi->Checked());
  EXPECT_EQ(page->ComboBoxInterclasseMatin->count(), 14);
  EXPECT_EQ(page->ComboBoxInterclasseMatin->currentText(), Heure(9, 30));
  EXPECT_EQ(page->ComboBoxInterclasseApresMidi->currentText(), Heure(15, 0));
  EXPECT_EQ(page->ComboBoxInterclasseMatin->x(), page->ComboBoxInterclasseApresMidi->x());
  EXPECT_EQ(page->BarreICMatin->geometry(), QRect(16, HautBarre(3, h), grille->Surface()->width() - 33, HauteurBarrePause));
  EXPECT_EQ(page->PanelICDP11->x(), grille->Surface()->width() - 18);
  EXPECT_EQ(page->PanelICDP2->y(), HautBarre(10, h));

  const QImage image = KitTest::Rendu(*Fiche, "FicheParametreEtablissementRecreations");
  EXPECT_EQ(Centre(image, *page->BarreICMatin), QColor(Qt::yellow));
  EXPECT_EQ(Centre(image, *page->BarreICApresMidi), QColor(Qt::yellow));
  EXPECT_EQ(Centre(image, *page->PanelICDP1), VersQColor(CouleurMiJourneeSansDemiPension));
  EXPECT_EQ(Centre(image, *page->PanelICDP22), VersQColor(CouleurMiJourneeSansDemiPension));

  // The afternoon's bar dragged far above the morning break stays one place after it.
  Glisser(page->BarreICApresMidi, -12 * h);
  EXPECT_EQ(PlaceInterClasse(Infos().InterClasse, 2), 4);
  EXPECT_EQ(page->BarreICApresMidi->y(), HautBarre(4, h));
  EXPECT_EQ(page->ComboBoxInterclasseMatin->count(), 4);
  // Switched off: its list and its bar hidden.
  page->BtnInterclasseMatin->SetChecked(false);
  EXPECT_FALSE(AvecInterClasse(Infos().InterClasse, 1));
  EXPECT_TRUE(page->ComboBoxInterclasseMatin->isHidden());
  EXPECT_TRUE(page->BarreICMatin->isHidden());
}

TEST_F(FichesPausesTest, InConsultationNeitherPageChangesASetting) {
  Conditions.Consultation = true;
  auto* miJournee = Ouvrir<TFicheParametreEtablissementMiJournee>("MIJOURNEE");
  ASSERT_NE(miJournee, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{miJournee->GrilleFermeture, miJournee->ComboBoxDemiJournee,
                                                    miJournee->ComboBoxDemiJourneeApresMidi, miJournee->CBHeuresPleines,
                                                    miJournee->JoursIgnores[0]})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(miJournee->PanelBarreDemiJournee->Mobile());
  Glisser(miJournee->PanelFinDP, 2 * miJournee->GrilleFermeture->RowHeight());
  EXPECT_EQ(DebutApresMidi(Infos().DemiPension), 10);

  ASSERT_TRUE(ReglageReussi(SetAvecInterClasse(contexte, Infos(), 1, true)));
  auto* recreations = Ouvrir<TFicheParametreEtablissementRecreations>("RECRE");
  ASSERT_NE(recreations, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{recreations->GrilleInterclasse, recreations->BtnInterclasseMatin,
                                                    recreations->ComboBoxInterclasseApresMidi})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(recreations->BarreICMatin->Mobile());
  // The place 255 of a break never placed is not corrected while read-only.
  EXPECT_EQ(PlaceInterClasse(Infos().InterClasse, 1), 255);
}

}  // namespace
}  // namespace brevanor
