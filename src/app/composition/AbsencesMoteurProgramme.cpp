// The engine's hook of the missing cancellations, answered by the absences.
#include "app/composition/AbsencesMoteurProgramme.h"

#include <utility>

#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/absences/OrdresAbsences.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

// Registers a per-base object for the main base's moment. Creer puts a closure into that base's
// engine context, and Liberer empties the same slot when the base's objects are released.
void InstallerAbsencesMoteurProgramme(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::BasePrincipale;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    ContexteMoteur(c, numero).CreerAnnulationsAbsences = [&c, numero] {
      // The closure keeps the base's number rather than a pointer and looks the base up at each
      // call, so a base that is gone by then makes the call do nothing.
      if (TNetBase* base = c.BaseExistante(numero)) (void)CreerLesAnnulationsCoursManquantes(base, nullptr);
    };
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    // The lookup can give null, and then there is no hook to clear.
    if (TContexteMoteur* moteur = ContexteMoteurExistant(c, numero)) moteur->CreerAnnulationsAbsences = nullptr;
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

void InstallerSubstitutsParSemaineProgramme(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::ApresPreparation;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    // The base is tested first, so the week-by-week layer's instance is asked for only when the
    // number still names an existing base.
    if (c.BaseExistante(numero) != nullptr) InstallerSubstitutsParSemaine(TEmploiDuTempsParSemaine::Instance(c, numero));
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
