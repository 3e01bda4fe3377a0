#pragma once
// The teacher career frame and its dialog: grade and its date, echelon and its date,
// recruitment discipline, date and modality of assignment, modality of service, date of the last
// inspection, mark, inspector's name and highest diploma, edited on copies
// (models/CadreCarriereProfesseur.h) inside the frame-in-dialog shape. The frame sends no order;
// the dialog stores the copies it hands back in its own transaction.
#include <cstdint>
#include <memory>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/teachers/models/CadreCarriereProfesseur.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;

class TCadreEditInfosVSProfesseur : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 420, Hauteur = 306;
  explicit TCadreEditInfosVSProfesseur(QWidget* parent = nullptr);
  ~TCadreEditInfosVSProfesseur() override;

  // The teacher's copies loaded, the lists filled and the values shown (the consultation mode
  // applied).
  void ChargerProfesseur(TNetBase* base, std::uint32_t professeur);
  const TCopiesIdentiteProfesseur& LireDonnees() const { return Modele->Copies; }
  void Afficher();
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleCarriereProfesseur& ModeleCadre() { return *Modele; }

  // The reference buttons and the value panels' editors.
  void BtnReferenceClick(ListeCarriere liste);
  void BtnDisciplineClick();
  void EditerDate(DateCarriere date);
  void EditerNote();
  void EditerTexte(TexteCarriere champ);

  TBVLabel *LabelGrade = nullptr, *LabelDateGrade = nullptr, *LabelEch = nullptr, *LabelDateEchelon = nullptr,
           *LabelDiscipline = nullptr, *LabelDateAffectation = nullptr, *LabelModAffectation = nullptr,
           *LabelDateInsp = nullptr, *LabelModService = nullptr, *LabelDiplome = nullptr,
           *LabelNoteInspection = nullptr, *LabelNomInspecteur = nullptr;
  TBVbsSkinComboBox *CBGrades = nullptr, *CBEchelons = nullptr, *CBDiscipline = nullptr,
                    *CBModaliteAffectation = nullptr, *CBModaliteService = nullptr;
  TBVbsSkinButton *BtnGrade = nullptr, *BtnDiscipline = nullptr, *BtnModaliteAffectation = nullptr,
                  *BtnModaliteService = nullptr;
  TChampCadre *PanelDateGrade = nullptr, *PanelDateEchelon = nullptr, *PanelDateAffectation = nullptr,
              *PanelDateInspection = nullptr, *PanelDiplome = nullptr, *ZoKPanelNoteInspection = nullptr,
              *EditNomInspecteur = nullptr;

  // The combo and the date panel of each list and date, in the order of their enumerations.
  TBVbsSkinComboBox* Combo(ListeCarriere liste) const;
  TChampCadre* PanelDate(DateCarriere date) const;

 private:
  void FormCreate();
  void RemplirCombos();
  std::unique_ptr<TModeleCarriereProfesseur> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
};

// The dialog: the teacher's career edited; when validated, the copies stored by the orders in
// the dialog's transaction. True when validated and stored (the copies and flags handed back in
// sortie).
bool EditerInfosVSProfesseur(TNetBase* base, std::uint32_t professeur, TCopiesIdentiteProfesseur& sortie);

}  // namespace brevanor
