#pragma once
// What the kinds that point to a discipline or a GEP discipline give the deletion of one
// (subjects, teachers, their administrative information, GEP teachers and services, the
// forecast records): one interface installed for a base number in the application context.
// With none installed, a deletion that would have records to repoint refuses rather than
// leave records naming a deleted discipline.
#include <cstdint>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;

// The groups of records that point to a discipline (the last two: to a GEP discipline), in
// the order in which a deletion repoints them; each is repointed by its kind's array order
// named after it ("TOrdreModifierDisciplineTableau" + the group, "TOrdreModifierDisciplineGEP
// Tableau" + the group for the GEP ones).
enum class RattachementDiscipline : std::uint8_t {
  RelationsMatiereMEF,
  StructuresPRV,
  ServicesPrevisionnels,
  ServicesRepartition,
  Matieres,
  Professeurs,
  InfosProfesseur,
  ServicesClassePrev,
  StructuresClassePrev,
  RelationsDisciplineStructurePRV,
  ProfesseursGEP,
  ServicesGEP,
};

struct IRattachementsDisciplines {
  virtual ~IRattachementsDisciplines() = default;
  // The records of the group that point to the discipline (or GEP discipline), ascending.
  virtual std::vector<std::uint32_t> Rattaches(RattachementDiscipline groupe, std::uint32_t discipline) = 0;
  // Runs the group's array order on the records in the mode (1: nothing written), giving them
  // the discipline (or GEP discipline); its failure, nil on success.
  [[nodiscard]] virtual TResultat* Rattacher(RattachementDiscipline groupe, const std::vector<std::uint32_t>& numeros,
                                             std::uint32_t discipline, std::uint8_t mode) = 0;
};

// What one base offers; not owned.
struct TServicesDisciplines {
  IRattachementsDisciplines* Rattachements = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesDisciplines& ServicesDisciplines(TContexteApplication& contexte, std::int32_t numeroBase);
// The interface of the base's context; nil when none is installed.
IRattachementsDisciplines* RattachementsDisciplines(TNetBase* base);
// The declaration hook of the discipline kind: the records of the base's own kinds, unless a
// caller installed its own. The records of a kind the base has no table of are none; a kind
// that has records naming the discipline but no array order to give them another refuses.
void InstallerRattachementsDisciplinesBase(TNetGenre* table);

}  // namespace brevanor
