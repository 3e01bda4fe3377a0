/*
 * Clears away what hangs on a course before its deletion, and offers the deletions and conversions
 * that go through the facade. Per-base state kept in the context holds two things: the list of
 * subsystem shares behind LiensExternesCours, and the object that the timetable access calls back
 * when it deletes a course. That callback leads to SupprimerDependances, which removes relations,
 * linked records and finally substitution courses, whose own deletion goes through the facade
 * again. Steps that return a TResultat stop at the first failure, while RetirerCoucheHebdomadaire
 * carries on past a failed step and reports it in its boolean.
 */
#include "model/timetable/OperationsCoursSuppression.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresPlacement.h"
#include "model/timetable/OrdresSuppressionCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/OrdreDeclencherException.h"

namespace brevanor {

namespace {

// The links of one base: the subsystems' shares, owned, in the order they were registered,
// and the links installed in their place (not owned).
class TLiensExternesCoursBase final : public ILiensExternesCours {
 public:
  // When set, LiensExternesCours answers with this object and the shares are not asked; whoever
  // installed it must keep it alive until it is replaced or taken away.
  ILiensExternesCours* Installe = nullptr;

  // Keys are compared by address, so a subsystem must pass the same object each time to be
  // recognised.
  bool Inscrite(const void* cle) const {
    for (const auto& [c, part] : Parts)
      if (c == cle) return true;
    return false;
  }
  // A null share is not recorded, so its key stays unregistered and the next registration calls
  // the creator again.
  void Inscrire(const void* cle, std::unique_ptr<TPartLiensExternesCours> part) {
    if (part != nullptr) Parts.emplace_back(cle, std::move(part));
  }
  bool Vide() const { return Parts.empty(); }

  TResultat* SupprimerServicesGEP(std::uint32_t c, std::uint8_t m) override {
    return Premier([&](ILiensExternesCours& p) { return p.SupprimerServicesGEP(c, m); });
  }
  TResultat* SupprimerGenesConseils(std::uint32_t c, std::uint8_t m) override {
    return Premier([&](ILiensExternesCours& p) { return p.SupprimerGenesConseils(c, m); });
  }
  TResultat* SupprimerServicesPrevision(std::uint32_t c, std::uint8_t m) override {
    return Premier([&](ILiensExternesCours& p) { return p.SupprimerServicesPrevision(c, m); });
  }
  TResultat* SupprimerLiensRepartition(std::uint32_t c, std::uint8_t m) override {
    return Premier([&](ILiensExternesCours& p) { return p.SupprimerLiensRepartition(c, m); });
  }
  TResultat* SupprimerAnnulations(std::uint32_t c) override {
    return Premier([&](ILiensExternesCours& p) { return p.SupprimerAnnulations(c); });
  }
  std::string NomGroupeServicesGEP(std::uint32_t c) override {
    for (const auto& entree : Parts)
      if (std::string nom = entree.second->NomGroupeServicesGEP(c); !nom.empty()) return nom;
    return {};
  }
  void ReappliquerSemainesCours(std::uint32_t c) override {
    for (const auto& entree : Parts) entree.second->ReappliquerSemainesCours(c);
  }
  void MettreAJourPrioritesSalle(std::uint32_t s) override {
    for (const auto& entree : Parts) entree.second->MettreAJourPrioritesSalle(s);
  }

 private:
  // The first failure of the shares in turn; nil when each succeeded.
  template <class F>
  TResultat* Premier(F&& question) {
    // Shares after the failing one are not asked, and the failure passes to the caller, who must
    // release it.
    for (const auto& entree : Parts)
      if (TResultat* r = question(*entree.second)) return r;
    return nullptr;
  }
  // A vector rather than a map, because the registration order decides which failure or group name
  // comes first.
  std::vector<std::pair<const void*, std::unique_ptr<TPartLiensExternesCours>>> Parts;
};
using TExtensionLiensExternesCours = TEtatsParBase<std::unique_ptr<TLiensExternesCoursBase>>;
// Only the address of this constant matters: it is the key of this extension in the context.
const char cleLiensExternesCours = 0;

using TDHOperations = TypeDomaineHebdomadaire;

// The three statuses of a course that stands in for another on some weeks; SC_EnseignementNormal
// is not among them.
bool operationsSubstitut(std::uint8_t statut) {
  return statut == SC_Remplacement || statut == SC_Annule || statut == SC_Permanence;
}

// Runs the kind's array deletion order on the records (nothing to do: nil); nil or the
// order's failure.
TResultat* operationsSupprimerTableau(const TGenreTable& genre, const char* classe, TNetGenre* table,
                                      const std::vector<std::uint32_t>& numeros) {
  // An absent table counts as success, like an empty list: there is no record to delete.
  if (table == nullptr || numeros.empty()) return nullptr;
  // The order is given the raw pointer while ownership stays here, so the array lives until the
  // order has run.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(genre, classe, table, TAccesEmploiDuTemps::ModeOrdre(), tableau.get());
  if (ordre == nullptr) return Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, NumeroAucun);
  TResultatParCode* resultat = nullptr;
  if (ExecuterOrdreGenre(ordre, &resultat)) {
    // A result handed back with a success is released here, because callers read anything but nil
    // as a failure.
    Liberer(resultat);
    return nullptr;
  }
  // A failure that brings no result still gets one, otherwise nil would make it look like a
  // success.
  return resultat != nullptr ? resultat : Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, NumeroAucun);
}

TEmploiDuTemps* operationsFacade(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// Needs a base with a context, which SupprimerDependances checks first; exceptions are also left
// to that caller.
TResultat* operationsDependances(TNetBase* base, std::uint32_t cours) {
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t n = base->GetNumero();
  TypeCours article;
  // The article is read before anything is removed since its StatutCours chooses the branch of
  // step 3. A course that cannot be read has nothing removed and gives nil.
  if (!TCours::Lire(base, cours, article)) return nullptr;
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(contexte, n).Acces;

  // 1. The resource relations, one by one through the access.
  if (TNetGenre* relations = TRelationCoursRessource::Table(base); relations != nullptr && acces != nullptr) {
    // AllerA moves the relation table in the loop below; the guard puts its position back at the
    // end of the block, early returns included.
    TPositionGardee position(relations);
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      // SupprimerRelationCourante works on the record the table stands on, hence the move first. A
      // relation that can't be reached is passed over, not treated as an error.
      if (!relations->AllerA(relation)) continue;
      if (TResultat* r = acces->SupprimerRelationCourante()) return r;
    }
  }
  // 2. The records of other kinds and subsystems that name the course.
  if (TResultat* r = operationsSupprimerTableau(GenreRelationCoursEtiquette,
                                                "TOrdreSupprimerTableauDeRelationsCoursEtiquette",
                                                TableRelationCoursEtiquette(base), RelationsDuCours(base, cours)))
    return r;
  // Nil when nothing is registered or installed for the base; the external deletions are then
  // skipped.
  ILiensExternesCours* liens = LiensExternesCours(contexte, n);
  if (liens != nullptr) {
    if (TResultat* r = liens->SupprimerServicesGEP(cours, TAccesEmploiDuTemps::ModeOrdre())) return r;
    if (TResultat* r = liens->SupprimerGenesConseils(cours, TAccesEmploiDuTemps::ModeOrdre())) return r;
    if (TResultat* r = liens->SupprimerServicesPrevision(cours, TAccesEmploiDuTemps::ModeOrdre())) return r;
    if (TResultat* r = liens->SupprimerLiensRepartition(cours, TAccesEmploiDuTemps::ModeOrdre())) return r;
  }
  if (TResultat* r = operationsSupprimerTableau(
          GenreDisponibilite, "TOrdreSupprimerTableauDeDisponibilites", TableDisponibilite(base),
          DisponibilitesDeArticle(base, GA_Cours, cours, TDHOperations::AnneeEntiere())))
    return r;
  // Told while the course still exists, but after its resource relations and availabilities are
  // gone; this call has no result and so cannot stop the deletion.
  if (IViolationsEmploiDuTemps* violations = ServicesEmploiDuTemps(contexte, n).Violations)
    violations->AvantSuppressionCours(cours);
  if (liens != nullptr)
    if (TResultat* r = liens->SupprimerAnnulations(cours)) return r;

  // 3. The substitution courses.
  ILiensSubstitut* substituts = ServicesSubstituts(contexte, n).Liens;
  if (substituts == nullptr) return nullptr;
  if (article.StatutCours == SC_EnseignementNormal) {
    std::vector<std::uint32_t> remplacants;
    // The substitutes are first copied to a list, because deleting them changes the links being
    // walked. This callback returns true to go on, whereas the TCours walks in this code return
    // false.
    substituts->PourChaqueSubstitut(cours, TDHOperations::AnneeEntiere(),
                                    [&](std::uint32_t s, const TDHOperations&) {
                                      remplacants.push_back(s);
                                      return true;
                                    });
    if (remplacants.empty()) return nullptr;
    TEmploiDuTemps* facade = operationsFacade(base);
    // Reached only when substitutes exist: without a facade they can't be deleted, so the removal
    // fails instead of leaving them behind.
    if (facade == nullptr) return Creer<TErreurNonImplemente>();
    const TypeRefusMultiple refus = SupprimerCours(*facade, remplacants, OS_AvecVerrouilles);
    // Only the first refusal is reported, with the course being deleted as the number, not the
    // substitute that was refused. Refusals with reasons 5 then 7 give code 5.
    if (!refus.empty())
      return Creer<TResultatParCode>(ModuleCours, static_cast<std::uint32_t>(refus.front().Raison), cours);
  } else if (operationsSubstitut(article.StatutCours) && substituts->EstSubstitut(cours)) {
    // An empty domain takes every week from the link; the course replaced is not touched.
    return substituts->ModifierDomaineLien(cours, {});
  }
  return nullptr;
}

}  // namespace

namespace {

// The dependants of the course removed in the access's transaction, their orders in its mode.
class TDependancesCoursBase final : public IDependancesCoursAcces {
 public:
  // The base is kept by number and looked up at each call, so this object holds no pointer to a
  // base that may have been closed.
  TDependancesCoursBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  // The mode received is ignored: the orders run in TAccesEmploiDuTemps::ModeOrdre().
  TResultat* SupprimerDependances(std::uint32_t cours, std::uint8_t /*mode*/) override {
    return operationscours::SupprimerDependances(Contexte.BaseExistante(Numero), cours);
  }
  // A course becoming a father may no longer hinder council sessions.
  TResultat* SupprimerConseilsGenes(std::uint32_t cours) override {
    ILiensExternesCours* liens = LiensExternesCours(Contexte, Numero);
    return liens != nullptr ? liens->SupprimerGenesConseils(cours, TAccesEmploiDuTemps::ModeOrdre()) : nullptr;
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TDependancesCoursEtats = TEtatsParBase<std::unique_ptr<TDependancesCoursBase>>;
const char cleDependancesCours = 0;

}  // namespace

void InstallerDependancesCoursBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(contexte, base->GetNumero()).Acces;
  // The first installation stays, so repeated calls change nothing and dependants set by someone
  // else are not replaced.
  if (acces == nullptr || acces->Dependances != nullptr) return;
  auto& dependances = TDependancesCoursEtats::Obtenir(contexte, &cleDependancesCours, base->GetNumero());
  if (!dependances) dependances = std::make_unique<TDependancesCoursBase>(contexte, base->GetNumero());
  // The access gets a bare pointer; the object belongs to the context's state for this base
  // number.
  acces->Dependances = dependances.get();
}

void InscrirePartLiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase, const void* cle,
                                    TCreationPartLiensExternesCours creer) {
  if (creer == nullptr) return;
  auto& liens = TExtensionLiensExternesCours::Obtenir(contexte, &cleLiensExternesCours, numeroBase);
  if (!liens) liens = std::make_unique<TLiensExternesCoursBase>();
  // The creator runs only for a key not yet on the list, so a second registration keeps the
  // existing share and its state.
  if (!liens->Inscrite(cle)) liens->Inscrire(cle, creer(contexte, numeroBase));
}

ILiensExternesCours* LiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  const auto* liens = TExtensionLiensExternesCours::Trouver(contexte, &cleLiensExternesCours, numeroBase);
  if (liens == nullptr || *liens == nullptr) return nullptr;
  if ((*liens)->Installe != nullptr) return (*liens)->Installe;
  // A list without shares answers nil, the same as no list, so callers need a single test.
  return (*liens)->Vide() ? nullptr : liens->get();
}

void InstallerLiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase, ILiensExternesCours* liens) {
  if (liens == nullptr) {
    // Removes the whole state, which destroys the shares it owns; pointers obtained earlier from
    // LiensExternesCours to the list are no longer valid.
    TExtensionLiensExternesCours::Retirer(contexte, &cleLiensExternesCours, numeroBase);
    return;
  }
  auto& etat = TExtensionLiensExternesCours::Obtenir(contexte, &cleLiensExternesCours, numeroBase);
  if (!etat) etat = std::make_unique<TLiensExternesCoursBase>();
  // Shares already registered stay in the list, merely hidden by the installed links.
  etat->Installe = liens;
}

namespace operationscours {

TResultat* SupprimerDependances(TNetBase* base, std::uint32_t cours) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  // The three exception types caught become code 9 on this course, so the caller sees an ordinary
  // failure. Removals made before the exception are not undone here.
  try {
    return operationsDependances(base, cours);
  } catch (const TExceptionInfosResultatParCode&) {
    return Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, cours);
  } catch (const EObjetException&) {
    return Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, cours);
  } catch (const EResultatInterne&) {
    return Creer<TResultatParCode>(ModuleCours, CodeSuppressionImpossible, cours);
  }
}

// Unlike SupprimerDependances, this keeps the course and its resources and removes only its
// substitutes and cancellations.
bool RetirerCoucheHebdomadaire(TNetBase* base, std::uint32_t cours) {
  if (base == nullptr || base->Contexte() == nullptr || !TCours::Existe(base, cours)) return false;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t n = base->GetNumero();
  TEmploiDuTemps* facade = operationsFacade(base);
  bool succes = true;
  if (ILiensSubstitut* substituts = ServicesSubstituts(contexte, n).Liens) {
    std::vector<std::uint32_t> remplacants;
    substituts->PourChaqueSubstitut(cours, TDHOperations::AnneeEntiere(), [&](std::uint32_t s, const TDHOperations&) {
      remplacants.push_back(s);
      return true;
    });
    for (std::uint32_t s : remplacants) {
      if (facade == nullptr) return false;
      if (TCours::GetStatut(base, s) != SC_EnseignementNormal) {
        // Taken off every week by the week-by-week timetable (which deletes it then).
        TypeDomaineHebdomadaire restant;
        // The call stands to the left of && so that it still runs after an earlier failure; with
        // succes first, the remaining substitutes would be skipped. The same order is used for the
        // deletion below.
        succes = TSubstituts::DeposerSubstitut(TEmploiDuTempsParSemaine::Instance(contexte, n), s,
                                               TDHOperations::AnneeEntiere(), restant, 0) &&
                 succes;
      } else
        succes = SupprimerUnCours(*facade, s, OS_AvecVerrouilles) == 0 && succes;
    }
  }
  if (ILiensExternesCours* liens = LiensExternesCours(contexte, n)) {
    // Father 10 with children 11 and 12 gives 10, 11, 12; a simple course or a child gives only
    // itself.
    std::vector<std::uint32_t> annules{cours};
    if (TCours::GetParente(base, cours) == PC_CoursPere)
      for (std::uint32_t fils : TCours::GetCoursFils(base, cours)) annules.push_back(fils);
    for (std::uint32_t c : annules) {
      if (TResultat* r = liens->SupprimerAnnulations(c)) {
        // Only a boolean goes back to the caller, so the failure is released here.
        Liberer(r);
        succes = false;
      }
    }
  }
  return succes;
}

std::uint32_t SupprimerSubstitutsSansRessource(TNetBase* base) {
  TEmploiDuTemps* facade = operationsFacade(base);
  if (facade == nullptr) return 0;
  std::vector<std::uint32_t> sansRessource;
  (void)TCours::PourChaqueSelon(
      base,
      [](const TypeCours& c) {
        // A substitution course with no week placed in the year is left alone, even without
        // resources.
        return operationsSubstitut(c.StatutCours) && !(c.DomaineCours & TDHOperations::AnneeEntiere()).EstVide();
      },
      [&](std::uint32_t cours) {
        // Courses are only collected during the walk and deleted afterwards in one call, so the
        // table isn't changed under it.
        if (TRelationCoursRessource::RelationsDuCours(base, cours).empty()) sansRessource.push_back(cours);
        return false;
      });
  if (sansRessource.empty()) return 0;
  std::uint32_t refuses = 0;
  for (const TypeElementRefusMultiple& e : SupprimerCours(*facade, sansRessource, OS_AvecVerrouilles))
    refuses += static_cast<std::uint32_t>(e.Nombre);
  // The cap keeps the unsigned subtraction from wrapping below zero: 4 courses with 1 refusal give
  // 3, and 4 courses with 6 refusals counted give 0.
  return static_cast<std::uint32_t>(sansRessource.size()) - std::min<std::uint32_t>(refuses, sansRessource.size());
}

bool PereEnSimple(TNetBase* base, std::uint32_t cours) {
  if (TCours::GetParente(base, cours) != PC_CoursPere) return false;
  TEmploiDuTemps* facade = operationsFacade(base);
  // Any refusal code other than 0 gives false, as does a missing facade.
  return facade != nullptr && CoursPereEnSimpleUnCours(*facade, cours, false) == 0;
}

bool Supprimer(TNetBase* base, std::uint32_t cours) {
  TEmploiDuTemps* facade = operationsFacade(base);
  if (facade == nullptr || !TCours::Existe(base, cours)) return false;
  TPositionGardee position(TCours::Table(base));
  // The absence of a refusal isn't enough: the course must also be gone from the table for the
  // answer to be true.
  return SupprimerUnCours(*facade, cours, 0) == 0 && !TCours::Existe(base, cours);
}

bool SupprimerCourant(TNetBase* base) { return Supprimer(base, TCours::Courant(base)); }

}  // namespace operationscours

}  // namespace brevanor
