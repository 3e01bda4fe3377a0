#pragma once
// The calculation window ("Placement automatique"): the form of TModeleCalculPlacement. It
// binds the model's state to its controls, forwards their events and decides nothing; the
// program answers the model over the application object and its main base.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/ModeleCalculPlacement.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVbsSkinButton;
class TBVSkinGroupBox;
class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;
class TBVbsSkinEdit;
class TBVSkinMemo;
class TBVSkinPanel;
class TJauge;

// The calculation window's own answers of the program.
class TApplicationCalculPlacementProgramme : public TApplicationCalculSur<IApplicationCalculPlacement> {
 public:
  using TApplicationCalculSur::TApplicationCalculSur;
  ~TApplicationCalculPlacementProgramme() override;
  // Kept in the main interfacer's bag, shared with the courses-not-placed window.
  bool ArretPremierEchec() override;
  void DefinirArretPremierEchec(bool arret) override;
  std::int32_t PassesResoluteurIntegre() override;
  void DefinirPassesResoluteurIntegre(std::int32_t passes) override;
  TOptionsDebugCalcul OptionsDebug() override;
  bool DemiPensionActive() override;
  bool MaximaDemiPension() override;
  bool AvecRecreations() override;
  bool SitesGeres() override;
  bool CriteresParDefaut() override { return true; }
  bool AffichageListeCours() override;
  void PreparerFermetureGrilleZoom() override {}
  void MontrerCoursDansFiche(std::uint32_t cours) override;
  std::vector<TRessourceSuivie> RessourcesDuCours(std::uint32_t cours) override;
  std::uint32_t NombrePlacesCours(std::uint32_t cours) override;
  void SuivreRessource(const TRessourceSuivie& ressource) override;
  std::int32_t CurseurEcran() override;
  void DefinirCurseurEcran(std::int32_t curseur) override;
  std::int32_t CurseurDemarrage() override;

 private:
  bool CurseurPose = false;
};

class TFicheCalcul : public TFenetreCalcul {
 public:
  // Both services are not owned and outlive the window.
  TFicheCalcul(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationCalculPlacement& application,
               ILanceurCalcul& lanceur);
  ~TFicheCalcul() override;
  std::string NomClasse() const override { return "TFicheCalcul"; }
  static TFicheCalcul* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                             IApplicationCalculPlacement& application, ILanceurCalcul& lanceur, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleCalculPlacement& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();

  TBVLabel* LabelTitre = nullptr;
  TBVSkinGroupBox* GroupBoxDebug = nullptr;
  TBVbsSkinButton *ButtonSuiviClasse = nullptr, *ButtonSuiviProf = nullptr, *ButtonSuiviSalle = nullptr;
  TBVbsSkinEdit* EditPasAPas = nullptr;
  TBVSkinCheckBox* CheckBoxPasAPas = nullptr;
  TBVSkinCheckBox* CheckBoxFamilleCoursDeplaces = nullptr;
  TBVbsSkinButton *BoutonAnnuler = nullptr, *BoutonLancerCalcul = nullptr;
  TBVbsSkinPageControl* PageControlReglages = nullptr;
  TBVbsSkinTabSheet *TabSheetInfo = nullptr, *TabSheetPreferences = nullptr, *TabSheetCriteres = nullptr;
  TBVSkinPanel* PanelMemo = nullptr;
  TBVSkinMemo* MemoInfo = nullptr;
  TBVbsSkinButton* BtnPersonnaliserCriteres = nullptr;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVSkinCheckBox *CheckBoxArretSur1Echec = nullptr, *CheckBoxResoluteurIntegre = nullptr;
  TBVSkinGroupBox* GroupBoxParametres = nullptr;
  TBVLabel *LabelParamDemiPension = nullptr, *LabelParamMaximaDemiPension = nullptr, *LabelParamRecreations = nullptr,
           *LabelParamSites = nullptr;
  TBVSkinGroupBox* PanelResultats = nullptr;
  TBVLabel *LabelCours = nullptr, *LabelCoursExtraits = nullptr, *LabelCoursTous = nullptr, *LabelCoursEchecs = nullptr,
           *LabelCoursVerrous = nullptr, *LabelCoursPlaces = nullptr, *LabelCoursNonPlaces = nullptr;
  TBVSkinPanel* PanelCompteurs = nullptr;
  TBVLabel *LabEchecsExt = nullptr, *LabEchecsTot = nullptr, *LabVerrousExt = nullptr, *LabVerrousTot = nullptr,
           *LabPosesExt = nullptr, *LabPosesTot = nullptr, *LabResteExt = nullptr, *LabResteTot = nullptr;
  TBVLabel* LabelPlacement = nullptr;
  TJauge* GaugeCalculateur = nullptr;
  TBVSkinPanel* Panel2 = nullptr;
  TBVLabel *LabelReclassement = nullptr, *LabelAReclasser = nullptr;
  TBVLabel* LabelResolution = nullptr;
  TJauge* JaugeResolution = nullptr;
  // The client area the controls lie in.
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  // Runs an event of the model, then shows its state (and closes when it asks).
  template <class F>
  void Transmettre(F&& evenement);

  TPossede<TModeleCalculPlacement> ModeleFenetre;
  bool Montree = false;
};

// The calculation window over the application's main base, shown modally and freed; false
// when no base is open.
bool ExecuterFicheCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context.
bool ExecuterFicheCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                         std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
