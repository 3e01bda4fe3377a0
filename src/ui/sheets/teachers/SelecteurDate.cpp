/*
 * Asks for a date in a modal calendar window and remembers where the window stood for the next
 * opening. SaisirDateSurPicker creates and places the window, loads the calendar, runs it and
 * hands the answer back through its date parameter. The button handlers do not touch that
 * parameter: they record the choice in Reponse and close the window with a modal result of 1 or 2.
 * Position and placement mode live in a memory shared between calls.
 */
#include "ui/sheets/teachers/SelecteurDate.h"

#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/PlacementEcran.h"

namespace brevanor {

namespace {

constexpr int sdMarge = 8, sdHauteurBouton = 25, sdLargeurBouton = 75;

QString sdCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The main window's outer rectangle; without one, the screen's work area.
TCadreFenetre sdPrincipale() {
  if (QWidget* m = FenetrePrincipaleKit()) {
    const QRect r = m->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  const TRectangleFenetre z = ZoneEcranKit(true);
  return {z.Gauche, z.Haut, z.Largeur(), z.Hauteur()};
}

}  // namespace

TFicheSaisieDateSurPicker::TFicheSaisieDateSurPicker(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheSaisieDateSurPicker* TFicheSaisieDateSurPicker::Creer() {
  // FormCreate runs through this registered callback, not from the constructor, so the
  // registration has to precede the creation below. The calendar and buttons that
  // SaisirDateSurPicker uses exist only after it.
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieDateSurPicker", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieDateSurPicker*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheSaisieDateSurPicker>();
}

void TFicheSaisieDateSurPicker::FormCreate() {
  setObjectName("FicheSaisieDateSurPicker");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  const QMargins m = contentsMargins();
  const int largeur = LargeurClient - 2 * sdMarge;
  const auto bouton = [this](const char* objet, const char* cle) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(sdCle(cle));
    return b;
  };
  PanelAucune = bouton("PanelAucune", "FicDateTimePickerAucuneDate");
  PanelAucune->setGeometry(m.left() + sdMarge, m.top() + sdMarge, largeur, sdHauteurBouton);
  PanelAucune->OnClick = [this](QWidget*) { PanelAucuneClick(); };
  Calendrier = new TBVbsSkinMonthCalendar(this);
  Calendrier->setObjectName("Calendrier");
  Calendrier->FirstDayOfWeek = 1;
  Calendrier->TodayDefault = true;
  const int hautCalendrier = m.top() + 2 * sdMarge + sdHauteurBouton;
  // Bottom edge of the OK and Cancel row. The calendar fills what is left between the no-date
  // button and that row: it starts 41 below the top margin (8 + 25 + 8) and its height is
  // HauteurClient - 82.
  const int basBoutons = m.top() + HauteurClient - sdMarge;
  Calendrier->setGeometry(m.left() + sdMarge, hautCalendrier, largeur,
                          basBoutons - sdHauteurBouton - sdMarge - hautCalendrier);
  Calendrier->Loaded();
  BtnCancel = bouton("BtnCancel", "WinConstAnnuler");
  BtnCancel->Cancel = true;
  BtnCancel->setGeometry(m.left() + LargeurClient - sdMarge - sdLargeurBouton, basBoutons - sdHauteurBouton,
                         sdLargeurBouton, sdHauteurBouton);
  BtnCancel->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnOk = bouton("BtnOk", "WinConstOK");
  BtnOk->SetDefault(true);
  // Laid out from Cancel's position, so Cancel must have its geometry first.
  BtnOk->setGeometry(BtnCancel->x() - sdMarge - sdLargeurBouton, basBoutons - sdHauteurBouton, sdLargeurBouton,
                     sdHauteurBouton);
  BtnOk->OnClick = [this](QWidget*) { BtnOkClick(); };
}

void TFicheSaisieDateSurPicker::BtnOkClick() {
  // The date is read from the calendar only here, on OK, so moving around in the calendar changes
  // nothing in Reponse by itself.
  Reponse.Valider(Calendrier->Date());
  ModalResult = 1;
  hide();
}

void TFicheSaisieDateSurPicker::PanelAucuneClick() {
  Reponse.AucuneDate();
  // The same result as OK: choosing no date is also an accepted answer. A caller tells the two
  // apart by the date it gets back, not by the modal result.
  ModalResult = 1;
  hide();
}

int SaisirDateSurPicker(double& date, const std::string& titre, std::uint8_t position, double dateMinimum,
                        double dateMaximum) {
  std::unique_ptr<TFicheSaisieDateSurPicker> f(TFicheSaisieDateSurPicker::Creer());
  f->SetCaption(QString::fromStdString(titre));
  // A reference, not a copy: the placement below reads the previous position from it, and the
  // assignments at the end update it for the next call.
  TMemoireSelecteurDate& memoire = MemoireSelecteurDate();
  const TPlaceFenetre place = PlacerSelecteurDate(memoire, position, sdPrincipale(), f->width(), f->height());
  f->move(place.Gauche, place.Haut);
  // A bound of zero or less means no limit on that side.
  if (dateMinimum > 0) f->Calendrier->SetDateMin(dateMinimum);
  if (dateMaximum > 0) f->Calendrier->SetDateMax(dateMaximum);
  // No date given (0): the calendar stays on today rather than on the 30 December 1899 of 0.
  if (date > 0) f->Calendrier->SetDate(date);
  // Taken from the calendar once bounds and date are set, not from the parameter: with a date of 0
  // the answer starts from the day the calendar shows.
  f->Reponse = TReponseSelecteurDate(f->Calendrier->Date());
  f->ModalResult = 0;
  const int resultat = f->Executer();
  // The result is stored before Rendre, which is called whatever way the window was closed.
  f->Reponse.Resultat = resultat;
  f->Reponse.Rendre(date);
  // Remembered in every case, the window freed by its owner when an exception passes.
  memoire.Haut = f->y();
  memoire.Gauche = f->x();
  memoire.Position = position;
  return resultat;
}

}  // namespace brevanor
