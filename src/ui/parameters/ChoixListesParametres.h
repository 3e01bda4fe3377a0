#pragma once
// The parameter choice lists that other windows open: an alternation, a weighting, an election
// modality or a discipline picked in the common selection dialog beside a screen rectangle, and
// a travel duration picked in the kit's choice list over it (models/ChoixParametres.h). On
// success the chosen record is the current record of its table.
#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace brevanor {

class TNetBase;
struct TRect;

// The dialog's modal result: 1 when a row was chosen (its record current), 2 otherwise.
int ChoisirAlternance(TNetBase* base, bool avecAucune, const TRect& rectangle);
// The rows the caller prepared (a weighting, 0 for none, and its flag), in the coloured form
// when asked; with a row chosen, its weighting (0: none).
int ChoisirPonderation(TNetBase* base, const std::vector<std::pair<std::uint32_t, bool>>& lignes, bool couleurs,
                       const TRect& rectangle, std::uint32_t& ponderation);
// True with the code (0 to 5) of the row chosen.
bool ChoisirModaliteDElection(std::uint8_t& code);
// Beside the control (none: over the screen's work area); true when a discipline was chosen.
bool ChoisirDiscipline(TNetBase* base, QWidget* controle);
// 0 cancelled, 1 the same duration, 4 changed, 2 refused (the refusal shown).
int SaisirDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, const TRect& rectangle);

}  // namespace brevanor
