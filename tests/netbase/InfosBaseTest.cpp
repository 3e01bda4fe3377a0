#include <gtest/gtest.h>

#include "netbase/InfosBase.h"
#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The product's control object over a file of its own, writing and reading the base's
// settings record.
class InfosBaseZoK : public BaseZoKEssai {
 protected:
  void SetUp() override {
    BaseZoKEssai::SetUp();
    controle = CreerPossede<TNetControleBaseZoK>(base, ".ZOK");
    controle->AffecterChemin(CheminParametres(), false);
  }
  void TearDown() override {
    controle.reset();
    BaseZoKEssai::TearDown();
  }
  std::string CheminParametres() const { return (reglages.Dossier() / "parametres.ZOK").string(); }

  TPossede<TNetControleBaseZoK> controle;
};

const TypeInfosBase infosBaseEssai{0x3F, 22, 55, 0x80000001u};

}  // namespace

TEST_F(InfosBaseZoK, LesParametresSontEcritsDansLaBaseEtRelus) {
  base->Infos() = infosBaseEssai;
  TResultat* r = controle->Ecrire();
  ASSERT_EQ(r, nullptr) << TexteComplet(r);
  base->Infos() = TypeInfosBase{};
  r = controle->Lire();
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_EQ(base->Infos(), infosBaseEssai);
}

TEST_F(InfosBaseZoK, UneSectionDeParametresQuiNEnEstPasUneEstUneErreurDeLecture) {
  ASSERT_EQ(controle->Ecrire(), nullptr);
  const std::vector<std::uint8_t> bon = LireOctets(CheminParametres());
  const std::string s(bon.begin(), bon.end());
  const std::size_t section = s.find("PARAM");
  ASSERT_NE(section, std::string::npos);
  const std::size_t taille = section + 5;  // then the record's form number
  ASSERT_EQ(LireU32(bon, taille), TypeInfosBase::TailleFlux);
  struct {
    const char* quoi;
    std::size_t position;
    std::uint32_t valeur;
  } const cas[] = {{"une forme inconnue", taille + 4, 2}, {"une taille autre", taille, 12}};
  for (const auto& c : cas) {
    std::vector<std::uint8_t> o = bon;
    EcrireU32(o, c.position, c.valeur);
    EcrireOctets(CheminParametres(), o);
    base->Infos() = infosBaseEssai;
    try {
      Liberer(controle->Lire());
      ADD_FAILURE() << c.quoi;
    } catch (const EExceptionNet& e) {
      EXPECT_NE(TexteComplet(e.GetResultat()).find("Erreur"), std::string::npos) << c.quoi;
    }
    EXPECT_EQ(base->Infos(), infosBaseEssai) << c.quoi;
  }
}

TEST_F(InfosBaseZoK, AnnulerUneTransactionRemetLesParametres) {
  base->Infos() = infosBaseEssai;
  TNetTransaction* t = base->DebuterTransaction(false);
  TNetTransaction* sous = t->DebuterSousTransaction();
  base->Infos().PasParJour = 10;
  sous->Annuler();
  EXPECT_EQ(base->Infos(), infosBaseEssai);
  base->Infos().PasParJour = 12;
  EXPECT_EQ(t->Valider(), nullptr);
  EXPECT_EQ(base->Infos().PasParJour, 12);
}

// The softening block travels counted at the end of the record; a record of the form before
// it reads without one, and a block larger than any layout is a read error.
TEST(InfosBaseForme, LeBlocDAssouplissementsEtLaFormePrecedente) {
  TypeInfosBase infos = infosBaseEssai;
  infos.BlocAssouplissements.assign(TypeInfosBase::TailleMaxBlocAssouplissements, 0);
  infos.BlocAssouplissements[5] = 9;
  infos.BlocAssouplissements.back() = 1;
  platform::TFluxMemoire ecrit;
  EcrireInfosBase(&ecrit, infos);
  const std::vector<std::uint8_t> octets = ecrit.Octets();
  ASSERT_EQ(octets.size(), TypeInfosBase::TailleFlux + TypeInfosBase::TailleMaxBlocAssouplissements);
  const auto lire = [](std::vector<std::uint8_t> o, TypeInfosBase& lu) {
    platform::TFluxMemoire flux(o);
    return LireInfosBase(&flux, static_cast<std::uint32_t>(o.size()), lu);
  };
  TypeInfosBase lu;
  ASSERT_TRUE(lire(octets, lu));
  EXPECT_EQ(lu, infos);

  const std::size_t compte = TypeInfosBase::TailleFlux - 8;  // the block's count, before the logo's length
  std::vector<std::uint8_t> trop = octets;
  trop.insert(trop.end() - 4, 0);
  trop[compte] = static_cast<std::uint8_t>(TypeInfosBase::TailleMaxBlocAssouplissements + 1);
  EXPECT_FALSE(lire(trop, lu));

  std::vector<std::uint8_t> forme3(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(compte));
  forme3[0] = static_cast<std::uint8_t>(TypeInfosBase::FormeSansAssouplissements);
  TypeInfosBase sans;
  ASSERT_TRUE(lire(forme3, sans));
  EXPECT_TRUE(sans.BlocAssouplissements.empty());
  sans.BlocAssouplissements = infos.BlocAssouplissements;
  EXPECT_EQ(sans, infos);
}

// The blocks of later owners travel after the logo in form 6; a record without any is still
// written in form 5, and a record of form 5 reads with none. A block that does not fit the
// bytes, comes twice or is empty fails the read and leaves the record as it was.
TEST(InfosBaseForme, LesBlocsDesProprietairesSuiventLeLogo) {
  const auto ecrire = [](const TypeInfosBase& infos) {
    platform::TFluxMemoire ecrit;
    EcrireInfosBase(&ecrit, infos);
    return ecrit.Octets();
  };
  const auto lire = [](std::vector<std::uint8_t> o, TypeInfosBase& lu) {
    platform::TFluxMemoire flux(o);
    return LireInfosBase(&flux, static_cast<std::uint32_t>(o.size()), lu);
  };
  TypeInfosBase infos = infosBaseEssai;
  infos.Logo = {7, 8, 9};
  const std::vector<std::uint8_t> forme5 = ecrire(infos);
  ASSERT_EQ(LireU32(forme5, 0) & 0xFFFF, TypeInfosBase::Forme);
  infos.BlocsReglages[2] = {1, 2, 3};
  infos.BlocsReglages[40] = std::vector<std::uint8_t>(280, 0xA5);
  const std::vector<std::uint8_t> forme6 = ecrire(infos);
  ASSERT_EQ(LireU32(forme6, 0) & 0xFFFF, TypeInfosBase::FormeAvecBlocs);
  // The form 5 part is the same bytes, the blocks follow it.
  ASSERT_EQ(std::vector<std::uint8_t>(forme6.begin() + 2, forme6.begin() + static_cast<std::ptrdiff_t>(forme5.size())),
            std::vector<std::uint8_t>(forme5.begin() + 2, forme5.end()));
  TypeInfosBase lu;
  ASSERT_TRUE(lire(forme6, lu));
  EXPECT_EQ(lu, infos);

  TypeInfosBase ancien;
  ancien.BlocsReglages[2] = {5};
  ASSERT_TRUE(lire(forme5, ancien));
  EXPECT_TRUE(ancien.BlocsReglages.empty());

  const std::size_t debut = forme5.size();  // the count of blocks
  struct {
    const char* quoi;
    std::size_t position;
    std::uint32_t valeur;
  } const cas[] = {
      {"un compte plus grand que les octets", debut, 1000},
      {"une longueur au-delà de la fin", debut + 6, 100000},
      {"un bloc vide", debut + 6, 0},
      {"deux fois le même propriétaire", debut + 4, 40},
  };
  for (const auto& c : cas) {
    std::vector<std::uint8_t> o = forme6;
    if (c.position == debut + 4)
      o[c.position] = static_cast<std::uint8_t>(c.valeur), o[c.position + 1] = 0;
    else
      EcrireU32(o, c.position, c.valeur);
    TypeInfosBase garde = infosBaseEssai;
    EXPECT_FALSE(lire(o, garde)) << c.quoi;
    EXPECT_EQ(garde, infosBaseEssai) << c.quoi;
  }
  std::vector<std::uint8_t> coupe(forme6.begin(), forme6.end() - 1);
  EXPECT_FALSE(lire(coupe, lu));
}
