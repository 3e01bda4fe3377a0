#pragma once
// The print dialog of the summary by reason of the courses not held on the kit: the print
// settings panel alone (printer and PDF, no data choice, no option group), the page title by
// the summary's genre, and the run over the summary display's rows. Its printable is that of
// print/daily/RecapCoursNonAssuresImp.h.
#include <memory>

#include "print/daily/RecapCoursNonAssuresImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementRecapCoursNonAssures {
  TEnvironnementImpressionListes Impression;
  IInfosAffichageRecapCoursNonAssures* Affichage = nullptr;  // the current summary; none: not open
  bool VoirMotifs = true;  // the session's right to see the absence reasons
  TJeuxCouleurs Couleurs;
};

class TFicheImpRecapitulatifCoursNonAssures : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpRecapitulatifCoursNonAssures(TEnvironnementRecapCoursNonAssures environnement,
                                                 QWidget* owner = nullptr);
  static TFicheImpRecapitulatifCoursNonAssures* Creer(TEnvironnementRecapCoursNonAssures environnement);
  std::string NomClasse() const override { return ClasseFicheImpRecapitulatifCoursNonAssures; }
  void FormShow() override;
  TImprimableRecapCoursNonAssures* Imprimable() const { return Recap; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementRecapCoursNonAssures Environnement;
  TImprimableRecapCoursNonAssures* Recap = nullptr;  // owned by the report
};

}  // namespace brevanor
