#pragma once
// The curve chart: a growing series of values drawn as a curve with a dot per value, scrolling
// horizontally once the series outgrows the width, with the texts of the first and last values
// at their height, an optional title and legend. Its geometry comes from
// ui/kit/models/Graphes.h; the chart paints its labels itself, its scroll bar is a child.
#include <QFont>
#include <string>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/charts/Graphiques.h"
#include "ui/kit/models/Graphes.h"

class QScrollBar;

namespace brevanor {

class TVCLGraphe : public TZoKPanel {
 public:
  explicit TVCLGraphe(QWidget* parent = nullptr);

  // Off: the chart behaves as if it had no values and hides the first-value label.
  BV_PROPRIETE_DESSIN(bool, Active, false)
  BV_PROPRIETE_DESSIN(bool, Legende, false)
  BV_PROPRIETE_DESSIN(std::string, TextLegende, {})
  BV_PROPRIETE_DESSIN(TColor, CouleurCourbe, 0xFFFFFF)
  BV_PROPRIETE_DESSIN(TColor, CouleurPoint, 0x0000FF)
  BV_PROPRIETE_DESSIN(TColor, CouleurAxes, 0x000000)
  BV_PROPRIETE_DESSIN(TColor, CouleurMin, 0x00FF00)
  BV_PROPRIETE_DESSIN(TColor, CouleurMax, 0x00FFFF)
  BV_PROPRIETE_DESSIN(QFont, FontEntete, PoliceKit("Arial", 8))
  BV_PROPRIETE_DESSIN(QFont, FontLegende, PoliceKit("Arial", 8))

  // Passive look: the chart silver and the first-value label medium grey (else grey and lime).
  bool GetModePassif() const { return Passif; }
  void SetModePassif(bool v);
  // The title line at the top, shown exactly when not empty.
  const std::string& GetEntete() const { return Titre; }
  void SetEntete(const std::string& t);
  // Bounds of the step between two values: PasMax only when not below PasMin, PasMin only when
  // below PasMax.
  int GetPasMin() const { return FPasMin; }
  int GetPasMax() const { return FPasMax; }
  void SetPasMin(int v);
  void SetPasMax(int v);

  // Appends a value; the scroll bar, when shown, goes to the newest values.
  void AjouterPoint(const TVCLGrapheData& point);
  // Hides the scroll bar and removes every value.
  void Vider();
  const TVCLGrapheDataList& Donnees() const { return Valeurs; }
  QScrollBar* BarreDefilement() const { return Barre; }

  // Recomputed at each paint: the plot area, the step, the points drawn, and the value labels
  // (empty rectangles when hidden).
  graphes::TZoneTrace Zone;
  int PasCourant = 0;
  std::vector<graphes::TPointGraphe> Points;
  TRect RectTitre, RectLegende, RectPremier, RectDernier, RectCourant;
  QString TextePremier, TexteDernier, TexteCourant;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Disposer(const TVCLGrapheDataList& valeurs);
  int LargeurLibelle() const;
  // V: the border width and two bevel widths; the first-value label's left.
  int V() const { return BorderWidth + 2 * BevelWidth; }
  TVCLGrapheDataList Valeurs;
  QScrollBar* Barre = nullptr;
  bool Passif = false;
  std::string Titre;
  int FPasMin = 8, FPasMax = 20;
};

}  // namespace brevanor
