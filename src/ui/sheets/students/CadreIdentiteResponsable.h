#pragma once
// The guardian identity frame and its dialog: civility, name and first names (chosen among the
// base's for a new guardian), profession and situation, children counts, postal address,
// telephones, e-mail and, for the guardian of a student, the kinship and the meetings boxes.
// The frame's rules are in models/CadreIdentiteResponsable.h; the copy's save sends every
// order, inside the dialog's base transaction, which a cancel rolls back. The copy buttons, the
// reference buttons and the homonym proposal read every control first, so that what was typed
// elsewhere stays on screen when the copy is shown again.
#include <QImage>
#include <cstdint>
#include <memory>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/models/CadreIdentiteResponsable.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanelAdresseEdition;
class TBVSkinPanelTelephonesEdition;
class TZoKCustomPanel;

class TCadreEditIdentiteResponsable : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 640, Hauteur = 480;
  explicit TCadreEditIdentiteResponsable(QWidget* parent = nullptr);
  ~TCadreEditIdentiteResponsable() override;

  // Takes the copy (not owned), loads the other guardian, copies from it when asked, sets the
  // lines and shows the values.
  void ChargerResponsable(TInfosAffResp* infos, bool copie);
  void Afficher();
  void LireControles();
  // True when the dialog may close: a cancel, or a save that succeeded.
  bool Fermer(bool valide);
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleIdentiteResponsable& ModeleCadre() { return *Modele; }

  // The handlers, as the controls call them.
  void SurChangement();
  void TesterEnModifSiLeRespExiste();
  void ProposerResponsable();
  void BoutonImporterNomClick();
  void BoutonImporterAdresseClick();
  void BtnProfessionClick();
  void BtnSituationClick();
  void BtnLienParenteClick();

  TZoKCustomPanel *PanelCivilite = nullptr, *PanelNom = nullptr, *PanelPrenoms = nullptr, *PanelProfession = nullptr,
                  *PanelSituation = nullptr, *PanelEnfantsACharge = nullptr, *PanelEnfants2deg = nullptr,
                  *PanelMail = nullptr, *PanelLienParente = nullptr, *PanelRencontres = nullptr;
  TBVLabel *LabelCivilite = nullptr, *LabelNomResp = nullptr, *LabelPrenoms = nullptr, *LabelProfession = nullptr,
           *LabelSituation = nullptr, *LabelEnfantsACharge = nullptr, *LabelEnfants2deg = nullptr,
           *LabelEmail = nullptr, *LabelLienParente = nullptr, *LabelSaisieObligatoire = nullptr;
  TBVbsSkinComboBox *ComboBoxCivilite = nullptr, *ComboBoxNom = nullptr, *ComboBoxPrenoms = nullptr,
                    *ComboBoxProfession = nullptr, *ComboBoxSituation = nullptr, *ComboBoxLienParente = nullptr;
  TBVbsSkinEdit *ChampEditNom = nullptr, *ChampEditPrenoms = nullptr, *ChampEditEmail = nullptr,
                *ZoKPanelEnfantsACharge = nullptr, *ZoKPanelEnfants2deg = nullptr;
  TBVbsSkinButton *BoutonImporterNom = nullptr, *BoutonImporterAdresse = nullptr, *BtnProfession = nullptr,
                  *BtnSituation = nullptr, *BtnLienParente = nullptr;
  TBVSkinPanelAdresseEdition* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesEdition* PanelTelephone = nullptr;
  TBVSkinCheckBox *CheckBoxDestinataire = nullptr, *CheckBoxRencontresSeparees = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void FormCreate();
  void AjusterLignes(bool prenoms);
  void Disposer();
  void EditerReference(const char* cle, TBVbsSkinComboBox* combo, int genre);
  std::string NomSaisi() const;
  std::string PrenomsSaisis() const;
  std::uint32_t CiviliteChoisie() const;
  std::unique_ptr<TModeleIdentiteResponsable> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
  QImage ImageTroisPoints;
};

// The dialog on the copy (not owned), copying the other guardian's name, address and home
// telephone first when asked: shown again after a refused save, until a cancel or a save
// that succeeded. Always 0.
int EditerIdentiteResponsable(TInfosAffResp* infos, bool copie);

}  // namespace brevanor
