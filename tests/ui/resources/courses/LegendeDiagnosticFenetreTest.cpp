// The period bar and the diagnostic legend strip painted offscreen on a base with a calendar
// of two periods: colours, hatching and frames of the bar, the strip's pictures, brackets,
// hints and width read at computed points.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsCalendriers.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/BarrePeriodes.h"
#include "ui/resources/courses/LegendeDiagnostic.h"

namespace brevanor::test {
namespace {

constexpr TColor rougeT1 = 0x000000DD, bleuT2 = 0x00DD0000;

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class LegendeFenetreEssai : public FichesCoursEssai {
 protected:
  void SetUp() override {
    FichesCoursEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    calendrier = CalendrierEssai(base, 1);
    ASSERT_NE(calendrier, 0u);
    for (auto [libelle, semaines, couleur, cloturee, n] :
         {std::tuple{"T1", TypeDomaineHebdomadaire::Intervalle(1, 20), rougeT1, false, &t1},
          std::tuple{"T2", TypeDomaineHebdomadaire::Intervalle(21, 52), bleuT2, true, &t2}}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, n)) << TexteResultat(r);
      Liberer(r);
      ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, alternance, *n, calendrier));
      TypePeriode p;
      ASSERT_TRUE(TPeriode::LireArticle(base, *n, p));
      p.Couleur = couleur;
      p.EstCloturee = cloturee ? 1 : 0;
      ASSERT_TRUE(TypeQo::Modifier(TablePeriodes(base)->Curseur(), *n, &p));
    }
  }
  TypeCours CoursSurT2() const {
    TypeCours c = Lire(simple);
    c.Calendrier = calendrier;
    c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(21, 30);
    return c;
  }
  // The bar drawn into an image of 40 x 10 filled with magenta.
  QImage Barre(const TypeCours& c, bool hachurer, bool relever) const {
    QImage image(40, 10, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    DessinerPeriodesCours(base, c, p, TRect{0, 0, 31, 10}, hachurer, relever);
    return image;
  }

  std::uint32_t calendrier = 0, t1 = 0, t2 = 0;
};

TEST_F(LegendeFenetreEssai, LaBarreDesPeriodesDUnCours) {
  const auto periodes = PeriodesBarreCours(base, CoursSurT2());
  ASSERT_TRUE(periodes.has_value());
  ASSERT_EQ(periodes->size(), 2u);
  const int iT2 = periodes->at(0).Couleur == bleuT2 ? 0 : 1;
  ASSERT_EQ(periodes->at(std::size_t(iT2)).Couleur, bleuT2);
  const TRect r{0, 0, 31, 10};
  const QImage plate = Barre(CoursSurT2(), false, false);
  KitTest::Enregistrer(plate, "barre-periodes-plate");
  for (int i = 0; i < 2; ++i) {
    const TRect cellule = CellulePeriode(r, 2, 0, i);
    const QColor attendu = VersQColor(i == iT2 ? bleuT2 : BlancPeriode);
    EXPECT_EQ(Pixel(plate, cellule.Left + 3, 5), attendu) << i;
  }
  EXPECT_EQ(Pixel(plate, 30, 5), QColor(Qt::white));   // the rest of the rectangle
  EXPECT_EQ(Pixel(plate, 35, 5), QColor(Qt::magenta));  // outside it
  // Hatched: black lines over the closed period T2 only.
  const QImage hachuree = Barre(CoursSurT2(), true, false);
  auto noirs = [&](const TRect& c) {
    int n = 0;
    for (int y = c.Top; y < c.Bottom; ++y)
      for (int x = c.Left; x < c.Right; ++x) n += Pixel(hachuree, x, y) == QColor(Qt::black);
    return n;
  };
  EXPECT_GT(noirs(CellulePeriodeHachuree(r, 2, iT2)), 0);
  EXPECT_EQ(noirs(CellulePeriode(r, 2, 0, 1 - iT2)), 0);
  // Raised: the cell of the active period met gets a frame, black on its right edge.
  const QImage relevee = Barre(CoursSurT2(), false, true);
  KitTest::Enregistrer(relevee, "barre-periodes-relevee");
  const TRect cellule = CellulePeriodeRelevee(r, 2, 1, iT2);
  EXPECT_EQ(Pixel(relevee, cellule.Right - 1, 5), QColor(Qt::black));
  EXPECT_EQ(Pixel(relevee, cellule.Left + 3, 5), VersQColor(bleuT2));
  // No calendar: nothing drawn.
  TypeCours sans = CoursSurT2();
  sans.Calendrier = 0;
  EXPECT_FALSE(PeriodesBarreCours(base, sans).has_value());
  EXPECT_EQ(Pixel(Barre(sans, true, true), 5, 5), QColor(Qt::magenta));
}

// The strip's parent, which keeps the presses the strip passes on.
class TParentLegende : public QWidget {
 public:
  std::vector<QPoint> Appuis;

 protected:
  void mousePressEvent(QMouseEvent* e) override { Appuis.push_back(e->position().toPoint()); }
};

TEST_F(LegendeFenetreEssai, LaBandeDeLegendePeinteHorsEcran) {
  TParentLegende parent;
  parent.resize(120, 40);
  auto* bande = new TAffichageDiagnostic(&parent);
  bande->Base = base;
  bande->setGeometry(0, 0, 10, 19);
  bande->SetGenreListe(GLD_Professeurs);
  bande->SetAfficherPeriodes(true);
  bande->SetAfficherOccupation(true);
  bande->SetNombreImagesCauses(3);
  // Three periods in the base: a box of 31 pixels; 10 for the occupation, 8 a cause picture.
  EXPECT_EQ(TPeriode::Nombre(base), 3u);
  EXPECT_EQ(bande->width(), 31 + 10 + 3 * 8);
  EXPECT_EQ(bande->height(), 19);
  EXPECT_EQ(bande->BoitePeriodes()->toolTip(), QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticPeriodeProf")));

  bande->SetCouleursPeriodes(1, {rougeT1, bleuT2});
  bande->SetCausesImages(TypeDiagnostics::De({13, 4, 8, 47}));
  bande->SetCausesAssouplies(TypeDiagnostics::De({20}));
  bande->SetCausesOccupation(TypeDiagnostics::De({47, 48}));
  parent.show();
  const QImage image = KitTest::Rendu(parent, "legende-diagnostic");

  // The periods box at (0, 2), cells of 15 less one pixel.
  EXPECT_EQ(Pixel(image, 5, 9), VersQColor(rougeT1));
  EXPECT_EQ(Pixel(image, 20, 9), VersQColor(bleuT2));
  EXPECT_EQ(Pixel(image, 14, 9), QColor(Qt::white));
  // The occupation picture at (31, 4): the green lock only.
  EXPECT_EQ(bande->ImageOccupation()->NomImage(), "VerrouVertPetit");
  EXPECT_EQ(bande->ImageOccupation()->Indication(),
            QString::fromStdString(TraduireOuCle("FicRubriProfOccupeCoursVerrouVert")));
  EXPECT_EQ(Pixel(image, 33, 11), QColor(20, 130, 50));
  // Cause picture 0 at x = 36: the break, softened only, bracketed.
  TImageDiagnostic* recreation = bande->ImageCause(0);
  EXPECT_TRUE(recreation->Encadree());
  EXPECT_EQ(recreation->Indication(), QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticRecreation")));
  EXPECT_EQ(Pixel(image, 36, 2 + 5), QColor(Qt::black));
  EXPECT_EQ(Pixel(image, 36 + 4, 2 + 4), QColor(170, 110, 60));
  // Picture 1 at x = 44: the worked half-days, hard, no brackets.
  EXPECT_FALSE(bande->ImageCause(1)->Encadree());
  EXPECT_EQ(bande->ImageCause(1)->NomImage(), "DiagFicheCoursViolet");
  EXPECT_EQ(Pixel(image, 44, 2 + 5), QColor(96, 54, 120));
  EXPECT_EQ(Pixel(image, 44 + 4, 2 + 4), QColor(160, 90, 200));
  // Picture 2 at x = 52: the Q maximum alone; 47 is not a cause picture's.
  EXPECT_EQ(bande->ImageCause(2)->Causes(), TypeDiagnostics::De({4, 8}));
  EXPECT_EQ(bande->ImageCause(2)->Indication(),
            QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticMaxHoraireRessourceJournee")));
  EXPECT_EQ(Pixel(image, 52 + 4, 2 + 4), QColor(255, 230, 60));

  // A left press passes to the parent below the strip.
  QTest::mousePress(bande, Qt::LeftButton, {}, QPoint(3, 4));
  QTest::mouseRelease(bande, Qt::LeftButton, {}, QPoint(3, 4));
  EXPECT_EQ(parent.Appuis, (std::vector<QPoint>{QPoint(3, 4 + 19)}));

  // Fewer pictures, aligned on the right: the right edge stays; the same number again changes
  // nothing.
  bande->AligneADroite = true;
  const int droite = bande->x() + bande->width();
  bande->SetNombreImagesCauses(0);
  EXPECT_EQ(bande->width(), 31 + 10);
  EXPECT_EQ(bande->x() + bande->width(), droite);
  EXPECT_EQ(bande->ImageCause(0), nullptr);
  bande->SetNombreImagesCauses(0);
  EXPECT_EQ(bande->width(), 31 + 10);
}

TEST_F(LegendeFenetreEssai, LesIndisponibilitesEtLesImagesParGenre) {
  TAffichageDiagnostic bande;
  bande.setGeometry(0, 0, 10, 19);
  bande.SetGenreListe(GLD_Salles);
  bande.SetAfficherIndisposCours(true);
  bande.SetAfficherIndisposRessource(true);
  bande.SetAfficherCapaciteSalle(true);
  EXPECT_EQ(bande.width(), 10 + 10 + 7);
  // Course unavailability: set 1 only; the picture of the other index is emptied.
  bande.SetCausesIndisposCours(2, TypeDiagnostics::De({42, 3}));
  EXPECT_EQ(bande.ImageIndisposCours(0)->Causes(), TypeDiagnostics::De({42}));
  bande.SetCausesIndisposCours(1, TypeDiagnostics::De({43}));
  EXPECT_TRUE(bande.ImageIndisposCours(0)->Causes().EstVide());
  EXPECT_EQ(bande.ImageIndisposCours(1)->Causes(), TypeDiagnostics::De({43}));
  EXPECT_EQ(bande.ImageIndisposCours(1)->NomImage(), "DiagFicheCoursDemiIndispo");
  EXPECT_EQ(bande.ImageIndisposCours(1)->Image().size(), QSize(5, 11));
  // Resource unavailability: the named set only.
  bande.SetCausesIndisposRessource(2, TypeDiagnostics::De({44, 47}));
  bande.SetCausesIndisposRessource(0, TypeDiagnostics::De({2}));
  EXPECT_EQ(bande.CausesIndisposRessource(0), TypeDiagnostics::De({2}));
  EXPECT_EQ(bande.CausesIndisposRessource(1), TypeDiagnostics::De({44}));
  EXPECT_EQ(bande.ImageIndisposRessource(1)->Indication(),
            QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticIndispoSalle")));
  // Switching one part off frees only its pictures.
  bande.SetAfficherIndisposCours(false);
  EXPECT_EQ(bande.ImageIndisposCours(0), nullptr);
  EXPECT_NE(bande.ImageIndisposRessource(1), nullptr);
  EXPECT_EQ(bande.width(), 10 + 7);
  // The chevron's hint; the no-lesson picture has no hint in a subject row.
  EXPECT_EQ(bande.ImageChevron()->Indication(),
            QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticCapaSalleInsuffisante")));
  EXPECT_EQ(bande.ImageChevron()->Image().size(), QSize(7, 11));
  // The no-lesson and the badly-specified pictures share their place; each goes with its part.
  TAffichageDiagnostic profs;
  profs.setGeometry(0, 0, 10, 19);
  profs.SetGenreListe(GLD_Professeurs);
  profs.SetAfficherAucuneSeance(true);
  profs.SetAfficherCoursPersoMalPrecise(true);
  EXPECT_EQ(profs.width(), 15);
  // Its 15-pixel place, the picture centred on the row's height.
  const QImage exclamation = ImageParNom("PointDExclamation");
  EXPECT_EQ(TAffichageDiagnostic::LargeurImageExclamation(), exclamation.width());
  EXPECT_EQ(profs.ImageAucuneSeance()->NomImage(), "PointDExclamation");
  EXPECT_EQ(profs.ImageAucuneSeance()->geometry(), QRect(0, (19 - exclamation.height()) / 2, 15, 15));
  EXPECT_EQ(profs.ImageAucuneSeance()->Indication(),
            QString::fromStdString(TraduireOuCle("FicLegendeDiagnosticAucuneSeanceAvecProf")));
  profs.SetAfficherAucuneSeance(false);
  ASSERT_NE(profs.ImageAucuneSeance(), nullptr);
  EXPECT_EQ(profs.ImageAucuneSeance()->NomImage(), "CoursPersoMalPrecise");
  EXPECT_EQ(profs.width(), 15);
  TAffichageDiagnostic matieres;
  matieres.SetGenreListe(GLD_Matieres);
  matieres.SetAfficherAucuneSeance(true);
  EXPECT_TRUE(matieres.ImageAucuneSeance()->Indication().isEmpty());
  EXPECT_TRUE(matieres.ImageAucuneSeance()->NomImage().empty());
  EXPECT_EQ(matieres.width(), 15);
}

}  // namespace
}  // namespace brevanor::test
