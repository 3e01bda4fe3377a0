#pragma once
// The initialisers of the list selection window's student lists and teacher list: each fills
// the window's row table, sets the list's columns with their painters and installs the
// window's handlers (selection, rebuild, class folding).
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/coursedialogs/FicheListeSelection.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
struct ISourceServicesDistribution;

// The student list (students under folding class rows, three option columns, other options).
TInitialiseurListe InitialiseurListeEleves(TNetBase* base);
// The option number of an option column (0 to 2) of the student list set to numero (1 to
// 12), kept in the state; the sort keys recomputed and the list repainted, the classes left
// folded as they are (what the header's menu of option numbers does).
void ChoisirOptionColonneEleves(TFicheListeSelection& fenetre, int colonne, int numero);
// The students of the target class.
TInitialiseurListe InitialiseurElevesDUneClasse(TNetBase* base);
// The teachers for the services of the teacher choice's state; the filters in the left
// column; rows in name order.
TInitialiseurListe InitialiseurListeProfesseurs(const TContexteApplication& contexte, TNetBase* base,
                                                ISourceServicesDistribution& source);

// The choice of a teacher for the services: the teacher list with the comment that sums the
// services up; on OK and a confirmed "FicLstSelection_", the teacher of the selected row made
// current and apresChoix called with the services and valeur. True when the window answered OK.
bool ChoisirProfesseurPourService(TFicheListeSelection*& fenetre, TEtatListeSelection& etat,
                                  const TContexteApplication& contexte, TNetBase* base,
                                  ISourceServicesDistribution& source, std::vector<std::uint32_t> services,
                                  std::int64_t valeur,
                                  std::function<void(const std::vector<std::uint32_t>&, std::int64_t)> apresChoix);

}  // namespace brevanor
