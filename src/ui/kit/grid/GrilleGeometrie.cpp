/*
 * Computes the pixel layout of a grid from plain values and keeps no state between calls.
 * CalculerDisposition fixes the cell size and shares the area between scroll box, bars and title
 * bands; DisposerBande and the label functions then place the titles inside a band. The scrolling
 * functions answer a new offset, or nothing when the view should stay where it is.
 * FiguresSeparateur alone needs successive calls in order, since the caller carries q from one
 * separator to the next.
 */
#include "ui/kit/grid/GrilleGeometrie.h"

#include <algorithm>

namespace brevanor {
namespace {

// Integer division that answers 0 for a divisor below 1 (a grid too small for one cell).
int grilleDiviser(int a, int b) { return b < 1 ? 0 : a / b; }

}  // namespace

// Lays out once with the requested counts, and a second time if a minimum size reduces them,
// because showing fewer cells can bring in a scroll bar that takes space from the other axis. An
// early return leaves Complete false.
TSortieDisposition CalculerDisposition(const TEntreeDisposition& e) {
  TSortieDisposition s;
  const int b = e.Biseaux;
  int w = 0, h = 0;
  // The visible counts, the bars, the scroll box's bounds and the space left for the cells.
  auto etapes = [&](int visibleCol, int visibleRow) {
    s.VisibleCol = visibleCol;
    s.VisibleRow = visibleRow;
    s.AscenseurHorizontal = e.ColCount > visibleCol;
    s.AscenseurVertical = e.RowCount > visibleRow;
    const int gauche = e.LargeurBandeLignes + b, haut = e.HauteurBandeColonnes + b;
    const int largeur = e.LargeurGrille - e.LargeurBandeLignes - 2 * b - 4 - e.MargeDroite;
    const int hauteur = e.HauteurGrille - e.HauteurBandeColonnes - 2 * b - 4 - e.MargeBasse;
    s.ZoneDefilement = {gauche, haut, gauche + largeur, haut + hauteur};
    // A vertical bar costs width and a horizontal one costs height, so w and h depend on the
    // visible counts just stored.
    w = largeur - (s.AscenseurVertical ? e.LargeurAscenseurVertical : 0);
    h = hauteur - (s.AscenseurHorizontal ? e.HauteurAscenseurHorizontal : 0);
  };
  etapes(e.VisibleColDemandee, e.VisibleRowDemandee);
  s.ColWidth = grilleDiviser(w, s.VisibleCol);
  s.RowHeight = grilleDiviser(h, s.VisibleRow);
  // Each axis needs a positive size or a positive minimum before the divisions below. With w at
  // -10 and 6 columns the size is -1, which a minimum of 0 would exceed, and w would then be
  // divided by zero.
  if ((s.ColWidth > 0 || e.MinColWidth > 0) && (s.RowHeight > 0 || e.MinRowHeight > 0) &&
      (s.ColWidth < e.MinColWidth || s.RowHeight < e.MinRowHeight)) {
    // A minimum that applies fixes that axis's cell size; the view then shows what fits.
    bool colonnesAuMinimum = false, lignesAuMinimum = false;
    int visibleCol = s.VisibleCol, visibleRow = s.VisibleRow;
    // With w at 350 and 6 columns the width is 58; a minimum of 100 raises it to 100 and leaves 3
    // columns in view.
    if (e.MinColWidth > s.ColWidth) {
      s.ColWidth = e.MinColWidth;
      visibleCol = w / e.MinColWidth;
      colonnesAuMinimum = true;
    }
    if (e.MinRowHeight > s.RowHeight) {
      s.RowHeight = e.MinRowHeight;
      visibleRow = h / e.MinRowHeight;
      lignesAuMinimum = true;
    }
    etapes(visibleCol, visibleRow);
    if (s.VisibleCol < 1 || s.VisibleRow < 1) return s;
    // The axis without an applied minimum shares out its space again, since the second pass may
    // have added a bar.
    if (!colonnesAuMinimum) s.ColWidth = w / s.VisibleCol;
    if (!lignesAuMinimum) s.RowHeight = h / s.VisibleRow;
  }
  // Shrinks the box to whole cells, dropping the pixels lost in the integer division: 3 columns of
  // 100 with a bar of 16 give a width of 318.
  s.ZoneDefilement.Right = s.ZoneDefilement.Left + s.ColWidth * s.VisibleCol + 2 +
                           (s.AscenseurVertical ? e.LargeurAscenseurVertical : 0);
  s.ZoneDefilement.Bottom = s.ZoneDefilement.Top + s.RowHeight * s.VisibleRow + 2 +
                            (s.AscenseurHorizontal ? e.HauteurAscenseurHorizontal : 0);
  if (s.ColWidth < 1 || s.RowHeight < 1) return s;
  s.Complete = true;
  s.LargeurSurface = e.ColCount * s.ColWidth + 2;
  s.HauteurSurface = e.RowCount * s.RowHeight + 2;
  const int lg = e.LargeurGrille, hg = e.HauteurGrille;
  const int bl = e.LargeurBandeLignes, bc = e.HauteurBandeColonnes;
  // The priority band runs the whole length of its side and the other starts after it, so the
  // corner belongs to the priority band.
  if (e.CadrePrioritaire == ssHorizontal) {
    s.BandeColonnes = {b, b, lg - b, b + bc};
    s.BandeLignes = {b, b + bc, b + bl, hg - b};
  } else {
    s.BandeLignes = {b, b, b + bl, hg - b};
    s.BandeColonnes = {b + bl, b, lg - b, b + bc};
  }
  s.BandesDisposees = true;
  return s;
}

// With 4 cells per group, separators 0, 4 and 8 are full, 2 and 6 half, and the odd ones third. A
// count below 1 is treated as 1, which makes every separator full and avoids a zero modulus.
TSeparateurGrille StyleSeparateurParDefaut(int k, int cellulesParGroupe) {
  const int n = std::max(cellulesParGroupe, 1);
  const int m = k % n;
  if (m == 0) return ssPlein;
  if (m == n / 2) return ssDemi;
  return ssTiers;
}

// Centres one dash on each cell: for cells of 20 pixels, ssDemi gives dashes of 10 starting at 6,
// 26, 46. The test on taille also keeps the loop advancing; other styles get no dashes.
TTirets TiretsSeparateur(TSeparateurGrille style, int taille, int longueur) {
  TTirets t;
  if ((style != ssDemi && style != ssTiers) || taille < 1) return t;
  t.Longueur = style == ssDemi ? taille / 2 : taille / 4;
  for (int x = 1 + taille / 2 - t.Longueur / 2; x <= longueur; x += taille) t.Debuts.push_back(x);
  return t;
}

// With cells of 20, position 25 answers cell 1 and position 30 answers cell 2.
int PremiereCaseDePosition(int position, int taille) { return grilleDiviser(position + taille / 2, taille); }

// Moves by the fewest whole cells. At position 40 with cells of 20 and 5 visible, the view is 2 to
// 6: index 8 answers 80, for a view of 4 to 8, and index 0 answers 0.
std::optional<int> PositionPourIndexVisible(int position, int taille, int visible, int index) {
  if (taille < 1 || index < 0) return std::nullopt;
  const int f = position / taille, l = f + visible - 1;
  int decalage = 0;
  if (index < f)
    decalage = f - index;
  else if (index > l)
    decalage = l - index;
  if (decalage == 0) return std::nullopt;
  return (f - decalage) * taille;
}

std::optional<int> PositionPourPlageVisible(int position, int taille, int visible, int premier, int dernier) {
  if (taille < 1 || premier < 0 || dernier < 0) return std::nullopt;
  const int f = position / taille, l = f + visible - 1;
  int decalage = 0;
  // The start is tested before the end, so a run that begins above the view is aligned on its
  // first index even if its end is also outside.
  if (premier < f) {
    decalage = f - premier;
  } else if (dernier > l) {
    decalage = l - dernier;
    if (f > l + decalage) decalage = f - premier;
  }
  if (decalage == 0) return std::nullopt;
  return (f - decalage) * taille;
}

// With a step of 20 from position 40, a thumb at 59 gives nothing and one at 65 gives 60. A step
// below 1 means free tracking, where any change is taken as it is.
std::optional<int> PositionPisteParIncrements(int courante, int piste, int pas) {
  if (pas < 1) return piste == courante ? std::nullopt : std::optional<int>(piste);
  if (std::abs(courante - piste) < pas) return std::nullopt;
  return (piste / pas) * pas;
}

TDispositionBande DisposerBande(const TEntreeBande& e) {
  TDispositionBande d;
  TRect g = e.ZoneSurface;
  const int hauteurBande = e.Bande.Hauteur(), largeurBande = e.Bande.Largeur();
  if (e.Orientation == 1) {
    // A priority column band also covers the corner, so its labels start past the row band's
    // width; otherwise the band itself already starts there.
    int debut = e.CadrePrioritaire == ssHorizontal ? e.LargeurBandeLignes + 1 : 1;
    int extra = 0;
    // In caBarre the labels sit on the lines instead of in the cells: they start half a cell
    // earlier, and there is one more of them than visible cells. A width of 40 moves the start
    // from 31 to 11.
    if (e.Ajustement == caBarre) {
      debut -= e.ColWidth / 2;
      g.Right += e.ColWidth;
      extra = 1;
    }
    d.PanneauLibelles = {debut, 1, debut + (e.VisibleCol + extra) * e.ColWidth, hauteurBande - 1};
    const int haut = e.Bande.Top + 1 - e.Biseaux;
    d.Surface = {g.Left, haut, g.Right, haut + hauteurBande - 4};
  } else {
    int debut = e.CadrePrioritaire == ssVertical ? e.HauteurBandeColonnes + 1 : 1;
    int extra = 0;
    if (e.Ajustement == caBarre) {
      debut -= e.RowHeight / 2;
      g.Bottom += e.RowHeight;
      extra = 1;
    }
    d.PanneauLibelles = {1, debut, largeurBande - 1, debut + (e.VisibleRow + extra) * e.RowHeight};
    const int gauche = e.Bande.Left + 1 - e.Biseaux;
    d.Surface = {gauche, g.Top, gauche + largeurBande - 4, g.Bottom};
  }
  return d;
}

// Anchored to the bottom of the band, so a larger font grows upwards. With a top of 0, a height of
// 30 and 8 points, the label spans 8 to 26.
TRect RectangleLibelleColonne(int k, int colWidth, int surfaceTop, int surfaceHauteur, int pointsPolice) {
  const int bas = surfaceTop + surfaceHauteur - 4;
  return {1 + (k - 1) * colWidth, bas - pointsPolice - 10, k * colWidth, bas};
}

TRect RectangleLibelleLigne(int k, int rowHeight, int surfaceLeft, int surfaceLargeur) {
  return {surfaceLeft + 1, 1 + (k - 1) * rowHeight, surfaceLeft + surfaceLargeur - 2, 1 + k * rowHeight};
}

// A text as high as the label or higher gets the whole rectangle. For a label from 0 to 30 and a
// text of 10, Centre gives 8 to 22, Bas starts at 17 and Haut ends at 13.
TRect RectangleTexteDe(const TRect& r, int h, TPlacementTexte placement) {
  if (h >= r.Hauteur()) return r;
  TRect t = r;
  switch (placement) {
    case TPlacementTexte::Centre:
      t.Top = r.Top + r.Hauteur() / 2 - h / 2 - 2;
      t.Bottom = t.Top + h + 4;
      break;
    case TPlacementTexte::Bas:
      t.Top = r.Bottom - h - 3;
      break;
    case TPlacementTexte::Haut:
      t.Bottom = t.Top + h + 3;
      break;
  }
  return t;
}

// Call with Debut, then Milieu for each inner separator, then Fin: each tab is drawn from q, where
// the last one ended, to p. Styles without tabs leave q untouched.
TFiguresSeparateur FiguresSeparateur(TypeSeparateur style, int orientation, TPlaceSeparateur place, int p, int& q,
                                     const TRect& c) {
  TFiguresSeparateur f;
  const bool colonnes = orientation == 1;
  const int top = c.Top, bottom = c.Bottom, left = c.Left, right = c.Right;
  switch (place) {
    case TPlaceSeparateur::Debut:
      if (style == sp_Onglet || style == sp_OngletEspace) {
        if (colonnes)
          f.Polylignes.push_back({{p, bottom}, {p, top + 2}});
        else if (style == sp_Onglet)
          f.Polylignes.push_back({{left + 2, p}, {right - 2, p}});
        else
          f.Polylignes.push_back({{right, p}, {left + 2, p}});
        q = p;
      }
      break;
    case TPlaceSeparateur::Milieu:
    case TPlaceSeparateur::Fin: {
      const bool fin = place == TPlaceSeparateur::Fin;
      if (style == sp_SimpleTrait && !fin) {
        if (colonnes)
          f.Polylignes.push_back({{p, top}, {p, bottom}});
        else
          f.Polylignes.push_back({{left, p}, {right, p}});
      } else if (style == sp_Onglet) {
        if (colonnes)
          f.Polylignes.push_back({{q, top + 2}, {q + 2, top}, {p - 2, top}, {p, top + 2}, {p, bottom}});
        else
          f.Polylignes.push_back({{left + 2, q}, {left, q + 2}, {left, p - 2}, {left + 2, p}, {right - 2, p}});
        q = p;
      } else if (style == sp_OngletEspace) {
        // Neighbouring tabs leave a gap around p: with p at 40 one tab closes at 39 and the next
        // opens at 41, which becomes q. Fin opens no further tab.
        if (colonnes) {
          f.Polylignes.push_back({{q, top + 2}, {q + 2, top}, {p - 3, top}, {p - 1, top + 2}, {p - 1, bottom}});
          if (!fin) f.Polylignes.push_back({{p + 1, bottom}, {p + 1, top + 2}});
        } else {
          const int bout = fin ? right : right + 2;
          f.Polylignes.push_back({{left + 2, q}, {left, q + 2}, {left, p - 3}, {left + 2, p - 1}, {bout, p - 1}});
          if (!fin) f.Polylignes.push_back({{left + 2, p + 1}, {right + 2, p + 1}});
        }
        q = p + 1;
      } else if (style == sp_Aplat && !fin) {
        f.Barres.push_back(colonnes ? TRect{p - 3, top, p + 2, bottom} : TRect{left, p - 3, right, p + 2});
      }
      break;
    }
  }
  return f;
}

}  // namespace brevanor
