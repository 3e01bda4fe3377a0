// The school's logo: the order that carries its bytes (a 64-bit size, then the bytes, bounded
// when read), refusing bytes that are no Windows bitmap; its place at the end of the settings
// record, with the room it needs; a record of the form before it has none.
#include <gtest/gtest.h>

#include "common/ParamAncien.h"

#include <cstdint>
#include <vector>

#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/establishment/Logo.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/InfosBase.h"
#include "netbase/Modes.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {

// A Windows bitmap file header of that many bytes, its size field telling it.
std::vector<std::uint8_t> logoBitmap(std::uint32_t taille, std::uint32_t annonce = 0) {
  std::vector<std::uint8_t> o(taille, 0x55);
  o[0] = 'B';
  o[1] = 'M';
  const std::uint32_t t = annonce != 0 ? annonce : taille;
  for (int i = 0; i < 4; ++i) o[2 + i] = static_cast<std::uint8_t>(t >> (8 * i));
  return o;
}

// The logo order read from its request bytes (the stream's read error raised).
TPossede<TOrdreModifierBitmapLogo> logoRelire(TContexteApplication& contexte, const std::vector<std::uint8_t>& octets,
                                              bool* toutLu = nullptr) {
  TPossede<TOrdreModifierBitmapLogo> lu = CreerPossede<TOrdreModifierBitmapLogo>();
  auto f = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  TFSModeRequete::Lire(lu.get(), f.get());
  if (toutLu != nullptr) *toutLu = f->GetPosition() == f->GetTaille();
  return lu;
}

}  // namespace

class LogoEssai : public BaseGenresEssai {};

// A bitmap becomes the logo; bytes that are none fail the order and leave it; an empty stream
// removes it.
TEST_F(LogoEssai, TheOrderSetsAndRemovesTheLogoAndRefusesWhatIsNoBitmap) {
  const std::vector<std::uint8_t> logo = logoBitmap(40);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierLogo(&contexte, logo, &r)) << Codes(r);
  EXPECT_EQ(LogoCourant(&contexte), logo);
  std::vector<std::uint8_t> pasBM = logo;
  pasBM[0] = 'X';
  for (const std::vector<std::uint8_t>& faux : {pasBM, logoBitmap(40, 41), std::vector<std::uint8_t>{'B', 'M'}}) {
    EXPECT_EQ(CodesApresAppel(ModifierLogo(&contexte, faux, &r), r), (TTroisCodes{ModuleParametres, CodeLogoInvalide,
                                                                                   NumeroAucun}));
    EXPECT_EQ(LogoCourant(&contexte), logo);
  }
  ASSERT_TRUE(ModifierLogo(&contexte, {}, &r)) << Codes(r);
  EXPECT_TRUE(LogoCourant(&contexte).empty());
}

// The request: the common part, the size in 64 bits, the bytes; an empty stream is a size 0 and
// no bytes; a size beyond the bytes left is the stream's read error.
TEST_F(LogoEssai, TheRequestCarriesASixtyFourBitSize) {
  const std::vector<std::uint8_t> logo = logoBitmap(20);
  TPossede<TOrdreModifierBitmapLogo> vide = CreerPossede<TOrdreModifierBitmapLogo>(&contexte, std::vector<std::uint8_t>{});
  TPossede<TOrdreModifierBitmapLogo> plein = CreerPossede<TOrdreModifierBitmapLogo>(&contexte, logo);
  const std::vector<std::uint8_t> octetsVide = OctetsRequete(contexte, vide.get());
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, plein.get());
  ASSERT_EQ(octets.size(), octetsVide.size() + logo.size());
  EXPECT_EQ(std::vector<std::uint8_t>(octetsVide.end() - 8, octetsVide.end()), std::vector<std::uint8_t>(8, 0));
  const std::size_t taille = octetsVide.size() - 8;
  EXPECT_EQ(octets[taille], 20);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.begin() + static_cast<std::ptrdiff_t>(taille) + 1,
                                      octets.begin() + static_cast<std::ptrdiff_t>(taille) + 8),
            std::vector<std::uint8_t>(7, 0));
  bool toutLu = false;
  TPossede<TOrdreModifierBitmapLogo> lu = logoRelire(contexte, octets, &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(lu->Flux, logo);
  EXPECT_TRUE(logoRelire(contexte, octetsVide)->Flux.empty());
  for (std::uint8_t faux : {std::uint8_t{21}, std::uint8_t{0xFF}}) {
    std::vector<std::uint8_t> trop = octets;
    trop[taille] = faux;
    if (faux == 0xFF) std::fill(trop.begin() + static_cast<std::ptrdiff_t>(taille), trop.begin() + static_cast<std::ptrdiff_t>(taille) + 8, 0xFF);
    EXPECT_THROW((void)logoRelire(contexte, trop), platform::EErreurFlux) << int{faux};
  }
}

// Writing needs room for the length and the bytes; reading takes both; a length 0 leaves the
// logo as it was.
TEST(LogoReglages, WritingAndReadingTakeTheLengthAndTheBytes) {
  const std::vector<std::uint8_t> logo = logoBitmap(10);
  std::vector<std::uint8_t> sortie;
  std::uint64_t reste = 4 + 10 - 1;
  EXPECT_FALSE(EcrireLogo(sortie, logo, reste));
  EXPECT_TRUE(sortie.empty());
  EXPECT_EQ(reste, 13u);
  reste = 14;
  ASSERT_TRUE(EcrireLogo(sortie, logo, reste));
  EXPECT_EQ(reste, 0u);
  ASSERT_EQ(sortie.size(), 14u);

  std::vector<std::uint8_t> lu;
  const std::uint8_t* p = sortie.data();
  reste = sortie.size();
  ASSERT_TRUE(LireLogo(p, reste, lu));
  EXPECT_EQ(lu, logo);
  EXPECT_EQ(reste, 0u);
  p = sortie.data();
  reste = sortie.size() - 1;  // the record ends before the last byte
  std::vector<std::uint8_t> court;
  EXPECT_FALSE(LireLogo(p, reste, court));
  EXPECT_TRUE(court.empty());
  const std::uint8_t zero[4] = {};
  p = zero;
  reste = 4;
  ASSERT_TRUE(LireLogo(p, reste, lu));
  EXPECT_EQ(lu, logo);
  p = zero;
  reste = 3;
  EXPECT_FALSE(LireLogo(p, reste, lu));
}

// The logo travels last in the settings record; a record of a program before 12 holds none.
TEST(LogoReglages, TheSettingsRecordEndsWithTheLogo) {
  TypeInfosBase infos;
  infos.Logo = logoBitmap(30);
  platform::TFluxMemoire ecrit;
  ASSERT_TRUE(EcrireInfosBase(&ecrit, infos));
  std::vector<std::uint8_t> octets = ecrit.Octets();
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 30, octets.end()), infos.Logo);
  const auto lire = [](const std::vector<std::uint8_t>& o, TypeInfosBase& lu, const TVersionLogiciel& v) {
    platform::TFluxMemoire flux(o);
    return LireInfosBase(&flux, static_cast<std::uint32_t>(o.size()), lu, v);
  };
  TypeInfosBase lu;
  ASSERT_TRUE(lire(octets, lu, VersionProgrammeBase()));
  EXPECT_EQ(lu.Logo, infos.Logo);
  TParamAncien ancien;
  ancien.Majeure = 11;
  TypeInfosBase avant12;
  avant12.Logo = {1, 2};
  ASSERT_TRUE(lire(ancien.Octets(), avant12, TVersionLogiciel::Nouvelle("ZOK", 11, 0, 3, 0)));
  EXPECT_TRUE(avant12.Logo.empty());
}

}  // namespace brevanor::test
