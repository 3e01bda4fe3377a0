// The titles of the course list's columns on a kit list offscreen: the catalogue's long title
// when it fits, else its short one; the teacher title centred over both fixed rows, the state
// title 2 pixels below the top of its cell.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/courses/ColonnesCours.h"

namespace brevanor::test {

namespace {

// The box (left, top, right, bottom; right and bottom excluded) of the dark pixels of a zone.
TRect titresBoite(const QImage& image, const TRect& z) {
  TRect b{z.Right, z.Bottom, z.Left, z.Top};
  for (int y = z.Top; y < z.Bottom; ++y)
    for (int x = z.Left; x < z.Right; ++x)
      if (qGray(image.pixel(x, y)) < 110) {
        b.Left = std::min(b.Left, x);
        b.Right = std::max(b.Right, x + 1);
        b.Top = std::min(b.Top, y);
        b.Bottom = std::max(b.Bottom, y + 1);
      }
  return b;
}

}  // namespace

class TitresColonnesCoursEssai : public KitTest {};

TEST_F(TitresColonnesCoursEssai, LongTitleWhenItFitsCentredOverTheFixedRowsStateTitleBelowTheTop) {
  TCatalogueColonnesMemoire catalogue;
  for (const auto& [colonne, court, long_] :
       {std::tuple{ColCoursProf, "Prof.", "Professeurs du cours"}, std::tuple{ColCoursEtat, "Et.", "Etat du cours"}}) {
    TLigneCatalogueColonne l;
    l.Genre = 0;
    l.NumeroListe = ListeCours;
    l.Identifiant = ColonnesCours[colonne].Identifiant;
    l.TitreCourt = court;
    l.TitreLong = long_;
    ASSERT_TRUE(catalogue.Ajouter(l));
  }
  for (const int largeur : {220, 60}) {
    TZoKStringList liste;
    const auto titre = [&](std::uint8_t colonne) {
      return [&catalogue, colonne](TZoKCustomList* l, int c, int, TListZoKDrawState, TRect& rect) {
        l->Canevas()->setBrush(Qt::white);
        l->Canevas()->setPen(Qt::black);
        EXPECT_TRUE(DessinerTitreColonneCours(l, &catalogue, 0, colonne, c, rect));
      };
    };
    liste.AjouterColonne("ColCoursProf", largeur, {}, {}, {}, {}, titre(ColCoursProf));
    liste.AjouterColonne("ColCoursEtat", 120, {}, {}, {}, {}, titre(ColCoursEtat));
    liste.SetFixedCols(0);
    liste.SetRowCount(3);
    liste.SetFixedRows(2);
    liste.SetDefaultRowHeight(20);
    liste.resize(largeur + 120 + 20, 80);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    const QImage image = KitTest::Rendu(liste, largeur == 220 ? "titres-cours-larges" : "titres-cours-etroits");
    QFont gras = liste.font();
    gras.setBold(true);
    const QFontMetrics m(gras);

    const TRect haut = liste.RectangleDeCellule(0, 0), bas = liste.RectangleDeCellule(0, 1);
    const TRect zone{haut.Left + 3, haut.Top + 2, haut.Right - 3, bas.Bottom - 2};
    const TRect prof = titresBoite(image, zone);
    const std::string attendu = largeur == 220 ? "Professeurs du cours" : "Prof.";
    EXPECT_NEAR(prof.Largeur(), m.horizontalAdvance(QString::fromStdString(attendu)), 4) << largeur;
    EXPECT_NEAR((prof.Left + prof.Right) / 2, (haut.Left + haut.Right) / 2, 3) << largeur;
    // Centred on the two rows together: the text crosses the line between them.
    EXPECT_LT(prof.Top, haut.Bottom);
    EXPECT_GT(prof.Bottom, bas.Top);

    const TRect etat = liste.RectangleDeCellule(1, 0);
    const TRect e = titresBoite(image, {etat.Left + 3, etat.Top + 2, etat.Right - 3, etat.Bottom - 2});
    EXPECT_NEAR(e.Largeur(), m.horizontalAdvance("Etat du cours"), 4);
    EXPECT_NEAR((e.Left + e.Right) / 2, (etat.Left + etat.Right) / 2, 3);
    EXPECT_LE(e.Top, etat.Top + 2 + m.ascent() - m.capHeight() + 2);  // from 2 pixels below the top
  }
  // A column without a title rule of its own is left to the common title.
  TZoKStringList autre;
  EXPECT_FALSE(DessinerTitreColonneCours(&autre, &catalogue, 0, ColCoursDuree, 0, {0, 0, 50, 20}));
}

}  // namespace brevanor::test
