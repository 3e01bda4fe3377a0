#pragma once
// The subject-resource softening relations: which subjects of a class may be softened for a
// subject softening (successions, incompatibilities, maximum hours of subjects). The kind
// "RELATIONASSOUPLISSEMENTMATIERERESSOURCE" (module 84): (diagnostic, resource genre,
// resource, subject), unique; 16-byte wire records with the resource and the subject as
// idents; the default record (diagnostic 0, the empty class, the empty subject) is protected.
// The kind answers the softenings' question for its base (IRelationsAssouplissement).
#include <cstdint>

#include "engine/Assouplissements.h"
#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

struct TypeRelationAssouplissementMatiereRessource {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t Diagnostic = 0;
  std::uint8_t GenreRessource = 2;
  std::uint8_t Zero[2] = {};
  std::uint32_t NumeroRessource = 0;
  std::uint32_t NumeroMatiere = 0;
};
static_assert(sizeof(TypeRelationAssouplissementMatiereRessource) == 20);

inline constexpr std::uint32_t ModuleRelationAssouplissementMatiereRessource = 84;
extern const TGenreTable GenreRelationAssouplissementMatiereRessource;

// The relations of a base as the softenings ask for them.
class TRelationsAssouplissementBase : public IRelationsAssouplissement {
 public:
  explicit TRelationsAssouplissementBase(TNetBase* base) : Base(base) {}
  bool ExisteRelationAssouplissement(std::uint8_t diagnostic, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t matiere) override;

 private:
  TNetBase* Base;  // not owned
};

TNetGenre* TableRelationsAssouplissement(TNetBase* base);
// The record of the key (0: none).
std::uint32_t NumeroRelationAssouplissement(TNetBase* base, std::uint8_t diagnostic, std::uint8_t genre,
                                            std::uint32_t ressource, std::uint32_t matiere);
// Whether some record carries the diagnostic.
bool ExisteRelationDuDiagnostic(TNetBase* base, std::uint8_t diagnostic);

void InitialiserRelationsAssouplissementMatiere();

}  // namespace brevanor
