#pragma once
// The resource lists' side of a drag of rows towards a grid: the ghost's colours answering the
// list's event, and the release of the cursor at the mouse-up.
#include <QPoint>

#include "ui/grid/models/CouleursFantomeListe.h"

class QWidget;

namespace brevanor {

class TZoKCustomList;

// The ghost's colours of a list at a pointer position on the screen, read in the running grid
// context (the zoomed window's panels, the base's read-only state).
TCouleursFantome CouleursFantomeListeAuPoint(const TZoKCustomList& liste, QPoint ecran);
// The list's SurAccederCouleursFantome handler: the colours at the cursor's position.
void CouleursFantomeListe(QWidget* liste, TColor& fond, TColor& texte);
// Installs that handler on a list.
void InstallerCouleursFantomeListe(TZoKCustomList& liste);

// The mouse-up handler of the resource lists: the cursor is never confined on this platform,
// so there is nothing to undo; raises CurseurLibere of the running grid context.
void LibererCurseur();

}  // namespace brevanor
