// Hint windows and the hint manager.
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <limits>
#include <thread>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {
namespace {

class HintsTest : public KitTest {};

class TListeDerivee : public TZoKStringList {
 public:
  using TZoKStringList::TZoKStringList;
};

TEST_F(HintsTest, LaBulleCoupeA200PixelsQuelleQueSoitLaLargeurDemandee) {
  TBVHintBulle bulle(nullptr);
  const QString texte = QString("mot ").repeated(40);
  const QSize s = bulle.CalculerTaille(texte, 1000);
  EXPECT_EQ(s, bulle.CalculerTaille(texte, 200));
  EXPECT_EQ(bulle.Rayon, 8);
  const QSize base = TFenetreBulle::TailleTexte(bulle.fontMetrics(), texte, 200);
  EXPECT_LE(base.width(), 200);
  EXPECT_EQ(s, QSize(base.width() + 2 * 8 + 10, base.height() + 10));
}

TEST_F(HintsTest, RayonMoitieDuPlusPetitCoteAuPlus8) {
  EXPECT_EQ(RayonHint({100, 10}), 5);
  EXPECT_EQ(RayonHint({100, 40}), 8);
  EXPECT_EQ(RayonHint({6, 40}), 3);
  // A rounded box keeps the asked width and grows by twice its radius.
  TBVHintArrondi arrondi(nullptr);
  const QSize base = TFenetreBulle::TailleTexte(arrondi.fontMetrics(), "court", 300);
  const QSize s = arrondi.CalculerTaille("court", 300);
  EXPECT_EQ(arrondi.Rayon, RayonHint(base));
  EXPECT_EQ(s, QSize(base.width() + 2 * arrondi.Rayon, base.height()));
}

TEST_F(HintsTest, UnTitreSansSautDeLigneEstMesureEnGras) {
  TBVHintArrondiBlancAvecTitre titre(nullptr);
  QFont gras = titre.font();
  gras.setBold(true);
  const QString texte = "Salle polyvalente du bâtiment B";
  const QSize base = TFenetreBulle::TailleTexte(QFontMetrics(gras), texte, 300);
  // The (empty) rest is narrower than the title: 50 more pixels.
  EXPECT_EQ(titre.CalculerTaille(texte, 300), QSize(base.width() + 2 * RayonHint(base) + 50, base.height()));
  EXPECT_GT(base.width(), TFenetreBulle::TailleTexte(titre.fontMetrics(), texte, 300).width());
}

TEST_F(HintsTest, PlacementContreLeControleEtCoinDuPointeur) {
  const TRect bureau{0, 0, 1000, 800};
  struct Cas {
    TRect Bulle, Controle, Attendu;
    int Coin;
  };
  const Cas cas[] = {
      // Below the control's bottom: moved up against it, pointing from top left.
      {{110, 300, 210, 340}, {100, 100, 300, 200}, {110, 200, 210, 240}, 0},
      // Near the desktop's bottom: moved up inside it and over the control, pointing from below.
      {{110, 790, 210, 830}, {100, 770, 300, 790}, {110, 740, 210, 780}, 2},
      // Near the desktop's right: moved left of the control, pointing from top right.
      {{950, 120, 1050, 160}, {920, 100, 990, 200}, {855, 120, 955, 160}, 1},
      // Both: pointing from bottom right.
      {{950, 790, 1050, 830}, {920, 770, 990, 790}, {855, 740, 955, 780}, 3},
  };
  for (const Cas& c : cas) {
    int coin = -1;
    EXPECT_EQ(PlacerBulle(c.Bulle, c.Controle, bureau, coin), c.Attendu);
    EXPECT_EQ(coin, c.Coin);
  }
}

TEST_F(HintsTest, RegionDeLaBulleSelonLeCoin) {
  const int W = 120, H = 50, r = 8;
  // The pointer's tip and the opposite corners.
  const QRegion c0 = RegionBulle(W, H, r, 0), c3 = RegionBulle(W, H, r, 3);
  EXPECT_TRUE(c0.contains(QPoint(5, 5)));
  EXPECT_FALSE(c0.contains(QPoint(W - 3, 3)));
  EXPECT_TRUE(c0.contains(QPoint(60, 30)));
  EXPECT_FALSE(c0.contains(QPoint(W - 1, 11)));  // a rounded corner
  EXPECT_TRUE(c0.contains(QPoint(W - 1, 30)));
  EXPECT_TRUE(c3.contains(QPoint(W - 5, H - 5)));
  EXPECT_FALSE(c3.contains(QPoint(3, H - 3)));
  EXPECT_TRUE(RegionBulle(W, H, r, 1).contains(QPoint(W - 5, 5)));
  EXPECT_TRUE(RegionBulle(W, H, r, 2).contains(QPoint(5, H - 5)));
}

TEST_F(HintsTest, DessinDeLaBulleEtDeLaBoiteBlanche) {
  TBVHintBulle bulle(nullptr);
  const QSize s = bulle.CalculerTaille("Salle 12", 300);
  bulle.resize(s);
  bulle.Coin = 3;
  const QImage ib = Rendu(bulle, "hint-bulle");
  const int W = s.width(), H = s.height();
  EXPECT_EQ(ib.pixelColor(W / 2, 0), QColor(Qt::black));          // the outline's top
  EXPECT_EQ(ib.pixelColor(2, H / 2), VersQColor(clInfoBkHint));     // inside, left of the text
  EXPECT_EQ(ib.pixelColor(W - 2, H - 2), QColor(Qt::black));        // the pointer's tip, bottom right

  TBVHintArrondiBlanc blanc(nullptr);
  blanc.resize(blanc.CalculerTaille("Salle 12", 300));
  const QImage ia = Rendu(blanc, "hint-arrondi-blanc");
  EXPECT_EQ(ia.pixelColor(blanc.width() / 2, 0), QColor(Qt::black));
  EXPECT_EQ(ia.pixelColor(1, blanc.height() / 2), QColor(Qt::white));
}

TEST_F(HintsTest, ChoixDeLaClasse) {
  THintManager m;
  const std::unique_ptr<TBVHint> parDefaut(m.ChoisirFenetreHint(nullptr)(nullptr));
  EXPECT_EQ(typeid(*parDefaut), typeid(TBVHint));  // the plain hint window until configured
  ConfigurerHintsApplication(m);
  TZoKStringList liste;
  TListeDerivee derivee;
  QWidget autre;
  auto classe = [&](QWidget* w) { return std::unique_ptr<TBVHint>(m.ChoisirFenetreHint(w)(nullptr)); };
  EXPECT_TRUE(dynamic_cast<TBVHintArrondiBlanc*>(classe(&liste).get()));
  EXPECT_TRUE(dynamic_cast<TBVHintBulle*>(classe(&derivee).get()));
  EXPECT_TRUE(dynamic_cast<TBVHintBulle*>(classe(&autre).get()));
  // The control's own registration comes first.
  m.AssocierControle(&liste, &ClasseHint<TBVHintArrondiBlancAvecTitre>);
  EXPECT_TRUE(dynamic_cast<TBVHintArrondiBlancAvecTitre*>(classe(&liste).get()));
  m.DissocierControle(&liste);
  EXPECT_FALSE(dynamic_cast<TBVHintArrondiBlancAvecTitre*>(classe(&liste).get()));
  // A freed control leaves the table.
  auto* temporaire = new QWidget;
  m.AssocierControle(temporaire, &ClasseHint<TBVHintArrondi>);
  delete temporaire;
  QWidget suivant;
  EXPECT_TRUE(dynamic_cast<TBVHintBulle*>(classe(&suivant).get()));
}

TEST_F(HintsTest, LeGestionnaireMontreSaFenetreEtLaCache) {
  Kit->SetHorlogeManuelle(true);
  THintManager m;
  m.ClasseParDefaut = &ClasseHint<TBVHintBulle>;
  QWidget fenetre;
  fenetre.resize(300, 200);
  auto* bouton = new QWidget(&fenetre);
  bouton->setGeometry(10, 10, 80, 20);
  bouton->setToolTip("<b>Salle</b> 12");
  fenetre.show();

  const QPoint ecran = bouton->mapToGlobal(QPoint(5, 5));
  QHelpEvent aide(QEvent::ToolTip, QPoint(5, 5), ecran);
  QApplication::sendEvent(bouton, &aide);
  ASSERT_TRUE(m.HintAffiche());
  EXPECT_TRUE(dynamic_cast<TBVHintBulle*>(m.HintAffiche()));
  EXPECT_EQ(m.HintAffiche()->Texte, "<b>Salle</b> 12");  // shown as typed
  EXPECT_FALSE(QToolTip::isVisible());

  QTest::mousePress(bouton, Qt::LeftButton);
  EXPECT_FALSE(m.HintAffiche());
  QApplication::sendEvent(bouton, &aide);
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(&fenetre, &sortie);  // leaving another control keeps it
  EXPECT_TRUE(m.HintAffiche());
  QApplication::sendEvent(bouton, &sortie);
  EXPECT_FALSE(m.HintAffiche());

  QApplication::sendEvent(bouton, &aide);
  ASSERT_TRUE(m.HintAffiche());
  Kit->AvancerHorloge(THintManager::PauseCacherParDefaut - 1);
  EXPECT_TRUE(m.HintAffiche());
  Kit->AvancerHorloge(1);
  EXPECT_FALSE(m.HintAffiche());

  // The largest pause keeps the hint until the mouse acts.
  m.DefinirPauseCacher(std::numeric_limits<int>::max());
  QApplication::sendEvent(bouton, &aide);
  ASSERT_TRUE(m.HintAffiche());
  Kit->AvancerHorloge(24 * 3600 * 1000);
  EXPECT_TRUE(m.HintAffiche());
  QTest::mousePress(bouton, Qt::LeftButton);
  EXPECT_FALSE(m.HintAffiche());
  m.DefinirPauseCacher(THintManager::PauseCacherParDefaut);

  // No tool tip: no hint.
  bouton->setToolTip({});
  QApplication::sendEvent(bouton, &aide);
  EXPECT_FALSE(m.HintAffiche());
  EXPECT_FALSE(QToolTip::isVisible());

  // A kit list shows its own hint, only when it shows hints.
  ConfigurerHintsApplication(m);
  auto* liste = new TZoKStringList(&fenetre);
  liste->setGeometry(10, 40, 200, 100);
  liste->Hint = "Groupe 3A";
  QHelpEvent aideListe(QEvent::ToolTip, QPoint(5, 5), liste->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(liste, &aideListe);
  EXPECT_FALSE(m.HintAffiche());
  liste->ShowHint = true;
  QApplication::sendEvent(liste, &aideListe);
  ASSERT_TRUE(m.HintAffiche());
  EXPECT_TRUE(dynamic_cast<TBVHintArrondiBlanc*>(m.HintAffiche()));
  EXPECT_EQ(m.HintAffiche()->Texte, "Groupe 3A");
}

TEST_F(HintsTest, DemandeHorsDuFilDeLInterfaceNeCachePas) {
  TBVHint hint(nullptr);
  EXPECT_TRUE(hint.DoitCacher());
  bool ailleurs = true;
  std::thread([&] { ailleurs = hint.DoitCacher(); }).join();
  EXPECT_FALSE(ailleurs);
}

}  // namespace
}  // namespace brevanor
