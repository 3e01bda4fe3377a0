/*
 * Keeps, for each base number in a context, the source that the constraints read, and supplies one
 * that forwards every call to the relation and constraint tables. The state of a number holds the
 * source in use, which is not owned, beside the table-backed one, which is. Installing another
 * source replaces the first and leaves the second allocated, so it can be put back later without
 * being rebuilt.
 */
#include "engine/constraints/subjects/SourceMatieresClasses.h"

#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The source over the tables of the base of a number, found again at each call.
class TSourceMatieresClassesDeBase : public ISourceMatieresClasses {
 public:
  TSourceMatieresClassesDeBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(&contexte), Numero(numero) {}
  std::uint32_t PoidsRelation(std::uint32_t classe, std::uint32_t matiere) override {
    return TRelationClasseMatiere::Poids(Base(), classe, matiere);
  }
  std::vector<std::uint32_t> MatieresDeClasse(std::uint32_t classe) override {
    return TRelationClasseMatiere::MatieresDeClasse(Base(), classe);
  }
  bool PourChaqueContrainteDeClasse(std::uint32_t classe,
                                    const std::function<bool(const TContrainteMatiereLue&)>& visite) override {
    return TContrainteMatiereClasse::PourChaqueArticleDeClasse(
        Base(), classe, [&](std::uint32_t n, const TypeContrainteMatiereClasse& c) {
          // Filled by position: Incompatibilite lands in Genre. Reordering the fields of
          // TContrainteMatiereLue would silently change this and LireContrainte.
          return visite({n, c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures});
        });
  }
  bool LireContrainte(std::uint32_t numero, TContrainteMatiereLue& lue) override {
    TypeContrainteMatiereClasse c;
    // On failure lue keeps whatever the caller had in it.
    if (!TContrainteMatiereClasse::Lire(Base(), numero, c)) return false;
    lue = {numero, c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures};
    return true;
  }
  std::uint64_t EstampilleContraintes() override {
    TNetGenre* t = TableDuGenre(Base(), GenreContrainteMatiereClasse);
    // Without a table the answer is 0, which tells callers that they cannot rely on an unchanged
    // stamp.
    return t != nullptr ? TypeQo::EstampilleDe(t->Curseur()) : 0;
  }

 private:
  TNetBase* Base() const { return Contexte->BaseExistante(Numero); }
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

// A base's installed source (nullptr when none is) and the one over its own tables.
struct TSourcesMatieresClassesBase {
  ISourceMatieresClasses* Installee = nullptr;
  std::unique_ptr<TSourceMatieresClassesDeBase> DeBase;
};
using TSourcesMatieresClassesEtat = TEtatsParBase<TSourcesMatieresClassesBase>;
// Only the address serves as key, so all three functions below must pass this same object.
const char sourcesMatieresCle = 0;

}  // namespace

ISourceMatieresClasses* SourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TSourcesMatieresClassesBase* s = TSourcesMatieresClassesEtat::Trouver(contexte, &sourcesMatieresCle, numeroBase);
  return s != nullptr ? s->Installee : nullptr;
}

void InstallerSourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase,
                                    ISourceMatieresClasses* source) {
  if (source == nullptr) {
    // Clearing does not fall back on DeBase: lookups answer nullptr until something is installed
    // again.
    if (TSourcesMatieresClassesBase* s = TSourcesMatieresClassesEtat::Trouver(contexte, &sourcesMatieresCle, numeroBase))
      s->Installee = nullptr;
  } else {
    TSourcesMatieresClassesEtat::Obtenir(contexte, &sourcesMatieresCle, numeroBase).Installee = source;
  }
}

void InstallerSourceMatieresClassesDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TSourcesMatieresClassesBase& s = TSourcesMatieresClassesEtat::Obtenir(contexte, &sourcesMatieresCle, numeroBase);
  if (!s.DeBase) s.DeBase = std::make_unique<TSourceMatieresClassesDeBase>(contexte, numeroBase);
  // A source installed earlier stays in use; DeBase is then ready but unread.
  if (s.Installee == nullptr) s.Installee = s.DeBase.get();
}

}  // namespace brevanor
