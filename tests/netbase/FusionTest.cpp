// Merging a table of one base into the table of the same name of another.
#include <gtest/gtest.h>

#include <stdexcept>

#include "netbase/OutilsBase.h"

namespace brevanor::test {

namespace {

// Copies each merged record's value; records the base current meanwhile; can refuse the
// merge or fail in the middle of it.
class TNetQoFusion : public TNetQoEssai {
  BV_CLASSE(TNetQoFusion)

 public:
  using TNetQoEssai::TNetQoEssai;
  TResultat* FusionnerArticle(void* source, TNetParametresFusion*) override {
    BaseCourantePendant = GetBase()->Contexte()->NumeroBaseCourante();
    const auto* a = static_cast<const TArticleEssai*>(source);
    if (a->Valeur == 13) throw std::runtime_error("échec");
    if (a->Valeur == 0) return brevanor::Creer<TErreur>("valeur nulle");
    Ajouter(a->Valeur);
    return nullptr;
  }
  TResultat* AvantFusionTable(TCustomNetTable* s, TNetParametresFusion* p) override {
    return Refuser ? brevanor::Creer<TErreur>("refus") : TNetQoEssai::AvantFusionTable(s, p);
  }
  TResultat* FinFusionTable(TCustomNetTable* s, TNetParametresFusion* p) override {
    ++Fins;
    return TNetQoEssai::FinFusionTable(s, p);
  }
  bool Refuser = false;
  int Fins = 0;
  std::int32_t BaseCourantePendant = -1;
};
BV_DEFINIR_CLASSE(TNetQoFusion, TNetQoEssai)

}  // namespace

class Fusion : public BaseEssai {
 protected:
  void SetUp() override {
    BaseEssai::SetUp();
    autre = Creer<TNetBase>(&contexte, 8, (reglages.Dossier() / "autre.ZOK").string(), ".ZOK", nullptr,
                            &CreerSessionEssai);
    source = Creer<TNetQoEssai>(autre, "ESSAI");
    destination = Creer<TNetQoFusion>(base, "FUSION");
    for (std::uint32_t v : {5, 6}) source->Ajouter(v);
    contexte.DefinirNumeroBaseCourante(8);
    parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
  }
  void TearDown() override {
    parametres.reset();
    Liberer(autre);
    BaseEssai::TearDown();
  }
  TNetBase* autre = nullptr;
  TNetQoEssai* source = nullptr;
  TNetQoFusion* destination = nullptr;
  TPossede<TNetParametresFusion> parametres;
};

TEST_F(Fusion, RecordByRecordWithTheDestinationBaseCurrent) {
  EXPECT_EQ(parametres->NumeroBaseSource, 8);
  EXPECT_EQ(parametres->NumeroBaseDestination, 7);
  parametres->Genre = 2;  // not one of the source's genres
  EXPECT_EQ(TCustomNetTable::Fusionner(destination, source, parametres.get()), nullptr);
  EXPECT_EQ(destination->NombreArticles(), 0u);
  EXPECT_EQ(destination->Fins, 0);
  parametres->Genre = 1;
  source->Ajouter(0);
  TResultat* r = TCustomNetTable::Fusionner(destination, source, parametres.get());
  EXPECT_EQ(TexteComplet(r), "Erreur pendant la fusion | valeur nulle");
  EXPECT_EQ(destination->NombreArticles(), 2u);
  EXPECT_EQ(destination->ValeurDIdent(2), 6);
  EXPECT_EQ(destination->BaseCourantePendant, 7);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 8);
  EXPECT_EQ(destination->Fins, 1);
  TResultat* transfere = nullptr;
  parametres->TransfererResultat(transfere);
  EXPECT_EQ(transfere, r);
  EXPECT_EQ(parametres->Resultat, nullptr);
}

// Each step of a merge notifies its event with the parameters.
TEST_F(Fusion, StepsNotifyTheirEvents) {
  auto ecouteur = CreerPossede<TEcouteurEssai>();
  const TEvenementsNetDonnee& ev = EvenementsNetDonnee();
  const TypeEventId tous[] = {ev.AvantFusionTable, ev.FusionTableGenre0, ev.FusionTableGenre1, ev.FinFusionTable};
  ecouteur->SAbonner(destination, tous);
  ecouteur->SAbonner(source, tous);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(destination, source, parametres.get());
  const std::vector<TObject*> une{parametres.get()};
  EXPECT_EQ(ecouteur->Objets(ev.AvantFusionTable), une);
  EXPECT_EQ(ecouteur->Objets(ev.FinFusionTable), une);
  // Genre 0 goes through the source's own step.
  source->GenresFusion |= 1u;
  parametres->Genre = 0;
  ecouteur->Recus.clear();
  (void)TCustomNetTable::Fusionner(destination, source, parametres.get());
  EXPECT_EQ(ecouteur->Objets(ev.FusionTableGenre0), une);
  EXPECT_EQ(ecouteur->Recus.size(), 3u);
  ecouteur->SeDesabonner(destination);
  ecouteur->SeDesabonner(source);
}

TEST_F(Fusion, RefusalAndFailure) {
  parametres->Genre = 3;
  destination->Refuser = true;
  EXPECT_EQ(TexteComplet(TCustomNetTable::Fusionner(destination, source, parametres.get())), "refus");
  EXPECT_EQ(destination->Fins, 0);
  destination->Refuser = false;
  source->Ajouter(13);
  EXPECT_THROW((void)TCustomNetTable::Fusionner(destination, source, parametres.get()), std::runtime_error);
  EXPECT_EQ(destination->Fins, 1);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 8);
}

}  // namespace brevanor::test
