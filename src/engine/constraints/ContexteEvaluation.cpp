/*
 * Builds, fills and tears down the evaluation context, and files one per base number in the
 * application context. The constructor copies the settings and services, hooks two diagnostics
 * objects into the shared state, then builds the yearly and week-by-week sets over that state. The
 * setters take ownership of services that arrive later, and some must run in a given order. The
 * free functions at the end check the grid before creating a context and find or remove it by base
 * number.
 */
#include "engine/constraints/ContexteEvaluation.h"

#include <map>

#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "model/people/Salles.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
using TExtensionEvaluation = TEtatsParBase<std::unique_ptr<TContexteEvaluation>>;
// Only the address serves, as the key of this extension in the application context; the value is
// not read.
const char cleContexteEvaluation = 0;
}  // namespace

// Only a pointer to the source is kept here, so the source must outlive the context.
TContexteEvaluation::TContexteEvaluation(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                         const TServicesContraintes& services)
    : ParametresBase(parametres), SourceBase(&source), ServicesBase(services) {
  const std::uint32_t n = ParametresBase.Dimensions.NombrePlaces;
  Courants = std::make_unique<TDiagnostics>(n, MotAnnee, SourceBase);
  Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, SourceBase);
  // The state points to the diagnostics before the sets are built over it.
  EtatBase.DiagnosticsCourants = Courants.get();
  EtatBase.DiagnosticsSecondaires = Secondaires.get();
  // The services go in as the address of the context's own copy, the one DefinirMatieresMoteur
  // changes later.
  Annuel = ConstruireJeuDeContraintesCours(ParametresBase, source, EtatBase, false, &ServicesBase);
  ParSemaine = ConstruireJeuDeContraintesCours(ParametresBase, source, EtatBase, true, &ServicesBase);
}

TContexteEvaluation::TContexteEvaluation(const TParametresGrilleMoteur& parametres,
                                         std::unique_ptr<ISourceCours> source, const TServicesContraintes& services)
    : TContexteEvaluation(parametres, *source, services) {
  // The source is moved in only once the delegated constructor has used it. The move leaves the
  // object where it is, so SourceBase stays valid. A null source must be refused before this
  // point, as CreerContexteEvaluation does.
  SourcePossedee = std::move(source);
}

TContexteEvaluation::~TContexteEvaluation() {
  // The values held outside over the state go first, whatever order their owners go in.
  for (const std::weak_ptr<IDependantEvaluation>& d : Dependants)
    if (const std::shared_ptr<IDependantEvaluation> present = d.lock()) present->OublierEvaluation();
  // The services and the sets go before the reserve and the diagnostics they use.
  Gestion.reset();
  // The softening set goes after the violation manager, the same order as in
  // DefinirAssouplissements.
  JeuAssouplissements.reset();
  Relations.reset();
  // Both pointers lead into MatieresService, so they are cleared before it is freed.
  ServicesBase.Matieres = nullptr;
  ServicesBase.PoidsMatieres = nullptr;
  MatieresService.reset();
  SallesService.reset();
  ParSemaineService.reset();
  ValeursParSemaine.reset();
  Annuel.reset();
  ParSemaine.reset();
  // The diagnostics objects themselves are still alive here; they go with the members, after this
  // body.
  EtatBase.DiagnosticsCourants = nullptr;
  EtatBase.DiagnosticsSecondaires = nullptr;
}

// Dropping the expired entries first keeps the list from growing with dead holders. Two pointers
// count as the same holder when neither orders before the other by owner, which needs no lock.
void TContexteEvaluation::InscrireDependant(const std::shared_ptr<IDependantEvaluation>& dependant) {
  std::erase_if(Dependants, [](const std::weak_ptr<IDependantEvaluation>& d) { return d.expired(); });
  for (const std::weak_ptr<IDependantEvaluation>& d : Dependants)
    if (!d.owner_before(dependant) && !dependant.owner_before(d)) return;
  Dependants.push_back(dependant);
}

TValeursPlaces& TContexteEvaluation::ValeursPlacesParSemaine() {
  if (ValeursParSemaine == nullptr) ValeursParSemaine = std::make_unique<TValeursPlaces>(EtatBase, ParametresBase.Dimensions);
  return *ValeursParSemaine;
}

void TContexteEvaluation::DefinirServiceParSemaine(std::unique_ptr<IValeursPlacesParSemaine> service) {
  ParSemaineService = std::move(service);
}

// Replacing the set also drops the violation manager, so DefinirGestionViolations has to be called
// after this, not before.
void TContexteEvaluation::DefinirAssouplissements(std::unique_ptr<TJeuDAssouplissements> jeu) {
  Gestion.reset();
  JeuAssouplissements = std::move(jeu);
}

void TContexteEvaluation::DefinirGestionViolations(std::unique_ptr<TGestionViolationsBase> gestion) {
  Gestion = std::move(gestion);
}

void TContexteEvaluation::DefinirRelationsAssouplissement(std::unique_ptr<IRelationsAssouplissement> relations) {
  Relations = std::move(relations);
}

void TContexteEvaluation::DefinirServicesSallesMoteur(std::unique_ptr<IServicesSalles> services) {
  SallesService = std::move(services);
}

void TContexteEvaluation::DefinirViolationsEmploiDuTemps(std::unique_ptr<IViolationsEmploiDuTemps> violations) {
  ViolationsService = std::move(violations);
}

// The services' two pointers follow the owned object at once; giving null clears both.
void TContexteEvaluation::DefinirMatieresMoteur(std::unique_ptr<TMatieresMoteurBase> matieres) {
  MatieresService = std::move(matieres);
  ServicesBase.Matieres = MatieresService != nullptr ? &MatieresService->Source : nullptr;
  ServicesBase.PoidsMatieres = MatieresService != nullptr ? &MatieresService->Poids : nullptr;
}

namespace {
// The settings with the grid checked; false (and a message) outside the engine's bounds.
bool evaluationVerifier(const TParametresGrilleMoteur& parametres, TParametresGrilleMoteur& p, std::string* erreur) {
  // The grid is recomputed from days, places per day and one step factor, and p is written only on
  // success.
  const TDimensionsGrille& d = parametres.Dimensions;
  TDimensionsGrille verifiee;
  if (!DimensionsGrille(d.NombreJours, d.PlacesParJour, d.FacteursPas[1], verifiee, erreur)) return false;
  p = parametres;
  p.Dimensions = verifiee;
  return true;
}
}  // namespace

TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                             std::string* erreur) {
  TParametresGrilleMoteur p;
  // A refused grid leaves any former context of this base in place.
  if (!evaluationVerifier(parametres, p, erreur)) return nullptr;
  auto& slot = TExtensionEvaluation::Obtenir(contexte, &cleContexteEvaluation, numeroBase);
  // The new context is complete before the assignment destroys the former one, so both exist for a
  // moment. Pointers to the former one are then dead.
  slot = std::make_unique<TContexteEvaluation>(p, source);
  return slot.get();
}

TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres,
                                             std::unique_ptr<ISourceCours> source, std::string* erreur) {
  TParametresGrilleMoteur p;
  // A null source is refused without a message; a bad grid fills the message if one was asked for.
  if (source == nullptr || !evaluationVerifier(parametres, p, erreur)) return nullptr;
  auto& slot = TExtensionEvaluation::Obtenir(contexte, &cleContexteEvaluation, numeroBase);
  // Here the former context goes before the new one is built, so a constructor that throws leaves
  // the slot empty.
  slot.reset();
  slot = std::make_unique<TContexteEvaluation>(p, std::move(source));
  return slot.get();
}

TContexteEvaluation* ContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase) {
  const auto* slot = TExtensionEvaluation::Trouver(contexte, &cleContexteEvaluation, numeroBase);
  // Null comes back both for a base without a slot and for a slot left empty.
  return slot != nullptr ? slot->get() : nullptr;
}

void LibererContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase) {
  TExtensionEvaluation::Retirer(contexte, &cleContexteEvaluation, numeroBase);
}

}  // namespace brevanor
