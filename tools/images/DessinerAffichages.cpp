// Draws the button pictures of the displays (data/ui/images/Affichage*.png): for each name a
// strip of five 18 x 18 frames, in the order the flat picture button reads them: normal,
// disabled (greyed), pressed (sunk by one pixel), down (the current display, on a plate) and
// hot (lightened, with a white halo; also the picture of the display's menu entry). Every
// pixel is either opaque or fully transparent, and none is the buttons' transparent fuchsia.
//
// It also draws the pictures of the main menu's items (16 x 16, one frame, opaque or fully
// transparent like the others: the menu's picture list draws them over its fuchsia key):
// the padlocks of the locks ("VerrouRouge" same place, "VerrouVert" always placed, barred for
// the unlocking), the priority and fixed or variable courses, the red-crossed tick and the
// two flags.
//
// It also draws, in the same way, the main window's tool-button strips ("Systeme*": 18 pixels
// high, "SystemeRouvrir" 9 wide) and the home screen's five button strips ("AccueilBouton*", a
// white tile with its sign), and without strips the home screen's welcome pictures (a drawn
// calanque, JPEG, in the three sizes the screen heights ask), its signature (PNG) and the
// About box's picture (JPEG, 391 wide).
//
// Run by hand after a change, then commit the pictures:
//   build/tools/dessiner_affichages [folder]   (default: the source tree's data/ui/images)
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The side of one frame in pixels, and the default canvas size of Toile, Motif and Bande. The
// motifs give their coordinates as plain numbers for an 18 x 18 canvas, so another value here
// would crop them or leave a margin, not scale them.
constexpr int Cote = 18;

// Encre also draws the outlines set by Contour and the borders of Boite and TGrille, so changing
// it touches nearly the whole set of pictures. The disabled, pressed and hot frames are computed
// from the drawn colours and follow such a change by themselves.
const QColor Encre(43, 58, 74);
const QColor Papier(255, 255, 255);
const QColor Trait(176, 188, 200);
const QColor Bleu(52, 112, 210);
const QColor BleuClair(196, 218, 246);
const QColor Vert(56, 158, 74);
const QColor VertFonce(36, 98, 60);
const QColor Orange(238, 134, 34);
const QColor Rouge(212, 62, 58);
const QColor Jaune(244, 192, 40);
const QColor Violet(136, 86, 196);
const QColor Brun(150, 96, 52);
const QColor Peau(240, 196, 156);
const QColor Gris(140, 150, 162);

// --- Shapes ------------------------------------------------------------------------------

void Plein(QPainter& p, int x, int y, int l, int h, const QColor& c) { p.fillRect(x, y, l, h, c); }

// A box of one-pixel ink border around a paper inside, in whole pixels.
void Boite(QPainter& p, int x, int y, int l, int h, const QColor& fond = Papier) {
  // The border is what the second rectangle leaves uncovered, so no pen is involved and the edges
  // stay sharp under smoothing. Boite(p, 1, 2, 16, 14) inks columns 1 to 16 and rows 2 to 15, then
  // fills columns 2 to 15 and rows 3 to 14.
  Plein(p, x, y, l, h, Encre);
  Plein(p, x + 1, y + 1, l - 2, h - 2, fond);
}

// Sets the painter's pen and brush and draws nothing. Both stay in force for the shapes that
// follow, until another call changes them, so the order of calls within a motif matters. Plein
// passes its own colour to fillRect and neither uses nor changes them.
void Contour(QPainter& p, const QColor& remplissage, double epaisseur = 1.0) {
  p.setPen(QPen(Encre, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(remplissage);
}

// A sheet of paper with its top right corner folded.
void Feuille(QPainter& p, double x, double y, double l, double h) {
  // Callers pass corners on half pixels: a one-pixel pen centred on 2.5 covers exactly pixel 2,
  // while one centred on 2 would spread in half tones over pixels 1 and 2 and be cut unevenly by
  // Trancher.
  Contour(p, Papier);
  const double pli = 3.5;
  // The outline runs along the cut corner; the polyline after it adds the two inner edges of the
  // fold, which meet at (x + l - pli, y + pli).
  p.drawPolygon(QPolygonF({{x, y}, {x + l - pli, y}, {x + l, y + pli}, {x + l, y + h}, {x, y + h}}));
  p.drawPolyline(QPolygonF({{x + l - pli, y}, {x + l - pli, y + pli}, {x + l, y + pli}}));
}

// A grid of cells in whole pixels: an ink border, light lines between cells, an optional
// header row; Case gives a cell's inside.
struct TGrille {
  // X and Y are the top left corner of the outer border; LargeurCase and HauteurCase measure a
  // cell without its lines. Entete is the header's height without the line under it, and 0 means
  // no header and no such line.
  int X, Y, LargeurCase, HauteurCase, Colonnes, Lignes, Entete = 0;
  // Each column takes its cell and one line, plus one pixel for the left border; the last column's
  // line is the right border. Three columns of 4 pixels give 3 x 5 + 1 = 16.
  int Largeur() const { return Colonnes * (LargeurCase + 1) + 1; }
  // A header adds its own height and one line. With a header of 3 and three rows of 2, the height
  // is 4 + 3 x 3 + 1 = 14.
  int Hauteur() const { return (Entete > 0 ? Entete + 1 : 0) + Lignes * (HauteurCase + 1) + 1; }
  // The last two arguments make the rectangle span several cells together with the lines between
  // them, but not the lines around. With cells 2 high, two rows give 2 x 3 - 1 = 5 pixels. Indices
  // are not checked against Colonnes and Lignes.
  QRect Case(int c, int l, int largeur = 1, int hauteur = 1) const {
    const int y0 = Y + 1 + (Entete > 0 ? Entete + 1 : 0);
    return {X + 1 + c * (LargeurCase + 1), y0 + l * (HauteurCase + 1), largeur * (LargeurCase + 1) - 1,
            hauteur * (HauteurCase + 1) - 1};
  }
  // Paints from back to front: ink over the whole, light grey inside the border, then the header
  // and the cells. The lines are the grey left showing between the cells, so whatever a motif puts
  // in a cell must come after this call.
  void Dessiner(QPainter& p, const QColor& entete = Bleu) const {
    Plein(p, X, Y, Largeur(), Hauteur(), Encre);
    Plein(p, X + 1, Y + 1, Largeur() - 2, Hauteur() - 2, Trait);
    if (Entete > 0) Plein(p, X + 1, Y + 1, Largeur() - 2, Entete, entete);
    for (int c = 0; c < Colonnes; ++c)
      for (int l = 0; l < Lignes; ++l) p.fillRect(Case(c, l), Papier);
  }
};

// The timetable grid: days in columns under a header, a few courses in colour.
void EmploiDuTemps(QPainter& p, int x, int y) {
  // The grid is 16 x 14 pixels, so at (1, 2) it covers columns 1 to 16 and rows 2 to 15 of the 18
  // x 18 canvas.
  const TGrille g{x, y, 4, 2, 3, 3, 3};
  g.Dessiner(p);
  p.fillRect(g.Case(0, 0), Orange);
  // A course of two rows: the rectangle also hides the line between them, which makes it read as
  // one block.
  p.fillRect(g.Case(1, 1, 1, 2), Vert);
  p.fillRect(g.Case(2, 0), Violet);
  p.fillRect(g.Case(0, 2), Jaune);
}

// A person seen from the front: a head above rounded shoulders.
void Personne(QPainter& p, double cx, double haut, double taille, const QColor& habit) {
  // The proportions follow from taille. For 10, the head has a radius of 2.6, the shoulders are
  // 8.4 wide and their control points lie 5.5 below haut; the curve does not reach these and
  // culminates about 6.6 below haut, clear of the head's lower edge at 5.2. The base is at haut +
  // taille.
  const double rt = taille * 0.26;
  Contour(p, habit);
  QPainterPath epaules;
  const double ye = haut + 2 * rt + taille * 0.08, le = taille * 0.42;
  epaules.moveTo(cx - le, haut + taille);
  epaules.cubicTo(cx - le, ye - 0.5, cx + le, ye - 0.5, cx + le, haut + taille);
  epaules.closeSubpath();
  p.drawPath(epaules);
  // The head comes after the shoulders so that its outline stays whole where the two strokes come
  // close.
  Contour(p, Peau);
  p.drawEllipse(QPointF(cx, haut + rt), rt, rt);
}

// The lens is drawn after the handle. The handle starts at 0.7 r on both axes, which is about r
// from the centre, so the rim's stroke covers its round end. It reaches 1.6 r right and down: with
// r = 4.6 at (7, 7), to about 14.4.
void Loupe(QPainter& p, double cx, double cy, double r) {
  p.setPen(QPen(Encre, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx + r * 0.7, cy + r * 0.7), QPointF(cx + r * 1.6, cy + r * 1.6));
  Contour(p, BleuClair, 1.5);
  p.drawEllipse(QPointF(cx, cy), r, r);
}

// A pencil lying from its point (bottom left) towards the top right.
void Crayon(QPainter& p, double x, double y, double longueur) {
  // Saving and restoring keeps the shift and the rotation, as well as the pen and brush set here,
  // from reaching what the motif draws next.
  p.save();
  p.translate(x, y);
  // Angles turn clockwise on a canvas whose y axis points down, so -45 sends the pencil's own x
  // axis up to the right. The three parts are then laid along that axis, with the point at 0.
  p.rotate(-45);
  Contour(p, Jaune);
  // The body runs from 3 to longueur - 2, where the end piece takes over: for a length of 11,
  // point 0 to 3, body 3 to 9, end 9 to 11. The length must stay above 5 or the body vanishes.
  p.drawRect(QRectF(3, -1.6, longueur - 5, 3.2));
  Contour(p, Peau);
  p.drawPolygon(QPolygonF({{0, 0}, {3, -1.6}, {3, 1.6}}));
  Contour(p, Rouge);
  p.drawRect(QRectF(longueur - 2, -1.6, 2, 3.2));
  p.restore();
}

// The hands are fractions of the radius, one straight up and the other to the right and slightly
// down, so the same face works at 6 pixels and at 3.6.
void Horloge(QPainter& p, double cx, double cy, double r) {
  Contour(p, Papier, 1.4);
  p.drawEllipse(QPointF(cx, cy), r, r);
  p.setPen(QPen(Encre, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx, cy), QPointF(cx, cy - r * 0.65));
  p.drawLine(QPointF(cx, cy), QPointF(cx + r * 0.5, cy + r * 0.15));
}

// The tick fills a square of side t whose top left corner is (x, y): it starts a little below
// mid-height, touches the bottom at 38 % of the width and ends in the top right corner. Half the
// pen's width spills over on each side.
void Coche(QPainter& p, double x, double y, double t, const QColor& c, double epaisseur = 2.2) {
  p.setPen(QPen(c, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{x, y + t * 0.55}, {x + t * 0.38, y + t}, {x + t, y}}));
}

// An arc of a circle ending in an arrow head, turning clockwise.
void FlecheCirculaire(QPainter& p, double cx, double cy, double r, const QColor& c) {
  p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
  // therefore covers 100 to 370 degrees and leaves the upper right quarter open, from 10 to 100.
  p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), 100 * 16, 270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // The head sits on the arc's starting end, at 100 degrees, just left of the top. The sine is
  // subtracted because y grows downwards. The head points right, which makes the arrow read as
  // clockwise; its size is fixed and does not follow r.
  const double a = 100.0 * M_PI / 180.0;
  const QPointF bout(cx + r * std::cos(a), cy - r * std::sin(a));
  p.drawPolygon(QPolygonF({bout + QPointF(-2.4, -2.4), bout + QPointF(2.6, 0.2), bout + QPointF(-2.2, 2.6)}));
}

void Etoile(QPainter& p, double cx, double cy, double r, const QColor& c) {
  QPolygonF e;
  for (int i = 0; i < 10; ++i) {
    // Ten points, one each 36 degrees, starting from the top: the even ones lie on the outer
    // radius, the odd ones at 45 % of it, which gives five branches. With r = 4 the inner points
    // are at 1.8.
    const double a = -M_PI / 2 + i * M_PI / 5, ri = i % 2 == 0 ? r : r * 0.45;
    e << QPointF(cx + ri * std::cos(a), cy + ri * std::sin(a));
  }
  Contour(p, c, 0.9);
  p.drawPolygon(e);
}

// A rounded tile of a course, with a white line for its caption.
void TuileCours(QPainter& p, int x, int y, int l, int h, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRoundedRect(QRectF(x, y, l, h), 1.5, 1.5);
  // The caption starts 2 pixels in and stops 3 before the right edge, so the tile must be wider
  // than 5. Its row uses whole division: a tile 4 high has its caption on its third row.
  Plein(p, x + 2, y + h / 2, l - 5, 1, Papier);
}

// A round badge on a white ring, for small signs drawn over a motif.
void Pastille(QPainter& p, double cx, double cy, double r, const QColor& c) {
  // The white ring separates the badge from the colours under it. The badge hides what it covers,
  // so it comes after the motif and before its own sign.
  p.setPen(QPen(Papier, 1.2));
  p.setBrush(c);
  p.drawEllipse(QPointF(cx, cy), r, r);
}

// --- Motifs, one per display picture -------------------------------------------------------

using TMotif = std::function<void(QPainter&)>;

// Pairs a picture's name, which becomes the file's name without its extension, with the function
// that draws it. A name used twice would write the same file twice and keep the last picture.
const std::vector<std::pair<const char*, TMotif>>& Motifs() {
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid. The drawing functions run later, when Motif gives them a painter.
  static const std::vector<std::pair<const char*, TMotif>> motifs = {
      {"AffichageListe",
       [](QPainter& p) {
         Feuille(p, 2.5, 1.5, 12, 15);
         const QColor puces[4] = {Bleu, Orange, Vert, Violet};
         for (int i = 0; i < 4; ++i) {
           Plein(p, 5, 4 + 3 * i, 2, 2, puces[i]);
           Plein(p, 8, 4 + 3 * i + 1, 5, 1, Encre);
         }
       }},
      {"AffichageEmploiDuTemps", [](QPainter& p) { EmploiDuTemps(p, 1, 2); }},
      {"AffichageContrainteRessource",
       [](QPainter& p) {
         const TGrille g{1, 0, 4, 3, 3, 4};
         g.Dessiner(p);
         p.fillRect(g.Case(0, 0), Rouge);
         p.fillRect(g.Case(1, 0), Rouge);
         // One block over the last two rows of the third column, with the line between them
         // hidden.
         p.fillRect(g.Case(2, 2, 1, 2), Rouge);
         p.fillRect(g.Case(0, 3), Rouge);
         p.fillRect(g.Case(1, 2), Vert);
       }},
      {"AffichageContrainteMatiere",
       [](QPainter& p) {
         Contour(p, Vert);
         p.drawRoundedRect(QRectF(2.5, 1.5, 10, 13), 1, 1);
         Plein(p, 5, 2, 1, 12, VertFonce);
         Plein(p, 7, 5, 4, 1, Papier);
         Contour(p, Jaune);
         p.drawRect(QRectF(9.5, 10.5, 6, 5));
         p.setPen(QPen(Encre, 1.3));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRectF(10.5, 7, 4, 6), 0, 180 * 16);
         Plein(p, 12, 12, 1, 2, Encre);
       }},
      {"AffichagePoidsPedagogique",
       [](QPainter& p) {
         Plein(p, 8, 3, 2, 12, Encre);
         Plein(p, 5, 14, 8, 2, Encre);
         p.setPen(QPen(Encre, 1.3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(2.5, 6.5), QPointF(15.5, 4.5));
         p.setPen(QPen(Gris, 0.9));
         p.drawLine(QPointF(3, 6.5), QPointF(1.8, 10));
         p.drawLine(QPointF(3, 6.5), QPointF(5.2, 10));
         p.drawLine(QPointF(15, 4.5), QPointF(12.8, 8));
         p.drawLine(QPointF(15, 4.5), QPointF(16.2, 8));
         Contour(p, Orange);
         // Angles again in sixteenths of a degree: a half turn from nine o'clock through the
         // bottom gives the lower half of the ellipse. Its flat side lies at mid-height, 7.5 + 2.5
         // = 10, where the two strings of this pan end.
         p.drawChord(QRectF(1.2, 7.5, 4.6, 5), 180 * 16, 180 * 16);
         Contour(p, Bleu);
         p.drawChord(QRectF(12.2, 5.5, 4.6, 5), 180 * 16, 180 * 16);
         Contour(p, Jaune);
         p.drawEllipse(QPointF(9, 2.8), 1.6, 1.6);
       }},
      {"AffichagePlanning",
       [](QPainter& p) {
         Boite(p, 1, 2, 16, 14);
         for (int x = 5; x <= 13; x += 4) Plein(p, x, 3, 1, 12, Trait);
         Plein(p, 3, 4, 7, 2, Bleu);
         Plein(p, 7, 8, 8, 2, Orange);
         Plein(p, 2, 12, 6, 2, Vert);
         Plein(p, 10, 12, 5, 2, Violet);
       }},
      {"AffichagePlanningHebdomadaire",
       [](QPainter& p) {
         Boite(p, 1, 2, 16, 14);
         Plein(p, 2, 3, 14, 3, Rouge);
         Plein(p, 4, 1, 2, 3, Encre);
         Plein(p, 12, 1, 2, 3, Encre);
         // Four lines divide the 14 inner pixels into five columns of 2: 5 x 2 + 4 = 14.
         for (int x = 4; x <= 13; x += 3) Plein(p, x, 6, 1, 9, Trait);
         Plein(p, 2, 9, 14, 3, Bleu);
         // The blue band has just covered the column lines, so they are drawn again over it in a
         // lighter tone.
         for (int x = 4; x <= 13; x += 3) Plein(p, x, 9, 1, 3, BleuClair);
       }},
      {"AffichageListeDesCoursDeRessource",
       [](QPainter& p) {
         Personne(p, 3.8, 1.5, 6, Bleu);
         TuileCours(p, 7, 2, 10, 4, Orange);
         TuileCours(p, 2, 8, 15, 4, Vert);
         TuileCours(p, 5, 13, 12, 4, Violet);
       }},
      {"AffichageDecompteHoraire",
       [](QPainter& p) {
         Horloge(p, 7.5, 7.5, 6);
         Contour(p, Orange);
         p.drawRoundedRect(QRectF(9.5, 11.5, 7, 5), 1, 1);
         Plein(p, 11, 14, 4, 1, Papier);
         Plein(p, 11, 13, 1, 3, Papier);
         Plein(p, 14, 13, 1, 3, Papier);
       }},
      {"AffichageFiche",
       [](QPainter& p) {
         Contour(p, Papier);
         p.drawRoundedRect(QRectF(1.5, 3.5, 15, 11), 1.5, 1.5);
         Plein(p, 3, 5, 5, 7, BleuClair);
         Personne(p, 5.5, 6, 6, Bleu);
         // The figure's base is at 6 + 6 = 12, so this ink row closes the portrait at the
         // shoulders. AffichageFicheVS has the same card one pixel higher, which leaves room for
         // its badge.
         Plein(p, 3, 12, 5, 1, Encre);
         for (int y = 6; y <= 12; y += 3) Plein(p, 10, y, 5, 1, Gris);
       }},
      {"AffichageFicheVS",
       [](QPainter& p) {
         Contour(p, Papier);
         p.drawRoundedRect(QRectF(1.5, 2.5, 15, 11), 1.5, 1.5);
         Plein(p, 3, 4, 5, 7, BleuClair);
         Personne(p, 5.5, 5, 6, Violet);
         Plein(p, 3, 11, 5, 1, Encre);
         for (int y = 5; y <= 8; y += 3) Plein(p, 10, y, 5, 1, Gris);
         Pastille(p, 13, 12.5, 3.8, Vert);
         Coche(p, 11.2, 11, 3.6, Papier, 1.4);
       }},
      {"AffichageGroupe",
       [](QPainter& p) {
         Personne(p, 4.8, 2, 9, Orange);
         Personne(p, 13.2, 2, 9, Violet);
         // The middle figure is the largest and comes last, in front of the two others.
         Personne(p, 9, 5, 11, Bleu);
       }},
      {"AffichageCoordinateur",
       [](QPainter& p) {
         Personne(p, 4.5, 8, 8, Gris);
         Personne(p, 13.5, 8, 8, Gris);
         Personne(p, 9, 5, 11, Bleu);
         Etoile(p, 9, 2.8, 2.8, Jaune);
       }},
      {"AffichageParties",
       [](QPainter& p) {
         const QRectF r(1.5, 1.5, 15, 15);
         const QColor parts[3] = {Bleu, Orange, Vert};
         for (int i = 0; i < 3; ++i) {
           p.setPen(QPen(Papier, 1.2));
           p.setBrush(parts[i]);
           // Three slices of 120 degrees, anticlockwise from the top. The white pen that parts
           // them also whitens the rim, which is why the ink circle is drawn after the loop.
           p.drawPie(r, (90 + i * 120) * 16, 120 * 16);
         }
         p.setPen(QPen(Encre, 1));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(r);
       }},
      {"AffichageLienEntreParties",
       [](QPainter& p) {
         p.setPen(QPen(Encre, 1.4));
         p.setBrush(Qt::NoBrush);
         p.drawRoundedRect(QRectF(5, 7, 8, 4), 2, 2);
         Contour(p, Bleu);
         p.drawEllipse(QPointF(4.5, 4.5), 3.4, 3.4);
         Contour(p, Orange);
         p.drawEllipse(QPointF(13.5, 13.5), 3.4, 3.4);
         p.setPen(QPen(Encre, 1.4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(6.8, 6.8), QPointF(7.5, 7.5));
         p.drawLine(QPointF(11.2, 11.2), QPointF(10.5, 10.5));
       }},
      {"AffichageEquipePedagogique",
       [](QPainter& p) {
         Plein(p, 1, 0, 16, 9, Brun);
         Plein(p, 2, 1, 14, 7, VertFonce);
         Plein(p, 4, 3, 5, 1, Papier);
         Plein(p, 4, 5, 8, 1, Papier);
         Personne(p, 5, 8.5, 7.5, Orange);
         Personne(p, 13, 8.5, 7.5, Bleu);
       }},
      {"AffichageEleve",
       [](QPainter& p) {
         Personne(p, 9, 4.5, 12, Bleu);
         Contour(p, Encre, 0.8);
         p.drawPolygon(QPolygonF({{2.5, 4.5}, {9, 1.5}, {15.5, 4.5}, {9, 7}}));
         p.setPen(QPen(Jaune, 1.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(14.5, 4.6), QPointF(14.5, 8.5));
       }},
      {"AffichageResponsables",
       [](QPainter& p) {
         Personne(p, 6, 1.5, 15, Violet);
         Personne(p, 13.2, 7.5, 9, Orange);
       }},
      {"AffichageRechercheSalle",
       [](QPainter& p) {
         Boite(p, 2, 1, 9, 15, Brun);
         // Fourteen rows from row 2 reach row 15, so this panel also covers the box's bottom
         // border: the door has no ink line at its foot.
         Plein(p, 3, 2, 7, 14, QColor(186, 128, 76));
         Plein(p, 8, 9, 1, 2, Jaune);
         Loupe(p, 10.5, 9.5, 3.2);
       }},
      {"AffichageSaisie",
       [](QPainter& p) {
         Feuille(p, 1.5, 1.5, 11, 14);
         for (int y = 5; y <= 11; y += 3) Plein(p, 4, y, 6, 1, Gris);
         Crayon(p, 7.5, 15.5, 11);
       }},
      {"AffichageStatistiques",
       [](QPainter& p) {
         Plein(p, 1, 1, 1, 16, Encre);
         Plein(p, 1, 15, 16, 1, Encre);
         // The bars stand on the axis at row 15, so y plus height must make 15 for each: 9 + 6, 4
         // + 11, 7 + 8, 11 + 4.
         Plein(p, 3, 9, 3, 6, Bleu);
         Plein(p, 7, 4, 3, 11, Orange);
         Plein(p, 11, 7, 3, 8, Vert);
         Plein(p, 14, 11, 2, 4, Violet);
       }},
      {"AffichageTableau",
       [](QPainter& p) {
         const TGrille g{1, 2, 4, 2, 3, 4};
         g.Dessiner(p);
         for (int c = 0; c < 3; ++c) p.fillRect(g.Case(c, 0), BleuClair);
         for (int l = 1; l < 4; ++l) p.fillRect(g.Case(0, l), BleuClair);
         for (int c = 1; c < 3; ++c)
           for (int l = 1; l < 4; ++l) {
             const QRect r = g.Case(c, l);
             // The lines alternate between 3 and 2 pixels like a chequerboard, so that the cells
             // look like text of uneven length: cell (1, 1) has an even sum and gets 3.
             Plein(p, r.x() + 1, r.y() + 1, (c + l) % 2 ? 2 : 3, 1, Encre);
           }
       }},
      {"AffichageGrille",
       [](QPainter& p) {
         const TGrille g{0, 0, 3, 3, 4, 4};
         g.Dessiner(p);
         p.fillRect(g.Case(2, 1), Jaune);
         // The four strips make a one-pixel frame on the lines around the yellow cell. The cell is
         // 3 x 3, so each frame side is 5 long with its corners, and the strips lie at -1 and +3
         // from the cell's origin.
         Plein(p, g.Case(2, 1).x() - 1, g.Case(2, 1).y() - 1, 5, 1, Orange);
         Plein(p, g.Case(2, 1).x() - 1, g.Case(2, 1).y() + 3, 5, 1, Orange);
         Plein(p, g.Case(2, 1).x() - 1, g.Case(2, 1).y(), 1, 3, Orange);
         Plein(p, g.Case(2, 1).x() + 3, g.Case(2, 1).y(), 1, 3, Orange);
       }},
      {"AffichageCoursNonAssures",
       [](QPainter& p) {
         TuileCours(p, 1, 2, 13, 6, Orange);
         TuileCours(p, 1, 10, 9, 6, Bleu);
         // The cross is drawn twice: first in white and wider, then in red. The difference, (3.8 -
         // 2.2) / 2 = 0.8 pixel on each side, keeps the red apart from the tiles.
         p.setPen(QPen(Papier, 3.8, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(9.5, 8.5), QPointF(14.5, 13.5));
         p.drawLine(QPointF(14.5, 8.5), QPointF(9.5, 13.5));
         p.setPen(QPen(Rouge, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(9.5, 8.5), QPointF(14.5, 13.5));
         p.drawLine(QPointF(14.5, 8.5), QPointF(9.5, 13.5));
       }},
      {"AffichageLettreType",
       [](QPainter& p) {
         Contour(p, Papier);
         p.drawRect(QRectF(1.5, 4.5, 15, 10));
         p.setBrush(Qt::NoBrush);
         p.drawPolyline(QPolygonF({{1.5, 4.5}, {9, 10}, {16.5, 4.5}}));
         Plein(p, 12, 2, 4, 4, Rouge);
         Plein(p, 13, 3, 2, 2, Papier);
       }},
      {"AffichageSMSType",
       [](QPainter& p) {
         Contour(p, Encre);
         p.drawRoundedRect(QRectF(2.5, 2.5, 8, 14), 1.5, 1.5);
         Plein(p, 4, 4, 5, 9, BleuClair);
         Plein(p, 6, 14, 1, 1, Papier);
         Contour(p, Vert);
         QPainterPath bulle;
         bulle.addRoundedRect(QRectF(8.5, 1.5, 8, 6), 2, 2);
         bulle.moveTo(10, 7.5);
         bulle.lineTo(9.5, 10);
         bulle.lineTo(12.5, 7.5);
         // The tail is a separate outline resting on the bubble's lower edge at 7.5. Simplifying
         // merges the two, otherwise the ink line would run between the bubble and its tail.
         p.drawPath(bulle.simplified());
         Plein(p, 10, 4, 5, 1, Papier);
       }},
      {"AffichageParametres",
       [](QPainter& p) {
         QPainterPath roue;
         // The teeth, from 3.2 to 7.2 off the centre, overlap the disc of radius 5. With the
         // default odd-even rule these overlaps would count as outside and leave gaps in the
         // wheel.
         roue.setFillRule(Qt::WindingFill);
         for (int i = 0; i < 8; ++i) {
           QTransform t;
           t.translate(8.5, 8.5);
           // The rotation applies to the tooth first and the shift afterwards, so the tooth turns
           // about the wheel's centre. For i = 2, the tooth built above the origin comes out on
           // the right.
           t.rotate(i * 45);
           roue.addPolygon(t.map(QPolygonF(QRectF(-1.5, -7.2, 3, 4))));
         }
         roue.addEllipse(QPointF(8.5, 8.5), 5, 5);
         QPainterPath trou;
         trou.addEllipse(QPointF(8.5, 8.5), 2, 2);
         Contour(p, Gris, 1);
         p.drawPath(roue.simplified().subtracted(trou));
       }},
      {"AffichageRemplacement",
       [](QPainter& p) {
         Personne(p, 5, 6.5, 9.5, Gris);
         Personne(p, 12.8, 6.5, 9.5, Bleu);
         p.setPen(QPen(Vert, 1.8, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(5.5, 2.5), QPointF(11, 2.5));
         p.setPen(Qt::NoPen);
         p.setBrush(Vert);
         p.drawPolygon(QPolygonF({{10.5, 0}, {14, 2.5}, {10.5, 5}}));
       }},
      {"AffichageZOKActualise",
       [](QPainter& p) {
         EmploiDuTemps(p, 1, 1);
         // The white disc clears the part of the timetable under the arrow, which would be
         // unreadable on the coloured cells.
         Pastille(p, 12, 12, 4.2, Papier);
         FlecheCirculaire(p, 12, 12, 2.6, Vert);
       }},
      {"AffichageModificationZOK",
       [](QPainter& p) {
         EmploiDuTemps(p, 1, 1);
         Crayon(p, 7.5, 16, 11);
       }},
      {"AffichageDebutDesCours",
       [](QPainter& p) {
         QPainterPath cloche;
         cloche.moveTo(2.5, 13.5);
         cloche.cubicTo(5, 11.5, 4, 3, 9, 3);
         cloche.cubicTo(14, 3, 13, 11.5, 15.5, 13.5);
         cloche.closeSubpath();
         Contour(p, Jaune);
         p.drawPath(cloche);
         Plein(p, 8, 1, 2, 2, Encre);
         Contour(p, Brun);
         p.drawEllipse(QPointF(9, 15), 1.8, 1.8);
       }},
      {"AffichageClasseLibre",
       [](QPainter& p) {
         const TGrille g{1, 0, 4, 3, 3, 4};
         g.Dessiner(p);
         for (int c = 0; c < 3; ++c)
           for (int l = 0; l < 4; ++l)
             if (c != 1 || l < 1 || l > 2) p.fillRect(g.Case(c, l), Gris);
         Coche(p, 5.5, 6.5, 6, Vert);
       }},
      {"AffichagePermanenceJournaliere",
       [](QPainter& p) {
         Boite(p, 2, 2, 14, 14);
         Plein(p, 3, 3, 12, 3, Rouge);
         Plein(p, 5, 1, 2, 3, Encre);
         Plein(p, 11, 1, 2, 3, Encre);
         Horloge(p, 9, 11, 3.6);
       }},
      {"AffichageDesiderata",
       [](QPainter& p) {
         Contour(p, Papier);
         QPainterPath bulle;
         bulle.addEllipse(QRectF(1.5, 1.5, 15, 11));
         p.drawPath(bulle);
         p.drawEllipse(QPointF(4.5, 14), 1.5, 1.5);
         p.drawEllipse(QPointF(2.2, 16.2), 0.9, 0.9);
         Etoile(p, 9, 7, 4.4, Jaune);
       }},
  };
  return motifs;
}

// --- The five frames ---------------------------------------------------------------------

QImage Toile(int largeur = Cote, int hauteur = Cote) {
  QImage i(largeur, hauteur, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the canvas must be cleared before anything is drawn on
  // it. The format keeps colours unmultiplied by alpha, which lets Trancher and Teinter read and
  // write them as they are.
  i.fill(Qt::transparent);
  return i;
}

// Opaque or transparent, never the transparent key colour of the buttons.
void Trancher(QImage& i) {
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QRgb c = i.pixel(x, y);
      // Smoothed edges carry partial alpha. Below 120 of 255, a little under half covered, a pixel
      // disappears; from 120 on it turns fully opaque in its own colour. An edge pixel at 100
      // goes, one at 128 stays.
      if (qAlpha(c) < 120) {
        i.setPixel(x, y, 0);
        continue;
      }
      int r = qRed(c), g = qGreen(c), b = qBlue(c);
      // One step less red is invisible to the eye but no longer equals the key colour, so the
      // pixel will not be punched out as transparent.
      if (r == 255 && g == 0 && b == 255) r = 254;
      i.setPixel(x, y, qRgba(r, g, b, 255));
    }
}

// Gives the normal picture, from which Bande derives the four other frames; the menu pictures use
// it alone. What the drawing puts outside the canvas is cut off.
QImage Motif(const TMotif& dessin, int largeur = Cote, int hauteur = Cote) {
  QImage i = Toile(largeur, hauteur);
  {
    // The inner block ends the painter before Trancher goes over the pixels.
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p);
  }
  Trancher(i);
  return i;
}

// Applies f to the visible pixels of a copy; the source is untouched and transparent pixels stay
// so. As f gets and returns a whole colour with its alpha, it must return 255 to keep the
// opaque-or-transparent rule.
template <typename F>
QImage Teinter(const QImage& source, F f) {
  QImage i = source.copy();
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (qAlpha(i.pixel(x, y)) != 0) i.setPixel(x, y, f(i.pixel(x, y)));
  return i;
}

QImage Inactif(const QImage& m) {
  return Teinter(m, [](QRgb c) {
    // Weighted brightness from 0 to 255, then squeezed into the greys 120 to 240, so that black
    // ink becomes a mid grey and white is dimmed. For Encre: brightness 55, grey 120 + 25 = 145;
    // for white: 240.
    const int lum = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
    const int g = 120 + lum * 120 / 255;
    return qRgba(g, g, g, 255);
  });
}

QImage Enfonce(const QImage& m) {
  const QImage sombre = Teinter(m, [](QRgb c) { return qRgba(qRed(c) * 82 / 100, qGreen(c) * 82 / 100, qBlue(c) * 82 / 100, 255); });
  QImage i = Toile(m.width(), m.height());
  QPainter p(&i);
  // The shift pushes the last row and column out of the frame, so a motif touching the right or
  // bottom edge loses a pixel there. Whole-pixel moves of opaque pixels create no partial alpha,
  // and Trancher is not needed again.
  p.drawImage(1, 1, sombre);
  return i;
}

QImage Courant(const QImage& m) {
  QImage i = Toile(m.width(), m.height());
  {
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 112, 130), 1));
    p.setBrush(QColor(255, 243, 196));
    // The plate fills the frame, its border on the outermost pixels, so this frame is transparent
    // only near the rounded corners.
    p.drawRoundedRect(QRectF(0.5, 0.5, m.width() - 1, m.height() - 1), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(0, 0, m);
  }
  // Needed a second time: the motif was already cut, but the plate's smoothed corners bring back
  // partial alpha.
  Trancher(i);
  return i;
}

QImage Survole(const QImage& m) {
  QImage i = Teinter(m, [](QRgb c) {
    // Moves each channel 30 % of the way to white: 0 becomes 76, 255 stays. Green is thus at least
    // 76, and no lightened pixel can match the fuchsia key.
    auto clair = [](int v) { return v + (255 - v) * 30 / 100; };
    return qRgba(clair(qRed(c)), clair(qGreen(c)), clair(qBlue(c)), 255);
  });
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) {
      // The halo goes into transparent pixels that touch the motif. The test reads m and not i:
      // reading the picture being written would take fresh halo pixels for the motif and spread
      // the white along the scan.
      if (qAlpha(m.pixel(x, y)) != 0) continue;
      bool bord = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int u = x + dx, v = y + dy;
        // The bounds come first because reading a pixel outside the image is not valid. Neighbours
        // are the four direct ones, so a pixel touching the motif by a corner stays transparent,
        // and a motif at the frame's edge has no halo on that side.
        bord = bord || (u >= 0 && v >= 0 && u < m.width() && v < m.height() && qAlpha(m.pixel(u, v)) != 0);
      }
      if (bord) i.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
  return i;
}

QImage Bande(const TMotif& dessin, int largeur = Cote, int hauteur = Cote) {
  const QImage m = Motif(dessin, largeur, hauteur);
  // This order is the one in which the button picks its frames; swapping two entries would show
  // the wrong state without any error.
  const QImage cadres[5] = {m, Inactif(m), Enfonce(m), Courant(m), Survole(m)};
  QImage bande(5 * largeur, hauteur, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  // Source mode copies the pixels with their alpha instead of blending them onto the strip.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Frame k starts at k times the frame's width: the pressed one at 36 for 18-pixel frames, at 18
  // in a strip of 9-pixel frames.
  for (int k = 0; k < 5; ++k) p.drawImage(k * largeur, 0, cadres[k]);
  return bande;
}

// --- Strips of other sizes: the tool buttons and the home screen's buttons -----------------

struct TMotifTaille {
  const char* Nom;
  // The size of one frame; the strip is five times as wide. The drawing must use coordinates that
  // suit this size.
  int Largeur, Hauteur;
  TMotif Dessin;
};

// An open folder.
void Dossier(QPainter& p, double x, double y, double l, double h) {
  Contour(p, QColor(214, 160, 64));
  // The back with its tab. The contour goes down the left edge and comes back along it, so below
  // 32 % of the height the back is a mere ink line; the front, drawn next, leans to the right from
  // the same lower corner.
  p.drawPolygon(QPolygonF({{x, y + h}, {x, y}, {x + l * 0.38, y}, {x + l * 0.48, y + h * 0.18}, {x + l * 0.9, y + h * 0.18},
                           {x + l * 0.9, y + h * 0.32}, {x, y + h * 0.32}}));
  Contour(p, QColor(244, 196, 92));
  p.drawPolygon(QPolygonF({{x, y + h}, {x + l * 0.16, y + h * 0.36}, {x + l, y + h * 0.36}, {x + l * 0.86, y + h}}));
}

// The home screen's tile: white, rounded, an ink border.
void TuileAccueil(QPainter& p, int l, int h) {
  Contour(p, Papier, 1.2);
  // The inset leaves the outermost pixel free on each side: the hot frame puts its halo there, and
  // the pressed frame can shift by one without losing the border.
  p.drawRoundedRect(QRectF(1.5, 1.5, l - 3, h - 3), 6, 6);
}

// A small timetable at (x, y), cells of that size.
void PetiteGrille(QPainter& p, int x, int y, int cases, int colonnes, int lignes) {
  // Cells are two pixels lower than wide. Cases of 7 in three columns and three rows make 3 x 8 +
  // 1 = 25 wide and 4 + 3 x 6 + 1 = 23 high.
  const TGrille g{x, y, cases, cases - 2, colonnes, lignes, 3};
  g.Dessiner(p);
  p.fillRect(g.Case(0, 0), Orange);
  // Fills the second column from the second row down, so the grid needs at least two columns and
  // two rows.
  p.fillRect(g.Case(1, 1, 1, lignes - 1), Vert);
  p.fillRect(g.Case(colonnes - 1, 0), Violet);
}

void FlecheBas(QPainter& p, double cx, double haut, double bas, const QColor& c) {
  p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::FlatCap));
  // The shaft stops at bas - 3 while the head starts at bas - 4: the overlap of one pixel avoids a
  // gap between them. The point ends one pixel below bas.
  p.drawLine(QPointF(cx, haut), QPointF(cx, bas - 3));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({{cx - 4, bas - 4}, {cx + 4, bas - 4}, {cx, bas + 1}}));
}

// Same principle as Motifs, with a size for each picture; main passes that size on to Bande.
const std::vector<TMotifTaille>& MotifsTailles() {
  static const std::vector<TMotifTaille> motifs = {
      {"SystemeOuvrir", Cote, Cote, [](QPainter& p) { Dossier(p, 1.5, 3.5, 15, 12); }},
      {"SystemeRouvrir", 9, Cote,
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(Encre);
         p.drawPolygon(QPolygonF({{1.5, 7.5}, {7.5, 7.5}, {4.5, 11}}));
       }},
      {"SystemeRechercher", Cote, Cote, [](QPainter& p) { Loupe(p, 7, 7, 4.6); }},
      {"SystemeEnregistrer", Cote, Cote,
       [](QPainter& p) {
         Contour(p, Bleu);
         p.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 1.5, 1.5);
         Plein(p, 4, 2, 10, 6, Papier);
         Plein(p, 11, 3, 2, 4, Bleu);
         Plein(p, 5, 11, 8, 5, QColor(30, 60, 120));
       }},
      {"SystemeImprimer", Cote, Cote,
       [](QPainter& p) {
         Contour(p, Papier);
         p.drawRect(QRectF(4.5, 1.5, 9, 6));
         Contour(p, Gris);
         p.drawRoundedRect(QRectF(1.5, 6.5, 15, 7), 1.5, 1.5);
         Contour(p, Papier);
         p.drawRect(QRectF(4.5, 10.5, 9, 6));
         Plein(p, 6, 13, 6, 1, Encre);
         Plein(p, 13, 8, 2, 1, Vert);
       }},
      {"SystemeEnvoiCourrier", Cote, Cote,
       [](QPainter& p) {
         Contour(p, Papier);
         p.drawRect(QRectF(1.5, 4.5, 15, 10));
         p.setBrush(Qt::NoBrush);
         p.drawPolyline(QPolygonF({{1.5, 4.5}, {9, 10}, {16.5, 4.5}}));
       }},
      {"SystemeEnvoiEtiquette", Cote, Cote,
       [](QPainter& p) {
         Contour(p, Jaune);
         p.drawPolygon(QPolygonF({{1.5, 4.5}, {12.5, 4.5}, {16.5, 9}, {12.5, 13.5}, {1.5, 13.5}}));
         Contour(p, Papier, 1);
         p.drawEllipse(QPointF(12.5, 9), 1.4, 1.4);
         Plein(p, 4, 8, 6, 1, Encre);
         Plein(p, 4, 10, 4, 1, Encre);
       }},
      {"SystemeEnvoiSMS", Cote, Cote,
       [](QPainter& p) {
         Contour(p, Encre);
         p.drawRoundedRect(QRectF(4.5, 1.5, 9, 15), 1.5, 1.5);
         Plein(p, 6, 3, 6, 10, BleuClair);
         Plein(p, 8, 14, 2, 1, Papier);
         Plein(p, 7, 5, 4, 1, Encre);
         Plein(p, 7, 7, 3, 1, Encre);
       }},
      {"AccueilBoutonOuvrirUneBase", 43, 40,
       [](QPainter& p) {
         TuileAccueil(p, 43, 40);
         Dossier(p, 8.5, 9.5, 26, 21);
       }},
      {"AccueilBoutonConstruireDepuisStsweb", 43, 41,
       [](QPainter& p) {
         TuileAccueil(p, 43, 41);
         Contour(p, BleuClair);
         p.drawEllipse(QPointF(14, 13), 7.5, 7.5);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(10.5, 5.5, 7, 15));
         p.drawLine(QPointF(6.5, 13), QPointF(21.5, 13));
         PetiteGrille(p, 18, 20, 6, 3, 2);
         FlecheBas(p, 14, 21, 30, Vert);
       }},
      {"AccueilBoutonCreerAPartirAncienneBase", 43, 41,
       [](QPainter& p) {
         TuileAccueil(p, 43, 41);
         PetiteGrille(p, 6, 7, 7, 3, 3);
         // A white disc over the grid's corner, on which the arrow drawn next stands out.
         Pastille(p, 30, 28, 8, Papier);
         FlecheCirculaire(p, 30, 28, 5.5, Vert);
       }},
      {"AccueilBoutonConstruireDepuisGep", 51, 41,
       [](QPainter& p) {
         TuileAccueil(p, 51, 41);
         Personne(p, 11, 7, 14, Bleu);
         Personne(p, 19, 11, 12, Orange);
         PetiteGrille(p, 29, 9, 6, 3, 3);
         p.setPen(QPen(Vert, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8, 31.5), QPointF(38, 31.5));
         p.setPen(Qt::NoPen);
         p.setBrush(Vert);
         p.drawPolygon(QPolygonF({{37, 27.5}, {43, 31.5}, {37, 35.5}}));
       }},
      {"AccueilBoutonCreerUneBase", 43, 40,
       [](QPainter& p) {
         TuileAccueil(p, 43, 40);
         PetiteGrille(p, 6, 7, 7, 3, 3);
         Pastille(p, 31, 28, 7.5, Vert);
         Plein(p, 27, 27, 9, 2, Papier);
         Plein(p, 30, 24, 2, 8, Papier);
       }},
  };
  return motifs;
}

// --- The pictures of the main menu's items --------------------------------------------------

constexpr int CoteMenu = 16;

// A padlock: its shackle above a body of that colour with a keyhole.
void Cadenas(QPainter& p, const QColor& corps) {
  p.setPen(QPen(Encre, 1.8, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // The upper half of an ellipse whose ends are at mid-height, 1.5 + 4 = 5.5; the two straight
  // lines carry on from there down to 8, and the body, drawn afterwards from 7.5, hides their
  // ends.
  p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
  p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 8));
  p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 8));
  Contour(p, corps);
  p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.2, 1.2);
  Plein(p, 7, 10, 2, 3, Encre);
}

// A bar across the picture, from top left to bottom right, on a white edge (drawn without
// smoothing, so that it stays whole at this size).
void Barre(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // White 4 wide, then ink 2 wide on the same line: one pixel of white remains on each side.
  // Restoring the painter turns smoothing back on for what follows.
  p.setPen(QPen(Papier, 4, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPoint(2, 2), QPoint(13, 13));
  p.setPen(QPen(Encre, 2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPoint(2, 2), QPoint(13, 13));
  p.restore();
}

// A course: a rounded card with the two lines of its caption.
void CoursMenu(QPainter& p, const QColor& c) {
  Contour(p, c);
  // The card stops at 11.5 of the 16 pixels, which leaves the right side to the star, the pin or
  // the arrows that tell the entries apart.
  p.drawRoundedRect(QRectF(1.5, 4.5, 10, 9), 1.5, 1.5);
  Plein(p, 3, 7, 7, 1, Papier);
  Plein(p, 3, 10, 4, 1, Papier);
}

// Drawn on a 16 x 16 canvas, not 18 x 18, and written by main as single pictures, without the
// strip's five states.
const std::vector<std::pair<const char*, TMotif>>& MotifsMenus() {
  static const std::vector<std::pair<const char*, TMotif>> motifs = {
      {"VerrouRouge", [](QPainter& p) { Cadenas(p, Rouge); }},
      {"VerrouVert", [](QPainter& p) { Cadenas(p, Vert); }},
      {"VerrouRougeBarre",
       [](QPainter& p) {
         Cadenas(p, Rouge);
         Barre(p);
       }},
      {"VerrouVertBarre",
       [](QPainter& p) {
         Cadenas(p, Vert);
         Barre(p);
       }},
      {"CoursPrioritaire",
       [](QPainter& p) {
         CoursMenu(p, Bleu);
         Etoile(p, 12, 4.5, 4, Jaune);
       }},
      {"CoursNonPrioritaire",
       [](QPainter& p) {
         CoursMenu(p, Bleu);
         Etoile(p, 12, 4.5, 4, Gris);
         p.setPen(QPen(Rouge, 1.6, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8.5, 1.5), QPointF(15, 8));
       }},
      {"CocheCroixRouge",
       [](QPainter& p) {
         Coche(p, 1.5, 3, 8, Vert);
         p.setPen(QPen(Rouge, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(9, 8), QPointF(14, 13));
         p.drawLine(QPointF(14, 8), QPointF(9, 13));
       }},
      // The same mark held by only some of the resources shown: all in grey.
      {"CocheCroixGrise",
       [](QPainter& p) {
         Coche(p, 1.5, 3, 8, Gris);
         p.setPen(QPen(Gris, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(9, 8), QPointF(14, 13));
         p.drawLine(QPointF(14, 8), QPointF(9, 13));
       }},
      {"CoursFixe",
       [](QPainter& p) {
         CoursMenu(p, Orange);
         // A pin holding the course in place.
         p.setPen(QPen(Encre, 1.4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(12.5, 5), QPointF(12.5, 14.5));
         Contour(p, Rouge);
         p.drawEllipse(QPointF(12.5, 4), 2.6, 2.6);
       }},
      {"CoursVariable",
       [](QPainter& p) {
         CoursMenu(p, Orange);
         // Two arrows: the course may move.
         p.setPen(QPen(Vert, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.setBrush(Qt::NoBrush);
         p.drawLine(QPointF(9.5, 2.5), QPointF(15, 2.5));
         p.drawPolyline(QPolygonF({{13, 0.8}, {15, 2.5}, {13, 4.2}}));
         p.drawLine(QPointF(9.5, 14), QPointF(15, 14));
         p.drawPolyline(QPolygonF({{11.5, 12.3}, {9.5, 14}, {11.5, 15.7}}));
       }},
      {"DrapeauBelge",
       [](QPainter& p) {
         // An ink rectangle 14 x 11, then three bands of 4 pixels side by side from column 2 to
         // 13, leaving a one-pixel border all round.
         Plein(p, 1, 3, 14, 11, Encre);
         Plein(p, 2, 4, 4, 9, QColor(24, 24, 24));
         Plein(p, 6, 4, 4, 9, QColor(250, 218, 36));
         Plein(p, 10, 4, 4, 9, QColor(236, 34, 48));
       }},
      {"DrapeauSuisse",
       [](QPainter& p) {
         Plein(p, 2, 2, 12, 12, QColor(214, 30, 40));
         Plein(p, 7, 4, 2, 8, Papier);
         Plein(p, 4, 7, 8, 2, Papier);
       }},
  };
  return motifs;
}

// --- The welcome pictures, the signature and the About picture ----------------------------

// A calm calanque at the end of the day, drawn in the picture's own proportions: sky, sun,
// a far island, the sea between two limestone cliffs with pines, a small sail.
QImage Calanque(int l, int h) {
  // An opaque format, as JPEG holds no transparency. The canvas is not cleared first, so the sky
  // and the sea must cover it entirely.
  QImage i(l, h, QImage::Format_RGB32);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  // Positions are fractions of the width and the height, from 0 to 1 with v downwards, so one
  // description serves the different sizes. Poly builds polygons from the same fractions.
  auto P = [&](double u, double v) { return QPointF(u * l, v * h); };
  auto Poly = [&](std::initializer_list<std::pair<double, double>> points) {
    QPolygonF poly;
    for (auto [u, v] : points) poly << P(u, v);
    return poly;
  };
  const double horizon = 0.58;
  QLinearGradient ciel(P(0, 0), P(0, horizon));
  ciel.setColorAt(0, QColor(104, 160, 214));
  ciel.setColorAt(0.7, QColor(190, 210, 226));
  ciel.setColorAt(1, QColor(250, 226, 192));
  // The sky goes slightly below the horizon and the sea then covers the excess. At a height of 130
  // the horizon falls at 75.4, inside a pixel row, and without the overlap that row would mix with
  // the uncleared canvas.
  p.fillRect(QRectF(P(0, 0), P(1, horizon + 0.01)), ciel);
  QRadialGradient halo(P(0.62, 0.34), 0.22 * h);
  halo.setColorAt(0, QColor(255, 246, 214, 220));
  halo.setColorAt(1, QColor(255, 246, 214, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  // Both radii come from the height, so the sun and its halo stay round whatever the picture's
  // proportions.
  p.drawEllipse(P(0.62, 0.34), 0.22 * h, 0.22 * h);
  p.setBrush(QColor(255, 244, 210));
  p.drawEllipse(P(0.62, 0.34), 0.05 * h, 0.05 * h);
  p.setBrush(QColor(164, 178, 198));
  // The island stands right on the horizon, and the sea painted after it trims its base.
  p.drawPolygon(Poly({{0.40, horizon}, {0.46, horizon - 0.035}, {0.52, horizon - 0.05}, {0.57, horizon - 0.03},
                      {0.62, horizon}}));
  QLinearGradient mer(P(0, horizon), P(0, 1));
  mer.setColorAt(0, QColor(96, 168, 196));
  mer.setColorAt(1, QColor(22, 92, 128));
  p.fillRect(QRectF(P(0, horizon), P(1, 1)), mer);
  // The sun's reflection and a few calm waves.
  p.setBrush(QColor(255, 238, 200, 150));
  for (int k = 0; k < 7; ++k) {
    // Seven bars below the sun, centred on its position 0.62: they go from 0.60 to 0.81 down the
    // picture while their half-width shrinks from 0.05 to 0.02.
    const double v = horizon + 0.02 + k * 0.035, d = 0.05 - k * 0.005;
    p.drawRoundedRect(QRectF(P(0.62 - d, v), P(0.62 + d, v + 0.006)), 2, 2);
  }
  // The stroke follows the height, 2.4 pixels at 1200, but never drops below 1, so that the waves
  // remain visible in the small picture.
  p.setPen(QPen(QColor(200, 230, 240, 110), std::max(1.0, h / 500.0)));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 9; ++k) {
    // The remainders scatter the nine waves while giving the same picture at each run. For k = 1,
    // 37 and 13 place the wave at (0.67, 0.83); u stays within 0.30 to 0.67 and v within 0.70 to
    // 0.86.
    const double u = 0.30 + (k * 37 % 40) / 100.0, v = 0.70 + (k * 13 % 25) / 100.0;
    QPainterPath vague;
    vague.moveTo(P(u, v));
    vague.quadTo(P(u + 0.02, v - 0.008), P(u + 0.04, v));
    p.drawPath(vague);
  }
  // The cliffs: a lit face and a shaded one each.
  auto falaise = [&](const QPolygonF& face, const QPolygonF& ombre) {
    QLinearGradient g(P(0, 0.1), P(0, 0.95));
    g.setColorAt(0, QColor(240, 232, 214));
    g.setColorAt(1, QColor(206, 194, 172));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(face);
    // The shade is translucent and lets the face's gradient through. Its polygon reuses four
    // points of the face's seaward edge, so both must be changed together or the shade will stick
    // out over the water.
    p.setBrush(QColor(178, 166, 150, 170));
    p.drawPolygon(ombre);
  };
  falaise(Poly({{0, 0.16}, {0.08, 0.20}, {0.16, 0.32}, {0.22, 0.46}, {0.29, 0.60}, {0.33, 0.72}, {0.27, 0.82},
                {0.14, 0.90}, {0, 0.93}}),
          Poly({{0.22, 0.46}, {0.29, 0.60}, {0.33, 0.72}, {0.27, 0.82}, {0.20, 0.70}, {0.19, 0.55}}));
  falaise(Poly({{1, 0.10}, {0.92, 0.17}, {0.86, 0.30}, {0.82, 0.45}, {0.77, 0.58}, {0.73, 0.69}, {0.79, 0.78},
                {0.90, 0.83}, {1, 0.85}}),
          Poly({{0.82, 0.45}, {0.77, 0.58}, {0.73, 0.69}, {0.79, 0.78}, {0.83, 0.66}, {0.85, 0.52}}));
  // Pines along the cliffs' tops.
  auto pin = [&](double u, double v, double t) {
    // The size t is a fraction of the height, and the crown's radii use the height in both
    // directions to keep its shape. The trunk is at least 1.5 pixels thick: at a height of 130, t
    // = 0.05 would give only 0.78.
    p.setPen(QPen(QColor(96, 70, 48), std::max(1.5, t * h * 0.12)));
    p.drawLine(P(u, v), P(u + t * 0.1, v - t));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 92, 62));
    p.drawEllipse(P(u + t * 0.1, v - t), t * h * 0.55, t * h * 0.28);
    p.setBrush(QColor(70, 116, 74));
    p.drawEllipse(P(u + t * 0.16, v - t * 1.08), t * h * 0.32, t * h * 0.16);
  };
  pin(0.05, 0.19, 0.05);
  pin(0.12, 0.26, 0.045);
  pin(0.90, 0.18, 0.05);
  pin(0.95, 0.13, 0.04);
  // A small sail on the calm water.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 80, 60));
  p.drawPolygon(Poly({{0.47, 0.675}, {0.53, 0.675}, {0.52, 0.69}, {0.48, 0.69}}));
  p.setBrush(QColor(252, 250, 244));
  p.drawPolygon(Poly({{0.50, 0.60}, {0.50, 0.67}, {0.535, 0.67}}));
  p.setBrush(QColor(236, 232, 224));
  p.drawPolygon(Poly({{0.495, 0.615}, {0.495, 0.67}, {0.47, 0.67}}));
  return i;
}

void Texte(QPainter& p, const QRectF& r, const QString& texte, int pixels, bool gras, const QColor& c,
           int alignement = Qt::AlignLeft | Qt::AlignVCenter) {
  QFont f(QStringLiteral("Liberation Sans"));
  // A size in pixels rather than points keeps the text the same whatever the resolution. The font
  // is asked for by name; where it is not installed, Qt takes another one and the pictures change.
  f.setPixelSize(pixels);
  f.setBold(gras);
  p.setFont(f);
  p.setPen(QColor(20, 40, 60, 150));
  // A translucent dark copy, one pixel right and down, goes first so that the white text stays
  // readable on light backgrounds.
  p.drawText(r.translated(1, 1), alignement, texte);
  p.setPen(c);
  p.drawText(r, alignement, texte);
}

// The signature of the home screen's lower right corner.
QImage Signature() {
  QImage i(180, 44, QImage::Format_ARGB32);
  // This picture does not go through Trancher: the letters' smooth edges and the shadow keep their
  // partial alpha, which PNG preserves.
  i.fill(Qt::transparent);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The box ends at 178 of 180 pixels, which leaves room on the right for the shadow.
  Texte(p, QRectF(0, 0, 178, 28), QStringLiteral("Brevanor"), 24, true, Papier, Qt::AlignRight | Qt::AlignVCenter);
  Texte(p, QRectF(0, 26, 178, 16), QStringLiteral("emplois du temps"), 12, false, Papier,
        Qt::AlignRight | Qt::AlignVCenter);
  return i;
}

// The About box's picture: the calanque under the program's name.
QImage APropos() {
  // At this size the text's columns, 120 to 320, lie over the sky between the cliffs: at that
  // height the left one reaches about 63 and the right one starts near 336.
  QImage i = Calanque(391, 130);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Texte(p, QRectF(120, 14, 200, 34), QStringLiteral("Brevanor"), 30, true, Papier);
  Texte(p, QRectF(122, 46, 200, 18), QStringLiteral("ZOK Vedaderir"), 14, false, Papier);
  return i;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform when it is built. Offscreen
  // lets the tool run without a display; a value already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);  // the fonts of the texts
  // The folder must exist, as saving does not create it: a missing one makes each picture fail.
  const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BREVANOR_DOSSIER_IMAGES_UI);
  int echecs = 0;
  // Takes the image by value because it changes the resolution on its own copy. A failure is
  // reported and counted, and the remaining pictures are still written.
  auto ecrire = [&](QImage image, const QString& nom, const char* format, int qualite) {
    const QString chemin = dossier + "/" + nom;
    image.setDotsPerMeterX(3937);  // 100 dots per inch, whatever screen the program sees
    image.setDotsPerMeterY(3937);
    if (image.save(chemin, format, qualite)) return;
    std::fprintf(stderr, "Impossible d'écrire %s\n", qPrintable(chemin));
    ++echecs;
  };
  // For PNG, 0 asks for the strongest compression and loses nothing; for the JPEG pictures the
  // same argument is a real quality level, where less means a smaller and coarser file.
  for (const auto& [nom, dessin] : Motifs()) ecrire(Bande(dessin), QString(nom) + ".png", "PNG", 0);
  for (const auto& [nom, dessin] : MotifsMenus())
    ecrire(Motif(dessin, CoteMenu, CoteMenu), QString(nom) + ".png", "PNG", 0);
  for (const TMotifTaille& m : MotifsTailles())
    ecrire(Bande(m.Dessin, m.Largeur, m.Hauteur), QString(m.Nom) + ".png", "PNG", 0);
  // The welcome pictures by the screen heights (up to 768, to 1024, beyond).
  for (const auto& [hauteur, largeur] : {std::pair{768, 1229}, {1024, 1628}, {1200, 1920}})
    ecrire(Calanque(largeur, hauteur), QStringLiteral("AccueilZOK_calanque_%1x%2.jpg").arg(hauteur).arg(largeur),
           "JPEG", 55);
  ecrire(Signature(), QStringLiteral("AccueilZOKSignature.png"), "PNG", 0);
  ecrire(APropos(), QStringLiteral("AproposZOK.jpg"), "JPEG", 75);
  // One failed picture is enough for a non-zero exit code, so a calling script can notice an
  // incomplete set.
  return echecs == 0 ? 0 : 1;
}
