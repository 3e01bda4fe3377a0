// What the week-by-week layer keeps per open base: the compaction lock level and the
// substitution links installed.
#include "model/LiensSubstitut.h"
#include "model/VerrouCompactage.h"

#include <limits>
#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

struct TEtatSubstitutsBase {
  std::int32_t NiveauCompactage = 0;
  ILiensSubstitut* Liens = nullptr;  // not owned
};
struct TExtensionVerrouCompactage : TContexteApplication::IExtension {
  std::map<std::int32_t, TEtatSubstitutsBase> ParBase;
};
const char cleVerrouCompactage = 0;

TEtatSubstitutsBase& verrouCompactageEtat(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* extension = static_cast<TExtensionVerrouCompactage*>(contexte.Extension(&cleVerrouCompactage));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionVerrouCompactage>();
    extension = nouvelle.get();
    contexte.DefinirExtension(&cleVerrouCompactage, std::move(nouvelle));
  }
  return extension->ParBase[numeroBase];
}

}  // namespace

bool CompactageBloque(TContexteApplication& contexte, std::int32_t numeroBase) {
  return verrouCompactageEtat(contexte, numeroBase).NiveauCompactage > 0;
}

std::int32_t ModifierVerrouCompactage(TContexteApplication& contexte, std::int32_t delta, std::int32_t numeroBase) {
  std::int32_t& niveau = verrouCompactageEtat(contexte, numeroBase).NiveauCompactage;
  const std::int64_t nouveau = static_cast<std::int64_t>(niveau) + delta;
  niveau = nouveau < 0 ? 0 : nouveau > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(nouveau);
  return niveau;
}

ILiensSubstitut*& LiensSubstitut(TContexteApplication& contexte, std::int32_t numeroBase) {
  return verrouCompactageEtat(contexte, numeroBase).Liens;
}

}  // namespace brevanor
