#pragma once
// The coherence checker window ("Analyseur de contraintes"): the form of
// TModeleVerificationCoherence over the verifier of a base. It shows the model's steps, headers,
// failure and captions, forwards the clicks, hands the verifier's progress and stop question to
// the model, and docks the resolution panel's editors for the failure shown. It opens compact
// (without the problem area) and takes the user's saved size at its first run; the size and the
// unticked steps are kept under its class name in the main interfacer's bag.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleVerificationCoherence.h"
#include "engine/verifier/VerificateurAcces.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVPanelArrondi;
class TBVSkinEtapes;
class TBVSkinMemo;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVbsSkinGauge;
class TBVbsSkinScrollBar;
class TBVbsSkinScrollBox;
class TBVhtmlLite;
class TFormCoherenceVariable;
struct TSourcesCoherenceBase;

class TFormCoherenceBase : public TFenetreCalcul {
 public:
  TFormCoherenceBase(TApplicationClientServeur& application, TContexteApplication& contexte, std::int32_t numeroBase);
  ~TFormCoherenceBase() override;
  std::string NomClasse() const override { return "TFormCoherenceBase"; }
  static TFormCoherenceBase* Creer(TApplicationClientServeur& application, TContexteApplication& contexte,
                                   std::int32_t numeroBase, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleVerificationCoherence& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();

  TBVSkinPanel* PanelTopEtape = nullptr;
  TBVSkinEtapes* SkinEtapes = nullptr;
  TBVhtmlLite* HtmlLiteEtape = nullptr;
  TBVLabel* LabelGauge = nullptr;
  TBVbsSkinGauge* SkinGauge = nullptr;
  TBVSkinPanel* PanelWizard = nullptr;
  TBVSkinPanelTitre* SkinPaneEnonce = nullptr;
  TBVLabel* LabelProbleme = nullptr;
  TBVSkinPanelTitre* SkinPanelTitreSuggestion = nullptr;
  TBVSkinMemo* SkinMemoSuggestion = nullptr;
  TBVbsSkinScrollBar* SkinScrollBarSuggestion = nullptr;
  TBVSkinPanelTitre* SkinPanelTitreDetail = nullptr;
  TBVhtmlLite* HtmlLiteDetail = nullptr;
  TBVSkinPanelTitre* SkinPanelTitreResolution = nullptr;
  TBVSkinPanel* PanelVariable = nullptr;
  TBVbsSkinScrollBox* SkinScrollBoxVariable = nullptr;
  TBVbsSkinScrollBar* SkinScrollBarVariable = nullptr;
  TBVPanelArrondi* PanelArrondiStatus = nullptr;
  TBVbsSkinButton* SkinButtonReverifier = nullptr;
  TBVSkinPanel* PanelBottomBoutons = nullptr;
  TBVbsSkinButton *SkinButtonSuite = nullptr, *SkinButtonExtraire = nullptr, *SkinButtonFermer = nullptr;
  // The client area the panels lie in.
  QWidget* Corps = nullptr;
  // The form holding the resolution editors, made at the first failure shown.
  TFormCoherenceVariable* Resolution() const { return FormResolution.get(); }

  // The designed minimum height while the window is compact; 0 once restored.
  std::int32_t HauteurMinimaleSauvee = 0;
  // The values kept between openings.
  std::int32_t HauteurUtilisateur = 0, LargeurUtilisateur = 0, DecochesUtilisateur = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Dessiner();
  void Disposer();
  void DisposerBoutons();
  void DisposerProbleme();
  void PreparerPanneauResolution();
  void AjusterResolution();
  void RestaurerTaille();
  void Centrer();
  void Lancer();
  void Reverifier();
  void Extraire();
  template <class F>
  void Transmettre(F&& evenement);

  TServicesApplicationCalcul Services;
  TVerificateurAcces Verificateur;
  TVerificationsCoherenceAcces Verifications;
  std::unique_ptr<TSourcesCoherenceBase> Sources;
  std::unique_ptr<TModeleVerificationCoherence> ModeleFenetre;
  std::unique_ptr<TFormCoherenceVariable> FormResolution;
  std::uint32_t AffichageDocke = 0;
  std::string EnTeteAffiche, DetailAffiche;
  bool TailleUtilisateurSuivie = false, Centree = false;
};

// The coherence checker over the application's main base, shown modally and freed; false when
// no base is open.
bool ExecuterFormCoherenceBase(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context.
bool ExecuterFormCoherenceBase(TApplicationClientServeur& application, TContexteApplication& contexte,
                               std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
