#pragma once
// The evaluation context of one open base: its grid and settings as the engine reads them,
// the shared objects of its evaluations (TEtatEvaluation), the two diagnostics objects, and
// the yearly and week-by-week course constraint sets. The application context holds one per
// base number; a base whose grid lies outside the engine's bounds gets none.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/EtatEvaluation.h"
#include "engine/JeuDeContraintesCours.h"
#include "engine/ParametresMoteur.h"

namespace brevanor {

class TContexteApplication;

class TContexteEvaluation {
 public:
  TContexteEvaluation(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                      const TServicesContraintes& services = {});
  ~TContexteEvaluation();

  const TParametresGrilleMoteur& Parametres() const { return ParametresBase; }
  TEtatEvaluation& Etat() { return EtatBase; }
  ISourceCours& Source() const { return *SourceBase; }
  TServicesContraintes& Services() { return ServicesBase; }
  TJeuDeContraintesCours& JeuAnnuel() const { return *Annuel; }
  TJeuDeContraintesCours& JeuParSemaine() const { return *ParSemaine; }
  TDiagnostics& DiagnosticsCourants() const { return *Courants; }
  TDiagnostics& DiagnosticsSecondaires() const { return *Secondaires; }

 private:
  TParametresGrilleMoteur ParametresBase;
  ISourceCours* SourceBase;
  TServicesContraintes ServicesBase;
  TEtatEvaluation EtatBase;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Annuel, ParSemaine;
};

// Creates the evaluation context of a base number (replacing any former one); none and a
// message when the grid is outside 1 to 7 days or 1 to 256 steps a day.
TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                             std::string* erreur = nullptr);
TContexteEvaluation* ContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase);
void LibererContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
