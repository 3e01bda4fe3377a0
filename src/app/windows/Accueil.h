#pragma once
// The home screen: the panel that fills the main window's client area while no base is open,
// with the welcome picture (chosen by the screen's height), the signature in the lower right
// corner and, along the bottom, the buttons that start the ways of getting a base. Each button
// runs a main-menu item by its name, after the click; the screen holds no other logic than
// which buttons show and where.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "app/application/DispositionsFenetres.h"
#include "ui/kit/models/Couleurs.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVSkinPanelArrondi;
class TBVbsSkinData;
class TFenetrePrincipale;

class TFicheLogo : public QWidget {
 public:
  // The home screen's own colour sets, applied in this order to its private skin.
  static constexpr std::array<TColor, 7> PremierJeu = {0x00E5FFFE, 0x00C2F2F1, 0x008DD9D6, 0x0066CCC9,
                                                       0x003EB3AF, 0x001C8C89, 0x000A6663};
  static constexpr std::array<TColor, 7> SecondJeu = {0x00F2FFFB, 0x00CFE5DF, 0x00AAD1C6, 0x008CCCB8,
                                                      0x0063A692, 0x00367D68, 0x0011644B};
  // The welcome picture is anchored in the upper left corner when it covers the panel.
  static constexpr int CoinAncrage = 2;

  // Creation: the private skin, the pictures, the buttons shown, then PanelLogo moved into the
  // main window (its central widget, else the window itself), hidden. The form itself never
  // shows.
  explicit TFicheLogo(TFenetrePrincipale* principale);
  // PanelLogo taken back and freed with the form (unless the main window freed it first), the
  // private skin freed, and the main window told to forget its home screen: OublierAccueil
  // only forgets its reference, the window's owner of the form frees it.
  ~TFicheLogo() override;

  // Shows or hides PanelLogo (the form stays hidden).
  void Montrer(bool montre);
  // With masquerTout every button hides; otherwise ButtonOuvrir shows, the others by the
  // access mode and the program's features, and the buttons are laid out again.
  void AfficherBoutons(bool masquerTout);
  // The visible buttons side by side from the lower left corner.
  void DisposerBoutons();
  // The welcome picture stretched over the panel or at its size in the upper left corner, the
  // buttons, and the signature 20 pixels from the lower right corner.
  void PanelLogoResize();
  // The resource of the welcome picture for the monitor that shows the main window.
  std::string ChoisirImageAccueil() const;
  // What decides the buttons now: the application's access mode and features.
  TEtatAccueil EtatAccueil() const;

  TBVSkinPanelArrondi* PanelLogo = nullptr;
  QLabel* ImageAccueil = nullptr;
  QLabel* ImageBrevanor = nullptr;
  TBVFlatBoutonImage* ButtonOuvrir = nullptr;
  TBVFlatBoutonImage* ButtonSTSWEB = nullptr;
  TBVFlatBoutonImage* BtnCreerBaseAPartirAncienne = nullptr;
  TBVFlatBoutonImage* BtnPrevisionGEPAvecPrev = nullptr;
  TBVFlatBoutonImage* ButtonCreerAvecPrev = nullptr;
  // The main-menu item each button runs, in the order of layout (empty: none).
  std::array<std::string, 5> Commandes;
  // The welcome picture as loaded, before it is stretched.
  QImage ImageNaturelle;
  TBVbsSkinData* SkinPrivee() const { return Skin.get(); }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  std::array<TBVFlatBoutonImage*, 5> Boutons() const;
  // The button's item run by name through the main interfacer, after the click, unless a
  // base is open by then.
  void LancerCommande(std::size_t bouton);

  QPointer<TFenetrePrincipale> Principale;
  QPointer<QWidget> Hote;
  QPointer<QWidget> Panneau;  // PanelLogo while it lives
  std::unique_ptr<TBVbsSkinData> Skin;
};

}  // namespace brevanor
