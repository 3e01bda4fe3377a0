#include "engine/MoteurBase.h"

#include <memory>

#include "engine/ContexteEvaluation.h"
#include "engine/SourceCoursBase.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "model/ServicesParSemaine.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The week-by-week layer's place values: the week-by-week set fills the context's table and
// the current diagnostics for the course on the weeks, the excluded course left out and the
// options' causes ignored (the replacement causes, for a substitution course). The resource
// the layer names is read afterwards by its displays, the set evaluating every resource.
class TValeursPlacesParSemaineMoteur : public IValeursPlacesParSemaine {
 public:
  explicit TValeursPlacesParSemaineMoteur(TContexteEvaluation& contexte) : Contexte(contexte) {}
  void RemplirValeursPlaces(std::uint32_t cours, std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire& semaines,
                            std::uint32_t coursExclu, std::uint64_t options) override {
    Contexte.JeuParSemaine().RemplirValeursPlaces(cours, MotDe(semaines) & MotAnnee, 1, true, TypeDiagnostics{options},
                                                  Contexte.ValeursPlacesParSemaine(), coursExclu, 0);
  }

 private:
  TContexteEvaluation& Contexte;
};

void moteurBaseRetirer(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteEvaluation* ancien = ContexteEvaluation(contexte, numeroBase);
  if (ancien == nullptr) return;
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services();
  if (services.ValeursPlaces == ancien->ServiceParSemaine()) services.ValeursPlaces = nullptr;
}
}  // namespace

TContexteEvaluation* InstallerMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) {
    if (erreur != nullptr) *erreur = "Aucune base ouverte sous le numéro " + std::to_string(numeroBase);
    return nullptr;
  }
  TParametresGrilleMoteur parametres;
  if (!LireParametresMoteur(contexte, numeroBase, parametres, erreur)) return nullptr;
  moteurBaseRetirer(contexte, numeroBase);
  auto source = std::make_unique<TSourceCoursBase>(base);
  TContexteEvaluation* evaluation = CreerContexteEvaluation(contexte, numeroBase, parametres, std::move(source), erreur);
  if (evaluation == nullptr) return nullptr;
  evaluation->DefinirServiceParSemaine(std::make_unique<TValeursPlacesParSemaineMoteur>(*evaluation));
  TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().ValeursPlaces = evaluation->ServiceParSemaine();
  return evaluation;
}

void LibererMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  moteurBaseRetirer(contexte, numeroBase);
  LibererContexteEvaluation(contexte, numeroBase);
}

}  // namespace brevanor
