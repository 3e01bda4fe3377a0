/*
 * Applies limits on lines and characters to two kinds of memo: a rounded one with external scroll
 * bars, usually held in a panel, and a plain one. Keys pass through ToucheRefusee before Qt sees
 * them, pastes go through Coller, and ApresChangement trims what still exceeds the limits after a
 * text change. The rounded memo feeds both bars from MettreAJourBarre, and the panel lays out memo
 * and bars in Disposer and relays the memo's events as its own. EnCorrection and EnMiseAJour stop
 * these steps from re-entering themselves.
 */
#include "ui/kit/controls/MemoArrondi.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <string>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
// The same French texts stand twice under different keys, one set for each kind of memo; Informer
// chooses by Arrondi.
constexpr TChaineDeRessource RS_ArrondiMaxLignes{"BVSkinMemoScrollBars_RS_MsgMaxLignes", "lignes maximum."};
constexpr TChaineDeRessource RS_ArrondiMaxCarac{"BVSkinMemoScrollBars_RS_MsgMaxCaracParLigne", "caractères maximum par ligne."};
constexpr TChaineDeRessource RS_ArrondiCollage{"BVSkinMemoScrollBars_RS_MsgCollageImpossible", "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne."};
constexpr TChaineDeRessource RS_SimpleMaxLignes{"BVMemo_RS_MsgMaxLignes", "lignes maximum."};
constexpr TChaineDeRessource RS_SimpleMaxCarac{"BVMemo_RS_MsgMaxCaracParLigne", "caractères maximum par ligne."};
constexpr TChaineDeRessource RS_SimpleCollage{"BVMemo_RS_MsgCollageImpossible", "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne."};

constexpr std::uint8_t GenreInformation = 3;

// The key as the limit rules know it; false for the keys they leave alone.
bool toucheMemo(const QKeyEvent* e, memo::TToucheMemo& t) {
  if (e->matches(QKeySequence::Paste)) return false;  // the paste has its own rule
  switch (e->key()) {
    case Qt::Key_Backspace: t = memo::TToucheMemo::RetourArriere; return true;
    case Qt::Key_Delete: t = memo::TToucheMemo::Suppression; return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: t = memo::TToucheMemo::Entree; return true;
    default: break;
  }
  const QString texte = e->text();
  // Keys without text, control codes such as the tab (9) and Ctrl combinations are left alone; a
  // space (32) is already a character to be checked.
  if (texte.isEmpty() || texte.at(0).unicode() < 32 || (e->modifiers() & Qt::ControlModifier)) return false;
  t = memo::TToucheMemo::Caractere;
  return true;
}

// Line breaks of any system become the memo's own.
QString lignesDuMemo(QString texte) {
  // The pair must be replaced before the lone return: in the other order "a\r\nb" would become
  // "a\n\nb", with one line too many.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texte;
}
}  // namespace

// --- The limits -----------------------------------------------------------------------------

int TLimitesSaisieMemo::LignesAffichees() const {
  // Counts the rows on screen, so a paragraph wrapped over three rows counts 3. A block that
  // reports no row still counts 1, and an empty document gives 1, where NombreLignes gives 0.
  int lignes = 0;
  for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lignes += std::max(1, b.lineCount());
  return lignes;
}

memo::TEtat TLimitesSaisieMemo::Etat() const {
  memo::TEtat e;
  // A block's length includes its separator: "abc" has length 4 and is recorded as 3.
  for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) e.Longueurs.push_back(b.length() - 1);
  const QTextCursor c = Memo->textCursor();
  e.Ligne = c.blockNumber();
  e.Colonne = c.positionInBlock();
  e.LongueurSelection = c.selectionEnd() - c.selectionStart();
  // Only the rounded memo supplies the displayed rows to the rules; the plain one leaves them at
  // 0.
  e.LignesAffichees = Arrondi ? LignesAffichees() : 0;
  return e;
}

// Builds the notice from the limit itself: a maximum of 20 lines gives "20 lignes maximum." when
// the resource text is the French one. Aucun shows nothing, so callers can pass a decision's
// message without testing it.
void TLimitesSaisieMemo::Informer(memo::TMessageMemo m) const {
  std::string texte;
  switch (m) {
    case memo::TMessageMemo::Aucun: return;
    case memo::TMessageMemo::MaxLignes:
      texte = std::to_string(Limites.NombreMaxLignes) + " " +
              TexteRessource(Arrondi ? RS_ArrondiMaxLignes : RS_SimpleMaxLignes);
      break;
    case memo::TMessageMemo::MaxCaracteresParLigne:
      texte = std::to_string(Limites.NombreMaxCaracteresParLigne) + " " +
              TexteRessource(Arrondi ? RS_ArrondiMaxCarac : RS_SimpleMaxCarac);
      break;
    case memo::TMessageMemo::CollageImpossible:
      texte = TexteRessource(Arrondi ? RS_ArrondiCollage : RS_SimpleCollage);
      break;
  }
  (void)AfficherMessage(false, texte, "", GenreInformation, MDBOk, Memo);  // a notice: no answer
}

// Answers true when the key must go no further; the caller then accepts the event and skips the
// base class. The rules decide on the state before the key has any effect.
bool TLimitesSaisieMemo::ToucheRefusee(const QKeyEvent* e) {
  memo::TToucheMemo touche{};
  if (!toucheMemo(e, touche)) return false;
  const memo::TDecision d = memo::DecisionTouche(Limites, Etat(), touche, !Arrondi);
  if (d.Acceptee) return false;
  // Even a refused key may move the cursor, to the end of its line or the start of the next one.
  // The selection is dropped and its text stays.
  if (d.Curseur != memo::TCurseurMemo::Inchange) {
    QTextCursor c = Memo->textCursor();
    c.clearSelection();
    c.movePosition(d.Curseur == memo::TCurseurMemo::FinDeLigne ? QTextCursor::EndOfBlock : QTextCursor::NextBlock);
    Memo->setTextCursor(c);
  }
  Informer(d.Message);
  return true;
}

void TLimitesSaisieMemo::Coller(const QString& texte) {
  if (InterdireEvenementColler || texte.isEmpty()) return;
  const QString lignes = lignesDuMemo(texte);
  // The size is taken after the line breaks are normalised, so "a\r\nb" counts 3 characters and
  // not 4.
  const memo::TDecisionCollage d = memo::DecisionCollage(Limites, Etat(), static_cast<int>(lignes.size()));
  if (!d.Acceptee) {
    Informer(d.Message);
    return;
  }
  // Inserting an empty string would still delete the selected text, so nothing is touched when no
  // character is admitted.
  if (d.Admis == 0) return;
  QTextCursor c = Memo->textCursor();
  // Only the first Admis characters go in, in place of the selection: with 5 admitted, "bonjour"
  // is pasted as "bonjo".
  c.insertText(lignes.left(d.Admis));
  Memo->setTextCursor(c);
  Memo->ensureCursorVisible();
}

void TLimitesSaisieMemo::ApresChangement() {
  // Each removal below emits textChanged, which leads back here; the flag makes that inner call
  // return at once.
  if (EnCorrection) return;
  EnCorrection = true;
  QTextDocument* doc = Memo->document();
  // The lines beyond the limit go, with the break before each.
  for (int n = memo::LigneEnTrop(Limites, doc->blockCount()); n > 0; n = memo::LigneEnTrop(Limites, doc->blockCount())) {
    const QTextBlock avant = doc->findBlockByNumber(n - 1), ligne = doc->findBlockByNumber(n);
    QTextCursor c(doc);
    // The selection starts before the separator of the previous block. For "ab\ncd" and n = 1 it
    // runs from 2 to 5, which removes "\ncd" and leaves "ab" without an empty line behind.
    c.setPosition(avant.position() + avant.length() - 1);
    c.setPosition(ligne.position() + ligne.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  if (Arrondi) {
    QTextCursor c = Memo->textCursor();
    // The excess is taken just before the cursor, where typed or pasted text has just arrived, and
    // not from the end of the document.
    const int k = memo::CaracteresEnTrop(Limites, doc->blockCount(), LignesAffichees(), c.position());
    if (k > 0) {
      c.clearSelection();
      c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, k);
      c.removeSelectedText();
      Memo->setTextCursor(c);
    }
  }
  EnCorrection = false;
}

// --- The rounded memo -----------------------------------------------------------------------

TMemoArrondi::TMemoArrondi(QWidget* parent) : TBVSkinMemo(parent) {
  Arrondi->RayonCourbure = 2;
  Arrondi->CoinsArrondis = Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  // The base constructor turned the outline on; here it is off, and TBVSkinMemoScrollBars turns on
  // its own around the memo.
  Arrondi->Bordure = false;
  Arrondi->RegionARefaire = true;
  setTabChangesFocus(true);
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // The handler runs before the limits apply, so it can see text that is then cut. Each cut
    // emits textChanged again and calls it once more with the shortened text.
    if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
    Limites.ApresChangement();
    MettreAJourBarre();
    viewport()->update();
  });
  QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
  QObject::connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarre(); });
}

TMemoArrondi::~TMemoArrondi() {
  // Nothing of this memo runs while the framework frees its document.
  QObject::disconnect(this, nullptr, this, nullptr);
  QObject::disconnect(horizontalScrollBar(), nullptr, this, nullptr);
  if (BarreHorizontale) BarreHorizontale->OnChange = nullptr;
}

void TMemoArrondi::SetScrollBars(TScrollStyle s) {
  if (s == Barres) return;
  Barres = s;
  MettreAJourBarre();
}

void TMemoArrondi::SetScrollBarsTjsVisible(bool v) {
  if (v == TjsVisible) return;
  TjsVisible = v;
  MettreAJourBarre();
}

void TMemoArrondi::SetWordWrap(bool v) {
  // Wrapping changes both the number of displayed rows and the horizontal range, so both bars are
  // computed again afterwards.
  setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  MettreAJourBarre();
}

void TMemoArrondi::SetHScrollBar(TBVbsSkinScrollBar* barre) {
  if (BarreHorizontale && BarreHorizontale != barre) BarreHorizontale->OnChange = nullptr;
  BarreHorizontale = barre;
  if (barre) {
    barre->SetRange(0, 0, 0);
    barre->SetPosition(0);
    barre->OnChange = [this](QWidget*) {
      // While MettreAJourBarre sets the bar's range and position, a change it reports must not
      // scroll the text to a half-updated value.
      if (!BarreHorizontale || EnMiseAJour) return;
      horizontalScrollBar()->setValue(BarreHorizontale->Position());
      viewport()->update();
    };
  }
  MettreAJourBarre();
}

void TMemoArrondi::MettreAJourBarre() {
  // Disposer, called at the end, may resize the memo, whose resizeEvent calls this method again;
  // the flag cuts that loop.
  if (EnMiseAJour) return;
  EnMiseAJour = true;
  bool changee = false;
  if (TBVbsSkinScrollBar* v = VScrollBar()) {
    const bool permise = !isHidden() && (Barres == ssVertical || Barres == ssBoth);
    // Displayed rows replace the base class's block count, since wrapping can require scrolling
    // with few paragraphs: 3 paragraphs over 9 rows, with room for 6, give a range of 0 to 9 and a
    // page of 7.
    const int visibles = LignesVisibles(), lignes = LignesAffichees();
    changee |= PresenterBarre(*v, permise && visibles < lignes, permise && TjsVisible, 0, lignes, visibles + 1,
                              PremiereLigneVisible());
  }
  if (TBVbsSkinScrollBar* h = HScrollBar()) {
    const bool permise = Barres == ssHorizontal || Barres == ssBoth;
    const QScrollBar* propre = horizontalScrollBar();
    // Qt's maximum is the last scroll position, while the external bar receives the end of the
    // content. For text 500 wide in a view of 200, Qt has maximum 300 and page 200, so max is 300
    // + 200 - 1 = 499.
    const int page = propre->pageStep(), max = propre->maximum() + page - 1;
    changee |= PresenterBarre(*h, permise && propre->maximum() > propre->minimum(), permise && TjsVisible, 0, max,
                              page, propre->value());
  }
  // An aligned memo: its parent makes room for the bars that came or went.
  if (changee && AlignDe(this) != alNone)
    if (auto* parent = dynamic_cast<TZoKCustomPanel*>(parentWidget())) parent->Realigner();
  if (auto* panneau = dynamic_cast<TBVSkinMemoScrollBars*>(parentWidget())) panneau->Disposer();
  EnMiseAJour = false;
}

bool TMemoArrondi::canInsertFromMimeData(const QMimeData* source) const {
  // Coller tests the same flag, so the ban also holds when Qt inserts without asking here first.
  return !Limites.InterdireEvenementColler && source && source->hasText();
}

void TMemoArrondi::insertFromMimeData(const QMimeData* source) {
  // Qt sends both pastes and drops through this method, so both obey the limits.
  if (source && source->hasText()) Limites.Coller(source->text());
}

namespace {
// The key-down event of a memo: false when the handler took the key (set it to 0).
bool relayerToucheEnfoncee(const TKeyDownEvent& gestionnaire, QWidget* emetteur, QKeyEvent* e) {
  if (!gestionnaire) return true;
  // The handler receives a copy of the key code: 0 stops the key, but another value does not
  // replace it in the event.
  int touche = e->key();
  ProtegerGestionnaire([&] { gestionnaire(emetteur, touche, e->modifiers()); });
  return touche != 0;
}
void relayerSouris(const TMouseEvent& gestionnaire, QWidget* emetteur, const QMouseEvent* e) {
  if (!gestionnaire) return;
  const QPoint p = e->position().toPoint();
  ProtegerGestionnaire([&] { gestionnaire(emetteur, e->button(), e->modifiers(), p.x(), p.y()); });
}
void relayer(const TNotifyEvent& gestionnaire, QWidget* emetteur) {
  if (gestionnaire) ProtegerGestionnaire([&] { gestionnaire(emetteur); });
}
}  // namespace

void TMemoArrondi::keyPressEvent(QKeyEvent* e) {
  // The order matters: the handler can swallow the key first, then WantReturns is tested, then the
  // limits, and only a key that passes all three reaches the editor.
  if (!relayerToucheEnfoncee(OnKeyDown, this, e)) {
    e->accept();
    return;
  }
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !WantReturns) {
    // An ignored key event goes on to the parent widget, which can then act on Enter.
    e->ignore();
    return;
  }
  // A read-only memo skips the limits, since its keys change no text and should bring up no
  // notice.
  if (!isReadOnly() && Limites.ToucheRefusee(e)) {
    e->accept();
    return;
  }
  TBVSkinMemo::keyPressEvent(e);
  MettreAJourBarre();
}

void TMemoArrondi::keyReleaseEvent(QKeyEvent* e) {
  if (!relayerToucheEnfoncee(OnKeyUp, this, e)) {
    e->accept();
    return;
  }
  TBVSkinMemo::keyReleaseEvent(e);
}

void TMemoArrondi::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Appuye = true;
  TBVSkinMemo::mousePressEvent(e);
  // The handler comes after the base class, so it finds the cursor already moved by the press.
  relayerSouris(OnMouseDown, this, e);
}

void TMemoArrondi::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press received here and a release inside the viewport; dragging out
  // before releasing cancels it. It is computed before Appuye is cleared.
  const bool clic = Appuye && e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) Appuye = false;
  TBVSkinMemo::mouseReleaseEvent(e);
  MettreAJourBarre();
  // OnClick comes before OnMouseUp.
  if (clic) relayer(OnClick, this);
  relayerSouris(OnMouseUp, this, e);
}

void TMemoArrondi::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends this event in place of the second press, so Appuye stays false and the release that
  // follows raises no second OnClick.
  TBVSkinMemo::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) relayer(OnDblClick, this);
}

void TMemoArrondi::mouseMoveEvent(QMouseEvent* e) {
  TBVSkinMemo::mouseMoveEvent(e);
  if (!OnMouseMove) return;
  const QPoint p = e->position().toPoint();
  ProtegerGestionnaire([&] { OnMouseMove(this, e->modifiers(), p.x(), p.y()); });
}

void TMemoArrondi::enterEvent(QEnterEvent* e) {
  TBVSkinMemo::enterEvent(e);
  relayer(OnMouseEnter, this);
}

void TMemoArrondi::leaveEvent(QEvent* e) {
  TBVSkinMemo::leaveEvent(e);
  relayer(OnMouseLeave, this);
}

void TMemoArrondi::focusInEvent(QFocusEvent* e) {
  TBVSkinMemo::focusInEvent(e);
  relayer(OnEnter, this);
}

void TMemoArrondi::focusOutEvent(QFocusEvent* e) {
  TBVSkinMemo::focusOutEvent(e);
  relayer(OnExit, this);
}

// --- The panel with its bars ------------------------------------------------------------------

TBVSkinMemoScrollBars::TBVSkinMemoScrollBars(QWidget* parent) : TAvecLienSkin<TBVCustomPanelArrondi>(parent) {
  const TColor gris = JeuCouleursPredefini(0).Moyen1;
  BevelOuter = bvNone;
  Caption.clear();
  Arrondi->CoinsArrondis = Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
  Arrondi->RayonCourbure = 2;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 1;
  Arrondi->CouleurBordure.CouleurActive = Arrondi->CouleurBordure.CouleurInactive = gris;
  LeMemo = new TMemoArrondi(this);
  LeMemo->setFont(QFont());  // the panel's font
  BarreV = new TBVbsSkinScrollBar(this, Qt::Vertical);
  BarreV->setObjectName(QStringLiteral("FVScroll"));
  // Hidden explicitly, because Qt would otherwise show this child along with the panel.
  // MettreAJourBarre shows it when there is something to scroll.
  BarreV->hide();
  BarreH = new TBVbsSkinScrollBar(this, Qt::Horizontal);
  BarreH->setObjectName(QStringLiteral("FHScroll"));
  BarreH->hide();
  SetCouleurMemo(clWindow);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    // Without skin data the panel keeps its current colour; the memo's background is not touched
    // in either case.
    if (d) SetColor(d->SkinJeuxCouleurs().Moyen1);
  };
  Relayer();
  // Attaching a bar ends in Disposer, which reads both bars, so both must exist before the first
  // call.
  LeMemo->SetHScrollBar(BarreH);
  LeMemo->SetVScrollBar(BarreV);
  Disposer();
}

TBVSkinMemoScrollBars::~TBVSkinMemoScrollBars() {
  // Detaches the bars while all three children still exist, since Qt frees them only after this
  // body. Their handlers point into the memo.
  LeMemo->SetHScrollBar(nullptr);
  LeMemo->SetVScrollBar(nullptr);
}

void TBVSkinMemoScrollBars::Relayer() {
  // The lambda keeps a pointer to the member and not the handler itself, so a handler assigned to
  // the panel later, or replaced, is found when the event occurs. The sender becomes the panel.
  // These relays occupy the memo's own event fields: assigning one directly on LeMemo cuts the
  // panel off from that event.
  auto notifier = [this](TNotifyEvent TEvenementsMemo::*evenement) {
    return [this, evenement](QWidget*) { relayer(this->*evenement, this); };
  };
  LeMemo->OnChange = notifier(&TEvenementsMemo::OnChange);
  LeMemo->OnClick = notifier(&TEvenementsMemo::OnClick);
  LeMemo->OnDblClick = notifier(&TEvenementsMemo::OnDblClick);
  LeMemo->OnEnter = notifier(&TEvenementsMemo::OnEnter);
  LeMemo->OnExit = notifier(&TEvenementsMemo::OnExit);
  LeMemo->OnMouseEnter = notifier(&TEvenementsMemo::OnMouseEnter);
  LeMemo->OnMouseLeave = notifier(&TEvenementsMemo::OnMouseLeave);
  auto touche = [this](TKeyDownEvent TEvenementsMemo::*evenement) {
    // The key travels by reference, so a panel handler that sets it to 0 stops the key in the
    // memo's keyPressEvent.
    return [this, evenement](QWidget*, int& k, Qt::KeyboardModifiers m) {
      if (this->*evenement) (this->*evenement)(this, k, m);
    };
  };
  LeMemo->OnKeyDown = touche(&TEvenementsMemo::OnKeyDown);
  LeMemo->OnKeyUp = touche(&TEvenementsMemo::OnKeyUp);
  auto souris = [this](TMouseEvent TEvenementsMemo::*evenement) {
    return [this, evenement](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      if (this->*evenement) (this->*evenement)(this, b, m, x, y);
    };
  };
  LeMemo->OnMouseDown = souris(&TEvenementsMemo::OnMouseDown);
  LeMemo->OnMouseUp = souris(&TEvenementsMemo::OnMouseUp);
  LeMemo->OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers m, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, m, x, y);
  };
  // Unlike the other relays, this one passes the menu as the sender, so that the handler can work
  // on it.
  LeMemo->OnPopup = [this](QWidget* menu) { relayer(OnPopup, menu); };
}

QStringList TBVSkinMemoScrollBars::Lines() const {
  const QString texte = LeMemo->toPlainText();
  // Splitting an empty string would give a list with one empty line, so that case is answered
  // apart. A trailing break does count: "a\n" gives two lines.
  return texte.isEmpty() ? QStringList{} : texte.split(QLatin1Char('\n'));
}

// This bypasses Coller and its notices; lines beyond the limit are cut silently by
// ApresChangement. A list holding one empty string reads back from Lines as an empty list.
void TBVSkinMemoScrollBars::SetLines(const QStringList& l) { LeMemo->setPlainText(l.join(QLatin1Char('\n'))); }

TColor TBVSkinMemoScrollBars::CouleurMemo() const { return DepuisQColor(LeMemo->palette().color(QPalette::Base)); }

void TBVSkinMemoScrollBars::SetCouleurMemo(TColor c) {
  QPalette p = LeMemo->palette();
  p.setColor(QPalette::Base, VersQColor(c));
  LeMemo->setPalette(p);
}

Qt::Alignment TBVSkinMemoScrollBars::Alignment() const {
  // The alignment lives in the document's default text option and so applies to the whole text;
  // the vertical part is masked out here and in SetAlignment.
  return LeMemo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

void TBVSkinMemoScrollBars::SetAlignment(Qt::Alignment a) {
  QTextOption option = LeMemo->document()->defaultTextOption();
  option.setAlignment(a & Qt::AlignHorizontal_Mask);
  LeMemo->document()->setDefaultTextOption(option);
}

void TBVSkinMemoScrollBars::PresenceBarres() {
  const TScrollStyle s = LeMemo->ScrollBars();
  const bool verticale = s == ssVertical || s == ssBoth, horizontale = s == ssHorizontal || s == ssBoth;
  const bool tjs = LeMemo->ScrollBarsTjsVisible();
  BarreV->setVisible(tjs && verticale);
  BarreH->setVisible(tjs && horizontale);
  // Bars that stay visible start disabled, and MettreAJourBarre must follow to enable those with
  // something to scroll. In the other mode both start hidden but enabled.
  BarreV->setEnabled(!tjs);
  BarreH->setEnabled(!tjs);
}

void TBVSkinMemoScrollBars::SetScrollBars(TScrollStyle s) {
  LeMemo->SetScrollBars(s);
  PresenceBarres();
  // SetScrollBars has already updated the bars, but PresenceBarres has just put them back to their
  // starting state, so they are computed again.
  LeMemo->MettreAJourBarre();
  Disposer();
  update();
}

void TBVSkinMemoScrollBars::SetScrollBarsTjsVisible(bool v) {
  LeMemo->SetScrollBarsTjsVisible(v);
  PresenceBarres();
  LeMemo->MettreAJourBarre();
  Disposer();
  update();
}

void TBVSkinMemoScrollBars::SetName(const QString& nom) {
  setObjectName(nom);
  LeMemo->setObjectName(nom);
}

void TBVSkinMemoScrollBars::SetSelText(const QString& t) {
  QTextCursor c = LeMemo->textCursor();
  // Replaces the selection, or inserts at the cursor when there is none. It does not pass through
  // Coller, so it works even when pasting is forbidden.
  c.insertText(t);
  LeMemo->setTextCursor(c);
}

void TBVSkinMemoScrollBars::Disposer() {
  const int W = width(), H = height();
  // A hidden bar takes no room. isHidden is used so that the layout is also right before the
  // window is shown.
  const int lv = BarreV->isHidden() ? 0 : BarreV->width(), hh = BarreH->isHidden() ? 0 : BarreH->height();
  const auto placer = [](QWidget* w, const TRect& r) {
    const QRect q = VersQRect(r);
    // Setting the geometry only when it differs spares a resize event on each call.
    if (w->geometry() != q) w->setGeometry(q);
  };
  if (hh) placer(BarreH, {1, H - 1 - hh, std::max(1, W - 1 - lv), H - 1});
  if (lv) placer(BarreV, {W - 1 - lv, 1, W - 1, std::max(1, H - 1 - hh)});
  // A margin of 1 is left for the panel's outline. In a panel of 200 by 100 with a vertical bar 16
  // wide, the memo runs from (1, 1) to (183, 99) and the bar from (183, 1) to (199, 99). The lower
  // bound of 1 keeps the right and bottom edges from passing before the left and top ones in a
  // tiny panel.
  placer(LeMemo, {1, 1, std::max(1, W - 1 - lv), std::max(1, H - 1 - hh)});
}

void TBVSkinMemoScrollBars::resizeEvent(QResizeEvent* e) {
  TAvecLienSkin<TBVCustomPanelArrondi>::resizeEvent(e);
  Disposer();
  // Comes after the layout, because the visible lines and the horizontal page depend on the memo's
  // new size.
  LeMemo->MettreAJourBarre();
}

// --- The plain memo ---------------------------------------------------------------------------

TBVMemo::TBVMemo(QWidget* parent) : QPlainTextEdit(parent) {
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // As in the rounded memo, the handler runs before the text is trimmed and again after each
    // cut.
    if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
    Limites.ApresChangement();
  });
}

// The lambda uses OnChange and Limites, which no longer exist when the base class destructor runs,
// so the connection is cut first.
TBVMemo::~TBVMemo() { QObject::disconnect(this, nullptr, this, nullptr); }

bool TBVMemo::canInsertFromMimeData(const QMimeData* source) const {
  return !Limites.InterdireEvenementColler && source && source->hasText();
}

void TBVMemo::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) Limites.Coller(source->text());
}

void TBVMemo::keyPressEvent(QKeyEvent* e) {
  if (!isReadOnly() && Limites.ToucheRefusee(e)) {
    // Accepting the refused key keeps Qt from offering it to the parent widget.
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

}  // namespace brevanor
