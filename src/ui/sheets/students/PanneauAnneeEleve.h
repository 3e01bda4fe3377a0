#pragma once
// The school-year panel of the student identity window, for one year kind: a title bar with
// the pencil, the single face (one student's year as labels; a double click or the pencil opens
// the year dialog) and the multiple face (lists, boxes, class, dates and the options grid, each
// change sent at once to every selected student, models/PanneauAnneeEleve.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/sheets/students/models/CadreAnneeEleve.h"
#include "ui/sheets/students/models/PanneauAnneeEleve.h"

class QWidget;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinListe;
class TChampCadre;
class TNetBase;
struct TRect;

class TFrameAnnee : public TBVSkinFrame {
 public:
  static constexpr int Largeur = 300;
  TFrameAnnee(QWidget* parent, TNetBase* base, std::uint8_t genreAnnee);
  ~TFrameAnnee() override;

  const std::uint8_t AnneeEdition;
  std::uint32_t Eleve = 0;

  void Afficher(std::uint32_t eleve);
  // The selection given (the student genre's selection in the window).
  void AfficherSelection(const std::vector<std::uint32_t>& selection);
  void Vider();
  void ActualiserTitre(bool uneSeule, bool redoublant);
  void AjusterHauteur();
  void ChargerOptionsSelection();
  void AffecterOptionSelection(std::uint32_t matiere, std::int32_t rang);
  // The edit operation of the single face: the year dialog, then the window told.
  void SurEditionAnneeEnCours();
  // The options grid's modification gesture on rank r: the subject chooser, then the assignment.
  void ModifierOption(std::int32_t rang);
  // Run after each stored change (the window refreshes its display's list).
  std::function<void()> SurActualisation;

  TModelePanneauAnnee& Modele() { return *Multi; }

  QWidget *PanelTitreAnnee = nullptr, *GroupBoxAnneeEnCours = nullptr, *GroupBoxAnneeEnCoursMultiSel = nullptr;
  TBVLabel* PuceTitreAnnee = nullptr;
  TBVbsSkinButton* BtnCrayonAnnee = nullptr;
  // The single face.
  QWidget *PanelRegimes = nullptr, *PanelStatut = nullptr, *PanelInfosTransport = nullptr, *PanelFormation = nullptr,
          *PanelOptions = nullptr, *PanelInfosScolarite = nullptr;
  TBVLabel *LabelClasseAC = nullptr, *MemoParties = nullptr, *LabelRegime = nullptr, *LabelRegimeSortie = nullptr,
           *LabelStatut = nullptr, *LabelAdhereTransport = nullptr, *LabelFormationAC = nullptr, *LabelFormation = nullptr,
           *LabelOptions = nullptr, *memoOptions = nullptr, *LabelInfosScolarite = nullptr;
  // The multiple face.
  QWidget *PanelMultiFormation = nullptr, *PanelMultiRegime = nullptr, *PanelMultiRegimeSortie = nullptr,
          *PanelMultiStatutEleve = nullptr, *PanelInfosAnneeClasse = nullptr, *PanelDatesScolarite = nullptr;
  TBVbsSkinComboBox *CBMultiFormationAC = nullptr, *CBMultiRegime = nullptr, *CBMultiRegimeSortie = nullptr,
                    *CBMultiStatutEleve = nullptr;
  TBVbsSkinButton *BtnMultiFormationAC = nullptr, *BtnMultiRegime = nullptr, *BtnMultiRegimeSortie = nullptr,
                  *BtnMultiStatut = nullptr;
  TBVSkinCheckBox *CheckBoxMultiRedoublant = nullptr, *CheckBoxMultiTransport = nullptr;
  TChampCadre* ZokPanelClasse = nullptr;
  TBVbsSkinDateEdit *PanelDebutScolarite = nullptr, *PanelFinScolarite = nullptr;
  TBVSkinListe* ListeMultiOptions = nullptr;

 private:
  TBVbsSkinComboBox* Combo(ListeAnneeMulti liste) const;
  void ChoisirItem(ListeAnneeMulti liste, int item);
  void EditerReference(ListeAnneeMulti liste);
  void EditerClasse();
  void SaisirDate(bool debut);
  void AppliquerCase(bool redoublant);
  void Empiler(QWidget* face, const std::vector<QWidget*>& rangees);
  void PeindreOption(int colonne, int ligne, TRect& rect);
  void Actualiser();
  TNetBase* Base;
  std::unique_ptr<TModelePanneauAnnee> Multi;
  TLignesAnneeEleve Lignes;
  bool EnAffichage = false;
};

}  // namespace brevanor
