// The choice-list cells of the course list's editors painted offscreen: the texts start at
// their margins, the week kinds' prefixes sit in their band, the coloured modality squares
// show the chooser's marks, the alternation weeks end 24 pixels short of the right edge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QPainter>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "core/services/Qo.h"
#include "ui/kit/Commun.h"
#include "platform/Dates.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/PeintresChoixCours.h"
#include "ui/resources/models/TextesCours.h"

namespace brevanor::test {

namespace {

constexpr int choixLargeur = 260, choixHauteur = 20;

// A panel painting rows 0..n-1 of a chooser's cells one under the other on white.
class TPanneauChoix : public QWidget {
 public:
  TPanneauChoix(int lignes, std::function<void(QPainter&, int, const TRect&)> peindre)
      : Peindre(std::move(peindre)) {
    resize(choixLargeur, lignes * choixHauteur);
  }
  std::function<void(QPainter&, int, const TRect&)> Peindre;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    for (int r = 0; r * choixHauteur < height(); ++r) Peindre(p, r, {0, r * choixHauteur, width(), (r + 1) * choixHauteur});
  }
};

// The leftmost and rightmost (excluded) columns of dark pixels of a row band.
std::pair<int, int> choixEtendue(const QImage& image, int ligne, int gauche = 0, int droite = choixLargeur) {
  int g = droite, d = gauche;
  for (int y = ligne * choixHauteur; y < (ligne + 1) * choixHauteur; ++y)
    for (int x = gauche; x < droite; ++x)
      if (qGray(image.pixel(x, y)) < 110) {
        g = std::min(g, x);
        d = std::max(d, x + 1);
      }
  return {g, d};
}

// Whether the opaque pixels of the picture are in the image with its top-left corner at (x, y).
bool choixImageEn(const QImage& image, const QImage& motif, int x, int y) {
  int opaques = 0;
  for (int j = 0; j < motif.height(); ++j)
    for (int i = 0; i < motif.width(); ++i) {
      const QRgb m = motif.pixel(i, j);
      if (qAlpha(m) < 255) continue;
      ++opaques;
      if ((image.pixel(x + i, y + j) & 0xFFFFFF) != (m & 0xFFFFFF)) return false;
    }
  return opaques > 0;
}

}  // namespace

class PeintresChoixCoursEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-choixcours-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "choix.ZOK");
    ASSERT_NE(Base, nullptr);
  }
  struct TDossier : std::filesystem::path {
    using std::filesystem::path::operator=;
    ~TDossier() {
      std::error_code e;
      if (!empty()) std::filesystem::remove_all(*this, e);
    }
  } Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
};

TEST_F(PeintresChoixCoursEssai, WeekKindsDrawTheirPrefixInTheBandAndTheTextAfterIt) {
  for (const bool places : {false, true}) {
    TPanneauChoix panneau(5, [&](QPainter& p, int r, const TRect& rect) { DessinerCelluleChoixFrequence(p, places, r, rect); });
    const QImage image = KitTest::Rendu(panneau, places ? "choix-frequences-places" : "choix-frequences");
    // Row 0: no prefix, the text from the 2-pixel margin.
    EXPECT_EQ(choixEtendue(image, 0, 0, 20).first, 2) << places;
    // Row 4 always has a prefix inside the band, then the text from 22 pixels.
    const auto prefixe = choixEtendue(image, 4, 0, 20);
    EXPECT_GE(prefixe.first, 2);
    EXPECT_LE(prefixe.second, 20);
    EXPECT_GE(choixEtendue(image, 4, 20).first, 22);
    // Row 1: with every course placed, a prefix in the band and the text after it.
    if (places) EXPECT_GE(choixEtendue(image, 1, 20).first, 22);
  }
}

TEST_F(PeintresChoixCoursEssai, ColouredModalitiesShowTheMarkedRowsGreenAndTheOthersRed) {
  TChoixModalitesCellule choix;
  choix.Base = Base;
  choix.LignesFixes = 1;
  choix.Colore = true;
  choix.Marque = [](int ligne) { return ligne == 2; };
  TPanneauChoix panneau(3, [&](QPainter& p, int r, const TRect& rect) { DessinerCelluleChoixModalite(p, choix, r, rect); });
  const QImage image = KitTest::Rendu(panneau, "choix-modalites");
  const auto couleur = [&](int ligne) { return image.pixelColor(17, ligne * choixHauteur + choixHauteur / 2); };
  EXPECT_EQ(couleur(1), QColor(255, 0, 0));
  EXPECT_EQ(couleur(2), QColor(0, 128, 0));
  // The square stays 4 pixels inside the top and bottom; the text starts at 34 pixels.
  EXPECT_EQ(image.pixelColor(17, choixHauteur + 3), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(17, choixHauteur + 4), QColor(255, 0, 0));
  EXPECT_GE(choixEtendue(image, 1, 33).first, 34);
  // Without the coloured mode, no square: the text ("none") from the 3-pixel margin.
  choix.Colore = false;
  const QImage simple = KitTest::Rendu(panneau, "choix-modalites-simples");
  EXPECT_EQ(simple.pixelColor(17, choixHauteur + choixHauteur / 2) == QColor(255, 0, 0), false);
  EXPECT_EQ(choixEtendue(simple, 1).first, 3);
}

TEST_F(PeintresChoixCoursEssai, AlternationsShowTheirNameAtTheMarginAndTheirWeeksShortOfTheRightEdge) {
  TNetGenre* t = TAlternance::Table(Base);
  ASSERT_NE(t, nullptr);
  const std::uint32_t a = TypeQo::ArticleALaPosition(t->Curseur(), 2, 1);
  if (a == 0 || TAlternance::Code(Base, a).empty()) GTEST_SKIP() << "a new school with one alternation";
  TPanneauChoix noms(1, [&](QPainter& p, int r, const TRect& rect) { DessinerCelluleChoixAlternance(p, Base, r, rect); });
  const int debut = choixEtendue(KitTest::Rendu(noms, "choix-alternances"), 0).first;
  EXPECT_GE(debut, 24);  // the glyph's own bearing may add a pixel or two
  EXPECT_LE(debut, 26);
  TPanneauChoix semaines(1, [&](QPainter& p, int r, const TRect& rect) {
    DessinerCelluleChoixSemainesAlternance(p, Base, r, rect);
  });
  const auto etendue = choixEtendue(KitTest::Rendu(semaines, "choix-semaines-alternances"), 0);
  EXPECT_LE(etendue.second, choixLargeur - 24);
  EXPECT_GE(etendue.second, choixLargeur - 24 - 3);
  EXPECT_FALSE(TexteSemainesAlternance(Base, a).empty());
}

TEST_F(PeintresChoixCoursEssai, PeriodRowsMarkTheChosenAndUsedWeeksAndHatchTheMarkedPeriods) {
  TChoixPeriodesCellule choix;
  const auto semaines = [](int a, int b) { return TypeDomaineHebdomadaire::Intervalle(a, b); };
  choix.Listes = {{"Annuel", TypeDomaineHebdomadaire::AnneeEntiere(), {{"T1", semaines(1, 12), true}, {"T2", semaines(13, 24), false}}},
                  {"Semestres", semaines(1, 40), {{"S1", semaines(30, 40), false}}}};
  choix.Choisies = semaines(1, 5);
  choix.Utilisees = semaines(13, 14);
  choix.PremierJour = platform::EncoderDate(2025, 9, 1);
  TPanneauChoix panneau(5, [&](QPainter& p, int r, const TRect& rect) { DessinerCelluleChoixPeriode(p, choix, r, rect); });
  const QImage image = KitTest::Rendu(panneau, "choix-periodes");
  const QImage verte = ImageParNom("CocheVerte"), grise = ImageParNom("CocheGrise");
  ASSERT_FALSE(verte.isNull());
  ASSERT_FALSE(grise.isNull());
  const auto coche = [&](const QImage& motif, int ligne) {
    return choixImageEn(image, motif, 2, ligne * choixHauteur + (choixHauteur - motif.height()) / 2);
  };
  // Rows: creation of "Annuel", T1, T2, creation of "Semestres", S1.
  EXPECT_TRUE(coche(verte, 1));   // chosen weeks meet T1
  EXPECT_TRUE(coche(grise, 2));   // used weeks meet T2
  EXPECT_FALSE(coche(verte, 4));  // S1: neither
  EXPECT_FALSE(coche(grise, 4));
  EXPECT_FALSE(coche(verte, 0));  // the chosen weeks are not the whole year
  const QColor bouton = VersQColor(clBtnFace);
  EXPECT_EQ(image.pixelColor(choixLargeur / 2, 3 * choixHauteur + 1), bouton);
  EXPECT_EQ(image.pixelColor(choixLargeur / 2, 1 * choixHauteur + 1), QColor(Qt::white));
  // The band (the last tenth) hatched for the marked period and the whole-year list only.
  const int bande = choixLargeur - choixLargeur / 10;
  const auto hachuree = [&](int ligne) { return choixEtendue(image, ligne, bande + 1).first < choixLargeur; };
  EXPECT_TRUE(hachuree(0));
  EXPECT_TRUE(hachuree(1));
  EXPECT_FALSE(hachuree(2));
  EXPECT_FALSE(hachuree(3));
  EXPECT_FALSE(hachuree(4));
  // Without a mark the text starts at the margin; the texts stay left of the band.
  EXPECT_LE(choixEtendue(image, 4, 0, bande).first, 4);
  // Once the chosen weeks are the whole year, the creation entries show the green mark.
  choix.Choisies = TypeDomaineHebdomadaire::AnneeEntiere();
  const QImage annee = KitTest::Rendu(panneau, "choix-periodes-annee");
  EXPECT_TRUE(choixImageEn(annee, verte, 2, (choixHauteur - verte.height()) / 2));
}

}  // namespace brevanor::test
