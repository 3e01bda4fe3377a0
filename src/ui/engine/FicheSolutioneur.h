#pragma once
// The solver window ("Résolution des cours en échec", or of the councils in failure in the
// councils mode): the form of TModeleSolveur. It binds the model's state to its controls,
// forwards their events and the ticks of its 2000 ms timer, and decides nothing; the program
// answers the model over the application object and its main base. The window stays on top,
// keeps its place on the desktop under its class name and refuses to close during a search.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/models/ModeleSolveur.h"
#include "engine/search/NiveauxResolution.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TJauge;
class TMinuterie;

// The solver window's own answers of the program.
class TApplicationSolveurProgramme : public TApplicationCalculSur<IApplicationSolveur> {
 public:
  using TApplicationCalculSur::TApplicationCalculSur;
  // The base's OptionsPlacement (its settings record), replaced through the settings order.
  TypeDiagnostics OptionsPlacement() override;
  void ModifierOptionsPlacement(const TypeDiagnostics& options) override;
  bool PlusieursPeriodes() override;
  // The strategies' switch, shared with the place-and-arrange window.
  bool AutoriserDeplacementCoursFixes() override;
  void DefinirAutoriserDeplacementCoursFixes(bool autoriser) override;
  // The course card window is not part of the program yet: never visible.
  bool FicheCoursVisible() override { return false; }
  // The application's automatic save task, when the application holds one.
  TSauvegardeAuto SauvegardeAuto() override;
  void ModifierParametreSauvegardeAuto() override;
  // The violation manager switched by the order, from the softening set's active flag.
  void AppliquerAssouplissements() override;
  // The softenings are edited in their own window: nothing is shown here to refresh.
  void ActualiserAssouplissements() override {}
  void CreerAnnulationsAbsences() override;
  void TrierListeCours() override;
  // The council planning display is refreshed with the other displays.
  void RafraichirPlanningConseils() override { Services.ActualiserAffichages(); }
};

class TFicheSolutioneur : public TFenetreCalcul {
 public:
  // The services and the launcher are not owned and outlive the window; the search levels are
  // the base's (strategy 3).
  TFicheSolutioneur(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationSolveur& application,
                    ILanceurSolveur& lanceur, TNiveauDeResolutionOptimisation& niveaux, bool conseils);
  ~TFicheSolutioneur() override;
  std::string NomClasse() const override { return "TFicheSolutioneur"; }
  static TFicheSolutioneur* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IApplicationSolveur& application, ILanceurSolveur& lanceur,
                                  TNiveauDeResolutionOptimisation& niveaux, bool conseils, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleSolveur& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The softening window, opened by BtnAssouplissements (none: the button does nothing).
  std::function<void()> OuvrirAssouplissements;

  TBVSkinPanel* PanelDroite = nullptr;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVLabel* LabelSurIndisp = nullptr;
  TBVSkinCheckBox *CheckSurIndispSalle = nullptr, *CheckSurIndispCours = nullptr, *CheckSurIndispProf = nullptr,
                  *CheckSurIndispClasse = nullptr, *CheckSurIgnorerRecreation = nullptr;
  TBVSkinGroupBox* GroupBoxMethode = nullptr;
  TBVLabel *LabelHelp2 = nullptr, *LabelHelp3 = nullptr, *LabelNiveauMethodeAvancee = nullptr;
  TBVSkinRadioButton *RadioBtnMethodeStandard = nullptr, *RadioBtnMethodeAvancee = nullptr;
  TBVbsSkinComboBox* ComboBoxNiveauMethodeAvancee = nullptr;
  TBVSkinCheckBox* CheckBoxDeplacerCoursFixe = nullptr;
  TBVbsSkinButton* BtnAssouplissements = nullptr;
  TBVSkinPanel* PanelVisu = nullptr;
  TBVLabel *LabelEchecs = nullptr, *LabelSolution = nullptr, *LabelSansSolution = nullptr, *LabelCoursTraites = nullptr,
           *LabelPasse = nullptr, *LibelleTemps = nullptr, *LabelTemps = nullptr, *Label1 = nullptr, *Label2 = nullptr,
           *LabelHelp5 = nullptr, *LabelHelpSauve = nullptr;
  TBVSkinPanel *PanelEchecs = nullptr, *PanelSolution = nullptr, *PanelSansSolution = nullptr;
  TJauge* JaugeEchecs = nullptr;
  TBVbsSkinButton* BtnModifierSauvegardeAuto = nullptr;
  TBVSkinPanel* PanelGauche = nullptr;
  TBVSkinCheckBox* CheckInit = nullptr;
  TBVSkinPanel* PanelBoutons = nullptr;
  TBVbsSkinButton *BtnLancer = nullptr, *BtnReprendre = nullptr, *BtnInterrompre = nullptr, *BtnFermer = nullptr;
  // The client area the controls lie in.
  QWidget* Corps = nullptr;
  // The search's timer (every 2000 ms while a search runs).
  std::unique_ptr<TMinuterie> Minuterie;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void DisposerConseils();
  void AlignerBoutons();
  // Runs an event of the model, then shows its state.
  template <class F>
  void Transmettre(F&& evenement);
  // The window's place on the desktop, read back bounded by it, and kept.
  void LirePlace();
  void EcrirePlace();

  TPossede<TModeleSolveur> ModeleFenetre;
  bool Montree = false;
};

// The solver window over the application's main base, shown modally and freed: the courses in
// failure, or in councils mode (conseils) the councils of the current session through that
// council calculation (not owned). False when no base is open, or in councils mode without a
// calculation. ouvrirAssouplissements: what BtnAssouplissements opens (none: the softening
// window over the base's softening set).
bool ExecuterFicheSolutioneur(TApplicationClientServeur& application, TContexteApplication& contexte,
                              std::int32_t numeroBase, bool conseils, TCalculConseils* calcul, TBVbsSkinData* skin,
                              std::function<void()> ouvrirAssouplissements = {});

}  // namespace brevanor
