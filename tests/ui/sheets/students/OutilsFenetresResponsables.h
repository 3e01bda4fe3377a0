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
#include "ui/sheets/OutilsFiches.h"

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
  return EncreDans(image, QRect(controle->mapTo(racine, QPoint(2, 2)), controle->size() - QSize(4, 4)));
}

}  // namespace brevanor::test
