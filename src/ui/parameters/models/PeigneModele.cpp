#include "ui/parameters/models/PeigneModele.h"

#include <algorithm>
#include <utility>

namespace brevanor {

namespace {

// The columns taken at the two ends of the top run: the sides, one column in when the ends are open.
int pgGauche(const TProprietesPeigne& p) { return p.Borne != 0 ? 0 : 1; }
int pgDroite(const TProprietesPeigne& p, const TGeometriePeigne& g) { return g.Longueur - 1 - pgGauche(p); }

// The top edge's thickness inside the rows above the band.
int pgHautBord(const TProprietesPeigne& p, const TGeometriePeigne& g) { return std::clamp(p.Epaisseur, 0, g.HautBande); }

// Lines of a row between consecutive boundaries (grooves at x take x - 1 and x; the ends take
// their side column), one column in from each.
void pgLignesEntre(std::vector<TLigneDessin>& lignes, int y, int gauche, const std::vector<int>& bornes, int droite,
                   TColor couleur) {
  int a = gauche;
  for (std::size_t i = 0; i <= bornes.size(); ++i) {
    const int b = i < bornes.size() ? bornes[i] - 1 : droite;
    if (b > a + 1) lignes.push_back({{a + 1, y}, {b, y}, couleur});
    if (i < bornes.size()) a = bornes[i];
  }
}

}  // namespace

bool GeometriePeigne(const TProprietesPeigne& p, int largeur, int hauteur, TGeometriePeigne& g) {
  g = TGeometriePeigne{};
  if (p.NbHeures <= 0 || p.NbPlacesParheure <= 0 || largeur <= 0 || hauteur <= 0) return false;
  const long long places = static_cast<long long>(p.NbHeures) * p.NbPlacesParheure;
  const long long w = largeur / places;
  g.LargeurPlace = static_cast<int>(w);
  if (w <= 0) return false;
  g.LargeurHeure = static_cast<int>(w * p.NbPlacesParheure);
  g.Longueur = static_cast<int>(w * places);
  g.HautBande = std::clamp(hauteur - p.EpaisseurBas, 0, hauteur - 1);
  const int t = pgHautBord(p, g);
  g.BasEncoche = t + (g.HautBande - t) / 2;

  const int h = g.LargeurHeure, gauche = pgGauche(p), droite = pgDroite(p, g);
  // The hour boundaries first; a groove needs its shaded column right of the last column taken.
  int dernier = gauche;
  for (int i = 1; i < p.NbHeures; ++i) {
    const int x = i * h;
    if (x - 1 > dernier && x < droite) {
      g.Jointures.push_back(x);
      dernier = x;
    }
  }
  // Then a notch in each hour where it fits between the hour's boundaries.
  std::size_t j = 0;
  for (int i = 0; i < p.NbHeures; ++i) {
    const int debut = i * h, n = debut + h / 2;
    while (j < g.Jointures.size() && g.Jointures[j] <= debut) ++j;
    const int avant = j > 0 ? g.Jointures[j - 1] : gauche;
    const int apres = j < g.Jointures.size() ? g.Jointures[j] - 1 : droite;
    if (n - 1 > avant && n < apres) g.Encoches.push_back(n);
  }
  if (p.NbPlacesParheure == 4 || p.NbPlacesParheure == 6) {
    const std::vector<int> k = p.NbPlacesParheure == 4 ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 4, 5};
    for (int i = 0; i < p.NbHeures; ++i)
      for (int q : k) g.Traits.push_back(i * h + q * g.LargeurPlace);
  }
  return true;
}

TDessinContour DessinPeigne(const TProprietesPeigne& p, int largeur, int hauteur, TGeometriePeigne* geometrie) {
  TDessinContour d;
  TGeometriePeigne local;
  TGeometriePeigne& g = geometrie != nullptr ? *geometrie : local;
  if (!GeometriePeigne(p, largeur, hauteur, g)) return d;
  const bool enRelief = p.Relief == 0;
  const TColor clair = enRelief ? clBtnHighlight : clBtnShadow, sombre = enRelief ? clBtnShadow : clBtnHighlight;
  d.Remplissage = p.Color;
  d.Trait = sombre;
  const int bas = hauteur - 1, bande = g.HautBande, fin = g.Longueur - 1;
  const int gauche = pgGauche(p), droite = pgDroite(p, g), t = pgHautBord(p, g);

  // The outline: up the left end, along the top with its grooves, down the right end, back
  // along the bottom of the band.
  std::vector<TPointDessin>& c = d.Contour;
  c.push_back({0, bas});
  if (p.Borne == 0) c.insert(c.end(), {{0, bande}, {1, bande}});
  c.push_back({gauche, 0});
  std::vector<std::pair<int, int>> rainures;  // x, last row
  for (int x : g.Jointures) rainures.push_back({x, bande});
  for (int x : g.Encoches) rainures.push_back({x, g.BasEncoche});
  std::sort(rainures.begin(), rainures.end());
  for (const auto& [x, y] : rainures) c.insert(c.end(), {{x - 1, 0}, {x - 1, y}, {x, y}, {x, 0}});
  c.push_back({droite, 0});
  if (p.Borne == 0) c.insert(c.end(), {{droite, bande}, {fin, bande}});
  c.push_back({fin, bas});

  // The lip under the top edge, between grooves; the foot of the teeth, between hours; the
  // top of the band.
  std::vector<int> coupes;
  for (const auto& r : rainures) coupes.push_back(r.first);
  if (t >= 2) pgLignesEntre(d.Lignes, t - 1, gauche, coupes, droite, sombre);
  if (bande - 1 >= t && bande >= 1) pgLignesEntre(d.Lignes, bande - 1, gauche, g.Jointures, droite, sombre);
  if (bande < bas && fin > 1) d.Lignes.push_back({{1, bande}, {fin, bande}, clair});
  // The ticks, standing on the band.
  if (p.HauteurTrait > 0) {
    const int haut = std::max(0, bande - p.HauteurTrait);
    for (int x : g.Traits) {
      d.Lignes.push_back({{x - 1, haut}, {x - 1, bande}, sombre});
      d.Lignes.push_back({{x, haut}, {x, bande}, clair});
    }
  }
  // The outline lit again, edge by edge, which closes it.
  const std::vector<TLigneDessin> relief = LignesRelief(c, clair, sombre);
  d.Lignes.insert(d.Lignes.end(), relief.begin(), relief.end());
  return d;
}

}  // namespace brevanor
