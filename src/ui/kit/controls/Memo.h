#pragma once
// The kit's multi-line text box: a memo with a thin rounded outline, whose vertical scrolling
// shows in an external skinned scroll bar instead of the system's, and its own context menu.
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"

class QMenu;

namespace brevanor {

class TBVbsSkinScrollBar;
class TBVSkinPopupMenu;

// A memo's external bar over its range: shown (or only enabled, with toujoursVisible) with the
// range, the page and the position when utile; otherwise emptied (0, 0, 0, 0) and hidden (or
// disabled). Answers whether the bar's visibility changed.
bool PresenterBarre(TBVbsSkinScrollBar& barre, bool utile, bool toujoursVisible, int min, int max, int page,
                    int position);

class TBVSkinMemoBase : public QPlainTextEdit {
 public:
  explicit TBVSkinMemoBase(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
};

class TBVSkinMemo : public TAvecLienSkin<TBVSkinMemoBase>, public TArrondiDe {
 public:
  explicit TBVSkinMemo(QWidget* parent = nullptr);
  ~TBVSkinMemo() override;

  // The bar that shows the vertical scrolling (not owned; nil: none).
  TBVbsSkinScrollBar* VScrollBar() const { return Barre.data(); }
  void SetVScrollBar(TBVbsSkinScrollBar* barre);
  // The framework's context menu; when set, it replaces the memo's own.
  QMenu* PopupMenu = nullptr;
  // Called with the memo's own context menu before it opens.
  std::function<void(QWidget* Sender)> OnPopup;

  // The lines that fit: the client height over the height of "Wq" (1 when that height is 0).
  int LignesVisibles() const;
  int NombreLignes() const;
  int PremiereLigneVisible() const;
  // Shows the bar over the lines, or hides it when they all fit.
  virtual void MettreAJourBarre();
  // Builds the context menu again (the previous one is freed).
  TBVSkinPopupMenu* ConstruireMenu();
  TBVSkinPopupMenu* Menu() const { return MenuContextuel.get(); }
  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  QPointer<TBVbsSkinScrollBar> Barre;
  std::unique_ptr<TBVSkinPopupMenu> MenuContextuel;
  QRegion Region;
};

}  // namespace brevanor
