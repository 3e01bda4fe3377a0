#pragma once
// What the wishes display shows of its rows: the people its rows are filled for, the text of a
// cell, the level a wish column stands for, the column widths and the width the display asks
// by display size (1 to 7). The layout and the quick entry are models/SouhaitsRencontre.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/models/SouhaitsRencontre.h"

namespace brevanor {

class TNetBase;

// The guardians of the students by the guardian option (1 the first, 2 the second, 3 both),
// each once, in the students' order.
std::vector<std::uint32_t> ResponsablesElevesSelonOption(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                                         std::uint8_t option);

// The level of a wish column ("ColVoeuFacultatif" 0 ... "ColVoeuPasRencontre" 3); -1 for
// another column.
std::int32_t NiveauColonneSouhait(std::string_view colonne);
// The wish a row shows and edits in the layout: the teacher's in the teacher layout, else the
// family's.
std::uint8_t SouhaitAffiche(const TypeLigneRencontre& l, const TDispositionSouhaitsRencontre& d);
// The text of a row's cell (empty for the wish level columns, drawn as marks).
std::string TexteCelluleSouhaits(TNetBase* base, const TypeLigneRencontre& l, std::string_view colonne);

// The hint of a row's cell: the guardians' civility and names, the student's name and first
// name, the wish's text, the teacher's name, the subject's code, the class; empty elsewhere.
std::string HintCelluleSouhaits(TNetBase* base, const TypeLigneRencontre& l, std::string_view colonne);
// The hint of a column's titles: the two wish columns' and the four quick-entry levels'
// explanations; empty for the other columns.
std::string HintTitreSouhaits(std::string_view colonne);

// The width of a column at display size s (1 to 7; out of range taken to the nearest), and the
// width the display asks.
int LargeurColonneSouhaits(std::string_view colonne, const TDispositionSouhaitsRencontre& d, int taille);
int LargeurNecessaireSouhaits(const TDispositionSouhaitsRencontre& d, int taille);
// The title's font size by display size 1 to 7 (sizes out of range are brought within).
int TaillePoliceTitreSouhaits(int taille);

// The main-teacher line of a student's wishes: empty without a main teacher of the student's
// class; "professeur principal" and the teacher; with a second one "professeurs principaux",
// both joined by "et".
std::string TexteProfesseursPrincipauxSouhaits(TNetBase* base, std::uint32_t eleve);

}  // namespace brevanor
