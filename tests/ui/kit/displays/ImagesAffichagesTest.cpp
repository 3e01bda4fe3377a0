// The button pictures of the displays (data/ui/images/Affichage*.png): found by name, a strip
// of five square frames that the display buttons read state by state, one motif per name, and
// a contact sheet of them all on the work groups' colours.
#include <QPainter>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "ui/kit/Images.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Onglets.h"

using namespace brevanor;

namespace {

// Every picture named by the work groups' display tables.
constexpr std::array NomsImagesAffichages = {
    "AffichageListe", "AffichageContrainteMatiere", "AffichagePoidsPedagogique", "AffichagePlanning",
    "AffichageContrainteRessource", "AffichageEmploiDuTemps", "AffichageListeDesCoursDeRessource",
    "AffichageDecompteHoraire", "AffichageFiche", "AffichageFicheVS", "AffichageGroupe", "AffichageCoordinateur",
    "AffichageParties", "AffichageEquipePedagogique", "AffichageLienEntreParties", "AffichageEleve",
    "AffichageResponsables", "AffichageRechercheSalle", "AffichageSaisie", "AffichageStatistiques",
    "AffichageTableau", "AffichageCoursNonAssures", "AffichageLettreType", "AffichageSMSType",
    "AffichageParametres", "AffichageRemplacement", "AffichageZOKActualise", "AffichagePlanningHebdomadaire",
    "AffichageModificationZOK", "AffichageDebutDesCours", "AffichageClasseLibre",
    "AffichagePermanenceJournaliere", "AffichageDesiderata", "AffichageGrille"};

constexpr int CoteCadre = 18;  // the width the tab strip keeps for each display button
enum { CadreNormal, CadreInactif, CadrePresse, CadreEnfonce, CadreSurvole };

QImage CadreDe(const QImage& bande, int cadre) { return bande.copy(cadre * CoteCadre, 0, CoteCadre, CoteCadre); }

bool Opaque(QRgb c) { return qAlpha(c) == 255; }

// The first opaque pixel of a frame, row by row.
QPoint PremierOpaque(const QImage& cadre) {
  for (int y = 0; y < cadre.height(); ++y)
    for (int x = 0; x < cadre.width(); ++x)
      if (Opaque(cadre.pixel(x, y))) return {x, y};
  return {-1, -1};
}

class ImagesAffichages : public AffichagesTest {};

}  // namespace

TEST_F(ImagesAffichages, EveryDisplayPictureIsFoundByNameAsFiveSquareFrames) {
  for (const char* nom : NomsImagesAffichages) {
    EXPECT_TRUE(RessourcePresente(nom, TGenreRessource::Image)) << nom;
    EXPECT_EQ(ImageParNom(nom).size(), QSize(5 * CoteCadre, CoteCadre)) << nom;
    // As the work groups load it: through the work-group set's cache, once.
    const QImage* image = Groupes->Image(nom);
    ASSERT_NE(image, nullptr) << nom;
    EXPECT_EQ(image->size(), QSize(5 * CoteCadre, CoteCadre)) << nom;
    EXPECT_EQ(Groupes->Image(nom), image) << nom;
  }
  EXPECT_TRUE(Traces.empty()) << Traces.front();
}

TEST_F(ImagesAffichages, TheFramesAreTheButtonStatesOnATransparentGround) {
  for (const char* nom : NomsImagesAffichages) {
    const QImage bande = ImageParNom(nom);
    ASSERT_EQ(bande.size(), QSize(5 * CoteCadre, CoteCadre)) << nom;
    // Opaque or transparent only, and never the buttons' transparent fuchsia, so that no
    // pixel of the motif is punched out or fringed on the strip's colour.
    for (int y = 0; y < bande.height(); ++y)
      for (int x = 0; x < bande.width(); ++x) {
        const QRgb c = bande.pixel(x, y);
        ASSERT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << nom << " " << x << "," << y;
        ASSERT_FALSE(Opaque(c) && (c & 0xFFFFFFu) == 0xFF00FFu) << nom << " " << x << "," << y;
      }
    std::array<QImage, 5> cadres;
    for (int k = 0; k < 5; ++k) {
      cadres[k] = CadreDe(bande, k);
      EXPECT_NE(PremierOpaque(cadres[k]).x(), -1) << nom << " frame " << k << " is empty";
    }
    // The strip's colour shows around the motif, except on the current display's plate.
    for (int k : {CadreNormal, CadreInactif, CadrePresse, CadreSurvole}) {
      bool transparent = false;
      for (int y = 0; y < CoteCadre; ++y)
        for (int x = 0; x < CoteCadre; ++x) transparent = transparent || !Opaque(cadres[k].pixel(x, y));
      EXPECT_TRUE(transparent) << nom << " frame " << k;
    }
    EXPECT_TRUE(Opaque(cadres[CadreEnfonce].pixel(1, CoteCadre / 2))) << nom;
    // The last row and column stay free, so that the pressed frame, sunk by one pixel, keeps
    // the whole motif.
    for (int i = 0; i < CoteCadre; ++i) {
      EXPECT_FALSE(Opaque(cadres[CadreNormal].pixel(i, CoteCadre - 1))) << nom << " " << i;
      EXPECT_FALSE(Opaque(cadres[CadreNormal].pixel(CoteCadre - 1, i))) << nom << " " << i;
    }
    // Disabled is grey; the normal frame has colour.
    bool couleur = false;
    for (int y = 0; y < CoteCadre; ++y)
      for (int x = 0; x < CoteCadre; ++x) {
        const QRgb g = cadres[CadreInactif].pixel(x, y), c = cadres[CadreNormal].pixel(x, y);
        if (Opaque(g)) {
          EXPECT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << nom << " " << x << "," << y;
        }
        couleur = couleur || (Opaque(c) && (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)));
      }
    EXPECT_TRUE(couleur) << nom;
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_NE(cadres[a], cadres[b]) << nom << " frames " << a << " and " << b;
  }
}

TEST_F(ImagesAffichages, EachDisplayHasAMotifOfItsOwn) {
  std::vector<QImage> motifs;
  for (const char* nom : NomsImagesAffichages) motifs.push_back(CadreDe(ImageParNom(nom), CadreNormal));
  for (std::size_t i = 0; i < motifs.size(); ++i)
    for (std::size_t j = i + 1; j < motifs.size(); ++j)
      EXPECT_NE(motifs[i], motifs[j]) << NomsImagesAffichages[i] << " and " << NomsImagesAffichages[j];
}

TEST_F(ImagesAffichages, TheTabStripShowsEachDisplayInItsStateAndTheMenuTheHotFrame) {
  const QImage* liste = Groupes->Image("AffichageListe");
  const QImage* edt = Groupes->Image("AffichageEmploiDuTemps");
  D1->SetImage(liste);
  D2->SetImage(edt);
  G1->InitialiserJeuxCouleurs(JeuCouleursPredefini(3));
  (void)T1->Activer(true, 0);
  (void)D2->Activer(true, 0);
  TBVControleOngletsEtAffichages strip;
  strip.resize(400, 39);
  strip.AffecterOnglets(G1->Onglets());
  ASSERT_EQ(strip.Boutons.size(), 2u);
  const QImage rendu = KitTest::Rendu(strip, "onglets-images-affichages");
  // Each button is one frame; D1 shows its normal frame, the current D2 its down frame.
  const struct {
    TBVFlatBoutonImageOptim* Bouton;
    const QImage* Image;
    int Cadre;
  } cas[] = {{strip.Boutons[0], liste, CadreNormal}, {strip.Boutons[1], edt, CadreEnfonce}};
  for (const auto& c : cas) {
    EXPECT_EQ(c.Bouton->size(), QSize(CoteCadre, CoteCadre));
    const QImage cadre = CadreDe(*c.Image, c.Cadre);
    const QPoint p = PremierOpaque(cadre);
    ASSERT_NE(p.x(), -1);
    EXPECT_EQ(rendu.pixel(c.Bouton->pos() + p), cadre.pixel(p)) << c.Cadre;
  }
  // Transparent around the normal motif: what lies under the button shows through.
  const QPoint coin = strip.Boutons[0]->pos() + QPoint(CoteCadre - 1, CoteCadre - 1);
  strip.Boutons[0]->hide();
  QImage dessous(strip.size(), QImage::Format_ARGB32);
  strip.render(&dessous);
  EXPECT_EQ(rendu.pixel(coin), dessous.pixel(coin));
  // The menu entry of a display shows its hot frame, transparent where the frame is.
  const QImage* menu = D1->ImageMenu();
  ASSERT_NE(menu, nullptr);
  const QImage chaud = CadreDe(*liste, CadreSurvole);
  ASSERT_EQ(menu->size(), chaud.size());
  const QPoint p = PremierOpaque(chaud);
  EXPECT_EQ(menu->pixel(p), chaud.pixel(p));
  EXPECT_EQ(qAlpha(menu->pixel(0, 0)), 0);
}

namespace {

// All the display pictures, each on the middle colour of a work-group colour set: the name,
// the five frames at twice their size and at their own.
class TPlancheImages : public QWidget {
 public:
  static constexpr int Colonnes = 2, HauteurLigne = 44, LargeurNom = 240, Echelle = 2;
  static constexpr int LargeurColonne = LargeurNom + Echelle * 5 * CoteCadre + 16 + 5 * CoteCadre + 16;
  TPlancheImages() {
    const int lignes = (int(NomsImagesAffichages.size()) + Colonnes - 1) / Colonnes;
    resize(Colonnes * LargeurColonne, lignes * HauteurLigne);
  }
  static QRect Case(int i) {
    return {(i % Colonnes) * LargeurColonne, (i / Colonnes) * HauteurLigne, LargeurColonne, HauteurLigne};
  }
  static QColor Fond(int i) { return VersQColor(JeuCouleursPredefini(i % NombreJeuxCouleurs).Moyen1); }
  // Where the pixel (x, y) of frame k of picture i is drawn, at twice its size.
  static QPoint Point(int i, int k, QPoint p) {
    const QRect c = Case(i);
    return {c.x() + LargeurNom + Echelle * (k * CoteCadre + p.x()), c.y() + 4 + Echelle * p.y()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int i = 0; i < int(NomsImagesAffichages.size()); ++i) {
      const QRect c = Case(i);
      p.fillRect(c, Fond(i));
      p.setPen(Qt::black);
      p.drawText(c.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, NomsImagesAffichages[i]);
      QImage bande;
      DessinerSurFondTransparent(ImageParNom(NomsImagesAffichages[i]), bande, 0xFF00FF);
      const int x = c.x() + LargeurNom;
      p.drawImage(QRect(x, c.y() + 4, Echelle * bande.width(), Echelle * bande.height()), bande);
      p.drawImage(x + Echelle * bande.width() + 16, c.y() + 4 + CoteCadre / 2, bande);
    }
  }
};

}  // namespace

TEST_F(ImagesAffichages, AContactSheetShowsEveryPictureOnTheWorkGroupColours) {
  TPlancheImages planche;
  const QImage rendu = KitTest::Rendu(planche, "images-affichages");
  for (int i = 0; i < int(NomsImagesAffichages.size()); ++i) {
    const QImage bande = ImageParNom(NomsImagesAffichages[i]);
    for (int k = 0; k < 5; ++k) {
      const QImage cadre = CadreDe(bande, k);
      const QPoint p = PremierOpaque(cadre);
      ASSERT_NE(p.x(), -1);
      EXPECT_EQ(rendu.pixel(TPlancheImages::Point(i, k, p)), cadre.pixel(p)) << NomsImagesAffichages[i] << " " << k;
    }
    EXPECT_EQ(rendu.pixelColor(TPlancheImages::Point(i, CadreNormal, {CoteCadre - 1, CoteCadre - 1})),
              TPlancheImages::Fond(i))
        << NomsImagesAffichages[i];
  }
}
