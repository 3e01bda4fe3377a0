// The forecast link kinds: one link per pair (37 naming the existing link, also when only
// checking), idents that do not convert (11, element -1, nothing written), a walk whose visitor
// deletes the current link, mode 1 leaving the base as it was, the headcount orders, the check
// that deletes a link whose end went, the dump, and each layout read back from the base file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/OutilsVerification.h"
#include "model/courses/Mef.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

const TGenreTable& lpServices = GenreServicesClassePrevEssai;
const TGenreTable& lpClasses = GenreClassesPrevEssai;
const TGenreTable& lpRelationsMatiereMef = GenreRelationMatiereMEF;

const TGenreTable* const lpLiens[] = {&GenreRelationServicesClassePrev, &GenreRelationServiceClassePrevMatiereMef,
                                      &GenreRelationClassePrevMef};

}  // namespace

class LiensPrevisionEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresPrevisionEssai();
    for (const TGenreTable* g : {&GenreMEF, &GenreRelationServicesClassePrev, &GenreRelationServiceClassePrevMatiereMef,
                                 &GenreRelationClassePrevMef})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << g->Nom << " " << DefautDeclaration(*g);
      }
    BaseGenresEssai::SetUp();
  }
  std::uint32_t Service(std::uint32_t valeur) { return AjouterNombre(lpServices, valeur); }
  // A relation written straight into its table (a daughter of no mother: its ends are not
  // what these links test).
  std::uint32_t Relation() {
    TypeRelationMatiereMEF r;
    return Ajouter(lpRelationsMatiereMef, &r);
  }
  std::uint32_t Mef(const std::string& code) {
    TypeMEF m;
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Matricule, 11, code);
    return Ajouter(GenreMEF, &m);
  }
  TTroisCodes Lier(const TGenreTable& genre, std::uint32_t premier, std::uint32_t second, std::uint8_t mode = 0,
                   std::int32_t effectif = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerLien(genre, base, premier, second, effectif, &r, mode), r);
  }
  std::vector<std::uint8_t> Instantane() { return InstantaneGenres(base); }
};

// Each end must name a record (the kind's code with the reference), a pair is linked once (37
// with the existing link, in mode 1 too), mode 1 writes nothing; the reverse index finds the
// father of a child.
TEST_F(LiensPrevisionEssai, APairIsLinkedOnceAndBothEndsMustExist) {
  const std::uint32_t pere = Service(1), fils = Service(2), autre = Service(3);
  const std::uint32_t classe = AjouterNombre(lpClasses, 1), mef = Mef("A1"), relation = Relation();
  struct TCas {
    const TGenreTable* Genre;
    std::uint32_t Premier, Second;
    TTroisCodes Attendu;
  } cas[] = {
      {&GenreRelationServicesClassePrev, 99, fils, {123, 21, 99}},
      {&GenreRelationServicesClassePrev, pere, 98, {123, 21, 98}},
      {&GenreRelationServiceClassePrevMatiereMef, pere, 97, {119, 31, 97}},
      {&GenreRelationClassePrevMef, 96, mef, {87, 20, 96}},
      {&GenreRelationClassePrevMef, classe, 95, {87, 26, 95}},
  };
  const std::vector<std::uint8_t> vide = Instantane();
  for (const TCas& c : cas) EXPECT_EQ(Lier(*c.Genre, c.Premier, c.Second), c.Attendu) << c.Genre->Nom;
  EXPECT_EQ(Lier(GenreRelationServicesClassePrev, pere, fils, 1), TTroisCodes{});
  EXPECT_EQ(Instantane(), vide);

  for (const TCas& c : {TCas{&GenreRelationServicesClassePrev, pere, fils, {}},
                        TCas{&GenreRelationServiceClassePrevMatiereMef, pere, relation, {}},
                        TCas{&GenreRelationClassePrevMef, classe, mef, {}}}) {
    ASSERT_EQ(Lier(*c.Genre, c.Premier, c.Second, 0, 25), TTroisCodes{}) << c.Genre->Nom;
    const std::uint32_t lien = NumeroLien(*c.Genre, base, c.Premier, c.Second);
    ASSERT_NE(lien, 0u);
    const std::vector<std::uint8_t> avant = Instantane();
    for (std::uint8_t mode : {0, 1})
      EXPECT_EQ(Lier(*c.Genre, c.Premier, c.Second, mode), (TTroisCodes{c.Genre->Module, 37, lien}))
          << c.Genre->Nom << " mode " << int{mode};
    EXPECT_EQ(Instantane(), avant) << c.Genre->Nom;
  }
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, mef), 25);
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, 77), 0);
  // The pair is ordered: a child may not be linked as its father's father by the same record.
  EXPECT_EQ(Lier(GenreRelationServicesClassePrev, fils, pere), TTroisCodes{});
  EXPECT_EQ(Lier(GenreRelationServicesClassePrev, autre, fils), TTroisCodes{});
  EXPECT_EQ(PereDuServiceClassePrev(base, pere), fils);
  EXPECT_EQ(PereDuServiceClassePrev(base, autre), 0u);
  EXPECT_EQ(ServicesClassePrevFils(base, pere), (std::vector<std::uint32_t>{fils}));
  EXPECT_EQ(RelationsMatiereMefDuServiceClassePrev(base, pere), (std::vector<std::uint32_t>{relation}));
  EXPECT_EQ(ServicesClassePrevDeRelationMatiereMef(base, relation), (std::vector<std::uint32_t>{pere}));
}

// A creation request whose idents name no record in this base answers 11 with element -1 and
// leaves the table as it was; one whose idents convert creates the link.
TEST_F(LiensPrevisionEssai, ARequestWithUnknownIdentsIsRefusedWhole) {
  const std::uint32_t pere = Service(1), fils = Service(2);
  std::uint32_t identPere = 0, identFils = 0;
  ASSERT_TRUE(Table(lpServices)->IdentDeNumero(pere, identPere));
  ASSERT_TRUE(Table(lpServices)->IdentDeNumero(fils, identFils));
  const auto requete = [&](std::uint32_t premier, std::uint32_t second) {
    TPossede<TOrdreDBReseauModal> o(
        OrdreGenreDeBase(GenreRelationServicesClassePrev, base, "TOrdreCreerRelationServicesClassePrev", 0));
    o->SetCardinal(0, premier);
    o->SetCardinal(1, second);
    return OctetsRequete(contexte, o.get());
  };
  // Reading the request sets the conversion failure only when an ident names nothing here.
  const auto convertie = [&](const std::vector<std::uint8_t>& octets) {
    return !RelireRequete(contexte, "TOrdreCreerRelationServicesClassePrev", octets)->GetErreurConversion();
  };
  const std::vector<std::uint8_t> perdue = requete(pere, fils);
  EXPECT_TRUE(convertie(perdue));
  ASSERT_EQ(Table(lpServices)->Detruire(fils), nullptr);
  EXPECT_FALSE(convertie(perdue));
  EXPECT_TRUE(convertie(requete(pere, Service(3))));
  // Such an order answers 11, element -1, whatever its numbers, in both modes; nothing written.
  for (std::uint8_t mode : {0, 1}) {
    TOrdreDBReseauModal* o =
        OrdreGenreDeBase(GenreRelationServicesClassePrev, base, "TOrdreCreerRelationServicesClassePrev", mode);
    o->SetCardinal(0, pere);
    o->SetCardinal(1, Service(4 + mode));
    o->SetErreurConversion(true);
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterOrdreGenre(o, &r), r), (TTroisCodes{123, 11, 0xFFFFFFFFu}));
  }
  EXPECT_EQ(InstantaneGenres(base, false, lpLiens), std::vector<std::uint8_t>{});
}

// A walk whose visitor deletes the link it stands on still reaches every following link, each
// with the child's record current; deleting through the array order in mode 1 leaves the base
// as it was, then really deletes.
TEST_F(LiensPrevisionEssai, AWalkGoesOnWhenItsVisitorDeletesTheCurrentLink) {
  const std::uint32_t pere = Service(1);
  std::vector<std::uint32_t> fils;
  for (std::uint32_t v = 2; v <= 5; ++v) {
    fils.push_back(Service(v));
    ASSERT_EQ(Lier(GenreRelationServicesClassePrev, pere, fils.back()), TTroisCodes{});
  }
  const std::uint32_t ailleurs = Service(9);
  ASSERT_EQ(Lier(GenreRelationServicesClassePrev, ailleurs, fils[0]), TTroisCodes{});
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(PourChaqueLien(GenreRelationServicesClassePrev, base, CoteLien::Premier, pere, [&](std::uint32_t lien) {
    vus.push_back(NumeroCourantTable(Table(lpServices)));
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerLien(GenreRelationServicesClassePrev, base, lien, &r, 0)) << Codes(r);
    return false;
  }));
  EXPECT_EQ(vus, fils);
  EXPECT_TRUE(ServicesClassePrevFils(base, pere).empty());
  EXPECT_EQ(ServicesClassePrevFils(base, ailleurs), (std::vector<std::uint32_t>{fils[0]}));

  // The first true answer stops the walk.
  for (std::uint32_t f : fils) ASSERT_EQ(Lier(GenreRelationServicesClassePrev, pere, f), TTroisCodes{});
  int visites = 0;
  EXPECT_TRUE(PourChaqueLien(GenreRelationServicesClassePrev, base, CoteLien::Premier, pere,
                             [&](std::uint32_t) { return ++visites == 2; }));
  EXPECT_EQ(visites, 2);

  const std::vector<std::uint32_t> liens = LiensDe(GenreRelationServicesClassePrev, base, CoteLien::Premier, pere);
  ASSERT_EQ(liens.size(), 4u);
  const std::vector<std::uint8_t> avant = Instantane();
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerLiens(GenreRelationServicesClassePrev, base, liens, &r, 1)) << Codes(r);
  EXPECT_EQ(Instantane(), avant);
  // Mode 2 checks the whole array first and applies what passes.
  EXPECT_EQ(CodesApresAppel(SupprimerLiens(GenreRelationServicesClassePrev, base, {liens[0], 999}, &r, 2), r),
            (TTroisCodes{123, 9, 999}));
  EXPECT_FALSE(TableLien(GenreRelationServicesClassePrev, base)->Existe(liens[0]));
  EXPECT_TRUE(SupprimerLiens(GenreRelationServicesClassePrev, base, {liens[1], liens[2], liens[3]}, &r, 0)) << Codes(r);
  EXPECT_TRUE(LiensDe(GenreRelationServicesClassePrev, base, CoteLien::Premier, pere).empty());
  EXPECT_EQ(CodesApresAppel(SupprimerLien(GenreRelationServicesClassePrev, base, liens[0], &r, 0), r),
            (TTroisCodes{123, 3, liens[0]}));
}

// The headcount of a class-MEF link: its order and array order (mode 1 writes nothing), the
// dump, each layout read back from the base file, and the check that deletes a link whose
// MEF went.
TEST_F(LiensPrevisionEssai, HeadcountsDumpsLayoutsAndChecks) {
  const std::uint32_t classe = AjouterNombre(lpClasses, 1), a = Mef("A1"), b = Mef("B2");
  ASSERT_EQ(Lier(GenreRelationClassePrevMef, classe, a, 0, 12), TTroisCodes{});
  const std::uint32_t la = NumeroLien(GenreRelationClassePrevMef, base, classe, a);
  ASSERT_EQ(Lier(GenreRelationClassePrevMef, classe, b, 0, 10), TTroisCodes{});
  const std::uint32_t lb = NumeroLien(GenreRelationClassePrevMef, base, classe, b);
  const std::uint32_t pere = Service(1), fils = Service(2), relation = Relation();
  ASSERT_EQ(Lier(GenreRelationServicesClassePrev, pere, fils), TTroisCodes{});
  ASSERT_EQ(Lier(GenreRelationServiceClassePrevMatiereMef, fils, relation), TTroisCodes{});

  TResultatParCode* r = nullptr;
  const std::vector<std::uint8_t> avant = Instantane();
  EXPECT_TRUE(ModifierEffectifLien(GenreRelationClassePrevMef, base, la, 30, &r, 1)) << Codes(r);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_TRUE(ModifierEffectifLien(GenreRelationClassePrevMef, base, la, 30, &r, 0)) << Codes(r);
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, a), 30);
  EXPECT_EQ(CodesApresAppel(ModifierEffectifLien(GenreRelationClassePrevMef, base, 999, 1, &r, 0), r),
            (TTroisCodes{87, 3, 999}));
  EXPECT_TRUE(ModifierEffectifLiens(GenreRelationClassePrevMef, base, {la, lb}, -2, &r, 0)) << Codes(r);
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, a), -2);
  EXPECT_EQ(EffectifDeClassePrevEtMef(base, classe, b), -2);

  EXPECT_EQ(DecrireArticle(TableLien(GenreRelationClassePrevMef, base), la, ~0ull << 3),
            "RelationClassePrevMef : ClassePrev = " + std::to_string(classe) + "; Mef = " + std::to_string(a) +
                "; Effectif = -2;");
  EXPECT_EQ(DecrireArticle(TableLien(GenreRelationServicesClassePrev, base), 1, 1),
            "RelationServicesClassePrev : N°1;");

  const std::vector<std::uint8_t> lu = InstantaneGenres(base, true, lpLiens);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, lpLiens), lu);

  ASSERT_EQ(Table(GenreMEF)->Detruire(b), nullptr);
  const std::string corrections = VerifierTableGenre(TableLien(GenreRelationClassePrevMef, base), true);
  EXPECT_NE(corrections.find("MEF incorrect pour le RelationClassePrevMef RelationClassePrevMef : N°" +
                             std::to_string(lb) + ";"),
            std::string::npos)
      << corrections;
  EXPECT_NE(corrections.find("Suppression du RelationClassePrevMef"), std::string::npos) << corrections;
  EXPECT_FALSE(TableLien(GenreRelationClassePrevMef, base)->Existe(lb));
  EXPECT_TRUE(TableLien(GenreRelationClassePrevMef, base)->Existe(la));
}

}  // namespace brevanor::test
