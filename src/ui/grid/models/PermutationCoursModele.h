#pragma once
// The rules of the course permutation dialog that need no window: the week kind each course
// takes at the other's place, the lock state it keeps, the questions the swap asks (locked,
// split and room-losing courses), the texts and colours of the course sheets' lines from the
// diagnostics each course would have after the swap, the diagnostic marks of the second
// column, and the sharing of the dialog's height between its two sheets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The week kind a course of kind `propre` takes at the place of a course of kind `autre`:
// the other's, unless either runs every week (2), when it keeps its own.
constexpr std::uint8_t PeriodeApresPermutation(std::uint8_t propre, std::uint8_t autre) {
  return propre == 2 || autre == 2 ? propre : autre;
}

// The lock state a course is given back after the swap: 2 always placed, 1 locked in place,
// 0 otherwise.
constexpr std::uint8_t VerrouApresPermutation(std::uint8_t etat) { return etat == 2 ? 2 : etat == 1 ? 1 : 0; }

// What the first question of the swap depends on.
struct TEtatConfirmationPermutation {
  bool APermuterVerrouille = false;
  bool PermutableVerrouille = false;
  bool APermuterFractionne = false;
  bool PermutableFractionne = false;
};
// The key of the Yes/No question asked before the swap; empty when none is asked.
std::string_view CleConfirmationPermutation(const TEtatConfirmationPermutation& etat);
// The key of the question asking for the rooms' removal: the course to permute loses its
// rooms (A), the permutable course loses its rooms (B); empty when neither does.
std::string_view CleSuppressionSallesPermutation(bool sallesAPermuter, bool sallesPermutable);
// The question of a key, translated (empty key: nothing asked).
TQuestionAction QuestionPermutation(std::string_view cle, const TTraductionAction& traduire);

// The election modality of a subject line: " (S)", " (O)", " (F)", " (N)" for 1 to 4.
std::string_view SuffixeModalitePermutation(std::uint8_t modalite);

// The colour of a diagnostic square, and of a line's text.
enum class TCouleurPermutation : std::uint8_t { Aucune, Rouge, Troisieme, Vert };

// The colour of a week square: of the subject line, from the course's own table (red for a
// course unavailability or a week choice, the third colour for a soft course unavailability,
// green for a course wish); of a resource line, from the resource's table (red for a hard
// unavailability, the third colour for a soft one, green for a resource wish).
TCouleurPermutation CouleurCarreMatiere(TypeDiagnostics causes);
TCouleurPermutation CouleurCarreRessource(TypeDiagnostics causes);

// The text state of a line of a sheet list (0 subjects, 1 teachers ... 5 rooms): red or not,
// the lock picture at its left (empty: none). The subject line reads the course's table of
// the whole course (0), a resource line the resource's table.
struct TEtatLignePermutation {
  bool Rouge = false;
  std::string_view Verrou;
};
TEtatLignePermutation EtatLignePermutation(std::uint8_t liste, TypeDiagnostics causes);

// The diagnostic marks of column 2 of a line: the week-A and week-B squares (each drawn only
// when its colour is not none), then the pictures at their x offsets.
struct TImagePermutation {
  int X = 0;
  std::string_view Image;
  bool operator==(const TImagePermutation&) const = default;
};
struct TMarquesPermutation {
  TCouleurPermutation Carres[2] = {TCouleurPermutation::Aucune, TCouleurPermutation::Aucune};
  std::vector<TImagePermutation> Images;
};
// The subject list reads the course's own table (2); the others the resource's table. A
// resource's week square shows only on the weeks the course runs after the swap (its week
// kind: 0 week A, 1 week B, else both).
TMarquesPermutation MarquesPermutation(std::uint8_t liste, TypeDiagnostics causes, std::uint8_t periode,
                                       bool demiPension, bool sites);
// The square rectangles of column 2 from the cell's left x: [x+2, x+7) and [x+7, x+12).
inline constexpr int DebutCarrePermutation(int semaine) { return semaine == 0 ? 2 : 7; }
inline constexpr int LargeurCarrePermutation = 5;

// One line of a course sheet's list (0 subjects, 1 teachers, 2 groups, 3 classes, 4 class
// parts, 5 rooms): its resource (the subject on list 0), its text, the text state and the
// marks its diagnostics after the swap give, and the times a resource that takes several
// courses at once is in the course (shown when above 1).
struct TLigneFichePermutation {
  std::uint8_t Liste = 0;
  std::uint32_t Ressource = 0;
  std::string Texte;
  TEtatLignePermutation Etat;
  TMarquesPermutation Marques;
  std::uint32_t Nombre = 1;
};
inline constexpr int NombreListesFichePermutation = 6;
using TFichePermutation = std::array<std::vector<TLigneFichePermutation>, NombreListesFichePermutation>;
// A line from its causes: the subject line's text state reads the course's whole table (0)
// and its marks the course's own table (2); a resource line reads the resource's table for
// both.
TLigneFichePermutation LigneFichePermutation(std::uint8_t liste, std::uint32_t ressource, std::string texte,
                                             TypeDiagnostics causesTexte, TypeDiagnostics causesMarques,
                                             std::uint8_t periode, bool demiPension, bool sites);
// The subject line's text: the no-subject text for the empty subject, else code " - " name
// when codes are shown, else the name; then the election modality.
std::string TexteMatierePermutation(bool vide, std::string_view code, std::string_view nom, bool afficherCodes,
                                    std::uint8_t modalite, const TTraductionAction& traduire);

// The height of the top sheet when the dialog's two sheets share `disponible` pixels: its
// minimum plus the extra height shared in proportion to each sheet's range (its minimum when
// neither can grow).
int HauteurHautPermutation(int disponible, int minHaut, int maxHaut, int minBas, int maxBas);
// The client height bounds: both sheets' minima (or maxima) and the button panel, the maximum
// reduced to what the screen allows (never under the minimum).
struct THauteursPermutation {
  int Min = 0, Max = 0;
};
THauteursPermutation HauteursClientPermutation(int minHaut, int maxHaut, int minBas, int maxBas, int boutons,
                                               int ecranDisponible);

}  // namespace brevanor
