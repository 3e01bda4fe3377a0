/*
 * Keeps two running totals of course durations per base and recomputes them lazily. The state
 * lives in the application context under the base's number; marking it only raises a flag, and the
 * next read of either total walks the course table once and refreshes both.
 */
#include "model/courses/DureeCours.h"

#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
using TExtensionDureesCours = TEtatsParBase<TCalculDureeCours>;
// Its address, not its value, identifies this state in the context.
const char cleDureesCours = 0;

TCalculDureeCours* dureesDe(TNetBase* base, bool creer) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TContexteApplication& contexte = *base->Contexte();
  TCalculDureeCours* c = creer ? &TExtensionDureesCours::Obtenir(contexte, &cleDureesCours, base->GetNumero())
                               : TExtensionDureesCours::Trouver(contexte, &cleDureesCours, base->GetNumero());
  if (c == nullptr) return nullptr;
  c->Base = base;
  return c;
}
}  // namespace

TCalculDureeCours& TCalculDureeCours::De(TNetBase* base) {
  static thread_local TCalculDureeCours sansBase;  // a base without context: always empty
  TCalculDureeCours* c = dureesDe(base, true);
  if (c == nullptr) {
    // Reset on every call, so nothing a previous caller set on this shared object remains.
    sansBase = TCalculDureeCours{};
    return sansBase;
  }
  return *c;
}

void MarquerDureesCoursARecalculer(TNetBase* base) {
  if (TCalculDureeCours* c = dureesDe(base, false)) c->ARecalculer = true;
}

TDuree TCalculDureeCours::DureeCoursSelectionnes() {
  if (ARecalculer) (void)Recalculer();
  return Selectionnes;
}

TDuree TCalculDureeCours::DureeTousCours() {
  if (ARecalculer) (void)Recalculer();
  return Tous;
}

bool TCalculDureeCours::Recalculer() {
  Selectionnes = TDuree{};
  Tous = TDuree{};
  // Lowered before the walk, so a measure that reads a total doesn't start a second walk, and a
  // mark raised meanwhile survives.
  ARecalculer = false;
  ++NombreCalculs;
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return true;
  TPositionGardee garde(t);
  for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0)) {
    // A copy, since the measure may move the table away from this record.
    const TypeCours c = *reinterpret_cast<const TypeCours*>(t->Article());
    if (c.StatutCours != SC_EnseignementNormal || c.DansDomaine == 0 || c.Parente == PC_CoursFils) continue;
    const std::uint32_t numero = TypeQo::ArticleCourant(t->Curseur());
    TDuree d = TDuree::Multiplier(DureePas, static_cast<std::int32_t>(c.Duree));
    if (Mesure) {
      d = Mesure(Base, numero, c);
      (void)TypeQo::AllerA(t->Curseur(), numero);  // the measure may have moved the table
    }
    Tous.Ajouter(d);
    if (c.EstExtrait != 0) Selectionnes.Ajouter(d);
  }
  return true;
}

}  // namespace brevanor
