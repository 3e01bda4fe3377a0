/*
 * Ties a period combo and two date edits to Modele, which holds the chosen dates. A user action
 * goes from the control to Modele, then MontrerDates copies the model's dates and combo entry
 * back, so the controls show what the model kept. The owner's SurChangement is relayed from the
 * model's callback, not from the controls. Remplissage, shared by the three handlers and the
 * filling methods, stops those copies from being taken for user input. Disposer positions the
 * controls by hand and reruns after a change of period list, visibility, dash or frame size.
 */
#include "daily/windows/ChoixDateFrame.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {

namespace {

QString cdTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The parent passed in owns the control through Qt, so the frame's raw pointers are never deleted
// here.
template <class T>
T* cdControle(QWidget* parent, const char* nom) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  return c;
}

}  // namespace

TFrameChoixDates::TFrameChoixDates(QWidget* parent) : TBVSkinFrame(parent) {
  setObjectName("FrameChoixDateDebutFin");
  resize(494, 31);
  LabelComboPeriode = cdControle<TBVLabel>(this, "LabelComboPeriode");
  LabelComboPeriode->SetAutoSize(true);
  ComboPeriode = cdControle<TBVbsSkinComboBox>(this, "ComboPeriode");
  ComboPeriode->setMaxVisibleItems(28);
  QFont gras = ComboPeriode->font();
  gras.setBold(true);
  ComboPeriode->setFont(gras);
  ComboPeriode->resize(120, 21);
  LabelDu = cdControle<TBVLabel>(this, "LabelDu");
  LabelDu->SetAutoSize(true);
  LabelDu->SetCaption(cdTexte("FrameChoixDateDebutFinDu"));
  DateDebutPicker = cdControle<TBVbsSkinDateEdit>(this, "DateDebutPicker");
  LabelAu = cdControle<TBVLabel>(this, "LabelAu");
  LabelAu->SetAutoSize(true);
  LabelAu->SetCaption(cdTexte("FrameChoixDateDebutFinAu"));
  DateFinPicker = cdControle<TBVbsSkinDateEdit>(this, "DateFinPicker");
  for (TBVbsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->resize(90, 21);
  }
  // Also does the first layout, so it must come after all six controls exist.
  SetAvecTiret(false);
  // Index -1 (no entry) still reaches the model, but the controls are refreshed only for a real
  // entry.
  QObject::connect(ComboPeriode, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (Remplissage) return;
    Modele.ChoisirPeriode(i);
    if (i >= 0) MontrerDates();
  });
  DateDebutPicker->OnChange = [this](QWidget*) {
    // A date of 0 is ignored, so the model keeps its former start date.
    if (Remplissage || DateDebutPicker->Date() == 0) return;
    Modele.ChangerDebut(DateDebutPicker->Date());
    MontrerDates();
  };
  DateFinPicker->OnChange = [this](QWidget*) {
    if (Remplissage || DateFinPicker->Date() == 0) return;
    Modele.ChangerFin(DateFinPicker->Date());
    MontrerDates();
  };
  // SurChangement is read at each call, so the owner may set it after construction or leave it
  // empty.
  Modele.SurChangement = [this](double debut, double fin) {
    if (SurChangement) SurChangement(this, debut, fin);
  };
  OnPostInitSkinData = [this](TBVbsSkinData*) {
    if (parentWidget() == nullptr || !AvecCouleurParent) return;
    setPalette(parentWidget()->palette());
    setFont(parentWidget()->font());
    LabelAu->setFont(parentWidget()->font());
    LabelDu->setFont(parentWidget()->font());
  };
}

TFrameChoixDates::~TFrameChoixDates() = default;

void TFrameChoixDates::Initialiser(double debutAnnee, double finAnnee, double dateMin, double dateMax,
                                   double dateDebut, double dateFin,
                                   const std::vector<TPeriodeCalendrierChoix>& calendriers) {
  // The model goes first because RemplirCombo reads its periods, and the layout last because the
  // combo's width depends on its items.
  Modele.Initialiser(debutAnnee, finAnnee, dateMin, dateMax, dateDebut, dateFin, calendriers);
  for (TBVbsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->SetMinDate(dateMin);
    d->SetMaxDate(dateMax);
  }
  RemplirCombo();
  Disposer();
}

void TFrameChoixDates::RemplirCombo() {
  Remplissage = true;
  {
    // Qt makes the first item added to an empty combo current; unblocked, that would reach
    // ChoisirPeriode(0) and replace the dates just given to the model.
    const QSignalBlocker bloque(ComboPeriode);
    ComboPeriode->Vider();
    for (const auto& p : Modele.Periodes()) ComboPeriode->addItem(QString::fromStdString(p.Nom));
  }
  // Lowered before MontrerDates, which raises and lowers the same flag itself: it is a plain bool
  // and does not nest.
  Remplissage = false;
  MontrerDates();
}

// The edits and the combo show the model's dates and entry, without firing anything.
void TFrameChoixDates::MontrerDates() {
  Remplissage = true;
  {
    const QSignalBlocker bloque(ComboPeriode);
    ComboPeriode->setCurrentIndex(Modele.PeriodeSelectionnee());
  }
  DateDebutPicker->SetDateSansEvenement(Modele.DateDebut());
  DateFinPicker->SetDateSansEvenement(Modele.DateFin());
  Remplissage = false;
}

void TFrameChoixDates::SetPeriodeVisible(bool visible) {
  PeriodeVisible = visible;
  LabelComboPeriode->setVisible(visible);
  ComboPeriode->setVisible(visible);
  Disposer();
}

void TFrameChoixDates::SetAvecTiret(bool avec) {
  AvecTiret = avec;
  const QString texte = cdTexte("FrameChoixDateDebutFinPeriode");
  LabelComboPeriode->SetCaption(avec ? QStringLiteral("-  ") + texte : texte);
  Disposer();
}

void TFrameChoixDates::SetTransparent(bool transparent) {
  EstTransparent = transparent;
  for (TBVLabel* l : {LabelAu, LabelDu, LabelComboPeriode}) l->SetTransparent(transparent);
  setAutoFillBackground(!transparent);
  update();
}

void TFrameChoixDates::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

// Places the visible controls left to right, 5 pixels apart and centred in height. With a label 50
// wide and a widest period text of 90, the combo is 120 wide at x = 55 and LabelDu starts at 180.
// In a frame 31 high, a control 21 high sits at y = 15 - 10 = 5.
void TFrameChoixDates::Disposer() {
  int largeurCombo = 0;
  const QFontMetrics mesure(ComboPeriode->font());
  for (int i = 0; i < ComboPeriode->count(); ++i)
    largeurCombo = std::max(largeurCombo, mesure.horizontalAdvance(ComboPeriode->itemText(i)));
  // The drop-down arrow's room beside the widest text.
  ComboPeriode->resize(largeurCombo + 10 + 20, ComboPeriode->height());
  int x = 0;
  bool premier = true;
  for (QWidget* w : std::initializer_list<QWidget*>{LabelComboPeriode, ComboPeriode, LabelDu, DateDebutPicker,
                                                     LabelAu, DateFinPicker}) {
    // Tests the flag rather than isVisible(), which is false for every child until the window is
    // shown.
    if ((w == LabelComboPeriode || w == ComboPeriode) && !PeriodeVisible) continue;
    if (!premier) x += 5;
    w->move(x, height() / 2 - w->height() / 2);
    x += w->width();
    premier = false;
  }
  update();
}

}  // namespace brevanor
