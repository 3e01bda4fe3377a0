#pragma once
// The needs against means print dialog on the kit: the print settings panel alone (printer and
// PDF, no data choice) and the run over the table the needs against means window computed,
// which exists only while that window is entered. Its lines are models/ImpressionTRMD.h.
#include <functional>
#include <memory>

#include "forecast/windows/models/ImpressionTRMD.h"
#include "print/outputs/RejeuPage.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TNetBase;

struct TEnvironnementTRMD {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;  // not owned; its session holds the table
  std::uint32_t ClasseLargeur = 4;  // the width class of the window's display area
  TJeuxCouleurs Couleurs;
};

class TFicheImpTRMD : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpTRMD(TEnvironnementTRMD environnement, QWidget* owner = nullptr);
  static TFicheImpTRMD* Creer(TEnvironnementTRMD environnement);
  std::string NomClasse() const override { return ClasseFicheImpTRMD; }
  void FormShow() override;
  TRapportOldListeZOK* RapportTRMD() const { return RapportColonnes; }
  // The lines of the last run.
  std::size_t NombreLignesImprimees() const { return DernierNombre; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementTRMD Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;  // owned by the output
  TImprimableTRMD* ImprimableCourant = nullptr;    // owned by the report
  std::unique_ptr<TImageQtImp> ImageDetail;
  std::size_t DernierNombre = 0;
};

// The dialog's class with the print catalogue, over the base the source gives.
void EnregistrerFicheImpTRMD(std::function<TNetBase*()> base);

}  // namespace brevanor
