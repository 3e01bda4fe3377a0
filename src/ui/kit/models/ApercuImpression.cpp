/*
 * Computes the geometry of a print preview in panel pixels and draws nothing itself. CalculerPage
 * centres the sheet in the panel and gives the scale, which ZoneImprimable uses to take off the
 * margins. The printable area then goes either through ZoneContenu and CellulesGrilles to
 * DisposerGrille, one call per cell, or to DisposerEtiquettes with the same scale. Results are
 * rectangles and typed line segments; sizes that leave no room give an empty result.
 */
#include "ui/kit/models/ApercuImpression.h"

#include <algorithm>
#include <cmath>

#include "platform/Texte.h"

namespace brevanor::apercu {

namespace {

int arrondiApercu(double v) { return static_cast<int>(std::lround(v)); }

// Fits a sheet of long side `longueur` drawn along the panel's side `cote` (less 6), the other
// side `autre` (less 6) bounding it: the sheet's pixel sizes along both and the scale.
struct TAjustement {
  int Long = 0, Court = 0;
  double Echelle = 0;
};
// Tries the long side first and falls back on the short one. A 300 by 200 sheet with `cote` 306
// and `autre` 156 would need 200 + 6 across, so the short side becomes 150, the scale 0.75 and the
// long side 225. Both sheet sizes must be above zero, since each may be a divisor.
TAjustement ajusterFeuille(int cote, int autre, int longueur, int largeur) {
  TAjustement a;
  a.Long = cote - 6;
  a.Echelle = static_cast<double>(a.Long) / longueur;
  a.Court = arrondiApercu(largeur * a.Echelle);
  if (a.Court + 6 > autre) {
    a.Court = autre - 6;
    a.Echelle = static_cast<double>(a.Court) / largeur;
    a.Long = arrondiApercu(longueur * a.Echelle);
  }
  return a;
}

void ajouterTrait(std::vector<TSegment>& traits, int x1, int y1, int x2, int y2, TTraitGrille t) {
  traits.push_back({x1, y1, x2, y2, t});
}

}  // namespace

TPageApercu CalculerPage(int largeurPanneau, int hauteurPanneau, int largeurPage, int hauteurPage, bool paysage) {
  TPageApercu p;
  // Keeps zero out of the divisions in ajusterFeuille and leaves at least one pixel inside the 6
  // taken off.
  if (largeurPage <= 0 || hauteurPage <= 0 || largeurPanneau <= 6 || hauteurPanneau <= 6) return p;
  int largeur = 0, hauteur = 0;
  if (paysage) {
    // `hauteurPage` is passed as the long side in both orientations; landscape only lays it along
    // the panel's width.
    const TAjustement a = ajusterFeuille(largeurPanneau, hauteurPanneau, hauteurPage, largeurPage);
    largeur = a.Long;
    hauteur = a.Court;
    p.Echelle = a.Echelle;
  } else {
    const TAjustement a = ajusterFeuille(hauteurPanneau, largeurPanneau, hauteurPage, largeurPage);
    hauteur = a.Long;
    largeur = a.Court;
    p.Echelle = a.Echelle;
  }
  // Rounding can bring a side of a very elongated sheet down to 0.
  if (largeur <= 0 || hauteur <= 0) return p;
  p.Dessinee = true;
  p.Feuille.Left = (largeurPanneau - largeur) / 2;
  p.Feuille.Top = (hauteurPanneau - hauteur) / 2;
  p.Feuille.Right = p.Feuille.Left + largeur;
  p.Feuille.Bottom = p.Feuille.Top + hauteur;
  return p;
}

TCadre ZoneImprimable(const TPageApercu& page, int gauche, int droite, int haut, int bas) {
  const TCadre& f = page.Feuille;
  const double s = page.Echelle;
  // The margins are in the page's own unit, so they are scaled before being taken off the sheet's
  // pixel edges.
  return {f.Left + arrondiApercu(gauche * s), f.Top + arrondiApercu(haut * s), f.Right - arrondiApercu(droite * s),
          f.Bottom - arrondiApercu(bas * s)};
}

TCadre ZoneContenu(const TCadre& imprimable, bool piedDePage) {
  TCadre c = imprimable;
  c.Top += 7;
  // The same 7 pixels as the band of BandePiedDePage; the two must change together or the content
  // would overlap the footer.
  if (piedDePage) c.Bottom -= 7;
  return c;
}

TCadre BandePiedDePage(const TCadre& imprimable) {
  return {imprimable.Left, imprimable.Bottom - 7, imprimable.Right, imprimable.Bottom};
}

std::vector<TCadre> CellulesGrilles(const TCadre& contenu, int nombreX, int nombreY) {
  std::vector<TCadre> cellules;
  if (nombreX <= 0 || nombreY <= 0) return cellules;
  // Each cell gives up its first 5 pixels as spacing. A content 200 wide from 0, with two cells,
  // gives a step of 99 and cells from 5 to 99 and from 104 to 198.
  const int largeur = (contenu.Largeur() - nombreX) / nombreX;
  const int hauteur = (contenu.Hauteur() - nombreY) / nombreY;
  if (largeur - 5 <= 0 || hauteur - 5 <= 0) return cellules;
  for (int y = 0; y < nombreY; ++y)
    for (int x = 0; x < nombreX; ++x) {
      const int gauche = contenu.Left + x * largeur + 5, haut = contenu.Top + y * hauteur + 5;
      cellules.push_back({gauche, haut, gauche + largeur - 5, haut + hauteur - 5});
    }
  return cellules;
}

TDispositionGrille DisposerGrille(const TEntreeGrille& e) {
  TDispositionGrille d;
  const TCadre& c = e.Cellule;
  d.Grille = c;
  if (e.AvecTitre) {
    // The title takes 9 pixels off the top of the cell, and everything after works on the reduced
    // `d.Grille`.
    d.Titre = {c.Left + 2, c.Top, c.Right - 2, c.Top + 9};
    d.Grille.Top = c.Top + 9;
    d.Grille.Bottom = c.Bottom - 2;
  }
  const TCadre& g = d.Grille;
  d.LargeurLegende = e.LargeurMaxLigne + 6;
  d.HauteurLegende = e.HauteurPolice + 4;
  const int lw = d.LargeurLegende, lh = d.HauteurLegende;
  const int cotes = int(e.LegendeGauche) + int(e.LegendeDroite);
  const int bords = int(e.LegendeHaut) + int(e.LegendeBas);
  // No label on an axis: no column or row on it (and no division by their count).
  if (e.NombreColonnes > 0)
    d.LargeurColonne = std::max((g.Largeur() - lw * cotes) / e.NombreColonnes, e.LargeurMaxColonne + 6);
  // A row takes its share of the height, but never less than a line of text plus 4, so the rows
  // may need more room than there is; the loops below then stop early.
  if (e.NombreLignes > 0)
    d.HauteurLigne = std::max((g.Hauteur() - lh * bords) / e.NombreLignes, e.HauteurPolice + 4);
  const int gauche = g.Left + (e.LegendeGauche ? lw : 0), droite = g.Right - (e.LegendeDroite ? lw : 0);
  const int haut = g.Top + (e.LegendeHaut ? lh : 0), bas = g.Bottom - (e.LegendeBas ? lh : 0);
  d.XLegendeGauche = g.Left;
  d.XLegendeDroite = droite;
  d.YLegendeHaut = g.Top;
  d.YLegendeBas = bas;
  auto& t = d.Traits;

  // The outer lines of the axis across (top and bottom) and of the axis down (left and right).
  const bool contourTravers = e.Abscisse ? e.ContourJours : e.ContourHoraires;
  // With Abscisse the days run across and the times down, without it the reverse, so each contour
  // option changes side with it.
  const bool contourBas = e.Abscisse ? e.ContourHoraires : e.ContourJours;
  if (contourTravers) {
    if (e.LegendeHaut) ajouterTrait(t, gauche, g.Top, droite, g.Top, TTraitGrille::Contour);
    if (e.LegendeBas) ajouterTrait(t, gauche, g.Bottom - 1, droite, g.Bottom - 1, TTraitGrille::Contour);
  }
  if (contourBas) {
    if (e.LegendeGauche) ajouterTrait(t, g.Left, haut, g.Left, bas, TTraitGrille::Contour);
    if (e.LegendeDroite) ajouterTrait(t, g.Right - 1, haut, g.Right - 1, bas, TTraitGrille::Contour);
  }
  // The frame: the bottom line, the right line, the line under the top legend, the left one.
  ajouterTrait(t, gauche, bas - 1, droite, bas - 1, TTraitGrille::Cadre);
  ajouterTrait(t, droite - 1, haut, droite - 1, bas, TTraitGrille::Cadre);
  ajouterTrait(t, gauche, haut, droite, haut, TTraitGrille::Cadre);
  ajouterTrait(t, gauche, haut, gauche, bas, TTraitGrille::Cadre);

  // Rows, while a line of text still fits above the bottom legend.
  const int limite = bas - 4 - e.HauteurPolice;
  // Only the text has to fit, so the last row may run past `bas`. The count is tested too: with no
  // rows the step was never computed and must not be used.
  for (int y = haut, k = 0; k < e.NombreLignes && y <= limite; y += d.HauteurLigne, ++k) {
    d.Lignes.push_back(y);
    // Without Abscisse the rows are the days, and their separators are drawn even when Quadrillage
    // is off; the columns follow the mirrored rule.
    if (e.Quadrillage || !e.Abscisse)
      ajouterTrait(t, gauche, y + d.HauteurLigne, droite, y + d.HauteurLigne, TTraitGrille::Quadrillage);
  }
  // Columns, while a whole column fits before the right legend.
  for (int x = gauche, k = 0; k < e.NombreColonnes && x + d.LargeurColonne <= droite; x += d.LargeurColonne, ++k) {
    // Widened columns can be dropped here: 140 pixels for 5 columns is 28 each, but a widest label
    // of 30 makes them 36, and only three fit.
    d.Colonnes.push_back(x);
    if (e.Quadrillage || e.Abscisse)
      ajouterTrait(t, x + d.LargeurColonne, haut, x + d.LargeurColonne, bas, TTraitGrille::Quadrillage);
  }
  // The half-board lines (after the fourth and inside the end of the sixth time slot) and the
  // break lines (after the second and the eighth), along the times' axis, for slots drawn.
  const std::vector<int>& horaires = e.Abscisse ? d.Lignes : d.Colonnes;
  const int origine = e.Abscisse ? haut : gauche, pas = e.Abscisse ? d.HauteurLigne : d.LargeurColonne;
  const auto trait = [&](std::size_t apres, int decalage, TTraitGrille type) {
    // A line after a slot that was not drawn is left out.
    if (horaires.size() < apres) return;
    // The offset keeps the line beside the grid line instead of on it. From 20 with a step of 12,
    // the grid line after the fourth slot is at 68 and the half-board lines are at 69 and 91.
    const int p = origine + static_cast<int>(apres) * pas + decalage;
    if (e.Abscisse) ajouterTrait(t, gauche, p, droite, p, type);
    else ajouterTrait(t, p, haut, p, bas, type);
  };
  if (e.DemiPension) {
    trait(4, 1, TTraitGrille::DemiPension);
    trait(6, -1, TTraitGrille::DemiPension);
  }
  if (e.RecreationMatin) trait(2, 1, TTraitGrille::Recreation);
  if (e.RecreationSoir) trait(8, 1, TTraitGrille::Recreation);

  // Four sample courses: rows 1 to 3 of the first column, row 4 of the second.
  constexpr TColor rouge = 0x0000FF, bleu = 0xFF0000, vert = 0x008000;
  const struct {
    std::size_t Colonne, Ligne;
    TColor Couleur;
  } temoins[] = {{0, 0, rouge}, {0, 1, bleu}, {0, 2, vert}, {1, 3, rouge}};
  for (const auto& c2 : temoins) {
    // A small grid may have drawn fewer rows or columns than the samples use.
    if (c2.Colonne >= d.Colonnes.size() || c2.Ligne >= d.Lignes.size()) continue;
    const int x = d.Colonnes[c2.Colonne], y = d.Lignes[c2.Ligne];
    d.Cours.push_back({{x + 1, y + 1, x + d.LargeurColonne, y + d.HauteurLigne}, c2.Couleur});
  }
  return d;
}

std::vector<TCadre> DisposerEtiquettes(const TCadre& imprimable, double echelle, int nombreX, int nombreY,
                                       int largeur, int hauteur, int ecartHorizontal, int ecartVertical) {
  std::vector<TCadre> etiquettes;
  if (nombreX <= 0 || nombreY <= 0) return etiquettes;
  // The size and gap along one axis, the size narrowed when the labels overflow the area.
  const auto cote = [&](int taille, int ecart, int nombre, int place, int& t, int& g) {
    t = arrondiApercu(taille * echelle);
    g = arrondiApercu(ecart * echelle);
    // Only the size shrinks, the gap is kept. Three labels of 70 with gaps of 5 need 220 in an
    // area of 200, so each becomes (200 - 10 - 4) / 3 = 62 and the total is exactly 196.
    if (nombre * t + (nombre - 1) * g > place - 4) t = (place - (nombre - 1) * g - 4) / nombre;
  };
  int r = 0, h = 0, v = 0, g = 0;
  // `r` and `h` receive the width and the gap across, `v` and `g` the height and the gap down.
  cote(largeur, ecartHorizontal, nombreX, imprimable.Largeur(), r, h);
  cote(hauteur, ecartVertical, nombreY, imprimable.Hauteur(), v, g);
  // Gaps that use up the area leave a size of zero or less.
  if (r <= 0 || v <= 0) return etiquettes;
  for (int j = 0; j < nombreY; ++j)
    for (int i = 0; i < nombreX; ++i) {
      // The 2 pixels are half of the 4 that `cote` keeps free.
      const int x = imprimable.Left + 2 + i * (h + r), y = imprimable.Top + 2 + j * (g + v);
      etiquettes.push_back({x, y, x + r, y + v});
    }
  return etiquettes;
}

std::string TexteAjuste(const std::string& texte, int largeurMax,
                        const std::function<int(const std::string&)>& mesure) {
  // Characters are dropped one at a time from the end, each cut being taken from the full text and
  // measured again. The result may be empty, and the loop stops there even if `largeurMax` is
  // negative.
  std::size_t n = platform::NombreCaracteres(texte);
  std::string t = texte;
  while (n > 0 && mesure(t) > largeurMax) t = platform::PremiersCaracteres(texte, --n);
  return t;
}

std::string LibelleHoraire(const std::vector<std::string>& items, std::size_t i, THoraires mode) {
  switch (mode) {
    case THoraires::DansCours: return {};
    case THoraires::ParSequence: return std::to_string(i + 1);
    // Leaves the switch for the lookup below, where an index past the items gives an empty text.
    case THoraires::SurGrille: break;
  }
  return i < items.size() ? items[i] : std::string();
}

}  // namespace brevanor::apercu
