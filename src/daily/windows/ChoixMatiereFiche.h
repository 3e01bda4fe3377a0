#pragma once
// The chooser of one subject for a substitution course, on the kit's selection dialog: a frame
// at its top with the switch "Seulement les extraites", the code and label columns, and the
// answer: the subject chosen, or 0 when cancelled or unchanged. Its rules are
// models/ChoixMatiereModele.h.
#include <string>

#include "daily/windows/models/ChoixMatiereModele.h"
#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {

class TBVSkinCheckBox;
class TNetBase;
struct TRect;

class TCadreChoixMatiere : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 200, Hauteur = 26, LargeurCode = 60, LargeurLibelle = 140;
  TCadreChoixMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites, std::string libelleAucune);
  std::string NomClasse() const override { return "TFrameDecoSelecMatiere"; }
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void Initialiser(TBVSelec* s) override;
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;
  // Item -1: the column titles.
  QString TexteItem(int colonne, int item) const;

  TModeleChoixMatiere Modele;
  TBVSkinCheckBox* SkinCheckBoxExtraites = nullptr;
};

std::uint32_t SelectionnerMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites,
                                  const std::string& libelleAucune, const TRect& placement);

}  // namespace brevanor
