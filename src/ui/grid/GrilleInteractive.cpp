#include "ui/grid/GrilleInteractive.h"

#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/PreparationGrille.h"

namespace brevanor {

TGrilleZoom::TGrilleZoom(QWidget* parent)
    : TCustomGrilleZoom(parent), PeintreGrille(std::make_unique<TPeintreCellules>(*this)) {
  OnDrawCell = [this](QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) {
    DessinerCellule(sender, canvas, col, row, rect);
  };
  SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& cellule) {
    return TypeTraitPas(this, cellule);
  };
}

TGrilleZoom::~TGrilleZoom() = default;

void TGrilleZoom::DessinerCellule(QWidget*, QPainter& canvas, int col, int row, const TRect& rect) {
  PeintreGrille->DessinerCellule(canvas, col, row, rect);
}

void TGrilleZoom::AvantDessin() {
  TCustomGrilleZoom::AvantDessin();
  if (TContexteGrilles* contexte = ContexteGrilles()) CalculerDecalagesHachures(*contexte, ColWidth(), RowHeight());
}

void TGrilleZoom::ApresDessin() {
  TCustomGrilleZoom::ApresDessin();
  PeintreGrille->FinDePassage();
}

}  // namespace brevanor
