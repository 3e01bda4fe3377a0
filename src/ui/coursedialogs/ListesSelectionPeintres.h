#pragma once
// The initialisers of the list selection window's student lists and teacher list: each fills
// the window's row table, sets the list's columns with their painters and installs the
// window's handlers (selection, rebuild, class folding).
#include "ui/coursedialogs/FicheListeSelection.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
struct ISourceServicesDistribution;

// The student list (students under folding class rows, three option columns, other options).
TInitialiseurListe InitialiseurListeEleves(TNetBase* base);
// The students of the target class.
TInitialiseurListe InitialiseurElevesDUneClasse(TNetBase* base);
// The teachers for the services of the teacher choice's state; the filters in the left
// column; rows in name order.
TInitialiseurListe InitialiseurListeProfesseurs(const TContexteApplication& contexte, TNetBase* base,
                                                ISourceServicesDistribution& source);

}  // namespace brevanor
