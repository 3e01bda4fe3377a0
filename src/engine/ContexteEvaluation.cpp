/*
 * Builds the evaluation objects of a base and files them in the application context under the
 * base's number. Creation checks the grid, builds two diagnostics objects, links them into the
 * shared state and hands that state to a yearly and a week-by-week constraint set. Lookup and
 * release use the same extension but never create it.
 */
#include "engine/ContexteEvaluation.h"

#include <map>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
struct TExtensionEvaluation : TContexteApplication::IExtension {
  std::map<std::int32_t, std::unique_ptr<TContexteEvaluation>> ParBase;
};
// Only the address counts: it is the key the extension is stored and found under.
const char cleContexteEvaluation = 0;

TExtensionEvaluation* evaluationExtension(TContexteApplication& contexte, bool creer) {
  auto* e = static_cast<TExtensionEvaluation*>(contexte.Extension(&cleContexteEvaluation));
  if (e == nullptr && creer) {
    auto nouvelle = std::make_unique<TExtensionEvaluation>();
    // Taken before the move, since nouvelle is empty once the context has received it.
    e = nouvelle.get();
    contexte.DefinirExtension(&cleContexteEvaluation, std::move(nouvelle));
  }
  return e;
}
}  // namespace

// The settings are copied, but the source is kept by address and must outlive this object.
TContexteEvaluation::TContexteEvaluation(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                         const TServicesContraintes& services)
    : ParametresBase(parametres), SourceBase(&source), ServicesBase(services) {
  const std::uint32_t n = ParametresBase.Dimensions.NombrePlaces;
  Courants = std::make_unique<TDiagnostics>(n, MotAnnee, SourceBase);
  Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, SourceBase);
  // Linked before the constraint sets are built, as these receive EtatBase in their constructors.
  EtatBase.DiagnosticsCourants = Courants.get();
  EtatBase.DiagnosticsSecondaires = Secondaires.get();
  Annuel = std::make_unique<TJeuDeContraintesCours>(ParametresBase, source, EtatBase, false, TypeDiagnostics{},
                                                    &ServicesBase);
  ParSemaine = std::make_unique<TJeuDeContraintesCours>(ParametresBase, source, EtatBase, true, TypeDiagnostics{},
                                                        &ServicesBase);
}

TContexteEvaluation::~TContexteEvaluation() {
  // The sets go before the reserve and the diagnostics they use.
  Annuel.reset();
  ParSemaine.reset();
  EtatBase.DiagnosticsCourants = nullptr;
  EtatBase.DiagnosticsSecondaires = nullptr;
}

TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                             std::string* erreur) {
  const TDimensionsGrille& d = parametres.Dimensions;
  TDimensionsGrille verifiee;
  if (!DimensionsGrille(d.NombreJours, d.PlacesParJour, d.FacteursPas[1], verifiee, erreur)) return nullptr;
  // A refused grid has returned by now, so a former context of this number is still in place in
  // that case.
  TParametresGrilleMoteur p = parametres;
  p.Dimensions = verifiee;
  auto& slot = evaluationExtension(contexte, true)->ParBase[numeroBase];
  // The assignment destroys the former context of this number, and pointers to it obtained earlier
  // stop being valid.
  slot = std::make_unique<TContexteEvaluation>(p, source);
  return slot.get();
}

TContexteEvaluation* ContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase) {
  TExtensionEvaluation* e = evaluationExtension(contexte, false);
  if (e == nullptr) return nullptr;
  const auto it = e->ParBase.find(numeroBase);
  return it != e->ParBase.end() ? it->second.get() : nullptr;
}

void LibererContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (TExtensionEvaluation* e = evaluationExtension(contexte, false)) e->ParBase.erase(numeroBase);
}

}  // namespace brevanor
