#pragma once
// The placement help of the course creation dialog: the white panel on fixed and variable
// places (pictures from the application's cache, texts translated), widened so that each
// explanation keeps its right margin, shown inside a message box with an OK button.
#include <QWidget>
#include <array>

namespace brevanor {

class TBVLabel;
class TZoKPanel;

class TFicheAidePlacementCours : public QWidget {
 public:
  explicit TFicheAidePlacementCours(QWidget* parent = nullptr);
  // The panel (and the form) widened so that each explanation keeps its right margin; made at
  // the creation, again after a caption changes.
  void AjusterLargeur();
  TZoKPanel* PanelAidePlacementCours = nullptr;
  std::array<QWidget*, 2> Images{};  // ImageF, ImageV
  std::array<TBVLabel*, 2> Titres{};  // LabelPlaceFixe, LabelPlaceVariable
  std::array<TBVLabel*, 2> Explications{};
};

// Shows the panel in a message box (title "FicCreatProprietesDePlacement", OK).
void AfficherAidePlacementCours();

}  // namespace brevanor
