#pragma once
// The solver window without its form: for the courses in failure (strategy 3 of the engine,
// with the method and the tolerated causes the user chooses) or, in councils mode, for the
// councils in failure (the council solver). It answers the engine's interruption and progress,
// shows the counts, the pass and the elapsed time, and offers to resume at the kept level.
#include <cstdint>
#include <string>

#include "core/objects/ObjetInterfacable.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/constraints/councils/SuiviCalculConseils.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

class TCalculConseils;
class TContexteApplication;
class TNiveauDeResolutionOptimisation;

// The engine's search for the failures, as the solver window runs it.
class ILanceurSolveur {
 public:
  virtual ~ILanceurSolveur() = default;
  // Lists the failures (the eligible failed courses, or in councils mode the failed councils
  // of the current session), which become the count of failures shared with the engine.
  virtual std::uint32_t ListerEchecs(bool conseils) = 0;
  // The count of failures shared with the engine.
  virtual std::uint32_t NombreEchecs() = 0;
  // The engine's calculation kind (1: failure resolution; 0: none).
  virtual std::uint8_t ContexteCalcul() = 0;
  virtual void DefinirContexteCalcul(std::uint8_t contexte) = 0;
  // Strategy 3 over every eligible failed course, without a limit of passes, on the active
  // period's weeks, with the search options and the tolerated causes.
  virtual void PlacerEchecsSelonStrategie(IProgressionPlacement* progression, std::uint8_t options,
                                          const TypeDiagnostics& tolerees) = 0;
  // The council solver with options 0.
  virtual void ResoudreEchecsConseils(ISuiviConseils* suivi) = 0;
};

// The engine's search over an open base: the base's strategies, its engine context and its
// state (the shared count of failures), the weeks of its active period; in councils mode the
// council calculation of the current session.
class TLanceurSolveurBase : public ILanceurSolveur {
 public:
  // The council calculation is not owned and outlives the launcher (none: no council solver).
  TLanceurSolveurBase(TContexteApplication& contexte, std::int32_t numeroBase, TCalculConseils* conseils = nullptr);
  std::uint32_t ListerEchecs(bool conseils) override;
  std::uint32_t NombreEchecs() override;
  std::uint8_t ContexteCalcul() override;
  void DefinirContexteCalcul(std::uint8_t contexte) override;
  // The displaced courses of the run are kept in a set local to it.
  void PlacerEchecsSelonStrategie(IProgressionPlacement* progression, std::uint8_t options,
                                  const TypeDiagnostics& tolerees) override;
  // Raises std::logic_error without a council calculation.
  void ResoudreEchecsConseils(ISuiviConseils* suivi) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  TCalculConseils* Conseils;
};

class IApplicationSolveur : public IApplicationCalcul {
 public:
  // The base's tolerated causes (OptionsPlacement); the new set replaces them.
  virtual TypeDiagnostics OptionsPlacement() = 0;
  virtual void ModifierOptionsPlacement(const TypeDiagnostics& options) = 0;
  virtual bool PlusieursPeriodes() = 0;
  // Moving the fixed courses on the active period is allowed (shared with the place-and-arrange
  // window).
  virtual bool AutoriserDeplacementCoursFixes() = 0;
  virtual void DefinirAutoriserDeplacementCoursFixes(bool autoriser) = 0;
  virtual bool FicheCoursVisible() = 0;
  virtual TSauvegardeAuto SauvegardeAuto() = 0;
  virtual void ModifierParametreSauvegardeAuto() = 0;
  // The violation manager is switched on or off from the softening set's active flag.
  virtual void AppliquerAssouplissements() = 0;
  virtual void ActualiserAssouplissements() = 0;
  // After a course search: the cancellations due to absences are made, the course list is
  // sorted again by its columns; on closing in councils mode the council planning is refreshed.
  virtual void CreerAnnulationsAbsences() = 0;
  virtual void TrierListeCours() = 0;
  virtual void RafraichirPlanningConseils() = 0;
};

// The search options of a method: 0 standard, 1 to 3 the advanced one at that depth level.
std::uint8_t OptionsSolveurDeMethode(std::uint8_t methode);

// The check boxes of the tolerated causes and their elements of OptionsPlacement.
enum class TOptionSolveur : std::uint8_t { IgnorerRecreation, IndispClasse, IndispProf, IndispSalle, IndispCours };
std::uint32_t CauseOptionSolveur(TOptionSolveur option);

class TModeleSolveur : public TObjetInterfacable,
                       public IProgressionPlacement,
                       public ISuiviConseils,
                       public IInterruptibleConseils {
  BV_CLASSE(TModeleSolveur)

 public:
  TModeleSolveur(TContexteApplication& contexte, IApplicationSolveur& application, ILanceurSolveur& lanceur,
                 TNiveauDeResolutionOptimisation& niveaux, bool conseils);

  // Events of the form.
  void Creer();
  void Montrer();
  void CliquerMethode(bool avancee);
  void ChoisirNiveau(std::uint32_t item);
  void CliquerOption(TOptionSolveur option, bool coche);
  void CliquerDeplacerCoursFixe(bool coche);
  void CliquerLancer(bool reprendre);
  void CliquerInterrompre();
  void CliquerModifierSauvegardeAuto();
  // The shared 2000 ms timer, while a search runs.
  void SurMinuterie();
  // Never while the engine still reports to the window, even once the user asked it to stop.
  bool PeutFermer() const { return !EnCours && !RechercheEnCours; }
  void Fermer();

  // IInterruptible, IProgressionPlacement; ISuiviConseils in councils mode.
  bool EstInterrompu() override { return DemandeInterruption; }
  bool Interrompu() override { return DemandeInterruption; }
  void SignalerTentative(std::uint32_t numero, std::uint32_t) override { AfficherPasse(numero); }
  void SignalerCompteurs(std::uint32_t initiaux, std::uint32_t courants, std::uint32_t maximum, std::uint32_t valeur,
                         std::uint32_t sansSolution) override;
  void SignalerCoursTraite() override { Application.SignalerModification(); }
  void DebutPasse(std::uint32_t passe, std::uint32_t) override { AfficherPasse(passe); }
  void Comptes(std::int32_t ouverture, std::int32_t maintenant, std::int32_t debutPasse, std::int32_t essayes,
               std::int32_t definitifs) override;
  void ConseilPlace() override { Application.SignalerModification(); }
  IInterruptibleConseils* Interruptible() override { return this; }

  void AfficherPasse(std::uint32_t passe);
  std::string DecrireSauvegardeAuto();

  // The state the form shows.
  const bool Conseils;
  TLibellesModele Libelles;
  bool DemandeInterruption = false, EnCours = false, FicheCoursEtaitVisible = false;
  std::uint8_t Methode = 0;
  std::uint32_t CompteurSecondes = 0;
  bool MinuterieActive = false;
  bool RechercheEnCours = false;  // the engine runs the search
  std::string Titre, Label1, Label2, LabelHelp5, LabelTemps, LabelPasse, TexteBtnReprendre;
  bool Label1Visible = false, Label2Visible = false, LabelHelp5Visible = false, BtnModifierSauvegardeVisible = false;
  bool CheckIgnorerRecreation = false, CheckIndispClasse = false, CheckIndispProf = false, CheckIndispSalle = false,
       CheckIndispCours = false;
  bool CheckInit = false, CheckInitActif = true;
  bool CheckDeplacerCoursFixe = false, CheckDeplacerCoursFixeVisible = false, CheckDeplacerCoursFixeActif = true;
  bool MethodeAvancee = false, NiveauActif = false;
  std::uint32_t ItemNiveau = 0;
  bool GroupBoxMethodeActif = true, GroupBoxOptionsActif = true, ControlesMethodeActifs = true;
  bool AssouplissementsActifs = true;
  bool BtnLancerActif = false, BtnReprendreVisible = false, BtnReprendreActif = false, BtnInterrompreActif = false,
       BtnFermerActif = true;
  bool LibellesJaugeVisibles = false;
  std::uint32_t PanelEchecs = 0, PanelSolution = 0, PanelSansSolution = 0;
  TJaugeModele Jauge;

 private:
  void AfficherCompteurs(std::uint32_t initiaux, std::uint32_t courants, std::uint32_t maximum,
                         std::uint32_t valeur, std::uint32_t sansSolution);
  void Rechercher(bool reprendre);
  void TerminerRecherche();
  std::string TexteReprendre(std::uint32_t niveau) const;

  TContexteApplication& Contexte;
  IApplicationSolveur& Application;
  ILanceurSolveur& Lanceur;
  TNiveauDeResolutionOptimisation& Niveaux;
};

}  // namespace brevanor
