#pragma once
// The window "Export des élèves vers SCONET": one preparation of an establishment's export,
// each category of refusals as a panel in a scrolling box, the result text, and the file
// written into the folder the user picks. Its rules are in exchange/xmlexport's model.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/xmlexport/ModeleExportElevesSconet.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QScrollArea;
class QWidget;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TContexteApplication;

class TFicheZOKExportEleveSconet : public TBVSkinFormArrondie {
 public:
  TFicheZOKExportEleveSconet(TContexteApplication& contexte, TNetBase* base, std::uint32_t etablissement,
                             TContexteExportElevesSconet& export_, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheZOKExportEleveSconet"; }
  // The window of that establishment's export; the folder given becomes the export's folder;
  // with preparer, the export is prepared at once.
  static TFicheZOKExportEleveSconet* Creer(TContexteApplication& contexte, TNetBase* base, std::uint32_t etablissement,
                                           TContexteExportElevesSconet& export_, bool preparer,
                                           const std::string& dossier = {});

  void Preparer();
  // The panels, the texts, the buttons' states and the window's height from the model.
  void Rafraichir();
  // "Exporter": the folder asked for, the file written there; the window closes once written,
  // a failure is told and the window stays.
  void Exporter();
  TModeleExportElevesSconet& Modele() { return Etat; }
  // The correction window of a category on its records, modal; a "Corriger" prepares the
  // export again once it closes.
  void Corriger(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros, const std::string& bouton);
  // The correction window's run (replaced by the tests): its modal result.
  std::function<int(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros)> OuvrirCorrection;

  // The folder chooser and the message box (replaced by the tests).
  std::function<bool(std::string& dossier)> ChoisirDossier;
  std::function<void(const std::string& texte, bool erreur)> Informer;

  TBVLabel *LabelResultat = nullptr, *LabelOrange = nullptr;
  TBVbsSkinButton *BtnExporter = nullptr, *BtnFermer = nullptr, *BtnVoirExportables = nullptr;
  std::vector<TBVbsSkinButton*> BoutonsPanneaux;
  QScrollArea* ScrollBoxResultats = nullptr;
  std::vector<TBVLabel*> LibellesPanneaux;

 private:
  void FormCreate();
  void Placer();
  TModeleExportElevesSconet Etat;
  QWidget* ContenuResultats = nullptr;
};

}  // namespace brevanor
