#pragma once
// The MEF detail of a forecast structure: one row per subject-MEF relation of the structure
// (whose MEF still exists) with the MEF's long label in lower case, the relation's headcount,
// the MEF's class size and the relation's group size, read by the MEF's place in the long
// labels' order, then by headcount; and whether the size columns tell anything.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TInfoMEFStructure {
  std::string LibelleMEF;
  std::uint32_t Effectif = 0, EffectifParClasse = 0, EffectifParGroupe = 0;
  std::uint32_t RangMEF = 0;  // place of the MEF in the long labels' order
};

class TInfosMEFStructure {
 public:
  void Remplir(TNetBase* base, std::uint32_t structure);
  const std::vector<TInfoMEFStructure>& Lignes() const { return Table; }
  // Every row has the same class size, the same group size (also with no row or one).
  bool EffectifParClasseUniforme() const;
  bool EffectifParGroupeUniforme() const;

 private:
  std::vector<TInfoMEFStructure> Table;
};

}  // namespace brevanor
