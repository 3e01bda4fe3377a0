/*
 * Checks the byte layout of the binary formatters and what comes back when good or damaged data is
 * read. A test writes values, rewinds, then reads them in the same order, because writing and
 * reading share one stream position. Octets shows the raw bytes where the layout itself matters.
 * TPoint is the sample object and records calls to Construire, which tells normal creation from
 * creation by the reader. The plain formatter stores blocks and streams bare, while
 * TBinaryFormatterWithSize puts a 4-byte size before them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/objects/Parametre.h"
#include "core/objects/Serialisation.h"

using namespace brevanor;

namespace {

// The cast is unchecked, so the formatter must be working on a memory stream; on another kind of
// stream the behaviour is undefined. The result is a copy and does not follow later writes.
std::vector<std::uint8_t> Octets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

std::vector<std::uint8_t> Hex(std::initializer_list<int> l) {
  std::vector<std::uint8_t> v;
  for (int x : l) v.push_back(static_cast<std::uint8_t>(x));
  return v;
}

// Counts Construire calls over all TPoint objects, where the construit field tells it for one
// object. A test sets it back to 0 before the step it measures.
int construits = 0;

class TPoint : public TCustomSerializable {
  BV_CLASSE(TPoint)

 public:
  TPoint() = default;
  TPoint(int x, std::string nom) : x(x), nom(std::move(nom)) {}
  void Construire() override {
    TCustomSerializable::Construire();
    ++construits;
    construit = true;
  }
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override {
    f->EcrireEntier(x);
    f->EcrireChaine(nom);
  }
  // Must read x then nom, the order in which Ecrire wrote them: the data holds no field names, so
  // a swap would take the number for a text length.
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override {
    f->LireEntier(x);
    f->LireChaine(nom);
  }
  int x = 0;
  std::string nom;
  bool construit = false;
};

BV_DEFINIR_CLASSE(TPoint, TCustomSerializable)

template <class F>
TPossede<F> Formatter() {
  return CreerPossede<F>();
}

// Needed between writing and reading, as the position stands after the last byte written.
void Rembobiner(IFormatter* f) { f->SetPosition(0); }

}  // namespace

TEST(Serialisation, NilObjectIsSevenBytes) {
  auto f = Formatter<TBinaryFormatter>();
  f->EcrireObjet(nullptr);
  // A null object is the text NIL alone: a little-endian 4-byte length of 3, then three
  // characters.
  EXPECT_EQ(Octets(f.get()), Hex({0x03, 0, 0, 0, 'N', 'I', 'L'}));
  Rembobiner(f.get());
  EXPECT_EQ(f->LireObjet(), nullptr);
}

TEST(Serialisation, ObjectRoundTripsWithoutItsConstructor) {
  for (bool avecTaille : {false, true}) {
    // The cast gives both branches of the conditional a common pointer type; the two formatter
    // classes do not convert to each other.
    TPossede<TCustomFormatter> f(avecTaille ? static_cast<TCustomFormatter*>(Creer<TBinaryFormatterWithSize>())
                                            : Creer<TBinaryFormatter>());
    TPossede<TPoint> p = CreerPossede<TPoint>(7, "Salle é");
    ASSERT_TRUE(p->construit);
    f->EcrireObjet(p.get());
    // class name, "NIL", then the object's own data
    const auto o = Octets(f.get());
    // The least possible size before the object's own data: 4 + 6 bytes for "TPoint" and 4 + 3 for
    // "NIL".
    ASSERT_GE(o.size(), 10u + 7u);
    EXPECT_EQ(std::string(o.begin() + 4, o.begin() + 10), "TPoint");
    Rembobiner(f.get());
    // Creating p has already counted one call, so the counter restarts here and any later increase
    // would come from LireObjet.
    construits = 0;
    TPossede<TObject> lu(f->LireObjet());
    auto* q = dynamic_cast<TPoint*>(lu.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->x, 7);
    EXPECT_EQ(q->nom, "Salle é");
    EXPECT_FALSE(q->construit);
    EXPECT_EQ(construits, 0);
    EXPECT_EQ(q->GetCompteurReferences(), 0);
  }
}

TEST(Serialisation, UnregisteredClassIsRefused) {
  auto f = Formatter<TBinaryFormatter>();
  // Written by hand in the layout of an object, so that the class lookup is what fails and not the
  // reading of the texts.
  f->EcrireChaine("TClasseInexistante");
  f->EcrireChaine("NIL");
  Rembobiner(f.get());
  EXPECT_THROW(f->LireObjet(), EClasseInconnue);
  // Names are matched exactly: another case is not found.
  EnregistrerClasse(TPoint::ClasseStatique());
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("tpoint"), nullptr);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver("TPoint"), &TPoint::ClasseStatique());
}

TEST(Serialisation, TextsAndUnicodeTexts) {
  auto f = Formatter<TBinaryFormatter>();
  EXPECT_EQ(f->EcrireChaine(""), 4);
  EXPECT_EQ(Octets(f.get()), Hex({0, 0, 0, 0}));
  // The source text is UTF-8, where these two characters take five bytes; the stored length counts
  // the converted bytes, hence 2.
  f->EcrireChaine("é€");  // two characters, two bytes in the 8-bit code page
  f->EcrireChaineUnicode(u"abc");
  f->EcrireChaine("ĉ");  // not in the code page
  auto o = Octets(f.get());
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 4, o.begin() + 10), Hex({2, 0, 0, 0, 0xE9, 0x80}));
  // The empty text takes 4 bytes, the second text 4 + 2, the Unicode text 4 + 3 * 2 and the
  // replaced character 4 + 1, which makes 25.
  EXPECT_EQ(o.size(), 4u + 6u + (4u + 6u) + 5u);
  Rembobiner(f.get());
  std::string s;
  std::u16string u;
  f->LireChaine(s);
  EXPECT_EQ(s, "");
  f->LireChaine(s);
  EXPECT_EQ(s, "é€");
  f->LireChaineUnicode(u);
  EXPECT_EQ(u, u"abc");
  f->LireChaine(s);
  EXPECT_EQ(s, "?");
}

TEST(Serialisation, NegativeLengthReadsAsEmptyText) {
  auto f = Formatter<TBinaryFormatter>();
  f->EcrireEntier(-5);
  Rembobiner(f.get());
  // Starts non-empty to show that the read clears the target instead of leaving it as it was.
  std::string s = "x";
  f->LireChaine(s);
  EXPECT_EQ(s, "");
}

TEST(Serialisation, LengthsBeyondTheStreamAreRefused) {
  // A stored length is never trusted beyond the bytes that follow it.
  for (int cas = 0; cas < 3; ++cas) {
    auto f = Formatter<TBinaryFormatter>();
    f->EcrireEntier(1000);
    f->EcrireEntier(0);
    Rembobiner(f.get());
    std::string s;
    std::u16string u;
    // Larger than the stored length of 1000, so in the third case the refusal comes from the
    // stream, which holds just 4 more bytes, and not from the buffer size.
    std::uint8_t tampon[2000] = {};
    if (cas == 0) { EXPECT_THROW(f->LireChaine(s), platform::EErreurFlux); }
    if (cas == 1) { EXPECT_THROW(f->LireChaineUnicode(u), platform::EErreurFlux); }
    if (cas == 2) { EXPECT_THROW(f->LireTamponCompact(tampon, sizeof tampon), platform::EErreurFlux); }
  }
  auto f = Formatter<TBinaryFormatter>();
  // Here the stream does hold the 3 bytes announced, so the 2-byte destination is the limit that
  // is exceeded.
  f->EcrireEntier(3);
  f->EcrireTampon("abc", 3);
  Rembobiner(f.get());
  std::uint8_t petit[2] = {};
  EXPECT_THROW(f->LireTamponCompact(petit, 2), platform::EErreurFlux);  // beyond the buffer
}

TEST(Serialisation, CompactBufferDropsTrailingZeros) {
  const std::uint8_t sept[7] = {1, 2, 3, 0, 0, 0, 0};
  auto f = Formatter<TBinaryFormatter>();
  EXPECT_EQ(f->EcrireTamponCompact(sept, 7), 7);
  // The four final zeros are left out: the length 3 is stored, then 1, 2, 3. The reader has to
  // know the full size, 7, as it is not in the data.
  EXPECT_EQ(Octets(f.get()), Hex({3, 0, 0, 0, 1, 2, 3}));
  Rembobiner(f.get());
  std::uint8_t lu[7] = {};
  f->LireTamponCompact(lu, 7);
  EXPECT_EQ(std::memcmp(lu, sept, 7), 0);

  const std::uint8_t zeros[7] = {};
  auto g = Formatter<TBinaryFormatterWithSize>();
  g->EcrireTamponCompact(zeros, 7);
  EXPECT_EQ(Octets(g.get()), Hex({0, 0, 0, 0, 0, 0, 0, 0}));  // length 0, then a block prefix of 0
  auto h = Formatter<TBinaryFormatterWithSize>();
  h->EcrireTamponCompact(sept, 7);
  // With sizes, the compact length comes first and the block prefix second, so 3 appears twice
  // before the data.
  EXPECT_EQ(Octets(h.get()), Hex({3, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));
  Rembobiner(h.get());
  std::uint8_t lu2[7] = {};
  h->LireTamponCompact(lu2, 7);
  EXPECT_EQ(std::memcmp(lu2, sept, 7), 0);
}

TEST(Serialisation, SizedBlockOfWrongSizeIsSkipped) {
  auto f = Formatter<TBinaryFormatterWithSize>();
  const char donnees[5] = {'a', 'b', 'c', 'd', 'e'};
  f->EcrireBloc(donnees, 5);
  f->EcrireEntier(99);
  Rembobiner(f.get());
  char lu[3] = {};
  // The caller asks for 3 bytes but the prefix says 5. The whole block is passed over, 4 + 5 = 9
  // bytes, which keeps the next value readable.
  EXPECT_EQ(f->LireBloc(lu, 3), -1);
  EXPECT_EQ(f->GetPosition(), 9);  // just after the block
  std::int32_t suite = 0;
  f->LireEntier(suite);
  EXPECT_EQ(suite, 99);

  Rembobiner(f.get());
  f->Strict = true;
  // The same mismatch raises in strict mode instead of answering -1.
  EXPECT_THROW(f->LireBloc(lu, 3), platform::EErreurFlux);
}

TEST(Serialisation, StreamsInBothFormats) {
  platform::TFluxMemoire contenu(std::vector<std::uint8_t>{9, 8, 7});
  // Plain: a stream in the middle of other data cannot be read back, the reader takes
  // the whole content from the start.
  {
    auto f = Formatter<TBinaryFormatter>();
    f->EcrireEntier(1);
    EXPECT_EQ(f->EcrireFlux(contenu), 3);
    Rembobiner(f.get());
    std::int32_t x = 0;
    f->LireEntier(x);
    platform::TFluxMemoire lu;
    f->LireFlux(lu);
    // The 4 bytes of the integer and the 3 of the stream come back together, although the integer
    // had already been read.
    EXPECT_EQ(lu.Octets().size(), 7u);
  }
  // Size-prefixed: read back exactly.
  {
    auto f = Formatter<TBinaryFormatterWithSize>();
    f->EcrireEntier(1);
    // contenu is not rewound here after its first use above, and its three bytes still come out
    // whole.
    f->EcrireFlux(contenu);
    f->EcrireEntier(2);
    Rembobiner(f.get());
    std::int32_t x = 0;
    f->LireEntier(x);
    platform::TFluxMemoire lu;
    // The count includes the prefix: 4 + 3.
    EXPECT_EQ(f->LireFlux(lu), 7);
    EXPECT_EQ(lu.Octets(), Hex({9, 8, 7}));
    f->LireEntier(x);
    EXPECT_EQ(x, 2);
  }
  // A stored size beyond the stream, or negative, is the read error.
  for (int taille : {100, -2}) {
    auto f = Formatter<TBinaryFormatterWithSize>();
    f->EcrireEntier(taille);
    Rembobiner(f.get());
    platform::TFluxMemoire lu;
    EXPECT_THROW(f->LireFlux(lu), platform::EErreurFlux);
  }
}

TEST(Serialisation, NumbersAndExtendedReals) {
  auto f = Formatter<TBinaryFormatter>();
  f->EcrireBooleen(true);
  f->EcrireSmallInt(-2);
  f->EcrireCardinal(0xFFFFFFFFu);
  f->EcrireInt64(-3);
  f->EcrireDouble(1.5);
  EXPECT_EQ(f->EcrireEtendu(1.0), 10);
  f->EcrireEtendu(-0.1);
  auto o = Octets(f.get());
  // Offset 23 is 1 + 2 + 4 + 8 + 8, the sizes of the values before it. 1.0 is then an 80-bit real
  // in little-endian order: the mantissa with its top bit set, then the biased exponent 0x3FFF.
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 23, o.begin() + 33), Hex({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  Rembobiner(f.get());
  bool b = false;
  std::int16_t si = 0;
  std::uint32_t c = 0;
  std::int64_t i64 = 0;
  double d = 0, e = 0, e2 = 0;
  f->LireBooleen(b);
  f->LireSmallInt(si);
  f->LireCardinal(c);
  f->LireInt64(i64);
  f->LireDouble(d);
  f->LireEtendu(e);
  f->LireEtendu(e2);
  EXPECT_TRUE(b);
  EXPECT_EQ(si, -2);
  EXPECT_EQ(c, 0xFFFFFFFFu);
  EXPECT_EQ(i64, -3);
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(e, 1.0);
  // Exact equality holds because the 64-bit mantissa of the extended format keeps all 53 bits of a
  // double.
  EXPECT_EQ(e2, -0.1);
}

TEST(Serialisation, StrictModeRaisesOnShortReads) {
  auto f = Formatter<TBinaryFormatter>();
  f->EcrireOctet(1);
  Rembobiner(f.get());
  std::int32_t x = 0;
  // Outside strict mode a short read is not an error: the result is the number of bytes obtained,
  // 1 out of 4.
  EXPECT_EQ(f->LireEntier(x), 1);
  EXPECT_TRUE(f->GetFinDeFlux());
  Rembobiner(f.get());
  f->Strict = true;
  try {
    f->LireEntier(x);
    FAIL();
  } catch (const platform::EErreurFlux& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
}

TEST(Serialisation, FileFormatterCreatesTheFile) {
  const std::string nom = ::testing::TempDir() + "/formatter.bin";
  // A file left by an earlier run would hide whether the formatter creates it. The block that
  // follows ends the writer's life before the file is opened for reading.
  std::remove(nom.c_str());
  {
    auto f = CreerPossede<TBinaryFormatter>(nom, platform::ModeFichier::LectureEcriture);
    f->EcrireEntier(12);
  }
  auto g = CreerPossede<TBinaryFormatter>(nom, platform::ModeFichier::Lecture);
  std::int32_t x = 0;
  g->LireEntier(x);
  EXPECT_EQ(x, 12);
}

// Reading an object reads strictly: a parameter cut inside its value is the read error,
// where the raw reads of a caller keep answering the count that came.
TEST(Serialisation, AnObjectCutShortIsAReadError) {
  auto p = CreerPossede<TParametreDouble>("Poids", false);
  p->SetValeur(2.5);
  auto f = Formatter<TBinaryFormatter>();
  f->EcrireObjet(p.get());
  const std::vector<std::uint8_t> entier = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  // Tries each cut from 1 byte to one byte short of the whole, so it falls in lengths, names and
  // values alike.
  for (std::size_t n = 1; n < entier.size(); ++n) {
    auto g = CreerPossede<TBinaryFormatter>(
        new platform::TFluxMemoire(std::vector<std::uint8_t>(entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(n))),
        true);
    EXPECT_THROW(TPossede<TObject>(g->LireObjet()), platform::EErreurFlux) << "cut at " << n;
    // LireObjet turns strict reading on for its own duration and must restore the former setting
    // even when it leaves by an exception.
    EXPECT_FALSE(g->Strict);
  }
}
