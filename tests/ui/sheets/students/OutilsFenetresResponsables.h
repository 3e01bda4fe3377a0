#pragma once
// What the guardian windows' tests share: acting on the next guardian identity dialog, and
// counting the text drawn inside a control of a painted window.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/students/CadreIdentiteResponsable.h"

namespace brevanor::test {

// Acts on the next identity dialog once shown, then presses the button.
inline void SurDialogueIdentiteResponsable(
    std::function<void(TBVCustomBoiteDeDialogue&, TCadreEditIdentiteResponsable&)> action, int bouton) {
  AgirSurProchaineFenetreModale([action, bouton](QWidget* w) {
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    auto* cadre = dynamic_cast<TCadreEditIdentiteResponsable*>(boite->Cadre());
    ASSERT_NE(cadre, nullptr);
    action(*boite, *cadre);
    boite->Bouton(bouton)->Cliquer();
  });
}

// The pixels of text inside the control's rectangle of the picture (differing from the
// background at its corner).
inline int PixelsTexteRendu(const QImage& image, const QWidget* racine, const QWidget* controle) {
  const QRect r = QRect(controle->mapTo(racine, QPoint(2, 2)), controle->size() - QSize(4, 4)) & image.rect();
  if (r.isEmpty()) return 0;
  const int fond = qGray(image.pixel(r.topLeft()));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - fond) > 60) ++n;
  return n;
}

}  // namespace brevanor::test
