#pragma once
// The replacements summary print dialog on the kit: the print settings panel with the data
// choice over the teachers, the choice of a list or attestations and the options of each, the
// report re-created at each change of choice, and the run over the chosen teachers. Its rules
// are those of print/daily/RecapRemplacementsImp.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/daily/RecapRemplacementsImp.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/ModesFiche.h"
#include "print/outputs/daily/FicheImpQuotidienne.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementRecapRemplacement {
  TEnvironnementImpressionListes Impression;
  IRecapitulatifRemplacement* Recapitulatif = nullptr;  // the summary display (none: nothing to print)
  ISourcesRessourcesImp* Sources = nullptr;             // the teachers of the data choices
  INomsRessourcesImp* Noms = nullptr;                   // the documents' names
  std::function<std::string(std::uint32_t professeur, std::int32_t format)> NomProfesseur;
  std::function<std::string(TDuree)> Duree;
  TJeuxCouleurs Couleurs;              // the application's first colour set
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

class TFicheImpRecapitulatifRemplacement : public TFicheImpQuotidienne {
 public:
  explicit TFicheImpRecapitulatifRemplacement(TEnvironnementRecapRemplacement environnement, QWidget* owner = nullptr);
  ~TFicheImpRecapitulatifRemplacement() override;
  static TFicheImpRecapitulatifRemplacement* Creer(TEnvironnementRecapRemplacement environnement);
  std::string NomClasse() const override { return ClasseFicheImpRecapitulatifRemplacement; }

  void FormShow() override;
  void RBChoixImpListeClick() { ChangerChoix(ChoixRecapListe); }
  void RBChoixImpAttestationClick() { ChangerChoix(ChoixRecapAttestation); }

  TBVSkinRadioButton* RBChoixImpListe = nullptr;
  TBVSkinRadioButton* RBChoixImpAttestation = nullptr;
  TBVSkinGroupBox* GroupBoxDisposition = nullptr;
  TBVSkinGroupBox* GBContenu = nullptr;
  TBVSkinCheckBox* CheckBoxUnProfesseurParPage = nullptr;
  TBVSkinCheckBox* CheckBoxSignature = nullptr;
  TBVSkinCheckBox* CheckBoxTypeRemplacement = nullptr;
  TBVSkinCheckBox* CheckBoxSalle = nullptr;
  TBVSkinCheckBox* CBPonderation = nullptr;

  const TOptionsRecapRemplacement& Options() const { return OptionsRecap; }
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableRecapRemplacement* Imprimable() const { return ImprimableCourant; }

 protected:
  bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) override;
  void EcrireOptionsRapport(TProprietes& sac) override;

 private:
  void CreerRapportRecap();
  void LireOptions();
  void EcrireOptions();
  void AdapterPanneau();
  void ChangerChoix(std::uint32_t choix);
  std::vector<std::uint32_t> ProfesseursChoisis() const;

  TEnvironnementRecapRemplacement Environnement;
  TModesFiche Modes{"ChoixImp", "Liste", "Attestation"};
  TOptionsRecapRemplacement OptionsRecap;
  TRapportOldListeZOK* RapportColonnes = nullptr;            // owned by the output
  TImprimableRecapRemplacement* ImprimableCourant = nullptr;  // owned by the report
};

}  // namespace brevanor
