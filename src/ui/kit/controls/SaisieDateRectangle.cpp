/*
 * Runs a date edit over a rectangle and waits, in a local event loop, for the user to finish.
 * Keys, loss of focus, the closing of the calendar and exceptions end it the same way: Marquer
 * adds a bit to FinSaisie in the kit context and quits the loop. EditerDateDansRectangle then
 * reads the bits to tell acceptance from cancelling. FinSaisie must be 0 when the loop starts, and
 * the context's exception handler and open editor are put back before the editor is destroyed.
 */
#include "ui/kit/controls/SaisieDateRectangle.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <cmath>
#include <memory>

#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
std::uint8_t saisieDateMarque(TMarqueFinSaisie m) { return static_cast<std::uint8_t>(m); }
}  // namespace

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* parent) : TBVbsSkinDateEdit(parent) {
  Etat.Element = "buttoneditinterne";
  hide();
  setFocusPolicy(Qt::StrongFocus);
  if (TContexteKit* k = ContexteKit()) k->FinSaisie = 0;
  // The calendar is watched for its Hide event, which eventFilter turns into an acceptance.
  if (TBVbsSkinPopupMonthCalendar* c = Calendrier()) c->installEventFilter(this);
}

TChampsSkinSaisieDate::~TChampsSkinSaisieDate() {
  if (TBVbsSkinPopupMonthCalendar* c = Calendrier()) c->removeEventFilter(this);
}

void TChampsSkinSaisieDate::Marquer(TMarqueFinSaisie m) {
  if (TContexteKit* k = ContexteKit()) k->FinSaisie |= saisieDateMarque(m);
  if (Boucle) Boucle->quit();
}

bool TChampsSkinSaisieDate::TexteVide() const {
  // An untouched mask still gives its separators, such as "//", so testing for an empty string
  // would not do.
  for (QChar c : text())
    if (c.isLetterOrNumber()) return false;
  return true;
}

void TChampsSkinSaisieDate::Placer(const TRect& r) {
  if (r.Vide()) {
    hide();
    return;
  }
  // A 100 x 20 rectangle at (10, 5) gives an editor of 96 x 18 at (12, 6).
  setGeometry(r.Left + 2, r.Top + 1, r.Largeur() - 4, r.Hauteur() - 2);
  show();
  update();
  setFocus(Qt::OtherFocusReason);
}

void TChampsSkinSaisieDate::CalendrierFerme() {
  TContexteKit* k = ContexteKit();
  // Ignored once the editor is hidden, as the entry is over by then.
  if (!k || !isVisible()) return;
  // Closing the calendar accepts the date it leaves.
  k->FinSaisie &= static_cast<std::uint8_t>(~(saisieDateMarque(TMarqueFinSaisie::Valide) |
                                              saisieDateMarque(TMarqueFinSaisie::Annule)));
  ToucheFinale = tvRetour;
  Marquer(TMarqueFinSaisie::Valide);
}

bool TChampsSkinSaisieDate::eventFilter(QObject* o, QEvent* e) {
  if (o == Calendrier() && e->type() == QEvent::Hide) CalendrierFerme();
  return TBVbsSkinDateEdit::eventFilter(o, e);
}

bool TChampsSkinSaisieDate::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A trial call: its result key is thrown away, because keyPressEvent calls the routine again
    // with the real caret position and lets it write ToucheFinale.
    TypeToucheDeValidation jetee = tvAucune;
    if (FonctionTouche && FonctionTouche(k->key(), k->modifiers(), false, false, jetee)) {
      // Not the window's navigation: the key ends the editor.
      keyPressEvent(k);
      return true;
    }
  }
  return TBVbsSkinDateEdit::event(e);
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* e) {
  // Stays true on each early return, so a key handled here is accepted and does not travel on to
  // the parent.
  bool consommee = true;
  ProtegerGestionnaire([&] {
    const int key = e->key();
    if (key == Qt::Key_Escape) {
      Marquer(TMarqueFinSaisie::Annule);
      return;
    }
    // Delete clears the whole date and ends the entry at once; when a date is required, it goes on
    // as an ordinary key.
    if (key == Qt::Key_Delete && !Obligatoire) {
      SetDate(0);
      ToucheFinale = tvRetour;
      Marquer(TMarqueFinSaisie::Valide);
      return;
    }
    const bool debut = !hasSelectedText() && cursorPosition() == 0;
    const bool fin = !hasSelectedText() && cursorPosition() == text().size();
    if (FonctionTouche && FonctionTouche(key, e->modifiers(), debut, fin, ToucheFinale)) {
      // A required date still missing keeps the editor open: the key is swallowed without a mark.
      if (!ObligatoireVide()) {
        Marquer(TMarqueFinSaisie::Valide);
        Marquer(TMarqueFinSaisie::Quitte);
      }
      return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (!ObligatoireVide()) Marquer(TMarqueFinSaisie::Valide);
      return;
    }
    consommee = false;
    TBVbsSkinDateEdit::keyPressEvent(e);
  });
  if (consommee) e->accept();
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* e) {
  TBVbsSkinDateEdit::focusOutEvent(e);
  TContexteKit* k = ContexteKit();
  if (!k || !isVisible() || e->reason() == Qt::PopupFocusReason) return;
  // While the calendar is open the focus may leave; the closing of the calendar decides instead.
  if (Calendrier() && Calendrier()->isVisible()) return;
  if (k->FinSaisie == 0) {
    // To another control of the window: accepted; the window left: cancelled.
    const QWidget* focus = QApplication::focusWidget();
    const bool memeFenetre = focus && focus->window() == window();
    Marquer(memeFenetre ? TMarqueFinSaisie::Valide : TMarqueFinSaisie::Annule);
  } else if ((k->FinSaisie & saisieDateMarque(TMarqueFinSaisie::Quitte)) && ObligatoireVide()) {
    k->FinSaisie = saisieDateMarque(TMarqueFinSaisie::Annule);
    if (Boucle) Boucle->quit();
  }
}

bool EditerDateDansRectangle(QWidget* parent, const TRect& rect, bool obligatoire, double dateMin, double dateMax,
                             bool modeBouton, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale,
                             double& date) {
  TContexteKit* k = ContexteKit();
  if (!k || !parent) return false;
  if (TerminerSaisieEnCours(false)) return false;
  if (rect.Vide()) {
    // Nothing to place the editor over: nothing is opened.
    finale = tvAucune;
    return false;
  }
  auto editeur = std::make_unique<TChampsSkinSaisieDate>(parent);
  TChampsSkinSaisieDate* e = editeur.get();
  editeur->setFixedHeight(std::max(1, rect.Hauteur() - 2));
  editeur->SetDateSansEvenement(date);
  if (dateMin > 0) editeur->SetMinDate(dateMin);
  if (dateMax > 0) editeur->SetMaxDate(dateMax);
  for (QAction* a : editeur->actions()) a->setVisible(modeBouton);
  editeur->Obligatoire = obligatoire;
  editeur->FonctionTouche = touche ? std::move(touche) : TFonctionToucheSaisie(ToucheRetour);

  // Exceptions while the editor runs: marked and shown.
  auto gestionnaire = k->GestionnaireExceptions;
  k->GestionnaireExceptions = [e](const std::exception& x) {
    // Marked before the message opens: with FinSaisie no longer 0, losing the focus to the message
    // does not count as accepting or cancelling the date.
    e->Marquer(TMarqueFinSaisie::ErreurAffichee);
    AfficherMessage(false, x.what(), "", 5, MDBOk);
  };
  // The editor is the open in-place date editor of the kit while it runs, so that
  // TerminerSaisieEnCours ends it too.
  struct Remettre {
    TContexteKit* k;
    std::function<void(const std::exception&)> g;
    QWidget* editeur;
    ~Remettre() {
      // Declared after the editor, this object is destroyed before it, so the handler that
      // captures the editor is withdrawn while the editor still exists. This holds when an
      // exception leaves the function too.
      k->GestionnaireExceptions = std::move(g);
      k->EditeurDate = editeur;
    }
  } remettre{k, gestionnaire, k->EditeurDate};
  k->EditeurDate = e;

  QEventLoop boucle;
  editeur->Boucle = &boucle;
  // Reset before Placer, which takes the focus: a mark made while placing is kept, and the loop is
  // then not entered.
  k->FinSaisie = 0;
  editeur->Placer(rect);
  while (k->FinSaisie == 0) boucle.exec();
  editeur->Boucle = nullptr;
  editeur->hide();
  finale = editeur->ToucheFinale;
  // Valide with Quitte is accepted, Annule wins over Valide, and an error mark alone is not an
  // acceptance.
  const bool accepte = (k->FinSaisie & saisieDateMarque(TMarqueFinSaisie::Valide)) &&
                       !(k->FinSaisie & saisieDateMarque(TMarqueFinSaisie::Annule));
  // Any time of day is dropped; a date cleared with Delete comes back as 0.
  if (accepte) date = std::trunc(editeur->Date());
  return accepte;
}

}  // namespace brevanor
