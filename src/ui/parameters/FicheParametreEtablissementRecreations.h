#pragma once
// The page "RECRE" of the parameters window: the morning and the afternoon break between
// classes, each switched on by its box and placed by its list or by dragging its yellow bar
// on a week grid that marks the mid-day break at both edges. The page shows its model
// (models/PageRecreations.h) and hands it every event.
#include <array>
#include <memory>
#include <vector>

#include "ui/parameters/FicheParametreEtablissementMiJournee.h"
#include "ui/parameters/models/PageRecreations.h"

namespace brevanor {

class TFicheParametreEtablissementRecreations : public TBVSkinFrame {
 public:
  TFicheParametreEtablissementRecreations(QWidget* parent, TContexteApplication& contexte,
                                          TContexteParametres& parametres, IServicesPagesPause& services,
                                          bool consultation);
  ~TFicheParametreEtablissementRecreations() override;
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TPageRecreations& Page() { return *Modele; }
  // The box, list and bar of half-day 1 (morning) or 2 (afternoon).
  TBVSkinCheckBox* Case(std::uint32_t demi) const { return demi == 1 ? BtnInterclasseMatin : BtnInterclasseApresMidi; }
  TBVbsSkinComboBox* Liste(std::uint32_t demi) const {
    return demi == 1 ? ComboBoxInterclasseMatin : ComboBoxInterclasseApresMidi;
  }
  TBarrePause* Barre(std::uint32_t demi) const { return demi == 1 ? BarreICMatin : BarreICApresMidi; }

  static constexpr TColor CouleurCadre = CouleurVertePause;

  TBVSkinPanelTitre* ZoKPanel5 = nullptr;
  TBVSkinCheckBox* BtnInterclasseMatin = nullptr;
  TBVbsSkinComboBox* ComboBoxInterclasseMatin = nullptr;
  TBVSkinCheckBox* BtnInterclasseApresMidi = nullptr;
  TBVbsSkinComboBox* ComboBoxInterclasseApresMidi = nullptr;
  TBVCustomGrille* GrilleInterclasse = nullptr;
  TBarrePause* BarreICMatin = nullptr;
  TBarrePause* BarreICApresMidi = nullptr;
  TBarrePause* PanelICDP1 = nullptr;
  TBarrePause* PanelICDP11 = nullptr;
  TBarrePause* PanelICDP2 = nullptr;
  TBarrePause* PanelICDP22 = nullptr;
  TCadreGlissementPause* CadreGlissement = nullptr;
  std::vector<TBVLabel*> EtiquettesSequences;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void Montrer();
  void PlacerBarres();
  void Appui(std::uint32_t demi, QMouseEvent* e);
  void Deplacement(std::uint32_t demi, QMouseEvent* e);
  void Relache(std::uint32_t demi, QMouseEvent* e);

  std::unique_ptr<IServicesPagesPause> ServicesPropres;
  std::unique_ptr<TPageRecreations> Modele;
  bool EnActualisation = false;
  bool Glissement = false;
  TGlissementPause Glisse;
};

}  // namespace brevanor
