#pragma once
// The evaluation context of one open base: its grid and settings as the engine reads them,
// the shared objects of its evaluations (TEtatEvaluation), the two diagnostics objects, and
// the yearly and week-by-week course constraint sets. The application context holds one per
// base number; a base whose grid lies outside the engine's bounds gets none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ParametresMoteur.h"

namespace brevanor {

class TContexteApplication;
struct IValeursPlacesParSemaine;
struct IServicesSalles;
class TJeuDAssouplissements;
class TGestionViolationsBase;
struct IRelationsAssouplissement;
struct TMatieresMoteurBase;
struct IViolationsEmploiDuTemps;

class TContexteEvaluation {
 public:
  TContexteEvaluation(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                      const TServicesContraintes& services = {});
  // The same over a source the context owns.
  TContexteEvaluation(const TParametresGrilleMoteur& parametres, std::unique_ptr<ISourceCours> source,
                      const TServicesContraintes& services = {});
  ~TContexteEvaluation();

  const TParametresGrilleMoteur& Parametres() const { return ParametresBase; }
  // The school's weight limits changed: the rules and the weights read the new ones.
  void DefinirLimitesPoids(const TParametresRegles& regles) {
    ParametresBase.Regles.LimiteMaximale = regles.LimiteMaximale;
    ParametresBase.Regles.LimiteMatin = regles.LimiteMatin;
    ParametresBase.Regles.LimiteJournee = regles.LimiteJournee;
    ParametresBase.Regles.LimiteApMidi = regles.LimiteApMidi;
  }
  // The school parameters not read from the base (inter-class breaks...), set by their owner.
  TParametresGrilleMoteur& ParametresModifiables() { return ParametresBase; }
  TEtatEvaluation& Etat() { return EtatBase; }
  ISourceCours& Source() const { return *SourceBase; }
  TServicesContraintes& Services() { return ServicesBase; }
  TJeuDeContraintesCours& JeuAnnuel() const { return *Annuel; }
  TJeuDeContraintesCours& JeuParSemaine() const { return *ParSemaine; }
  TDiagnostics& DiagnosticsCourants() const { return *Courants; }
  TDiagnostics& DiagnosticsSecondaires() const { return *Secondaires; }
  // The place values the week-by-week set fills for the base's week-by-week layer (made at
  // first use).
  TValeursPlaces& ValeursPlacesParSemaine();
  // The week-by-week layer's entry into the week-by-week set, owned by the context (none
  // until given).
  void DefinirServiceParSemaine(std::unique_ptr<IValeursPlacesParSemaine> service);
  IValeursPlacesParSemaine* ServiceParSemaine() const { return ParSemaineService.get(); }
  // The rooms' occupancy reads over this context's source, owned by the context (none until
  // given).
  void DefinirServicesSallesMoteur(std::unique_ptr<IServicesSalles> services);
  IServicesSalles* ServicesSallesMoteur() const { return SallesService.get(); }
  // The softening set of the base (the main base's hooks make it; none until then), owned.
  TJeuDAssouplissements* Assouplissements() const { return JeuAssouplissements.get(); }
  void DefinirAssouplissements(std::unique_ptr<TJeuDAssouplissements> jeu);
  // The violation manager of the base and the subject-resource relations the softenings
  // read, owned (none until the base's engine is installed).
  TGestionViolationsBase* GestionViolations() const { return Gestion.get(); }
  void DefinirGestionViolations(std::unique_ptr<TGestionViolationsBase> gestion);
  void DefinirRelationsAssouplissement(std::unique_ptr<IRelationsAssouplissement> relations);
  IRelationsAssouplissement* RelationsAssouplissement() const { return Relations.get(); }
  // The subject reads over the base's kinds, owned by the context (none until given): the
  // services' subject source and weights point to them.
  void DefinirMatieresMoteur(std::unique_ptr<TMatieresMoteurBase> matieres);
  TMatieresMoteurBase* MatieresMoteur() const { return MatieresService.get(); }
  // What the timetable asks of the violations when it changes or deletes a course, owned by
  // the context (none until given).
  void DefinirViolationsEmploiDuTemps(std::unique_ptr<IViolationsEmploiDuTemps> violations);
  IViolationsEmploiDuTemps* ViolationsEmploiDuTemps() const { return ViolationsService.get(); }
  // A holder of values over this context's state, held weakly (once): each one still there is
  // told to forget the context first when the context goes.
  void InscrireDependant(const std::shared_ptr<IDependantEvaluation>& dependant);

 private:
  std::unique_ptr<ISourceCours> SourcePossedee;  // destroyed last
  TParametresGrilleMoteur ParametresBase;
  ISourceCours* SourceBase;
  TServicesContraintes ServicesBase;
  TEtatEvaluation EtatBase;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Annuel, ParSemaine;
  std::unique_ptr<TValeursPlaces> ValeursParSemaine;
  std::unique_ptr<IValeursPlacesParSemaine> ParSemaineService;
  std::unique_ptr<IServicesSalles> SallesService;
  std::unique_ptr<IRelationsAssouplissement> Relations;
  std::unique_ptr<TJeuDAssouplissements> JeuAssouplissements;
  std::unique_ptr<TGestionViolationsBase> Gestion;
  std::unique_ptr<TMatieresMoteurBase> MatieresService;
  std::unique_ptr<IViolationsEmploiDuTemps> ViolationsService;
  std::vector<std::weak_ptr<IDependantEvaluation>> Dependants;
};

// Creates the evaluation context of a base number (replacing any former one); none and a
// message when the grid is outside 1 to 7 days or 1 to 256 steps a day.
TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                             std::string* erreur = nullptr);
// The same over a source the context takes (freed with it, or at once when refused).
TContexteEvaluation* CreerContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             const TParametresGrilleMoteur& parametres,
                                             std::unique_ptr<ISourceCours> source, std::string* erreur = nullptr);
TContexteEvaluation* ContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase);
void LibererContexteEvaluation(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
