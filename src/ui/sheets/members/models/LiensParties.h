#pragma once
// The links between the class parts of one class, without a widget: for the class part
// selected alone in the class list (its class having more than one part), one row for every
// other part of its class in the parts' name order; whether each is linked, by a mandatory
// link, and whether a link is possible (two parts of one group never; a course of the selected
// part that the other part, or its class, takes part in or meets, never); the click on a link
// cell deleting a link that is not mandatory or creating one that is possible; after a change
// the class's violations are evaluated again over the whole year.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

class TLiensParties {
 public:
  explicit TLiensParties(TNetBase* base) : Base(base) {}

  // The display's selection: shown when exactly one element is selected and it is a class
  // part whose class has more than one part; the rows are then built again. False shows the
  // message instead (no selected part).
  bool Actualiser(std::uint32_t nombreSelectionnes, std::uint8_t genre, std::uint32_t numero);
  // The other parts of the selected part's class, in the parts' name order (index 3).
  void ReconstruireLignes();

  std::uint32_t PartieSelectionnee() const { return PartieA; }
  std::uint32_t NombreParties() const { return Nombre; }
  int NombreLignes() const { return static_cast<int>(Autres.size()); }
  // The part of row N (from 1); 0 outside.
  std::uint32_t PartieDeLigne(int n) const;

  bool SontLiees(std::uint32_t b) const;
  bool LienObligatoire(std::uint32_t b) const;
  // The reason the link is impossible, as its message ("FicAffLiensLienImpossible2" for parts
  // of one group; "FicAffLiensLienImpossible", "\r\n", "FicAffLiensCommun" for a common course),
  // translated; empty when the link is possible. No selected part: impossible with no message.
  bool LienPossible(std::uint32_t b, std::string* message = nullptr) const;
  // The link cell of row part B is painted as editable: neither a mandatory link nor an
  // impossible one.
  bool CelluleModifiable(std::uint32_t b) const;
  // The students of both parts, when the base manages students (0 otherwise).
  std::uint32_t ElevesCommuns(std::uint32_t b) const;

  // The click on the link cell of row part B: a link that is not mandatory deleted (both
  // directions), a possible link created (B to A, not mandatory, made by hand); a mandatory
  // link left. The message of an impossible link (empty otherwise). The rows are built again
  // in every case; true when the links changed.
  bool Cliquer(std::uint32_t b, std::string& message);

  // The class of the selected part, the light cyan partition colour (fuchsia marker).
  static constexpr std::uint32_t CouleurCyanClair = 0xFFFF80;
  bool PartitionCyan(std::uint32_t partie) const;

 private:
  void RecalculerViolations();
  TNetBase* Base;
  std::uint32_t PartieA = 0, Nombre = 0;
  std::vector<std::uint32_t> Autres;
};

}  // namespace brevanor
