// The school-year page, headless, in the parameters window opened on the tab "ANNEESCO" over a
// school built through the product's orders: the month tabs, the days of the month grid with a
// holiday and the days off, a drag of the mouse across a row break marking a run of days, read
// at computed points of the painted window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "model/orders/ParametresModele.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheAnneeScolaire.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/EcoleCalendrierAcademie.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

double FasJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class EcoleAnneeScolaire : public KitTest, public essai::EcoleCalendrierAcademie {};

class FicheAnneeScolaireTest : public essai::FenetreParametresDe<essai::TConditionsParametresEssai, EcoleAnneeScolaire> {
 protected:
  void ApresEcole() override {
    Kit->GestionnaireExceptions = [this](const std::exception& e) { Erreurs.push_back(e.what()); };
    contexte.DefinirHorloge([] { return FasJour(2008, 10, 15) + 0.5; });
    Construire(FasJour(2008, 9, 1), FasJour(2009, 6, 30));
    ASSERT_TRUE(CreerJourFerie(base, FasJour(2008, 10, 25), FasJour(2008, 11, 5)));
    ASSERT_TRUE(ReinitialiserQuinzaines(base, false));
    ASSERT_TRUE(ReglageReussi(SetCouleurFrequence(contexte, base->Infos(), 2, 1, 0xF0C8A0)));
    ASSERT_TRUE(ReglageReussi(SetCouleurFrequence(contexte, base->Infos(), 2, 2, 0xA0D8F0)));
  }
  std::vector<std::pair<const char*, TFabriquePageParametres>> Pages() const override {
    return {{"ANNEESCO", &TFicheAnneeScolaire::Creer}};
  }
  void FinFenetre() override { Liberer(); }
  TFicheAnneeScolaire* Ouvrir() { return OuvrirPage<TFicheAnneeScolaire>("ETAB", "ANNEESCO"); }
  // The centre of a day's cell (0 to 41), in the window and on the grid's surface.
  QPoint CentreCase(TFicheAnneeScolaire& page, int i) const {
    const TRect r = page.GrilleSaisieQuinzaine->RectangleCase({i % 7, i / 7});
    return page.GrilleSaisieQuinzaine->Surface()->mapTo(Fiche.get(), QPoint(r.Left + 3, r.Top + 3));
  }
  QPoint SurSurface(TFicheAnneeScolaire& page, int i) const {
    const TRect r = page.GrilleSaisieQuinzaine->RectangleCase({i % 7, i / 7});
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  std::vector<std::string> Erreurs;
};

// Opened on 15 October: ten month tabs, October shown in the selected colour; the grid starts
// on Monday 29 September, the holiday of 25 October to 5 November in red, the weekends in grey,
// the days outside the year in the background colour; the holiday's row in the list.
TEST_F(FicheAnneeScolaireTest, TheMonthGridShowsTheHolidaysAndTheDaysOff) {
  TFicheAnneeScolaire* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  TOngletsMoisAnnee& onglets = *page->TabSetAnneeScolaire;
  ASSERT_EQ(onglets.Nombre(), 10);
  EXPECT_EQ(onglets.Courant(), 1);
  const QImage image = KitTest::Rendu(*Fiche, "FicheAnneeScolaire");
  const auto point = [&](const QWidget& w, QPoint p) { return w.mapTo(Fiche.get(), p); };
  const QRect octobre = onglets.RectangleOnglet(1), novembre = onglets.RectangleOnglet(2);
  EXPECT_EQ(image.pixelColor(point(onglets, octobre.topLeft() + QPoint(3, 3))), VersQColor(onglets.CouleurSelection));
  EXPECT_EQ(image.pixelColor(point(onglets, novembre.topLeft() + QPoint(3, 3))), VersQColor(onglets.CouleurAutres));
  EXPECT_NE(onglets.CouleurSelection, onglets.CouleurAutres);
  ASSERT_EQ(page->Modele().PremierJourAffiche(), FasJour(2008, 9, 29));
  EXPECT_EQ(image.pixelColor(CentreCase(*page, 26)), VersQColor(CouleurJourFerieAnnee));    // 25 October
  EXPECT_EQ(image.pixelColor(CentreCase(*page, 37)), VersQColor(CouleurJourFerieAnnee));    // 5 November
  const QColor fond = VersQColor(page->GrilleSaisieQuinzaine->GrilleColor());
  EXPECT_EQ(image.pixelColor(CentreCase(*page, 38)), fond);  // 6 November
  EXPECT_EQ(image.pixelColor(CentreCase(*page, 12)), VersQColor(CouleurJourNonOuvreAnnee)); // Saturday 11
  EXPECT_EQ(page->ListeJoursFeries->RowCount(), 2);
  // The fortnight cells in the colours of Q1 and Q2, the colour panels beside the counts.
  TCustomPanelDomaine& semaines = *page->CustomDomaineQuinzaine->RangeeSemaines();
  for (const int n : {1, 2}) {
    const domaines::TBornes b = domaines::BornesCellule(n, semaines.LargeurCellule());
    const QColor attendue = VersQColor(n == 1 ? 0xF0C8A0 : 0xA0D8F0);
    EXPECT_EQ(image.pixelColor(point(semaines, QPoint(b.Gauche + 2, 3))), attendue) << n;
  }
  EXPECT_EQ(image.pixelColor(point(*page->PanelCouleurQz2, QPoint(8, 8))), VersQColor(0xA0D8F0));
  // Another tab shows its month.
  QTest::mouseClick(&onglets, Qt::LeftButton, {}, novembre.center());
  EXPECT_EQ(page->Modele().OngletCourant(), 2);
  EXPECT_EQ(page->Modele().PremierJourAffiche(), FasJour(2008, 10, 27));
  EXPECT_TRUE(Erreurs.empty());
}

// A drag of the mouse from 5 to 12 September crosses a row break: the days 5 to 12 turn red
// while dragging, and the release makes them a holiday.
TEST_F(FicheAnneeScolaireTest, AMouseDragAcrossARowBreakMarksTheRunOfDays) {
  TFicheAnneeScolaire* page = Ouvrir();
  ASSERT_NE(page, nullptr);
  TOngletsMoisAnnee* onglets = page->TabSetAnneeScolaire;
  QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->RectangleOnglet(0).center());
  ASSERT_EQ(page->Modele().PremierJourAffiche(), FasJour(2008, 9, 1));
  Reponses = {7, 7};
  QWidget* surface = page->GrilleSaisieQuinzaine->Surface();
  QTest::mousePress(surface, Qt::LeftButton, {}, SurSurface(*page, 4));
  for (int i : {5, 6, 9, 11}) {
    QMouseEvent deplacement(QEvent::MouseMove, SurSurface(*page, i), surface->mapToGlobal(SurSurface(*page, i)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &deplacement);
  }
  const QImage pendant = KitTest::Rendu(*Fiche, "FicheAnneeScolaireGlissement");
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(pendant.pixelColor(CentreCase(*page, i)) == VersQColor(CouleurJourFerieAnnee), i >= 4 && i <= 11) << i;
  QTest::mouseRelease(surface, Qt::LeftButton, {}, SurSurface(*page, 11));
  const auto feries = JoursFeries(base);
  ASSERT_EQ(feries.size(), 2u);
  EXPECT_EQ(feries[0].second.DateDebut, FasJour(2008, 9, 5));
  EXPECT_EQ(feries[0].second.DateFin, FasJour(2008, 9, 12));
  EXPECT_EQ(Contexte.CalendrierModifie, 1);
  EXPECT_EQ(page->ListeJoursFeries->RowCount(), 3);
  const QImage apres = KitTest::Rendu(*Fiche, "FicheAnneeScolaireApresGlissement");
  EXPECT_EQ(apres.pixelColor(CentreCase(*page, 11)), VersQColor(CouleurJourFerieAnnee));
  EXPECT_EQ(apres.pixelColor(CentreCase(*page, 14)), VersQColor(page->GrilleSaisieQuinzaine->GrilleColor()));
  EXPECT_TRUE(Erreurs.empty());
}

}  // namespace
}  // namespace brevanor
