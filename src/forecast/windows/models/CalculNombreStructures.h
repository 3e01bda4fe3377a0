#pragma once
// The automatic calculation of the number of structures by MEF, as its dialog runs it: the
// detail rows of the structure list read as calculation rows, the "only empty lines" box shown
// only when some rows have a number and others none (its state remembered for the base while
// the program runs), the warning shown when a row cannot be calculated, and the calculation
// itself in one transaction, its refusal beeped and shown, the rows it could not calculate
// counted in a message.
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/windows/models/NombreStructures.h"

namespace brevanor {

class TInfosAffichageStructureMefPrev;
class TNetBase;
struct IServicesListeMEF;

class TCalculNombreStructuresPrev {
 public:
  // The rows are read now; the rows object is kept (not owned) to take the new numbers.
  TCalculNombreStructuresPrev(TNetBase* base, TInfosAffichageStructureMefPrev& lignes, IServicesListeMEF& services);

  // Every detail row in walking order, and those shown.
  const std::vector<TLigneCalculStructure>& Lignes() const { return Toutes; }
  const std::vector<TLigneCalculStructure>& LignesAffichees() const { return Affichees; }

  // The box "only empty lines": shown when the shown rows are mixed; ticked as remembered.
  bool CaseVisible() const;
  bool UniquementVides() const;
  void CocherUniquementVides(bool coche);
  // The warning: some shown row's structure has a zero divisor.
  bool ErreurVisible() const;
  // The explanation's four lines joined, and the warning's text.
  static std::string TexteExplication();
  static std::string TexteErreur();

  // The button: the numbers written (only the empty rows when the box is shown and ticked), in
  // one transaction. A refusal is beeped and shown and writes nothing (false); otherwise the
  // rows that could not be calculated are counted in a message.
  bool Calculer();
  std::uint32_t Incalculables() const { return NonCalculees; }

 private:
  TNetBase* Base;
  IServicesListeMEF& Services;
  std::vector<TLigneCalculStructure> Toutes, Affichees;
  std::uint32_t NonCalculees = 0;
};

}  // namespace brevanor
