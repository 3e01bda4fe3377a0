#pragma once
// The named handlers of the school-life work groups, and the neighbours they call: the
// meetings' prerequisites and the meeting sheet, kept by the meeting windows (a settable slot:
// nil until those windows are there, and the handlers then leave the activation alone).
#include "app/windows/GestionnairesGroupes.h"

namespace brevanor {

class IRencontres {
 public:
  virtual ~IRencontres() = default;
  // True when meetings can be managed on the current base; otherwise shows the message that
  // tells what is missing (students, guardians, courses) and answers false.
  virtual bool VerifierConditionsRencontres() = 0;
  // The meeting sheet form exists; makes it (it lives on when the work group is left).
  virtual bool FicheRencontreExiste() const = 0;
  virtual void CreerFicheRencontre() = 0;
};
void DefinirRencontres(IRencontres* rencontres);
IRencontres* Rencontres();

}  // namespace brevanor
