// The orders of group components and class-part links travel under their class names, the
// numbers of groups, classes and parts as idents (a component's by its genre); a number
// that does not convert makes the order answer 11.
#include <gtest/gtest.h>

#include "core/objects/Classe.h"
#include "model/OutilsClasses.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/Comportements.h"
#include "netbase/Modes.h"
#include "platform/Flux.h"

namespace brevanor::test {

// Each test builds an order, sends it through Voyage and runs only the copy read back, so a
// success shows that the numbers survived both conversions. The tests then look in the relation
// tables of the base for the effect. SetUp gives them one class with three parts and a group.
class VoyageLiens : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    classe = NouvelleClasse();
    a = NouvellePartie(classe, 1);
    b = NouvellePartie(classe, 2);
    c = NouvellePartie(classe, 3);
    groupe = NouveauGroupe();
  }
  // The request written, then read into a blank order of the class it names.
  TPossede<TOrdreDBReseauModal> Voyage(TOrdreDBReseauModal* ordre) {
    // Voyage takes ownership: the sent order is freed on return, so a caller must not touch its
    // pointer afterwards.
    TPossede<TOrdreDBReseauModal> depart(ordre);
    auto ecrit = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    TFSModeRequete::ClasseStatique().Ecrire(depart.get(), ecrit.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(ecrit->GetFlux())->Octets();
    // The name comes from the order itself, so its class must be findable by name and able to
    // create a blank instance. Inside this method c hides the part number c of the fixture.
    const TClasse* c = TGestionnaireNomsDeClasse::Trouver(depart->NomClasse());
    EXPECT_NE(c, nullptr);
    TPossede<TOrdreDBReseauModal> lu(dynamic_cast<TOrdreDBReseauModal*>(c->CreerVierge()));
    auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TFSModeRequete::Lire(lu.get(), f.get());
    lu->ApresConstruction();
    // The reader must consume exactly what the writer produced; a field written but not read would
    // leave the position short of the size.
    EXPECT_EQ(f->GetPosition(), f->GetTaille());
    return lu;
  }
  std::uint32_t classe = 0, a = 0, b = 0, c = 0, groupe = 0;
};

TEST_F(VoyageLiens, LinkOrdersTravelWithPartsAsIdents) {
  TNetGenre* liens = TRelationPartiesDeClasse::Table(base);
  auto lu = Voyage(brevanor::Creer<TOrdreLierLaPartieAuxParties>(liens, a, std::vector<std::uint32_t>{b, c}, true,
                                                                 false, std::uint8_t{0}));
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), TTroisCodes{});
  for (std::uint32_t p : {b, c}) {
    EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, p));
    EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, p, a));
  }
  // A part gone from its table does not convert: 11, nothing written.
  auto sansPartie = brevanor::Creer<TOrdreLierLesParties>(liens, b, 999u, false, false, std::uint8_t{0});
  // Only bytes pass from the sent order to lu, and the test sets no conversion error on it, so the
  // 11 below results from the reading.
  lu = Voyage(sansPartie);
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), (TTroisCodes{107, 11, NumeroAucun}));
  lu = Voyage(brevanor::Creer<TOrdreLierLesParties>(liens, b, c, true, true, std::uint8_t{0}));
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), TTroisCodes{});
  // The link is checked from c to b, the reverse of the order's arguments.
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, c, b));
}

TEST_F(VoyageLiens, ComponentOrdersTravelWithTheComponentByItsGenre) {
  TNetGenre* composantes = TRelationGroupeComposante::Table(base);
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreRelationGroupeComposante, "TOrdreCreerRelationGroupeComposante", composantes, 0);
  o->SetCardinal(0, groupe);
  o->SetCardinal(1, a);
  // Cardinal 2 is the genre and decides how cardinal 1 converts: with 3 it is a part, with 2 a
  // class.
  o->SetCardinal(2, 3);
  auto lu = Voyage(o);
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), TTroisCodes{});
  const std::uint32_t n = TRelationGroupeComposante::Numero(base, groupe, 3, a);
  ASSERT_NE(n, 0u);
  // The modifying order is never given n explicitly, so the table must stand on that record before
  // the order is created and sent.
  ASSERT_TRUE(composantes->AllerA(n));
  o = CreerOrdreGenre(GenreRelationGroupeComposante, "TOrdreModifierNumeroComposanteRelationGroupeComposante",
                      composantes, 0);
  // Here the component is cardinal 0 and its genre cardinal 1, since no group is passed: b
  // replaces a in the same group.
  o->SetCardinal(0, b);
  o->SetCardinal(1, 3);
  lu = Voyage(o);
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), TTroisCodes{});
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, 3, b));
  // A class number that names no class record travels as 0: no class.
  o = CreerOrdreGenre(GenreRelationGroupeComposante, "TOrdreCreerRelationGroupeComposante", composantes, 0);
  o->SetCardinal(0, groupe);
  o->SetCardinal(1, 999);
  o->SetCardinal(2, 2);
  lu = Voyage(o);
  // The missing class gives 13 and not the 11 of a missing part, because its conversion to 0 is no
  // failure and the order gets to run its own check.
  EXPECT_EQ(Codes(lu->Executer(&TComportementLocal::ClasseStatique())), (TTroisCodes{97, 13, 0}));
}

}  // namespace brevanor::test
