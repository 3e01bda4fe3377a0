#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

class ContourBoiteTest : public KitTest {};

// The outline's right column and bottom row are the box's last ones, inside the widget.
TEST_F(ContourBoiteTest, BordsDroitEtBasDansLaBoite) {
  TBVSkinPanel fondBoite;
  fondBoite.SetColor(0xFFFFFF);
  fondBoite.resize(220, 140);
  auto* boite = new TBVCustomGroupBox(&fondBoite);
  boite->setGeometry(0, 0, 200, 120);
  fondBoite.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fondBoite));
  const QImage image = Rendu(*boite, "boite-contour-droit-bas");
  const auto pixel = [&](int x, int y) { return DepuisQColor(image.pixelColor(x, y)); };
  EXPECT_EQ(pixel(199, 60), 0xB3B3B3u);  // right column
  EXPECT_EQ(pixel(198, 60), 0xFFFFFFu);
  EXPECT_EQ(pixel(100, 119), 0xB3B3B3u);  // bottom row
  EXPECT_EQ(pixel(100, 118), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 60), 0xB3B3B3u);  // left column, as before
  EXPECT_EQ(pixel(1, 60), 0xFFFFFFu);
}

}  // namespace
}  // namespace brevanor
