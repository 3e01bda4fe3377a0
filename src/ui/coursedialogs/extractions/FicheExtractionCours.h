#pragma once
// The course extraction dialog ("Extraction des cours"): the six lists of subjects and
// resources, the at-least counts, the characteristics, the state boxes, the placement
// properties, the sites, the two brushes with the week grid of places, and the buttons that
// replace, add to or remove from the extraction. Its rules are its model's
// (models/DialogueExtractionCours.h); the lists pick through the course sheet's choosers of the
// running course operations.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/coursedialogs/extractions/models/DialogueExtractionCours.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVMultiListes;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TZoKPanel;
class ISourceListesFicheCours;
struct TRect;

class TFicheExtractionCours : public TBVSkinFormArrondie {
 public:
  TFicheExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte, QWidget* owner = nullptr);
  ~TFicheExtractionCours() override;
  std::string NomClasse() const override { return "TFicheExtractionCours"; }
  static TFicheExtractionCours* Creer(TNetBase* base, TContexteDialoguesCours& contexte);

  TModeleExtractionCours& Modele() { return *ModeleExtraction; }
  // Shows the model: the lists' rows, the controls' states and texts, the grid.
  void ActualiserListes();
  void Actualiser();
  // The lists' gestures: list 0 (subjects) to 5 (rooms).
  void GererListe(int liste);
  void SupprimerLigne(int liste, int ligne);
  void BtnExtraireClick(std::uint8_t action);
  void BtnAnnulerClick();
  // A cell's rectangle (day column, step row) in the dialog's coordinates.
  QRect RectangleCellule(int colonne, int ligne) const;

  TBVSkinGroupBox *PanelMatiereEtRessources = nullptr, *GroupDureeEtPeriode = nullptr, *PanelEtatCours = nullptr,
                  *PanelProprietesPlacement = nullptr, *PanelSites = nullptr, *ZoKPanel1 = nullptr;
  TBVMultiListes* MultiListesExtractionCours = nullptr;
  TBVSkinRadioButton *BtnRadioAuMoinsUneRessource = nullptr, *BtnRadioToutesLesRessources = nullptr;
  QWidget* PanelNbRessourcesDetaille = nullptr;
  std::array<TBVbsSkinEdit*, 3> EditsAuMoins{};  // teachers, classes, rooms
  TBVbsSkinComboBox *ComboBoxDuree = nullptr, *ComboBoxPeriode = nullptr, *ComboBoxPonderation = nullptr;
  TBVSkinCheckBox *CheckBoxVerrouilles = nullptr, *CheckBoxPlaces = nullptr, *CheckBoxNonPlaces = nullptr,
                  *CheckBoxEchec = nullptr, *CbCoursFixes = nullptr, *CbCoursVariables = nullptr,
                  *CheckBoxDepuisListeCours = nullptr;
  QWidget* ListeParametres = nullptr;
  TBVFlatBoutonImage *BtnPlaces = nullptr, *BtnIndisponibles = nullptr;
  TBVLabel *LabelPlaces = nullptr, *LabelIndisponibles = nullptr;
  TBVCustomGrille* GrilleExtractionCours = nullptr;
  TBVSkinRadioButton *RBChevauchantPlage = nullptr, *RBDansPlage = nullptr;
  TBVbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void CreerListes();
  void CreerCriteres();
  void CreerGrille();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);
  std::unique_ptr<TModeleExtractionCours> ModeleExtraction;
  std::unique_ptr<ISourceListesFicheCours> Source;
  bool MiseAJour = false;  // the controls being set from the model
};

// The dialog run modally over the base: the course sheet's courses kept aside and shown again
// afterwards, the extraction made through the grid's extraction commands when the grid-module
// context reads that base. Answers the modal result (1 an action ran, 2 cancelled).
int OuvrirFicheExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte);

}  // namespace brevanor
