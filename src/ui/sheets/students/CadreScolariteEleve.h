#pragma once
// The student schooling frame and its dialog: the date of leaving the school, the reason for
// leaving and the origin, edited on a copy of the record (models/CadreScolariteEleve.h) inside
// the frame-in-dialog shape; the rows show only with the feature setting "GestionScolarite".
#include <cstdint>
#include <memory>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/models/CadreScolariteEleve.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;

class TCadreEditScolariteEleve : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 420, Hauteur = 98;
  explicit TCadreEditScolariteEleve(QWidget* parent = nullptr);
  ~TCadreEditScolariteEleve() override;

  // The record loaded and shown; the height fitted to the rows shown. False when the student
  // does not exist.
  bool Charger(TNetBase* base, std::uint32_t eleve);
  void Afficher();
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleScolariteEleve& ModeleCadre() { return *Modele; }

  QWidget *PanelDateSortieEtab = nullptr, *PanelMotifSortieEtab = nullptr, *PanelProvenance = nullptr;
  TBVLabel *LabelDateSortieEtab = nullptr, *LabelMotifSortieEtab = nullptr, *LabelProvenance = nullptr;
  TBVbsSkinDateEdit* DateSortieEtab = nullptr;
  TBVbsSkinComboBox *CBMotifSortieEtab = nullptr, *CBProvenance = nullptr;
  TBVbsSkinButton *BtnMotifSortieEtab = nullptr, *BtnProvenance = nullptr;

 private:
  void ChoisirReference(bool motif);
  std::unique_ptr<TModeleScolariteEleve> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
};

// The dialog (titled "Information de scolarité pour %s"): false at once when the student does
// not exist; when validated, the copy stored by the student's order in the dialog's
// transaction when it was modified. True when validated and stored; copie and modifie given
// back only then.
bool EditerScolariteEleve(TNetBase* base, std::uint32_t eleve, TypeEleve& copie, bool& modifie);

}  // namespace brevanor
