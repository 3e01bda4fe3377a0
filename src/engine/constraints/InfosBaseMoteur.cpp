/*
 * Builds and tears down what an open base needs for placement. Two stores hang off the application
 * context: the registered hooks, kept under number -1, and one prepared state for each base
 * number. PreparerInfosBase runs hooks around ApresChargerBase, which first drops the former
 * state, then installs the engine for base 0 and refills the tables. Registering a hook does not
 * run it for bases already prepared, so registration has to come first. The remaining functions
 * rebuild violations after a load and keep table positions across message handling, with a
 * per-thread stack of search statuses.
 */
#include "engine/constraints/InfosBaseMoteur.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/softenings/Violations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/courses/Classes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {

constexpr std::int32_t infosBasePrincipale = 0;

// The objects registered for the context (kept under base number -1) and each base's state.
struct TInfosBaseObjets {
  std::vector<TObjetParBase> Objets;
  bool PompageInstalle = false;
};
using TInfosBaseRegistre = TEtatsParBase<TInfosBaseObjets>;
// The stores are handed the address of this constant, so it stays distinct from the other key
// although both hold 0.
const char infosBaseCleRegistre = 0;
using TInfosBaseEtats = TEtatsParBase<TInfosBaseMoteur>;
const char infosBaseCleEtats = 0;

std::vector<TObjetParBase>* infosBaseObjets(TContexteApplication& contexte) {
  TInfosBaseObjets* r = TInfosBaseRegistre::Trouver(contexte, &infosBaseCleRegistre, -1);
  return r != nullptr ? &r->Objets : nullptr;
}

void infosBaseCreer(TContexteApplication& contexte, std::int32_t numero, MomentObjetParBase moment) {
  std::vector<TObjetParBase>* objets = infosBaseObjets(contexte);
  // No registry yet means no hook was ever registered for this context, which is not an error.
  if (objets == nullptr) return;
  // A copy: a hook may register another object.
  const std::vector<TObjetParBase> liste = *objets;
  for (const TObjetParBase& o : liste)
    if (o.Moment == moment && o.Creer) o.Creer(contexte, numero);
}

void infosBaseLiberer(TContexteApplication& contexte, std::int32_t numero, MomentObjetParBase moment) {
  std::vector<TObjetParBase>* objets = infosBaseObjets(contexte);
  if (objets == nullptr) return;
  const std::vector<TObjetParBase> liste = *objets;
  // Walked backwards within one moment: hooks registered as A then B are created A, B and freed B,
  // A, so B may rely on A throughout its life.
  for (auto it = liste.rbegin(); it != liste.rend(); ++it)
    if (it->Moment == moment && it->Liberer) it->Liberer(contexte, numero);
}

// The calling thread's last search statuses pushed with the positions of a base.
thread_local std::vector<std::int32_t> infosBaseStatuts;

}  // namespace

void EnregistrerObjetParBase(TContexteApplication& contexte, TObjetParBase objet) {
  TInfosBaseRegistre::Obtenir(contexte, &infosBaseCleRegistre, -1).Objets.push_back(std::move(objet));
}

// A non-null result does not prove the base is prepared: LibererInfosBase leaves the entry in
// place with empty tables, so readers check Preparee as well.
const TInfosBaseMoteur* InfosBaseMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TInfosBaseEtats::Trouver(contexte, &infosBaseCleEtats, numeroBase);
}

bool PreparerInfosBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur) {
  infosBaseCreer(contexte, numeroBase, MomentObjetParBase::AvantPreparation);
  const bool ok = ApresChargerBase(contexte, numeroBase, erreur);
  infosBaseCreer(contexte, numeroBase, MomentObjetParBase::ApresPreparation);
  return ok;
}

bool ApresChargerBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur) {
  // Comes before the lookup, so a former state is released even when the base is no longer open.
  // On a first preparation it finds nothing to do.
  LibererInfosBase(contexte, numeroBase);
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) {
    if (erreur != nullptr) *erreur = "Aucune base ouverte sous le numéro " + std::to_string(numeroBase);
    return false;
  }
  bool ok = true;
  if (numeroBase == infosBasePrincipale) {
    ok = InstallerMoteurBase(contexte, numeroBase, erreur) != nullptr;
    // Runs even when the engine could not be installed, so a Creer hook of this moment cannot
    // assume that the engine is there.
    infosBaseCreer(contexte, numeroBase, MomentObjetParBase::BasePrincipale);
  }
  TInfosBaseMoteur& infos = TInfosBaseEtats::Obtenir(contexte, &infosBaseCleEtats, numeroBase);
  const TGrilleSemaine grille = GrilleDeNumero(contexte, numeroBase);
  // One entry more than the steps of a day, for the closing boundary: with 20 steps, each table
  // gets 21 zeroed entries, indexed 0 to 20.
  for (auto& table : infos.TablesHorairesPas) table.assign(grille.PasParJour + 1, {});
  infos.LibellesGrille.clear();
  IServicesClasses* classes = ServicesDesClasses(contexte, numeroBase);
  // The inclusive bound gives as many labels as table entries. Without class services the labels
  // are empty strings, so the indexes stay valid.
  for (std::uint32_t pas = 0; pas <= grille.PasParJour; ++pas)
    infos.LibellesGrille.push_back(classes != nullptr ? classes->TexteHeurePlace(0, pas) : std::string());
  infos.Preparee = true;
  return ok;
}

void LibererInfosBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TInfosBaseMoteur* infos = TInfosBaseEtats::Trouver(contexte, &infosBaseCleEtats, numeroBase);
  if (infos == nullptr || !infos->Preparee) return;
  if (numeroBase == infosBasePrincipale) {
    // Hooks go first because they were created after the engine and may still use it.
    infosBaseLiberer(contexte, numeroBase, MomentObjetParBase::BasePrincipale);
    LibererMoteurBase(contexte, numeroBase);
  }
  for (auto& table : infos->TablesHorairesPas) table = {};
  infos->LibellesGrille = {};
  infos->Preparee = false;
}

// The effective order is ApresPreparation, AvantPreparation, then BasePrincipale and the engine
// through LibererInfosBase. The first two moments are released whether or not the base is marked
// prepared.
void LibererToutesInfosBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  infosBaseLiberer(contexte, numeroBase, MomentObjetParBase::ApresPreparation);
  infosBaseLiberer(contexte, numeroBase, MomentObjetParBase::AvantPreparation);
  LibererInfosBase(contexte, numeroBase);
  // Pointers obtained from InfosBaseMoteur for this base must not be used after this.
  TInfosBaseEtats::Retirer(contexte, &infosBaseCleEtats, numeroBase);
}

bool FaireSurApresChargerBase(TContexteApplication& contexte, std::int32_t numeroBase, bool premiereOptionDebogage) {
  try {
    // The conversion of a base of an older version: its older tables, then the load's steps.
    ConvertirTablesAnciennes(contexte, numeroBase);
    ConvertirBaseAncienne(contexte, numeroBase);
    TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase);
    TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
    // A non-null manager implies a non-null evaluation, which the lines below dereference
    // unchecked. Nothing to rebuild counts as success.
    if (gestion == nullptr || !ReconstructionViolationsDemandee(contexte, numeroBase)) return true;
    // Cleared before the rebuild, so a rebuild that throws does not leave the request standing.
    DemanderReconstructionViolations(contexte, numeroBase, false);
    gestion->DemanderReconstruction();
    TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                     evaluation->Assouplissements(), gestion);
    gestion->ReconstruireSiDemande(valeurs);
    return true;
  } catch (const std::exception&) {
    if (premiereOptionDebogage) platform::SortieDebogueur("Exception dans le FaireSurApresChargerBase");
    return false;
  }
}

void EmpilerPositionsBase(TNetBase* base) {
  if (base == nullptr) return;
  base->EmpilerPositions();
  // One stack serves all the bases of a thread, so pushes and pops must nest: after pushing base A
  // with status 3 and base B with status 5, popping B gives back 5, then A gives back 3.
  infosBaseStatuts.push_back(QoStatut);
}

void DepilerPositionsBase(TNetBase* base) {
  if (base == nullptr) return;
  base->DepilerPositions();
  if (infosBaseStatuts.empty()) return;
  // Restored after the positions, so that it replaces any status their restoring may have set.
  QoStatut = infosBaseStatuts.back();
  infosBaseStatuts.pop_back();
}

void InstallerPositionsAutourDesMessages(TContexteApplication& contexte) {
  TInfosBaseObjets& registre = TInfosBaseRegistre::Obtenir(contexte, &infosBaseCleRegistre, -1);
  // A second wrapping would push and pop the positions twice for each handling of messages.
  if (registre.PompageInstalle) return;
  registre.PompageInstalle = true;
  TDialoguesDonnees& dialogues = DialoguesDonnees(contexte);
  // The handler already installed moves into the new one, which still calls it. The context is
  // captured by reference and must outlive this function object.
  dialogues.TraiterMessagesEnAttente = [&contexte, suivant = std::move(dialogues.TraiterMessagesEnAttente)] {
    // The base open at the push is the one popped, whatever the handlers made current; none
    // open (or closed meanwhile): no pop.
    const std::int32_t numero = contexte.NumeroBaseCourante();
    TNetBase* base = contexte.BaseExistante(numero);
    EmpilerPositionsBase(base);
    // The pop sits in a destructor so that it also happens when a message handler throws.
    struct TDepilage {
      TContexteApplication& Contexte;
      std::int32_t Numero;
      TNetBase* Base;
      ~TDepilage() {
        if (Base != nullptr && Contexte.BaseExistante(Numero) == Base) DepilerPositionsBase(Base);
      }
    } depilage{contexte, numero, base};
    if (suivant) suivant();
  };
}

}  // namespace brevanor
