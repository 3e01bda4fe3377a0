#pragma once
// The student and guardian list forms' own rules, without a widget: the students' filter strip
// and window layout, the guardians' class filter (its items, its state for the program's life)
// and the title bar's label and combo box.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TContenuListeElevesRessources;
class TNetBase;

// ---- Student list

// The filter strip: the entry combo box from 3 pixels right of the kind combo box to the
// strip's right edge, never wider than 200 pixels (never negative).
inline constexpr std::int32_t LargeurMaxComboRessourcesEleves = 200;
std::int32_t LargeurComboRessourcesEleves(std::int32_t largeurBande, std::int32_t droiteComboGenres);

// The window: the title at the top, the strip 5 pixels under it, the list panel 3 pixels under
// the strip down to the bottom; the list inside the list panel's border, its height reduced by
// twice the border and 2 pixels.
struct TDispositionListeEleves {
  TRect Titre, Bande, PanneauListe, Liste;
};
TDispositionListeEleves DisposerListeEleves(std::int32_t largeur, std::int32_t hauteur, std::int32_t hauteurTitre,
                                            std::int32_t hauteurBande, std::int32_t bordure);

// Continued entry of the student list: the student's value in the column (a student column
// code) is still to give: an empty name or first name, no birth date, no class, no family of
// the shown set, the empty regime or exit regime. Other columns: false (one row down).
bool ValeurEleveManquante(TContenuListeElevesRessources& contenu, std::uint32_t eleve, std::uint8_t code);
// Whether the column has such a rule.
bool SaisieContinueEleve(std::uint8_t code);

// ---- Guardian list

// The class filter, for the program's life: none chosen yet means all classes (the empty class).
struct TFiltreClasseResponsables {
  bool Choisi = false;
  std::uint32_t Classe = 0;
};
TFiltreClasseResponsables& FiltreClasseResponsables();
// The class the filter holds on a base: the empty class until one was chosen during the run.
std::uint32_t ClasseFiltreResponsables(TNetBase* base);

// The combo box's items: "FicListeResponsableToutes" bound to the empty class, then every other
// class in name order; the item to select (-1: none).
struct TItemClasseResponsables {
  std::string Texte;
  std::uint32_t Classe = 0;
};
std::vector<TItemClasseResponsables> ItemsClassesResponsables(TNetBase* base);
int ItemClasseResponsables(const std::vector<TItemClasseResponsables>& items, std::uint32_t classe);

// The title bar: the label 10 pixels right of the caption's end, the combo box 6 pixels right of
// the label, 92 pixels wide but never past the title's width minus 3; both centred vertically.
struct TDispositionTitreResponsables {
  TRect Libelle, Combo;
};
TDispositionTitreResponsables DisposerTitreResponsables(std::int32_t largeurTitre, std::int32_t hauteurTitre,
                                                        std::int32_t finLegende, std::int32_t largeurLibelle,
                                                        std::int32_t hauteurLibelle, std::int32_t hauteurCombo);

}  // namespace brevanor
