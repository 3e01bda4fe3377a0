/*
 * Works out colours, shapes and positions for a tab strip from its arguments alone; nothing is
 * stored between calls. The colours from CouleursPages feed the choice of a tab's fill and of its
 * text, which test the same state flags. The shape built by FormeOnglet is the one DansFormeOnglet
 * tests, and ZoneBande takes the area given by ZoneAffichage and recovers the strip from it.
 */
#include "ui/kit/models/PagesSkin.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/models/Arrondis.h"

namespace brevanor::pagesskin {

namespace {

// Red goes in the low byte and blue in the third, as in a Windows COLORREF: (182, 189, 210) gives
// 0xD2BDB6.
constexpr TColor pagesRVB(int r, int g, int b) {
  return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}
constexpr TColor pagesSurvolSansSkin = pagesRVB(182, 189, 210);
constexpr TColor pagesFocusSansSkin = pagesRVB(133, 147, 181);
constexpr int pagesMargeTexte = 8;

}  // namespace

TCouleursPages CouleursPages(const TJeuxCouleurs* jeu) {
  TCouleursPages c;
  // Skin stays false here, which makes RemplissageOnglet use its fixed colours.
  if (!jeu || jeu->EstVide()) return c;
  c.Skin = true;
  c.Fond = jeu->Light;
  c.Onglet = jeu->Moyen1;
  c.Selection = jeu->Foncee;
  // Texts read on their fills: dark on colour 4, light on colour 6.
  c.Texte = jeu->Sombre;
  c.TexteChaud = jeu->Sombre;
  c.TexteSelection = jeu->Light;
  c.TexteFocus = 0xFFFFFF;
  return c;
}

TRemplissageOnglet RemplissageOnglet(const TEtatOnglet& e, const TCouleursPages& c) {
  if (e.Selectionne) {
    if (e.Focalise) return {c.Skin ? c.Selection : pagesFocusSansSkin, true};
    return {c.Skin ? c.Selection : pagesSurvolSansSkin, false};
  }
  if (e.Chaud) return {c.Skin ? c.Onglet : pagesSurvolSansSkin, false};
  return {c.Skin ? c.Onglet : clBtnFace, false};
}

TTexteOnglet TexteOnglet(const TEtatOnglet& e, const TCouleursPages& c) {
  if (e.Chaud && !e.Selectionne && e.Actif) return {c.TexteChaud, true};
  // With a skin, a disabled tab takes its text from the other state's fill: Onglet over a
  // Selection fill, Selection over an Onglet fill.
  if (!e.Actif) return {e.Selectionne ? c.Onglet : c.Selection, false};
  if (!e.Selectionne) return {c.Texte, false};
  return {e.Focalise ? c.TexteFocus : c.TexteSelection, true};
}

TZone RectangleFocusOnglet(int largeur, int hauteur, int rayon) {
  return {2, 2, std::max(0, largeur - rayon - 2), std::max(0, hauteur - 4)};
}

TFormeOnglet FormeOnglet(int largeur, int hauteur, int rayon) {
  // A 100 x 24 tab asked for radius 20 gets 12: the rectangle ends at x 88, the circle's box
  // starts at 76 and the band starts at (88, 12).
  const int r = std::clamp(rayon, 0, std::max(0, std::min(largeur, hauteur) / 2));
  TFormeOnglet f;
  f.Rectangle = {0, 0, largeur - r, hauteur};
  f.Cercle = {largeur - 2 * r, 0, 2 * r, 2 * r};
  f.Bande = {largeur - r, r, r, hauteur - r};
  return f;
}

bool DansFormeOnglet(const TFormeOnglet& f, int x, int y) {
  auto dans = [x, y](const TZone& z) { return x >= z.X && x < z.X + z.Largeur && y >= z.Y && y < z.Y + z.Hauteur; };
  if (dans(f.Rectangle) || dans(f.Bande)) return true;
  if (!dans(f.Cercle)) return false;
  // The pixel's centre within the circle.
  const double r = f.Cercle.Largeur / 2.0;
  // In a 100 x 24 tab of radius 12, pixel (99, 0) lies 11.5 from the centre on both axes: 264.5
  // exceeds 144, so it is outside.
  const double dx = x + 0.5 - (f.Cercle.X + r), dy = y + 0.5 - (f.Cercle.Y + r);
  return dx * dx + dy * dy <= r * r;
}

TZone ZoneAffichage(TPositionOnglets position, int largeur, int hauteur, int hauteurOnglet) {
  // With a strip of 25 at the top of a 200 x 100 control, e is 27 and the page area is 73 high;
  // ZoneBande takes the 2 off again and finds 25.
  const int e = std::max(0, hauteurOnglet) + 2;
  switch (position) {
    case TPositionOnglets::Haut: return {0, e, largeur, std::max(0, hauteur - e)};
    case TPositionOnglets::Bas: return {0, 0, largeur, std::max(0, hauteur - e)};
    case TPositionOnglets::Gauche: return {e, 0, std::max(0, largeur - e), hauteur};
    case TPositionOnglets::Droite: return {0, 0, std::max(0, largeur - e), hauteur};
  }
  return {};
}

TZone ZoneBande(TPositionOnglets position, int largeur, int hauteur, const TZone& a) {
  switch (position) {
    case TPositionOnglets::Haut: return {0, 0, largeur, std::max(0, a.Y - 2)};
    case TPositionOnglets::Bas: {
      // The cap at hauteur keeps the strip's height from going negative when the page area reaches
      // the bottom edge.
      const int y = std::min(hauteur, a.Y + a.Hauteur + 2);
      return {0, y, largeur, hauteur - y};
    }
    case TPositionOnglets::Gauche: return {0, 0, std::max(0, a.X - 2), hauteur};
    case TPositionOnglets::Droite: {
      const int x = std::min(largeur, a.X + a.Largeur + 2);
      return {x, 0, largeur - x, hauteur};
    }
  }
  return {};
}

int LargeurOnglet(int largeurTexte, int rayon) { return std::max(0, largeurTexte) + 2 * pagesMargeTexte + std::max(0, rayon); }

TDispositionOnglets DisposerOnglets(const std::vector<int>& largeurs, const std::vector<bool>& visibles, int premier,
                                    int longueur) {
  TDispositionOnglets d;
  d.Positions.assign(largeurs.size(), -1);
  std::vector<std::size_t> montres;
  // A tab whose index lies past the end of visibles counts as shown.
  for (std::size_t i = 0; i < largeurs.size(); ++i)
    if (i >= visibles.size() || visibles[i]) montres.push_back(i);
  // The fewest tabs to scroll away so that the last ones fit.
  int total = 0;
  for (std::size_t i : montres) total += largeurs[i];
  // Widths 50, 60 and 70 on a strip of 140 total 180; dropping the first leaves 130, so k ends at
  // 1.
  int k = 0;
  while (k < static_cast<int>(montres.size()) && total > longueur) total -= largeurs[montres[static_cast<std::size_t>(k++)]];
  d.Caches = k;
  // Scrolling stops at Caches, since the last tabs already fit from there.
  const int debut = std::clamp(premier, 0, std::max(0, d.Caches));
  int x = 0;
  for (std::size_t n = static_cast<std::size_t>(debut); n < montres.size(); ++n) {
    d.Positions[montres[n]] = x;
    x += largeurs[montres[n]];
  }
  return d;
}

int OngletEnPoint(const std::vector<TZone>& rectangles, int x, int y) {
  for (std::size_t i = 0; i < rectangles.size(); ++i) {
    const TZone& z = rectangles[i];
    // Right and bottom edges are excluded, so a point on the border of two adjacent tabs belongs
    // to one of them.
    if (x >= z.X && x < z.X + z.Largeur && y >= z.Y && y < z.Y + z.Hauteur) return static_cast<int>(i);
  }
  return -1;
}

int OngletVisible(const std::vector<bool>& visibles, int n) {
  if (n < 0) return -1;
  // The count n goes down on visible tabs only: with {true, false, true}, n = 1 gives index 2.
  for (std::size_t i = 0; i < visibles.size(); ++i)
    if (visibles[i] && n-- == 0) return static_cast<int>(i);
  return -1;
}

int BordureFeuille(int valeur, bool avecArrondi, unsigned largeurBordure, int rayon) {
  if (!avecArrondi) return valeur;
  return std::max(valeur, BordureMinimaleArrondi(largeurBordure, rayon));
}

int HauteurNecessaire(bool deploye, int hauteurDeployee, int hauteurOnglet, int rayon) {
  return deploye ? hauteurDeployee : hauteurOnglet + 2 * rayon + 5;
}

bool BasculeDeploiement(TGesteDeploiement geste, bool deploye) {
  return geste == TGesteDeploiement::ClicBouton || !deploye;
}

}  // namespace brevanor::pagesskin
