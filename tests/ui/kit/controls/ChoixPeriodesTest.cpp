#include <QPainter>
#include <QTest>

#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/ChoixPeriodes.h"

namespace brevanor {
namespace {

using ChoixPeriodesKit = KitTest;
using periodes::TDomaine;

TDomaine semainesDe(int f, int l) { return TDomaine::Intervalle(f, l); }

// A calendar without label or border, 521 pixels: 10 pixels a week, the strip at (0, 0).
void preparerCalendrier(TBVChoixPeriode& c) {
  c.SetLeftDomaine(0);
  c.SetLargeurBordure(0);
  c.resize(521, 40);
  c.SurAccederNomPeriode = [](QWidget*, const TDomaine&) { return QString(); };  // no text over the pixels read
}

void cliquer(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

TColor pixel(const QImage& i, QPoint p) { return DepuisQColor(i.pixelColor(p)); }

TEST_F(ChoixPeriodesKit, CutsPeriodsAndTheirDefaultNames) {
  TBVChoixPeriode c;
  c.resize(521, 40);
  EXPECT_EQ(c.Libelle(), "Année");
  EXPECT_EQ(c.DebutsPeriodes(), std::vector<int>{1});
  EXPECT_EQ(c.NomPeriode(0), "[1..52]");
  EXPECT_TRUE(c.DecouperSelonDomaine(semainesDe(1, 9)));
  EXPECT_TRUE(c.DecouperSelonDomaine(semainesDe(10, 20)));
  EXPECT_TRUE(c.DecouperSelonDomaine(semainesDe(21, 52)));
  EXPECT_EQ(c.DebutsPeriodes(), (std::vector<int>{1, 10, 21}));
  EXPECT_EQ(c.NomPeriode(1), "[10..20]");
  EXPECT_FALSE(c.DecouperSelonDomaine(TDomaine{}));
  EXPECT_EQ(c.DebutsPeriodes().size(), 3u);
  c.ReinitialiserDecoupage();
  EXPECT_EQ(c.DebutsPeriodes(), std::vector<int>{1});

  // Fewer weeks drop the starts past them; the last day follows.
  c.SetDecoupage(semainesDe(10, 10) | semainesDe(40, 40));
  c.SetNombreSemaines(30);
  EXPECT_EQ(c.DebutsPeriodes(), (std::vector<int>{1, 10}));
  EXPECT_EQ(c.DernierJourDate(), c.PremierJourDate() + 7 * 30 - 1);
  c.SetNombreSemaines(0);
  EXPECT_EQ(c.NombreSemaines(), 30);
  c.SetDernierJourDate(c.PremierJourDate() - 3);  // before the first day: ignored
  EXPECT_EQ(c.NombreSemaines(), 30);
  c.SetDernierJourDate(c.PremierJourDate() + 69);
  EXPECT_EQ(c.NombreSemaines(), 10);
}

TEST_F(ChoixPeriodesKit, StripWidthKeepsWholeWeeks) {
  TBVChoixPeriode c;
  c.SetLeftDomaine(0);
  c.SetLargeurBordure(0);
  c.resize(701, 30);
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  EXPECT_EQ(c.Bande()->LargeurSemaine, 13);
  EXPECT_EQ(c.Bande()->width(), 701 - 24);
}

TEST_F(ChoixPeriodesKit, ChoosingAPeriodGreysTheOthersAndTheLabelGoesBack) {
  TBVChoixPeriode c;
  preparerCalendrier(c);
  c.DecouperSelonDomaine(semainesDe(1, 9));
  c.DecouperSelonDomaine(semainesDe(10, 20));
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  const QPoint dansPremiere(45, 20), dansDeuxieme(150, 20);
  QImage i = Rendu(c, "periodes-simples");
  EXPECT_EQ(pixel(i, dansPremiere), 0x800080u);  // period 1 takes entry 1
  EXPECT_EQ(pixel(i, dansDeuxieme), 0x008080u);
  EXPECT_EQ(pixel(i, QPoint(0, 20)), 0x00FFFFu);  // the control's colour while not selecting

  std::vector<TDomaine> choisis;
  c.SurSelectionPeriode = [&](QWidget* s, TDomaine& d) {
    EXPECT_EQ(s, &c);
    choisis.push_back(d);
  };
  cliquer(c.Bande(), dansDeuxieme);
  ASSERT_EQ(choisis.size(), 1u);
  EXPECT_EQ(choisis[0], semainesDe(10, 20));
  EXPECT_TRUE(c.ModeSelection());
  EXPECT_EQ(c.DomaineSelectionne(), semainesDe(10, 20));
  i = Rendu(c, "periodes-choix");
  EXPECT_EQ(pixel(i, dansPremiere), CouleurRVB(clBtnFace));  // greyed
  EXPECT_EQ(pixel(i, dansDeuxieme), 0x008080u);
  EXPECT_EQ(pixel(i, QPoint(0, 20)), CouleurRVB(clBtnFace));

  // The strip's press clamps to the weeks: a point past them picks the last period.
  cliquer(c.Bande(), QPoint(c.Bande()->width() - 1, 5));
  EXPECT_EQ(choisis.back(), semainesDe(21, 52));

  // Without a label area the label's click does nothing; with one, it goes back to the year.
  c.SetLeftDomaine(-1);
  ASSERT_TRUE(c.PanneauLibelle()->isVisible());
  EXPECT_EQ(c.PanneauLibelle()->Caption, "Année");
  cliquer(c.PanneauLibelle(), QPoint(3, 3));
  EXPECT_FALSE(c.ModeSelection());
  EXPECT_EQ(c.DomaineSelectionne(), periodes::Semaines(52));
  ASSERT_EQ(choisis.size(), 3u);
  EXPECT_EQ(choisis.back(), periodes::Semaines(52));
  cliquer(c.PanneauLibelle(), QPoint(3, 3));  // mode off: nothing
  EXPECT_EQ(choisis.size(), 3u);

  // Selection mode on with every week selected: nothing is greyed.
  c.DefinirSelection(semainesDe(1, 9));
  EXPECT_TRUE(c.ModeSelection());
  c.SetDomaineSelectionne(periodes::Semaines(52));
  EXPECT_TRUE(c.ModeSelection());
  i = Rendu(c, "periodes-tout");
  const QPoint premiereAvecLibelle = c.Bande()->mapTo(&c, QPoint(c.Bande()->LargeurSemaine * 4, 20));
  EXPECT_EQ(pixel(i, premiereAvecLibelle), 0x800080u);
}

TEST_F(ChoixPeriodesKit, MarkedPeriodsAreHatched) {
  TBVChoixPeriode c;
  preparerCalendrier(c);
  c.DecouperSelonDomaine(semainesDe(1, 9));
  c.SurAccederCouleurPeriode = [](QWidget*, const TDomaine&) { return TColor{0xFFFFFF}; };
  auto noirs = [&](const QImage& i) {
    int n = 0;
    for (int x = 5; x < 85; ++x)
      for (int y = 5; y < 35; ++y) n += pixel(i, QPoint(x, y)) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(noirs(Rendu(c, "periodes-sans-marque")), 0);
  c.SetDomaineMarque(semainesDe(1, 20));
  EXPECT_GT(noirs(Rendu(c, "periodes-marque")), 100);
}

TEST_F(ChoixPeriodesKit, HoverGivesTheWeeksPeriodAndItsHint) {
  TBVChoixPeriode c;
  preparerCalendrier(c);
  c.DecouperSelonDomaine(semainesDe(1, 9));
  c.SetCellHint(true);
  std::vector<TDomaine> survols;
  c.SurCelluleMouseMove = [&](QWidget*, const TDomaine& d) { survols.push_back(d); };
  c.SurAccederInfoFantome = [](QWidget*, const TDomaine& d) {
    return QString::fromStdString(TMethodesDomaine::EnTexte(d, 52));
  };
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  c.activateWindow();
  QApplication::processEvents();
  if (QGuiApplication::applicationState() != Qt::ApplicationActive) GTEST_SKIP() << "application not active";
  auto bouger = [&](QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, c.Bande()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c.Bande(), &e);
  };
  bouger(QPoint(15, 5));
  bouger(QPoint(25, 5));  // same period, another week: reported again
  bouger(QPoint(150, 5));
  ASSERT_EQ(survols.size(), 3u);
  EXPECT_EQ(survols[0], semainesDe(1, 9));
  EXPECT_EQ(survols[2], semainesDe(10, 52));
  EXPECT_EQ(c.Bande()->toolTip(), "[10..52]");
  bouger(QPoint(150, 60));  // out of the weeks
  ASSERT_EQ(survols.size(), 4u);
  EXPECT_TRUE(survols[3].EstVide());
  EXPECT_EQ(c.Bande()->SemaineSurvolee, -1);
  EXPECT_TRUE(c.Bande()->toolTip().isEmpty());
  bouger(QPoint(15, 5));
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(c.Bande(), &sortie);  // leaving the strip leaves the weeks
  ASSERT_EQ(survols.size(), 6u);
  EXPECT_TRUE(survols[5].EstVide());
  EXPECT_EQ(c.Bande()->SemaineSurvolee, -1);
}

TEST_F(ChoixPeriodesKit, ChoosingInCalendarOneGreysCalendarTwo) {
  TBVChoixPeriodes ch;
  ch.resize(521, 70);
  ch.SetNombreCalendrier(5);
  EXPECT_EQ(ch.NombreCalendrier(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(ch.DecouperCalendrier(i, semainesDe(1, 9)));
    EXPECT_TRUE(ch.Calendrier(i)->isVisibleTo(&ch));
  }
  EXPECT_FALSE(ch.DecouperCalendrier(3, semainesDe(1, 9)));
  EXPECT_FALSE(ch.DecouperCalendrier(0, semainesDe(1, 9)));
  ch.SurAccederCouleurPeriode = [](QWidget*, int, const TDomaine&) { return TColor{0x0000FF}; };
  std::vector<std::pair<int, TDomaine>> choix;
  QWidget* emetteur = nullptr;
  ch.SurSelectionPeriode = [&](QWidget* s, int a, TDomaine& d) {
    emetteur = s;
    choix.emplace_back(a, d);
  };
  ch.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ch));
  TBVChoixPeriode* c1 = ch.Calendrier(1);
  TBVChoixPeriode* c2 = ch.Calendrier(2);
  const QPoint dansC2 = c2->Bande()->mapTo(&ch, QPoint(c2->Bande()->LargeurSemaine * 4, c2->height() / 2));
  EXPECT_EQ(pixel(Rendu(ch, "periodes-deux"), dansC2), 0x0000FFu);

  cliquer(c1->Bande(), QPoint(c1->Bande()->LargeurSemaine * 4, 3));
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(emetteur, &ch);
  EXPECT_EQ(choix[0].first, 1);
  EXPECT_EQ(choix[0].second, semainesDe(1, 9));
  EXPECT_TRUE(ch.Selectionne());
  EXPECT_TRUE(c2->DomaineSelectionne().EstVide());
  EXPECT_TRUE(c2->ModeSelection());
  const QImage i = Rendu(ch, "periodes-deux-choix");
  EXPECT_EQ(pixel(i, dansC2), CouleurRVB(clBtnFace));  // every period of calendar 2 greyed

  // The shared label goes back to the whole year in both calendars.
  cliquer(ch.PanneauLibelle(), QPoint(3, 3));
  EXPECT_FALSE(ch.Selectionne());
  ASSERT_EQ(choix.size(), 2u);
  EXPECT_EQ(emetteur, ch.PanneauLibelle());
  EXPECT_EQ(choix[1].first, 0);
  EXPECT_EQ(c2->DomaineSelectionne(), periodes::Semaines(52));

  ch.SelectionnerDomaine(2, semainesDe(10, 52));
  EXPECT_TRUE(ch.Selectionne());
  EXPECT_EQ(c2->DomaineSelectionne(), semainesDe(10, 52));
  ch.SelectionnerDomaine(0, periodes::Semaines(52));
  EXPECT_FALSE(ch.Selectionne());
  EXPECT_FALSE(c2->ModeSelection());
  ch.SetNombreCalendrier(1);
  EXPECT_FALSE(c2->isVisibleTo(&ch));
  EXPECT_FALSE(ch.DecouperCalendrier(2, semainesDe(1, 3)));
}

TEST_F(ChoixPeriodesKit, NamesAndHintsRelayWithTheCalendarsIndex) {
  TBVChoixPeriodes ch;
  ch.resize(521, 70);
  ch.SetNombreCalendrier(2);
  EXPECT_TRUE(ch.Calendrier(2)->NomPeriode(0).isEmpty());  // no handler: empty name
  EXPECT_EQ(ch.Calendrier(2)->CouleurPeriode(0), 0xFFFFFFu);  // no handler: white
  ch.SurAccederNomPeriode = [&](QWidget* s, int a, const TDomaine& d) {
    EXPECT_EQ(s, ch.Calendrier(a));
    return QString("P%1-%2").arg(a).arg(TMethodesDomaine::PremiereSemaine(d));
  };
  EXPECT_EQ(ch.Calendrier(2)->NomPeriode(0), "P2-1");
  // A name fits when narrower than its weeks' share of calendar 1.
  EXPECT_TRUE(ch.TexteTientDansPeriode("a", semainesDe(1, 26)));
  EXPECT_FALSE(ch.TexteTientDansPeriode(QString(200, 'W'), semainesDe(1, 2)));
}

TEST_F(ChoixPeriodesKit, MonthBandLinesAtTheMonthStarts) {
  TBVChoixPeriode c;
  preparerCalendrier(c);
  c.SetPremierJourDate(platform::EncoderDate(2026, 9, 1));
  c.SetInfosMois(true);
  c.SetInfosMoisDessus(true);
  c.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
  TGraphicPanel* mois = c.PanneauMois();
  ASSERT_TRUE(mois->isVisible());
  EXPECT_EQ(mois->y(), 0);
  EXPECT_EQ(c.Bande()->y(), mois->height());
  // 520 pixels over 363 days: 1 October is at 1433 x 30 / 1000 = 43, past the band's 1-pixel edge.
  const QImage i = Rendu(c, "periodes-mois");
  EXPECT_EQ(pixel(i, mois->mapTo(&c, QPoint(1 + 43, 3))), 0u);
  EXPECT_NE(pixel(i, mois->mapTo(&c, QPoint(1 + 43 + 5, 3))), 0u);
  c.SetInfosMois(false);
  EXPECT_EQ(c.Bande()->y(), 0);
}

class PeriodesAnneeFausses : public periodes::IPeriodesAnnee {
 public:
  int NombreCalendriers() const override { return 2; }
  double PremierJour() const override { return 46265; }
  double DernierJour() const override { return 46265 + 7 * 40 - 1; }
  std::vector<TDomaine> Periodes(int calendrier) const override {
    if (calendrier == 1) return {semainesDe(1, 12), semainesDe(13, 26), semainesDe(27, 40)};
    return {semainesDe(1, 20), semainesDe(21, 40)};
  }
  bool Selectionne() const override { return true; }
  TDomaine Selection(int calendrier) const override { return calendrier == 1 ? semainesDe(13, 26) : TDomaine{}; }
  TDomaine Marque(int calendrier) const override { return calendrier == 2 ? semainesDe(21, 40) : TDomaine{}; }
};

TEST_F(ChoixPeriodesKit, RefreshedFromTheYearsPeriods) {
  TBVChoixPeriodes ch;
  ch.resize(521, 70);
  ch.Calendrier(1)->DecouperSelonDomaine(semainesDe(3, 4));  // an old cut goes
  RafraichirChoixPeriodes(ch, PeriodesAnneeFausses());
  EXPECT_EQ(ch.NombreCalendrier(), 2);
  EXPECT_EQ(ch.NombreSemaines(), 40);
  EXPECT_EQ(ch.Calendrier(1)->DebutsPeriodes(), (std::vector<int>{1, 13, 27}));
  EXPECT_EQ(ch.Calendrier(2)->DebutsPeriodes(), (std::vector<int>{1, 21}));
  EXPECT_TRUE(ch.Selectionne());
  EXPECT_EQ(ch.Calendrier(1)->DomaineSelectionne(), semainesDe(13, 26));
  EXPECT_EQ(ch.Calendrier(2)->DomaineMarque(), semainesDe(21, 40));
}

TEST_F(ChoixPeriodesKit, FittedTextGrowsShrinksAndLeavesTheCentre) {
  QImage image(300, 60, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(PoliceKit("Arial", 8));
  DessinerTexteAjuste(p, TRect{0, 0, 300, 60}, "Ab", 20, 8, DT_CENTER | DT_VCENTER);
  EXPECT_EQ(p.font().pixelSize(), PointsEnPixels(20));
  p.fillRect(image.rect(), Qt::white);
  p.setPen(Qt::black);
  DessinerTexteAjuste(p, TRect{0, 0, 40, 60}, "Période très longue", 20, 8, DT_CENTER | DT_VCENTER);
  EXPECT_EQ(p.font().pixelSize(), PointsEnPixels(8));
  p.end();
  int gauche = 300;
  for (int x = 0; x < 300 && gauche == 300; ++x)
    for (int y = 0; y < 60; ++y)
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        gauche = x;
        break;
      }
  EXPECT_GE(gauche, 3);  // inset by 3 pixels, drawn from the left
  EXPECT_LT(gauche, 6);
}

}  // namespace
}  // namespace brevanor
