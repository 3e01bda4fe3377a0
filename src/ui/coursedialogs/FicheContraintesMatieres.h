#pragma once
// The subject constraints window: at the left the subjects B linked to the selected subject A,
// at their right the classes with one column per constraint kind (the red cross of a mark
// column, the hours of an hour column, "-" without). A click in a mark cell sets or removes
// that constraint for the class, a click in a title sorts on its column, a click in the entry
// row applies a column to all classes or to the selected ones; the creation row of the
// subjects adds subjects B and their deletion removes every constraint of the pair. On a base
// open for consultation only nothing can be changed. The decisions and every change are the
// model's (models/ContraintesMatieres.h).
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/coursedialogs/models/ContraintesMatieres.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TZoKCustomList;
class TNetBase;

class TFicheContraintesMatieres : public TZoKPanel {
 public:
  // consultation: the base is open for consultation only (a read-only base is too).
  // codesMatieres: the base shows subject codes (the subjects' list gets a code column).
  TFicheContraintesMatieres(TNetBase* base, TEtatContraintesMatieres& etat, bool consultation = false,
                            QWidget* parent = nullptr, bool codesMatieres = false);

  // The window becomes the subject work area's current display: the subject list of the
  // selections keeps one subject A at a time, and the window is refreshed.
  void Entrer(bool unSujet);
  // It stops being the current display: the subject list gets its multi-selection back, the
  // subjects B and the classes' rows are forgotten and the classes' list is hidden.
  void Sortir();
  // The font size and row height of the display's size level, for both lists.
  void AppliquerDisposition(const TInfosDisposition& disposition);

  // Fills both lists for the state's subject A (unSujet: exactly one subject A is selected).
  void Actualiser(bool unSujet);
  // The subject B of a data row chosen in the subjects' list.
  void ChoisirMatiereB(int ligne);
  // A click at a point of the classes' list (its own coordinates).
  void ListeClassesMouseUp(int x, int y);
  // The list's column name of a 0-based constraint column.
  static std::string NomColonne(std::size_t colonne);
  // The creation row's click: the subjects chosen become subjects B of A.
  void AjouterMatieresBChoisies(const TRect& ancre);
  // The deletion of the selected subjects B, after the confirmation.
  void SupprimerMatieresBSelectionnees();
  // The classes' selection changed: the model's selected classes follow it.
  void SelectionClassesChangee();
  // The width the window needs: both lists and the gap between them.
  int LargeurNecessaire() const;
  bool EnConsultation() const { return Consultation; }
  bool AvecCodes() const { return CodesMatieres; }

  // The display's name shown in the classes' title after the pair.
  std::string NomAffichage;

  // The hour entry over a cell (screen rectangle) of an hour column: the value chosen, -1 when
  // cancelled. The application's duration picker unless replaced.
  std::function<int(std::size_t colonne, std::uint32_t courant, const TRect& ancre)> SaisirHeures;
  // The hour entry of the entry row, for many classes: the value (-1 when cancelled) and
  // whether it applies to the selected classes only (preset to whether classes are selected);
  // ChoisirMaximumHoraireClasses unless replaced.
  std::function<int(std::size_t colonne, bool& surSelection)> SaisirHeuresClasses;
  // The subjects to add as subjects B, chosen beside the creation cell (screen rectangle);
  // the application's selection dialog of the subjects unless replaced.
  std::function<std::vector<std::uint32_t>(const TRect& ancre)> ChoisirMatieres;

  TBVSkinListe* ListeMatieresB = nullptr;
  TBVSkinListe* ListeClasses = nullptr;
  TBVLabel* Message = nullptr;      // "choose a subject A / B"
  TBVSkinPanelTitre* TitreMatieresB = nullptr;
  TBVLabel* SousTitre = nullptr;
  TBVSkinPanelTitre* TitreClasses = nullptr;
  QImage Croix, Crayon;
  // The fixed rows: the subjects' title and creation row, the classes' group headers, titles
  // and entry row; the creation and entry rows only outside consultation.
  int LignesFixesMatieres = 2;
  int LignesFixesClasses = 3;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void PeindreMatiere(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreClasse(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitreClasse(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);

  void ApresModification();
  void ActualiserTitres();

  TNetBase* Base;
  TEtatContraintesMatieres& Etat;
  bool Consultation;
  bool CodesMatieres;
  // The subject list of the selections whose multi-selection Entrer took away.
  QPointer<TBVSkinListe> ListeMatieresA;
};

// The top of the hour entry for many classes: assign the value to the selected classes or to
// all of them; the first is checked when classes are selected, else disabled.
class TCadreDureeClasses : public TBVSkinFrame {
 public:
  explicit TCadreDureeClasses(bool selectionPossible, QWidget* parent = nullptr);
  TBVLabel* LabelAffecter = nullptr;
  TBVSkinRadioButton* RadioSelection = nullptr;
  TBVSkinRadioButton* RadioToutes = nullptr;
};
// The hour entry for many classes: the duration choice of the column's kind (from one step to
// a day's steps minus one, "none" for 0) under that frame; -1 when cancelled. surSelection
// comes in as whether classes are selected and goes out as the frame's choice.
int ChoisirMaximumHoraireClasses(TNetBase* base, std::size_t colonne, bool& surSelection, const TRect& ancre);

// The quick-entry dialog of a mark column: assign to or remove from all classes or the selected
// ones; the choices offered and preset are the model's (PreparerSaisieRapide).
class TFicheSaisieRapideContrainte : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieRapideContrainte(TSaisieRapideContrainte saisie, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheSaisieRapideContrainte"; }
  static TFicheSaisieRapideContrainte* Creer(TSaisieRapideContrainte saisie);

  TSaisieRapideContrainte Saisie;
  std::array<TBVSkinRadioButton*, 4> RB{};
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
};

// Opens the quick entry for a column, modal; validated, its choice is applied. True when
// validated.
bool OuvrirSaisieRapide(TNetBase* base, TEtatContraintesMatieres& etat, std::size_t colonne);

}  // namespace brevanor
