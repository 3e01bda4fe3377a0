#pragma once
// The date change dialog: a month calendar between an earliest and a latest date, with a
// validation and a cancel button. The bounds and the date returned are the model's
// (models/ChangementDate.h); the window copies them into the kit's calendar.
#include <QPoint>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/ChangementDate.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinMonthCalendar;

class TFicheChangementDate : public TBVSkinFormArrondie {
 public:
  explicit TFicheChangementDate(double maintenant, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChangementDate"; }
  static TFicheChangementDate* Creer(double maintenant);

  void SetTitre(const std::string& titre);
  void SetDateInitiale(double date);
  void SetMoisAvant(std::int32_t mois);
  void SetMoisApres(std::int32_t mois);
  void SetSemainesAvant(std::int32_t semaines);
  void SetSemainesApres(std::int32_t semaines);
  void SetDateMinimale(double date);
  void SetDateMaximale(double date);
  void SetPremierJourSemaine(std::int32_t jour);
  void BornerCalendrier();
  double DateChoisie() const;
  // The request's title and values, set in the order of the dialog's opening.
  void Appliquer(const TypeChangementDate& demande);
  const TModeleChangementDate& Modele() const { return Etat; }

  TBVbsSkinMonthCalendar* Calendrier = nullptr;
  TBVbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

 private:
  void FormCreate();
  // The model's date, bounds and first weekday into the calendar.
  void Reporter();
  TModeleChangementDate Etat;
};

// Opens the dialog with its top-left corner at the screen point on the request; the chosen
// date is written into the request whatever the answer: 1 validated, 2 cancelled.
int ChoisirDate(QPoint point, TypeChangementDate& demande);

}  // namespace brevanor
