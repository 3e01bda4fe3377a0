#pragma once
// The print dialogs of the resource lists: the list print dialog whose report prints the
// member's printable, with the option of the selected period in the page title (shown when
// the base holds more than one period, kept in the dialog's options).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/lists/ListesRessources.h"
#include "print/outputs/RejeuPage.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/DialoguesImpressionListes.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinImprimanteListe;
class TBVSkinGroupBox;
class TImpressionDialogueListeZOK;

class TFicheImpRessourceListe : public TFicheImpStructureListe {
 public:
  // base: where the refusal rule looks (none: never refused).
  TFicheImpRessourceListe(const TDeclarationListeRessource& declaration, std::unique_ptr<IContenuListeRessource> contenu,
                          IServicesColonnesImprimees& services, std::uint8_t mode, TNetBase* base,
                          QWidget* owner = nullptr);
  ~TFicheImpRessourceListe() override;
  std::string NomClasse() const override { return Declaration.ClasseDialogue; }
  // The window with its design.
  static TFicheImpRessourceListe* Creer(const TDeclarationListeRessource& declaration,
                                        std::unique_ptr<IContenuListeRessource> contenu,
                                        IServicesColonnesImprimees& services, std::uint8_t mode, TNetBase* base);

  // The check box's state copied into the option.
  void CheckBoxPeriodeDansLeTitreClick();
  bool PeriodeDansLeTitre = true;
  TBVSkinGroupBox* GroupBoxOptions = nullptr;              // on the panel's options page
  TBVSkinCheckBox* CheckBoxPeriodeDansLeTitre = nullptr;   // in the group
  // The member's own check box in the column area (none without one), and its option.
  TBVSkinCheckBox* CaseColonnes = nullptr;
  bool OptionCaseColonnes = true;
  // The box enabled when the organiser's printed columns allow it.
  void ActualiserCaseColonnes();
  TImprimableListeRessources* Imprimable() const { return ImprimableCourant; }
  // The member's own group boxes and controls on the options page, by object name.
  std::vector<QWidget*> ControlesMembre;
  QWidget* ControleMembre(std::string_view nom) const;
  // The member's date entries and lists showing its values.
  void ActualiserValeursMembre();
  // The member's controls enabled by the options that enable them.
  void ActualiserActivations();
  // The check boxes show their options again (a member may change one when another changes).
  void ActualiserCoches();
  TImpressionDialogueListeZOK* SortieZOK() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void SortiePreparee() override;
  bool Imprimer(std::int32_t bouton) override;
  void OptionsEcrites(TProprietes& sac) override;

 private:
  void CreerControlesMembre(TBVSkinImprimanteListe& panneau);
  TFicheImpRessourceListe(const TDeclarationListeRessource& declaration, IContenuListeRessource* brut,
                          std::unique_ptr<IContenuListeRessource>&& contenu, IServicesColonnesImprimees& services,
                          std::uint8_t mode, TNetBase* base, QWidget* owner);
  TDeclarationListeRessource Declaration;
  IContenuListeRessource* Contenu;  // owned by the base dialog
  std::unique_ptr<TListeParametrableOrganisateur> Liste;
  TImprimableListeRessources* ImprimableCourant = nullptr;  // owned by the report
  std::map<std::string, std::unique_ptr<TImageQtImp>, std::less<>> Images;
  // The panel's column manager with the member's box enabled again after each change of the
  // columns (none without a box).
  // The member's options kept with its printable's (none: in the dialog's bag), taken once the
  // report read them.
  std::optional<IContenuListeRessource::TOptionsDansImprimable> DansImprimable;
  bool OptionsImprimablePrises = false;
  bool ReglagesMembrePris = false;
  // The choice of all taken away from a member without it.
  void RetirerChoixTout();
  // A member whose modes keep their own page settings: each mode's settings as the report
  // writes them, taken from the dialog's bag at showing; a change of mode keeps the old mode's
  // and reads the new one's; at closing each goes into its mode's bag.
  void PrendreMisesEnPage();
  void SuivreMiseEnPage();
  void EcrireMisesEnPage(TProprietes& sac);
  std::map<std::string, TPossede<TProprietes>, std::less<>> MisesEnPage;
  std::string BrancheMiseEnPage;
  class TGestionnaireAvecCase;
  std::unique_ptr<TGestionnaireAvecCase> GestionnaireCase;
};

}  // namespace brevanor
