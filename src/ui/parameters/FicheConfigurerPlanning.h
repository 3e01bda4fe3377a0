#pragma once
// The planning configuration dialog ("Configurer le planning"): a rounded skinned dialog where
// the planning's first and last day shown and the maximum number of days on the screen are
// chosen among the current base's worked days; while it shows it hosts, under its days, the
// genres panel of the planning's display choices (TFicheChoixAffichagePlanning, made through
// the application). "Appliquer" closes it (also on Escape); closing gives the panel back to its
// window, frees it, redraws the planning grid attached and marks the base changed. Its rules are
// the model's (models/ConfigurerPlanning.h).
#include <string>
#include <span>

#include "core/objects/Modules.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/ConfigurerPlanning.h"

namespace brevanor {

class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TContexteApplication;
class TCustomGrilleZoom;
class TFicheChoixAffichagePlanning;

// The program's answers: the planning grid given to the dialog (not owned; nil: none) redrawn;
// the context's current base marked changed.
class TApplicationConfigurerPlanningProgramme : public IApplicationConfigurerPlanning {
 public:
  TApplicationConfigurerPlanningProgramme(TContexteApplication& contexte, TCustomGrilleZoom* grille)
      : Contexte(contexte), Grille(grille) {}
  void RafraichirGrillePlanning() override;
  void SignalerModification() override;

 private:
  TContexteApplication& Contexte;
  TCustomGrilleZoom* Grille;
};

class TFicheConfigurerPlanning : public TBVSkinFormArrondie {
 public:
  // The context and the application are not owned and outlive the dialog.
  TFicheConfigurerPlanning(TContexteApplication& contexte, IApplicationConfigurerPlanning& application,
                           QWidget* owner = nullptr);
  ~TFicheConfigurerPlanning() override;
  std::string NomClasse() const override { return "TFicheConfigurerPlanning"; }
  // The dialog built on the context's current base (FormCreate run).
  static TFicheConfigurerPlanning* Creer(TContexteApplication& contexte, IApplicationConfigurerPlanning& application);

  // The planning's stored values shown in the three combos.
  void Preparer(int premier, int dernier, int indiceNombre);
  TModeleConfigurerPlanning& Modele() { return ModeleFiche; }
  // The model's values shown by the combos.
  void Afficher();
  // The hosted display choices (nil when the application made none, and once closed).
  TFicheChoixAffichagePlanning* Choix() const { return ChoixHeberges; }

  TBVSkinPanel* PanelJoursAAfficher = nullptr;
  TBVSkinGroupBox *JourAAfficher = nullptr, *GroupBox1 = nullptr;
  TBVLabel *Label21 = nullptr, *Label22 = nullptr;
  TBVbsSkinComboBox *PremierJour = nullptr, *DernierJour = nullptr, *NombreJours = nullptr;
  TBVSkinPanel* PanelGenrePriorite = nullptr;
  TBVbsSkinButton* BoutonFermer = nullptr;

  static constexpr int HauteurJours = 118;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void HebergerChoix();
  void RendreChoix();
  void Appliquer();
  template <class F>
  void Transmettre(F&& evenement);

  TContexteApplication& Contexte;
  TModeleConfigurerPlanning ModeleFiche;
  TFicheChoixAffichagePlanning* ChoixHeberges = nullptr;  // owned while hosted
  bool Ouverte = false;
  bool EnAffichage = false;
};

// The dialog on the context's current base, over the planning grid (not owned; nil: none),
// shown modally with the planning's first day, last day and number-of-days index, and freed:
// the three values as the combos hold them at closing, and true; false (nothing shown) without
// a current base.
bool ConfigurerPlanning(TContexteApplication& contexte, TCustomGrilleZoom* grille, int& premier, int& dernier,
                        int& indiceNombre);

// The parameters windows' module: while "ModuleConfigurationPlanning" runs, the planning window's
// configuration button opens this dialog.
std::span<const TModule> ModulesParametresUI();

}  // namespace brevanor
