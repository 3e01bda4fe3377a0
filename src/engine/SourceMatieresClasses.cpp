/*
 * Gives each base of an application context a source that answers for its subject relations and
 * its subject constraints of classes. The installed sources hang on the context as an extension,
 * keyed by base number, which the first installation creates. Lookups read that map, the general
 * installation replaces or removes an entry, and the installation for a base supplies a source
 * backed by its tables only where none stands.
 */
#include "engine/SourceMatieresClasses.h"

#include <map>
#include <memory>

#include "engine/ContraintesMatiereClasse.h"
#include "engine/RelationsClasseMatiere.h"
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
    for (std::uint32_t n : TContrainteMatiereClasse::ContraintesDeClasse(Base(), classe)) {
      TContrainteMatiereLue lue;
      // A constraint that cannot be read is skipped; true from the visit ends the walk and becomes
      // the result.
      if (LireContrainte(n, lue) && visite(lue)) return true;
    }
    return false;
  }
  bool LireContrainte(std::uint32_t numero, TContrainteMatiereLue& lue) override {
    TypeContrainteMatiereClasse c;
    if (!TContrainteMatiereClasse::Lire(Base(), numero, c)) return false;
    lue = {numero, c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite, c.MaxHeures};
    return true;
  }

 private:
  // Only the number is kept, so the source holds no pointer to a base that may since have been
  // replaced under it.
  TNetBase* Base() const { return Contexte->BaseExistante(Numero); }
  TContexteApplication* Contexte;
  std::int32_t Numero;
};

struct TSourcesMatieresClassesEtat : TContexteApplication::IExtension {
  // Borrowed pointers: whoever installs a source keeps it alive until it is replaced or removed.
  // Those in DeBase belong to this state.
  std::map<std::int32_t, ISourceMatieresClasses*> Installees;
  std::map<std::int32_t, std::unique_ptr<TSourceMatieresClassesDeBase>> DeBase;
};
const char sourcesMatieresCle = 0;

TSourcesMatieresClassesEtat& sourcesEtat(TContexteApplication& contexte) {
  auto* e = static_cast<TSourcesMatieresClassesEtat*>(contexte.Extension(&sourcesMatieresCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TSourcesMatieresClassesEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&sourcesMatieresCle, std::move(nouveau));
  }
  return *e;
}

}  // namespace

// Null both when nothing was ever installed on the context and when the base has no entry; a
// lookup creates no state.
ISourceMatieresClasses* SourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* e = static_cast<TSourcesMatieresClassesEtat*>(contexte.Extension(&sourcesMatieresCle));
  if (e == nullptr) return nullptr;
  const auto it = e->Installees.find(numeroBase);
  return it != e->Installees.end() ? it->second : nullptr;
}

void InstallerSourceMatieresClasses(TContexteApplication& contexte, std::int32_t numeroBase,
                                    ISourceMatieresClasses* source) {
  TSourcesMatieresClassesEtat& e = sourcesEtat(contexte);
  if (source == nullptr)
    e.Installees.erase(numeroBase);
  else
    e.Installees[numeroBase] = source;
}

void InstallerSourceMatieresClassesDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TSourcesMatieresClassesEtat& e = sourcesEtat(contexte);
  auto& propre = e.DeBase[numeroBase];
  if (!propre) propre = std::make_unique<TSourceMatieresClassesDeBase>(contexte, numeroBase);
  ISourceMatieresClasses*& installee = e.Installees[numeroBase];
  // A source installed earlier is kept. After a removal, the next call here puts the same owned
  // source back.
  if (installee == nullptr) installee = propre.get();
}

}  // namespace brevanor
