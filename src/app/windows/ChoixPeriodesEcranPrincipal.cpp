/*
 * Joins the period bar's model and the kit's chooser in both directions. The target's methods pass
 * the model's requests on to the widget, and the linking function installs callbacks through which
 * the widget asks the model for texts and colours and reports selections.
 */
#include "app/windows/ChoixPeriodesEcranPrincipal.h"

#include "ui/kit/controls/ChoixPeriodes.h"

namespace brevanor {

void TCibleChoixPeriodes::Remplir(const periodes::IPeriodesAnnee& annee) { RafraichirChoixPeriodes(Choix, annee); }

void TCibleChoixPeriodes::Montrer(bool visible) { Choix.setVisible(visible); }

void TCibleChoixPeriodes::SelectionnerDansCalendrier(int rang, const TypeDomaineHebdomadaire& semaines) {
  Choix.SelectionnerDansCalendrier(rang, semaines);
}

bool TCibleChoixPeriodes::NomTientDansPeriode(const std::string& nom, const TypeDomaineHebdomadaire& semaines) const {
  return Choix.TexteTientDansPeriode(QString::fromStdString(nom), semaines);
}

// Calendars are numbered from 1, so the loop includes NombreCalendrier itself; update only queues
// each repaint.
void TCibleChoixPeriodes::Redessiner() {
  Choix.update();
  for (int rang = 1; rang <= Choix.NombreCalendrier(); ++rang) Choix.Calendrier(rang)->update();
}

void RelierChoixPeriodes(TBVChoixPeriodes& choix, TPeriodesEcranPrincipal& modele) {
  choix.SurAccederNomPeriode = [&modele](QWidget*, int rang, const TypeDomaineHebdomadaire& semaines) {
    return QString::fromStdString(modele.NomPeriode(rang, semaines));
  };
  choix.SurAccederCouleurPeriode = [&modele](QWidget*, int rang, const TypeDomaineHebdomadaire& semaines) {
    return static_cast<TColor>(modele.CouleurPeriode(rang, semaines));
  };
  choix.SurAccederInfoFantome = [&modele](QWidget*, int rang, const TypeDomaineHebdomadaire& semaines) {
    return QString::fromStdString(modele.InfoFantome(rang, semaines));
  };
  // The weeks come by non-const reference here, so the model can change them in the caller's
  // variable.
  choix.SurSelectionPeriode = [&modele](QWidget*, int rang, TypeDomaineHebdomadaire& semaines) {
    modele.SelectionPeriode(rang, semaines);
  };
}

// Emptying the four slots drops the lambdas and the model reference they captured.
void DelierChoixPeriodes(TBVChoixPeriodes& choix) {
  choix.SurAccederNomPeriode = nullptr;
  choix.SurAccederCouleurPeriode = nullptr;
  choix.SurAccederInfoFantome = nullptr;
  choix.SurSelectionPeriode = nullptr;
}

}  // namespace brevanor
