// A class-MEF headcount change brings along the services of the class whose headcount
// followed the computed one; a typed headcount stays; mode 1 writes nothing.
#include <gtest/gtest.h>

#include "model/forecast/EffectifsClassePrev.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"

namespace brevanor::test {

namespace {

class EffectifsClassePrev : public BasePrevisionEssai {
 protected:
  std::uint32_t ServiceClasse(std::uint32_t classe, std::int32_t effectif, std::vector<std::uint32_t> relations) {
    TypeServiceClassePrevEssai s;
    s.ClassePrev = classe;
    s.Effectif = effectif;
    const std::uint32_t n = Ajouter(GenreServicesClassePrevEssai, &s);
    for (std::uint32_t r : relations) EXPECT_EQ(Lier(GenreRelationServiceClassePrevMatiereMef, n, r), TTroisCodes{});
    return n;
  }
  std::int32_t Effectif(std::uint32_t service) {
    TypeServiceClassePrevEssai s;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenreServicesClassePrevEssai)->Curseur(), service, &s));
    return s.Effectif;
  }
};

}  // namespace

TEST_F(EffectifsClassePrev, AHeadcountChangeRecomputesOnlyTheServicesThatFollowedIt) {
  const std::uint32_t classe = AjouterNombre(GenreClassesPrevEssai, 1), autreClasse = AjouterNombre(GenreClassesPrevEssai, 2);
  const std::uint32_t m1 = Mef("M1"), m2 = Mef("M2");
  const std::uint32_t r1 = RelationMatiereMef(m1), r2 = RelationMatiereMef(m2);
  ASSERT_EQ(Lier(GenreRelationClassePrevMef, classe, m1, 0, 10), TTroisCodes{});
  ASSERT_EQ(Lier(GenreRelationClassePrevMef, classe, m2, 0, 5), TTroisCodes{});
  ASSERT_EQ(Lier(GenreRelationClassePrevMef, autreClasse, m1, 0, 20), TTroisCodes{});
  const std::uint32_t suit = ServiceClasse(classe, 10, {r1}), deux = ServiceClasse(classe, 15, {r1, r2});
  const std::uint32_t saisi = ServiceClasse(classe, 7, {r1}), ailleurs = ServiceClasse(autreClasse, 20, {r1});
  EXPECT_EQ(EffectifCalculeServiceClassePrev(base, deux), 15);
  EXPECT_TRUE(EffectifSuitCalculServiceClassePrev(base, suit));
  EXPECT_FALSE(EffectifSuitCalculServiceClassePrev(base, saisi));

  const std::uint32_t lien = NumeroLien(GenreRelationClassePrevMef, base, classe, m1);
  const std::vector<std::uint8_t> avant = Instantane();
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(ModifierEffectifLien(GenreRelationClassePrevMef, base, lien, 12, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(Instantane(), avant);
  ASSERT_EQ(CodesApresAppel(ModifierEffectifLien(GenreRelationClassePrevMef, base, lien, 12, &r, 0), r), TTroisCodes{});
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, m1), 12);
  EXPECT_EQ(Effectif(suit), 12);
  EXPECT_EQ(Effectif(deux), 17);
  EXPECT_EQ(Effectif(saisi), 7);
  EXPECT_EQ(Effectif(ailleurs), 20);
  EXPECT_EQ(CodesApresAppel(ModifierEffectifLien(GenreRelationClassePrevMef, base, 999, 3, &r, 0), r),
            (TTroisCodes{87, 3, 999}));
}

}  // namespace brevanor::test
