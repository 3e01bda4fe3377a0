#pragma once
// The staff sheets (presidents of class councils and other council participants): the identity
// edit frame and its dialog (civility, name, first name, address, telephones, e-mail), the view
// frame of one member (its SMS toggle stores at once, a double click or the pencil opens the
// dialog) and the staff display, which follows the staff selection: the view frame for one
// member, a three-state "Acceptent les SMS" box for several. Rules in models/Personnels.h.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/VisualisationResponsable.h"
#include "ui/sheets/students/models/Personnels.h"

namespace brevanor {

class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanelAdresseEdition;
class TBVSkinPanelAdresseVisualisation;
class TBVSkinPanelEMail;
class TBVSkinPanelTelephonesEdition;
class TBVSkinPanelTelephonesVisualisation;
class TBVSkinPanelTitre;
class TZoKCustomPanel;
class TZoKPanel;

class TCadreEditIdentitePersonnel : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 520, Hauteur = 300;
  explicit TCadreEditIdentitePersonnel(QWidget* parent = nullptr);
  ~TCadreEditIdentitePersonnel() override;

  // Takes the copy (not owned), shows the civility line only with the civilities managed, then
  // the values.
  void ChargerPersonnel(TInfosAffPersonnel* infos);
  void Afficher();
  TFichePersonnel LireControles() const;
  // True when the dialog may close: a cancel, or a save that succeeded.
  bool Fermer(bool valide);
  void ActiverValider() { Modele.Validation.SignalerChangement(); }
  TEtatValidation& EtatValidation() { return Modele.Validation; }

  TZoKCustomPanel *PanelCivilite = nullptr, *PanelNom = nullptr, *PanelPrenom = nullptr, *PanelEmail = nullptr;
  TBVLabel *LabelCiv = nullptr, *LabelNom = nullptr, *LabelPrenom = nullptr, *LabelEmail = nullptr;
  TBVbsSkinComboBox* CBCivilite = nullptr;
  TBVbsSkinEdit *ZoKPanelNom = nullptr, *ZoKPanelPrenom = nullptr, *ZokPanelEMail = nullptr;
  TBVSkinPanelAdresseEdition* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesEdition* Paneltelephone = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Disposer();
  TModeleEditionPersonnel Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
  QImage ImageTroisPoints;
};

// The dialog on the copy (not owned): shown again after a refused save, until a cancel or a
// save that succeeded. Always 0.
int EditerIdentitePersonnel(TInfosAffPersonnel* infos);

class TBVSkinVisualisationPersonnel : public TBVSkinVisualisationFiche {
 public:
  // infos: the display's copy (not owned).
  TBVSkinVisualisationPersonnel(QWidget* owner, TInfosAffPersonnel* infos);
  ~TBVSkinVisualisationPersonnel() override;

  void Afficher(bool avecAdresse);
  void MettreAJourEdition(bool reessai) override;
  QString HintEdition() const { return TexteHintEdition; }
  void SetHintEdition(const QString& hint);

  void BtnAccepteSMSClick();
  void CallbackEditerInfosPersonnel();

  TZoKCustomPanel *PanelTitreIdentite = nullptr, *PanelNom = nullptr, *PanelBoutons = nullptr,
                  *PanelFonction = nullptr, *PanelGauche = nullptr, *PanelDroit = nullptr;
  TBVLabel *PuceTitreIdentite = nullptr, *LabelNom = nullptr, *LabelFonction = nullptr;
  TBVFlatBoutonImage *BtnCrayonIdentite = nullptr, *BtnAccepteSMS = nullptr;
  TBVSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
  TBVSkinPanelEMail* PanelEmail = nullptr;

 protected:
  void Editer() override { CallbackEditerInfosPersonnel(); }
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  TInfosAffPersonnel* Infos;
  QString TexteHintEdition;
  bool Reconstruction = false;
};

// What the staff display reads of the application.
class IContexteAffichagePersonnel {
 public:
  virtual ~IContexteAffichagePersonnel() = default;
  virtual TNetBase* Base() = 0;
  // The selected elements of the staff list (kind and number packed), in selection order.
  virtual std::vector<std::uint32_t> ElementsSelectionnes() = 0;
};

// Over the running application: its current base and the staff selection.
class TContexteAffichagePersonnelKit : public IContexteAffichagePersonnel {
 public:
  TNetBase* Base() override;
  std::vector<std::uint32_t> ElementsSelectionnes() override;
};

class TFicheAffichageInfosPersonnel : public TFormAffichageZOK {
 public:
  explicit TFicheAffichageInfosPersonnel(IContexteAffichagePersonnel& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosPersonnel() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;

  void PanelInfosPersonnelPreResize();
  void CheckBoxMultiSMSMouseUp();

  TZoKPanel *PanelAffichage = nullptr, *PanelInfosPersonnel = nullptr, *PanelMonoSel = nullptr, *PanelMultiSel = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinCheckBox* CheckBoxMultiSMS = nullptr;
  TBVSkinVisualisationPersonnel* Visualisation = nullptr;
  TInfosAffPersonnel& InfosPersonnel() { return *Infos; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AfficherCaseSMS();
  IContexteAffichagePersonnel& Contexte;
  // Freed in this order: the frame (a child widget, before), the copy, the handler.
  std::unique_ptr<TInfosAffPersonnel> Infos;
  std::unique_ptr<THandleMultiSelIdentPersonnel> Handle;
  bool EnAffichage = false;
};

void EnregistrerAffichagePersonnel(IContexteAffichagePersonnel& contexte);
void RetirerAffichagePersonnel();
void DemarrerAffichagePersonnel();
void ArreterAffichagePersonnel();

}  // namespace brevanor
