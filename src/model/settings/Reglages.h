#pragma once
// The settings record of every open base, reached by its base number, and the one rule that
// every setter of a setting follows: a value equal to the stored one changes nothing; on the
// record of the current base the change is a setting order, run at once (journaled, undone
// with its transaction), whose result the setter answers; on the record of any other open
// base the field is written in place.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "core/objects/Classe.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

class TContexteApplication;

// The settings record of base n of the context (a negative n: the current base); nil when the
// context holds no product base of that number.
[[nodiscard]] TypeInfosBase* InfosBases(TContexteApplication& contexte, std::int32_t numero);
// Whether the record is the current base's (compared by address).
[[nodiscard]] bool EstInfosBaseCourante(TContexteApplication& contexte, const TypeInfosBase& infos);

// What a setter answers: nil when nothing was to be done or the value was written in place;
// otherwise the result of its order (a refusal leaves the field as it was).
using TResultatReglage = TPossede<TResultat>;
[[nodiscard]] inline bool ReglageReussi(const TResultatReglage& resultat) {
  return resultat == nullptr || TResultatParCode::EstSucces(resultat.get());
}

// Runs an order made by the setter (owned; nil: nothing to run) and answers its result.
[[nodiscard]] TResultatReglage ExecuterOrdreReglage(TOrdreParametre* ordre);

// The setter rule. `egal`: the new value equals the stored one (texts already cut to their
// width). `ordre`: makes the order of the change on the context (TOrdreParametre*, owned by
// the caller). `ecrire`: writes the value into the record in place.
template <class FOrdre, class FEcrire>
[[nodiscard]] TResultatReglage AppliquerReglage(TContexteApplication& contexte, TypeInfosBase& infos, bool egal,
                                                FOrdre&& ordre, FEcrire&& ecrire) {
  if (egal) return nullptr;
  if (EstInfosBaseCourante(contexte, infos)) return ExecuterOrdreReglage(std::forward<FOrdre>(ordre)());
  std::forward<FEcrire>(ecrire)();
  return nullptr;
}

// The rule for a member of a record carried whole by its "...SurModele" order (`Membre`, a
// byte array of the record's size): `changer` sets the member in a copy of the record; an
// unchanged copy changes nothing; on the current base the copy goes with the order `classe`,
// elsewhere it is written in place.
template <auto Membre, class FChanger>
[[nodiscard]] TResultatReglage AppliquerReglageModele(TContexteApplication& contexte, TypeInfosBase& infos,
                                                      std::string_view classe, FChanger&& changer) {
  auto copie = infos.*Membre;
  std::forward<FChanger>(changer)(copie);
  const bool egal = std::memcmp(copie.data(), (infos.*Membre).data(), copie.size()) == 0;
  return AppliquerReglage(
      contexte, infos, egal,
      [&] {
        TOrdreParametre* ordre = CreerOrdreParametre(&contexte, classe);
        if (ordre != nullptr) DefinirModele(*ordre, std::span<const std::uint8_t>(copie.data(), copie.size()));
        return ordre;
      },
      [&] { infos.*Membre = copie; });
}

}  // namespace brevanor
