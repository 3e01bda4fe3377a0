#pragma once
// The standard cell painter of the resource lists' column descriptors: when the cell is not in
// a selected row and cannot be edited, the list skin's background, else the list's own; the
// column's text with a horizontal margin of 3 pixels, a top offset of 2 and the column's
// alignment. Each kind's painters call it with their descriptor and contents record.
#include <cstdint>
#include <string>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

// The list skin's background for a cell of a row that is not selected.
void FondSkinCellule(TZoKCustomList* liste, TListZoKDrawState etat);
// The text by an alignment of the descriptors, margin 3, top offset 2.
void DessinerTexteColonne(TZoKCustomList* liste, TRect& rect, const std::string& texte, std::uint16_t alignement);

template <class TContenu>
void DessinerCelluleColonne(TZoKCustomList* liste, const TDescriptionColonne<TContenu>& d, TContenu& contenu,
                            bool nonModifiable, TListZoKDrawState etat, TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  if (nonModifiable) FondSkinCellule(liste, etat);
  DessinerTexteColonne(liste, rect, TexteColonne(d, contenu), d.Alignement);
}

}  // namespace brevanor
