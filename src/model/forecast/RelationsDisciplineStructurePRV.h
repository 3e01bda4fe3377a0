#pragma once
// The discipline entries of the forecast structures ("RELATIONDISCIPLINESTRUCTUREPRV", module
// 94, 24 bytes): one per class (kind 0) or group (kind 1) of a structure, ranked from 1 within
// its structure and kind, carrying the discipline of its future teacher and, for a class entry,
// the class it stands for (the empty class: none in particular). Index 3 is the unique
// (structure, kind, rank); index 4 the discipline.
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationDisciplineStructurePRV = 94;
inline constexpr std::uint32_t TailleReseauRelationDisciplineStructurePRV = 24;

struct TypeRelationDisciplineStructurePRV {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t StructurePRV = 0;
  std::uint32_t IndiceStructure = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Classe = 0;
  std::uint8_t GenreStructure = 0;
  std::uint8_t Reserve[3] = {};
};

extern const TGenreTable GenreRelationDisciplineStructurePRV;
void InitialiserRelationsDisciplineStructurePRV();

// The printed name of an entry's kind: "Classe", "Groupe", "?" beyond.
std::string LibelleGenreStructure(std::uint32_t genre);

// The entries of structure S: class entries then group entries, each by rank (index 3).
std::vector<std::uint32_t> RelationsDisciplineDeStructurePRV(TNetBase* base, std::uint32_t structure);
bool LireRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, TypeRelationDisciplineStructurePRV& e);

// The procedures of the windows: the order run, its error in the result place; true on success.
// A creation makes the new entry current.
bool CreerRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t structure, std::uint32_t indice,
                                         std::uint32_t discipline, std::uint8_t genre, std::uint32_t classe,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, TResultatParCode** resultat = nullptr,
                                             std::uint8_t mode = 0);
bool ModifierClasseRelationDisciplineStructurePRV(TNetBase* base, std::uint32_t entree, std::uint32_t classe,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Keeps the entries of the current structure in step with its numbers of classes and groups:
// group entries resized to the groups; class entries that share one discipline stand for the
// classes of the structure's level when the numbers match, else are anonymous; entries of
// several disciplines are resized (and lose their classes when the numbers differ). New
// entries take the discipline of the structure's first subject-MEF relation, none without one.
// The flag place, when given, tells that the class entries lost their classes. One transaction:
// all or nothing, the first refusal answered.
bool AjusterRelationsDisciplineStructurePRV(TNetBase* base, bool* classesPerdues = nullptr,
                                            TResultatParCode** resultat = nullptr);
// The number of classes, or of groups, of the current structure set, then its entries adjusted;
// one transaction.
bool ModifierNombreClassesEtRelationsDiscipline(TNetBase* base, std::uint32_t nombre, bool* classesPerdues = nullptr,
                                                TResultatParCode** resultat = nullptr);
bool ModifierNombreGroupesEtRelationsDiscipline(TNetBase* base, std::uint32_t nombre,
                                                TResultatParCode** resultat = nullptr);

}  // namespace brevanor
