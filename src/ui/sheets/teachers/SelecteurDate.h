#pragma once
// The date picker window: a small modal rounded window with "Aucune date", the kit's month
// calendar (weeks from Monday, today by default) and "Valider" / "Annuler". SaisirDateSurPicker
// places it beside the main window (models/SelecteurDate.h), bounds the calendar when asked and
// hands the chosen date back.
#include <cstdint>
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/sheets/teachers/models/SelecteurDate.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinMonthCalendar;

class TFicheSaisieDateSurPicker : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieDateSurPicker(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheSaisieDateSurPicker"; }
  static TFicheSaisieDateSurPicker* Creer();

  static constexpr int LargeurClient = 238, HauteurClient = 258;

  void BtnOkClick();
  void PanelAucuneClick();

  TBVbsSkinButton* PanelAucune = nullptr;
  TBVbsSkinMonthCalendar* Calendrier = nullptr;
  TBVbsSkinButton *BtnOk = nullptr, *BtnCancel = nullptr;
  TReponseSelecteurDate Reponse{0};

 private:
  void FormCreate();
};

// Opens the picker titled, at the position (a percentage of the main window's width), with the
// calendar bounded by the minimum and the maximum (each when above 0), on the date given (on
// today, within the bounds, when none is given). The
// modal result: 1 when a date or no date was chosen, the date then written back (0 for none);
// another value leaves the date. The window's place and the position are remembered.
int SaisirDateSurPicker(double& date, const std::string& titre, std::uint8_t position, double dateMinimum = 0,
                        double dateMaximum = 0);

}  // namespace brevanor
