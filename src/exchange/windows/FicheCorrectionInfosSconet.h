#pragma once
// The window "Correction ..." of the SCONET export: the students or guardians of one category
// of refusals with the value found wrong, red while it still breaks the format rules; a value
// cell corrected by typing, by a date or by the pick window of its list, the same value given
// to the selected rows from the menu, the listed people extracted. Its rules are in
// exchange/xmlexport's model.
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/xmlexport/CorrectionInfosSconet.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QMenu;
class QAction;

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

class TFormCorrectionInfosSconet : public TBVSkinFormArrondie {
 public:
  TFormCorrectionInfosSconet(TNetBase* base, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFormCorrectionInfosSconet"; }
  static TFormCorrectionInfosSconet* Creer(TNetBase* base);

  using TBVSkinFormArrondie::Initialiser;
  void Initialiser(std::uint8_t categorie, const std::vector<std::uint32_t>& numeros);
  // The edit of a cell (row from 0, the list's column name).
  void EditerCellule(int ligne, const std::string& colonne);
  // A menu command on the selected rows ("CmdChangerRegime" ...; the extractions).
  void ExecuterCommande(const std::string& commande);
  // The rows selected, from 0.
  std::vector<int> LignesSelectionnees() const;
  void Selectionner(const std::vector<int>& lignes);

  TModeleCorrectionInfosSconet Modele;
  TBVLabel* Label_Explication = nullptr;
  TBVSkinListe* BVSkinListe_Edition = nullptr;
  TBVbsSkinButton *BVSkinButton_Valider = nullptr, *btnExtraireTous = nullptr;
  QMenu *BVPopMenu_EditerEleves = nullptr, *BVPopMenu_EditerResponsables = nullptr;
  QAction* Commande(const std::string& nom) const;

 private:
  void FormCreate();
  void Rafraichir();
  void Disposer();
  void PeindreCellule(int colonne, int rangee, bool choisie, TRect& rect);
  TNetBase* Base;
};

}  // namespace brevanor
