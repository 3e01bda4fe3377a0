/*
 * Checks how printer settings are packed into byte records and how a stream of such records is
 * written and read back. EncoderReglages and DecoderReglages convert one record;
 * EcrireReglagesImprimantes and LireReglagesImprimantes handle a count followed by records, each
 * with its length, and the reader hands every good record to a callback. The last test builds
 * streams by hand to give false counts and lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Flux.h"
#include "ui/kit/models/Blocs.h"
#include "ui/kit/models/ReglagesImprimantes.h"

namespace brevanor {
namespace {

// The bytes are put out lowest first, so the stream is the same whatever the byte order of the
// machine.
void reglagesTestBloc32(platform::TFluxMemoire& flux, std::uint32_t v) {
  const std::uint8_t o[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  ASSERT_TRUE(TBVStream::EcrireBloc(flux, o, 4));
}

TEST(ReglagesImprimantes, UnEnregistrementGardeNomEtChamps) {
  TReglagesPeripherique r;
  r.Peripherique = "Laser étage";
  r.Orientation = OrientationPaysage;
  r.Copies = 3;
  r.Assemblage = 0;
  const TBlocReglages bloc = EncoderReglages(r);
  ASSERT_EQ(bloc.size(), TailleReglagesPeripherique);
  EXPECT_EQ(bloc[6], 0xE9);  // the name in Windows-1252
  const TReglagesPeripherique lu = DecoderReglages(bloc);
  EXPECT_EQ(lu.Peripherique, "Laser étage");
  // The mask names exactly the three fields set above, so a reader can tell them from fields left
  // at their default.
  EXPECT_EQ(lu.Champs, ChampOrientation | ChampCopies | ChampAssemblage);
  EXPECT_EQ(lu.Orientation, OrientationPaysage);
  EXPECT_EQ(lu.Copies, 3);
  EXPECT_EQ(lu.Assemblage, 0);
  // A name of more than 32 characters keeps 32, without terminator.
  r.Peripherique = std::string(40, 'x');
  EXPECT_EQ(NomPeripheriqueReglages(EncoderReglages(r)), std::string(32, 'x'));
  // A short record keeps the defaults of what it lacks.
  EXPECT_EQ(DecoderReglages(TBlocReglages{'A', 0}).Copies, 1);
}

TEST(ReglagesImprimantes, UnFluxRelitSesEnregistrementsDansLOrdre) {
  TReglagesPeripherique a, b;
  a.Peripherique = "A";
  b.Peripherique = "B";
  const TBlocReglages ba = EncoderReglages(a), bb = EncoderReglages(b);
  platform::TFluxMemoire flux;
  ASSERT_TRUE(EcrireReglagesImprimantes(flux, {&ba, &bb}));
  // The sum fits 8 bytes for the count, then for each record 8 for its length, 4 more and 46 of
  // data: 8 + 2 * 58 = 124.
  EXPECT_EQ(flux.Taille(), 8 + 2 * (8 + 4 + 46));
  // Writing leaves the position at the end, so the stream must be rewound before reading.
  flux.FixerPosition(0);
  std::vector<std::string> noms;
  EXPECT_TRUE(LireReglagesImprimantes(flux, [&](const TBlocReglages& x) { noms.push_back(NomPeripheriqueReglages(x)); }));
  EXPECT_EQ(noms, (std::vector<std::string>{"A", "B"}));
}

// Counts and lengths are checked against the bytes left (and 64 KiB) before anything is
// allocated; the records read before a bad one stay handed on.
TEST(ReglagesImprimantes, LesLongueursLuesSontBornees) {
  const TBlocReglages bon = EncoderReglages(TReglagesPeripherique{"A"});
  struct Cas {
    const char* nom;
    std::uint32_t n, l;
    std::size_t octetsRecord;
    int attendus;
  };
  // A bad count stops the reading before the first record, a bad second length after it, hence 0
  // or 1 expected. 0x80000000 is negative as a signed 32-bit number. The 65537 bytes are really
  // there, so only the upper limit can refuse that row.
  for (const Cas& c : {Cas{"nombre énorme", 0x7FFFFFFF, 46, 46, 0}, Cas{"nombre négatif", 0x80000000, 46, 46, 0},
                       Cas{"longueur énorme", 2, 0x7FFFFFF0, 46, 1}, Cas{"longueur au-delà de 64 Kio", 2, 65537, 65537, 1},
                       Cas{"longueur nulle", 2, 0, 0, 1}, Cas{"longueur au-delà du flux", 2, 200, 46, 1}}) {
    platform::TFluxMemoire flux;
    reglagesTestBloc32(flux, c.n);
    reglagesTestBloc32(flux, 46);
    ASSERT_TRUE(TBVStream::EcrireBloc(flux, bon.data(), 46));
    reglagesTestBloc32(flux, c.l);
    const std::vector<std::uint8_t> record(c.octetsRecord, 'B');
    ASSERT_TRUE(TBVStream::EcrireBloc(flux, record.data(), static_cast<std::int32_t>(record.size())));
    flux.FixerPosition(0);
    int lus = 0;
    EXPECT_FALSE(LireReglagesImprimantes(flux, [&](const TBlocReglages&) { ++lus; })) << c.nom;
    EXPECT_EQ(lus, c.attendus) << c.nom;
  }
  // The largest length allowed reads.
  platform::TFluxMemoire flux;
  // A record of exactly the maximum length must pass, which places the limit between this size and
  // the 65537 refused above.
  const TBlocReglages grand(static_cast<std::size_t>(TailleMaxReglages), 'C');
  ASSERT_TRUE(EcrireReglagesImprimantes(flux, {&grand}));
  flux.FixerPosition(0);
  std::size_t taille = 0;
  EXPECT_TRUE(LireReglagesImprimantes(flux, [&](const TBlocReglages& x) { taille = x.size(); }));
  EXPECT_EQ(taille, grand.size());
}

}  // namespace
}  // namespace brevanor
