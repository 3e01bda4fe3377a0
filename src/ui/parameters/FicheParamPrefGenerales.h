#pragma once
// The page "PAGEGEN" of the parameters window: the user's general choices (confirmation
// messages, the names printed for the two fortnight week kinds, the print alert, the time
// entry, the services distribution tab, student management, the source of the MEF conformity
// checks, the colour adaptation). The page shows its model (models/PagePreferencesGenerales.h)
// and hands it every change.
#include <memory>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinEdit;
class TBVbsSkinNumericEdit;
struct TDemandePageParametres;

// The current base marked modified through the application's work session (nothing without
// one).
void SignalerModificationBaseCourante();

class TFicheParamPrefGenerales : public TBVSkinFrame {
 public:
  // The services are not owned.
  TFicheParamPrefGenerales(QWidget* parent, TContexteApplication& contexte, IServicesPreferencesGenerales& services,
                           bool consultation, bool impressionPermise);
  ~TFicheParamPrefGenerales() override;
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPagePreferencesGenerales& Page() { return *Modele; }
  void Montrer();

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinGroupBox* GroupBoxMessageZoz = nullptr;
  TBVSkinCheckBox* CheckOptionConfirmer = nullptr;
  TBVSkinGroupBox* GroupBoxPreferencesImpression = nullptr;
  TBVLabel *LabelOption = nullptr, *LabelSemaineA = nullptr, *LabelSemaineB = nullptr, *LabelPages = nullptr;
  TBVbsSkinEdit *EditSemaineA = nullptr, *EditSemaineB = nullptr;
  TBVSkinCheckBox* CheckBoxAlerteImpression = nullptr;
  TBVbsSkinNumericEdit* EditLimiteImpression = nullptr;
  TBVSkinGroupBox* GroupBoxModeDuree = nullptr;
  TBVSkinRadioButton *RadioButtonMinutes = nullptr, *RadioButtonCentiemes = nullptr;
  TBVSkinGroupBox* GroupBoxRepartitionService = nullptr;
  TBVSkinCheckBox* CheckBoxAfficherRepartition = nullptr;
  TBVSkinGroupBox* GroupBoxGestionEleve = nullptr;
  TBVSkinCheckBox* CheckBoxGererEleve = nullptr;
  TBVSkinGroupBox* GroupBoxMEF = nullptr;
  TBVLabel* LabelLegendeMEF = nullptr;
  TBVSkinRadioButton *RBGEP = nullptr, *RBZoZ = nullptr;
  TBVSkinGroupBox* GroupBoxAccessibilite = nullptr;
  TBVSkinCheckBox* CheckBoxAdaptationCouleur = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  std::unique_ptr<IServicesPreferencesGenerales> ServicesPropres;
  std::unique_ptr<TPagePreferencesGenerales> Modele;
  bool Occupee = true;
};

}  // namespace brevanor
