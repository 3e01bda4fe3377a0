/*
 * Duplicates or permutes courses on given weeks through the facade, and clears the identifier a
 * course family shares with others. Duplication starts from the current course and moves the
 * table, whereas DetacherIdentifiant keeps the position.
 */
#include "model/timetable/OperationsCoursDuplication.h"

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesListes.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
TEmploiDuTemps* operationsDuplicationFacade(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
}
}  // namespace

bool DupliquerSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool sansSalles, std::uint32_t valeur,
                         bool rafraichir) {
  TEmploiDuTemps* edt = operationsDuplicationFacade(base);
  TNetGenre* table = TCours::Table(base);
  if (edt == nullptr || table == nullptr) return false;
  const std::uint32_t copie = DupliquerCours(*edt, TCours::Courant(base), semaines, valeur, sansSalles);
  // On success the copy stays the current course, so a caller that still needs the source must
  // keep its number beforehand.
  if (copie == 0 || !table->AllerA(copie)) return false;
  if (rafraichir && base->Contexte() != nullptr)
    if (IServicesListes* listes = ServicesListes(*base->Contexte(), base->GetNumero())) listes->RafraichirListesCours();
  return true;
}

bool DupliquerCourantSurDomaine(TContexteApplication& contexte, const TypeDomaineHebdomadaire& semaines) {
  // Rooms are copied too, the value passed on is 0 and the course lists are refreshed.
  return DupliquerSurDomaine(contexte.BaseCourante(), semaines, false, 0, true);
}

TResultat* DetacherIdentifiant(TNetBase* base, std::uint32_t cours) {
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = base != nullptr && base->Contexte() != nullptr
                                   ? TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                   : nullptr;
  const std::uint32_t pere = TCours::NumeroPere(base, cours);
  // Nil covers both a completed change and nothing to do, such as an unknown course or an
  // identifier that is not shared.
  if (table == nullptr || acces == nullptr || pere == 0 || !TCours::PartageIdentifiant(base, pere)) return nullptr;
  TPositionGardee position(table);
  // The whole family is treated, whichever member was given: for child 41 of father 40, whose
  // other child is 42, the list is 40, 41, 42. It is complete before the first write.
  std::vector<std::uint32_t> aDetacher{pere};
  if (TCours::GetParente(base, pere) == PC_CoursPere)
    for (const std::uint32_t f : TCours::GetCoursFils(base, pere)) aDetacher.push_back(f);
  for (const std::uint32_t c : aDetacher) {
    if (!table->AllerA(c)) return Creer<TErreurModification>(TableAccesCours, 109u);
    reinterpret_cast<TypeCours*>(table->Article())->IdentifiantCours = 0;
    // The first failure ends the loop; courses already written keep identifier 0, and the error
    // goes to the caller.
    if (TResultat* e = acces->EnregistrerCoursCourant()) return e;
  }
  return nullptr;
}

bool PermuterGroupesCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::vector<std::uint32_t>& liste) {
  TEmploiDuTemps* edt = operationsDuplicationFacade(base);
  if (edt == nullptr) return false;
  const std::vector<std::uint32_t> faits = DupliquerPermuterCours(*edt, cours, semaines);
  // Added after what the list already holds; the answer depends only on the courses made by this
  // call.
  liste.insert(liste.end(), faits.begin(), faits.end());
  return !faits.empty();
}

}  // namespace brevanor
