/*
 * Shows a modal calendar and writes the day it holds back into the caller's request. Two flows
 * meet in the model: the date and bound setters change it and Reporter copies the result into the
 * calendar, while a click in the calendar goes back to it through ChoisirJour. Reporter uses the
 * calendar control, so FormCreate must have run before a setter is called; Creer registers the
 * maker that does this.
 */
#include "ui/parameters/FicheChangementDate.h"

#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int fcdMarge = 8, fcdLargeurCalendrier = 220, fcdHauteurCalendrier = 170;
constexpr int fcdLargeurBouton = 75, fcdHauteurBouton = 25;

QString fcdCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheChangementDate::TFicheChangementDate(double maintenant, QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(maintenant) {}

TFicheChangementDate* TFicheChangementDate::Creer(double maintenant) {
  // The maker receives the base window type, hence the cast; a window of another class is left as
  // it is.
  EnregistrerConstructeurFenetreArrondie("TFicheChangementDate", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheChangementDate*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheChangementDate>(maintenant);
}

void TFicheChangementDate::FormCreate() {
  setObjectName("FicheChangementDate");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fcdCle("FicChangementDateTitre"));
  // 8 + 170 + 8 + 25 + 8 = 219 high, for a width of 8 + 220 + 8 = 236.
  const int hauteur = fcdMarge + fcdHauteurCalendrier + fcdMarge + fcdHauteurBouton + fcdMarge;
  SetClientWidth(fcdMarge + fcdLargeurCalendrier + fcdMarge);
  SetClientHeight(hauteur);
  // The controls are direct children of the window, so their positions must add its frame margins
  // to the client offsets.
  const QMargins m = contentsMargins();
  Calendrier = new TBVbsSkinMonthCalendar(this);
  Calendrier->setObjectName("Calendrier");
  Calendrier->TodayDefault = false;
  Calendrier->setGeometry(m.left() + fcdMarge, m.top() + fcdMarge, fcdLargeurCalendrier, fcdHauteurCalendrier);
  // A day picked, a month or a year changed: the calendar's date is the model's.
  const auto suivre = [this](QWidget*) { Etat.ChoisirJour(Calendrier->Date()); };
  Calendrier->OnClick = suivre;
  Calendrier->OnDayClick = suivre;
  // Taking m by reference holds only because this lambda runs inside FormCreate; the click handler
  // below outlives it and so keeps just the window and a copy of the result.
  const auto bouton = [this, &m, hauteur](const char* objet, const char* cle, int resultat, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(fcdCle(cle));
    // The row is counted from the bottom: 219 - 25 - 8 = 186 below the top margin, which is 8
    // under the calendar's end at 178.
    b->setGeometry(x, m.top() + hauteur - fcdHauteurBouton - fcdMarge, fcdLargeurBouton, fcdHauteurBouton);
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      hide();
    };
    return b;
  };
  const int droite = m.left() + fcdMarge + fcdLargeurCalendrier;
  // The buttons are placed from the calendar's right edge, at 228: cancel starts at 153 and
  // validate at 70, which leaves 8 between them.
  BtnAnnuler = bouton("BtnAnnuler", "FicChangementDateAnnuler", 2, droite - fcdLargeurBouton);
  BtnAnnuler->Cancel = true;
  BtnValider = bouton("BtnValider", "FicChangementDateValider", 1, droite - 2 * fcdLargeurBouton - fcdMarge);
  BtnValider->SetDefault(true);
  Reporter();
}

void TFicheChangementDate::Reporter() {
  Calendrier->FirstDayOfWeek = Etat.PremierJourCalendrier();
  // The bounds first taken off, so that the date is not brought to the former ones.
  Calendrier->SetDateMin(0);
  Calendrier->SetDateMax(0);
  Calendrier->SetDate(Etat.Date());
  Calendrier->SetDateMin(Etat.BorneMinimale());
  Calendrier->SetDateMax(Etat.BorneMaximale());
  Calendrier->update();
}

void TFicheChangementDate::SetTitre(const std::string& titre) { SetCaption(QString::fromStdString(titre)); }
void TFicheChangementDate::SetDateInitiale(double date) {
  Etat.SetDateInitiale(date);
  Reporter();
}
void TFicheChangementDate::SetMoisAvant(std::int32_t mois) {
  Etat.SetMoisAvant(mois);
  Reporter();
}
void TFicheChangementDate::SetMoisApres(std::int32_t mois) {
  Etat.SetMoisApres(mois);
  Reporter();
}
void TFicheChangementDate::SetSemainesAvant(std::int32_t semaines) {
  Etat.SetSemainesAvant(semaines);
  Reporter();
}
void TFicheChangementDate::SetSemainesApres(std::int32_t semaines) {
  Etat.SetSemainesApres(semaines);
  Reporter();
}
void TFicheChangementDate::SetDateMinimale(double date) {
  Etat.SetDateMinimale(date);
  Reporter();
}
void TFicheChangementDate::SetDateMaximale(double date) {
  Etat.SetDateMaximale(date);
  Reporter();
}
void TFicheChangementDate::SetPremierJourSemaine(std::int32_t jour) {
  Etat.SetPremierJourSemaine(jour);
  Reporter();
}
void TFicheChangementDate::BornerCalendrier() {
  Etat.BornerCalendrier();
  Reporter();
}
// The model takes the request in one call and the calendar is refreshed once, instead of once for
// each setter.
void TFicheChangementDate::Appliquer(const TypeChangementDate& demande) {
  SetTitre(demande.Titre);
  Etat.Appliquer(demande);
  Reporter();
}
double TFicheChangementDate::DateChoisie() const { return Etat.DateChoisie(); }

int ChoisirDate(QPoint point, TypeChangementDate& demande) {
  std::unique_ptr<TFicheChangementDate> f(TFicheChangementDate::Creer(demande.DateInitiale));
  f->Appliquer(demande);
  f->move(point);
  const int resultat = f->Executer();
  // Read before the dialog is freed, and also after a cancel: the caller must test the returned
  // value before using the date.
  demande.DateChoisie = f->DateChoisie();
  // Any result other than 1 counts as a cancel, however the dialog was closed.
  return resultat == 1 ? 1 : 2;
}

}  // namespace brevanor
