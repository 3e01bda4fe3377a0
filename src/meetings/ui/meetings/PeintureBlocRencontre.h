#pragma once
// The painting of the meeting grids' blocks, shared by the grid display and the teachers'
// planning: a meeting block (its wish colour, its information lines in rank order, the other
// party's wish in a corner, its lock and its selection frame), the moving block and the
// proposal block. The lines' layout is models/GrilleRencontreModele.h.
#include <QRect>
#include <cstdint>

#include "app/application/PreferencesUtilisateur.h"
#include "ui/kit/models/Couleurs.h"

class QPainter;

namespace brevanor {

class TNetBase;

// What a meeting block shows: the meeting, the options of the grid genre (2 teachers, 3
// guardians), the guardian of a guardians' grid showing one guardian only (0 otherwise), the
// grid's row height and edge width, its line colour, and whether the meeting is selected.
struct TPeintureBlocRencontre {
  TNetBase* Base = nullptr;
  std::uint32_t Rencontre = 0;
  const TOptionsAffichageRencontre* Options = nullptr;
  std::int32_t Genre = 2;
  std::uint32_t Responsable = 0;
  std::int32_t HauteurLigne = 1;
  std::int32_t Bord = 2;
  TColor CouleurGrille = clGray;
  bool Selectionnee = false;
};

// The edge width of a block on a grid of those cells: a seventh of the smaller side, 2 to 4.
std::int32_t BordBlocRencontre(std::int32_t largeurColonne, std::int32_t hauteurLigne);
// The green of the moving block (its colour-blind variant when the kit shows those).
TColor VertBlocDeplacementRencontre();
void PeindreBlocRencontre(QPainter& p, const QRect& r, const TPeintureBlocRencontre& d);
// The moving block at rest: a green three-dimensional frame, a white line inside it.
void PeindreBlocDeplacementRencontre(QPainter& p, const QRect& r, std::int32_t bord);
// The proposal: an aqua frame cut at the corners over blue hatching, the grid showing through.
void PeindreBlocPropositionRencontre(QPainter& p, const QRect& r, std::int32_t bord);

}  // namespace brevanor
