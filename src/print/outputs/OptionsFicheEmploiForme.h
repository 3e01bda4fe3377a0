#pragma once
// The timetable print dialog's own option controls on the kit: the title group, the courses to
// print, the complementary-information tree and the priority group (content tab), the grids'
// arrangement with the period choice, the grid footer and the useful hours (layout tab), and
// the footnotes (presentation tab); the only-modified box and the course display's panel for
// the data choice group. Their rules are the model of print/timetables/OptionsFicheEmploi.h;
// the frame shows them, forwards the user's clicks and entries, and sets every state without
// firing a handler. The dialog moves the groups into its tabs and gives the zone of the
// content options.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/timetables/models/OptionsFicheEmploi.h"
#include "ui/kit/windows/MessagesSkin.h"

class QFrame;
class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinMemo;
class TBVSkinRadioButton;
class TBVSkinTreeControl;
class TBVbsSkinEdit;

class TFrameImpEmploiOptions : public TBVSkinFrame {
 public:
  explicit TFrameImpEmploiOptions(QWidget* parent = nullptr);
  ~TFrameImpEmploiOptions() override;
  TCadreOptionsEmploi Modele;

  // The model's context is set by the host first; then the controls for the kind and mode,
  // the options shown, the arrangement and the tree.
  void Initialiser();
  // After the content frame's change: the group components' node follows the renderer.
  void ActualiserComposantes();
  // The hour captions of the presentation frame's hour box and of the layout frame's axis for
  // the hours shown (either frame may be none).
  void AppliquerLibellesHoraires(TFrameImpGrillePresentation* presentation, TFrameImpGrilleDisposition* disposition);
  // After the target changed: the only-modified box is the printer's.
  void AfficherEmploisModifies();
  // After the orientation changed: the arrangement pictures of the page's orientation.
  void ChargerImagesAgencement();
  // Shows the model's state without firing a handler.
  void Montrer();

  // The host's zone of the content options (in the parent of their groups): the courses to
  // print at its top, the complementary information below, for teachers the priorities
  // filling the rest under an information group of at most HauteurInfosAvecPriorite. None:
  // the host places the courses and priorities, the information group stays beside the title.
  QRect ZoneContenu;
  static constexpr int HauteurInfosAvecPriorite = 150;

  // Content tab
  TBVSkinGroupBox* GroupBoxTitre = nullptr;
  std::array<TBVSkinCheckBox*, 4> CasesComplementTitre{};  // civility, first name, capacity, discipline
  TBVSkinCheckBox *CheckBoxTitrePeriode = nullptr, *CheckBoxTitreDate = nullptr;
  QFrame* SeparateurTitre = nullptr;
  QLabel* LabelCommentaire = nullptr;
  TBVSkinMemo* MemoCommentaireAccoleAuTitre = nullptr;
  TBVSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
  TBVSkinCheckBox* CheckBoxAvecCoursAnnules = nullptr;
  QLabel *LabelPourGroupe = nullptr, *LabelPourClasse = nullptr, *LabelPourPartie = nullptr;
  std::array<TBVSkinCheckBox*, NombreFiltresCoursEmploi> CasesFiltreCours{};
  TBVSkinGroupBox *GroupBoxInfosComplementaires = nullptr, *GroupBoxPriorite = nullptr;
  TBVSkinTreeControl* TreeControlInfosComplementaires = nullptr;
  // Layout tab
  TBVSkinGroupBox* GroupBoxDispoBlocs = nullptr;
  QLabel* LabelGrillesParPage = nullptr;
  std::array<TBVFlatBoutonImage*, NombreAgencementsEmploi> BoutonsAgencement{};  // ImageGrille1X1 ...
  TBVSkinCheckBox *CheckBoxRepeterMemeGrille = nullptr, *CheckBoxMaximiserGrille = nullptr,
                  *CheckBoxSautPageChaqueRessource = nullptr, *CheckBoxGrillesSansCours = nullptr;
  QWidget* PanneauPeriodes = nullptr;
  QLabel* LabelPeriodes = nullptr;
  TBVSkinRadioButton *RadioButtonGrilleAnnee = nullptr, *RadioButtonGrillePeriode = nullptr,
                     *RadioButtonTousLesCours = nullptr, *RadioButtonCoursAnnuel = nullptr;
  TBVSkinCheckBox* CheckBoxSubstitutionFichiers = nullptr;
  QWidget* PanneauPlages = nullptr;
  QLabel* LabelPiedGrille = nullptr;
  TBVbsSkinEdit* EditPiedGrille = nullptr;
  TBVSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
  // Presentation tab
  TBVSkinGroupBox* GroupBoxRenvois = nullptr;
  std::array<TBVSkinRadioButton*, 4> BoutonsRenvois{};  // none, under each grid, after each page, at the end
  QLabel* LabelLimiteRenvois = nullptr;
  TBVSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;
  // Data choice group
  TBVSkinCheckBox* CheckBoxImpressionZOKModifie = nullptr;
  QLabel* PanelCours = nullptr;

 private:
  void Placer();
  void PlacerZoneContenu(int finCours);
  std::unique_ptr<TArbreContenuKit> arbre_;
  bool enCours_ = false;  // the texts being shown: their change handlers stay still
};

}  // namespace brevanor
