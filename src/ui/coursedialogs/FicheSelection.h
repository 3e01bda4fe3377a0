#pragma once
// The selection dialog: one window of the run through which the other windows let the user pick
// one or several elements from a list. A caller prepares it for a kind (Preparer), replaces the
// list's columns when it wants its own, and executes it beside a screen rectangle (Executer),
// which answers 1 when the user validates and 2 when the user leaves; the caller then reads the
// selected rows (for the built-in kinds, through the session's temporary table). The decisions
// are the models' (models/SelectionDialogue.h, models/ListeSelection.h); the window shows them.
//
// The offered-resource test, the option panels with their rules and the "Nouveau" pickers are
// the hooks SurNouveau, RegleSelection and the session's fills (TRemplisseursSelection): until
// a subsystem installs one, its part of the dialog stays off.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/coursedialogs/models/OptionsSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QPainter;

namespace brevanor {

class TBVSkinListe;
class TBVSkinCheckBox;
class TBVbsSkinButton;
class TZoKPanel;
class TZoKCustomList;

class TFicheSelection : public TBVSkinFormArrondie {
 public:
  explicit TFicheSelection(QWidget* owner = nullptr);
  ~TFicheSelection() override;
  std::string NomClasse() const override { return "TFicheSelection"; }
  // The dialog built by its design over the session, the source of the fills and the
  // application (none: an application without work group, display or edited course); none is
  // owned.
  static TFicheSelection* Creer(TSessionSelection& session, ISourceSelection& source,
                                IApplicationSelection* application = nullptr);

  void Preparer(std::uint8_t genre, std::uint8_t sousGenre, bool avecVide, bool avecCours, bool avecNouveau);
  int Executer(const TRect& rectangle, std::uint32_t nombreLignes, std::function<bool()> validation,
               std::function<int(const QString&)> recherche, bool forcerNouveau, std::uint8_t masque);
  // The list's columns for the built-in kinds, each named, of a width and showing a text of
  // the row's element (its kind and number), in place of the one column of names Preparer puts.
  struct TColonneElements {
    std::string Nom;
    int Largeur = 0;
    std::function<std::string(std::uint8_t genre, std::uint32_t numero)> Texte;
    // Paints an element's cell in place of its text, over the row's background (pen and font
    // set for the row); nil: the text.
    std::function<void(QPainter& p, const TRect& cellule, std::uint8_t genre, std::uint32_t numero)> Peindre;
  };
  void RemplacerColonnes(const std::vector<TColonneElements>& colonnes);
  // Refills the list after an option changed.
  void RafraichirSelection();
  // The rows the list shows for the built-in kinds: the listed rows plus the calendar headings.
  std::uint32_t NombreLignesListe() const { return Session->Liste.NombreLignesListe(); }
  std::uint32_t NombreElementsSelectionnes() const { return Session->Liste.NombreElementsSelectionnes(); }
  bool SelectionParCalendrier() const { return Session->Liste.ParCalendrier && Session->Liste.NombreEnTetes != 0; }

  // The dialog that owns an inner list control (draw routines only know that control), and
  // the caller's number array attached to it (none when the list is not the dialog's).
  static TFicheSelection* FicheSelectionDeListe(const QWidget* liste);
  static std::vector<std::uint32_t>* TableauSelectionDeListe(const QWidget* liste);

  // The window that became active: the dialog cancels and hides unless it is a ghost or the
  // waiting window (the Ctrl state kept).
  void PerteActivation(QWidget* activee);
  void BoutonValiderClick();
  void BoutonAnnulerClick();
  // The column handler callers give to their columns: acts as BoutonValider.
  void ValiderSelectionDepuisColonne() { BoutonValiderClick(); }
  // The list's keys: Enter goes to BoutonValider when the first selected row is available; an
  // arrow keeps its step and enables BoutonValider when the row it will select is available.
  void ToucheListe(int touche);
  // Sizes the window from what it shows (the height too when asked).
  void Dimensionner(bool hauteur);

  // The dialog's state.
  std::function<int(const QString&)> Recherche;
  std::function<bool()> Validation;
  std::function<void()> NotificationSelection;
  std::function<void()> RafraichissementRemplace;
  bool ParseurActif = false;
  std::int32_t PasFleche = 0;
  std::int32_t LargeurForcee = 0;
  bool AvecNouveau = false, AvecVide = false, AvecCours = false, Diagnostic = false, PanneauContraintes = true,
       LegendeVisible = true;
  std::uint8_t SousGenre = 0;
  // The caller's number array (owned by the caller; cleared by each preparation).
  std::vector<std::uint32_t>* TableauAppelant = nullptr;
  // The elements (the row's genre and number) selected when the dialog opens, so that a
  // caller offers a current choice; cleared by each preparation.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Preselection;
  // The hooks of the later parts: the "Nouveau" button's creation of an element of the
  // sub-kind, and the rules that keep the selection coherent (none: the button is disabled,
  // every selection stands).
  std::function<void(std::uint8_t sousGenre)> SurNouveau;
  std::function<void()> RegleSelection;
  // The option panels above and below the list (their places and states are the model's,
  // models/OptionsSelection.h) and the selection rules, which RegleSelection runs.
  TZoKPanel *PanelContraintesRessource = nullptr, *PanelContraintesDetaillees = nullptr, *PanelMEF = nullptr,
            *PanelCheckBoxAffectation = nullptr, *PanelSTSWEB = nullptr, *PanelModalite = nullptr;
  class TBVSkinRadioButton *RBSansContraintes = nullptr, *RBAvecContraintes = nullptr, *BtnTotalementLibre = nullptr,
                           *BtnPartiellementLibre = nullptr, *RBTout = nullptr, *RBSelection = nullptr;
  class TBVFlatBoutonImage* BtnLegende = nullptr;
  // The constraint boxes in the order of TCaseContrainte, each with its marker.
  TBVSkinCheckBox* CasesContraintes[11] = {};
  QWidget* MarqueursContraintes[11] = {};
  TBVSkinCheckBox *CheckBoxMef = nullptr, *CBoxSTSWEB = nullptr, *CBConformeCoEnseignement = nullptr;
  class TBVLabel *LabelLegendeMEFConforme = nullptr, *LabelLegendeMEFNonConforme = nullptr,
                 *LabelTitreAffectation = nullptr, *LabelExportMorvane = nullptr;
  QWidget* BarreMEF = nullptr;
  QWidget *CarreMEFConforme = nullptr, *CarreMEFNonConforme = nullptr;  // the legend's colour squares
  // Shows, places and captions the panels for the current kind.
  void DisposerOptions();
  // Ticks the constraint boxes and the constraint choice from the kind's admitted set.
  void InitialiserContraintes();
  void BtnLegendeClick();
  void ActualiserHintBtnLegende();
  // The rules over the list's selection (the hook RegleSelection), and the list's request
  // before it adds a row with Shift or Ctrl.
  void ReglesDeSelection();
  bool RequeteAjoutSelection(std::uint32_t ligne);
  // What the panels take above and below the list.
  int HauteursOptions() const { return HauteursPanneauxOptions; }
  // The correspondence with the administration's classes (kind 11): the choice (0 create,
  // 1 ignore, 2 match) and its controls; the replacement period box hosted in the list.
  std::uint8_t ChoixCorrespondance = 2;
  TZoKPanel *PanelCorrespondance1 = nullptr, *PanelCorrespondance2 = nullptr;
  class TBVSkinRadioButton *RadioButtonCreer = nullptr, *RadioButtonIgnorer = nullptr,
                           *RadioButtonCorrespondance = nullptr, *RadioButtonNomZOK = nullptr,
                           *RadioButtonNomGEP = nullptr;
  TBVSkinCheckBox* CBClassesZOKSansCorrespondance = nullptr;
  class TBVbsSkinComboBox* ComboPeriodeRemplacant = nullptr;
  void ChoisirCorrespondance(std::uint8_t choix);
  // The click handler the pole windows install on the list (kinds 12 and 13): the marks of
  // the session's marked set.
  void MarquerPoleSurClic(std::uint32_t ligne);
  // "Nouveau", the class-part picker and the course-period chooser (ChoixSelection.cpp):
  // InstallerChoix gives the dialog its "Nouveau" and the session's fills; the picker answers
  // whether the user validated its ticks; the chooser acts on ChoixPeriodes.
  void InstallerChoix();
  void BoutonNouveauClick();
  void ReinitialiserLignes(std::uint32_t nombreLignes, std::uint32_t ligneCourante);
  bool ChoisirPartiesDeClasse(QWidget* controle);
  void AjouterEnleverPeriodeAuCours(TBVSkinListe* liste, bool demandeModification, int ligne, int colonne);
  std::shared_ptr<struct TChoixPeriodesSelection> ChoixPeriodes;

  TBVSkinListe* ListeSelection = nullptr;
  TBVSkinCheckBox* CheckBoxExtrait = nullptr;
  TZoKPanel* PanelBoutons = nullptr;
  TBVbsSkinButton *BoutonNouveau = nullptr, *BoutonAnnuler = nullptr, *BoutonValider = nullptr;

  TSessionSelection* Session = nullptr;
  ISourceSelection* Source = nullptr;
  IApplicationSelection* Application = nullptr;

 protected:
  void Activer(bool actif) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Dessiner();
  void Disposer();
  void Remplir();
  void PeindreLigne(TZoKCustomList* liste, int ligne, int etat, TRect& rect, const TColonneElements& colonne);
  void SelectionChangee();
  TContexteSelection ContexteRemplissage() const;
  // In consultation (outside the extraction, unless the planning is open and the mask allows
  // it) the list's keys only keep the arrow step.
  bool EvenementsListeActifs() const;
  bool DesactivationDetachee = false;
  bool Execution = false;
  void DessinerPanneaux();
  void PreparerPanneaux();
  int HauteursPanneauxOptions = 0;
  TDispositionContraintes DispositionContraintes;  // of the detailed constraint boxes, as last laid out
  bool ReglesEnCours = false;
};

}  // namespace brevanor
