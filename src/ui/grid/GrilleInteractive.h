#pragma once
// The interactive week timetable grid: the grid base with its cells painted by the grid's
// cell painter (DessinCellules.h) and the step separators of the week set-up.
#include <memory>
#include <string>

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
  // The drop of the floating card: checks the target, asks, then moves the course through
  // the facade (the week choice, the placement and the lock in one transaction).
  void DeposerCours() override;
  // The floating card's fortnight half, and its place and length, given to the course.
  void ChangerFrequenceCours() override;
  void ChangerDureeCours() override;
  // The week-by-week move of the current course (grids of contexts 3 and 6).
  void PoserSubstitut(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                      const TypeDomaineHebdomadaire& semainesFiche);
  // The questions of a week-by-week move meeting courses at its place, from the error's flag
  // word: 0 refused, 1 confirmed, 2 confirmed with the pupils added.
  static int ConfirmerPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, const std::string& titre);

 private:
  std::unique_ptr<TPeintreCellules> PeintreGrille;
  // --- h ---
  // --- i ---
  // --- j ---
};

}  // namespace brevanor
