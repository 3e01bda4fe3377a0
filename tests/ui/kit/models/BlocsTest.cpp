/*
 * Checks length-prefixed blocks in a stream, a file object that notifies its changes, and the text
 * conversions used for import and export. Blocks are written first, then the stream is rewound and
 * they are read back in the same order. The conversions answer a fixed fallback value for text
 * they cannot read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/objects/Serialisation.h"
#include "platform/Dates.h"
#include "platform/Flux.h"
#include "ui/kit/models/Blocs.h"

namespace brevanor {
namespace {

TEST(Blocs, UnBlocDeLongueurInattendueEchoueEtLeFluxPasseApres) {
  platform::TFluxMemoire flux;
  const char huit[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const char quatre[4] = {9, 9, 9, 9};
  ASSERT_TRUE(TBVStream::EcrireBloc(flux, huit, 8));
  ASSERT_TRUE(TBVStream::EcrireBloc(flux, quatre, 4));
  // Each block carries a 4 byte length before its data: 4 + 8 + 4 + 4 = 20.
  EXPECT_EQ(flux.Taille(), 20);
  flux.FixerPosition(0);
  char lu[8] = {};
  // The stored length is 8 but 4 is asked for. The read fails, yet the position moves past the
  // whole block, 4 + 8 = 12, so the next read starts on a valid length.
  EXPECT_FALSE(TBVStream::LireBloc(flux, lu, 4));
  EXPECT_EQ(flux.Position(), 12);
  EXPECT_TRUE(TBVStream::LireBloc(flux, lu, 4));
  EXPECT_EQ(std::memcmp(lu, quatre, 4), 0);
  // Past the end, or a stored length beyond the stream: answered, not raised.
  EXPECT_FALSE(TBVStream::LireBloc(flux, lu, 4));
  // The first four bytes give a length of 100, low byte first, while a single byte follows.
  platform::TFluxMemoire tronque(std::vector<std::uint8_t>{100, 0, 0, 0, 1});
  EXPECT_FALSE(TBVStream::LireBloc(tronque, lu, 4));
}

TEST(Blocs, LeFormatterEnchaineLesBlocs) {
  platform::TFluxMemoire flux;
  // The formatter works on the local stream, which is declared first and so outlives it.
  TPossede<TBinaryFormatterWithSize> f = CreerPossede<TBinaryFormatterWithSize>(&flux, false);
  TBVStreamInfo info(*f);
  const std::int32_t a = 7, b = -2;
  ASSERT_TRUE(info.EcrireBloc(&a, 4));
  ASSERT_TRUE(info.EcrireBloc(&b, 4));
  flux.FixerPosition(0);
  std::int32_t x = 0, y = 0;
  EXPECT_TRUE(info.LireBloc(&x, 4));
  EXPECT_TRUE(info.LireBloc(&y, 4));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, -2);
}

TEST(Blocs, FichierNotifieSesChangements) {
  TFichier fichier;
  std::vector<std::string> notices;
  fichier.OnNomFichier = [&](TFichier*) { notices.push_back("nom"); };
  fichier.OnCharge = [&](TFichier*) { notices.push_back("charge"); };
  fichier.OnModifie = [&](TFichier*) { notices.push_back("modifie"); };
  fichier.SetRepertoire("/srv/bases/");
  EXPECT_EQ(fichier.Repertoire(), "/srv/bases");
  // Same directory once the trailing slash is dropped, so no notice. Of the four calls, only the
  // first SetRepertoire and the first SetNomFichier notify.
  fichier.SetRepertoire("/srv/bases");
  fichier.SetNomFichier("a.bvn");
  fichier.SetNomFichier("a.bvn");
  EXPECT_EQ(notices, (std::vector<std::string>{"nom", "nom"}));
  notices.clear();
  fichier.SetCharge(true);
  fichier.SetModifie(true);
  notices.clear();
  // Unloading also clears the modified flag, and the load notice comes before the modified one.
  fichier.SetCharge(false);
  EXPECT_EQ(notices, (std::vector<std::string>{"charge", "modifie"}));
  EXPECT_FALSE(fichier.Modifie());
  // The root keeps its slash, since removing it would leave an empty path.
  EXPECT_EQ(TFichier::NormaliserRepertoire("/"), "/");
  EXPECT_EQ(TFichier::NormaliserRepertoire(""), "");
}

TEST(Blocs, ConversionsDesEchanges) {
  using C = TConversionImportExport;
  // The second and third arguments are a lower and an upper bound, and 0xFFFFFFFF means no bound:
  // 5 is raised to 10, 50 is lowered to 20.
  EXPECT_EQ(C::CardinalVersTexte(5, 10, 0xFFFFFFFFu), "10");
  EXPECT_EQ(C::CardinalVersTexte(50, 0xFFFFFFFFu, 20), "20");
  EXPECT_EQ(C::CardinalVersTexte(50, 0xFFFFFFFFu, 0xFFFFFFFFu), "50");
  // 95 minutes are 1 hour 35, written as two digits each.
  EXPECT_EQ(C::MinutesVersTexte(95), "0135");
  EXPECT_EQ(C::ReelVersTexte(2.5), "2.5");
  EXPECT_EQ(C::ReelVersTexte(0), "");
  EXPECT_EQ(C::ReelVersTexte(0.1), "0.1");
  EXPECT_EQ(C::TexteVersReel("2,5"), 0);
  EXPECT_EQ(C::TexteVersReel("2.5"), 2.5);
  // A negative number gives -1, just as unreadable text such as "4x" does.
  EXPECT_EQ(C::TexteVersEntier("-3"), -1);
  EXPECT_EQ(C::TexteVersEntier("42"), 42);
  EXPECT_EQ(C::TexteVersEntier("4x"), -1);
  EXPECT_EQ(C::BooleenVersTexte(true), "true");
  const double date = platform::EncoderDate(2008, 9, 1);
  EXPECT_EQ(C::DateVersTexte(date), "2008-09-01");
  EXPECT_EQ(C::TexteVersDate("2008-09-01"), date);
  EXPECT_EQ(C::TexteVersDate(""), 0);
  EXPECT_EQ(C::TexteVersDate("2008-02-30"), 0);
}

// The words match in any case but must be the whole text, and any non-zero number counts as true,
// even -2.
TEST(Blocs, TexteVersBooleen) {
  const struct {
    const char* texte;
    bool attendu;
  } cas[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"1", true}, {"0", false},
             {"-2", true},   {"yes", false}, {"", false},      {"truex", false}};
  for (const auto& c : cas) EXPECT_EQ(TConversionImportExport::TexteVersBooleen(c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace brevanor
