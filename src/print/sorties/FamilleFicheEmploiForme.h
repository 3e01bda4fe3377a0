#pragma once
// What the timetable print dialogs on the kit share: their frames (data choice and target, the
// content, layout, presentation, page and e-mail tabs with the grid frames, the e-mail header
// and the options frame), their saved parts read each on its own and written back, the
// resources of the data choice, and the actions of a run over the report, its targets and the
// preview.
#include <QRect>
#include <cstdint>

#include "print/sorties/FicheImpressionEmploiForme.h"

class QWidget;

namespace brevanor {

class IServicesRapportListe;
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
