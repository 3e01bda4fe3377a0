/*
 * Computes the geometry of a curve graph and of a progress gauge, without drawing. For the graph,
 * ZoneTrace gives the plot area, Pas the spacing of the values and PointsCourbe the points, while
 * Defilement tells how far to scroll when they do not all fit. For the gauge, the setters of
 * TValeursJauge keep Depart below Arrive with Progress between them, and DisposerJauge places the
 * parts from those values.
 */
#include "ui/kit/models/Graphes.h"

#include <algorithm>
#include <cmath>

#include "platform/Texte.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor::graphes {

std::string TexteValeur(const std::string& texte) {
  // Counts characters and not bytes, so accented text is padded correctly. One or two characters
  // come out six wide, three come out five wide, and an empty text stays empty.
  switch (platform::NombreCaracteres(texte)) {
    case 1: return "   " + texte + "  ";
    case 2: return "  " + texte + "  ";
    case 3: return "  " + texte;
    default: return texte;
  }
}

TZoneTrace ZoneTrace(const TEntreeTrace& e) {
  TZoneTrace z;
  if (e.AvecPremier) {
    z.Left = e.DroitePremier + e.V + 3;
    // The last label's room is reserved only when there is a first label too; the other branch
    // ignores AvecDernier.
    z.Largeur = e.Largeur - 2 * e.V - e.DroitePremier - (e.AvecDernier ? e.LargeurDernier + 3 : 10);
  } else {
    z.Left = e.V + 3;
    z.Largeur = e.Largeur - 2 * e.V - 3;
  }
  z.Top = e.V + 3 + e.HauteurTitre;
  const int legende = e.HauteurLegende > 0 ? e.HauteurLegende + 3 : 5;
  z.Hauteur = e.Hauteur - 2 * e.V - legende - 5 - e.HauteurTitre;
  z.Largeur = std::max(z.Largeur, 0);
  z.Hauteur = std::max(z.Hauteur, 0);
  return z;
}

int Pas(int largeur, std::size_t nombre, int pasMin, int pasMax) {
  if (nombre == 0) return 0;
  const int p = static_cast<int>(largeur / static_cast<std::int64_t>(nombre));
  // The minimum is applied last and wins over the maximum. 1000 values in 300 pixels would give a
  // step of 0, so pasMin holds and the graph scrolls instead.
  return std::max(std::min(p, pasMax), pasMin);
}

int MargeVerticale(int pas, int hauteur) {
  int marge = std::max(7, pas + 1);
  // Shrinks the margin to keep at least 10 pixels for the curve: a step of 10 asks for 11, but a
  // height of 30 allows only 10.
  if (hauteur < 2 * marge + 10) marge = std::min(marge, hauteur / 2 - 5);
  return std::max(marge, 0);
}

int RayonPoint(int pas) {
  if (pas == 1) return 0;
  return pas > 7 ? 2 : 1;
}

int ValeursVisibles(int largeur, int pasMin) { return std::max(largeur, 0) / std::max(pasMin, 1); }

TDefilement Defilement(int largeur, std::size_t nombre, int pasMin) {
  TDefilement d;
  const int visibles = ValeursVisibles(largeur, pasMin);
  if (static_cast<std::size_t>(visibles) >= nombre) return d;
  d.Visible = true;
  // The highest start index that still fills the page: 300 pixels at 4 per value show 75, so 100
  // values give 25.
  d.Maximum = static_cast<int>(nombre) - visibles;
  d.Page = visibles;
  return d;
}

int MaximumApresAjout(std::size_t nombre, int largeurGraphe, int bevelWidth, int borderWidth, int largeursLibelles,
                      int gaucheLibelle, int pasMin) {
  const int place = largeurGraphe - 2 * (2 * bevelWidth + borderWidth) - largeursLibelles - gaucheLibelle;
  return static_cast<int>(nombre) - ValeursVisibles(place, pasMin) + 1;
}

std::vector<TPointGraphe> PointsCourbe(const TVCLGrapheDataList& valeurs, std::size_t debut, const TZoneTrace& zone,
                                       int pas, int pasMin) {
  std::vector<TPointGraphe> points;
  if (valeurs.empty() || debut >= valeurs.size()) return points;
  // The extremes come from the whole list and not from the visible part, so the vertical scale
  // stays the same while scrolling. The list must not be empty here, which the return above
  // ensures.
  const auto [pMin, pMax] = std::minmax_element(valeurs.begin(), valeurs.end(),
                                                [](const auto& a, const auto& b) { return a.Mesure < b.Mesure; });
  const double minimum = pMin->Mesure, maximum = pMax->Mesure;
  const int marge = MargeVerticale(pas, zone.Hauteur);
  const double utile = zone.Hauteur - 2 * marge;
  const bool egales = maximum == minimum;
  const double echelle = egales ? utile : utile / (maximum - minimum);
  // The count uses pasMin while the points are spaced by pas. They stay within the zone if pas
  // comes from Pas for the same list, which exceeds pasMin only when all values fit.
  const std::size_t n = std::min(valeurs.size() - debut, static_cast<std::size_t>(ValeursVisibles(zone.Largeur, pasMin)));
  for (std::size_t k = 0; k < n; ++k) {
    const double v = valeurs[debut + k].Mesure;
    // Equal values are drawn at mid-height, which also avoids dividing by zero. Otherwise, for
    // values 10 to 30 in a 114-pixel zone with a margin of 7, 20 lies 50 + 7 pixels above the
    // bottom.
    const int hauteur = (egales ? static_cast<int>(std::trunc(echelle / 2))
                                : static_cast<int>(std::trunc((v - minimum) * echelle))) + marge;
    points.push_back({zone.Left + static_cast<int>(k) * pas, zone.Bottom() - hauteur});
  }
  return points;
}

int HautLibelle(int haut, int basTitre) { return haut < basTitre ? basTitre + 20 : haut; }

bool TValeursJauge::SetProgress(std::uint32_t v) {
  if (v < Depart || v > Arrive || v == Progress) return false;
  Progress = v;
  return true;
}

bool TValeursJauge::SetDepart(std::uint32_t v) {
  // A start at or beyond the end is refused, so the order of calls counts: to go from 0..100 to
  // 200..300, set Arrive first, and to go back down, Depart first.
  if (v >= Arrive || v == Depart) return false;
  Depart = v;
  Progress = std::max(Progress, v);
  return true;
}

bool TValeursJauge::SetArrive(std::uint32_t v) {
  if (v <= Depart || v == Arrive) return false;
  Arrive = v;
  Progress = std::min(Progress, v);
  return true;
}

int LargeurFaite(int largeurInterieure, const TValeursJauge& v) {
  // An empty range draws no done part (and divides by nothing).
  if (v.Arrive <= v.Depart || v.Progress <= v.Depart) return 0;
  const std::int64_t fait = std::min(v.Progress, v.Arrive) - v.Depart;
  // 50 of 0 to 100 in an interior of 204 gives 200 x 50 / 100 = 100, drawn as 101; a share that
  // comes to 0 draws nothing.
  const int l = periodes::MulDivArrondi(std::max(largeurInterieure - 4, 0), fait, v.Arrive - v.Depart);
  return l == 0 ? 0 : l + 1;
}

TDispositionJauge DisposerJauge(const TEntreeJauge& e, const TValeursJauge& v) {
  TDispositionJauge d;
  TRectJauge& c = d.Cadre;
  c.Left = e.LargeurDepart + 2;
  c.Largeur = std::max(e.Largeur - c.Left - e.LargeurArrive - 2, 0);
  if (e.ProgressVisible) {
    // The frame's top margin is a quarter of the height left above the figures: 60 high with
    // figures of 13 gives a top of 11 and a frame of 33.
    c.Top = std::max((e.Hauteur - e.HauteurChiffres - 3) / 4, 0);
    c.Hauteur = 3 * c.Top;
  } else {
    c.Hauteur = e.Hauteur;
  }
  const int milieu = c.Top + (c.Hauteur - e.HauteurChiffres) / 2;
  d.ChiffreArrive = {c.Right(), milieu, e.LargeurArrive, e.HauteurChiffres};
  d.ChiffreDepart = {0, milieu, e.LargeurDepart, e.HauteurChiffres};
  const int hauteur = std::max(c.Hauteur - 2 * e.B - 2, 0);
  // The remaining part, the marker and the lower figures are all placed from this rectangle's
  // right edge, so it has to be computed before them.
  d.Fait = {c.Left + e.B + 2, c.Top + e.B + 1, LargeurFaite(c.Largeur - 2 * e.B, v), hauteur};
  d.AvecMarqueur = e.ProgressVisible;
  d.AvecReste = e.ProgressVisible && e.ResteVisible;
  if (d.AvecReste) d.Reste = {d.Fait.Right(), d.Fait.Top, std::max(c.Right() - e.B - 1 - d.Fait.Right(), 0), hauteur};
  if (d.AvecMarqueur) {
    d.Marqueur = {d.Fait.Right() - 2, 1, 3, std::max(e.Hauteur - 1, 0)};
    const int haut = e.Hauteur - e.HauteurChiffres;
    d.ChiffreProgress = {d.Marqueur.Left - e.LargeurProgress, haut, e.LargeurProgress, e.HauteurChiffres};
    if (d.AvecReste) d.ChiffreReste = {d.Marqueur.Right(), haut, e.LargeurReste, e.HauteurChiffres};
  }
  return d;
}

}  // namespace brevanor::graphes
