#pragma once
// The weighting entry dialog: a small modal rounded window where a weighting is typed as a
// fraction (numerator above the bar, denominator below) or as its decimal value, with the
// worth of one hour so weighted; "Valider" and "Annuler". Its rules are the model's
// (models/SaisiePonderation.h).
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/SaisiePonderation.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinNumericEdit;
class TZoKPanel;

class TFichePonderation : public TBVSkinFormArrondie {
 public:
  explicit TFichePonderation(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFichePonderation"; }
  static TFichePonderation* Creer();

  // Shows the values passed in (a numerator of -1: a creation).
  void Preparer(double numerateur, double denominateur);
  // The fields, the button and the equivalence line from the model.
  void Afficher();
  void Valider();
  // The up and down keys step the field that has them.
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  TSaisiePonderation& Modele() { return Saisie; }

  static constexpr int LargeurClient = 300, HauteurClient = 124;

  TBVLabel* LabelPonderation = nullptr;
  TZoKPanel* PanelFractionSaisie = nullptr;
  TBVbsSkinNumericEdit *PanelNumerateurSaisi = nullptr, *PanelDenominateurSaisi = nullptr,
                       *PanelValeurDecimaleSaisie = nullptr;
  TZoKPanel* BarreFraction = nullptr;
  TBVLabel *LabelEgal = nullptr, *PanelEquivalence = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  TSaisiePonderation Saisie;
};

// Opens the dialog modally on the values: true when validated with a value changed, then both
// are given back; otherwise they stay as they were.
bool SaisirPonderation(double& numerateur, double& denominateur);

}  // namespace brevanor
