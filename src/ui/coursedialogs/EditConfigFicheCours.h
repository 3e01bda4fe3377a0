#pragma once
// The course sheet's configuration dialog: the frame of its choices (summary values, subject
// and teacher labels, the sheet's translucency with its combo box and slider) in a skinned
// dialog, over its model, previewing the translucency on the sheet while the user moves the
// slider; and the sheet's translucency as a top-level window shows it.
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <memory>

#include "ui/coursedialogs/models/ConfigFicheCours.h"
#include "ui/kit/windows/MessagesSkin.h"

class QWidget;

namespace brevanor {

class TBVbsSkinComboBox;
class TBVbsSkinSlider;
class TBVSkinCheckBox;
class TBVSkinPanel;
class TBVSkinPuceTitre;
class TContexteDialoguesCours;

// The application's skin for the course dialogs (nil without kit or application).
TBVbsSkinData* SkinDialoguesCours();

// A top-level window's translucency: alpha blending on or off and its alpha value, shown by
// the window's opacity (1 while blending is off).
class TTransparenceFenetre : public IFenetreTransparente {
 public:
  // The state a sheet shows once refreshed with that configuration.
  TTransparenceFenetre(QWidget* fenetre, const TConfigFicheCours& config);
  void DefinirTransparence(bool active) override;
  bool TransparenceActive() const override { return Active; }
  void DefinirAlpha(std::uint8_t alpha) override;
  void Repeindre() override;
  std::uint8_t Alpha() const { return ValeurAlpha; }

 private:
  void Appliquer();
  QWidget* Fenetre;  // not owned
  bool Active = false;
  std::uint8_t ValeurAlpha = 255;
};
// Applies the configuration's translucency to the window (the sheet's refresh).
void AppliquerTransparence(QWidget* fenetre, const TConfigFicheCours& config);

// The dialog's content.
class TCadreConfigFicheCours : public TBVSkinFrame {
 public:
  explicit TCadreConfigFicheCours(QWidget* parent = nullptr);
  ~TCadreConfigFicheCours() override;
  std::string NomClasse() const override { return "TCadreConfigFicheCours"; }
  bool ChargerRessource() override;

  // Filling from the record: the boxes, the combo's steps and the slider, the rows of the
  // reduced mode, the panels' heights and the frame's width; the translucency previewed on
  // the preview window given (nil: nothing previewed).
  void Remplir(const TConfigFicheCours& config, IFenetreTransparente* apercu, bool reduit);
  // The frame's height for its panels.
  int HauteurSouhaitee() const;
  // Validated: the record takes the choices; cancelled: the preview goes back to the record's.
  void Valider(TConfigFicheCours& config) const;
  void Annuler(const TConfigFicheCours& config);
  TModeleConfigFicheCours* Modele() const { return ModeleConfig.get(); }

  // The dialog on a configuration record: true when the user validated. The owner window
  // (the sheet) gets the preview, through the preview given or, without one, through its own
  // opacity.
  static bool Executer(QWidget* owner, TConfigFicheCours& config, bool reduit, IFenetreTransparente* apercu = nullptr);

  TBVSkinPanel* PanelResume = nullptr;
  TBVSkinPuceTitre* LabelResume = nullptr;
  TBVSkinCheckBox *CBDuree = nullptr, *CBDate = nullptr, *CBFrequence = nullptr, *CBPlaceLibre = nullptr,
                  *CBEffectif = nullptr;
  TBVSkinPanel* PanelMatiere = nullptr;
  TBVSkinPuceTitre* LabelMatiere = nullptr;
  TBVSkinCheckBox *CBCouleur = nullptr, *CBCode = nullptr, *CBModalite = nullptr;
  TBVSkinPanel* PanelProfesseur = nullptr;
  TBVSkinPuceTitre* LabelProfesseur = nullptr;
  TBVSkinCheckBox* CBPrenom = nullptr;
  TBVSkinPanel* PanelTransparence = nullptr;
  TBVSkinCheckBox* CBActiverTransparence = nullptr;
  TBVbsSkinComboBox* ComboTransparence = nullptr;
  TBVbsSkinSlider* SliderTransparence = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The check boxes and the model's choice each one shows (the four "do not show" boxes
  // show the negation held in the model).
  std::array<std::pair<TBVSkinCheckBox*, bool TModeleConfigFicheCours::*>, 10> Choix() const;
  // The model's state shown by the controls (their events are not fired back).
  void Afficher();
  void Disposer();
  void CBActiverTransparenceClick();
  void SliderTransparenceChange();
  void ComboTransparenceChange();
  std::unique_ptr<TModeleConfigFicheCours> ModeleConfig;
  bool EnAffichage = false;
};

// The dialog on the session's configuration, its preview on the owner window (the sheet):
// true when the user validated.
class TObjetConfigFicheCours {
 public:
  static bool Configurer(QWidget* owner, TContexteDialoguesCours& contexte, bool reduit,
                         IFenetreTransparente* apercu = nullptr);
};

}  // namespace brevanor
