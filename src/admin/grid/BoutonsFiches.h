#pragma once
// The push buttons the administration windows lay out themselves: named, sized by the window
// rather than by the skin, captioned.
#include <QString>

#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

inline TBVbsSkinButton* CreerBoutonFiche(QWidget* parent, const char* objet, const QString& texte, int x, int y,
                                         int largeur, int hauteur) {
  auto* b = new TBVbsSkinButton(parent);
  b->setObjectName(objet);
  b->UseSkinSize = false;
  b->SetCaption(texte);
  b->setGeometry(x, y, largeur, hauteur);
  return b;
}

}  // namespace brevanor
