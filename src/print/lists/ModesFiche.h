#pragma once
// The two modes of a print dialog (a list or sheets, a list or a grid): the mode kept in the
// dialog's bag under the dialog's key, and each mode's report options in a node of its own, so
// that changing the mode never mixes the options of one with the other's.
#include <array>
#include <cstdint>

namespace brevanor {

class TProprietes;
class TRapport;

class TModesFiche {
 public:
  // The bag's key of the mode and the node names of modes 0 and 1.
  TModesFiche(const char* cle, const char* noeud0, const char* noeud1) : Cle(cle), Noeuds{noeud0, noeud1} {}
  std::int32_t ChoixImp = 0;
  // Missing or of another kind: mode 0, written at once; a value out of range reads as mode 0;
  // both nodes made.
  void LireMode(TProprietes& sac);
  // The report reads the mode's node.
  void LireOptionsMode(TProprietes& sac, TRapport& rapport) const;
  // The mode written, its node cleared and written by the report.
  void EnregistrerMode(TProprietes& sac, TRapport& rapport) const;
  const char* NomNoeud(std::int32_t mode) const { return Noeuds[mode == 1 ? 1 : 0]; }
  // The node of a mode, made empty when missing or when its name holds another kind.
  TProprietes& Noeud(TProprietes& sac, std::int32_t mode) const;

 private:
  const char* Cle;
  std::array<const char*, 2> Noeuds;
};

}  // namespace brevanor
