#pragma once
// The timetable balance print dialog on the kit: the print settings panel alone (printer and
// PDF, no data choice, no option of its own) and the run over the balance display's tree as far
// as it is expanded. Its printable is that of print/daily/BilanImp.h.
#include "print/daily/BilanImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointer is not owned.
struct TEnvironnementBilan {
  TEnvironnementImpressionListes Impression;
  const IInfosAffichageBilanZOK* Infos = nullptr;  // the current balance display; none: not open
  TJeuxCouleurs Couleurs;
};

class TFicheImpBilanZOK : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpBilanZOK(TEnvironnementBilan environnement, QWidget* owner = nullptr);
  static TFicheImpBilanZOK* Creer(TEnvironnementBilan environnement);
  std::string NomClasse() const override { return ClasseFicheImpBilanZOK; }
  void FormShow() override;
  TImprimableBilan* Imprimable() const { return Bilan; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementBilan Environnement;
  TImprimableBilan* Bilan = nullptr;  // owned by the report
};

}  // namespace brevanor
