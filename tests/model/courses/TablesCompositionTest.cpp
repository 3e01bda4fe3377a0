// Composition tables and meeting grids in requests: the bytes written, a stored count that is
// not the table's size still reading exactly its entries, a request cut short raising the read
// error and leaving the table as it was; the week-choice and frequency texts.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "core/objects/Serialisation.h"
#include "kernel/Traduire.h"
#include "model/courses/TablesComposition.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {
template <class F>
std::vector<std::uint8_t> EcritComposition(F ecrire) {
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
  ecrire(f.get());
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// Reads from the bytes; true when every byte was taken.
template <class F>
bool LuComposition(const std::vector<std::uint8_t>& octets, F lire) {
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(octets), true);
  lire(f.get());
  return f->GetPosition() == f->GetTaille();
}

std::vector<std::uint8_t> AvecCompte(std::int32_t compte, std::vector<std::uint8_t> octets) {
  std::memcpy(octets.data(), &compte, 4);
  return octets;
}

std::string CleTraduite(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}
}  // namespace

TEST(TablesComposition, ValuesAndDurationsTravelAsTwelveEntriesWhateverTheStoredCount) {
  TypeTableComposition valeurs{};
  for (std::size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = static_cast<std::int32_t>(i) - 3;
  TypeTableDureeComposition durees{};
  for (std::size_t i = 0; i < durees.size(); ++i) durees[i] = static_cast<double>(i) / 48;
  const auto octetsValeurs = EcritComposition([&](IFormatter* f) { TMethodesTableComposition::Serialiser(valeurs, f); });
  const auto octetsDurees =
      EcritComposition([&](IFormatter* f) { TMethodesTableDureeComposition::Serialiser(durees, f); });
  ASSERT_EQ(octetsValeurs.size(), 4u + 12 * 4);
  ASSERT_EQ(octetsDurees.size(), 4u + 12 * 8);
  std::int32_t lu = 0;
  std::memcpy(&lu, octetsValeurs.data(), 4);
  EXPECT_EQ(lu, 12);
  std::memcpy(&lu, octetsValeurs.data() + 4, 4);
  EXPECT_EQ(lu, -3);
  double d = 0;
  std::memcpy(&d, octetsDurees.data() + 4 + 8 * 5, 8);
  EXPECT_DOUBLE_EQ(d, 5.0 / 48);
  for (std::int32_t compte : {12, 0, 45, -1}) {
    SCOPED_TRACE(compte);
    TypeTableComposition v{};
    EXPECT_TRUE(LuComposition(AvecCompte(compte, octetsValeurs),
                              [&](IFormatter* f) { TMethodesTableComposition::Deserialiser(v, f); }));
    EXPECT_EQ(v, valeurs);
    TypeTableDureeComposition w{};
    EXPECT_TRUE(LuComposition(AvecCompte(compte, octetsDurees),
                              [&](IFormatter* f) { TMethodesTableDureeComposition::Deserialiser(w, f); }));
    EXPECT_EQ(w, durees);
  }
}

// An empty day is 45 and 45 zeros; minute 0 is byte 4 = 1, minute 1439 byte 183 = 128; any
// count reads 45 words; a grid cut short raises the read error and keeps the grid given.
TEST(TablesComposition, MeetingGridsTravelAs184Bytes) {
  TIndisponibiliteRencontre vide{};
  auto octets = EcritComposition([&](IFormatter* f) { TMethodesIndisponibiliteRencontre::Serialiser(vide, f); });
  std::vector<std::uint8_t> attendu(184, 0);
  attendu[0] = 45;
  EXPECT_EQ(octets, attendu);
  for (const auto& [minute, octet, valeur] :
       std::vector<std::tuple<std::uint16_t, std::size_t, std::uint8_t>>{{0, 4, 1}, {1439, 183, 128}, {9, 5, 2}}) {
    SCOPED_TRACE(minute);
    TIndisponibiliteRencontre g{};
    TMethodesIndisponibiliteRencontre::DefinirIndisponible(g, minute, true);
    octets = EcritComposition([&](IFormatter* f) { TMethodesIndisponibiliteRencontre::Serialiser(g, f); });
    std::vector<std::uint8_t> un = attendu;
    un[octet] = valeur;
    EXPECT_EQ(octets, un);
    for (std::int32_t compte : {0, 12, 100}) {
      TIndisponibiliteRencontre relu{};
      EXPECT_TRUE(LuComposition(AvecCompte(compte, octets),
                                [&](IFormatter* f) { TMethodesIndisponibiliteRencontre::Deserialiser(relu, f); }));
      EXPECT_EQ(relu, g);
      EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(relu, minute));
      EXPECT_FALSE(TMethodesIndisponibiliteRencontre::Indisponible(relu, static_cast<std::uint16_t>(minute ^ 1)));
    }
  }
  TIndisponibiliteRencontre garde{};
  garde[3] = 0xDEADBEEF;
  const TIndisponibiliteRencontre avant = garde;
  octets.resize(183);
  EXPECT_THROW((void)LuComposition(octets, [&](IFormatter* f) { TMethodesIndisponibiliteRencontre::Deserialiser(garde, f); }),
               platform::EErreurFlux);
  EXPECT_EQ(garde, avant);
  TypeTableComposition t{};
  t[0] = 7;
  std::vector<std::uint8_t> court(4 + 11 * 4, 0);
  EXPECT_THROW((void)LuComposition(court, [&](IFormatter* f) { TMethodesTableComposition::Deserialiser(t, f); }),
               platform::EErreurFlux);
  EXPECT_EQ(t[0], 7);
  TypeTableDureeComposition u{};
  EXPECT_THROW(
      (void)LuComposition({12, 0, 0}, [&](IFormatter* f) { TMethodesTableDureeComposition::Deserialiser(u, f); }),
      platform::EErreurFlux);
}

// A placement frequency and an alternation's choice map the same keys in different orders.
TEST(TablesComposition, WeekChoiceAndFrequencyTexts) {
  const std::string tous = CleTraduite("WinConstCoursPlaceFreqUnUn");
  const std::string q1 = CleTraduite("WinConstCoursPlaceFreqQz1");
  const std::string q2 = CleTraduite("WinConstCoursPlaceFreqQz2");
  ASSERT_FALSE(tous.empty());
  for (const auto& [choix, texte] :
       std::vector<std::pair<std::uint8_t, const char*>>{{0, ""}, {1, "S1"}, {2, "S2"}, {3, "H"}, {255, "H"}})
    EXPECT_EQ(LibelleChoixSemaine(choix), texte);
  EXPECT_EQ(LibelleChoixFrequence(0), tous);
  EXPECT_EQ(LibelleChoixFrequence(2), q2);
  EXPECT_EQ(LibelleChoixFrequence(3), "");
  EXPECT_EQ(LibelleFrequencePlace(0), q1);
  EXPECT_EQ(LibelleFrequencePlace(1), q2);
  EXPECT_EQ(LibelleFrequencePlace(2), tous);
  EXPECT_EQ(LibelleFrequencePlace(3), "");
  EXPECT_EQ(LibelleEnsembleChoixFrequence(0), "[]");
  EXPECT_EQ(LibelleEnsembleChoixFrequence(0b101), "[" + tous + ", " + q2 + "]");
  EXPECT_EQ(LibelleEnsembleChoixFrequence(0b1010), "[" + q1 + "]");
}

}  // namespace brevanor::test
