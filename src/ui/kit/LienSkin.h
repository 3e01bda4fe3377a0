#pragma once
// A skin link given to a kit control of any base class: the control answers ISkinnable through
// its link, takes its parents' skin when given a parent and before its first paint without skin.
#include <QEvent>
#include <QFont>
#include <QWidget>
#include <utility>

#include "ui/kit/Skin.h"

namespace brevanor {

template <class TBase>
class TAvecLienSkin : public TBase, public TSkinnableParLien {
 public:
  template <class... A>
  explicit TAvecLienSkin(A&&... args) : TBase(std::forward<A>(args)...), TSkinnableParLien(this) {}

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ParentChange) Lien.VerifierSkin();
    else if (e->type() == QEvent::Paint && !Lien.AvecSkin()) Lien.ChercherSkin();
    return TBase::event(e);
  }
};

// The control's font takes the skin font's face, size and style, each only when it differs
// (the skin's fonts carry no colour: the control keeps its text colour).
inline void PrendrePoliceSkin(QWidget* controle, const QFont& skin) {
  QFont f = controle->font();
  if (f.family() != skin.family()) f.setFamily(skin.family());
  if (skin.pixelSize() > 0 && f.pixelSize() != skin.pixelSize()) f.setPixelSize(skin.pixelSize());
  else if (skin.pixelSize() <= 0 && f.pointSize() != skin.pointSize()) f.setPointSize(skin.pointSize());
  if (f.bold() != skin.bold()) f.setBold(skin.bold());
  if (f.italic() != skin.italic()) f.setItalic(skin.italic());
  if (f.underline() != skin.underline()) f.setUnderline(skin.underline());
  if (f.strikeOut() != skin.strikeOut()) f.setStrikeOut(skin.strikeOut());
  if (!(f == controle->font())) controle->setFont(f);
}

}  // namespace brevanor
