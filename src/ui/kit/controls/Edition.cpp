/*
 * Runs a numeric line edit and, built on it, a duration field that is edited in place and waited
 * on. Keystrokes, paste and deletions bypass the normal QLineEdit editing: the text, cursor and
 * selection are copied into a TEtatSaisie, the object in Regles changes that copy, and Appliquer
 * writes it back to the widget. SaisirDuree shows the duration field and turns a nested event loop
 * until a bit appears in the context's FinSaisie. Keys, loss of focus, range errors and exceptions
 * all report through those bits, and their combination decides whether the value is accepted.
 */
#include "ui/kit/controls/Edition.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <cmath>
#include <algorithm>

#include "kernel/Traduction.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
std::string Q2S(const QString& s) { return s.toStdString(); }
}  // namespace

TZoKEdit::TZoKEdit(QWidget* parent) : TZoKEdit(parent, std::make_unique<TReglesChiffres>()) {}

// Regles must exist before SetValue, which reads its Decimales; a derived field passes its own
// rules object here.
TZoKEdit::TZoKEdit(QWidget* parent, std::unique_ptr<TReglesChiffres> regles) : QLineEdit(parent), Regles(std::move(regles)) {
  Regles->Separateur = SeparateurDecimal;
  resize(73, height());
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetValue(0);
}

TZoKEdit::~TZoKEdit() = default;

// The value is read before the precision changes and then written back, so the text is reformatted
// at once. Digits cut by a lower precision are gone from the text and do not return when it is
// raised again. A request for 12 decimals stores 9.
void TZoKEdit::SetDecimals(int d) {
  const double v = Value();
  Regles->Decimales = std::clamp(d, 0, 9);
  SetValue(v);
}

double TZoKEdit::Value() const {
  double v = 0;
  if (!platform::LireReel(Q2S(text()), SeparateurDecimal, v)) return 0;  // an unreadable text is worth 0
  return v;
}

void TZoKEdit::SetValue(double v) { setText(QString::fromStdString(platform::FormaterReelDecimales(v, Regles->Decimales))); }

TEtatSaisie TZoKEdit::Etat() const {
  TEtatSaisie e;
  e.Texte = Q2S(text());
  if (hasSelectedText()) {
    // With a selection, Curseur is its start, whichever end the caret is on.
    e.Curseur = selectionStart();
    e.LongueurSelection = static_cast<int>(selectedText().size());
  } else {
    e.Curseur = cursorPosition();
  }
  return e;
}

// setText moves the cursor to the end and clears the undo history, so it is skipped when the text
// is unchanged, and the cursor or selection is restored only afterwards.
void TZoKEdit::Appliquer(const TEtatSaisie& e) {
  const QString t = QString::fromStdString(e.Texte);
  if (t != text()) setText(t);
  if (e.LongueurSelection > 0) setSelection(e.Curseur, e.LongueurSelection);
  else setCursorPosition(e.Curseur);
}

// Passes one character code through the rules. Frappe returns what is left to do: 3, 24 and 22,
// the codes keyPressEvent gives to Ctrl+C, Ctrl+X and Ctrl+V, come back here as copy, cut and
// paste. The state is applied first, so those act on the updated widget.
void TZoKEdit::Taper(char c) {
  Regles->LectureSeule = isReadOnly();
  TEtatSaisie e = Etat();
  const char reste = Regles->Frappe(e, c);
  Appliquer(e);
  if (reste == 3) copy();
  else if (reste == 24) Couper();
  else if (reste == 22) Coller();
}

// A read-only field still copies, but keeps its text.
void TZoKEdit::Couper() {
  copy();
  if (!isReadOnly()) EffacerSelection();
}

// The selection goes first, then the clipboard is typed character by character, so pasted text
// meets the same rules as the keyboard.
void TZoKEdit::Coller() {
  if (isReadOnly()) return;
  EffacerSelection();
  // A character beyond 7-bit ASCII is never accepted by the typing rules.
  for (QChar q : QApplication::clipboard()->text())
    if (q.unicode() < 128) Taper(static_cast<char>(q.unicode()));
}

// The caller owns the returned menu. QLineEdit's own cut, paste and delete entries would edit the
// text without consulting Regles, hence the replacements.
QMenu* TZoKEdit::MenuContextuel() {
  QMenu* menu = createStandardContextMenu();
  // The standard entries are known by their caption (before the shortcut), in the language of
  // the line edit's own translation.
  const std::pair<QString, std::function<void()>> routes[] = {{QLineEdit::tr("Cu&t"), [this] { Couper(); }},
                                                              {QLineEdit::tr("&Paste"), [this] { Coller(); }},
                                                              {QLineEdit::tr("Delete"), [this] {
                                                                 if (!isReadOnly()) EffacerSelection();
                                                               }}};
  // Each is replaced in place by an entry of the same caption, picture and state of our own.
  for (QAction* a : menu->actions())
    for (const auto& route : routes)
      if (a->text().section('\t', 0, 0) == route.first) {
        // actions() returns a list by value, so inserting and removing entries does not disturb
        // the loop over it.
        auto* propre = new QAction(a->icon(), a->text(), menu);
        propre->setEnabled(a->isEnabled());
        QObject::connect(propre, &QAction::triggered, this, [faire = route.second] { ProtegerGestionnaire(faire); });
        menu->insertAction(a, propre);
        menu->removeAction(a);
      }
  return menu;
}

void TZoKEdit::contextMenuEvent(QContextMenuEvent* e) {
  std::unique_ptr<QMenu> menu(MenuContextuel());
  menu->exec(e->globalPos());
}

bool TZoKEdit::SupprimerCaractere(int touche) {
  TEtatSaisie e = Etat();
  const bool r = Regles->SupprimerCaractere(e, touche);
  Appliquer(e);
  return r;
}

void TZoKEdit::EffacerSelection() {
  TEtatSaisie e = Etat();
  Regles->EffacerSelection(e);
  Appliquer(e);
}

// Tab is taken here because QWidget::event would otherwise use it to move the focus before
// keyPressEvent saw it.
bool TZoKEdit::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QLineEdit::event(e);
}

// Accepting the event tells keyPressEvent that the key is dealt with; an event left ignored goes
// on to be turned into a character code.
void TZoKEdit::ToucheBas(QKeyEvent* e) {
  Regles->LectureSeule = isReadOnly();
  if (e->key() == Qt::Key_Delete && !Regles->LectureSeule) {
    if (hasSelectedText()) EffacerSelection();
    else SupprimerCaractere(46);
    e->accept();
  }
}

void TZoKEdit::keyPressEvent(QKeyEvent* e) {
  ProtegerGestionnaire([&] {
    // Key events arrive already accepted, so the flag is cleared first; otherwise the test after
    // ToucheBas would stop every key.
    e->ignore();
    ToucheBas(e);
    if (e->isAccepted()) return;
    char c = 0;
    if (e->key() == Qt::Key_Backspace) c = 8;
    else if (e->key() == Qt::Key_Escape) c = 27;
    else if (e->key() == Qt::Key_Tab) c = 9;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) c = 13;
    else if (e->modifiers() & Qt::ControlModifier) {
      if (e->key() == Qt::Key_C) c = 3;
      else if (e->key() == Qt::Key_V) c = 22;
      else if (e->key() == Qt::Key_X) c = 24;
    } else if (e->text().size() == 1 && e->text()[0].unicode() < 128) {
      c = static_cast<char>(e->text()[0].unicode());
    }
    // A key that has text but no code is dropped: "é" is 233, beyond the 128 limit, so c stays 0
    // and nothing is typed.
    if (c == 0) {
      // Moving keys (arrows, Home, End) keep their usual meaning.
      if (e->text().isEmpty()) QLineEdit::keyPressEvent(e);
      return;
    }
    Taper(c);
  });
  // Reached also after the early returns, which leave only the lambda, so a key the field does not
  // use is not passed on to the parent.
  e->accept();
}

void TZoKEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // With the left button down the focus comes from a click, which places the caret itself, so
  // nothing is selected.
  if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
  if (OnEnter) ProtegerGestionnaire(OnEnter);
}

void TZoKEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  ProtegerGestionnaire([this] { Sortie(); });
}

// Equal bounds mean no range check. An out-of-range value is only reported, not corrected, and
// OnExit follows in either case.
void TZoKEdit::Sortie() {
  const double v = Value();
  if (MinValue != MaxValue && (v < MinValue || v > MaxValue) && OnInvalidEntry) OnInvalidEntry();
  if (OnExit) OnExit();
}

// --- Duration field -----------------------------------------------------------------------

namespace {

// v is in the unit of the entry, hundredths or minutes; it is converted only when the displayed
// form needs the other one.
std::string TexteBorne(int v, bool enCentiemes, bool decimal) {
  if (decimal) return TCustomTime::CentiemesEnTexteDecimal(enCentiemes ? v : TCustomTime::MinutesEnCentiemes(v));
  return TCustomTime::MinutesEnTexte(enCentiemes ? TCustomTime::CentiemesEnMinutes(v) : v);
}

}  // namespace

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* parent, int bord, int minimum, int maximum, bool enCentiemes)
    : TZoKEdit(parent, std::make_unique<TReglesDuree>()), EnCentiemes(enCentiemes) {
  hide();
  if (TContexteKit* k = ContexteKit()) k->FinSaisie = 0;
  setFrame(bord > 0);
  // The bounds must be set before SetDecimal, which derives the digit counts and the sign rule
  // from them.
  MinValue = minimum;
  MaxValue = maximum;
  SetDecimal(true);
  setFocusPolicy(Qt::ClickFocus);
}

void TChampsSaisieDuree::SetDecimal(bool decimal) {
  Decimal = decimal;
  TReglesDuree& r = ReglesDuree();
  r.Decimal = decimal;
  r.Decimales = 2;
  r.NegatifPermis = MinValue < 0;
  auto texte = [&](double b) {
    const int v = static_cast<int>(b);
    return EnCentiemes ? TCustomTime::CentiemesEnTexteDecimal(v) : TCustomTime::MinutesEnTexte(v);
  };
  // Digits before the separator: the bound's text less two final digits, one separator and a
  // possible minus sign. Non-negative bounds written with 5 and 6 characters give 2 and 3 digits,
  // and MaxLength becomes 3 + 2 + 1 = 6.
  ChiffresMin = static_cast<int>(texte(MinValue).size()) - 2 - 1 - (MinValue < 0 ? 1 : 0);
  ChiffresMax = static_cast<int>(texte(MaxValue).size()) - 2 - 1 - (MaxValue < 0 ? 1 : 0);
  r.ChiffresMin = ChiffresMin;
  r.ChiffresMax = ChiffresMax;
  MaxLength = std::max(ChiffresMin, ChiffresMax) + 2 + 1;
}

// Bits accumulate, so a later mark does not erase an earlier one. Any mark also makes the waiting
// loop in SaisirDuree return.
void TChampsSaisieDuree::Marquer(TMarqueFinSaisie m) {
  if (TContexteKit* k = ContexteKit()) k->FinSaisie |= static_cast<std::uint8_t>(m);
  if (Boucle) Boucle->quit();
}

// An empty rectangle hides the field without giving it the focus. Otherwise it is shown before it
// takes the focus, since a hidden widget cannot receive it at once.
void TChampsSaisieDuree::Placer(const TRect& r, bool redessiner) {
  if (r.Vide()) {
    hide();
    return;
  }
  setGeometry(r.Left, r.Top, r.Largeur() - 1, r.Hauteur() - 1);
  setTextMargins(2, 0, 2, 0);
  show();
  if (redessiner) update();
  setFocus(Qt::OtherFocusReason);
}

void TChampsSaisieDuree::SignalerHorsLimites() {
  TContexteKit* k = ContexteKit();
  if (k && (k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::ErreurAffichee))) return;
  // Marked before the message is shown, so a second call while it is open returns above instead of
  // showing another.
  Marquer(TMarqueFinSaisie::ErreurAffichee);
  std::string debut, fin;
  TraduireCle("SaisieDureeL", debut);
  TraduireCle("SaisieDureee", fin);
  const std::string texte = debut + "  " + TexteBorne(static_cast<int>(MinValue), EnCentiemes, Decimal) + " " + fin + " " +
                            TexteBorne(static_cast<int>(MaxValue), EnCentiemes, Decimal) + ".";
  AfficherMessage(true, texte, "", 0, MDBOk);
}

// An empty text is not checked. The typed text is brought to the unit of the bounds before the
// comparison.
void TChampsSaisieDuree::VerifierSortie() {
  const std::string t = Q2S(text());
  if (t.empty()) return;
  int v;
  if (Decimal) {
    v = TCustomTime::TexteDecimalEnCentiemes(t);
    if (!EnCentiemes) v = TCustomTime::CentiemesEnMinutes(v);
  } else {
    v = TCustomTime::TexteEnMinutes(t);
    if (EnCentiemes) v = TCustomTime::MinutesEnCentiemes(v);
  }
  if (MinValue != MaxValue && (v < MinValue || v > MaxValue)) SignalerHorsLimites();
}

void TChampsSaisieDuree::ToucheBas(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Escape) {
    Marquer(TMarqueFinSaisie::Annule);
    e->accept();
  } else if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter) {
    // Valide with Quitte means a deliberate end. The range check comes after and may add
    // ErreurAffichee, which makes SaisirDuree refuse the value.
    Marquer(TMarqueFinSaisie::Valide);
    Marquer(TMarqueFinSaisie::Quitte);
    e->accept();
    VerifierSortie();
  } else {
    TZoKEdit::ToucheBas(e);
  }
}

// After Enter or Tab, Quitte is set and nothing more happens. A plain loss of focus gets Valide
// and then Annule, so the entry ends but its value is refused.
void TChampsSaisieDuree::Sortie() {
  TContexteKit* k = ContexteKit();
  if (!k) return;
  if (k->FinSaisie == 0) Marquer(TMarqueFinSaisie::Valide);  // focus lost: ended, not accepted
  if (!(k->FinSaisie & static_cast<std::uint8_t>(TMarqueFinSaisie::Quitte))) {
    Marquer(TMarqueFinSaisie::Annule);
    VerifierSortie();
  }
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* e) {
  // Once hidden, the field skips Sortie, so it adds no mark and shows no range message.
  if (!isVisible()) return QLineEdit::focusOutEvent(e);
  TZoKEdit::focusOutEvent(e);
}

bool SaisieDureeOuverte() {
  TContexteKit* k = ContexteKit();
  return k && k->SaisieDureeEnCours && k->SaisieDureeEnCours->isVisible();
}

// Returns true and writes valeur only when the entry is accepted; otherwise valeur keeps its old
// content. Only one entry can be open at a time, so a nested call returns false.
bool SaisirDuree(QWidget* parent, const TRect& r, bool autoSelection, bool enCentiemes, bool decimal, int bord,
                 int minimum, int maximum, int& valeur) {
  TContexteKit* k = ContexteKit();
  if (!k || !parent) return false;
  maximum = std::min(maximum, 30000000);
  if (k->SaisieDureeEnCours) return false;
  auto* champ = new TChampsSaisieDuree(parent, bord, minimum, maximum, enCentiemes);
  std::unique_ptr<TChampsSaisieDuree> libere(champ);
  k->SaisieDureeEnCours = champ;
  champ->setFont(parent->font());
  champ->setGeometry(3, 3, r.Largeur(), r.Hauteur());
  champ->SetDecimal(decimal);
  std::string texte;
  if (enCentiemes) texte = decimal ? TCustomTime::CentiemesEnTexte(valeur, true, true, "") : TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(valeur));
  else texte = decimal ? TCustomTime::CentiemesEnTexte(TCustomTime::MinutesEnCentiemes(valeur), true, true, "") : TCustomTime::MinutesEnTexte(valeur);
  champ->setText(QString::fromStdString(texte));
  champ->AutoSelect = autoSelection;
  auto gestionnaire = k->GestionnaireExceptions;
  // During the entry, an exception reaching this handler marks ErreurAffichee, which both ends the
  // wait and refuses the value. The previous handler is put back after the loop.
  k->GestionnaireExceptions = [k, champ](const std::exception& e) {
    champ->Marquer(TMarqueFinSaisie::ErreurAffichee);
    AfficherMessage(true, e.what(), "", 5, MDBOk);
    (void)k;
  };
  QEventLoop boucle;
  champ->Boucle = &boucle;
  champ->Placer(r, true);
  // Cleared after Placer, so marks raised while the field is being shown do not end the entry. The
  // loop restarts if it returns without a mark.
  k->FinSaisie = 0;
  while (k->FinSaisie == 0) boucle.exec();
  champ->Boucle = nullptr;
  champ->hide();
  k->GestionnaireExceptions = gestionnaire;
  bool reponse = false;
  const std::uint8_t fin = k->FinSaisie;
  const auto marque = [](TMarqueFinSaisie m) { return static_cast<std::uint8_t>(m); };
  // Valide alone is not enough: Enter on an out-of-range duration carries Valide, Quitte and
  // ErreurAffichee, and is refused.
  if ((fin & marque(TMarqueFinSaisie::Valide)) && !(fin & (marque(TMarqueFinSaisie::Annule) | marque(TMarqueFinSaisie::ErreurAffichee)))) {
    const std::string t = Q2S(champ->text());
    try {
      int v;
      if (enCentiemes) v = decimal ? TCustomTime::TexteDecimalEnCentiemes(t) : TCustomTime::MinutesEnCentiemes(TCustomTime::TexteEnMinutes(t));
      else v = decimal ? TCustomTime::CentiemesEnMinutes(TCustomTime::TexteDecimalEnCentiemes(t)) : TCustomTime::TexteEnMinutes(t);
      valeur = v;
      reponse = true;
    } catch (const platform::EConvertError&) {
      reponse = false;  // an unreadable text refuses the entry
    }
  }
  k->SaisieDureeEnCours = nullptr;
  return reponse;
}

}  // namespace brevanor
