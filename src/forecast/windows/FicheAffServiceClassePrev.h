#pragma once
// The services display of a forecast class: beside the forecast class list, the services of
// the first class chosen there, each father followed by its children, with the button that
// details the selected father. Its rules are models/ServicesClassePrevListe.h.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "forecast/windows/models/ServicesClassePrevListe.h"
#include "ui/kit/displays/Composition.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

class TFicheAffServiceClassePrev : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); without services, the kit's dialogs.
  explicit TFicheAffServiceClassePrev(TNetBase* base, QWidget* parent = nullptr, IServicesDetailMEF* services = nullptr);
  ~TFicheAffServiceClassePrev() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;
  // The width its columns need beside the class list.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // The rows rebuilt for the class the forecast class list has chosen, selection kept.
  void Rafraichir();
  void Disposer();
  // The row of a grid row, of the i-th selected row (from 1); nil: none.
  const TLigneServiceClassePrev* LigneDe(int ligne) const;
  const TLigneServiceClassePrev* LigneChoisie(int i) const;
  TInfosAffichageServiceClassePrev& Infos() { return *InfosServices; }
  // The selected rows given to the model, the detail button enabled and captioned for them.
  void Selection();

  TBVSkinPanel* PanelFond;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListeServices;
  TBVbsSkinButton* BtnDetailler;
  // Shown alone, centred, while no forecast class is chosen.
  QLabel* LabelMessage;
  QImage ImageLigneActive, ImageLigneDesactive;

 private:
  bool Consultation();
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect, bool avecFond);
  void Editer(std::uint8_t colonne, int ligne);

  TNetBase* Base;
  std::unique_ptr<IServicesDetailMEF> ServicesKit;
  IServicesDetailMEF* Services;
  std::unique_ptr<TInfosAffichageServiceClassePrev> InfosServices;
  bool Entre = false;
};

// The window's class with the displays ("TFicheAffServiceClassePrev") over the base the source
// gives at each build; and its removal.
void EnregistrerFicheAffServiceClassePrev(std::function<TNetBase*()> base);
void RetirerFicheAffServiceClassePrev();

}  // namespace brevanor
