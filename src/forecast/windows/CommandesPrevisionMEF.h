#pragma once
// The main menu's MEF and forecast class commands over the application's main base: select
// every MEF or forecast class, give the selected MEF a headcount, a level or a headcount per
// class, give the selected forecast classes a level or their MEF. The slot's other forecast
// commands stay those installed before (kept inside).
#include <functional>
#include <memory>

#include "app/application/menus/CommandesMenus.h"
#include "forecast/windows/models/ListeMEFPrevision.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

class TCommandesPrevisionMEF : public ICommandesPrevision {
 public:
  // The base the source gives at each command (none: not available); the services are the
  // kit's unless given (not owned).
  TCommandesPrevisionMEF(std::function<TNetBase*()> base, std::unique_ptr<ICommandesPrevision> installe,
                         IServicesListeMEF* services = nullptr);
  ~TCommandesPrevisionMEF() override;

  bool ToutSelectionnerClassesPrev(const TCommandeMenu& c) override;
  bool ToutSelectionnerMEF(const TCommandeMenu& c) override;
  bool ModifierEffectifMEF(const TCommandeMenu& c) override;
  bool ModifierNiveauMEF(const TCommandeMenu& c) override;
  bool ModifierNiveauClassesPrev(const TCommandeMenu& c) override;
  bool ChoisirMEFClassesPrev(const TCommandeMenu& c) override;
  bool ModifierEffectifParClasseMEF(const TCommandeMenu& c) override;

#define BV_RELAIS_PREVISION(nom) \
  bool nom(const TCommandeMenu& c) override { return Installe ? Installe->nom(c) : NonDisponible(c); }
  BV_RELAIS_PREVISION(AffecterDisciplineRepartition)
  BV_RELAIS_PREVISION(AffecterHSMaxRepartition)
  BV_RELAIS_PREVISION(AffecterDisciplineSelectionRepartition)
  BV_RELAIS_PREVISION(ModifierProfesseurSouhaite)
  BV_RELAIS_PREVISION(ReporterProfesseursDansSouhaites)
  BV_RELAIS_PREVISION(SupprimerProfesseursSouhaites)
  BV_RELAIS_PREVISION(ModifierProfesseurPropose)
  BV_RELAIS_PREVISION(VerrouillerProfesseursSelection)
  BV_RELAIS_PREVISION(RegrouperPourUnProf)
  BV_RELAIS_PREVISION(RepartirSurPlusieursProfs)
  BV_RELAIS_PREVISION(EnleverDuRegroupement)
  BV_RELAIS_PREVISION(LancerSimulationRepartition)
  BV_RELAIS_PREVISION(AffecterProfsProposesAuxCours)
  BV_RELAIS_PREVISION(SupprimerAlignementsSelectionnes)
  BV_RELAIS_PREVISION(ConfirmerSuppressionAlignements)
  BV_RELAIS_PREVISION(ActualiserFenetreAlignement)
  BV_RELAIS_PREVISION(AlignerServices)
  BV_RELAIS_PREVISION(AffecterProfesseursAlignement)
  BV_RELAIS_PREVISION(SupprimerProfesseursAlignement)
  BV_RELAIS_PREVISION(CreerCoursAlignement)
#undef BV_RELAIS_PREVISION
  bool FenetreAlignementOuverte() const override { return Installe && Installe->FenetreAlignementOuverte(); }

  // The slot installed before.
  std::unique_ptr<ICommandesPrevision> Installe;

 private:
  std::function<TNetBase*()> Base;
  std::unique_ptr<IServicesListeMEF> ServicesKit;
  IServicesListeMEF* Services;
};

// The slot given to the menus, the one installed before kept inside.
void InstallerCommandesPrevisionMEF(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
