/*
 * Finds the records that name a discipline and gives them another one, for the deletion of a
 * discipline. Each base number has a slot in the application context holding an interface pointer;
 * InstallerRattachementsDisciplinesBase fills it with the implementation below, and
 * RattachementsDisciplines reads it back. The group table drives both operations, giving the table
 * to search and the name of the order to run.
 */
#include "model/reference/ServicesDisciplines.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/objects/Classe.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TServicesDisciplinesEtat = TEtatsParBase<TServicesDisciplines>;
// Only the address serves, as the key of this state in the context. It has to be an object
// distinct from rattachementsCle so that the two states stay apart.
const char servicesDisciplinesCle = 0;

// Each group: the table of its records and whether they name a GEP discipline (else a
// discipline); its array order is named after the group.
struct TGroupeRattachement {
  const char* Nom;
  const char* Table;
  bool GEP;
};
// Indexed by the enumerator's value, so the entries must keep the order of RattachementDiscipline:
// Matieres is 4 and has to be the fifth entry. A new group goes into both at the same place.
constexpr std::array<TGroupeRattachement, 12> rattGroupes{{
    {"RelationsMatiereMEF", "RELATIONMATIEREMEF", false},
    {"StructuresPRV", "STRUCTUREPRV", false},
    {"ServicesPrevisionnels", "SERVICEPREVISIONNEL", false},
    {"ServicesRepartition", "SERVICEREPARTITION", false},
    {"Matieres", "MATIERE", false},
    {"Professeurs", "PROFESSEUR", false},
    {"InfosProfesseur", "INFOSPROFESSEUR", false},
    {"ServicesClassePrev", "SERVICECLASSEPREV", false},
    {"StructuresClassePrev", "STRUCTURECLASSEPREV", false},
    {"RelationsDisciplineStructurePRV", "RELATIONDISCIPLINESTRUCTUREPRV", false},
    {"ProfesseursGEP", "PROFESSEURGEP", true},
    {"ServicesGEP", "SERVICEGEP", true},
}};

const TGroupeRattachement& rattGroupe(RattachementDiscipline groupe) {
  return rattGroupes[static_cast<std::size_t>(groupe)];
}

// The records of the base's kinds: those of a kind the base has no table of are none; a
// kind whose records cannot be given another discipline (it has no such order) refuses.
class TRattachementsDisciplinesBase final : public IRattachementsDisciplines {
 public:
  TRattachementsDisciplinesBase(TContexteApplication& contexte, std::int32_t numero)
      : Contexte(contexte), Numero(numero) {}
  std::vector<std::uint32_t> Rattaches(RattachementDiscipline groupe, std::uint32_t discipline) override {
    const TGroupeRattachement& g = rattGroupe(groupe);
    TNetGenre* t = Table(g);
    if (t == nullptr || discipline == 0) return {};
    std::vector<std::uint32_t> numeros =
        ArticlesNommant(t, g.GEP ? GenreDisciplineGEP.Nom : GenreDiscipline.Nom, discipline);
    // The interface promises ascending numbers.
    std::sort(numeros.begin(), numeros.end());
    return numeros;
  }
  TResultat* Rattacher(RattachementDiscipline groupe, const std::vector<std::uint32_t>& numeros,
                       std::uint32_t discipline, std::uint8_t mode) override {
    // Nothing to repoint counts as success, even when the base has no table for the group.
    if (numeros.empty()) return nullptr;
    const TGroupeRattachement& g = rattGroupe(groupe);
    // For Matieres this gives "TOrdreModifierDisciplineTableauMatieres", for ServicesGEP
    // "TOrdreModifierDisciplineGEPTableauServicesGEP". Renaming a group in the table therefore
    // changes the order that is looked for.
    const std::string classe =
        std::string(g.GEP ? "TOrdreModifierDisciplineGEPTableau" : "TOrdreModifierDisciplineTableau") + g.Nom;
    TNetGenre* t = Table(g);
    // A refusal has to name a record; when no order can be run, the first of the list stands for
    // all of them.
    const std::uint32_t element = numeros.front();
    if (t == nullptr) return Creer<TResultatParCode>(ModuleDiscipline, 9u, element);
    // The list is owned here and lent to the order as a raw pointer, so it has to live until the
    // execution below is over.
    auto liste = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)liste->Ajouter(n);
    TOrdreDBReseauModal* ordre = CreerOrdreGenre(t->Genre(), classe, t, mode, liste.get());
    if (ordre == nullptr) return Creer<TResultatParCode>(ModuleDiscipline, 9u, element);
    // A failure raised by the order becomes a result with code 9, keeping only the record number
    // it carried. Exceptions of other types pass through to the caller.
    try {
      DefinirNombreOrdre(ordre, 0, discipline);
      ordre->ExecuterEnLocal();
    } catch (const TExceptionInfosResultatParCode& e) {
      return Creer<TResultatParCode>(ModuleDiscipline, 9u, e.GetNumero());
    }
    return nullptr;
  }

 private:
  // The base is looked up by number at each call instead of being kept as a pointer, so a base
  // that no longer exists simply has no table. A table without a cursor is treated the same way.
  TNetGenre* Table(const TGroupeRattachement& g) const {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* t = base != nullptr ? TableDuGenre(base, g.Table) : nullptr;
    return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
  }
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
using TRattachementsEtat = TEtatsParBase<std::unique_ptr<TRattachementsDisciplinesBase>>;
const char rattachementsCle = 0;

}  // namespace

void InstallerRattachementsDisciplinesBase(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  TServicesDisciplines& services = ServicesDisciplines(contexte, base->GetNumero());
  // An interface already present is kept, whether a caller installed it or an earlier call did, so
  // repeating the call is harmless.
  if (services.Rattachements != nullptr) return;
  // Two states work together: the unique_ptr one owns the object, while the services hold a plain
  // pointer to it. Both are taken for the same context and base number.
  InstallerServiceParBase(TRattachementsEtat::Obtenir(contexte, &rattachementsCle, base->GetNumero()), services.Rattachements, contexte,
                          base->GetNumero());
}

// Returns the stored slot itself, not a copy: assigning Rattachements through it installs an
// interface for that base number.
TServicesDisciplines& ServicesDisciplines(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesDisciplinesEtat::Obtenir(contexte, &servicesDisciplinesCle, numeroBase);
}

IRattachementsDisciplines* RattachementsDisciplines(TNetBase* base) {
  // A base without a context answers like one with nothing installed, so callers have a single
  // null case to handle.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesDisciplines(*base->Contexte(), base->GetNumero()).Rattachements;
}

}  // namespace brevanor
