#pragma once
// The sent SMS list print dialog on the kit: the print settings panel alone (printer and PDF,
// no data choice, fonts 4 to 20) and the run over the sent-SMS display's lines as it shows
// them. Its rules are those of print/daily/SMSEnvoyesImp.h.
#include "print/daily/SMSEnvoyesImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointer is not owned.
struct TEnvironnementSMSEnvoyes {
  TEnvironnementImpressionListes Impression;
  const IInfosAffichageSMSEnvoyes* Infos = nullptr;  // the sent-SMS display; none: not open
  TJeuxCouleurs Couleurs;
};

class TFicheImpSMSEnvoyes : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpSMSEnvoyes(TEnvironnementSMSEnvoyes environnement, QWidget* owner = nullptr);
  static TFicheImpSMSEnvoyes* Creer(TEnvironnementSMSEnvoyes environnement);
  std::string NomClasse() const override { return ClasseFicheImpSMSEnvoyes; }
  void FormShow() override;
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementSMSEnvoyes Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;      // owned by the output
  TImprimableSMSEnvoyes* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
