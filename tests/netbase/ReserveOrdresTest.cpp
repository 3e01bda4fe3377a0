// The order reserve of a context: an order made in its room is a new order in all but its
// memory and its parameter list, and whatever ends first, the reserve or an order, nothing is
// lost or freed twice.
#include <gtest/gtest.h>

#include <memory>

#include "netbase/OrdreDeclencherException.h"
#include "netbase/OutilsReseau.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor::test {
namespace {

std::vector<std::uint8_t> reserveForme(TOrdreReseau* o, const TClasseFormatSerialisationMeta* mode) {
  auto f = CreerPossede<TBinaryFormatter>();
  mode->Ecrire(o, f.get());
  return Octets(f.get());
}

class ReserveOrdresEssai : public ::testing::Test {
 protected:
  void SetUp() override { InterlocuteurLocalParDefaut(); }
  TContexteApplication Contexte;
  TReserveOrdres* Reserve = ReserveOrdres(&Contexte);
};

// An order of the class run with its own values, then one of another class: the next order of
// the first class takes the first one's list back, and writes exactly what a new order writes.
TEST_F(ReserveOrdresEssai, UnOrdreReprisNePorteRienDeSonUsagePrecedent) {
  TListeParametresPublies* liste = nullptr;
  {
    TPossede<TOrdreParametres> premier(CreerOrdre<TOrdreParametres>(Reserve, nullptr));
    premier->SetCardinal(0, 7);
    premier->SetChaine(1, "salle");
    premier->SetCardinal(2, 99);
    premier->SetAvecReponse(false);
    EXPECT_EQ(premier->TraiterLocalement(), nullptr);
    liste = premier->GetParametres();
    EXPECT_EQ(Reserve->BlocsEnService(), 1u);
  }
  {
    TPossede<TOrdreCompteur> autre(CreerOrdre<TOrdreCompteur>(Reserve, nullptr));
    TResultat* r = Creer<TResultat>();
    autre->AReponde = r;
    EXPECT_EQ(autre->TraiterLocalement(), r);
    Liberer(r);
  }
  EXPECT_EQ(Reserve->BlocsEnService(), 0u);
  EXPECT_EQ(Reserve->ListesGardees(), 2u);
  const std::size_t libres = Reserve->BlocsLibres();

  TPossede<TOrdreParametres> repris(CreerOrdre<TOrdreParametres>(Reserve, nullptr));
  TPossede<TOrdreParametres> neuf(Creer<TOrdreParametres>(nullptr));
  EXPECT_EQ(repris->GetParametres(), liste);
  EXPECT_EQ(Reserve->BlocsLibres(), libres - 1);
  EXPECT_EQ(Reserve->ListesGardees(), 1u);
  EXPECT_EQ(repris->GetCardinal(0), 0u);
  EXPECT_EQ(repris->GetChaine(1), "");
  EXPECT_EQ(repris->GetCardinal(2), 0u);
  EXPECT_TRUE(repris->GetAvecReponse());
  EXPECT_EQ(repris->GetResultat(), nullptr);
  for (auto* mode : {static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeRequete::ClasseStatique()),
                     static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeReponse::ClasseStatique())})
    EXPECT_EQ(reserveForme(repris.get(), mode), reserveForme(neuf.get(), mode));
  // Its own values only, as a new order.
  repris->SetCardinal(0, 3);
  neuf->SetCardinal(0, 3);
  EXPECT_EQ(reserveForme(repris.get(), &TFSModeRequete::ClasseStatique()),
            reserveForme(neuf.get(), &TFSModeRequete::ClasseStatique()));
}

// A list holding an object parameter is freed with its order, never handed to the next one;
// values read from a stream into an order of the reserve do not reach the next one either.
TEST_F(ReserveOrdresEssai, SeulesLesListesDeValeursSimplesSontGardees) {
  {
    TPossede<TOrdreDeclencherException> o(CreerOrdre<TOrdreDeclencherException>(Reserve, nullptr));
    o->SetErreurParametre(0, nullptr);
  }
  EXPECT_EQ(Reserve->ListesGardees(), 0u);

  TPossede<TOrdreParametres> source(Creer<TOrdreParametres>(nullptr));
  source->SetCardinal(0, 12);
  source->SetChaine(1, "Géographie");
  const std::vector<std::uint8_t> requete = reserveForme(source.get(), &TFSModeRequete::ClasseStatique());
  {
    TPossede<TOrdreParametres> lu(CreerOrdre<TOrdreParametres>(Reserve, nullptr));
    auto l = Lecteur(requete);
    TFSModeRequete::Lire(lu.get(), l.get());
    EXPECT_EQ(lu->GetCardinal(0), 12u);
    EXPECT_EQ(lu->GetChaine(1), "Géographie");
  }
  EXPECT_EQ(Reserve->ListesGardees(), 1u);
  TPossede<TOrdreParametres> suivant(CreerOrdre<TOrdreParametres>(Reserve, nullptr));
  EXPECT_EQ(suivant->GetCardinal(0), 0u);
  EXPECT_EQ(suivant->GetChaine(1), "");
}

// The context freed while one of its orders lives: the order is freed afterwards as any other,
// and the blocks the reserve kept go with it (the leak check sees none left).
TEST(ReserveOrdresContexte, UnOrdreSurvivantASaReserve) {
  auto contexte = std::make_unique<TContexteApplication>();
  TReserveOrdres* reserve = ReserveOrdres(contexte.get());
  Liberer(CreerOrdre<TOrdreParametres>(reserve, nullptr));
  TPossede<TOrdreParametres> vivant(CreerOrdre<TOrdreParametres>(reserve, nullptr));
  TPossede<TOrdreParametres> autre(CreerOrdre<TOrdreParametres>(reserve, nullptr));
  vivant->SetCardinal(0, 5);
  contexte.reset();
  EXPECT_EQ(vivant->GetCardinal(0), 5u);
  vivant.reset();
  autre.reset();
  EXPECT_EQ(ReserveOrdres(nullptr), nullptr);
  TPossede<TOrdreParametres> sans(CreerOrdre<TOrdreParametres>(nullptr, nullptr));
  EXPECT_EQ(sans->GetCardinal(0), 0u);
}

}  // namespace
}  // namespace brevanor::test
