/*
 * Paints the lines of the complex course view directly with QPainter, cell by cell, and builds the
 * picture shown during a drag. The cell painter keeps no state: the line's description, the strip
 * colours and the font size all come from the caller. Pictures are looked up by name at each use,
 * and a missing one is simply not drawn.
 */
#include "ui/coursedialogs/DessinVueCoursComplexe.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/reference/TypesDispo.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"

namespace brevanor {

namespace {

QFont policeVue(bool grandesPolices, bool gras) {
  QFont f("Arial");
  f.setPointSize(grandesPolices ? 8 : 7);
  f.setBold(gras);
  return f;
}

// Aucune gives an invalid colour, so the cell painter skips such a strip before asking for its
// colour.
QColor couleurBande(TBandeVue b, const TCouleursBandesVue& c) {
  switch (b) {
    case TBandeVue::Rouge: return VersQColor(c.Rouge);
    case TBandeVue::Orange: return VersQColor(c.Orange);
    case TBandeVue::Verte: return VersQColor(c.Verte);
    case TBandeVue::Aucune: break;
  }
  return {};
}

// A picture vertically centred, its left edge at x.
void imageA(QPainter& p, const QRect& cellule, int x, const std::string& nom) {
  // A picture taller than the cell gets a negative offset and starts above it, still centred.
  const QImage i = ImageParNom(nom);
  if (!i.isNull()) p.drawImage(x, cellule.top() + (cellule.height() - i.height()) / 2, i);
}

}  // namespace

// The values are given by position, so they must follow the field order Rouge, Orange, Verte.
TCouleursBandesVue CouleursBandesVue(TContexteApplication& contexte) {
  return {CouleurTypeDispoRouge(contexte), CouleurTypeDispoOrange(contexte), CouleurTypeDispoVert(contexte)};
}

void DessinerCelluleVue(QPainter& p, const QRect& cellule, int colonne, const std::string& texte,
                        std::uint32_t nombre, const TDessinLigneVue& d, const TCouleursBandesVue& bandes,
                        bool grandesPolices) {
  // The caller's font and pen come back at the closing restore, so no return may be added between
  // the two.
  p.save();
  p.fillRect(cellule, Qt::white);
  p.setFont(policeVue(grandesPolices, d.Titre || d.Gras));
  const QColor gris(128, 128, 128);
  if (colonne == ColonneVueLibelle) {
    // The label's zone starts as the cell less 2 pixels on each side, then each decoration narrows
    // it from the left or the right before the text is cut to what remains.
    QRect zone = cellule.adjusted(2, 0, -2, 0);
    if (d.Titre && d.AjoutItem) {
      const QImage ajout = ImageParNom("+AjoutItem");
      imageA(p, cellule, zone.left(), "+AjoutItem");
      zone.setLeft(zone.left() + ajout.width() + 2);
    }
    int droite = zone.right();
    if (!d.ImageDroite.empty()) {
      const QImage i = ImageParNom(d.ImageDroite);
      // In a cell from 0 to 84 the zone ends at 82; a 10-pixel picture brings droite to 72 and is
      // drawn from 73 to 82.
      droite -= i.width();
      imageA(p, cellule, droite + 1, d.ImageDroite);
    }
    if (!d.Modalite.empty()) {
      // The modality takes the cell's last 22 pixels; the minimum keeps the label clear of both it
      // and the picture.
      const QRect m(cellule.right() - 21, cellule.top(), 22, cellule.height());
      p.setPen(gris);
      p.drawText(m, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(std::string(d.Modalite)));
      droite = std::min(droite, m.left() - 1);
    }
    if (d.MarquePartie) {
      const QRect marque(cellule.left() + 10, cellule.top() + 5, 5, 7);
      p.fillRect(marque, VersQColor(d.CouleurMarque));
      zone.setLeft(marque.right() + 3);
    }
    zone.setRight(droite);
    p.setPen(d.Rouge ? QColor(Qt::red) : d.Gris ? gris : QColor(Qt::black));
    // A label wider than its place is cut at its end, never clipped.
    QString libelle = QString::fromStdString(texte);
    TBVEcrireTexte::TronquerTexte(libelle, &p, QStringLiteral("..."), zone.width());
    p.drawText(zone, Qt::AlignVCenter | Qt::AlignLeft, libelle);
  } else if (colonne == ColonneVueNombre) {
    int x = cellule.left() + 2;
    bool bande = false;
    for (int q = 0; q < 2; ++q) {
      if (d.Bandes[q] == TBandeVue::Aucune) continue;
      // Each strip has its own place, at offsets 2 to 6 and 7 to 11, so a second strip alone does
      // not move left. Pictures therefore start at offset 12.
      p.fillRect(QRect(cellule.left() + 2 + 5 * q, cellule.top() + 1, 5, cellule.height() - 2),
                 couleurBande(d.Bandes[q], bandes));
      bande = true;
    }
    // The pictures right of the strips; the count centred in what is left.
    if (bande || !d.Images.empty()) x = cellule.left() + 12;
    int fin = x;
    for (const TImageVue& i : d.Images) {
      imageA(p, cellule, x + i.Decalage, i.Nom);
      // Pictures may overlap through their offsets, so the furthest right edge counts, not the
      // last one drawn.
      fin = std::max(fin, x + i.Decalage + ImageParNom(i.Nom).width());
    }
    x = fin;
    if (d.AfficherNombre) {
      p.setPen(d.NombreGris ? gris : QColor(Qt::black));
      QRect zone = cellule;
      // The bound keeps the zone at least one pixel wide when the pictures fill the cell.
      zone.setLeft(std::min(x, cellule.right()));
      p.drawText(zone, Qt::AlignCenter, QString::number(nombre));
    }
  }
  p.restore();
}

QImage ImageGlisserVue(const std::string& texte, TCouleurGlisserVue couleur, bool grandesPolices) {
  const QFont f = policeVue(grandesPolices, true);
  const QFontMetrics m(f);
  const QString t = QString::fromStdString(texte);
  QImage image(std::max(1, m.horizontalAdvance(t) + 6), m.height() + 4, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(f);
  p.setPen(VersQColor(CouleurGlisserRGB(couleur)));
  p.drawText(image.rect(), Qt::AlignCenter, t);
  // Painting must end before the image leaves the function, while the painter still has a live
  // device.
  p.end();
  return image;
}

void DessinerChevronSalle(QPainter& p, const QRect& cellule) {
  const QImage chevron = ImageParNom("ChevronRouge");
  if (chevron.isNull()) return;
  // right() is the last pixel inside, hence the + 1: in a cell from 0 to 84, an 8-pixel chevron
  // covers 72 to 79 and leaves 80 to 84 free.
  p.drawImage(cellule.right() + 1 - 5 - chevron.width(), cellule.top() + (cellule.height() - chevron.height()) / 2,
              chevron);
}

}  // namespace brevanor
