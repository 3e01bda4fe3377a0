#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "model/GenresEssai.h"
#include "common/ParamAncien.h"
#include "core/services/Cryptage.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "netbase/InfosBase.h"
#include "platform/Flux.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"

namespace brevanor::test {
namespace {

class MotsDePasseConsultation : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    InitialiserMotsDePasseConsultation();
  }
  void TearDown() override {
    FinaliserMotsDePasseConsultation();
    BaseGenresEssai::TearDown();
  }
  std::vector<std::uint8_t> Fichier() const {
    std::ifstream f(Chemin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static bool Contient(const std::vector<std::uint8_t>& octets, std::string_view motif) {
    return std::search(octets.begin(), octets.end(), motif.begin(), motif.end()) != octets.end();
  }
};

// A password kept by an older program, in the record's 16 bytes or as the scrambled text the
// record held before it was saved: once read, a hash that verifies; the base saved holds
// neither the password nor its scrambled form.
TEST_F(MotsDePasseConsultation, UnMotDePasseAncienDevientUnHachage) {
  const std::string ancien = TMotDePasse::ClasseStatique().Coder("Vieux-1", "");
  ASSERT_EQ(ancien.size(), 16u);
  TParamAncien param;
  param.Majeure = 13, param.Mineure = 1, param.Release = 0;
  std::copy(ancien.begin(), ancien.end(), param.MotDePasse1.begin());
  const std::vector<std::uint8_t> octets = param.Octets();
  platform::TFluxMemoire flux(octets);
  ASSERT_TRUE(LireInfosBase(&flux, static_cast<std::uint32_t>(octets.size()), base->Infos(),
                            TVersionLogiciel::Nouvelle("ZOK", 13, 1, 0, 0), base));
  EXPECT_TRUE(platform::EstHachage(base->Infos().MotDePasseConsultation1()));
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "Vieux-1"));
  EXPECT_FALSE(VerifierMotDePasseConsultation(base, 1, "vieux-1"));
  EXPECT_FALSE(VerifierMotDePasseConsultation(base, 2, ""));  // mode 2 takes no password
  EXPECT_FALSE(VerifierMotDePasseConsultation(base, 3, "Vieux-1"));

  // A record that holds the older form as its text (the characters of the code page).
  base->Infos().MotDePasseConsultation2() = platform::DepuisAnsi(TMotDePasse::ClasseStatique().Coder("Second-2", ""));
  Rouvrir();
  const std::vector<std::uint8_t> fichier = Fichier();
  const std::string caches[] = {"Vieux-1", ancien, "Second-2", TMotDePasse::ClasseStatique().Coder("Second-2", "")};
  for (const std::string& cache : caches)
    EXPECT_FALSE(Contient(fichier, cache)) << cache;
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "Vieux-1"));
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 2, "Second-2"));
}

// What the text order of a consultation password carries: the hash, made before the request;
// the scrambled text of an older journal request becomes a hash on replay.
TEST_F(MotsDePasseConsultation, LeParametreDeLOrdreEstUnHachage) {
  const std::string h = HachageReglageMotDePasse(platform::DepuisAnsi(TMotDePasse::ClasseStatique().Coder("Rejoue-3", "")));
  EXPECT_TRUE(platform::VerifierMotDePasse(h, "Rejoue-3"));
  EXPECT_EQ(HachageReglageMotDePasse(h), h);
  EXPECT_TRUE(HachageReglageMotDePasse("").empty());
  EXPECT_TRUE(EstReglageMotDePasseConsultation(5) && EstReglageMotDePasseConsultation(6));
  EXPECT_FALSE(EstReglageMotDePasseConsultation(4));
}

// The setter of a password on the current base: its order carries the new hash; the same
// password again changes nothing; the base, journal and file alike, never holds the password.
TEST_F(MotsDePasseConsultation, LeReglageDUnMotDePasseNeGardeQueSonHachage) {
  ASSERT_EQ(InfosBases(contexte, -1), &base->Infos());
  EXPECT_TRUE(ReglageReussi(SetMotDePasseConsultation1(contexte, base->Infos(), "Secret-9")));
  const std::string hache = base->Infos().MotDePasseConsultation1();
  EXPECT_TRUE(platform::EstHachage(hache));
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "Secret-9"));
  EXPECT_EQ(SetMotDePasseConsultation1(contexte, base->Infos(), "Secret-9"), nullptr);
  EXPECT_EQ(base->Infos().MotDePasseConsultation1(), hache);  // same password: no new salt
  EXPECT_FALSE(Contient(Fichier(), "Secret-9"));
  Rouvrir();
  EXPECT_FALSE(Contient(Fichier(), "Secret-9"));
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "Secret-9"));
  // An empty password: the mode takes none.
  EXPECT_TRUE(ReglageReussi(SetMotDePasseConsultation1(contexte, base->Infos(), "")));
  EXPECT_TRUE(base->Infos().MotDePasseConsultation1().empty());
  EXPECT_EQ(SetMotDePasseConsultation(contexte, base->Infos(), 3, "x"), nullptr);
}

// A stored password moved to the other mode: the hash goes as it is (the password still
// verifies, the hash is not hashed again); copying an equal hash sends nothing.
TEST_F(MotsDePasseConsultation, UnMotDePasseCopieGardeSonHachage) {
  ASSERT_TRUE(ReglageReussi(SetMotDePasseConsultation2(contexte, base->Infos(), "Deux-2")));
  const std::string hache = base->Infos().MotDePasseConsultation2();
  EXPECT_TRUE(ReglageReussi(CopierMotDePasseConsultation(contexte, base->Infos(), 2, 1)));
  EXPECT_EQ(base->Infos().MotDePasseConsultation1(), hache);
  EXPECT_TRUE(VerifierMotDePasseConsultation(base, 1, "Deux-2"));
  EXPECT_EQ(CopierMotDePasseConsultation(contexte, base->Infos(), 2, 1), nullptr);
  EXPECT_EQ(CopierMotDePasseConsultation(contexte, base->Infos(), 3, 1), nullptr);
  // An empty one copied: the mode takes no password.
  ASSERT_TRUE(ReglageReussi(SetMotDePasseConsultation2(contexte, base->Infos(), "")));
  EXPECT_TRUE(ReglageReussi(CopierMotDePasseConsultation(contexte, base->Infos(), 2, 1)));
  EXPECT_TRUE(base->Infos().MotDePasseConsultation1().empty());
}

}  // namespace
}  // namespace brevanor::test
