// The diagnostic legend window opened headless beside a course card over a placement base made
// through the product's orders: its captions and rows bound from the model, its squares in the
// availability-type palette as painted, its place beside the card on the kit's monitors and the
// source told when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "engine/search/OutilsStrategies.h"
#include "model/reference/TypesDispo.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheLegende.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TSourceLegendeEssai : public IDiagnosticLegendable {
 public:
  explicit TSourceLegendeEssai(bool semaine) : Semaine(semaine) {}
  void LegendeFermee() override { ++Fermetures; }
  bool ConcerneSemaine() override { return Semaine; }
  bool Semaine;
  int Fermetures = 0;
};

class FicheLegendeTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Kit->Moniteurs = {{{0, 0, 1600, 900}, {0, 0, 1600, 900}}};
    InstallerApplicationKit(&ApplicationKit);
  }
  void TearDown() override {
    Fiche.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheLegendeDiagnostic& Ouvrir() {
    Fiche.reset(TFicheLegendeDiagnostic::Creer(contexte, nullptr));
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  QPoint Point(const QWidget* w, QPoint local) const { return w->mapTo(Fiche.get(), local); }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  std::unique_ptr<TFicheLegendeDiagnostic> Fiche;
};

}  // namespace

// A source of a given week: both subject rows, the third comment shown, the squares painted in
// the palette's colours, and the legend left of the card, top aligned.
TEST_F(FicheLegendeTest, OuverteLibellesLignesEtCarresPeints) {
  TSourceLegendeEssai source(true);
  TFicheLegendeDiagnostic& f = Ouvrir();
  const QRect carte(900, 300, 200, 150);
  f.Montrer(&source, carte, true);
  EXPECT_EQ(f.Caption(), Texte("FicLegendeDiagnosticContraintesPrisesEnCompte"));
  EXPECT_EQ(f.LabelMatiere->Caption(), Texte("FicLegendeDiagnosticMatiere"));
  EXPECT_EQ(f.LabelRessourcePlus->Caption(), "+");
  EXPECT_EQ(f.LabelProfesseurAbsent->Caption(), " " + Texte("FicLegendeDiagnosticRessourceAbsente"));
  EXPECT_EQ(f.ListeLegendeMatiere->RowCount(), 2);
  EXPECT_EQ(f.ListeLegendeRessource->RowCount(), 9);
  EXPECT_TRUE(f.PanelCommentaire3Ressource->isVisible());
  EXPECT_EQ(f.ListeLegendeMatiere->height(), 2 * (f.ListeLegendeMatiere->DefaultRowHeight() + f.ListeLegendeMatiere->ListLineWidth()));
  EXPECT_EQ(f.ClientHeight(), f.ListeLegendeRessource->geometry().bottom() + 1);
  EXPECT_EQ(f.geometry().right() + 1, carte.left()) << "left of the card";
  EXPECT_EQ(f.y(), carte.top());
  const auto [c1, c2] = LargeursColonnesLegende(f.PanelLegendeDiagnostic->width() - 12);
  EXPECT_EQ(f.ListeLegendeRessource->GetLargeurColonneNommee("1"), c1);
  EXPECT_EQ(f.ListeLegendeRessource->GetLargeurColonneNommee("2"), c2);

  const QImage image = KitTest::Rendu(f, "FicheLegendeDiagnostic");
  const int h = f.ListeLegendeMatiere->DefaultRowHeight() + f.ListeLegendeMatiere->ListLineWidth();
  const QColor vert = VersQColor(CouleurTypeDispoVert(contexte));
  const QColor rouge = VersQColor(CouleurTypeDispoRouge(contexte));
  const QColor orange = VersQColor(CouleurTypeDispoOrange(contexte));
  for (TZoKStringList* liste : {f.ListeLegendeMatiere, f.ListeLegendeRessource}) {
    EXPECT_EQ(QColor(image.pixel(Point(liste, {6, h / 2}))), vert) << liste->objectName().toStdString();
    EXPECT_EQ(QColor(image.pixel(Point(liste, {c1 + 6, h / 2}))), rouge);
    EXPECT_EQ(QColor(image.pixel(Point(liste, {c1 + 18, h / 2}))), orange);
    EXPECT_GT(PixelsSombres(image, QRect(Point(liste, {14, 0}), QSize(c1 - 20, h))), 10) << "the text is painted";
  }
  EXPECT_GT(PixelsSombres(image, QRect(Point(f.LabelMatiere, {0, 0}), f.LabelMatiere->size())), 20);
  // The entries that span (rows 1 and 8 of the resources) are painted, in the last row too.
  for (int ligne : {1, 8})
    EXPECT_GT(PixelsSombres(image, QRect(Point(f.ListeLegendeRessource, {14, ligne * h}), QSize(c1 - 14, h - 1))), 10)
        << ligne;
  EXPECT_LE(Point(f.ListeLegendeRessource, {0, 9 * h}).y(), image.height()) << "the last row is not cut";
  // The pictures of the entries, each drawn one pixel inside its square: the middle of each tile
  // is its colour (the subject's public holiday, the site and the resource's maximum, the fortnight
  // courses of one subject).
  const struct {
    TZoKStringList* Liste;
    int Ligne, X;
    QColor Couleur;
  } tuiles[] = {{f.ListeLegendeMatiere, 1, 7, QColor(220, 30, 30)},
                {f.ListeLegendeRessource, 2, 7, QColor(255, 160, 200)},
                {f.ListeLegendeRessource, 2, c1 + 7, QColor(255, 230, 60)},
                {f.ListeLegendeRessource, 8, 7, QColor(220, 30, 30)}};
  for (const auto& t : tuiles)
    EXPECT_EQ(QColor(image.pixel(Point(t.Liste, {t.X, t.Ligne * h + 7}))), t.Couleur)
        << t.Liste->objectName().toStdString() << " " << t.Ligne << " " << t.X;
}

// A source of no given week: one subject row, the third comment hidden; the close tells the
// source once and releases it.
TEST_F(FicheLegendeTest, SourceSansSemaineEtFermeture) {
  TSourceLegendeEssai source(false);
  TFicheLegendeDiagnostic& f = Ouvrir();
  f.Montrer(&source, QRect(900, 300, 200, 150), true);
  EXPECT_EQ(f.ListeLegendeMatiere->RowCount(), 1);
  EXPECT_EQ(f.ListeLegendeMatiere->height(), f.ListeLegendeMatiere->DefaultRowHeight() + f.ListeLegendeMatiere->ListLineWidth());
  EXPECT_FALSE(f.PanelCommentaire3Ressource->isVisible());
  EXPECT_EQ(f.ClientHeight(), f.ListeLegendeRessource->geometry().bottom() + 1);
  f.close();
  EXPECT_EQ(source.Fermetures, 1);
  EXPECT_EQ(f.Modele().SourceCourante(), nullptr);
  f.Montrer(&source, QRect(900, 300, 200, 150), false);
  f.Cacher();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(source.Fermetures, 2);
}

// Shown again: one that does not overlap the new card stays; one that does is placed again. A
// card at the monitor's left edge gets it below, or above near the monitor's bottom.
TEST_F(FicheLegendeTest, PlaceeDeNouveauSeulementSurLaCarte) {
  TSourceLegendeEssai source(true);
  TFicheLegendeDiagnostic& f = Ouvrir();
  f.Montrer(&source, QRect(900, 300, 200, 150), true);
  const QPoint avant = f.pos();
  f.Montrer(&source, QRect(1300, 600, 100, 80), false);
  EXPECT_EQ(f.pos(), avant) << "no overlap: stays";
  f.Montrer(&source, QRect(500, 350, 200, 60), false);
  EXPECT_EQ(f.pos(), QPoint(500, 410)) << "overlapping, no room on the left: below";
  f.Montrer(&source, QRect(0, 100, 200, 60), true);
  EXPECT_EQ(f.pos(), QPoint(0, 160)) << "at the left edge: below";
  const int hauteur = f.height();
  f.Montrer(&source, QRect(0, 880, 200, 20), true);
  EXPECT_EQ(f.pos(), QPoint(0, 880 - hauteur)) << "near the bottom: above";
}
