/*
 * Resource changes on a course go through ModifierDomaineCours, which turns its arguments into one
 * call of the base's facade; removing a resource from all its courses instead addresses the facade
 * relation by relation. The removals run their steps inside remplacementEnTransaction, so a
 * non-zero code from a step ends the work and undoes the steps before it. Sort values of a course
 * are recomputed after the attempt, whatever its code. The replacement request modifies no course:
 * it narrows the course's weeks, then hands them to the constraint set.
 */
#include "model/timetable/relations/RemplacementRessource.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Stands in for whatever code the facade gave when a relation cannot be dropped, so the caller
// sees a single failure.
constexpr std::uint32_t remplacementNonSupprimable = 105;

// Runs the work in one base transaction, kept when it answers 0 and rolled back whole
// otherwise (and on an exception).
std::uint32_t remplacementEnTransaction(TContexteApplication& contexte, std::int32_t numeroBase,
                                        const std::function<std::uint32_t()>& travail) {
  // The cast yields nil for a missing base or one of another type; the work then runs without a
  // transaction and its code is still answered.
  auto* zok = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
  std::unique_ptr<TTransactionGardee> transaction;
  if (zok != nullptr) transaction = std::make_unique<TTransactionGardee>(zok->DebuterTransaction(false));
  const std::uint32_t code = travail();
  if (transaction) {
    if (code != 0) {
      transaction->Annuler();
    } else if (TErreur* e = transaction->Valider()) {
      Liberer(e);  // the changes stay in the tables; the next save writes them
    }
  }
  // The code is the work's own even when Valider gave an error: 0 tells that no step refused, not
  // that the changes are written.
  return code;
}

}  // namespace

// Opens no transaction itself, so a caller chaining several calls has to wrap them to undo the
// first ones at a later refusal.
std::uint32_t ModifierDomaineCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   std::uint8_t genre, std::uint32_t retiree, bool drapeauA, bool drapeauB,
                                   const TypeDomaineHebdomadaire& semaines, std::uint32_t ajoutee) {
  IFacadeRessourcesCours* facade = ServicesRemplacement(contexte, numeroBase).Facade;
  // A missing facade must answer non-zero, since remplacementEnTransaction keeps the work at 0.
  if (facade == nullptr) return 0x40000000u;
  // The other functions here pass A false and B true, which gives 24.
  const std::uint8_t option = drapeauA ? (drapeauB ? 16 : 0) : (drapeauB ? 24 : 8);
  std::vector<std::uint32_t> retirees, ajoutees;
  // Ident 0 means no resource and must not reach the facade as an element; the list stays empty
  // instead.
  if (retiree != 0) retirees.push_back(retiree);
  if (ajoutee != 0) ajoutees.push_back(ajoutee);
  return facade->ModifierRessourcesDuCours(cours, genre, semaines, retirees, ajoutees, option);
}

std::uint32_t AjouterRessourceAuCoursCourant(TContexteApplication& contexte, std::int32_t numeroBase,
                                             std::uint32_t cours, const TRessourceSurSemaines& ressource) {
  const std::uint32_t code = ModifierDomaineCours(contexte, numeroBase, cours, ressource.Genre, 0, false, true,
                                                  ressource.Semaines, ressource.Ressource);
  // Runs after a refusal too; a base without displays skips it.
  if (IAffichagesDomaine* a = ServicesRemplacement(contexte, numeroBase).Affichages) a->RecalculerValeursTri(cours);
  return code;
}

std::uint32_t RetirerRessourceDuCoursCourant(TContexteApplication& contexte, std::int32_t numeroBase,
                                             std::uint32_t cours, const TRessourceSurSemaines& ressource) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  const std::uint32_t code = remplacementEnTransaction(contexte, numeroBase, [&]() -> std::uint32_t {
    if (ressource.Genre == GenreClasse || ressource.Genre == GenrePartieDeClasse) {
      // The course itself comes first, then its children: a father 10 with children 11 and 12
      // gives 10, 11, 12, while a course that is no father gives itself alone.
      std::vector<std::uint32_t> coursTouches{cours};
      if (TCours::GetParente(base, cours) == PC_CoursPere) {
        const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, cours);
        coursTouches.insert(coursTouches.end(), fils.begin(), fils.end());
      }
      for (const std::uint32_t c : coursTouches) {
        std::vector<std::uint32_t> groupes =
            TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreGroupe, ressource.Semaines);
        // unique drops only adjacent equals, hence the sort before it: 7, 3, 7 becomes 3, 7, and a
        // group listed twice is taken out once per course.
        std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
        for (const std::uint32_t g : groupes) {
          if (!TRelationGroupeComposante::EstComposanteDeGroupe(base, g, ressource.Genre, ressource.Ressource)) continue;
          // Leaving the lambda here with the refusal code also rolls back the groups already taken
          // out of earlier courses in the list.
          if (const std::uint32_t r =
                  ModifierDomaineCours(contexte, numeroBase, c, GenreGroupe, g, false, true, ressource.Semaines, 0))
            return r;
        }
      }
    }
    // Reached only once the groups holding the resource have gone. This call names just the course
    // given, not its children.
    return ModifierDomaineCours(contexte, numeroBase, cours, ressource.Genre, ressource.Ressource, false, true,
                                ressource.Semaines, 0);
  });
  // Kept outside the transaction, so the values are computed once the removal has been either kept
  // or undone.
  if (IAffichagesDomaine* a = ServicesRemplacement(contexte, numeroBase).Affichages) a->RecalculerValeursTri(cours);
  return code;
}

void RetirerRessourceDeTousSesCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                    std::uint32_t ressource) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  IFacadeRessourcesCours* facade = ServicesRemplacement(contexte, numeroBase).Facade;
  const std::uint32_t code = remplacementEnTransaction(contexte, numeroBase, [&]() -> std::uint32_t {
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessourceSurDomaine(
             base, genre, ressource, TypeDomaineHebdomadaire::AnneeEntiere())) {
      // The list was gathered before the loop, and dropping one relation may take others with it;
      // a number that no longer exists is passed over rather than counted as a refusal.
      if (!TRelationCoursRessource::ExisteNumero(base, relation)) continue;
      // A missing facade counts as a refusal, but only when a relation is left to drop: a resource
      // without relations succeeds without one.
      if (facade == nullptr || facade->ModifierDomaineRelation(relation, TypeDomaineHebdomadaire(), 8) != 0)
        return remplacementNonSupprimable;
    }
    return 0;
  });
  // Raised after the rollback, so whoever catches it finds the relations as they were.
  if (code != 0) LeverErreurParCode(remplacementNonSupprimable, ressource);
}

void TRemplacementRessource::Diagnostiquer(bool& refuse, std::uint64_t& causes) const {
  // Set before any exit: a course that cannot be read, or a base without a constraint set, leaves
  // the answer at refused with no cause.
  refuse = true;
  causes = 0;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  TPositionGardee position(TCours::Table(base));
  TypeCours c;
  if (!TCours::Lire(base, Cours, c)) return;
  // Each step can only narrow the weeks. With potential weeks 1 to 10 and displayed weeks 5 to 20,
  // 5 to 10 remain; a placed course occupying weeks 8 to 12 is then examined on 8 to 10.
  TypeDomaineHebdomadaire semaines = c.DomainePotentiel & DomaineAffiche(Contexte, NumeroBase).Domaine;
  if (ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(Contexte, NumeroBase).Calendriers)
    semaines = calendriers->DomaineDansPeriodes(c.Calendrier, semaines);
  if (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose) semaines = semaines & c.DomaineCours;
  if (IContraintesRemplacement* contraintes = ServicesRemplacement(Contexte, NumeroBase).Contraintes)
    contraintes->Diagnostiquer(Cours, Genre, Remplacee, Remplacante, semaines, refuse, causes);
}

bool TRemplacementRessource::EstPossible() const {
  bool refuse = true;
  std::uint64_t causes = 0;
  Diagnostiquer(refuse, causes);
  IContraintesRemplacement* contraintes = ServicesRemplacement(Contexte, NumeroBase).Contraintes;
  // The nil test must precede AccepteRemplacement. The causes are dropped here; a caller wanting
  // them uses Diagnostiquer.
  return !refuse && contraintes != nullptr && contraintes->AccepteRemplacement(Genre, Remplacee, Remplacante);
}

}  // namespace brevanor
