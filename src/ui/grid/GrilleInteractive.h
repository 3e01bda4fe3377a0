#pragma once
// The interactive week timetable grid: the grid base with its cells painted by the grid's
// cell painter (DessinCellules.h) and the step separators of the week set-up.
#include <memory>

#include "ui/grid/DessinCellules.h"
#include "ui/grid/GrilleZoom.h"

namespace brevanor {

class TGrilleZoom : public TCustomGrilleZoom {
 public:
  // The base control, its cell painting and its separator request.
  explicit TGrilleZoom(QWidget* parent = nullptr);
  ~TGrilleZoom() override;
  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override;
  // A paint pass: the stripe offsets from the cell size before it, the painter's values
  // of the pass dropped after it.
  void AvantDessin() override;
  void ApresDessin() override;
  TPeintreCellules& Peintre() { return *PeintreGrille; }
  // The picked course's evaluation the cells show (not owned; nil: none).
  void SetEvaluationCours(const IEvaluationCoursGrille* evaluation) { PeintreGrille->Evaluation = evaluation; }

  // --- h: picking, evaluating and selecting courses, hindering courses, posted events ---
  // --- i: dragging and resizing a card ---
  // --- j: dropping a course, changing its frequency and length ---

 private:
  std::unique_ptr<TPeintreCellules> PeintreGrille;
  // --- h ---
  // --- i ---
  // --- j ---
};

}  // namespace brevanor
