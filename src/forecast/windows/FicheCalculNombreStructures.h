#pragma once
// The dialog of the automatic calculation of the number of structures by MEF: the rule
// explained, the box "only empty lines" when the rows are mixed, the warning when some row
// cannot be calculated, and the calculation button. Its logic is
// models/CalculNombreStructures.h; it is what the structure window's calculation button opens.
#include <memory>
#include <string>

#include "forecast/windows/models/CalculNombreStructures.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinPanel;
class TBVbsSkinButton;
class TInfosAffichageStructureMefPrev;
class TNetBase;
struct IServicesListeMEF;

class TFicheCalculNombreStructures : public TBVSkinFormArrondie {
 public:
  // The rows and services outlive the dialog (not owned).
  TFicheCalculNombreStructures(TNetBase* base, TInfosAffichageStructureMefPrev& lignes, IServicesListeMEF& services,
                               QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheCalculNombreStructures"; }
  static TFicheCalculNombreStructures* Creer(TNetBase* base, TInfosAffichageStructureMefPrev& lignes,
                                             IServicesListeMEF& services);
  TCalculNombreStructuresPrev& Modele() { return Calcul; }

  // "Calculer": the calculation, then the dialog closes with OK (it stays open after a
  // refusal); "Annuler" closes it with Cancel.
  void BtnCalculerClick();
  void BtnAnnulerClick();

  TBVSkinPanel* Panel1 = nullptr;
  TBVSkinPanel* PanelAffichage = nullptr;
  QLabel* LabelExplication = nullptr;
  QLabel* LabelErreur = nullptr;
  TBVSkinCheckBox* CBUniquementLignesVides = nullptr;
  TBVbsSkinButton* BtnAnnuler = nullptr;
  TBVbsSkinButton* BtnCalculer = nullptr;

 protected:
  // The title's height is known once shown: the content placed under it again.
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void PlacerContenu();

  TCalculNombreStructuresPrev Calcul;
  int Hauteur = 0;
};

// The dialog shown modally over the rows: true when it closed with OK (the base changed).
bool OuvrirCalculNombreStructures(TNetBase* base, TInfosAffichageStructureMefPrev& lignes,
                                  IServicesListeMEF& services);
// The dialog installed as the structure window's calculation; its removal.
void InstallerFicheCalculNombreStructures();
void RetirerFicheCalculNombreStructures();

}  // namespace brevanor
