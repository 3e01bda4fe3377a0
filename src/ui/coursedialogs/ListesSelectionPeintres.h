#pragma once
// The initialisers of the list selection window's student lists and teacher list: each fills
// the window's row table, sets the list's columns with their painters and installs the
// window's handlers (selection, rebuild, class folding).
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/coursedialogs/FicheListeSelection.h"
#include "ui/coursedialogs/models/ListesElevesSelection.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TZoKCustomList;
struct ISourceServicesDistribution;

// The student list (students under folding class rows, three option columns, other options).
TInitialiseurListe InitialiseurListeEleves(TNetBase* base);
// The option number of an option column (0 to 2) of the student list set to numero (1 to
// 12), kept in the state; the sort keys recomputed and the list repainted, the classes left
// folded as they are (what the header's menu of option numbers does).
void ChoisirOptionColonneEleves(TFicheListeSelection& fenetre, int colonne, int numero);
// The students of the target class.
TInitialiseurListe InitialiseurElevesDUneClasse(TNetBase* base);
// The students offered to the meetings (1 sort level), and what the meeting list tells when
// none is offered: the teachers meet the meeting class (or every class), as an information
// shown only when confirmation messages are on.
TInitialiseurListe InitialiseurElevesRencontres(TNetBase* base);
void SurAucunEleveRencontre(TNetBase* base, const TEtatListesEleves& etat);

// What the creation row of the student list with creation asks the user: the class of
// creation, a text typed in a cell (at most 25 characters), a birth date, and the
// identification of the students matching a typed name (none: the row is cleared, so that no
// student is made twice nor a wrong one made a delegate).
struct TSaisiesCreationEleve {
  std::function<bool(std::uint32_t& classe)> ChoisirClasse;
  std::function<bool(TZoKCustomList* liste, int colonne, int ligne, QString& texte)> SaisirTexte;
  std::function<bool(TZoKCustomList* liste, int colonne, int ligne, double& date)> SaisirDate;
  TIdentifierEleve Identifier;
};
// The kit's entries: the student windows' class chooser, the in-place text and date editors.
TSaisiesCreationEleve SaisiesCreationEleveKit(TNetBase* base);
// The student list with a row for creating a student delegate; the window closes with OK once
// a delegate is made or created.
TInitialiseurListe InitialiseurListeElevesAvecCreation(TNetBase* base, TSaisiesCreationEleve saisies);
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
