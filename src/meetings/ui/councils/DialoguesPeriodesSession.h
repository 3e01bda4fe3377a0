#pragma once
// The two small dialogs of the council sessions: the periods of council sessions ("Edition des
// périodes des sessions"), a list editor whose accepted edits are each their own order and
// whose validation chooses the selected period; and the closing date of a council's marks on a
// month calendar, opened at a point and kept inside the main window. Their rules are
// models/PeriodesSessions.h.
#include <QPoint>
#include <cstdint>

#include "meetings/ui/councils/models/PeriodesSessions.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinMonthCalendar;
class TNetBase;

class TFicheEditionPeriodesSession : public TBVSkinFrame {
 public:
  explicit TFicheEditionPeriodesSession(QWidget* parent = nullptr);
  void Configurer(TModeleEditionPeriodes* modele);
  void Actualiser();
  // The period of a row (0: a fixed row or none).
  std::uint32_t PeriodeDeLigne(int ligne) const;

  TBVSkinListe* ListePeriodesSession;

 private:
  TModeleEditionPeriodes* Modele = nullptr;
};

// The periods dialog: true when validated with a period, then given in periode.
bool ChoisirPeriodeSessionConseil(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t& periode);

class TFicheChoixDateClotureConseil : public TBVSkinFrame {
 public:
  explicit TFicheChoixDateClotureConseil(QWidget* parent = nullptr);
  TBVbsSkinMonthCalendar* Calendrier;
  TBVbsSkinButton* BtnAucuneDate;
  bool AucuneDate = false;
};

// The closing date chooser at the screen point (none: (0, 0), centred), bounded by the dates
// above 0, with its no-date button when asked: true when validated, the date then the chosen
// one (0 for none).
bool ChoisirDateClotureConseil(QPoint point, double& date, bool avecAucuneDate, double premiere, double derniere);

}  // namespace brevanor
