#include <QImage>
#include <cmath>

#include "ui/kit/Commun.h"
#include "ui/kit/charts/ImpressionPrevi.h"

namespace brevanor {
namespace {

using ImpressionPreviKit = KitTest;

constexpr QRgb blanc = 0xFFFFFFFF;

int pixelsDe(const QImage& image, TColor couleur) {
  const QRgb c = VersQColor(couleur).rgb();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
  return n;
}

void semaine(TBVSkinImpressionPrevi& a, int horaires) {
  a.SetItems1({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"});
  std::vector<std::string> h;
  for (int i = 0; i < horaires; ++i) h.push_back(std::to_string(8 + i) + "h");
  a.SetItems2(h);
}

TEST_F(ImpressionPreviKit, TheSheetIsScaledAndCentredInThePanel) {
  TBVSkinImpressionPrevi a;
  a.SetTypeDessin(TTypeDessin::PlancheEtiquettes);
  a.SetNombreX(0);  // an empty sheet
  a.resize(100, 150);
  QImage image = Rendu(a, "apercu-feuille");
  EXPECT_EQ(a.Page.Feuille, (apercu::TCadre{3, 8, 97, 141}));  // 94 x 133
  EXPECT_EQ(image.pixel(50, 70), blanc);
  EXPECT_EQ(image.pixel(4, 71), blanc);
  EXPECT_EQ(image.pixel(95, 9), blanc);
  EXPECT_EQ(image.pixel(51, 139), blanc);
  for (QPoint dehors : {QPoint(2, 70), QPoint(97, 70), QPoint(50, 7), QPoint(50, 141)})
    EXPECT_NE(image.pixel(dehors), blanc) << dehors.x() << "," << dehors.y();
  // The margin lines, dotted in red along the sheet's edges (no margin).
  EXPECT_EQ(image.pixel(3, 8), VersQColor(0x0000FF).rgb());
  EXPECT_EQ(image.pixel(3, 9), blanc);
  // A margin of 20 mm moves the left line in by 20 x 94 / 210, rounded.
  a.SetMargeGauche(20);
  image = Rendu(a, "apercu-marge");
  EXPECT_EQ(image.pixel(3 + 9, 8), VersQColor(0x0000FF).rgb());
  EXPECT_EQ(image.pixel(3 + 9, 9), blanc);
  // No height: only the panel.
  a.SetHauteurPage(0);
  image = Rendu(a, "apercu-sans-page");
  EXPECT_FALSE(a.Page.Dessinee);
  EXPECT_NE(image.pixel(50, 70), blanc);
}

TEST_F(ImpressionPreviKit, OnlyTheDrawnFooterIsShortened) {
  TBVSkinImpressionPrevi a;
  const std::string pied = "Emploi du temps de la classe de 3e A, semaine du 12 janvier";
  a.SetPiedDePage(true);
  a.SetLibellePiedDePage(pied);
  a.resize(100, 150);
  Rendu(a, "apercu-pied-petit");
  EXPECT_LT(a.PiedDessine.size(), pied.size());
  EXPECT_FALSE(a.PiedDessine.empty());
  EXPECT_EQ(pied.compare(0, a.PiedDessine.size(), a.PiedDessine), 0);
  EXPECT_EQ(a.GetLibellePiedDePage(), pied);
  // A larger panel draws the whole text again.
  a.resize(600, 860);
  Rendu(a, "apercu-pied-grand");
  EXPECT_EQ(a.PiedDessine, pied);
  EXPECT_EQ(TBVSkinImpressionPrevi().GetLibellePiedDePage(), "Pied de page");
}

TEST_F(ImpressionPreviKit, GridsFollowTheirCountsAndOptions) {
  TBVSkinImpressionPrevi a;
  a.resize(300, 420);
  semaine(a, 10);
  a.SetAfficheDemiPension(true);
  a.SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurFondUni);
  QImage image = Rendu(a, "apercu-grille");
  const TColor encre = a.GetCouleurFont(), demiPension = a.GetCouleurDemiPension(), fondUni = a.GetCouleurFondUni();
  EXPECT_GT(pixelsDe(image, encre), 100);
  EXPECT_GT(pixelsDe(image, demiPension), 20);
  EXPECT_GT(pixelsDe(image, fondUni), 100);
  // No grid across or down: nothing drawn on the sheet (and no division by zero).
  for (auto [x, y] : {std::pair{0, 1}, std::pair{2, 0}}) {
    a.SetNombreX(x);
    a.SetNombreY(y);
    image = Rendu(a, "apercu-sans-grille");
    EXPECT_EQ(pixelsDe(image, encre), 0) << x << " " << y;
  }
  // Fewer than four time slots: no half-board line.
  a.SetNombreX(1);
  a.SetNombreY(1);
  semaine(a, 3);
  image = Rendu(a, "apercu-trois-horaires");
  EXPECT_EQ(pixelsDe(image, demiPension), 0);
  EXPECT_GT(pixelsDe(image, fondUni), 50);
  // Reading backwards reverses the labels across.
  a.SetSensLectureInverse(true);
  EXPECT_EQ(a.GetItems1().front(), "Vendredi");
  a.SetOrientation(TOrientation::Ordonnee);
  a.SetSensLectureInverse(false);
  EXPECT_EQ(a.GetItems2().front(), "10h");
  EXPECT_EQ(a.GetItems1().front(), "Vendredi");
}

TEST_F(ImpressionPreviKit, APlanningPreviewWithHeaderAndFooter) {
  TBVSkinImpressionPrevi a;
  a.resize(320, 240);
  a.SetFormat(TFormat::Paysage);
  a.SetMargeGauche(10);
  a.SetMargeDroite(10);
  a.SetMargeHaut(8);
  a.SetMargeBas(8);
  semaine(a, 10);
  a.SetNombreX(2);
  a.SetAfficheNomEtablissement(true);
  a.SetAfficheLaDate(true);
  a.SetAfficheLeNumeroPage(true);
  a.SetPiedDePage(true);
  a.SetAfficheDemiPension(true);
  a.SetAfficheRecreationMatin(true);
  a.SetAfficheQuadrillage(true);
  a.SetCommentaireTitre("3e A");
  a.SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurFondMatiere);
  int peint = 0;
  a.OnPaint = [&](QWidget*) { ++peint; };
  const QImage image = Rendu(a, "apercu-emploi-du-temps");
  EXPECT_EQ(peint, 1);
  EXPECT_GT(a.Page.Feuille.Largeur(), a.Page.Feuille.Hauteur());
  // The sample courses: red, blue and green fills in both grids.
  EXPECT_GT(pixelsDe(image, 0x0000FF), 50);
  EXPECT_GT(pixelsDe(image, 0xFF0000), 20);
  EXPECT_GT(pixelsDe(image, 0x008000), 20);
  EXPECT_GT(pixelsDe(image, 0x00FFFF), 10);  // the morning break
  // A planning over the whole area: one grid with every line, no half-board nor break line;
  // the grid-lines option keeps what the dialog set.
  TBVSkinImpressionPrevi planning;
  planning.resize(320, 240);
  semaine(planning, 10);
  planning.SetTypeDessin(TTypeDessin::Planning);
  planning.SetAfficheDemiPension(true);
  const int separees = pixelsDe(Rendu(planning, "apercu-planning"), planning.GetCouleurFont());
  EXPECT_GT(pixelsDe(Rendu(planning, "apercu-planning"), planning.GetCouleurDemiPension()), 20);
  planning.SetAvecGrillesAccolees(true);
  const QImage accolees = Rendu(planning, "apercu-planning-accole");
  EXPECT_GT(pixelsDe(accolees, planning.GetCouleurFont()), separees + 100);
  EXPECT_EQ(pixelsDe(accolees, planning.GetCouleurDemiPension()), 0);
  EXPECT_FALSE(planning.GetAfficheQuadrillage());
  // Labels of a label sheet: three across, two down, each framed.
  a.SetTypeDessin(TTypeDessin::PlancheEtiquettes);
  a.SetNombreX(3);
  a.SetNombreY(2);
  a.LargeurEtiquette = 70;
  a.HauteurEtiquette = 40;
  a.EcartHorizontal = 5;
  const QImage etiquettes = Rendu(a, "apercu-etiquettes");
  const apercu::TCadre& z = a.Imprimable;
  const int l = static_cast<int>(std::lround(70 * a.Page.Echelle));
  EXPECT_EQ(etiquettes.pixel(z.Left + 2 + l / 2, z.Top + 2), VersQColor(a.GetCouleurFont()).rgb());
  EXPECT_EQ(etiquettes.pixel(z.Left + 2 + l / 2, z.Top + 6), blanc);
}

}  // namespace
}  // namespace brevanor
