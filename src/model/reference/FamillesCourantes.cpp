// The lookups of the family windows on the current records of the family tables.
#include <algorithm>

#include "core/services/Qo.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/ProceduresMatiere.h"

namespace brevanor {

namespace {

// The current record of the table; 0 when it has none or the record is gone.
std::uint32_t famCourantDe(TNetGenre* t) {
  // The cursor may still name a record that was deleted, hence the Existe test; callers can treat
  // any non-zero answer as an existing record.
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return n != 0 && t->Existe(n) ? n : 0;
}

}  // namespace

// The protected bit is accepted in the request but not set. Asking 6 for a family with
// sub-families and no relation answers 4.
std::uint32_t EtatFamilleCourante(TNetBase* base, std::uint32_t demandes) {
  const std::uint32_t famille = famCourantDe(TableFamille(base));
  if (famille == 0) return 0;
  std::uint32_t etat = 0;
  // Each bit needs a walk over related records, so it is looked up only on request.
  if ((demandes & EtatFamilleDivisee) != 0 && !SousFamillesDeFamille(base, famille).empty()) etat |= EtatFamilleDivisee;
  if ((demandes & EtatFamilleUtilisee) != 0 && !RelationsDeFamille(base, famille).empty()) etat |= EtatFamilleUtilisee;
  return etat;
}

bool FamilleCouranteUtilisee(TNetBase* base) {
  return EtatFamilleCourante(base, EtatFamilleProtegee | EtatFamilleUtilisee | EtatFamilleDivisee) != 0;
}

std::int32_t ParcourirFamillesDeGenre(TNetBase* base, std::uint8_t genre,
                                      const std::function<std::int32_t(std::uint32_t famille)>& routine,
                                      bool garderPosition) {
  TNetGenre* t = TableFamille(base);
  if (t == nullptr || !routine) return 0;
  // The push and the pop depend on the same flag and must stay paired; the break below still
  // reaches the pop.
  if (garderPosition) t->EmpilerPosition();
  std::int32_t resultat = 0;
  // The list is complete before the first call, so deletions made by the routine do not disturb
  // the loop.
  for (std::uint32_t famille : FamillesDeGenre(base, genre)) {
    if (!t->AllerA(famille)) continue;  // deleted by an earlier call
    resultat = routine(famille);
    if (resultat != 0) break;
  }
  if (garderPosition) t->DepilerPosition();
  return resultat;
}

std::string TexteGenreFamilleCourante(TNetBase* base) {
  const std::uint32_t famille = famCourantDe(TableFamille(base));
  return famille != 0 ? TexteGenreFamille(GenreDeFamille(base, famille)) : std::string();
}

std::uint32_t NombreMaxSousFamilles(TNetBase* base, std::uint8_t genre) {
  // Stays 0 when the genre has no family; families with 2, 5 and 3 sub-families give 5.
  std::size_t plus = 0;
  for (std::uint32_t famille : FamillesDeGenre(base, genre)) plus = std::max(plus, SousFamillesDeFamille(base, famille).size());
  return static_cast<std::uint32_t>(plus);
}

std::uint32_t EtatSousFamilleCourante(TNetBase* base, std::uint32_t demandes) {
  const std::uint32_t sousFamille = famCourantDe(TableSousFamille(base));
  if (sousFamille == 0) return 0;
  // Only the used bit can come back; a request for the divided bit has no effect on a sub-family.
  return (demandes & EtatFamilleUtilisee) != 0 && !RelationsDeSousFamille(base, sousFamille).empty()
             ? EtatFamilleUtilisee
             : 0;
}

bool SousFamilleCouranteUtilisee(TNetBase* base) {
  return EtatSousFamilleCourante(base, EtatFamilleProtegee | EtatFamilleUtilisee) != 0;
}

bool SousFamilleDeMatiereCourante(TNetBase* base, std::uint32_t famille) {
  // Elements of different genres can share a number, so without this test a teacher's relation
  // could pass for the subject's. A missing family has genre 0 and is refused too.
  if (GenreDeFamille(base, famille) != GenreFamMatiere) return false;
  const std::uint32_t matiere = famCourantDe(TableMatiere(base));
  if (matiere == 0) return false;
  TypeRelationFamille r;
  const std::uint32_t relation = ChercherRelationFamille(base, famille, matiere);
  TNetGenre* sousFamilles = TableSousFamille(base);
  // The move comes last, after every other test has passed, so a failure before it leaves the
  // sub-family table where it was.
  return relation != 0 && LireRelationFamille(base, relation, r) && sousFamilles != nullptr &&
         sousFamilles->AllerA(r.SousFamille);
}

}  // namespace brevanor
