/*
 * Hides the text box's own scroll bars and mirrors the vertical one in an external skinned bar.
 * MettreAJourBarre copies the line count, the page and the position from the memo to that bar,
 * while the handler installed by SetVScrollBar carries the bar's moves back to the hidden one.
 * Text changes, scrolling, range changes, resizing and showing or hiding the memo trigger the
 * copy. The context menu is rebuilt on each request, so its items reflect the selection, the
 * clipboard and the undo state of that moment.
 */
#include "ui/kit/controls/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_MemoAnnuler{"VclMemo_RS_Annuler", "Annuler"};
constexpr TChaineDeRessource RS_MemoCouper{"VclMemo_RS_Couper", "Couper"};
constexpr TChaineDeRessource RS_MemoCopier{"VclMemo_RS_Copier", "Copier"};
constexpr TChaineDeRessource RS_MemoColler{"VclMemo_RS_Coller", "Coller"};
constexpr TChaineDeRessource RS_MemoSupprimer{"VclMemo_RS_Supprimer", "Supprimer"};
constexpr TChaineDeRessource RS_MemoSelectionnerTout{"VclMemo_RS_SelectionnerTout", "Sélectionner tout"};

QString texteMemo(const TChaineDeRessource& c) { return QString::fromStdString(TexteRessource(c)); }
}  // namespace

TBVSkinMemo::TBVSkinMemo(QWidget* parent) : TAvecLienSkin<TBVSkinMemoBase>(parent), TArrondiDe(this) {
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(PoliceKit("Arial", 8));
  Arrondi->RayonCourbure = 2;
  Arrondi->CoinsArrondis = Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 1;
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = 0xB3B3B3;
  Arrondi->RegionARefaire = true;
  Lien.SurChangementSkin = [](TBVbsSkinData*) {};
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { MettreAJourBarre(); });
  QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
  QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarre(); });
}

TBVSkinMemo::~TBVSkinMemo() {
  // The handler captures this memo and the bar may outlive it, so it is removed here. The QPointer
  // is null if the bar went first.
  if (Barre) Barre->OnChange = nullptr;
}

void TBVSkinMemo::SetVScrollBar(TBVbsSkinScrollBar* barre) {
  // A bar that is replaced must stop driving this memo. Passing the same bar again keeps it and
  // only resets it.
  if (Barre && Barre != barre) Barre->OnChange = nullptr;
  Barre = barre;
  if (barre) {
    barre->SetRange(0, 0, 0);
    barre->SetPosition(0);
    barre->OnChange = [this](QWidget*) {
      if (!Barre) return;
      // This makes the hidden bar emit valueChanged, which calls MettreAJourBarre in turn. The
      // exchange settles because Qt emits nothing when the value stays the same.
      verticalScrollBar()->setValue(Barre->Position());
      viewport()->update();
    };
  }
  MettreAJourBarre();
}

int TBVSkinMemo::LignesVisibles() const {
  const int h = TBVRetaillageObjet::HauteurTexte(font(), QStringLiteral("Wq"));
  // Whole lines only: a viewport 100 high over a text height of 15 gives 6.
  return h == 0 ? 1 : viewport()->height() / h;
}

// Qt keeps one block even in an empty document, so that case is answered apart as 0.
int TBVSkinMemo::NombreLignes() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

int TBVSkinMemo::PremiereLigneVisible() const { return verticalScrollBar()->value(); }

bool PresenterBarre(TBVbsSkinScrollBar& barre, bool utile, bool toujoursVisible, int min, int max, int page,
                    int position) {
  // isHidden tells the bar's own state; isVisible would also be false while a parent window is not
  // shown yet.
  const bool visible = !barre.isHidden();
  if (!utile) min = max = page = position = 0;
  barre.SetRange(min, max, page);
  barre.SetPosition(position);
  if (toujoursVisible) {
    barre.setEnabled(utile);
    barre.show();
  } else {
    barre.setEnabled(true);
    barre.setVisible(utile);
  }
  return visible != !barre.isHidden();
}

void TBVSkinMemo::MettreAJourBarre() {
  if (!Barre) return;
  const int visibles = LignesVisibles(), lignes = NombreLignes();
  // The comparison is strict: with room for 6 lines, 6 lines hide the bar and 20 lines give it a
  // range of 0 to 20 with a page of 7.
  PresenterBarre(*Barre, !isHidden() && visibles < lignes, false, 0, lignes, visibles + 1, PremiereLigneVisible());
}

void TBVSkinMemo::setVisible(bool visible) {
  // The base call comes first because MettreAJourBarre reads isHidden: hiding the memo hides its
  // bar too.
  TAvecLienSkin<TBVSkinMemoBase>::setVisible(visible);
  MettreAJourBarre();
}

void TBVSkinMemo::paintEvent(QPaintEvent* e) {
  // The base paints the text first, so that the outline lies on top of it.
  TAvecLienSkin<TBVSkinMemoBase>::paintEvent(e);
  QPainter p(viewport());
  Arrondi->DessinerContour(true, p, {0, 0, viewport()->width(), viewport()->height()}, Region);
}

void TBVSkinMemo::resizeEvent(QResizeEvent* e) {
  Arrondi->RegionARefaire = true;
  TAvecLienSkin<TBVSkinMemoBase>::resizeEvent(e);
  MettreAJourBarre();
  update();
}

void TBVSkinMemo::wheelEvent(QWheelEvent* e) {
  // One line for each wheel event, whatever the size of the delta.
  const int sens = e->angleDelta().y() > 0 ? -1 : 1;
  verticalScrollBar()->setValue(verticalScrollBar()->value() + sens);
  e->accept();
}

TBVSkinPopupMenu* TBVSkinMemo::ConstruireMenu() {
  // From here on, a pointer kept from an earlier call or from Menu() is no longer valid.
  MenuContextuel.reset();
  auto menu = std::make_unique<TBVSkinPopupMenu>(this);
  menu->PopupComponent = this;
  const bool selection = textCursor().hasSelection(), ecriture = !isReadOnly();
  const QClipboard* pp = QApplication::clipboard();
  menu->AjouterItem(texteMemo(RS_MemoAnnuler), [this] { undo(); })->setEnabled(document()->isUndoAvailable());
  menu->AjouterItem(QStringLiteral("-"), nullptr);
  menu->AjouterItem(texteMemo(RS_MemoCouper), [this] { cut(); })->setEnabled(selection && ecriture);
  menu->AjouterItem(texteMemo(RS_MemoCopier), [this] { copy(); })->setEnabled(selection);
  menu->AjouterItem(texteMemo(RS_MemoColler), [this] { paste(); })
      ->setEnabled(pp && !pp->text().isEmpty() && ecriture);
  menu->AjouterItem(texteMemo(RS_MemoSupprimer), [this] { textCursor().removeSelectedText(); })
      ->setEnabled(selection && ecriture);
  menu->AjouterItem(QStringLiteral("-"), nullptr);
  const QTextCursor c = textCursor();
  // characterCount includes the final paragraph separator: "abc" counts 4 and is fully selected
  // from 0 to 3. An empty document (count 1, selection 0 to 0) also passes as fully selected,
  // which disables the item.
  const bool tout = c.selectionStart() == 0 && c.selectionEnd() == document()->characterCount() - 1;
  menu->AjouterItem(texteMemo(RS_MemoSelectionnerTout), [this] { selectAll(); })->setEnabled(!tout);
  // Stored before OnPopup runs, so that Menu() already answers the new menu inside the handler.
  MenuContextuel = std::move(menu);
  if (OnPopup) ProtegerGestionnaire([this] { OnPopup(MenuContextuel.get()); });
  return MenuContextuel.get();
}

void TBVSkinMemo::contextMenuEvent(QContextMenuEvent* e) {
  if (PopupMenu) {
    PopupMenu->popup(e->globalPos());
    return;
  }
  // From the keyboard: at the centre of the memo.
  const QPoint point = e->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : e->globalPos();
  TBVSkinPopupMenu* menu = ConstruireMenu();
  menu->Popup(point.x(), point.y());
}

}  // namespace brevanor
