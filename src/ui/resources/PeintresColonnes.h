#pragma once
// The standard cell painter of the resource lists' column descriptors: when the cell is not in
// a selected row and cannot be edited, the list skin's background, else the list's own; the
// column's text with a horizontal margin of 3 pixels, a top offset of 2 and the column's
// alignment. Each kind's painters call it with their descriptor and contents record.
#include <cstdint>
#include <string>

#include "model/timetable/relations/Publications.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;

// The list skin's background for a cell of a row that is not selected.
void FondSkinCellule(TZoKCustomList* liste, TListZoKDrawState etat);
// The text by an alignment of the descriptors, margin 3, top offset 2.
void DessinerTexteColonne(TZoKCustomList* liste, TRect& rect, const std::string& texte, std::uint16_t alignement);

// A list cell as the publication state draws on it: filled with the list skin's background, or
// with the selection brush the list has set for a selected cell; the program's pictures.
class TCanevasPublicationListe : public ICanevasPublication {
 public:
  explicit TCanevasPublicationListe(TZoKCustomList& liste) : Liste(liste) {}
  void Remplir(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
               bool selectionne) override;
  void TailleImage(const std::string& nom, std::int32_t& largeur, std::int32_t& hauteur) override;
  void DessinerImage(const std::string& nom, std::int32_t x, std::int32_t y) override;

 private:
  TZoKCustomList& Liste;
};

// The print publication state of a resource (an extended genre) in its cell for the weeks the
// base displays: the red printer centred when its timetable changed since it was last printed.
void DessinerEtatPublicationCellule(TZoKCustomList* liste, TNetBase* base, std::uint8_t genre,
                                    std::uint32_t ressource, TListZoKDrawState etat, const TRect& rect);

template <class TContenu>
void DessinerCelluleColonne(TZoKCustomList* liste, const TDescriptionColonne<TContenu>& d, TContenu& contenu,
                            bool nonModifiable, TListZoKDrawState etat, TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  if (nonModifiable) FondSkinCellule(liste, etat);
  DessinerTexteColonne(liste, rect, TexteColonne(d, contenu), d.Alignement);
}

}  // namespace brevanor
