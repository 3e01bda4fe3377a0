#pragma once
// The printing side of the subject and teacher list print dialogs: the print settings panel
// made on the dialog with its column organiser, the program's column-list report bound to it,
// and the printable that lays the dialog's print table out in the columns the organiser shows
// inside the printed zone. The dialog's steps drive them through their model's interfaces: the
// report, the panel, the panel's column transfer list and the organiser's list, each a thin
// adapter here.
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/RejeuPage.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/resources/DialoguesImpressionListes.h"

namespace brevanor {

class TBVSkinImprimanteListe;
class TBVSkinListeParametrable;
class TZoKPrinter;

// The dialog's print table as the report's printable: its columns are those the organiser
// prints, in their printed widths; the header cells are the title row, the data cells the
// table's current row. The colour column is left out in black and white.
class TImprimableTableListe : public TImprimableOldListe {
  BV_CLASSE(TImprimableTableListe)

 public:
  TImprimableTableListe(TRapport& rapport, TDialogueImpressionListe& etapes, TOrganisateurColonnes& organisateur)
      : TImprimableOldListe(rapport), Etapes(etapes), Organisateur(organisateur) {}
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;
  // A picture of the kit by its name, rendered on the cell's background.
  const IImageImp* Image(std::string_view nom);

 private:
  TDialogueImpressionListe& Etapes;
  TOrganisateurColonnes& Organisateur;
  std::map<std::string, std::unique_ptr<TImageQtImp>, std::less<>> Images;
};

// The cells of a print table drawn on a print canvas with the column lists' cell routines: the
// texts one "i" from the sides and shortened with ".", the colours by the black-and-white rules.
class TSurfaceImpressionCanevas : public ISurfaceImpression {
 public:
  TSurfaceImpressionCanevas(TImprimableTableListe& imprimable, TCanevasImp& canevas)
      : Imprimable(imprimable), Canevas(canevas) {}
  void DessinerFond(const TRect& r, TColor couleur) override;
  void DessinerBordures(const TRect& r, TColor couleur) override;
  void DessinerTexte(const TRect& r, std::string_view texte, TAlignementImpression alignement, bool gras,
                     TColor couleur) override;
  void DessinerImage(const TRect& r, std::string_view nom) override;
  std::int32_t LargeurTexte(std::string_view texte, bool gras) override;

 private:
  TImprimableTableListe& Imprimable;
  TCanevasImp& Canevas;
};

// What the print dialogs of the program print with; each field may be left empty in tests.
struct TEnvironnementImpressionListes {
  TContexteImpression* Contexte = nullptr;  // not owned: the print context of the application
  TZoKPrinter* Imprimante = nullptr;        // not owned; none: the kit's printer
  TOptionsImpressionCommun* Communes = nullptr;  // not owned; none: the PDF target's own folder
  // The confirmation threshold and the page-header texts of the current base.
  std::function<TPreferencesImpression()> Preferences;
  std::function<TTextesEnTeteRapport()> TextesEnTete;
  // Called on the list report's window services before the report is made (tests inject the
  // preview, the PDF file dialog and the device there).
  std::function<void(TServicesRapportListeZOK&)> PreparerServices;
};

// The printing side of one opened dialog.
class TImpressionDialogueListeZOK : public IImpressionDialogueListe {
 public:
  TImpressionDialogueListeZOK(TDemandeImpressionDialogue& demande, const TEnvironnementImpressionListes& environnement);
  ~TImpressionDialogueListeZOK() override;

  QWidget* Panneau() override;
  IRapportListe& Rapport() override;
  IImprimanteListe& Imprimante() override;
  void SurBouton(std::function<void(std::int32_t bouton)> gestionnaire) override;
  void SurNoirEtBlanc(std::function<void()> gestionnaire) override;

  TBVSkinImprimanteListe& Forme() const { return *FormePanneau; }
  TBVSkinListeParametrable& Organisateur() const { return *FormeOrganisateur; }
  TRapportOldListeZOK& RapportListe() const { return *RapportZOK; }
  TServicesRapportListeZOK& Services() const { return *ServicesRapport; }
  TTransfertColonnesSkin& Transfert() const { return *AdaptateurTransfert; }

 private:
  class TRapportAdapte;
  class TPanneauAdapte;
  std::unique_ptr<TServicesRapportListeZOK> ServicesRapport;
  TBVSkinImprimanteListe* FormePanneau = nullptr;         // child of the dialog
  TBVSkinListeParametrable* FormeOrganisateur = nullptr;  // on the panel's page setup
  std::unique_ptr<QObject> Disposition;
  TPossede<TRapportOldListeZOK> RapportZOK;
  std::unique_ptr<TTransfertColonnesSkin> AdaptateurTransfert;
  std::unique_ptr<TRapportAdapte> AdaptateurRapport;
  std::unique_ptr<TPanneauAdapte> AdaptateurPanneau;
};

// The maker the print dialogs' module installs (InstallerFabriqueImpressionListes).
TFabriqueImpressionListes FabriqueImpressionListesZOK(TEnvironnementImpressionListes environnement);

}  // namespace brevanor
