#pragma once
// The date change dialog without its window: the request a caller fills (title, date shown,
// earliest and latest dates, a range in months or in weeks around the date shown, the first
// day of the school week) and the state of the window's month calendar: its date and the
// bounds it allows, recomputed from the range and the request's dates, and the date chosen,
// never outside them. Qt-free: the window shows the calendar and copies this state into it.
#include <cstdint>
#include <string>

namespace brevanor {

class TContexteApplication;

struct TypeChangementDate {
  std::string Titre = " ";
  double DateInitiale = 0;
  double DateChoisie = 0;   // out: the date the calendar holds when the window closes
  double DateMinimale = 0;  // 0: none
  double DateMaximale = 0;  // 0: none
  std::uint8_t Mode = 1;    // 0: the range is counted in months, 1: in weeks
  std::int32_t Avant = 52;
  std::int32_t Apres = 52;
  std::int32_t PremierJourSemaine = 0;  // 1 Sunday .. 7 Saturday; 0: Monday
};

// A request with the title " ", today as initial and chosen date, no earliest or latest
// date, 52 weeks either way and the first day of the school week given.
void InitialiserChangementDate(TypeChangementDate& demande, double maintenant, std::int32_t premierJourSemaine);
// The same with the context's date and the first day of the school week of its current base.
void InitialiserChangementDate(TContexteApplication& contexte, TypeChangementDate& demande);

// The day `mois` months after the date (before when negative), on the same day number brought
// to the length of the target month; whole days.
double DecalerMois(double date, std::int32_t mois);

class TModeleChangementDate {
 public:
  // The window at its creation: the calendar on the given day, the months mode with 120
  // months either way, no earliest or latest date.
  explicit TModeleChangementDate(double maintenant);

  // Each setter stores its value and brings the bounds up to date only when the value (or,
  // for the range, its mode) changes; the initial date always does. The months setters
  // choose the months mode, the weeks setters the weeks mode.
  void SetDateInitiale(double date);
  void SetMoisAvant(std::int32_t mois);
  void SetMoisApres(std::int32_t mois);
  void SetSemainesAvant(std::int32_t semaines);
  void SetSemainesApres(std::int32_t semaines);
  void SetDateMinimale(double date);
  void SetDateMaximale(double date);
  void SetPremierJourSemaine(std::int32_t jour);
  // The request's values, in the order the dialog's opening sets them.
  void Appliquer(const TypeChangementDate& demande);

  // The calendar's bounds from the date chosen: months or weeks around it, then no earlier
  // than the earliest date and no later than the latest date (each when set).
  void BornerCalendrier();
  // The calendar's date, brought down to its latest date and up to its earliest date.
  double DateChoisie() const;
  // A day picked on the calendar (its bounds apply, as the calendar applies them).
  void ChoisirJour(double date);

  // The calendar's state: its date and its bounds (0: none).
  double Date() const { return DateCalendrier; }
  double BorneMinimale() const { return BorneMin; }
  double BorneMaximale() const { return BorneMax; }
  std::uint8_t Mode() const { return ModeCalcul; }
  // The first day of the calendar's weeks in its own numbering (0 Sunday .. 6 Saturday):
  // the request's day, Monday when the request gives 0.
  int PremierJourCalendrier() const;

 private:
  void DefinirBornes(double minimum, double maximum);
  double DateCalendrier;
  double BorneMin = 0, BorneMax = 0;
  std::uint8_t ModeCalcul = 0;
  std::int32_t MoisAvant = 120, MoisApres = 120, SemainesAvant = 0, SemainesApres = 0;
  double DateMin = 0, DateMax = 0;
  std::int32_t PremierJour = 0;
};

}  // namespace brevanor
