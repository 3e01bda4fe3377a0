#pragma once
// A base with the test kinds, the resource kinds of the relations ("PROFESSEUR", "GROUPE",
// "CLASSE", "PARTIEDECLASSE", "SALLE") and the family, modification and publication kinds,
// a fixed clock and helpers over results.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/GenresEssai.h"
#include "model/OutilsRelations.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/Modes.h"
#include "platform/Flux.h"

namespace brevanor::test {

class BaseFamillesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresRessourcesEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseGenresEssai::SetUp();
    contexte.DefinirHorloge([this] { return maintenant; });
  }
  // The (code, element) of a result (0, 0 when nil); frees it.
  static std::pair<std::uint32_t, std::uint32_t> Code(TResultatParCode* r) {
    if (r == nullptr) return {0, 0};
    const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
    Liberer(r);
    return c;
  }
  std::uint32_t Ressource(std::uint8_t genre) { return AjouterNombre(GenresRessourcesEssai[genre], 1); }
  // The order's request written, then read into a new order of its class: the order as it
  // travels.
  TPossede<TOrdreDBReseauModal> Voyage(TOrdreDBReseauModal* o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o, f.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(o->Classe().CreerVierge()));
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), g.get());
    lu->ApresConstruction();
    EXPECT_EQ(g->GetPosition(), g->GetTaille());
    return lu;
  }

  double maintenant = 46000.5;
};

}  // namespace brevanor::test
