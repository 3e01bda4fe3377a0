#pragma once
// The teacher current-year frame and its dialog: the login and the password of the teacher's
// account and the classes he heads, edited on a copy of his administrative record
// (models/CadreAnneeEnCours.h) inside the frame-in-dialog shape. A password is never shown:
// "*****" when one is set, nothing otherwise; its editor opens empty.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/teachers/models/CadreAnneeEnCours.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVLabel;
class TBVSkinPanel;

class TCadreEditAnneeEnCours : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 420, Hauteur = 130;
  explicit TCadreEditAnneeEnCours(QWidget* parent = nullptr);
  ~TCadreEditAnneeEnCours() override;

  void ChargerProfesseur(TNetBase* base, std::uint32_t professeur);
  const TCopieAnneeEnCours& LireDonnees() const { return Modele->Copie; }
  void AfficherAnneeEnCours();
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleAnneeEnCours& ModeleCadre() { return *Modele; }
  // The class labels shown now.
  const std::vector<TBVLabel*>& LabelsClasses() const { return Labels; }

  TBVSkinPanel* PanelLogin = nullptr;
  TBVLabel *LabelLogin = nullptr, *LabelMotDePasse = nullptr;
  TChampCadre *ZokLogin = nullptr, *ZokMotDePasse = nullptr;
  TBVSkinPanel* PanelClasses = nullptr;
  TBVLabel* LabelTitreChangerClasses = nullptr;
  TBVbsSkinButton* BtnChangerClassesPP = nullptr;

 private:
  void FormCreate();
  void EditerLogin();
  void EditerMotDePasse();
  void ChangerClassesPP();
  std::unique_ptr<TModeleAnneeEnCours> Modele;
  std::vector<TBVLabel*> Labels;
  TTransactionCadre* Transaction = nullptr;  // the dialog's, while it runs
  TNetBase* Base = nullptr;
  friend bool EditerAnneeEnCoursProfesseur(TNetBase*, std::uint32_t, TCopieAnneeEnCours&);
};

// The dialog: when validated, the copy stored by the orders (EnvoisAnneeEnCours) in the
// dialog's transaction; true when validated and stored (the copy handed back in sortie). The
// principal-teacher classes changed meanwhile stay, even when the dialog is cancelled.
bool EditerAnneeEnCoursProfesseur(TNetBase* base, std::uint32_t professeur, TCopieAnneeEnCours& sortie);

}  // namespace brevanor
