/*
 * Orders objects for sorting, and keeps the process-wide list of classes whose class-level
 * clean-up must run at the end. Registration appends to a list created on first use, and
 * finalisation empties it from the front and then deletes it. One mutex guards the list's
 * contents, while a separate recursive one serialises the making of shared objects.
 */
#include "core/objects/Comparaison.h"

#include <algorithm>
#include <vector>

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomComparable, TObjetInterfacable, IComparable)
BV_DEFINIR_CLASSE(TClasseNonInstanciable, TObject)
BV_DEFINIR_CLASSE_META(TClasseFinalisable, TClasseNonInstanciable, TClasseFinalisableMeta)

std::int32_t TCustomComparable::Comparer(TObject* a, TObject* b, std::intptr_t contexte) {
  auto* ia = dynamic_cast<TObjetInterfacable*>(a);
  auto* ib = dynamic_cast<TObjetInterfacable*>(b);
  // A null argument fails its cast, so it is ordered by identity like an object without
  // IComparable.
  if (ia != nullptr && ib != nullptr) {
    IComparable* ca = ia->Comme<IComparable>();
    IComparable* cb = ib->Comme<IComparable>();
    if (ca != nullptr && cb != nullptr) return ca->ComparerA(b, contexte);
  }
  // Identities are compared as signed 32-bit values.
  const auto x = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(a));
  const auto y = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(b));
  return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {
std::mutex verrouFinalisables;
std::vector<const TClasseFinalisableMeta*>* classesAFinaliser = nullptr;
TCrochetTracerModule crochetTracerModule = nullptr;
}  // namespace

std::recursive_mutex& VerrouSingletons() {
  // Built on the first call, so it is ready even for a shared object made during static
  // initialisation.
  static std::recursive_mutex verrou;
  return verrou;
}

void TClasseFinalisable::Enregistrer(const TClasseFinalisableMeta& classe) {
  const std::lock_guard<std::mutex> verrou(verrouFinalisables);
  if (classesAFinaliser == nullptr) classesAFinaliser = new std::vector<const TClasseFinalisableMeta*>();
  if (std::find(classesAFinaliser->begin(), classesAFinaliser->end(), &classe) == classesAFinaliser->end())
    classesAFinaliser->push_back(&classe);
}

bool TClasseFinalisable::EstEnregistree(const TClasseFinalisableMeta& classe) {
  const std::lock_guard<std::mutex> verrou(verrouFinalisables);
  return classesAFinaliser != nullptr &&
         std::find(classesAFinaliser->begin(), classesAFinaliser->end(), &classe) != classesAFinaliser->end();
}

void TClasseFinalisable::FinaliserClasses() {
  if (classesAFinaliser == nullptr) return;
  const std::size_t n = classesAFinaliser->size();
  std::size_t appels = 0;
  // The cap ends the loop even if finalisers keep registering classes: with 3 classes at the
  // start, at most 104 calls are made.
  while (appels < n + 101) {
    const TClasseFinalisableMeta* c = nullptr;
    {
      // The lock covers only the removal. A finaliser may call Enregistrer, which takes this same
      // non-recursive mutex and would deadlock if it were still held.
      const std::lock_guard<std::mutex> verrou(verrouFinalisables);
      if (classesAFinaliser->empty()) break;
      c = classesAFinaliser->front();
      classesAFinaliser->erase(classesAFinaliser->begin());
    }
    ++appels;
    c->Finaliser();
  }
  const std::lock_guard<std::mutex> verrou(verrouFinalisables);
  delete classesAFinaliser;
  // Back to null, so a later Enregistrer starts a fresh list.
  classesAFinaliser = nullptr;
}

void TracerModule(const std::string& message) {
  if (crochetTracerModule != nullptr) crochetTracerModule(message);
}

void FixerCrochetTracerModule(TCrochetTracerModule crochet) { crochetTracerModule = crochet; }

}  // namespace brevanor
