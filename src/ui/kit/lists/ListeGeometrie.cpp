/*
 * Turns the sizes and scroll state of a list into pixel positions, and pixels back into cells.
 * CalculerInfosFixes measures the fixed areas, CalculerInfosDessinXY adds what is visible, and the
 * position, rectangle and hit-test functions read that result together with the same geometry.
 * Nothing is stored between calls, so the infos must be computed again after a resize, a scroll or
 * a change of size. Columns and rows go through one axis description and share their code.
 */
#include "ui/kit/lists/ListeGeometrie.h"

#include <algorithm>
#include <cstdint>

namespace brevanor {

TInfosDessin CalculerInfosFixes(const TGeometrieListe& g) {
  TInfosDessin i;
  i.LargeurLigneColonne = g.LignesVerticales ? g.ListLineWidth : 0;
  i.LargeurLigneLigne = g.LignesHorizontales ? g.ListLineWidth : 0;
  for (int c = 0; c < g.FixedCols; ++c) i.FixeX += g.Largeur(c) + i.LargeurLigneColonne;
  for (int r = 0; r < g.FixedRows; ++r) i.FixeY += g.Hauteur(r) + i.LargeurLigneLigne;
  i.FixeY2 = i.FixeY;
  int limite = g.LargeurExterne;
  if (g.BordSimple) limite -= 4;
  if (g.EstSkinne) limite += i.LargeurLigneColonne;
  limite -= g.LargeurAscenseurV;
  // LimiteDroite ends as the x where the right fixed columns start: 300 pixels with one such
  // column of 40 and a line of 1 give 259. A column that no longer fits stops the count.
  for (int c = g.ColCount - g.RightFixedCols; c < g.ColCount; ++c) {
    const int l = g.Largeur(c) + i.LargeurLigneColonne;
    if (l < limite) limite -= l;
    else break;
  }
  i.LimiteDroite = limite;
  return i;
}

TInfosDessin CalculerInfosDessinXY(const TGeometrieListe& g, int largeur, int hauteur) {
  TInfosDessin i = CalculerInfosFixes(g);
  i.EtendueY = hauteur;
  i.EtendueX = largeur;
  i.GrilleX = i.FixeX;
  i.DerniereColonneVisible = g.ColonneGauche;
  // Only columns that fit whole count as visible. With FixeX = 50, columns of 60, a line of 1 and
  // a limit of 200, the edges are 111, 172 and 233: the second is the last visible, and GrilleX
  // jumps to the full extent.
  for (int c = g.ColonneGauche; c < g.ColCount; ++c) {
    i.GrilleX += g.Largeur(c) + i.LargeurLigneColonne;
    if (i.GrilleX > i.LimiteDroite) {
      i.GrilleX = i.EtendueX;
      break;
    }
    i.DerniereColonneVisible = c;
    i.VisibleX = i.GrilleX;
  }
  i.GrilleY = i.FixeY;
  i.DerniereLigneVisible = g.LigneHaut;
  for (int r = g.LigneHaut; r < g.RowCount; ++r) {
    i.GrilleY += g.Hauteur(r) + i.LargeurLigneLigne;
    // The line under the last row may fall outside the area without making the row partial.
    if (i.GrilleY > i.EtendueY + i.LargeurLigneLigne) {
      i.GrilleY = i.EtendueY;
      break;
    }
    i.DerniereLigneVisible = r;
    i.VisibleY = i.GrilleY;
  }
  return i;
}

namespace {

// One axis of the geometry, so that columns and rows share the same code.
struct TAxeListe {
  // Fin bounds the scrolling part and Etendue the whole axis. The initialisers below are
  // positional, so they must follow this order.
  int Nombre, Fixes, FixesFin, Premier, Ligne, FixeLimite, Fin, Etendue, DernierVisible;
  int (*Taille)(const TGeometrieListe&, int);
};
int LargeurDe(const TGeometrieListe& g, int c) { return g.Largeur(c); }
int HauteurDe(const TGeometrieListe& g, int r) { return g.Hauteur(r); }

TAxeListe AxeColonnes(const TGeometrieListe& g, const TInfosDessin& i) {
  return {g.ColCount, g.FixedCols, g.RightFixedCols, g.ColonneGauche, i.LargeurLigneColonne, i.FixeX,
          i.LimiteDroite, i.EtendueX, i.DerniereColonneVisible, LargeurDe};
}
TAxeListe AxeLignes(const TGeometrieListe& g, const TInfosDessin& i) {
  // Rows have no fixed part at the end, so both limits are the same.
  return {g.RowCount, g.FixedRows, 0, g.LigneHaut, i.LargeurLigneLigne, i.FixeY, i.EtendueY, i.EtendueY,
          i.DerniereLigneVisible, HauteurDe};
}

// Start of index c, counted from the beginning of its zone: leading fixed, trailing fixed or
// scrolling. With the scrolling part at 50, Premier 3, sizes of 60 and a line of 1, index 5 gives
// 172. The result 0 also means scrolled away or past the limit.
int Position(const TGeometrieListe& g, const TAxeListe& a, int c) {
  int debut = 0, de = 0, limite = a.Fin;
  if (c < a.Fixes) {
    de = 0;
  } else if (c >= a.Nombre - a.FixesFin && a.FixesFin > 0) {
    debut = a.Fin;
    de = a.Nombre - a.FixesFin;
    limite = a.Etendue;
  } else {
    if (c < a.Premier) return 0;
    debut = a.FixeLimite;
    de = a.Premier;
  }
  int x = debut;
  for (int k = de; k < c; ++k) {
    x += a.Taille(g, k) + a.Ligne;
    if (x > limite) return 0;
  }
  return x;
}

// Clips one axis of a block; false when the block is empty on it.
bool Borner(const TGeometrieListe& g, const TAxeListe& a, int& debut, int& fin, int& bas, int& haut, bool avecLigne) {
  if (fin < debut) return false;
  const bool droite = a.FixesFin > 0 && debut >= a.Nombre - a.FixesFin;  // right fixed columns are always shown
  // One index past the last visible is allowed, because it may be partly shown.
  if (a.DernierVisible + 1 < debut && !droite) return false;
  // A block that starts in the part scrolled away is cut to the first shown index, or is empty if
  // it also ends there.
  if (debut >= a.Fixes && debut < a.Premier && debut < a.Nombre - a.FixesFin) {
    if (fin < a.Premier) return false;
    debut = a.Premier;
  }
  if (fin > a.DernierVisible && !(a.FixesFin > 0 && fin >= a.Nombre - a.FixesFin)) {
    if (a.DernierVisible + 1 < a.Nombre && Position(g, a, a.DernierVisible + 1) != 0) fin = a.DernierVisible + 1;
    else fin = a.DernierVisible;
  }
  bas = Position(g, a, debut);
  const int p = Position(g, a, fin);
  // When the end has no position, only the size of the first cell is used. The line is added after
  // the cut to the extent.
  haut = p == 0 ? bas + a.Taille(g, debut) : p + a.Taille(g, fin);
  haut = std::min(haut, a.Etendue);
  if (avecLigne) haut += a.Ligne;
  return true;
}

TListCoord Vide() { return {-1, -1}; }

// Finds the index under x. The line belongs to the cell before it: with sizes of 20 and a line of
// 1, x = 20 is index 0 and 21 is index 1. Past the last index the result is -1.
int Bande(const TGeometrieListe& g, const TAxeListe& a, int depart, int de, int jusqua, int x) {
  int debut = depart;
  for (int k = de; k <= jusqua; ++k) {
    const int fin = debut + a.Taille(g, k) + a.Ligne;
    if (x < fin) return k;
    debut = fin;
  }
  return -1;
}

}  // namespace

int PositionColonne(const TGeometrieListe& g, const TInfosDessin& i, int c) { return Position(g, AxeColonnes(g, i), c); }
int PositionLigne(const TGeometrieListe& g, const TInfosDessin& i, int r) { return Position(g, AxeLignes(g, i), r); }

TRect RectangleZone(const TGeometrieListe& g, const TInfosDessin& i, int gauche, int haut, int droite, int bas,
                    bool avecLigne) {
  TRect r;
  // If either axis is empty an empty rectangle is returned, not one with a single axis filled.
  if (!Borner(g, AxeColonnes(g, i), gauche, droite, r.Left, r.Right, avecLigne)) return {};
  if (!Borner(g, AxeLignes(g, i), haut, bas, r.Top, r.Bottom, avecLigne)) return {};
  return r;
}

TListCoord PositionCelluleAvecInfos(const TGeometrieListe& g, const TInfosDessin& i, int x, int y) {
  if (x < 0 || y < 0 || x > i.EtendueX || y > i.EtendueY) return Vide();
  const TAxeListe ac = AxeColonnes(g, i), al = AxeLignes(g, i);
  int c;
  if (x < i.FixeX) c = Bande(g, ac, 0, 0, g.FixedCols - 1, x);
  else if (x >= i.LimiteDroite && g.RightFixedCols > 0) c = Bande(g, ac, i.LimiteDroite, g.ColCount - g.RightFixedCols, g.ColCount - 1, x);
  else c = Bande(g, ac, i.FixeX, g.ColonneGauche, g.ColCount - 1 - g.RightFixedCols, x);
  int r;
  if (y < i.FixeY) r = Bande(g, al, 0, 0, g.FixedRows - 1, y);
  else r = Bande(g, al, i.FixeY, g.LigneHaut, g.RowCount - 1, y);
  if (c < 0 || r < 0) return Vide();
  return {c, r};
}

// Walks back from the cell to find the smallest top left that still shows it whole. With an extent
// of 300, FixeX 50, columns of 60 and a line of 1, cell 9 gives 6. A cell too large to fit is
// returned unchanged.
TListCoord CalculerHautGaucheMax(const TGeometrieListe& g, const TInfosDessin& i, TListCoord cellule) {
  TListCoord r = cellule;
  int espace = i.EtendueX - i.LargeurLigneColonne;
  for (int c = g.ColCount - g.RightFixedCols; c < g.ColCount; ++c) {
    const int l = g.Largeur(c) + i.LargeurLigneColonne;
    if (l < espace) espace -= l;
    else break;
  }
  for (int c = cellule.X; c >= g.FixedCols; --c) {
    espace -= g.Largeur(c) + i.LargeurLigneColonne;
    if (espace < i.FixeX) break;
    r.X = c;
  }
  espace = i.EtendueY + i.LargeurLigneLigne;
  for (int l = cellule.Y; l >= g.FixedRows; --l) {
    espace -= g.Hauteur(l) + i.LargeurLigneLigne;
    if (espace < i.FixeY) break;
    r.Y = l;
  }
  return r;
}

int PositionAscenseur(int hautGauche, int premier, int maximum) {
  if (maximum <= premier) return 0;  // the axis cannot scroll: no division by zero
  // Computed in 64 bits, so the product cannot overflow. With premier 1 and maximum 11, index 6
  // gives 16383.
  const std::int64_t p = std::int64_t{32767} * (hautGauche - premier) / (maximum - premier);
  return static_cast<int>(std::clamp<std::int64_t>(p, -32767, 32767));
}

// Inverse scale: 0 gives premier and 32767 gives maximum, with the division cutting fractions.
int IndexDePosition(int position, int premier, int maximum) {
  if (maximum <= premier) return premier;
  return premier + static_cast<int>(std::int64_t{position} * (maximum - premier) / 32767);
}

void RedimensionnerEtendues(std::vector<int>& etendues, int nombre, int defaut) {
  // Tested before the resize, as a negative count would become a huge unsigned size.
  if (nombre < 0) throw EInvalidListOperation("Trop de lignes ou colonnes supprimées");
  if (nombre > 134217725) throw EInvalidListOperation("Grille trop grande pour l'opération");
  // Existing sizes are kept and only new entries get the default: {20, 30} resized to 4 with 18
  // gives {20, 30, 18, 18}.
  etendues.resize(static_cast<std::size_t>(nombre), defaut);
}

}  // namespace brevanor
