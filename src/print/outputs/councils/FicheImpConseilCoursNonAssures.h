#pragma once
// The print dialog of the courses not held because of a council session, on the kit: the print
// settings panel alone (printer and PDF, no data choice, no option group) over a column-list
// report, and the run over the session balance display's rows. Its printable is that of
// print/lists/CoursNonAssuresConseilsImp.h.
#include "print/lists/councils/CoursNonAssuresConseilsImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementConseilCoursNonAssures {
  TEnvironnementImpressionListes Impression;
  const ISessionBilanConseilsImp* Bilan = nullptr;  // the current session's balance; none: no current session
  TJeuxCouleurs Couleurs;                           // the application's first colour set
};

class TFicheImpConseilCoursNonAssures : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpConseilCoursNonAssures(TEnvironnementConseilCoursNonAssures environnement,
                                           QWidget* owner = nullptr);
  static TFicheImpConseilCoursNonAssures* Creer(TEnvironnementConseilCoursNonAssures environnement);
  std::string NomClasse() const override { return ClasseFicheImpConseilCoursNonAssures; }
  void FormShow() override;
  TImprimableCoursNonAssuresConseils* Imprimable() const { return ImprimableCna; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;

 private:
  TEnvironnementConseilCoursNonAssures Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;               // owned by the dialog's output
  TImprimableCoursNonAssuresConseils* ImprimableCna = nullptr;  // owned by the report
};

}  // namespace brevanor
