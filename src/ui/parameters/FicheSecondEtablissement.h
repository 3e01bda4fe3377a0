#pragma once
// The school entry dialog of the imports: a small modal rounded window centred on the screen
// where the name, the national number and the kind of a school are entered, to complete the
// main school or to describe a new second one; "Valider" only with a name and a number. Its
// rules are the model's (models/SaisieSecondEtablissement.h).
#include <cstdint>
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/SaisieSecondEtablissement.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TChampPanneauIdentite;

class TFicheSaisieEtablissement : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieEtablissement(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheSaisieEtablissement"; }
  // A new dialog on the context's current base.
  static TFicheSaisieEtablissement* Creer(TContexteApplication& contexte);

  // Shown: the title and caption of its use, the kept name, number and kind.
  void Preparer(std::uint32_t etablissementACompleter);
  void Montrer();
  void EditerChamp(int tag);
  TSaisieSecondEtablissement& Modele() { return *Saisie; }

  static constexpr int LargeurClient = 360, HauteurClient = 160;

  TBVLabel *LabelTitre = nullptr, *LabelIdent1 = nullptr, *LabelIdent2 = nullptr, *LabelIdent3 = nullptr;
  TChampPanneauIdentite *EditNomEtab = nullptr, *EditNumero = nullptr;
  TBVbsSkinComboBox* CBTypeEtablissement = nullptr;
  TBVbsSkinButton *BtnTypeEtablissement = nullptr, *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  std::unique_ptr<TSaisieSecondEtablissement> Saisie;
  bool EnActualisation = false;
};

// The dialog run modally: true when validated (a school completed has then been written);
// for a new school its name, number and kind are given back.
bool SaisirEtablissement(TContexteApplication& contexte, std::uint32_t etablissementACompleter, std::string& nom,
                         std::string& numero, std::uint32_t& genre);

}  // namespace brevanor
