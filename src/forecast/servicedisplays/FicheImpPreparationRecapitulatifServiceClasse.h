#pragma once
// The print of the class service summary: the summary of the level the summary display shows,
// turned on its side (one line per subject, per class one column per duration kind), cut into
// slices of classes that fit the page and chunks of subject lines, laid out by
// forecast/preparation/RecapitulatifServicesClasses.h; the dialog's one option prints or hides
// the durations of switched-off services.
#include <functional>
#include <memory>

#include "forecast/preparation/RecapitulatifServicesClasses.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TBVSkinCheckBox;
class TNetBase;

inline constexpr const char* ClasseFicheImpPreparationRecapitulatifServiceClasse =
    "TFicheImpPreparationRecapitulatifServiceClasse";

class TImprimableRecapitulatif : public TImprimableOldListe {
  BV_CLASSE(TImprimableRecapitulatif)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override { Courante = n; }

  // For one run, not owned.
  const TRecapitulatifServicesClasses* Recapitulatif = nullptr;
  const TImpressionRecapitulatif* Mise = nullptr;
  bool AvecServiceInactif = true;
  std::int32_t LargeurPremiere = 400, LargeurGenre = 100;  // tenths of a millimetre

 private:
  void Cellule(std::int32_t colonne, const TRect& r, TCanevasImp& c);
  std::int32_t Courante = 0;
};

// The run over the summary: measured on the report's target, laid out, printed (preview when
// asked); false when there is nothing to print.
bool ImprimerRecapitulatif(const TRecapitulatifServicesClasses& recapitulatif, bool avecServiceInactif,
                           TRapportOldListeZOK& rapport, TImprimableRecapitulatif& imprimable, bool apercu);

class TFicheImpPreparationRecapitulatifServiceClasse : public TFicheImpQuotidienne {
 public:
  TFicheImpPreparationRecapitulatifServiceClasse(TNetBase* base, const TEnvironnementImpressionListes& impression,
                                                 QWidget* owner = nullptr);
  ~TFicheImpPreparationRecapitulatifServiceClasse() override;
  static TFicheImpPreparationRecapitulatifServiceClasse* Creer(TNetBase* base,
                                                               const TEnvironnementImpressionListes& impression);
  std::string NomClasse() const override { return ClasseFicheImpPreparationRecapitulatifServiceClasse; }
  void FormShow() override;

  bool AvecServiceInactif = true;
  TBVSkinCheckBox* CBServiceInactif = nullptr;
  const TRecapitulatifServicesClasses* Recapitulatif() const { return Donnees.get(); }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireSac(TProprietes& sac) override;

 private:
  std::unique_ptr<TRecapitulatifServicesClasses> Donnees;
  TRapportOldListeZOK* RapportColonnes = nullptr;         // owned by the dialog's output
  TImprimableRecapitulatif* ImprimableCourant = nullptr;  // owned by the report
};

void EnregistrerFicheImpPreparationRecapitulatifServiceClasse(std::function<TNetBase*()> base);
void RetirerFicheImpPreparationRecapitulatifServiceClasse();

}  // namespace brevanor
