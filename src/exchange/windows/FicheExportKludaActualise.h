#pragma once
// The dialog of the updated export to KLUDA: the school year's weeks to export and the
// file. Its rules (the year shown, the week labels, when "Exporter" is enabled) are in
// exchange/columns/ExportKluda.h.
#include <functional>
#include <memory>
#include <string>

#include "exchange/columns/ExportKluda.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TContexteApplication;
class TObjetDomaine;

class TFicheExportKludaActualise : public TBVSkinFormArrondie {
 public:
  explicit TFicheExportKludaActualise(TContexteApplication& contexte, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheExportKludaActualise"; }
  static TFicheExportKludaActualise* Creer(TContexteApplication& contexte);

  // Shows the dialog modally with the file and the weeks; when the user confirmed, true with
  // the chosen file and weeks.
  static bool Executer(TContexteApplication& contexte, TypeDomaineHebdomadaire& semaines, std::string& nomFichier);

  // The file name and the weeks shown.
  void Appliquer(const TypeDomaineHebdomadaire& semaines, const std::string& nomFichier);
  const TModeleExportKluda& Modele() const { return Etat; }
  // "Exporter": asks for the file; closes with confirmation when one is chosen and some week
  // is. The file chooser can be replaced (tests).
  void Exporter();
  std::function<bool(std::string& fichier)> ChoisirFichier;

  TBVLabel* Libelle = nullptr;
  TObjetDomaine* ObjetDomaineAbsence = nullptr;
  TBVbsSkinButton *BtnAnnuler = nullptr, *BtnExporter = nullptr;

 private:
  void FormCreate();
  // The control's selection into the model, and the button's state from it.
  void Suivre();
  TContexteApplication& contexte_;
  TModeleExportKluda Etat;
};

}  // namespace brevanor
