#pragma once
// The progress window of the archives: without title bar, the program's picture beside the
// word "BREVANOR", the step's text and its gauge; every other window of the program is
// disabled while it shows.
#include <QString>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Patience.h"

class QLabel;

namespace brevanor {

class TZoKPanel;
class TBVbsSkinGauge;

class TFicheZip : public TBVSkinFormArrondie {
 public:
  explicit TFicheZip(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheZip"; }
  static TFicheZip* Creer();

  // The step's text, painted at once.
  void SetTexte(const QString& texte);
  // The gauge at the percent (0 to 100).
  void StatusBar(int pourcent);

  TZoKPanel* Panel3 = nullptr;
  QLabel* Image1 = nullptr;
  TZoKPanel* Panel2 = nullptr;
  TZoKPanel* Panel1 = nullptr;
  TBVbsSkinGauge* ProgressBar1 = nullptr;
  const std::vector<QWidget*>& FenetresDesactivees() const { return Desactivation.Desactivees(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  TDesactivationFenetres Desactivation;
};

}  // namespace brevanor
