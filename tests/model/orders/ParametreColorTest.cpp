// The colour parameter (4-byte integer, traced as "TColor", found by its declared type) and
// its use by the orders' published colour properties; the one-byte set held in a Cardinal.
#include <gtest/gtest.h>

#include "core/objects/Trace.h"
#include "model/OutilsOrdres.h"
#include "model/orders/ParametreColor.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

constexpr TProprieteDeclaree proprietesOrdreCouleur[] = {{"Libelle", "String", tkLString, nullptr, true, 0},
                                                         {"Couleur", "TColor", tkInteger, nullptr, true, 1}};

class TOrdreEssaiCouleur : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreEssaiCouleur)

 public:
  using TOrdreDBReseauModal::TOrdreDBReseauModal;
  TResultat* Traiter() override { return nullptr; }
};

}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreEssaiCouleur, TOrdreDBReseauModal, ::brevanor::TClasse, proprietesOrdreCouleur)

namespace {

TEST(ParametreColor, FormeTraceEtNomDeType) {
  EXPECT_EQ(TAssociationNomClasse::Trouver("TCOLOR"), &TParametreColor::ClasseStatique());
  auto p = CreerPossede<TParametreColor>("Couleur", false);
  p->SetValeur(0x00FF8040);
  auto f = CreerPossede<TBinaryFormatter>();
  p->Ecrire(f.get(), nullptr);
  const auto octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  ASSERT_GE(octets.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 4, octets.end()), (std::vector<std::uint8_t>{0x40, 0x80, 0xFF, 0}));
  auto traceur = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(p->Tracer(false, traceur.get()), "TParametreColor\r\n    TColor\r\n      Valeur = 16744512\r\n");
}

TEST_F(BaseOrdres, LesCouleursDUnOrdreParLeurIndexPublie) {
  TPossede<TOrdreEssaiCouleur> ordre(Creer<TOrdreEssaiCouleur>(table, 0));
  ordre->SetCouleur(1, static_cast<std::int32_t>(0x8000000F));  // a system colour: negative
  EXPECT_EQ(ordre->GetCouleur(1), static_cast<std::int32_t>(0x8000000F));
  EXPECT_THROW((void)ordre->GetCouleur(0), std::bad_cast);  // not a colour
}

TEST(MethodesGenresDureePrev, OctetBasDuCardinal) {
  EXPECT_EQ(TMethodesGenresDureePrev::VersCardinal(0xA5), 0xA5u);
  EXPECT_EQ(TMethodesGenresDureePrev::DepuisCardinal(0x12345605u), 0x05);
}

}  // namespace
}  // namespace brevanor::test
