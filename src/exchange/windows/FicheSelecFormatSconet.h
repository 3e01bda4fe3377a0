#pragma once
// The pick windows of the SCONET correction: a selection window listing one reference list's
// entries (code, label), each drawn by its state (bold when good, italic red for a code of the
// wrong length, orange when it does not fit the value chosen beside it), its explanation on
// top, an editable list's cells corrected in place by a double click (saved at once through the
// list's orders). Its rules are in exchange/xmlexport's model.
#include <cstdint>

#include "exchange/xmlexport/SaisiesExportSconet.h"
#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {

class TBVLabel;
class TBVSelecAvecHandlers;
class TNetBase;

class TFicheSelec_FormatSconet : public TBVDecoSelec {
 public:
  TFicheSelec_FormatSconet(TNetBase* base, TListeSconet liste, std::uint32_t contexte = 0);
  std::string NomClasse() const override { return "TFicheSelec_FormatSconet"; }

  // The window shown modally: the record number chosen, 0 without a choice.
  std::uint32_t Executer();
  // The selection window being shown (nil outside Executer).
  TBVSelecAvecHandlers* Fenetre() const { return Selec_; }

  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;
  bool EstSelectionnable(TBVSelec* s, int item, int colonne) override;
  // The in-place editor on an entry's cell (column 0 code, 1 label); true when it opened.
  bool EditerCellule(int item, int colonne);

  TModeleSelecFormatSconet Modele;
  TBVLabel* Label_Explications = nullptr;

 private:
  TBVSelecAvecHandlers* Selec_ = nullptr;
};

// One window per reference list: the record number chosen, 0 without a choice.
class TSelections_ExportElevesSconet {
 public:
  static std::uint32_t SelectionnerRegime(TNetBase* base);
  static std::uint32_t SelectionnerPays(TNetBase* base);
  static std::uint32_t SelectionnerVille(TNetBase* base, std::uint32_t pays);
  static std::uint32_t SelectionnerCivilite(TNetBase* base);
  static std::uint32_t SelectionnerProfession(TNetBase* base, std::uint32_t situation);
  static std::uint32_t SelectionnerProvenance(TNetBase* base);
  static std::uint32_t SelectionnerSituation(TNetBase* base, std::uint32_t profession);
  static std::uint32_t SelectionnerEtablissement(TNetBase* base);
};

}  // namespace brevanor
