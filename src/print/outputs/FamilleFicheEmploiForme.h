#pragma once
// What the timetable print dialogs on the kit share: their frames (data choice and target, the
// content, layout, presentation, page and e-mail tabs with the grid frames, the e-mail header
// and the options frame), their saved parts read each on its own and written back, the
// resources of the data choice, and the actions of a run over the report, its targets and the
// preview.
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/outputs/FicheImpressionPlanning.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/models/CadresEmailEmploi.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/controls/Panneaux.h"

class QWidget;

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


class IServicesRapportListe;
class TBVSkinImpressionPrevi;
class TOptionsImprimableEmploi;
class TProprietes;
class TTableRessourcesImp;

struct TCadresFicheEmploi {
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

  // Made on the window: the data choice and target frames in their places, the tabs in theirs
  // with the grid frames and the options frame in the content tab.
  void CreerCadres(QWidget* fenetre, QRect choix, QRect cible, QRect pages);
  // The preview, print and close buttons, right-aligned on the line at y, each that wide: the
  // first two run lancer (true: the preview), the last closes the window.
  void CreerBoutons(QWidget* fenetre, int y, int largeurFenetre, int largeur,
                    const std::function<void(bool apercu)>& lancer);
  // The e-mail header over the e-mail target's options (none without that target), which first
  // take the dialog's default texts for its print kind.
  void PreparerEnTeteEmail(TListeCibleRapport& cibles, const TModeleFicheImpressionEmploi& modele);
  // The options frame over the report's options, the printable's and the other frames' rules;
  // its changes redraw the preview.
  void LierOptions(TRapport& rapport, TOptionsImprimableEmploi& options, std::function<void()> surApercu);
};

// The saved parts of a dialog: the report's options, the targets' options, the model's keys
// and the e-mail header's (when it is bound to e-mail options).
struct TPartiesFicheEmploi {
  TRapport& Rapport;
  TListeCibleRapport& Cibles;
  TModeleFicheImpressionEmploi& Modele;
  TFrameEnTeteEmail& EnTete;
};
// Each part read on its own: a node missing from the set leaves that part at its defaults.
void LirePartiesFicheEmploi(TProprietes& sac, const TPartiesFicheEmploi& parties);
// The set emptied, then every part written.
void EcrirePartiesFicheEmploi(TProprietes& sac, const TPartiesFicheEmploi& parties);

// The page preview of a timetable dialog: the sheet of the report's paper, its longer side
// across in landscape and down in portrait, with the grids across and down the user set.
void MontrerApercuFicheEmploi(TBVSkinImpressionPrevi& apercu, const TRapport& rapport,
                              const TOptionsImprimableEmploi& options);

// The recipients of an e-mail run: for groups, classes and parts the e-mail options first get
// each chosen resource with its teaching team's teachers over the weeks printed (a class's parts
// while the course filter prints them); then the environment's recipients dialog, else the
// kit's (students and guardians unless the print is of teachers). False when cancelled or
// without e-mail options.
bool ChoisirDestinatairesFicheEmploi(QWidget* fenetre, const TEnvironnementFicheEmploi& environnement,
                                     const TModeleFicheImpressionEmploi& modele, std::uint8_t choix,
                                     TFrameImpGrilleCible& cible, std::uint8_t filtreCours);

// The pairs of the data choice for the display genre.
TTableRessourcesImp RessourcesChoisiesFicheEmploi(const TEnvironnementFicheEmploi& environnement, std::uint8_t genre,
                                                  std::uint8_t choix);

// A run's actions: the environment's message box (else the kit's over the window), the services'
// wait box as the report's progress (when services are given; closed by TFinPatienceFicheEmploi),
// the chosen resources handed to the grids, the target's run or the preview (the report begun on
// its target and ended in every case, the wait box closed first, the copies synchronised after
// it), the report's handler of print errors. The recipients and the recording are the dialog's.
TActionsRunFicheEmploi ActionsRunFicheEmploi(QWidget* fenetre, const TEnvironnementFicheEmploi& environnement,
                                             std::uint8_t genre, const TFrameImpGrilleChoixDonnees& choix,
                                             TFrameImpGrilleCible& cible, bool apercu,
                                             IServicesRapportListe* services = nullptr);
// Closes the wait box of a run and lets the report go of it, on every exit of the run.
struct TFinPatienceFicheEmploi {
  TRapport& Rapport;
  IServicesRapportListe* Services;
  ~TFinPatienceFicheEmploi();
};

}  // namespace brevanor
