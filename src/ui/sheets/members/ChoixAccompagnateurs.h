#pragma once
// The choice of the accompanying teachers of an absence: the frame of the check box "only the
// teaching team" on top of the check-mark selection window (models/ChoixAccompagnateurs.h).
#include <cstdint>
#include <vector>

#include "ui/kit/windows/SelecDeco.h"
#include "ui/sheets/members/models/ChoixAccompagnateurs.h"

namespace brevanor {

class TBVSkinCheckBox;

class TFrameSelectionAccompagnateur : public TBVDecoSelec {
 public:
  static constexpr int Hauteur = 25, LargeurColonne = 160, LargeurClient = 200;
  TFrameSelectionAccompagnateur(TNetBase* base, IAbsencesAccompagnement& absences);
  // BVDecoSelecDestroy: the box's state kept for the next use.
  ~TFrameSelectionAccompagnateur() override;
  std::string NomClasse() const override { return "TFrameSelectionAccompagnateur"; }

  void Initialiser(std::uint32_t absence);
  // The selection protocol: a validation is accepted at once; the rows filled with the marks;
  // the marks rebuild the choice; every row may be clicked ("Aucun" fills the rows again first).
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;
  bool EstSelectionnable(TBVSelec* s, int item, int colonne) override;
  void SkinCheckBoxClick();
  QString LibelleLigne(int ligne) const;

  TChoixAccompagnateurs Modele;
  TBVSkinCheckBox* SkinCheckBoxEquipePedagogique = nullptr;

 private:
  IAbsencesAccompagnement& Absences;
};

// The window shown modally for the absence: true when validated, the chosen teachers then in
// choisis; false otherwise, choisis untouched.
bool ChoisirAccompagnateurs(TNetBase* base, std::uint32_t absence, std::vector<std::uint32_t>& choisis);

}  // namespace brevanor
