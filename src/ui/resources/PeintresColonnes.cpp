#include "ui/resources/PeintresColonnes.h"

#include <QPainter>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

void FondSkinCellule(TZoKCustomList* liste, TListZoKDrawState etat) {
  if (liste == nullptr || liste->Canevas() == nullptr || (etat & gdSelected) != 0) return;
  liste->Canevas()->setBrush(VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
}

void DessinerTexteColonne(TZoKCustomList* liste, TRect& rect, const std::string& texte, std::uint16_t alignement) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  const int format = alignement == AlignementCentre ? DT_CENTER : alignement == AlignementDroite ? DT_RIGHT : 0;
  DessinerTexteCellule(*liste->Canevas(), rect, 3, 2, QString::fromStdString(texte), format);
}

}  // namespace brevanor
