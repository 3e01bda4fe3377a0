#pragma once
// The subject-resource softening relations: which subjects of a class may be softened for a
// subject softening (successions, incompatibilities, maximum hours of subjects). The kind
// "RELATIONASSOUPLISSEMENTMATIERERESSOURCE" (module 84): (diagnostic, resource genre,
// resource, subject), unique; 16-byte wire records with the resource and the subject as
// idents; the default record (diagnostic 0, the empty class, the empty subject) is protected.
// The kind answers the softenings' question for its base (IRelationsAssouplissement).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/constraints/softenings/Assouplissements.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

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

// The walks over the relations of a resource (genre, number), of the current record of the
// genre's table, of a subject, of the current subject: the records taken first, each read again
// before its routine (one deleted meanwhile skipped), stopped at the first true answer.
using TRoutineRelationAssouplissement =
    std::function<bool(std::uint32_t numero, const TypeRelationAssouplissementMatiereRessource& relation)>;
bool ParcourirRelationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   const TRoutineRelationAssouplissement& routine);
bool ParcourirRelationsDeRessourceCourante(TNetBase* base, std::uint8_t genre,
                                           const TRoutineRelationAssouplissement& routine);
bool ParcourirRelationsDeMatiere(TNetBase* base, std::uint32_t matiere, const TRoutineRelationAssouplissement& routine);
bool ParcourirRelationsDeMatiereCourante(TNetBase* base, const TRoutineRelationAssouplissement& routine);
// The record numbers of the relations of a resource, of a subject.
std::vector<std::uint32_t> RelationsAssouplissementDeRessource(TNetBase* base, std::uint8_t genre,
                                                               std::uint32_t ressource);
std::vector<std::uint32_t> RelationsAssouplissementDeMatiere(TNetBase* base, std::uint32_t matiere);

// The relation made present (created when missing) or absent (deleted when there) through the
// kind's orders in the mode, their refusal added to the result; true when nothing was refused.
bool DefinirRelationAssouplissement(TNetBase* base, std::uint8_t diagnostic, std::uint8_t genre,
                                    std::uint32_t ressource, std::uint32_t matiere, std::uint8_t mode,
                                    TResultatParCode** resultat, bool present);

void InitialiserRelationsAssouplissementMatiere();

}  // namespace brevanor
