#pragma once
// The cost of the forecast structures print dialog on the kit: the print settings panel alone
// (printer and PDF, no data choice, fonts 6 to 28) and the run over the cost context the cost
// window holds (none: the no-data text). Its lines are models/ImpressionCout.h.
#include <functional>

#include "forecast/windows/models/ImpressionCout.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TNetBase;

struct TEnvironnementCout {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;  // not owned; its session holds the cost context
  TJeuxCouleurs Couleurs;
};

class TFicheImpCout : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpCout(TEnvironnementCout environnement, QWidget* owner = nullptr);
  static TFicheImpCout* Creer(TEnvironnementCout environnement);
  std::string NomClasse() const override { return ClasseFicheImpCout; }
  void FormShow() override;
  std::size_t NombreLignesImprimees() const { return DernierNombre; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementCout Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;  // owned by the output
  TImprimableCout* ImprimableCourant = nullptr;    // owned by the report
  std::size_t DernierNombre = 0;
};

void EnregistrerFicheImpCout(std::function<TNetBase*()> base);

}  // namespace brevanor
