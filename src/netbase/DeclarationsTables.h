#pragma once
// The registry of kind declarations: each kind of the product adds the declaration of its
// table (name, file extension, maker, automatic idents) once, when its module starts; the
// product base declares its tables by walking it, in the order added.
#include <string>
#include <vector>

#include "netbase/NetBase.h"

namespace brevanor {

struct TDeclarationGenreTable {
  std::string Nom;
  std::string Extension;
  TFabriqueTable Fabrique = nullptr;
  bool IdentsAutomatiques = true;
};

class TRegistreGenresTables {
 public:
  // False (nothing added) for an empty name, a missing maker or a name already declared.
  bool Ajouter(TDeclarationGenreTable declaration);
  // The same, placed before the declaration of that name (at the end when there is none),
  // so that a table is read before the tables that refer to it.
  bool AjouterAvant(TDeclarationGenreTable declaration, const std::string& suivant);
  const std::vector<TDeclarationGenreTable>& Declarations() const { return Liste; }
  const TDeclarationGenreTable* ParNom(const std::string& nom) const;
  void Vider() { Liste.clear(); }
  // Puts the declarations in the order of those positions (a permutation of 0 .. count - 1).
  void Ordonner(const std::vector<std::size_t>& positions);

 private:
  std::vector<TDeclarationGenreTable> Liste;
};

// The registry of the program's kinds, filled by the modules of the kinds as they start.
TRegistreGenresTables& RegistreGenresTables();

}  // namespace brevanor
