#pragma once
// The student school-year frame and its dialog: training, repeat, regime, exit regime, status,
// school transport, class of the previous year, dates of schooling, and the twelve numbered
// options of the year in a list at the right, edited on copies (models/CadreAnneeEleve.h)
// inside the frame-in-dialog shape; the rows shown follow the year kind and the feature
// settings.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/models/CadreAnneeEleve.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVSkinCheckBox;
class TBVSkinListe;

class TCadreEditAnneeEleve : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 620, Hauteur = 300;
  explicit TCadreEditAnneeEleve(QWidget* parent = nullptr);
  ~TCadreEditAnneeEleve() override;

  // The student and options loaded and shown, the rows of the year kind and the settings
  // shown, the frame sized around them. False when the student does not exist.
  bool Charger(TNetBase* base, std::uint32_t eleve, const TOptionsEleve& options, std::uint8_t genreAnnee,
               std::int32_t nombreOptions = TModeleAnneeEleve::NombreOptionsParDefaut);
  void Afficher();
  TEtatValidation& EtatValidation() { return Modele->Validation; }
  TModeleAnneeEleve& ModeleCadre() { return *Modele; }
  // The option of rank r edited as the list's modification gesture does it: Validate enabled,
  // then the subject chooser.
  void ModifierOption(std::int32_t rang);

  QWidget *PanelGauche = nullptr, *PanelFormation = nullptr, *PanelRegime = nullptr, *PanelRegimeSortie = nullptr,
          *PanelStatut = nullptr, *PanelInfosAnneeClasse = nullptr, *PanelDatesScolarite = nullptr;
  TBVLabel *LabelFormationAC = nullptr, *LabelRegime = nullptr, *LabelRegimeSortie = nullptr, *LabelStatut = nullptr,
           *LabelInfoAnneeClasse = nullptr, *LabelDebutScolarite = nullptr, *LabelFinScolarite = nullptr;
  TBVbsSkinComboBox *CBFormationAC = nullptr, *CBRegime = nullptr, *CBRegimeSortie = nullptr, *CBStatut = nullptr;
  TBVbsSkinButton *BtnFormationAC = nullptr, *BtnRegime = nullptr, *BtnRegimeSortie = nullptr, *BtnStatut = nullptr;
  TBVSkinCheckBox *CBEleveRedoublant = nullptr, *CBEleveAdhereTransport = nullptr;
  TChampCadre* ZokPanelClasse = nullptr;
  TBVbsSkinDateEdit *PanelDebutScolarite = nullptr, *PanelFinScolarite = nullptr;
  TBVSkinListe* BVListeOptions = nullptr;

 private:
  void ChoisirReference(TModeleAnneeEleve::Reference genre);
  void EditerClasse();
  void PeindreOption(int colonne, int ligne, TRect& rect);
  std::vector<QWidget*> Rangees() const;
  std::unique_ptr<TModeleAnneeEleve> Modele;
  TNetBase* Base = nullptr;
  bool EnAffichage = false;
};

// The dialog (titled after the year kind and the student): false at once when the student
// does not exist; when validated, the options' difference and the modified record stored by
// their orders in the dialog's transaction (EnvoisAnneeEleve), everything rolled back on the
// first refusal. True when validated and stored; the copy, the flag and the difference are
// given back only then.
bool EditerAnneeEleve(TNetBase* base, std::uint32_t eleve, const TOptionsEleve& options, std::uint8_t genreAnnee,
                      std::int32_t nombreOptions, TypeEleve& copie, bool& modifie, TChangementsOptions& changements);

}  // namespace brevanor
