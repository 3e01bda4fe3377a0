#pragma once
// The light HTML view: the kit's rich document read-only, whose own bars never show, with its
// parent's colour and font as its defaults. It loads no resource (no picture, no style sheet,
// no file, nothing remote) and runs nothing; a link opens only when it is an http or https
// address, through the rich documents' service.
#include <QString>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/MessagesRiches.h"

namespace brevanor {

class TBVhtmlLite : public TEditeurRiche {
 public:
  explicit TBVhtmlLite(QWidget* parent = nullptr);

  // On: the background is the parent's colour (a kit panel's or group box's, else the
  // parent's window colour); off: the window colour.
  bool ParentColor() const { return CouleurDuParent; }
  void SetParentColor(bool v);
  TColor CouleurAffichee() const;
  // On: the default font (face, size and text colour) is the parent's; off: the kit's Arial 8.
  bool ParentFont() const { return PoliceDuParent; }
  void SetParentFont(bool v);
  // Always none.
  TScrollStyle ScrollBars() const { return ssNone; }
  void SetScrollBars(TScrollStyle) {}
  // Shows an HTML text, with no base address.
  void ChargerTexte(const QString& html);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool CouleurDuParent = true, PoliceDuParent = true;
};

}  // namespace brevanor
