#pragma once
// The forecast structure print dialog on the kit: the print settings panel alone (printer and
// PDF, no data choice) over a column-list report, and the run over the structure rows of the
// shared current level. Its lines and printable are models/ImpressionStructurePrev.h.
#include "forecast/windows/models/ImpressionStructurePrev.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TNetBase;

// What the dialog prints with; the base is not owned.
struct TEnvironnementImpStructurePRV {
  TEnvironnementImpressionListes Impression;
  TNetBase* Base = nullptr;
  TJeuxCouleurs Couleurs;  // the application's first colour set
};

class TFicheImpStructurePRV : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpStructurePRV(TEnvironnementImpStructurePRV environnement, QWidget* owner = nullptr);
  static TFicheImpStructurePRV* Creer(TEnvironnementImpStructurePRV environnement);
  std::string NomClasse() const override { return ClasseFicheImpStructurePRV; }
  void FormShow() override;
  TImprimableStructurePRV* Imprimable() const { return ImprimableStructure; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementImpStructurePRV Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;            // owned by the dialog's output
  TImprimableStructurePRV* ImprimableStructure = nullptr;  // owned by the report
};

// The dialog's class with the print catalogue, over the base the source gives at each build.
void EnregistrerFicheImpStructurePRV(std::function<TNetBase*()> base);
void RetirerFicheImpStructurePRV();

}  // namespace brevanor
