// The keys typed in a selection window go to its list's search, unless the run asks for no key
// preview: then an edit of its decorator takes them.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {
namespace {

class DecoSaisie : public TBVDecoSelec {
 public:
  DecoSaisie() : TBVDecoSelec(nullptr), Saisie(new QLineEdit(this)) {
    resize(200, 24);
    Saisie->setGeometry(2, 2, 150, 18);
  }
  bool Valider(TBVSelec*, const std::vector<int>&) override { return true; }
  bool Actualiser(TBVSelec*, std::vector<int>&, int, int& nombre) override {
    nombre = 2;
    return false;
  }
  QLineEdit* Saisie;
};

class SelecApercuTouchesTest : public KitTest {};

TEST_F(SelecApercuTouchesTest, SansApercuLesTouchesVontALaSaisieDuDecorateur) {
  for (const bool sansApercu : {false, true}) {
    DecoSaisie deco;
    EnregistrerConstructeurFenetreArrondie("TBVSelec", [](TBVCustomFormArrondie*) {});
    std::unique_ptr<TBVSelec> s(CreerSelec<TBVSelec>(nullptr, QStringLiteral("Choix"), nullptr, TRect{}));
    QString saisi;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      QApplication::setActiveWindow(w);
      deco.Saisie->setFocus();
      QTest::keyClicks(deco.Saisie, "ab");
      saisi = deco.Saisie->text();
      static_cast<TBVSelec*>(w)->Fermer(2);
    });
    const TOptionsSelec options = OSModal | OSResterOuvert | (sansApercu ? OSSansApercuTouches : 0);
    EXPECT_EQ(deco.Executer(s.get(), static_cast<TOptionsSelec>(options), false), 2);
    // With the preview the first key goes to the list's search, not to the edit.
    if (sansApercu)
      EXPECT_EQ(saisi, QStringLiteral("ab"));
    else
      EXPECT_FALSE(saisi.startsWith(QLatin1Char('a'))) << saisi.toStdString();
  }
}

}  // namespace
}  // namespace brevanor
