// The painters of the complex course view's lines, painted offscreen over a school built
// through orders and read at computed points: the incomplete-share mark of a father room, the
// red text, strip and lock of a session room taken by a hard-locked course, a class part's
// marker and the dragged picture's colour.
#include "ui/coursedialogs/DessinVueCoursComplexe.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"

namespace brevanor {
namespace {

constexpr int HauteurLigne = 16;
constexpr int LargeurListe = LargeurLibelleVue + LargeurNombreSeance;

class DessinVuePeinture : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(e.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << e.Erreur;
    Bandes = CouleursBandesVue(e.contexte);
  }
  void TearDown() override {
    e.Liberer();
    KitTest::TearDown();
  }
  TLigneVueCoursComplexe Ligne(TListeVueCoursComplexe vue, std::uint8_t liste, std::uint32_t ressource) {
    TLigneVueCoursComplexe l;
    l.Vue = vue;
    l.Genre = ressource == 0 ? TGenreLigneVue::Titre : TGenreLigneVue::Entree;
    l.Liste = liste;
    l.Ressource = ressource;
    l.Nombre = 1;
    if (vue == TListeVueCoursComplexe::Pere) CompleterLignePere(e.base, e.Pere, l);
    return l;
  }
  // Paints the line at row rang of the image (label and count columns).
  void Peindre(QImage& image, int rang, const TLigneVueCoursComplexe& l, std::uint32_t couleurPartition = 0) {
    QPainter p(&image);
    const TDessinLigneVue d = DessinLigneVue(l, couleurPartition, false, false);
    const std::string texte = l.Genre == TGenreLigneVue::Titre ? TraduireOuCle(CleTitreListeVue(l.Liste))
                                                                 : LibelleLigneVue(e.base, l, nullptr, 0, false);
    DessinerCelluleVue(p, Libelle(rang), ColonneVueLibelle, texte, l.Nombre, d, Bandes, false);
    DessinerCelluleVue(p, Nombre(rang), ColonneVueNombre, texte, l.Nombre, d, Bandes, false);
  }
  static QRect Libelle(int rang) { return {0, rang * HauteurLigne, LargeurLibelleVue, HauteurLigne}; }
  static QRect Nombre(int rang) { return {LargeurLibelleVue, rang * HauteurLigne, LargeurNombreSeance, HauteurLigne}; }
  // The picture drawn at the right of the label cell as the painter places it, compared pixel
  // by pixel with the picture over white.
  static bool ImageADroite(const QImage& image, int rang, const char* nom) {
    const QImage i = ImageParNom(nom);
    const QRect c = Libelle(rang);
    const QPoint o(c.right() - 2 - i.width() + 1, c.top() + (c.height() - i.height()) / 2);
    QImage attendu(i.size(), QImage::Format_ARGB32);
    attendu.fill(Qt::white);
    QPainter(&attendu).drawImage(0, 0, i);
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (image.pixel(o.x() + x, o.y() + y) != attendu.pixel(x, y)) return false;
    return true;
  }
  // Pixels of the label zone left of the right picture that are plainly red.
  static int PixelsRouges(const QImage& image, int rang) {
    int n = 0;
    const QRect c = Libelle(rang).adjusted(0, 0, -20, 0);
    for (int y = c.top(); y <= c.bottom(); ++y)
      for (int x = c.left(); x <= c.right(); ++x) {
        const QColor q = image.pixelColor(x, y);
        if (q.red() > 160 && q.green() < 90 && q.blue() < 90) ++n;
      }
    return n;
  }
  EcoleCoursComplexe e;
  TCouleursBandesVue Bandes;
};

TEST_F(DessinVuePeinture, LinesPaintTheirMarksWhereComputed) {
  using L = TListeVueCoursComplexe;
  QImage image(LargeurListe, 6 * HauteurLigne, QImage::Format_ARGB32);
  image.fill(Qt::white);
  // Father: the rooms' title, room 1 (in no session), room 0 (in one), a class part.
  Peindre(image, 0, Ligne(L::Pere, ListeFicheSalles, 0));
  Peindre(image, 1, Ligne(L::Pere, ListeFicheSalles, e.ecole.Salles[1]));
  Peindre(image, 2, Ligne(L::Pere, ListeFicheSalles, e.ecole.Salles[0]));
  Peindre(image, 3, Ligne(L::Pere, ListeFichePartiesDeClasse, e.G.at(0)), CouleurPartitionMarquee);
  // Session: room 0 taken at the card's place by a hard-locked course on fortnight A; room 2 free.
  TLigneVueCoursComplexe prise = Ligne(L::Seance, ListeFicheSalles, e.ecole.Salles[0]);
  prise.Seance = e.Seances[0];
  prise.AvecCauses = true;
  prise.QuinzaineCouverte[0] = true;
  prise.Causes[0] =
      TypeDiagnostics::De({DiagOccupeVerrouilleDure, DiagIndisponibiliteDureRessource, DiagDemiJourneeTravaillee});
  Peindre(image, 4, prise);
  TLigneVueCoursComplexe libre = prise;
  libre.Ressource = e.ecole.Salles[2];
  libre.Causes[0] = {};
  Peindre(image, 5, libre);
  KitTest::Enregistrer(image, "DessinVueCoursComplexe");

  EXPECT_TRUE(ImageADroite(image, 1, "PointDExclamation"));
  EXPECT_FALSE(ImageADroite(image, 2, "PointDExclamation"));
  EXPECT_EQ(image.pixel(12, 3 * HauteurLigne + 8), QColor(255, 0, 255).rgb());  // the part's marker
  EXPECT_TRUE(ImageADroite(image, 4, "VerrouRougePetit"));
  EXPECT_GT(PixelsRouges(image, 4), 5);
  EXPECT_EQ(PixelsRouges(image, 5), 0);
  EXPECT_FALSE(ImageADroite(image, 5, "VerrouRougePetit"));
  // Fortnight A's strip in the count column, none for B.
  const int milieu = 4 * HauteurLigne + HauteurLigne / 2;
  EXPECT_EQ(image.pixel(LargeurLibelleVue + 4, milieu), VersQColor(static_cast<TColor>(Bandes.Rouge)).rgb());
  EXPECT_EQ(image.pixel(LargeurLibelleVue + 9, milieu), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(LargeurLibelleVue + 4, milieu + HauteurLigne), QColor(Qt::white).rgb());
  // The half-day picture right of the strips.
  const QImage violet = ImageParNom("DiagFicheCoursViolet");
  QImage attendu(violet.size(), QImage::Format_ARGB32);
  attendu.fill(Qt::white);
  QPainter(&attendu).drawImage(0, 0, violet);
  const QPoint o(LargeurLibelleVue + 12, 4 * HauteurLigne + (HauteurLigne - violet.height()) / 2);
  int differents = 0;
  for (int y = 0; y < violet.height(); ++y)
    for (int x = 0; x < violet.width(); ++x) differents += image.pixel(o.x() + x, o.y() + y) != attendu.pixel(x, y);
  EXPECT_EQ(differents, 0);
}

TEST_F(DessinVuePeinture, DraggedPictureTakesTheTargetColour) {
  for (const auto& [couleur, attendue] : {std::pair{TCouleurGlisserVue::Vert, QColor(0, 128, 0)},
                                          std::pair{TCouleurGlisserVue::Bleu, QColor(0, 0, 255)},
                                          std::pair{TCouleurGlisserVue::Rouge, QColor(255, 0, 0)}}) {
    const QImage i = ImageGlisserVue("Salle 1", couleur, false);
    ASSERT_FALSE(i.isNull());
    EXPECT_EQ(i.pixel(0, 0), QColor(Qt::white).rgb());
    // The darkest pixel of the text is the colour itself.
    QColor plusFonce(Qt::white);
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (i.pixelColor(x, y).lightness() < plusFonce.lightness()) plusFonce = i.pixelColor(x, y);
    EXPECT_EQ(plusFonce.rgb(), attendue.rgb()) << plusFonce.name().toStdString();
  }
}

// The red chevron of a session's rooms: at the right of the cell, 5 pixels from its edge,
// centred vertically; nothing else of the cell is touched.
TEST_F(DessinVuePeinture, TheRoomChevronSitsAtTheRightOfTheCell) {
  const QImage chevron = ImageParNom("ChevronRouge");
  ASSERT_FALSE(chevron.isNull());
  QImage image(120, 30, QImage::Format_ARGB32);
  image.fill(Qt::white);
  const QRect cellule(10, 5, 100, 20);
  {
    QPainter p(&image);
    DessinerChevronSalle(p, cellule);
  }
  const QRect attendu(cellule.right() + 1 - 5 - chevron.width(), cellule.top() + (cellule.height() - chevron.height()) / 2,
                      chevron.width(), chevron.height());
  int rouges = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(Qt::white)) continue;
      EXPECT_TRUE(attendu.contains(x, y)) << x << "," << y;
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++rouges;
    }
  EXPECT_GT(rouges, 5);
}

// A label wider than its cell is cut at its end with "..." and never runs to the cell's edge;
// a short one is written whole.
TEST_F(DessinVuePeinture, ALongLabelIsCutToItsCell) {
  TLigneVueCoursComplexe l = Ligne(TListeVueCoursComplexe::Seance, ListeFicheSalles, e.ecole.Salles[0]);
  TDessinLigneVue d = DessinLigneVue(l, 0, false, false);
  d.Gris = false;
  const auto peindre = [&](const std::string& texte) {
    QImage image(LargeurLibelleVue, HauteurLigne, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DessinerCelluleVue(p, Libelle(0), ColonneVueLibelle, texte, 1, d, Bandes, false);
    return image;
  };
  // Dark pixels in a band of columns.
  const auto sombres = [](const QImage& i, int de, int a) {
    int n = 0;
    for (int x = de; x <= a; ++x)
      for (int y = 0; y < i.height(); ++y) n += i.pixelColor(x, y).lightness() < 128;
    return n;
  };
  const QImage longue = peindre(std::string(40, 'W'));
  KitTest::Enregistrer(longue, "DessinVueCoursComplexe-libelle-coupe");
  const int droite = LargeurLibelleVue - 3;  // the text zone ends 2 pixels inside the cell
  EXPECT_EQ(sombres(longue, droite + 1, LargeurLibelleVue - 1), 0);
  EXPECT_GT(sombres(longue, 2, droite / 2), 10);
  // The cut ends with three dots on the base line: a few dark marks after the last W, where a
  // clipped text would show the strokes of a W.
  int fin = 0;
  for (int x = 0; x < LargeurLibelleVue; ++x)
    if (sombres(longue, x, x) > 0) fin = x;
  EXPECT_LT(sombres(longue, fin - 6, fin), 9);
  EXPECT_GT(sombres(longue, fin - 16, fin - 8), 8);
  const QImage courte = peindre("Wx");
  EXPECT_GT(sombres(courte, 2, 20), 5);
  EXPECT_EQ(sombres(courte, 30, LargeurLibelleVue - 1), 0);
}

}  // namespace
}  // namespace brevanor
