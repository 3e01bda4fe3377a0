#include <gtest/gtest.h>

#include "print/framework/ModeleApercu.h"

using namespace brevanor;

namespace {

TEST(ModeleApercu, NavigationWithinThePages) {
  TModeleApercu m;
  m.SetNombrePages(0);  // no page: nothing changes
  EXPECT_EQ(m.DernierePage, 1);
  m.SetNombrePages(1);
  EXPECT_FALSE(m.PeutSuivante());
  EXPECT_FALSE(m.PeutPrecedente());
  m.SetNombrePages(12);
  EXPECT_EQ(m.DernierePage, 12);
  m.Derniere();
  EXPECT_EQ(m.PageCourante, 12);
  m.Suivante();
  EXPECT_EQ(m.PageCourante, 12);
  m.Precedente();
  EXPECT_EQ(m.PageCourante, 11);
  m.Premiere();
  m.Precedente();
  EXPECT_EQ(m.PageCourante, 1);
}

TEST(ModeleApercu, TypedPage) {
  TModeleApercu m;
  m.SetNombrePages(12);
  EXPECT_TRUE(m.SaisirPage("Page 999", "Page"));
  EXPECT_EQ(m.PageCourante, 12);
  EXPECT_TRUE(m.SaisirPage(" \t-3 ", "Page"));
  EXPECT_EQ(m.PageCourante, 1);
  EXPECT_TRUE(m.SaisirPage("7", "Page"));
  EXPECT_EQ(m.PageCourante, 7);
  EXPECT_FALSE(m.SaisirPage("Page abc", "Page"));
  EXPECT_FALSE(m.SaisirPage("", "Page"));
  EXPECT_FALSE(m.SaisirPage("99999999999999999999999", "Page"));
  EXPECT_EQ(m.PageCourante, 7);
  EXPECT_EQ(m.TextePage("Page"), "Page 7");
}

TEST(ModeleApercu, ZoomStepsBoundsAndTyping) {
  TModeleApercu m;
  EXPECT_TRUE(m.SaisirZoom("230 %"));
  EXPECT_FALSE(m.PeutZoomPlus());
  m.ZoomPlus();  // as the wheel does, past the disabled button
  EXPECT_EQ(m.Zoom, 240);
  EXPECT_TRUE(m.SaisirZoom("30"));
  EXPECT_FALSE(m.PeutZoomMoins());
  m.ZoomMoins();
  EXPECT_EQ(m.Zoom, 20);
  EXPECT_TRUE(m.SaisirZoom("\t1000%"));
  EXPECT_EQ(m.Zoom, 240);
  EXPECT_FALSE(m.SaisirZoom("grand"));
  EXPECT_EQ(m.Zoom, 240);
  m.SetZoom(100);
  EXPECT_EQ(m.TexteZoom(), "100%");
  // An A4 page (21000 x 29700) in a room of 150 x 200 mm: min(71.4, 67.3) percent, one less.
  EXPECT_EQ(TModeleApercu::ZoomAjuste(150, 200, 21000, 29700, false), 66);
  EXPECT_EQ(TModeleApercu::ZoomAjuste(150, 200, 21000, 29700, true), 70);
  EXPECT_EQ(TModeleApercu::ZoomAjuste(1, 1, 21000, 29700, false), 20);
}

TEST(ModeleApercu, PictureNotMadeLowersTheZoomDownToTheLeast) {
  TModeleApercu m;
  m.SetZoom(60);
  EXPECT_TRUE(m.ReduireApresEchec());
  EXPECT_EQ(m.Zoom, 40);
  m.SetZoom(30);
  EXPECT_TRUE(m.ReduireApresEchec());
  EXPECT_EQ(m.Zoom, 20);
  EXPECT_FALSE(m.ReduireApresEchec());  // nothing smaller to try
  EXPECT_EQ(m.Zoom, 20);
}

TEST(ModeleApercu, WindowSizeFromTheMainWindowByOrientation) {
  struct Cas {
    bool paysage;
    std::int32_t largeur, hauteur, attenduL, attenduH;
  };
  const Cas cas[] = {
      {true, 1000, 700, 850, 595},   // 85 %, floored
      {true, 1600, 1200, 1098, 739},  // bounded
      {false, 800, 900, 760, 855},   // 95 %
      {false, 1280, 1024, 839, 889},
      {false, 1001, 1001, 839, 889},  // 950.95 high is bounded too
      {true, 1001, 101, 850, 85},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TModeleApercu::TailleFenetre(c.paysage, c.largeur, c.hauteur), std::make_pair(c.attenduL, c.attenduH))
        << c.largeur << "x" << c.hauteur;
  EXPECT_STREQ(TModeleApercu::NomPlacement(true), "poLandscape");
  EXPECT_STREQ(TModeleApercu::NomPlacement(false), "poPortrait");
}

TEST(ModeleApercu, SendingLaysOutAgainForEmailPublicationOrTheSystemDialog) {
  TModeleApercu m;
  for (std::uint8_t c : {1, 3}) {
    m.NumeroCible = c;
    EXPECT_FALSE(m.RelancerMiseEnPage()) << int(c);
  }
  for (std::uint8_t c : {2, 4}) {
    m.NumeroCible = c;
    EXPECT_TRUE(m.RelancerMiseEnPage()) << int(c);
  }
  m.NumeroCible = 1, m.DialogueSysteme = true;
  EXPECT_TRUE(m.RelancerMiseEnPage());
}

TEST(DocumentImprime, RangeAndCopies) {
  TDocumentImprime seule(1, 1, 1);
  EXPECT_FALSE(seule.ChoixPossible());
  TDocumentImprime vide(0, 1, 1);
  EXPECT_EQ(vide.PremierePage + vide.DernierePage, 0);

  TDocumentImprime d(12, 5, 2);
  EXPECT_TRUE(d.ChoixPossible());
  EXPECT_EQ(d.PremierePage, 1);
  EXPECT_EQ(d.DernierePage, 12);
  d.PageEnCours();
  EXPECT_EQ(d.PremierePage, 5);
  EXPECT_EQ(d.DernierePage, 5);
  d.ToutesLesPages();
  EXPECT_EQ(d.SaisirPremiere("3"), "3");
  EXPECT_EQ(d.SaisirDerniere("2"), "12");  // below the first page: refused
  EXPECT_EQ(d.SaisirDerniere("5"), "5");
  EXPECT_EQ(d.SaisirPremiere("6"), "3");  // past the last page: refused
  EXPECT_EQ(d.SaisirPremiere("x"), "3");
  EXPECT_EQ(d.SaisirCopies(""), "1");
  EXPECT_EQ(d.Copies, 1);
  EXPECT_EQ(d.SaisirCopies("0"), "1");
  EXPECT_EQ(d.SaisirCopies("4"), "4");
  EXPECT_EQ(d.Copies, 4);
}

}  // namespace
