#pragma once
// The absence statistics print dialog on the kit: the print settings panel filling the dialog
// with the group of the eight statistic columns in its options area, and the run printing the
// statistics display's current results. The columns are kept at the top of the dialog's bag,
// next to the report's options. Its rules are those of print/daily/StatistiquesAbsencesImp.h.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/daily/StatistiquesAbsencesImp.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementStatistiquesAbsences {
  TEnvironnementImpressionListes Impression;
  const IStatistiquesAbsences* Statistiques = nullptr;  // the statistics display open (none: nothing to print)
  bool VoirMotifs = true;                                // the session's right to see the absence reasons
  TJeuxCouleurs Couleurs;                                // the application's first colour set
  std::function<std::string(std::int64_t pas)> Duree;   // grid steps as the durations show
  std::shared_ptr<void> Proprietaire;                    // what the pointers point to, kept with the dialog
};

class TFicheImpAbsenceStatistique : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpAbsenceStatistique(TEnvironnementStatistiquesAbsences environnement, QWidget* owner = nullptr);
  ~TFicheImpAbsenceStatistique() override;
  static TFicheImpAbsenceStatistique* Creer(TEnvironnementStatistiquesAbsences environnement);
  std::string NomClasse() const override { return ClasseFicheImpAbsenceStatistique; }

  void FormShow() override;
  // The check box's state into its column (0 to 7 in print order).
  void ColonneClick(std::size_t colonne);

  TBVSkinGroupBox* GroupBoxRubrique = nullptr;
  std::array<TBVSkinCheckBox*, NombreColonnesStatistiques> Cases{};

  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableStatistiquesAbsences* Imprimable() const { return ImprimableCourant; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireSac(TProprietes& sac) override;

 private:
  TEnvironnementStatistiquesAbsences Environnement;
  TRapportOldListeZOK* RapportColonnes = nullptr;              // owned by the output
  TImprimableStatistiquesAbsences* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
