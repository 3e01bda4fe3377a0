#pragma once
// The progress gauge: a framed bar whose done part grows from the start value to the end value,
// with optional start and end figures, a raised marker at the progress with its figure, and the
// remaining part with the remainder figure. Values and layout come from ui/kit/models/Graphes.h.
#include <cstdint>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/charts/Graphiques.h"
#include "ui/kit/models/Graphes.h"

namespace brevanor {

class TJauge : public TZoKCustomPanel {
 public:
  explicit TJauge(QWidget* parent = nullptr);

  // Always Depart <= Progress <= Arrive and Depart < Arrive: a value that would break it is
  // ignored; Depart raises Progress, Arrive lowers it.
  std::uint32_t GetDepart() const { return Valeurs.Depart; }
  std::uint32_t GetArrive() const { return Valeurs.Arrive; }
  std::uint32_t GetProgress() const { return Valeurs.Progress; }
  void SetDepart(std::uint32_t v);
  void SetArrive(std::uint32_t v);
  void SetProgress(std::uint32_t v);

  BV_PROPRIETE_DESSIN(TColor, CouleurGauche, 0x000000)
  BV_PROPRIETE_DESSIN(TColor, CouleurDroite, 0x000000)
  BV_PROPRIETE_DESSIN(TColor, CouleurFond, clBtnFace)
  BV_PROPRIETE_DESSIN(bool, DepartVisible, true)
  BV_PROPRIETE_DESSIN(bool, ArriveVisible, true)
  BV_PROPRIETE_DESSIN(bool, ResteVisible, false)
  // Hiding the marker also hides the remainder.
  bool GetProgressVisible() const { return ProgressVisible; }
  void SetProgressVisible(bool v);

  // Recomputed at each paint: the layout drawn and the figures' texts (a hidden one empty).
  graphes::TDispositionJauge Disposition;
  QString TexteDepart, TexteArrive, TexteProgress, TexteReste;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Disposer();
  graphes::TValeursJauge Valeurs;
  bool ProgressVisible = false;
};

}  // namespace brevanor
