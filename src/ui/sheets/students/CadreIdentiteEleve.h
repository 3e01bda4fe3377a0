#pragma once
// The student identity frame and its dialog: name and three first names, date and place of
// birth, nationality, country of birth, sex, e-mail, national number, postal address and
// mobile phone with the SMS consent, edited on a copy of the values
// (models/CadreIdentiteEleve.h) inside the frame-in-dialog shape.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/models/CadreIdentiteEleve.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVSkinRadioButton;
class TBVSkinPanelAdresseEdition;
class TBVSkinPanelTelephonesEdition;

class TCadreEditIdentiteEleve : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 708, Hauteur = 282;
  explicit TCadreEditIdentiteEleve(QWidget* parent = nullptr);
  ~TCadreEditIdentiteEleve() override;

  // The student and the values loaded and shown (the lists for the base, the SMS setting and
  // the consultation mode applied); the national-number check given.
  void Charger(TNetBase* base, std::uint32_t eleve, const TypeIdentiteEleve& valeurs, TControleNumeroNational controle);
  // The address and phone read back; the values and the flag (the frame's, or the phone
  // panel's own).
  const TypeIdentiteEleve& Lire(bool& modifie);
  void Afficher(bool complet);
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleIdentiteEleve& ModeleCadre() { return *Modele; }

  TBVLabel *LabelNom = nullptr, *LabelPrenoms = nullptr, *LabelDateNaissance = nullptr, *LabelLieuNaissance = nullptr,
           *LabelNationalite = nullptr, *LabelPaysNaissance = nullptr, *LabelSexe = nullptr, *LabelEmail = nullptr,
           *LabelNumeroNational = nullptr;
  TChampCadre *ZoKPanelNom = nullptr, *ZoKPanelPrenoms = nullptr, *ZokPanelPrenom2 = nullptr, *ZokPanelPrenom3 = nullptr,
              *ZoKPanelEmail = nullptr, *ZoKPanelNumeroNational = nullptr;
  TBVbsSkinDateEdit* ZoKPanelDateNaissance = nullptr;
  TBVbsSkinComboBox *CBLieuNaissance = nullptr, *CBNationalite = nullptr, *CBPaysNaissance = nullptr;
  TBVbsSkinButton *BtnLieuNaissance = nullptr, *BtnNationalite = nullptr, *BtnPaysNaissance = nullptr;
  QWidget* GroupBoxSexe = nullptr;  // the radio buttons' group
  TBVSkinRadioButton *RBFeminin = nullptr, *RBMasculin = nullptr;
  TBVSkinPanelAdresseEdition* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesEdition* Paneltelephone = nullptr;

 private:
  void FormCreate();
  void Preparer();
  void EditerTexte(TChampCadre* champ, ChampIdentiteEleve genre, QWidget* suivant);
  void ChoisirReference(int genre);
  void ActiverValidation();
  std::unique_ptr<TModeleIdentiteEleve> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
};

// The dialog: the student's identity values edited; when validated with a change, the values
// given back and stored into the student's record by its order in the dialog's transaction
// (a refusal shows its own message, "FicAffInfosEleveIdentEleveExisteDeja" for the uniqueness
// one, and rolls everything back). True when validated and stored; valeurs and modifie are
// given back only then.
bool EditerIdentiteEleve(TNetBase* base, std::uint32_t eleve, TypeIdentiteEleve& valeurs,
                         const TControleNumeroNational& controle, bool& modifie);

}  // namespace brevanor
