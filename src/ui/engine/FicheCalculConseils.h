#pragma once
// The councils calculation window ("Placement automatique"): the form of TModeleCalculConseils.
// It binds the model's state to its controls, forwards their events and decides nothing; the
// program answers the model over the application object and its main base.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleCalculConseils.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TJauge;

// The councils calculation window's own answers of the program.
class TApplicationCalculConseilsProgramme : public TApplicationCalculSur<IApplicationCalculConseils> {
 public:
  using TApplicationCalculSur::TApplicationCalculSur;
  // The council card window is not part of the program yet: nothing to hide.
  void MasquerFicheConseil() override {}
  // The council planning display is refreshed with the other displays.
  void RafraichirPlanningConseils() override { Services.ActualiserAffichages(); }
};

class TFicheCalculConseils : public TFenetreCalcul {
 public:
  // The services, the calculation and its sources are not owned and outlive the window; the
  // calculation works on the session made current by the caller.
  TFicheCalculConseils(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationCalculConseils& application,
                       TCalculConseils& calcul, ISourceCours& cours, ISourceConseils& conseils);
  ~TFicheCalculConseils() override;
  std::string NomClasse() const override { return "TFicheCalculConseil"; }
  static TFicheCalculConseils* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IApplicationCalculConseils& application, TCalculConseils& calcul,
                                     ISourceCours& cours, ISourceConseils& conseils, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleCalculConseils& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();

  TBVSkinPanel* PanelInfo = nullptr;
  TBVLabel *TPlacement = nullptr, *ZokRealise = nullptr;
  TBVSkinPanel* PanelCriteres = nullptr;
  TBVbsSkinButton *BoutonInterrompre = nullptr, *BoutonLancerCalcul = nullptr, *BoutonAnnuler = nullptr;
  TBVSkinGroupBox* PanelResultats = nullptr;
  TBVLabel *Label2 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr;
  TBVLabel *LabelPlacement = nullptr, *LabelEchecs = nullptr;
  TBVSkinPanel* Panel1 = nullptr;
  TBVLabel *LabEchecsExt = nullptr, *LabEchecsTot = nullptr, *LabVerrousExt = nullptr, *LabVerrousTot = nullptr,
           *LabPosesExt = nullptr, *LabPosesTot = nullptr, *LabResteExt = nullptr, *LabResteTot = nullptr;
  TJauge *GaugeCalculateur = nullptr, *GaugeEchecs = nullptr;
  // The client area the controls lie in.
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  // Runs an event of the model, then shows its state.
  template <class F>
  void Transmettre(F&& evenement);

  std::unique_ptr<TModeleCalculConseils> ModeleFenetre;
  bool Montree = false;
};

// What the councils calculation reads over a base: the courses, the council sessions, the
// resolution levels and the first selected council session. The council sessions are the
// meetings subsystem's: it installs the maker of these sources when it runs.
class ISourcesCalculConseils {
 public:
  virtual ~ISourcesCalculConseils() = default;
  virtual ISourceCours& Cours() = 0;
  virtual ISourceConseils& Conseils() = 0;
  virtual INiveauxResolutionConseils& Niveaux() = 0;
  virtual std::uint32_t SessionSelectionnee() = 0;
};
// The maker gives the sources over that base of that context, or null when it has none.
using TFabriqueSourcesCalculConseils = std::unique_ptr<ISourcesCalculConseils> (*)(TContexteApplication& contexte,
                                                                                   std::int32_t numeroBase);
// The maker used from now on (null: none, the councils calculation is not available).
void InstallerSourcesCalculConseils(TFabriqueSourcesCalculConseils fabrique);
// The sources over that base by the maker installed; null when there is none or it has none.
std::unique_ptr<ISourcesCalculConseils> SourcesCalculConseils(TContexteApplication& contexte, std::int32_t numeroBase);

// The councils calculation window over the application's main base and its session made
// current, shown modally and freed; false when no base is open or no sources are given for it.
bool ExecuterFicheCalculConseils(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context.
bool ExecuterFicheCalculConseils(TApplicationClientServeur& application, TContexteApplication& contexte,
                                 std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
