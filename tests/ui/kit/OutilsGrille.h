#pragma once
// What the grid tests share: a grid per test, sized so that its cells have a chosen size.
#include <QTest>
#include <memory>

#include "ui/kit/Commun.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor {

class GrilleTestBase : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->SetHorlogeManuelle(true);
    Grille.reset(TCustomGrille::Creer<>());
    Grille->show();
  }
  void TearDown() override {
    Grille.reset();
    KitTest::TearDown();
  }
  // Sizes the grid so that its cells are cw x rh pixels with the requested visible counts.
  void Dimensionner(int cw, int rh) {
    const int b = Grille->Biseaux();
    const int v = Grille->RowCount() > Grille->VisibleRow() ? Grille->LargeurAscenseur(false) : 0;
    const int h = Grille->ColCount() > Grille->VisibleCol() ? Grille->HauteurAscenseur(true) : 0;
    Grille->resize(Grille->EpaisseurTitreLignes() + 2 * b + 4 + v + cw * Grille->VisibleCol(),
                   Grille->EpaisseurTitreColonnes() + 2 * b + 4 + h + rh * Grille->VisibleRow());
  }
  // The centre of a cell on the surface.
  QPoint CentreCase(int c, int r) const {
    return {c * Grille->ColWidth() + 1 + Grille->ColWidth() / 2, r * Grille->RowHeight() + 1 + Grille->RowHeight() / 2};
  }
  std::unique_ptr<TCustomGrille> Grille;
};

}  // namespace brevanor
