#pragma once
// The page "SITE" of the parameters window: site management switched on and off, when
// teachers and classes may change site (at any time or at up to three breaks), the maximum
// changes of site a day, the sites list (the parameter list frame of the sites) and the
// travels between the sites, switched by their direction picture and timed in place. The page
// shows its model (models/PageSites.h) and hands it every event.
#include <array>
#include <memory>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PageSites.h"

class QImage;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVSkinPuceTitre;
class TBVSkinRadioButton;
class TBVbsSkinComboBox;
class TFicheSaisieParametresEnListe;
class TContexteParametres;
class TZoKPanel;
struct TDemandePageParametres;

class TFicheParametreEtablissementSites : public TBVSkinFrame {
 public:
  // The services are not owned; consultation: the base is read-only.
  TFicheParametreEtablissementSites(QWidget* parent, TContexteApplication& contexte, TContexteParametres& parametres,
                                    IServicesPageSites& services, bool consultation);
  ~TFicheParametreEtablissementSites() override;
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPageSites& Page() { return *Modele; }
  // The page shown while it exists (the sites list calls back into it).
  static TFicheParametreEtablissementSites* PageCourante();

  // The travel list's grid row of a travel row (0-based) and the data row of a grid row.
  static constexpr int RangeeTrajet(std::size_t ligne) { return static_cast<int>(ligne) + 1; }
  static constexpr int LargeursTrajets[4] = {69, 24, 69, 54};
  static constexpr int HauteurListes = 160, GaucheListeSites = 37;
  // The colours of a break's panel: raised and light while its list shows, else lowered.
  static constexpr TColor CouleurPauseVisible = 0xF0F0F0, CouleurPauseMasquee = 0xC0C0C0;

  // A click on the direction picture of a row, the duration entry of a row (its continuation
  // down the list), the management box's handling.
  void CliquerSens(std::size_t ligne);
  void SaisirDuree(std::size_t ligne);
  void CliquerGestion();
  // The page again from its model.
  void Montrer();

  TBVSkinPanelTitre* LabelTitreSite = nullptr;
  TBVSkinCheckBox* ActiveSite = nullptr;
  TBVSkinPuceTitre* PanelGestionSite = nullptr;
  TBVLabel* PanelTexteCreation = nullptr;
  QWidget* PanelOptionsGen = nullptr;
  TBVLabel *LabelNombre = nullptr, *LabelProfesseur = nullptr, *LabelClasse = nullptr;
  TBVbsSkinComboBox *ComboMaxProfs = nullptr, *ComboMaxEleves = nullptr;
  TBVSkinPuceTitre* PanelTitreOptions = nullptr;
  TBVLabel* LabelPermettreOptions = nullptr;
  TBVSkinRadioButton *RBToutMoment = nullptr, *RBSurPauses = nullptr;
  std::array<TZoKPanel*, 3> PanelPause{};
  std::array<TBVbsSkinComboBox*, 3> ComboBoxPause{};
  TBVSkinPuceTitre* PanelTrajet = nullptr;
  TBVSkinListe* ListeTrajetSite = nullptr;
  TFicheSaisieParametresEnListe* ListeSites = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate(TContexteApplication& contexte, TContexteParametres& parametres);
  void Disposer();
  void RemplirTrajets();
  void PeindreTrajet(std::size_t colonne, int rangee, bool choisie, TRect& rect);
  void PeindreTitreTrajet(std::size_t colonne, TRect& rect);
  void ClicTrajets(int x, int y);

  TContexteApplication& Contexte;
  std::unique_ptr<IServicesPageSites> ServicesPropres;
  std::unique_ptr<TPageSites> Modele;
  std::unique_ptr<QImage> ImageAutorise, ImageInterdit;
  bool Occupee = true;  // during the creation and while the page shows its model
};

}  // namespace brevanor
