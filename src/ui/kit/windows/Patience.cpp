/*
 * Runs long work on the calling thread while a small window asks the user to wait. The entry
 * points go through replaceable hooks, whose default shows a TPatienter, runs the work and hides
 * the window even on an exception. The window's show and hide events drive TDesactivationFenetres,
 * which blocks the other top-level windows and later restores them. TraiterMessagesEnAttente lets
 * pending events through between two optional hooks.
 */
#include "ui/kit/windows/Patience.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

// --- Disabled windows ----------------------------------------------------------------------

void TDesactivationFenetres::Desactiver() {
  // Recorded before anything is disabled, because disabling a window takes the focus from its
  // controls. A second call before Reactiver keeps the first record and only adds windows that
  // have appeared since.
  if (Liste.empty()) {
    Active = QApplication::activeWindow() != Fenetre ? QApplication::activeWindow() : nullptr;
    Focus = Active ? QApplication::focusWidget() : nullptr;
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != Fenetre && w->isVisible() && w->isEnabled()) {
      // Windows already disabled are not listed, so Reactiver leaves them disabled and nested
      // waiting windows undo only their own work.
      w->setEnabled(false);
      Liste.push_back(w);
    }
}

void TDesactivationFenetres::Reactiver() {
  if (Liste.empty() || !QApplication::instance()) return;
  // The list holds raw pointers and a window may have been destroyed meanwhile; each one is looked
  // up among the living windows before use.
  const QWidgetList encore = QApplication::topLevelWidgets();
  for (QWidget* w : Liste)
    if (encore.contains(w)) w->setEnabled(true);
  Liste.clear();
  // The waiting window took the activation when it showed: the window that had it gets it back.
  if (Active && Active->isVisible() && Active->isEnabled()) {
    Active->activateWindow();
    if (Focus && Focus->window() == Active && Focus->isVisible() && Focus->isEnabled())
      Focus->setFocus(Qt::ActiveWindowFocusReason);
  }
  Active = Focus = nullptr;
}

// --- Default waiting window ----------------------------------------------------------------

TPatienter::TPatienter(QWidget* owner, const QString& texte)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), Desactivation(this) {
  // ExecuterAvecPatienceParDefaut keeps this window on the stack, so closing it must not delete
  // it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  QPalette pf = palette();
  pf.setColor(QPalette::Window, VersQColor(clBtnFace));
  setPalette(pf);
  resize(172, 203);
  Panel1 = new TZoKPanel(this);
  Panel1->BevelOuter = bvRaised;
  Panel1->BevelWidth = 2;
  Panel1->SetColor(0xFFFFFF);
  Panel1->setGeometry(0, 0, 172, 203);
  Texte = new TGraphicPanel(Panel1);
  Texte->BevelOuter = bvNone;
  Texte->SetColor(0x800000);
  QFont police = PoliceKit("Arial", -13, true);
  Texte->setFont(police);
  QPalette pt = Texte->palette();
  pt.setColor(QPalette::WindowText, Qt::white);
  Texte->setPalette(pt);
  Texte->Caption = QStringLiteral("Loading...");
  Texte->resize(168, 31);
  SetAlign(Texte, alBottom);
  auto* image = new QLabel(Panel1);
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(QPixmap::fromImage(ImageParNom("Patienter")));
  Image1 = image;
  SetAlign(Image1, alClient);
  // The text measured in Arial 10 points bold widens the window when the line is too short.
  const int largeur = QFontMetrics(PoliceKit("Arial", 10, true)).horizontalAdvance(texte);
  // The window only grows: a text of 200 pixels exceeds 168 - 4, so the window becomes 216 wide.
  if (Texte->width() < largeur + 4) {
    resize(largeur + 16, height());
    Panel1->resize(width(), height());
  }
  Panel1->Realigner();
  Texte->Caption = texte;
  Texte->update();
  if (owner) move(owner->window()->geometry().center() - rect().center());
}

// If the window is destroyed while shown, the base destructor no longer reaches hideEvent here;
// the destructor of Desactivation enables the other windows instead.
TPatienter::~TPatienter() = default;

void TPatienter::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Desactivation.Desactiver();
}

void TPatienter::hideEvent(QHideEvent* e) {
  Desactivation.Reactiver();
  QWidget::hideEvent(e);
}

// --- Entry points --------------------------------------------------------------------------

TCrochetExecuterAvecPatience CrochetExecuterAvecPatience;
TCrochetExecuterAvecPatience CrochetExecuterAvecPatienceParam;
std::function<void()> CrochetAvantTraiterMessages;
std::function<void()> CrochetApresTraiterMessages;

void ExecuterAvecPatienceParDefaut(const QString& texte, const TTravail& travail) {
  TPatienter fenetre(nullptr, texte);
  fenetre.show();
  // Paints at once, since no event loop runs before the work starts.
  fenetre.repaint();
  // Declared after the window, so it is destroyed first, on a normal return as well as on an
  // exception from the work.
  struct Fin {
    TPatienter& f;
    ~Fin() {
      f.hide();
      if (auto* image = dynamic_cast<QLabel*>(f.Image1)) image->clear();
    }
  } fin{fenetre};
  travail();
}

void ExecuterAvecPatience(const QString& texte, const TTravail& travail) {
  // Calling an empty std::function would throw, so the default is stored before the call.
  if (!CrochetExecuterAvecPatience) CrochetExecuterAvecPatience = ExecuterAvecPatienceParDefaut;
  CrochetExecuterAvecPatience(texte, travail);
}

void ExecuterAvecPatienceParam(const QString& texte, const TTravail& methode) {
  if (!CrochetExecuterAvecPatienceParam) CrochetExecuterAvecPatienceParam = ExecuterAvecPatienceParDefaut;
  CrochetExecuterAvecPatienceParam(texte, methode);
}

void TraiterMessagesEnAttente() {
  if (CrochetAvantTraiterMessages) CrochetAvantTraiterMessages();
  try {
    QCoreApplication::processEvents();
  } catch (...) {
    if (CrochetApresTraiterMessages) CrochetApresTraiterMessages();
    throw;
  }
  // Kept outside the try block, so that an exception from this hook does not run it a second time.
  if (CrochetApresTraiterMessages) CrochetApresTraiterMessages();
}

}  // namespace brevanor
