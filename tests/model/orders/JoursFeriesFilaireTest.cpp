// The holiday orders as they travel: each request is written, read back into a blank order of
// its class through the orders' formatter, and the order read is the one run.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeries.h"
#include "netbase/Comportements.h"
#include "netbase/Modes.h"
#include "platform/Flux.h"

namespace brevanor::test {

class JoursFeriesFilaire : public BaseGenresEssai {
 protected:
  using PlagesFil = std::vector<std::pair<double, double>>;
  void SetUp() override {
    BaseGenresEssai::SetUp();
    ASSERT_NE(TableJoursFeries(base), nullptr);
  }
  void Poser(const PlagesFil& plages) {
    for (auto [d, f] : plages) {
      TypeJourFerie j;
      j.DateDebut = d;
      j.DateFin = f;
      Ajouter(GenreJourFerie, &j);
    }
  }
  PlagesFil Feries() {
    PlagesFil p;
    for (const auto& [n, j] : JoursFeries(base)) p.emplace_back(j.DateDebut, j.DateFin);
    return p;
  }
  std::uint32_t NumeroDebutant(double debut) {
    for (const auto& [n, j] : JoursFeries(base))
      if (j.DateDebut == debut) return n;
    return 0;
  }
  // The order (owned here) written, read back into a blank order of its class, which runs;
  // its (code, element), (0, 0) on success.
  std::pair<std::uint32_t, std::uint32_t> Voyager(TOrdreDBReseauModal* ordre) {
    TPossede<TOrdreDBReseauModal> o(ordre);
    EXPECT_NE(o, nullptr);
    if (o == nullptr) return {~0u, ~0u};
    auto ecrit = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(o.get(), ecrit.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(ecrit->GetFlux())->Octets();
    TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(o->Classe().CreerVierge()));
    EXPECT_NE(lu, nullptr);
    if (lu == nullptr) return {~0u, ~0u};
    auto relu = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), relu.get());
    lu->ApresConstruction();
    EXPECT_EQ(relu->GetPosition(), relu->GetTaille());
    EXPECT_EQ(lu->GetMode(), o->GetMode());
    TResultat* r = lu->Executer(&TComportementLocal::ClasseStatique());
    auto* c = dynamic_cast<TResultatParCode*>(r);
    const std::pair<std::uint32_t, std::uint32_t> code =
        r == nullptr || TResultatParCode::EstSucces(r) ? std::pair<std::uint32_t, std::uint32_t>{0, 0}
        : c != nullptr ? std::pair<std::uint32_t, std::uint32_t>{c->GetCodeSecondaire(), c->GetNumero()}
                       : std::pair<std::uint32_t, std::uint32_t>{~0u, ~0u};
    EXPECT_NE(code.first, ~0u) << TexteResultat(r);
    Liberer(r);
    return code;
  }
  static constexpr std::pair<std::uint32_t, std::uint32_t> Reussi{0, 0};
};

// Creation from its dates merges what it touches; on a model, a start already taken gives 37.
TEST_F(JoursFeriesFilaire, CreationsTravel) {
  Poser({{10, 13}});
  EXPECT_EQ(Voyager(OrdreCreerJourFerie(base, 0, 14, 20)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{10, 20}}));
  EXPECT_EQ(Voyager(OrdreCreerJourFerie(base, 0, 1, 3)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {10, 20}}));
  EXPECT_EQ(Voyager(OrdreCreerJourFerie(base, 1, 30, 31)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {10, 20}})) << "check only";

  TypeJourFerie modele;
  modele.DateDebut = 10;
  modele.DateFin = 11;
  EXPECT_EQ(Voyager(OrdreCreerJourFerieSurModele(base, modele, 0)),
            (std::pair<std::uint32_t, std::uint32_t>{37, NumeroDebutant(10)}));
  modele.DateDebut = 40;
  modele.DateFin = 42;
  EXPECT_EQ(Voyager(OrdreCreerJourFerieSurModele(base, modele, 0)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {10, 20}, {40, 42}}));
}

// The dates of the current holiday travel with its ident; reversed dates give 4 on it.
TEST_F(JoursFeriesFilaire, ChangedDatesTravelOnTheCurrentHoliday) {
  Poser({{1, 3}, {10, 12}});
  const std::uint32_t n = NumeroDebutant(10);
  ASSERT_TRUE(TableJoursFeries(base)->AllerA(n));
  EXPECT_EQ(Voyager(OrdreModifierDatesJourFerie(base, 0, 9, 14)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {9, 14}}));
  ASSERT_TRUE(TableJoursFeries(base)->AllerA(n));
  EXPECT_EQ(Voyager(OrdreModifierDatesJourFerie(base, 0, 14, 9)), (std::pair<std::uint32_t, std::uint32_t>{4, n}));
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {9, 14}}));
}

// Regrouping joins the holidays that follow each other; in check-only mode it ends and
// writes nothing.
TEST_F(JoursFeriesFilaire, RegroupingTravels) {
  Poser({{1, 3}, {4, 6}, {8, 9}});
  EXPECT_EQ(Voyager(Creer<TOrdreRegrouperLesJoursFeries>(TableJoursFeries(base), 1)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 3}, {4, 6}, {8, 9}}));
  EXPECT_EQ(Voyager(Creer<TOrdreRegrouperLesJoursFeries>(TableJoursFeries(base), 0)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{1, 6}, {8, 9}}));
}

// The school year [5, 30] travels with the array of holidays: [1-10] becomes [5-10], [31-40]
// goes, [6-9] stays; one holiday alone through the unit order.
TEST_F(JoursFeriesFilaire, SchoolYearTravelsWithItsArray) {
  Poser({{1, 10}, {31, 40}, {6, 9}});
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (const auto& [n, j] : JoursFeries(base)) tableau->Ajouter(n);
  EXPECT_EQ(Voyager(OrdreJourFerieSurModificationAnneeScolaire(base, 0, 5, 30, tableau.get())), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{5, 10}, {6, 9}}));

  Poser({{28, 35}});
  ASSERT_TRUE(TableJoursFeries(base)->AllerA(NumeroDebutant(28)));
  EXPECT_EQ(Voyager(OrdreJourFerieSurModificationAnneeScolaire(base, 0, 5, 30)), Reussi);
  EXPECT_EQ(Feries(), (PlagesFil{{5, 10}, {6, 9}, {28, 30}}));
}

}  // namespace brevanor::test
