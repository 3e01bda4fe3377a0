#pragma once
// The mail archive print dialog on the kit: the print settings panel alone (printer and PDF, no
// data choice) and the run over the sent-letters archive display's lines as it shows them. Its
// rules are those of print/daily/ArchiveCourrierImp.h.
#include "print/daily/ArchiveCourrierImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointer is not owned.
struct TEnvironnementArchiveCourrier {
  TEnvironnementImpressionListes Impression;
  const IArchiveCourrierImp* Archive = nullptr;  // the archive display; none: not open
  TJeuxCouleurs Couleurs;
};

class TFicheImpArchiveCourrier : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpArchiveCourrier(TEnvironnementArchiveCourrier environnement, QWidget* owner = nullptr);
  static TFicheImpArchiveCourrier* Creer(TEnvironnementArchiveCourrier environnement);
  std::string NomClasse() const override { return ClasseFicheImpArchiveCourrier; }
  void FormShow() override;
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementArchiveCourrier Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;           // owned by the output
  TImprimableArchiveCourrier* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
