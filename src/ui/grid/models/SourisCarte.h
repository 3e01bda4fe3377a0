#pragma once
// Which part of a card takes the mouse, and which menu a right click on a card opens.
#include <cstdint>

namespace brevanor::souris {

// The card kinds these rules tell apart.
inline constexpr std::uint8_t GenreCarteOccupationConseil = 5;
inline constexpr std::uint8_t GenreCarteAbsences = 10;
// The family of the council planning's cards.
inline constexpr std::uint8_t FamillePlanningConseils = 1;

// Whether a card takes the mouse at a point: a card of the absence grid only inside its
// buttons area, a council planning card everywhere but there, any other card everywhere.
bool PrendLaSouris(std::uint8_t genre, std::uint8_t famille, bool dansZoneBoutons);

enum class TMenuCarte : std::uint8_t {
  Propre,               // the control's own menu
  Grille,               // the timetable grid's card menu
  CoursPlanning,        // the council planning's course menu
  OccupationPlanning,   // the council planning's occupation menu
};

struct TEntreeMenuCarte {
  std::uint8_t Genre = 0;
  bool GrilleEmploiDuTemps = false;  // the card lies on a timetable grid
  bool GrilleAvecMenu = false;       // that grid has a card menu
  bool PlanningConseils = false;     // the card lies on the council planning
  // One of the card's courses is selected (in the course sheet on a timetable grid, on the
  // council planning for its cards).
  bool CoursSelectionne = false;
};
TMenuCarte MenuCarte(const TEntreeMenuCarte& e);

}  // namespace brevanor::souris
