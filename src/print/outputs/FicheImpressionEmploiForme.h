#pragma once
// The timetable print dialog on the kit: the data choice and target groups at the top; the
// content, layout, presentation, page and e-mail tabs, into whose group boxes the grid frames'
// panels and the dialog's own option groups move; week by week the week control with the
// period label and the periods button; the preview and print buttons. Its rules are the model
// of print/timetables/FicheImpressionEmploi.h; the dialog wires the frames' notifications, runs
// the report on its target with the options in their run form, and saves its options at
// closing. The program makes it by class name (EnregistrerFicheImpressionEmploi): its mode then
// comes from its print definition's codes, and it owns its report and the mode's targets.
#include <memory>
#include <string>
#include <vector>

#include "print/outputs/FamilleFicheEmploiForme.h"

class QLabel;

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TObjetDomaine;
class IEnvoiEmailEmploi;

// What the program gives the dialog it makes by class name ("TFicheImpressionEmploi"): what
// every grid print dialog is made with (the print context, the current base, the print
// preferences, the current display's genre, the resource lists of the open displays: none,
// nothing can be listed and the dialog refuses to open; the printer), then the publication
// folder with its index page's name (none: "index.html") and the option set of a name (the
// course display's settings), and the mail sender (none: no e-mail target).
struct TFabriqueFicheEmploi : TFabriqueFichePlanning {
  IEnvoiEmailEmploi* Envoi = nullptr;  // not owned
  std::function<std::string()> DossierPublication;
  std::function<std::string()> IndexPublication;
  std::function<TProprietes*(const std::string&)> ProprietesParNom;
};
// Registers the window class with the kit; an empty maker (no context) takes it out.
void EnregistrerFicheImpressionEmploi(TFabriqueFicheEmploi fabrique);

// The school year of the base for the dialog: its periods and weeks, the dates of a run of
// weeks, the first and last days and the fortnights of the week control.
void AnneeFicheEmploi(TNetBase* base, TModeleFicheImpressionEmploi& modele, TEnvironnementFicheEmploi& environnement);

struct TPropresFicheEmploi;

class TFicheImpressionEmploi : public TBVSkinFormImpression, public TCadresFicheEmploi {
 public:
  TFicheImpressionEmploi(TModeleFicheImpressionEmploi modele, TEnvironnementFicheEmploi environnement,
                         QWidget* owner = nullptr);
  ~TFicheImpressionEmploi() override;
  // The dialog made and designed (rounded windows are made in two steps).
  static std::unique_ptr<TFicheImpressionEmploi> Creer(TModeleFicheImpressionEmploi modele,
                                                       TEnvironnementFicheEmploi environnement);
  std::string NomClasse() const override { return "TFicheImpressionEmploi"; }

  TModeleFicheImpressionEmploi Modele;
  TEnvironnementFicheEmploi Environnement;
  // What the dialog made for itself when the program opened it by class name (its report,
  // targets and services), built at its first showing from its print definition's codes.
  std::unique_ptr<TPropresFicheEmploi> Propres;

  // Builds the frames on the options (the saved ones read first).
  void Afficher();
  // The preview (true) or the print button.
  TIssueRunFicheEmploi Lancer(bool apercu);
  // The options back into the property set, as at closing.
  void Enregistrer();

  // The page preview in the layout tab: the sheet, its margins and marks, the grids per page
  // with the days printed.
  TBVSkinImpressionPrevi* Visualisation = nullptr;
  // The preview redrawn on the options: the day labels, the grids across and down, the page
  // frame's margins, footer and marks.
  void ActualiserApercu();
  // The page geometry changed: the preview's sheet in millimetres, then the preview.
  void PageChangee();
  // The body at the client area, holding every control.
  QWidget* Corps = nullptr;
  QWidget* PanneauAxes = nullptr;  // the layout frame's axes in their group
  // The groups of the top and of the tabs that hold the frames' panels and the options' groups.
  TBVSkinGroupBox *GroupBoxChoixDonnees = nullptr, *GroupBoxCible = nullptr, *GroupBoxIndisponibilites = nullptr,
                  *GroupBoxInfosCours = nullptr, *GroupBoxAxes = nullptr, *GroupBoxOrientation = nullptr,
                  *GroupBoxPlageAImprimer = nullptr, *GroupBoxPolice = nullptr, *GroupBoxHoraires = nullptr,
                  *GroupBoxLignesGrille = nullptr, *GroupBoxCouleurs = nullptr;
  // Week by week: the week control, the period label and the periods button.
  TBVSkinGroupBox* GroupBoxDefinitionPeriode = nullptr;
  QLabel *LabelTitrePeriodes = nullptr, *LabelPeriodes = nullptr;
  TBVbsSkinButton* BtnPeriode = nullptr;
  TObjetDomaine* DomaineImpression = nullptr;
  // The periods button: the chosen periods' weeks become the weeks printed.
  void ChoisirPeriodes();
  // The weeks chosen in the week control.
  void ChoisirSemaines(const TypeDomaineHebdomadaire& semaines);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void CibleChangee();
  void Dessiner();
  void PreparerPropres();
  void Disposer();
  void PlacerOnglets(int largeur, int hauteur);
  void DessinerSemaines();
  void PreparerDomaine();
  void ActualiserSemaines();
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  bool affiche_ = false, enregistre_ = false;
  bool cadresPrets_ = false;  // every frame set up: the target's changes reach the layout
};

}  // namespace brevanor
