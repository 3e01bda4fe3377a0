#pragma once
// The guardian view frames of the display windows: one guardian read-only with its two toggles
// (accepts SMS, receives the meeting letters) that change it at once, a double click or the
// pencil opening the identity dialog; and the frame that edits several selected guardians (SMS
// in three states, profession, situation). Rules in models/VisualisationResponsable.h.
#include <QEvent>
#include <QImage>
#include <initializer_list>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/sheets/students/models/VisualisationResponsable.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanelAdresseVisualisation;
class TBVSkinPanelEMail;
class TBVSkinPanelTelephonesVisualisation;
class TZoKCustomPanel;

// What the person view frames share: the pencil's picture in the button's five looks, the edit
// state applied to their panels, its deferred second test (message 1025, posted once, its flag
// in the first parameter) and the double click that opens the edit dialog.
void ChargerCrayonVisualisation(TBVFlatBoutonImage* bouton);

class TBVSkinVisualisationFiche : public TBVSkinFrame {
 public:
  using TBVSkinFrame::TBVSkinFrame;
  virtual void MettreAJourEdition(bool reessai) = 0;
  // The deferred tests posted so far.
  int ReessaisPostes() const { return Postes; }

 protected:
  // The edit cursor on the controls, the buttons and the address enabled, the SMS hook and the
  // envelope (sans: the envelope's hint without it); the deferred test posted when asked.
  void AppliquerEdition(const TEditionResponsable& e, std::initializer_list<QWidget*> curseurs, QWidget* boutons,
                        TBVSkinPanelAdresseVisualisation* adresse, TBVSkinPanelTelephonesVisualisation* telephones,
                        const QString& sans);
  // The edit dialog, from a double click on a watched control.
  virtual void Editer() = 0;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  int Postes = 0;
};

class TBVSkinVisualisationResponsable : public TBVSkinVisualisationFiche {
 public:
  // infos: the caller's copy (not owned), nil for one of the frame's own.
  TBVSkinVisualisationResponsable(QWidget* owner, TNetBase* base, bool titreVisible, TInfosAffResp* infos = nullptr);
  ~TBVSkinVisualisationResponsable() override;

  int Tag = 0;  // the guardian's rank for the student (0 or 1)
  void Charger(std::uint32_t responsable, std::uint32_t eleve);
  void Afficher();
  void MettreAJourEdition(bool reessai) override;
  QString HintEdition() const { return TexteHintEdition; }
  void SetHintEdition(const QString& hint);
  TModeleVisualisationResponsable& ModeleCadre() { return *Modele; }

  void BtnAccepteSMSClick();
  void BtnDestinataireRencontreClick();
  void CallbackEditerInfosResponsable();

  TZoKCustomPanel *PanelTitreIdentite = nullptr, *PanelNom = nullptr, *PanelBoutons = nullptr, *PanelContact = nullptr,
                  *PanelProfession = nullptr, *PanelEnfantsAcharge = nullptr;
  TBVLabel *PuceTitreIdentite = nullptr, *LabelNom = nullptr, *LabelProfession = nullptr, *LabelSituation = nullptr,
           *LabelEnfantsACharge = nullptr, *LabelEnfantsACharge2Deg = nullptr;
  TBVFlatBoutonImage *BtnCrayonIdentite = nullptr, *BtnAccepteSMS = nullptr, *BtnDestinataireRencontre = nullptr;
  TBVSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
  TBVSkinPanelEMail* PanelEmail = nullptr;

 protected:
  void Editer() override { CallbackEditerInfosResponsable(); }
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  TNetBase* Base;
  std::unique_ptr<TModeleVisualisationResponsable> Modele;
  QString TexteHintEdition;
  bool Reconstruction = false;
};

class TFrameIdentiteMultiResponsables : public TBVSkinFrame {
 public:
  TFrameIdentiteMultiResponsables(QWidget* owner, TNetBase* base);
  ~TFrameIdentiteMultiResponsables() override;

  // The selected guardians read, their common values shown.
  void Actualiser(const std::vector<std::uint32_t>& selection);
  TModeleMultiResponsables& ModeleCadre() { return *Modele; }

  void CheckBoxMultiSMSMouseUp();
  void CBBoxMultiSelChange(TBVbsSkinComboBox* combo);
  void BtnProfessionClick();
  void BtnSituationClick();

  TZoKCustomPanel *PanelSMS = nullptr, *PanelProfession = nullptr, *PanelSituation = nullptr;
  TBVSkinCheckBox* CheckBoxMultiSMS = nullptr;
  TBVLabel *LabelProfession = nullptr, *LabelSituation = nullptr;
  TBVbsSkinComboBox *ComboBoxProfession = nullptr, *ComboBoxSituation = nullptr;
  TBVbsSkinButton *BtnProfession = nullptr, *BtnSituation = nullptr;

 private:
  void Afficher();
  void EditerReference(bool profession);
  TNetBase* Base;
  std::unique_ptr<TModeleMultiResponsables> Modele;
  bool EnAffichage = false;
};

}  // namespace brevanor
