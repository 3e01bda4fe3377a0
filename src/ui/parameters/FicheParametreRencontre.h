#pragma once
// The page "PLACRENC" of the parameters window: how meetings are placed by hand (three
// preferences of the user's session) and whether the meetings calculation compacts the
// meetings of teachers and of parents (settings of the base). The page shows its model
// (models/PagePreferencesRencontre.h) and hands it every click.
#include <memory>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PagePreferencesRencontre.h"

class QLabel;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TBVSkinPanelTitre;
struct TDemandePageParametres;

class TFicheParametreRencontre : public TBVSkinFrame {
 public:
  // `session`: where the session keeps its preferences (nil: none kept); not owned.
  TFicheParametreRencontre(QWidget* parent, TContexteApplication& contexte, ISessionRencontres* session,
                           bool consultation);
  ~TFicheParametreRencontre() override;
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPagePreferencesRencontre& Page() { return *Modele; }
  void Montrer();

  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinGroupBox* GroupBoxPlacementRencontre = nullptr;
  TBVSkinCheckBox *CheckVerrouillage = nullptr, *CheckDeplacement = nullptr, *CheckEtatPositionImpose = nullptr;
  QLabel *ImageVerrouillageImpose = nullptr, *ImageDeplacementAutorise = nullptr, *ImageEtatPositionImpose = nullptr;
  TBVSkinPanel* PanelSeparation = nullptr;
  TBVSkinGroupBox* GroupBoxCompacter = nullptr;
  TBVSkinCheckBox *CheckBoxCompacterPourProfs = nullptr, *CheckBoxCompacterPourParents = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  std::unique_ptr<ISessionRencontres> SessionPropre;
  std::unique_ptr<TPagePreferencesRencontre> Modele;
  bool Occupee = true;
};

}  // namespace brevanor
