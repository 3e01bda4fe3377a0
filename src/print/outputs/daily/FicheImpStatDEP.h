#pragma once
// The DEP absence statistics print dialog on the kit: the print settings panel is the whole
// window, and the run prints the school year's months with their DEP figures and the total.
// Its rules are those of print/daily/StatistiquesDEPImp.h.
#include <cstdint>
#include <memory>

#include "print/daily/StatistiquesDEPImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementStatistiquesDEP {
  TEnvironnementImpressionListes Impression;
  const ICalculMoisDEP* Calcul = nullptr;  // the DEP statistics (none: nothing to print)
  double PremiereDate = 0, DerniereDate = 0;  // the current base's school year
  std::int32_t DemiJournees = 0;              // the worked half-days of the header
  TJeuxCouleurs Couleurs;                     // the application's first colour set
  std::shared_ptr<void> Proprietaire;         // what the pointers point to, kept with the dialog
};

class TFicheImpStatDEP : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpStatDEP(TEnvironnementStatistiquesDEP environnement, QWidget* owner = nullptr);
  static TFicheImpStatDEP* Creer(TEnvironnementStatistiquesDEP environnement);
  std::string NomClasse() const override { return ClasseFicheImpStatDEP; }

  void FormShow() override;

  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableStatistiquesDEP* Imprimable() const { return ImprimableCourant; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementStatistiquesDEP Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;          // owned by the output
  TImprimableStatistiquesDEP* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
