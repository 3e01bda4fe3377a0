#pragma once
// The cells of the choice lists the course list opens to edit a cell (and other selection
// lists use): disciplines, modalities, alternations and week kinds, each row drawn with the
// kit's cell painter 2 pixels below the top. The tables positioned keep their position.
#include <QPainter>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;

// Row 0: none ("FicCoursAucune"); row r: the discipline at position r + 1 of the name index.
void DessinerCelluleChoixDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect);
void DessinerCelluleChoixLibelleDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect);

// The modality chooser: its modalities in their rows (after its fixed rows), and in the
// coloured mode a square green on a row the chooser marks, red otherwise.
struct TChoixModalitesCellule {
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> Modalites;
  int LignesFixes = 0;
  bool Colore = false;
  std::function<bool(int ligne)> Marque;  // none: no row marked
};
void DessinerCelluleChoixModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne, const TRect& rect);
void DessinerCelluleChoixTexteModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne, const TRect& rect);

// Row r: the alternation at position r + 2 of the code index (the empty one first).
void DessinerCelluleChoixAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect);
void DessinerCelluleChoixSemainesAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect);

// The week kinds, rows 0 to 4; `places`: every course of the course sheet's selection is placed.
void DessinerCelluleChoixFrequence(QPainter& p, bool places, int ligne, const TRect& rect);

}  // namespace brevanor
