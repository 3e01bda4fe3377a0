/*
 * Copies the displayed weeks and the evaluation's closed weeks on construction and writes both
 * back on destruction, so a change lasts for one scope.
 */
#include "ui/resources/courses/GardeSemainesPeriodeActive.h"

#include "model/reference/year/DomainesAnnee.h"
#include "netbase/NetBase.h"

namespace brevanor {

TGardeSemainesPeriodeActive::TGardeSemainesPeriodeActive(TNetBase* base, bool anneeEntiere) : Base(base) {
  if (base->Contexte() != nullptr) {
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    // The copy must come before the fill, or the destructor would put back the whole year instead
    // of the earlier weeks.
    Affiche = std::make_unique<TDomaineAffiche>(d);
    if (anneeEntiere) d.ParCalendrier.fill(TypeDomaineHebdomadaire::AnneeEntiere());
  }
  if (TParametresEvaluation* p = ParametresEvaluation(base)) Cloturees = p->SemainesCloturees;
}

TGardeSemainesPeriodeActive::~TGardeSemainesPeriodeActive() {
  if (Affiche && Base->Contexte() != nullptr) DomaineAffiche(*Base->Contexte(), Base->GetNumero()) = *Affiche;
  if (TParametresEvaluation* p = ParametresEvaluation(Base)) p->SemainesCloturees = Cloturees;
}

}  // namespace brevanor
