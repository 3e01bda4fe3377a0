#pragma once
// The teacher identity frame and its dialog: civility, name, maiden name, first name, date and
// place of birth, INSEE number, e-mail, postal address and phones with the SMS choice, edited
// on copies (models/CadreIdentiteProfesseur.h) inside the frame-in-dialog shape. The frame
// sends no order; the dialog stores the copies it hands back in its own transaction.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/teachers/models/CadreIdentiteProfesseur.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVSkinPanelAdresseEdition;
class TBVSkinPanelTelephonesEdition;

class TCadreEditIdentiteProfesseur : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 708, Hauteur = 264;
  explicit TCadreEditIdentiteProfesseur(QWidget* parent = nullptr);
  ~TCadreEditIdentiteProfesseur() override;

  // The teacher's copies loaded and shown (the lists filled for the base, the feature
  // settings and the consultation mode applied).
  void ChargerProfesseur(TNetBase* base, std::uint32_t professeur);
  // The address and phones read back; the copies and flags.
  const TCopiesIdentiteProfesseur& LireDonnees();
  void Afficher(bool avecAdresseTelephones);
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleIdentiteProfesseur& ModeleCadre() { return *Modele; }

  QWidget* PanelIdentite = nullptr;
  TBVLabel *LabelCiv = nullptr, *LabelNom = nullptr, *LabelNomJeuneFille = nullptr, *LabelPrenom = nullptr,
           *LabelDateNaissance = nullptr, *LabelLieuNaissance = nullptr, *LabelNumeroINSEE = nullptr,
           *LabelEmail = nullptr;
  TBVbsSkinComboBox* CBCivilite = nullptr;
  TChampCadre *ZoKPanelNom = nullptr, *ZoKPanelNomJeuneFille = nullptr, *ZoKPanelPrenom = nullptr,
              *ZoKPanelNumeroINSEE = nullptr, *ZokPanelEMail = nullptr;
  TBVbsSkinDateEdit* PanelDateNaissance = nullptr;
  TBVbsSkinComboBox* CBLieuNaissance = nullptr;
  TBVbsSkinButton* BtnLieuNaissance = nullptr;
  TBVSkinPanelAdresseEdition* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesEdition* Paneltelephone = nullptr;

 private:
  void FormCreate();
  void Preparer();
  void EditerTexte(TChampCadre* champ, ChampIdentiteProfesseur genre);
  void ActiverValidation();
  void RemplirLieux();
  void ChoisirLieuNaissance();
  std::unique_ptr<TModeleIdentiteProfesseur> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
};

// The dialog: the teacher's identity edited; when validated, the copies stored by the orders
// (EnvoisIdentiteProfesseur) in the dialog's transaction. True when validated and stored (the
// copies and flags handed back in sortie).
bool EditerIdentiteProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& sortie);

}  // namespace brevanor
