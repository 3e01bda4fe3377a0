#pragma once
// The arithmetic of a course card without its control: the place, length and fortnight a
// card takes from its courses, the cells it covers on its strip, the part of the cells'
// rectangle its control takes, and the cell the floating card stands on.
#include <cstdint>
#include <vector>
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

// What a card reads of one of its courses: its place made absolute (a child's place plus its
// placed father's), its length and its fortnight (0, 1, 2 every week).
struct TCoursDuBloc {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Periode = 2;
};

// The grid a card is recomputed on.
struct TGrilleDuBloc {
  // A timetable grid: the places of the week bound the placed courses; else the bound is
  // the council plannings' "not placed" 65535.
  bool EmploiDuTemps = true;
  std::uint32_t PlacesSemaine = 0;
  // The fortnight the grid shows (2 both, or no resource shown).
  std::uint8_t QuinzaineAffichee = 2;
  // The council planning grid and the council unavailability tabs show every card weekly.
  bool ToujoursHebdomadaire = false;
};

inline constexpr std::uint32_t PlaceNonPlaceePlanning = 65535;

// What the card becomes: its place, length and fortnight, and the initial place its control
// keeps (the place itself for a placed card; the bound for a card not placed).
struct TCalculBloc {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Quinzaine = 3;
  std::uint32_t PlaceInitiale = 0;
  bool operator==(const TCalculBloc&) const = default;
};

// The place bound of the grid: the week's places on a timetable grid, else 65535.
std::uint32_t BorneDesPlaces(const TGrilleDuBloc& grille);

// The card over its courses, in the card's order; nothing without courses (answers false).
// The first course gives place, length and fortnight; when placed, every further placed
// course widens the run and a course of another fortnight makes the card weekly (2).
bool CalculerBloc(const std::vector<TCoursDuBloc>& cours, const TGrilleDuBloc& grille, TCalculBloc& resultat);

// A rectangle in pixels (right and bottom excluded), and a block of cells (last included).
// The kit's rectangle.
using TRectBloc = TRect;
struct TCasesBloc {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TCasesBloc&) const = default;
};

// The strip a card is placed on: its index in the grid's list, its first place and count,
// whether strips are columns (orientation 2: places down the rows).
struct TJourneeDuBloc {
  int Indice = 0;
  std::int32_t PremierePlace = 0;
  std::uint32_t NombrePlaces = 0;
  bool EnColonnes = true;
};

// Whether the card can be placed: a place under the bound, a length, a known fortnight on a
// timetable grid.
bool BlocPositionnable(std::uint32_t place, std::uint32_t duree, std::uint8_t quinzaine, const TGrilleDuBloc& grille);
// The offset of the place along the strip: (place - first) modulo the count inside the
// strip's range, else the count (one cell past the strip's end).
std::uint32_t DecalageDansJournee(std::uint32_t place, const TJourneeDuBloc& journee);
// The cells the card covers on its strip.
TCasesBloc CasesDuBloc(std::uint32_t place, std::uint32_t duree, const TJourneeDuBloc& journee);
// The control's bounds from the cells' rectangle: narrowed to the card's half when the strip
// shows both fortnights (fortnight 0 up to the middle + 1 pixel, 1 from the middle - 1),
// then 1 pixel in from the left and top, 2 narrower and 4 lower.
TRectBloc LimitesDuBloc(const TRectBloc& cellules, bool enColonnes, bool demiCellules, std::uint8_t quinzaine);
// The coordinate along the strip of the cell the floating card stands on: (first + place)
// modulo the count; 0 for a strip of no places.
std::int32_t CelluleLeLongDeJournee(std::uint32_t place, const TJourneeDuBloc& journee);

}  // namespace brevanor
