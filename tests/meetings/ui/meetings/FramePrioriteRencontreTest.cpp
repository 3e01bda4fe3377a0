// The priority frame opened offscreen over meetings made by the orders and painted: the tick
// of each side's level in its box (green for a single level), none elsewhere; a click keeps
// one level of a mixed side.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "meetings/ui/meetings/FramePrioriteRencontre.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

// Meetings are made in the fixture's base, handed to the frame by InitialiserPriorite, and the
// painted frame is judged by the colour of pixels inside the box Boite computes. TearDown drops
// Frame first, while Kit, Skin and the base's data still exist, because the list keeps working
// with the skin passed to it by address.
class FramePrioriteRencontreTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    Frame.reset();
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  // The teacher is the same for each meeting, so meetings made here differ only by student and by
  // the two wish levels.
  std::uint32_t Avec(std::uint32_t s, std::uint32_t eleve, std::uint8_t professeur, std::uint8_t famille) {
    const std::uint32_t n = Rencontre(s, eleve, Ecole.Professeurs[0]);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, "VoeuProfesseur", professeur, &r, 0));
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, "VoeuEleve", famille, &r, 0));
    delete r;
    return n;
  }
  // The tick box of a level's row in a side's column.
  QRect Boite(const char* colonne, int niveau) {
    TBVSkinListe& l = *Frame->ListePriorite;
    // Level n is drawn in list row n + 1, so level 0 is looked for in row 1.
    const TRect rangee = l.RectangleDeCellule(0, niveau + 1);
    const QRect r(l.XColonneNommee(colonne), rangee.Top, 20, rangee.Hauteur());
    // The cell is in the inner list's coordinates and the image covers the whole frame, hence the
    // mapping. Trimming 2 pixels a side keeps cell borders out: a width of 20 becomes 16.
    return r.translated(l.ListeInterne()->mapTo(Frame.get(), QPoint(0, 0))).adjusted(2, 2, -2, -2);
  }
  static bool Vert(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // One clearly green pixel is enough: (60, 160, 60) passes, while a grey such as (160, 160,
        // 160) fails because its channels are equal.
        if (c.green() > 100 && c.green() > c.red() + 40 && c.green() > c.blue() + 40) return true;
      }
    return false;
  }
  std::unique_ptr<TContexteKit> Kit;
  TBVbsSkinData Skin;
  std::unique_ptr<TFramePrioriteRencontre> Frame;
};

TEST_F(FramePrioriteRencontreTest, EqualWishesShowGreenTicksAndAClickKeepsOneLevel) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Avec(s, Ecole.Eleves[0], VoeuIndispensable, VoeuSouhaite);
  const std::uint32_t b = Avec(s, Ecole.Eleves[1], VoeuIndispensable, VoeuSouhaite);
  Frame = std::make_unique<TFramePrioriteRencontre>();
  Frame->ListePriorite->SetBVSkinData(&Skin);
  Frame->InitialiserPriorite(Base, {a, b});
  Frame->show();
  const QImage image = KitTest::Rendu(*Frame, "priorite-rencontres");
  EXPECT_TRUE(Vert(image, Boite("1", VoeuIndispensable)));
  EXPECT_FALSE(Vert(image, Boite("1", VoeuSouhaite)));
  EXPECT_TRUE(Vert(image, Boite("2", VoeuSouhaite)));
  EXPECT_FALSE(Vert(image, Boite("2", VoeuFacultatif)));
  EXPECT_EQ(Frame->Modele().PrioriteAffichee(), 2);

  // A mixed family side: grey ticks, then one green after a click.
  const std::uint32_t c = Avec(s, Ecole.Eleves[2], VoeuIndispensable, VoeuIndispensable);
  // The third meeting leaves the teacher side at one level but gives the family side two, so
  // neither family box may be green.
  Frame->InitialiserPriorite(Base, {a, b, c});
  const QImage mixte = KitTest::Rendu(*Frame, "priorite-rencontres-mixte");
  EXPECT_FALSE(Vert(mixte, Boite("2", VoeuSouhaite)));
  EXPECT_FALSE(Vert(mixte, Boite("2", VoeuIndispensable)));
  // The side is counted from 0 here: 1 is the column named "2" in the checks below.
  Frame->Cliquer(1, VoeuIndispensable);
  const QImage apres = KitTest::Rendu(*Frame, "priorite-rencontres-choisie");
  EXPECT_TRUE(Vert(apres, Boite("2", VoeuIndispensable)));
  EXPECT_FALSE(Vert(apres, Boite("2", VoeuSouhaite)));
  EXPECT_EQ(Frame->Modele().PrioriteAffichee(), 1);
}

}  // namespace
}  // namespace brevanor::test
