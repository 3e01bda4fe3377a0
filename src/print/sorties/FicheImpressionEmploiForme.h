#pragma once
// The timetable print dialog on the kit: the data choice and target groups at the top; the
// content, layout, presentation, page and e-mail tabs, into whose group boxes the grid frames'
// panels and the dialog's own option groups move; week by week the week control with the
// period label and the periods button; the preview and print buttons. Its rules are the model
// of print/timetables/FicheImpressionEmploi.h; the dialog wires the frames' notifications, runs
// the report on its target with the options in their run form, and saves its options at
// closing. The program makes it by class name (EnregistrerFicheImpressionEmploi): its mode then
// comes from its print definition's codes, and it owns its report and the mode's targets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/sorties/FicheImpressionPlanning.h"
#include "print/sorties/RapportListeZOK.h"
#include "print/timetables/CadresEmailEmploi.h"
#include "print/timetables/FicheImpressionEmploi.h"
#include "print/timetables/SourceCadresGrille.h"
#include "ui/kit/controls/Panneaux.h"

class QLabel;

namespace brevanor {

class TBVSkinGroupBox;
class TBVbsSkinButton;
class TBVbsSkinPageControl;
class TBVbsSkinTabSheet;
class TFrameEnTeteEmail;
class TFrameImpEmploiOptions;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleContenu;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class ISourcesRessourcesImp;
class TImprimableEmploi;
class TListeCibleRapport;
class TNetBase;
class TObjetDomaine;
class TRapport;

// What the dialog prints with (not owned): the report holding the timetable printable, its
// targets, the resources of the data choice and the base's view for the frames.
struct TEnvironnementFicheEmploi {
  TRapport* Rapport = nullptr;
  TImprimableEmploi* Imprimable = nullptr;
  TListeCibleRapport* Cibles = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;
  ISourceCadresGrille* SourceCadres = nullptr;
  // The preview of a run (the report begun on its target): whether it printed.
  std::function<bool(TRapport&)> Apercu;
  // A message box with an OK button; none: the kit's.
  std::function<void(const std::string&)> Message;
  // The recipients dialog of an e-mail run: false when cancelled.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
  // The base the resources are read from (may be none): the teaching teams of the e-mail run.
  TNetBase* Base = nullptr;
  // The school year's first and last days and its fortnights, for the week control.
  double PremierJour = 0, DernierJour = 0;
  TQuinzainesImp Quinzaines;
  // The period selection window over its model: true when closed with OK; none: the kit's.
  std::function<bool(TModeleSelectionPeriodes&)> ChoisirPeriodes;
};

// What the program gives the dialog it makes by class name ("TFicheImpressionEmploi"): what
// every grid print dialog is made with (the print context, the current base, the print
// preferences, the current display's genre, the resource lists of the open displays: none,
// nothing can be listed and the dialog refuses to open; the printer), then the publication
// folder and the option set of a name (the course display's settings).
struct TFabriqueFicheEmploi : TFabriqueFichePlanning {
  std::function<std::string()> DossierPublication;
  std::function<TProprietes*(const std::string&)> ProprietesParNom;
};
// Registers the window class with the kit; an empty maker (no context) takes it out.
void EnregistrerFicheImpressionEmploi(TFabriqueFicheEmploi fabrique);

// The base's periods as the period label and the period selection see them.
std::vector<TPeriodeFicheEmploi> PeriodesFicheEmploi(TNetBase* base);
// The school year of the base for the dialog: its periods, the dates of a run of weeks from
// the first open day of the first week to the last open day of the last, the first and last
// days and the fortnights of the week control.
void AnneeFicheEmploi(TNetBase* base, TModeleFicheImpressionEmploi& modele, TEnvironnementFicheEmploi& environnement);

struct TPropresFicheEmploi;

class TFicheImpressionEmploi : public TBVSkinFormImpression {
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

  TFrameImpGrilleChoixDonnees* ChoixDonnees = nullptr;
  TFrameImpGrilleCible* Cible = nullptr;
  TBVbsSkinPageControl* Pages = nullptr;
  TBVbsSkinTabSheet *OngletContenu = nullptr, *OngletDisposition = nullptr, *OngletPresentation = nullptr,
                    *OngletPage = nullptr, *OngletEmail = nullptr;
  // The e-mail header in the e-mail tab, shown with the e-mail target.
  TFrameEnTeteEmail* EnTeteEmail = nullptr;
  TFrameImpGrilleContenu* Contenu = nullptr;
  TFrameImpGrilleDisposition* Disposition = nullptr;
  TFrameImpGrillePresentation* Presentation = nullptr;
  TFrameImpGrillePage* Page = nullptr;
  TFrameImpEmploiOptions* Options = nullptr;
  TBVbsSkinButton *BoutonApercu = nullptr, *BoutonImprimer = nullptr, *BoutonFermer = nullptr;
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
