#pragma once
// What the curve chart and the gauge compute without a window: the chart's values, the padded
// texts of its value labels, its plot area, step, vertical margin and scale, its scrolling, the
// places of its points; the gauge's values with their bounds and its layout.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

// One value of a curve chart and the text shown for it.
struct TVCLGrapheData {
  double Mesure = 0;
  std::string Texte;
};
using TVCLGrapheDataList = std::vector<TVCLGrapheData>;

namespace graphes {

// The text of a value label: one character as three spaces, it and two spaces; two as two
// spaces, them and two spaces; three as two spaces and them; longer texts as they are.
std::string TexteValeur(const std::string& texte);

// The plot area from the chart's size and its labels (V: border width + 2 x bevel width).
struct TEntreeTrace {
  int Largeur = 0, Hauteur = 0, V = 0;
  bool AvecPremier = false;  // the first-value label is shown, or the chart is inactive
  int DroitePremier = 0;     // that label's right
  bool AvecDernier = false;
  int LargeurDernier = 0;
  int HauteurTitre = 0;    // 0: no title
  int HauteurLegende = 0;  // the legend's text height; 0: no legend
};
struct TZoneTrace {
  int Left = 0, Top = 0, Largeur = 0, Hauteur = 0;
  int Bottom() const { return Top + Hauteur; }
  friend bool operator==(const TZoneTrace&, const TZoneTrace&) = default;
};
TZoneTrace ZoneTrace(const TEntreeTrace& e);

// The step between two values: the width shared among them, kept between the bounds; 0 with
// no value.
int Pas(int largeur, std::size_t nombre, int pasMin, int pasMax);
// The vertical margin: 7, or step + 1 when larger, but at most height div 2 - 5 (never below 0)
// when the height is less than twice it plus 10.
int MargeVerticale(int pas, int hauteur);
// The dot's radius: 0 for a step of 1, 2 above 7, else 1.
int RayonPoint(int pas);

// How many values the plot shows at once (width div the smallest step).
int ValeursVisibles(int largeur, int pasMin);
// The scroll bar: shown when the values outgrow the plot, range 0 to count less the visible
// ones, the visible ones as its page.
struct TDefilement {
  bool Visible = false;
  int Maximum = 0, Page = 0;
  friend bool operator==(const TDefilement&, const TDefilement&) = default;
};
TDefilement Defilement(int largeur, std::size_t nombre, int pasMin);
// The scroll bar's maximum after a value was added: count less what the chart's width (less
// its frame, the two value labels and the first label's left) holds at the smallest step, + 1.
int MaximumApresAjout(std::size_t nombre, int largeurGraphe, int bevelWidth, int borderWidth, int largeursLibelles,
                      int gaucheLibelle, int pasMin);

// The points of the values shown from `debut` (at most the visible ones), left to right, one
// step apart from the plot's left; heights from the plot's bottom through the scale (values all
// equal: half the scale), plus the margin.
struct TPointGraphe {
  int X = 0, Y = 0;
  friend bool operator==(const TPointGraphe&, const TPointGraphe&) = default;
};
std::vector<TPointGraphe> PointsCourbe(const TVCLGrapheDataList& valeurs, std::size_t debut, const TZoneTrace& zone,
                                       int pas, int pasMin);

// A label's top: above the title's bottom it goes 20 pixels below it.
int HautLibelle(int haut, int basTitre);

// The gauge's values: Depart <= Progress <= Arrive and Depart < Arrive at every step. Each
// setter answers whether anything changed.
struct TValeursJauge {
  std::uint32_t Depart = 0, Arrive = 10, Progress = 0;
  bool SetProgress(std::uint32_t v);
  bool SetDepart(std::uint32_t v);
  bool SetArrive(std::uint32_t v);
};

// The done part's width inside a frame whose width less its bevels and borders (2b) is given:
// (that width - 4) x done / range, + 1 when not 0; 0 when the range is empty.
int LargeurFaite(int largeurInterieure, const TValeursJauge& v);

// The gauge's layout in a W x H gauge; b: the frame's bevel width + border width. Figures are
// given by their sizes (a hidden one 0 wide).
struct TRectJauge {
  int Left = 0, Top = 0, Largeur = 0, Hauteur = 0;
  int Right() const { return Left + Largeur; }
  friend bool operator==(const TRectJauge&, const TRectJauge&) = default;
};
struct TEntreeJauge {
  int Largeur = 0, Hauteur = 0, B = 2;
  int LargeurDepart = 0, LargeurArrive = 0, LargeurProgress = 0, LargeurReste = 0, HauteurChiffres = 0;
  bool ProgressVisible = false, ResteVisible = false;
};
struct TDispositionJauge {
  TRectJauge Cadre, Fait, Reste, Marqueur, ChiffreDepart, ChiffreArrive, ChiffreProgress, ChiffreReste;
  bool AvecReste = false, AvecMarqueur = false;
};
TDispositionJauge DisposerJauge(const TEntreeJauge& e, const TValeursJauge& v);

}  // namespace graphes
}  // namespace brevanor
