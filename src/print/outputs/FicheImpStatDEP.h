#pragma once
// The DEP absence statistics print dialog on the kit: the print settings panel is the whole
// window, and the run prints the school year's months with their DEP figures and the total.
// Its rules are those of print/daily/StatistiquesDEPImp.h.
#include <cstdint>
#include <memory>

#include "print/daily/StatistiquesDEPImp.h"
#include "print/outputs/FicheImpFicheIdentite.h"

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

class TFicheImpStatDEP : public TBVSkinFormImpression {
 public:
  explicit TFicheImpStatDEP(TEnvironnementStatistiquesDEP environnement, QWidget* owner = nullptr);
  ~TFicheImpStatDEP() override;
  static TFicheImpStatDEP* Creer(TEnvironnementStatistiquesDEP environnement);
  std::string NomClasse() const override { return ClasseFicheImpStatDEP; }

  void BVSkinFormImpressionShow();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableStatistiquesDEP* Imprimable() const { return ImprimableCourant; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Imprimer(std::int32_t bouton);
  TProprietes& Sac();

  TEnvironnementStatistiquesDEP Environnement;
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TRapportOldListeZOK* RapportColonnes = nullptr;          // owned by the output
  TImprimableStatistiquesDEP* ImprimableCourant = nullptr;  // owned by the report
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
