#pragma once
// The subject list form's own rules, without a widget: the entry order of the creation row,
// the long title by the hosting display, the configuration button's presence, where continued
// entry stops, the head counts typed in the students-per-structure dialog, and the two default
// head counts carried to the MEFs and subjects that followed them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brevanor {

class TNetBase;

// The creation row's entry order, as column identifiers (position 1 first):
// the label, then the code when shown, then the colour, the discipline, the headcount and the
// family; a hidden code comes last (never entered).
std::array<const char*, 6> OrdreSaisieCreationMatieres(bool codeAffiche);

// The long title: the subject constraints' when the hosting display (est: whether it is the
// display of that work group, tab and display) is "ZOK" or "ZOKANNUEL", "MAT", "CONT"; else
// the list's.
const char* TitreLongListeMatieres(const std::function<bool(const char*, const char*, const char*)>& est);
// The title's configuration button: in work groups 1 and 2 outside consultation.
bool BoutonConfigurationMatieres(std::uint8_t groupe, bool consultation);

// Continued entry: the subject's value in the column is still to give (the editor stops on
// it): the default colour (CouleurMatiereDefaut), no discipline (number below 2), no relation to the shown
// family (famille 0: none shown, never stops). Other columns have no such rule (the editor
// moves one row).
bool SaisieContinueMatiere(std::string_view colonne);
bool ValeurMatiereManquante(TNetBase* base, std::uint32_t matiere, std::string_view colonne, std::uint32_t famille);

// A head count typed in the dialog: digits only, at most 3 (the text is cut in characters
// first); none for an empty or other text.
inline constexpr std::size_t ChiffresEffectifMax = 3;
std::optional<std::uint32_t> LireEffectifSaisi(std::string_view texte);

// The base's two default head counts (the settings' parameters 7 and 8).
std::uint32_t EffectifClasseDefautBase(TNetBase* base);
std::uint32_t EffectifGroupeDefautBase(TNetBase* base);

// A new default class head count: nothing when it equals the base's. Otherwise, in one base
// transaction, the MEFs whose class head count equals the former default take the new one
// (one array order), then the base's default through its own settings order (another open base
// made current for it); the first refusal is shown and the whole change rolled back. True when
// done (or nothing to do).
bool ModifierEffectifParClasseDefaut(TNetBase* base, std::uint32_t valeur);
// The same for the reduced (group) head count and the subjects' head count per group.
bool ModifierEffectifParGroupeDefaut(TNetBase* base, std::uint32_t valeur);

// The bounds of the two maximum head counts per structure as the dialog takes them.
inline constexpr std::uint32_t EffectifStructureMin = 1, EffectifStructureMax = 999;
// The answer of the pupils-per-structure dialog: each value that is not 0 and differs from the
// base's value of its own kind is applied (the whole-class one through
// ModifierEffectifParClasseDefaut, the reduced one through ModifierEffectifParGroupeDefaut);
// a value above the bound is not applied. True when one of them was applied.
bool AppliquerElevesParStructure(TNetBase* base, std::uint32_t classe, std::uint32_t reduit);

}  // namespace brevanor
