#pragma once
// The period of the SMS status update: the SMS status update window shows a start and an end
// date edit; the command that updates the delivery statuses asks the window, once it is
// closed, for the dates its edits show. Neither read checks their order: the caller compares
// them before it starts the update.
namespace brevanor {

struct IPeriodeMajSMS {
  virtual ~IPeriodeMajSMS() = default;
  // The date the start edit shows (ChoixDateDebut), and the end edit's (ChoixDateFin).
  virtual double DateDebut() const = 0;
  virtual double DateFin() const = 0;
};

// The window model's share: the dates as the user left them in the edits, kept whatever
// button closed the window.
class TPeriodeMajSMS : public IPeriodeMajSMS {
 public:
  void EditerDebut(double date) { Debut = date; }
  void EditerFin(double date) { Fin = date; }
  double DateDebut() const override { return Debut; }
  double DateFin() const override { return Fin; }

 private:
  double Debut = 0, Fin = 0;
};

}  // namespace brevanor
