/*
 * Lays out two labelled combo boxes, one for the meeting session and one for the class, and keeps
 * them in step with TModeleChoixSessionRencontre. A choice by the user goes to the model; when the
 * model reports a changed session, Montrer has it list its items again and refills both boxes.
 * Disposer places the controls, after a refill as after a resize, so a control added to the frame
 * has to be placed there.
 */
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {

namespace {
constexpr int fcrHauteur = 20, fcrLargeurCombo = 200;

// Signals are blocked while the box is emptied and refilled, so listeners do not see the passing
// states as choices. The index goes in last, once its item exists; -1 leaves the box without a
// current item.
void fcrRemplir(TBVbsSkinComboBox* combo, const std::vector<std::string>& items, int choisi) {
  combo->blockSignals(true);
  combo->clear();
  for (const std::string& i : items) combo->addItem(QString::fromStdString(i));
  combo->setCurrentIndex(choisi);
  combo->blockSignals(false);
}
}  // namespace

TFicheChoixSessionRencontre::TFicheChoixSessionRencontre(TNetBase* base, bool vertical, IServicesRencontres* services,
                                                         QWidget* parent)
    : TBVSkinFrame(parent),
      PanelChoixSession(new TBVSkinPanel(this)),
      LabelSession(new QLabel(PanelChoixSession)),
      ComboSession(new TBVbsSkinComboBox(PanelChoixSession)),
      LabelClasse(new QLabel(PanelChoixSession)),
      ComboClasse(new TBVbsSkinComboBox(PanelChoixSession)),
      Vertical(vertical) {
  if (services == nullptr) {
    // The frame owns the services it creates itself. ServicesKit is declared before ModeleChoix in
    // the class, so it is destroyed after the model that was given its pointer.
    ServicesKit = CreerServicesRencontresKit(base);
    services = ServicesKit.get();
  }
  PanelChoixSession->BevelOuter = bvNone;
  LabelSession->setText(QString::fromStdString(TraduireOuCle("FicChoixSessionRencontreSession")));
  LabelClasse->setText(QString::fromStdString(TraduireOuCle("FicChoixSessionRencontreClasse")));
  ModeleChoix = std::make_unique<TModeleChoixSessionRencontre>(base, services);
  // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the refill done
  // by Montrer does not come back here.
  QObject::connect(ComboSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (ModeleChoix->ChoisirSession(k)) Montrer();
  });
  QObject::connect(ComboClasse, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    (void)ModeleChoix->ChoisirClasse(k);
  });
  ComboSession->installEventFilter(this);
  ComboClasse->installEventFilter(this);
  resize(vertical ? 260 : 560, vertical ? 2 * fcrHauteur + 5 : fcrHauteur + 4);
  Montrer();
}

TFicheChoixSessionRencontre::~TFicheChoixSessionRencontre() = default;

void TFicheChoixSessionRencontre::Montrer() {
  // Sessions and classes made or removed since are listed.
  ModeleChoix->Remplir();
  const TModeleChoixSessionRencontre& m = *ModeleChoix;
  fcrRemplir(ComboSession, m.ItemsSessions(), m.SessionChoisie());
  fcrRemplir(ComboClasse, m.ItemsClasses(), m.ClasseChoisie());
  Disposer();
}

bool TFicheChoixSessionRencontre::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
      (objet == ComboSession || objet == ComboClasse)) {
    if (QWidget* principale = FenetrePrincipaleKit()) principale->setFocus();
    return true;
  }
  return TBVSkinFrame::eventFilter(objet, e);
}

void TFicheChoixSessionRencontre::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheChoixSessionRencontre::Disposer() {
  PanelChoixSession->setGeometry(0, 0, width(), height());
  const int w = PanelChoixSession->width(), h = PanelChoixSession->height();
  const int ls = LabelSession->sizeHint().width(), lc = LabelClasse->sizeHint().width();
  if (Vertical) {
    // With labels 50 and 40 wide in a frame of 260, both boxes start at 5 + 50 + 5 = 60 and get
    // min(200, 260 - 60) = 200. A frame narrower than that start gives width 0, not a negative
    // one.
    const int gauche = 5 + std::max(ls, lc) + 5, largeur = std::max(0, std::min(fcrLargeurCombo, w - gauche));
    LabelSession->setGeometry(5, 0, ls, fcrHauteur);
    ComboSession->setGeometry(gauche, 0, largeur, fcrHauteur);
    LabelClasse->setGeometry(5, fcrHauteur + 5, lc, fcrHauteur);
    ComboClasse->setGeometry(gauche, fcrHauteur + 5, largeur, fcrHauteur);
    return;
  }
  const int haut = std::max(0, (h - fcrHauteur) / 2);
  LabelSession->setGeometry(5, haut, ls, fcrHauteur);
  // The class label's place counts the session box at its full 200 even when that box is narrowed:
  // with a session label of 50 it is 5 + 50 + 5 + 200 + 10 = 270.
  const int xClasse = 5 + ls + 5 + fcrLargeurCombo + 10;
  const int largeurSession = std::max(0, std::min(fcrLargeurCombo, w - (5 + ls + 5)));
  ComboSession->setGeometry(5 + ls + 5, haut, largeurSession, fcrHauteur);
  LabelClasse->setGeometry(xClasse, haut, lc, fcrHauteur);
  ComboClasse->setGeometry(xClasse + lc + 5, haut, std::max(0, std::min(fcrLargeurCombo, w - xClasse - lc - 5)),
                           fcrHauteur);
}

}  // namespace brevanor
