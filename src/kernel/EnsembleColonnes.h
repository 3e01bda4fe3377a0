#pragma once
// A set of column numbers of a table, as large as the table: the columns that a write
// changes, the key fields of an index.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace brevanor {

class TEnsembleColonnes {
 public:
  TEnsembleColonnes() = default;
  // Columns 0 to nombre - 1, all in the set or none.
  explicit TEnsembleColonnes(std::int32_t nombre, bool toutes = false)
      : Membres(static_cast<std::size_t>(nombre < 0 ? 0 : nombre), toutes) {}

  void Inclure(std::int32_t colonne) {
    if (colonne < 0) return;
    if (static_cast<std::size_t>(colonne) >= Membres.size()) Membres.resize(static_cast<std::size_t>(colonne) + 1);
    Membres[static_cast<std::size_t>(colonne)] = true;
  }
  bool Contient(std::int32_t colonne) const {
    return colonne >= 0 && static_cast<std::size_t>(colonne) < Membres.size() && Membres[static_cast<std::size_t>(colonne)];
  }
  bool EstVide() const {
    for (bool b : Membres)
      if (b) return false;
    return true;
  }
  // The two sets share a column.
  bool Rencontre(const TEnsembleColonnes& autre) const {
    const std::size_t n = std::min(Membres.size(), autre.Membres.size());
    for (std::size_t i = 0; i < n; ++i)
      if (Membres[i] && autre.Membres[i]) return true;
    return false;
  }
  // The columns of the set, in increasing order.
  std::vector<std::int32_t> Liste() const {
    std::vector<std::int32_t> r;
    for (std::size_t i = 0; i < Membres.size(); ++i)
      if (Membres[i]) r.push_back(static_cast<std::int32_t>(i));
    return r;
  }

 private:
  std::vector<bool> Membres;
};

}  // namespace brevanor
