#pragma once
// The student list print dialog on the kit: the students of classes, class parts or groups in
// one table for all the resources of the data choice, or one per resource under its name, its
// headcount and a class's main teachers. The print settings panel with its column organiser
// offers only the seven columns of these lists (a filtered view of the catalogue, which the
// dialog never changes); its options box holds one table per resource, one per page and the
// partition names. The e-mail target sends each resource's list to the teachers of its team
// and to other recipients, then prints the paper copies of mail modes 1 and 2 on the printer
// target. Its rules are those of print/lists/ElevesParRessourceImp.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/lists/ElevesParRessourceImp.h"
#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/lists/ImpRessourceCours.h"
#include "print/timetables/AdressesEmailEmploi.h"
#include "ui/resources/DialoguesImpressionListes.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TCibleMailImprimanteElevesParRessource;
class TFrameEnTeteEmail;
class TImpressionDialogueListeZOK;
class ISourcesRessourcesImp;

inline constexpr const char* ClasseFicheImpEleves = "TFicheImpEleves";

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementFicheEleves {
  TNetBase* Base = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;         // the classes, parts and groups of the data choices
  IServicesColonnesImprimees* Colonnes = nullptr;   // the catalogue and the student display's columns
  std::uint8_t Mode = 0;                            // the display mode of the catalogue's rows
  // The groups are printed (the dialog opened over the groups); a print definition of the
  // groups says so too.
  bool ImprimeGroupes = false;
  IEnvoiEmailEmploi* Envoi = nullptr;               // none: no e-mail target
  // The recipients dialog; none: the kit's.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
  std::function<void(const TBilanEmailCours&)> AfficherBilan;  // none: the kit's message
  std::string DossierPiecesJointes;                 // none: the temporary files' folder
  std::shared_ptr<void> Proprietaire;               // what the pointers point to, kept with the dialog
};

class TFicheImpEleves : public TFicheImpStructureListe {
 public:
  explicit TFicheImpEleves(TEnvironnementFicheEleves environnement, QWidget* owner = nullptr);
  ~TFicheImpEleves() override;
  std::string NomClasse() const override { return ClasseFicheImpEleves; }
  static TFicheImpEleves* Creer(TEnvironnementFicheEleves environnement);

  // The boxes' states by the target rule; the handlers store the boxes in the options.
  void ActualiserCases();
  void UnTableauParClasseClick();
  void UnTableauParPageClick();
  void CheckBoxAvecNomPartitionClick();

  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVSkinCheckBox *UnTableauParClasse = nullptr, *UnTableauParPage = nullptr, *CheckBoxAvecNomPartition = nullptr;
  TFrameEnTeteEmail* EnTeteEmail = nullptr;
  TImprimableElevesParRessource* Imprimable() const { return Eleves; }
  TCibleMailImprimanteElevesParRessource* CibleEmail() const { return Email; }
  TImpressionDialogueListeZOK* SortieZOK() const;
  bool ImprimeGroupes() const { return Groupes; }
  // The resources of a data choice: the groups, or the classes and class parts, in their
  // list's order.
  TTableRessourcesImp RessourcesAImprimer(std::int32_t choix);

 protected:
  void SortiePreparee() override;
  bool Imprimer(std::int32_t bouton) override;
  void OptionsEcrites(TProprietes& sac) override;
  void showEvent(QShowEvent* e) override;

 private:
  class TContenu;
  TFicheImpEleves(TEnvironnementFicheEleves&& environnement, std::unique_ptr<TContenu>&& contenu, QWidget* owner);
  TFicheImpEleves(TEnvironnementFicheEleves&& environnement, TContenu* brut, std::unique_ptr<TContenu>&& contenu,
                  QWidget* owner);
  bool Executer(std::int32_t bouton);
  TEnvironnementFicheEleves Environnement;
  TContenu* Contenu;  // owned by the base dialog
  bool Groupes = false;
  std::unique_ptr<TListeParametrableOrganisateur> Liste;
  TImprimableElevesParRessource* Eleves = nullptr;         // owned by the report
  TCibleMailImprimanteElevesParRessource* Email = nullptr;  // owned by the panel
  std::unique_ptr<TAdressesEmailEmploiBase> AdressesEmail;  // the e-mail target's recipients
  bool CasesPretes = false;
};

}  // namespace brevanor
