#pragma once
// The meeting table: one column per teacher of the current session's meetings (ordered by
// room then teacher when grouped by room, else by teacher), one row per student and pair of
// guardians met (guardians met separately give one row each) in the order of the students'
// names then of the first guardians' names (case ignored), and in each cell the meeting of
// that teacher with that row's student whose guardians are all the row's. A meeting without
// guardian fills no cell.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TColonneTableRencontres {
  std::uint32_t PositionSalle = 0, PositionProfesseur = 0;
  std::uint32_t Professeur = 0, Salle = 0;
};
struct TLigneTableRencontres {
  std::uint32_t Eleve = 0;
  std::string TexteEleve;  // at most 25 characters
  std::uint32_t Responsable1 = 0, Responsable2 = 0;
  std::string TexteResponsable1;  // name and first names of guardian 1, at most 20 characters
  std::vector<std::uint32_t> Rencontres;  // one per column, 0 for none
};

// The width of the students' first column or of a teacher column at list level 1 to 7 (a level
// outside is held to the nearest).
int LargeurColonneTableRencontres(bool premiere, int niveau);

class TTableRencontres {
 public:
  // Rebuilt over the session's meetings, of the class filter when not 0.
  void Remplir(TNetBase* base, std::uint32_t session, std::uint32_t classe, bool regrouperParSalle);
  const std::vector<TColonneTableRencontres>& Colonnes() const { return ColonnesTable; }
  const std::vector<TLigneTableRencontres>& Lignes() const { return LignesTable; }
  // How many neighbouring columns before and after column K share its room (grouped table).
  std::pair<int, int> MemeSalleAutour(std::size_t k) const;

 private:
  std::vector<TColonneTableRencontres> ColonnesTable;
  std::vector<TLigneTableRencontres> LignesTable;
};

}  // namespace brevanor
