#pragma once
// The options dialog of the service displays: a rounded skinned dialog titled
// "WinAffServiceParametrageListe" with one check box per option asked and OK and Cancel.
#include <cstdint>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/sheets/teachers/models/OptionsAffichageService.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVbsSkinButton;

class TFicheParametrageAffichageService : public TBVSkinFormArrondie {
 public:
  explicit TFicheParametrageAffichageService(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheParametrageAffichageService"; }
  static TFicheParametrageAffichageService* Creer();

  // The boxes of the options asked, checked as the options hold.
  void Preparer(std::uint8_t demandees, const TOptionsAffichageService& options);
  // The boxes' states written into the options.
  void Appliquer(TOptionsAffichageService& options) const;

  std::vector<TBVSkinCheckBox*> Cases;
  TBVbsSkinButton *BtnOK = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  std::vector<TCaseOptionService> Options;
};

// Opens the dialog modally; on OK the boxes' states become the options. True when closed by OK.
bool ParametrerAffichageService(std::uint8_t demandees, TOptionsAffichageService& options);

}  // namespace brevanor
