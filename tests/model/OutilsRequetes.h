#pragma once
// The request form of an order in tests: the bytes it travels as, and the order of a class
// re-created by its name and read from such bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/objects/Serialisation.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresDB.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Modes.h"
#include "platform/Flux.h"

namespace brevanor::test {

inline std::vector<std::uint8_t> OctetsRequete(TContexteApplication& contexte, TOrdreReseau* ordre) {
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  TFSModeRequete::ClasseStatique().Ecrire(ordre, f.get());
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// toutLu (when given) tells whether the read used every byte.
inline TPossede<TOrdreDBReseauModal> RelireRequete(TContexteApplication& contexte, std::string_view classe,
                                                   const std::vector<std::uint8_t>& octets, bool* toutLu = nullptr) {
  const TClasse* c = TGestionnaireNomsDeClasse::Trouver(classe);
  EXPECT_NE(c, nullptr);
  TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(c->CreerVierge()));
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TFSModeRequete::Lire(lu.get(), f.get());
  lu->ApresConstruction();
  if (toutLu != nullptr) *toutLu = f->GetPosition() == f->GetTaille();
  return lu;
}

}  // namespace brevanor::test
