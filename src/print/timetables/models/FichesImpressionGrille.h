#pragma once
// What the grid print dialogs share without a window: what they keep besides their options
// (the tab shown, the data choice, the target), read back key by key from their property bag
// and written whole at closing, and the run of their report under a wait box, as a preview or
// a print on the current target.
#include <cstdint>
#include <functional>

#include "print/framework/ImpressionContexte.h"

namespace brevanor {

class IServicesRapportListe;
class TImprimable;
class TListeCibleRapport;
class TProprietes;
class TRapport;

struct TEtatFicheGrille {
  std::int32_t NumeroOnglet = 0;  // 0 to 3
  std::uint8_t ChoixDonnees = 0;  // 0 selection, 1 extraction, 2 all
  std::uint8_t Cible = 1;         // the printer (1) or the PDF files (3)
};

// Each present part read on its own: a node missing or not a bag, or a value of another kind or
// out of its bounds, leaves that part as it was and the others are read. Whether the report's
// options were stored ("OptionsRapport"): false the first time.
bool LireFicheGrille(TProprietes& sac, TRapport& rapport, TImprimable& imprimable, TListeCibleRapport& cibles,
                     TEtatFicheGrille& etat, bool avecChoixDonnees);
// The bag emptied, then the report's options, the targets' parameters and the state written.
void EcrireFicheGrille(TProprietes& sac, TRapport& rapport, TListeCibleRapport& cibles, const TEtatFicheGrille& etat,
                       bool avecChoixDonnees);

// The sheet of the report's paper in millimetres for the page preview: the longer side across in
// landscape, down in portrait.
void PageApercuFicheGrille(const TRapport& rapport, bool& paysage, double& largeur, double& hauteur);

// The preview (apercu) or the print of the report on its target `cible` under a wait box:
// whether the dialog closes (printed, from the preview or directly). `preparer` runs what it is
// given between the run's values and the user's (set before, put back after, whatever ends
// it). A failure the report's handler shows is its own; any other is raised again.
bool LancerRapportGrille(TRapport& rapport, TListeCibleRapport& cibles, std::uint8_t cible, bool apercu,
                         IServicesRapportListe& services, const TAfficherMessageImp& afficher,
                         const std::function<bool(const std::function<bool()>&)>& preparer);

}  // namespace brevanor
