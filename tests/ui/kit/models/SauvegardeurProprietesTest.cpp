/*
 * Checks that a bag of properties keeps its content through two stored forms, a binary TLV image
 * and XML elements, and fixes the exact bytes, tags and error messages of both. The TLV tests
 * compare what EcrireTLV writes with bytes assembled by hand, then feed sound and broken images to
 * LireTLV. The XML tests go through the document's text and parse it again, so the reader sees
 * only what was really written. SacDeTousLesGenres supplies the same bag to both round trips, and
 * ExpectMemesFeuilles compares the result with it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Flux.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {
namespace {

using OctetsTLV = std::vector<std::uint8_t>;

// Also takes a null bag, for which no byte is written, not even the header.
OctetsTLV ImageTLV(const TProprietes* sac) {
  platform::TFluxMemoire f;
  TSauvegardeurTLV::EcrireTLV(sac, f);
  return f.Octets();
}

// Builds TLV bytes by hand: texts as they are, numbers little-endian.
struct TImageTLV {
  OctetsTLV o;
  TImageTLV& T(std::string_view t) {
    o.insert(o.end(), t.begin(), t.end());
    return *this;
  }
  TImageTLV& N(std::int32_t v) {
    // The cast to unsigned comes before the shift, so a negative number gives its two's complement
    // bytes: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  TImageTLV& O(std::uint8_t v) {
    o.push_back(v);
    return *this;
  }
  // Writes the start of an entry: length of the name in bytes, name, kind. The value's own length
  // is left to the caller, because nested bags have none and broken images need a false one.
  TImageTLV& Entree(std::string_view nom, std::uint8_t genre) { return N(static_cast<std::int32_t>(nom.size())).T(nom).O(genre); }
};

// Reads an image; the bag and the answer.
struct TLuTLV {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  // -1 cannot be a count, so a value left unset would not pass for "no unknown entry".
  std::int32_t inconnues = -1;
};
TLuTLV LireImageTLV(const OctetsTLV& o) {
  TLuTLV r;
  platform::TFluxMemoire f(o);
  r.inconnues = TSauvegardeurTLV::LireTLV(*r.sac, f);
  return r;
}

// Every leaf of both bags, by name, kind and value.
void ExpectMemesFeuilles(const TProprietes& a, const TProprietes& b) {
  // Both enumerators advance in step. The ASSERT leaves this function as soon as one bag ends
  // before the other, so Current is not asked of a finished enumerator; the calling test still
  // goes on.
  auto ea = a.GetEnumerator(), eb = b.GetEnumerator();
  for (;;) {
    const bool sa = ea->MoveNext(), sb = eb->MoveNext();
    ASSERT_EQ(sa, sb);
    if (!sa) break;
    const auto ca = ea->Current(), cb = eb->Current();
    EXPECT_EQ(ca.Nom, cb.Nom);
    // NaN is not equal to itself, so it needs a test of its own.
    if (ca.Valeur.Genre() == tvExtended && std::isnan(ca.Valeur.Extended())) {
      EXPECT_TRUE(std::isnan(cb.Valeur.Extended()));
      continue;
    }
    EXPECT_TRUE(ValeursPropEgales(ca.Valeur, cb.Valeur)) << ca.Nom;
  }
}

// One entry of every kind, nested bags (one empty) included.
TPossede<TProprietes> SacDeTousLesGenres() {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("Entier", ValeurPropEntier(-42));
  // The highest 32-bit unsigned value: read as signed it would come back as -1. The next entry is
  // likewise too large for 32 bits.
  p->Ajouter("Cardinal", ValeurPropCardinal(4294967295u));
  p->Ajouter("Int64", ValeurPropInt64(-9000000000LL));
  p->Ajouter("Reel", ValeurPropExtended(-1.5e-7));
  p->Ajouter("Texte", ValeurPropChaine("Salle é <&> \"x\""));
  p->Ajouter("Vide", ValeurPropChaine(""));
  p->Ajouter("Vrai", ValeurPropBooleen(1));
  p->Ajouter("Faux", ValeurPropBooleen(0));
  p->Ajouter("Date", ValeurPropDateTime(45170.75));
  std::array<std::uint8_t, 32> e{};
  // Bits at both ends of the 32 bytes make a shortened or reversed set visible.
  e[0] = 0x81, e[31] = 0xFE;
  p->AjouterEnsemble("Page.Ensemble", e.data(), 32);
  // The leading zero byte would cut the block short if it were handled as zero-terminated text.
  const std::uint8_t bloc[] = {0, 0xAB, 0x10};
  p->Ajouter("Page.Marges.Bloc", TProprietes::TValeurProp::CreateBlob(bloc, 3));
  p->Ajouter("Page.Marges.BlocVide", TProprietes::TValeurProp::CreateBlob(nullptr, 0));
  p->Ajouter("Page.SousVide", ValeurPropProprietes(nullptr));
  return p;
}

TEST(SauvegardeurTLV, ImageBytes) {
  auto p = CreerPossede<TProprietes>();
  EXPECT_EQ(ImageTLV(p.get()), TImageTLV().T("TLVtlv").N(0).o);
  EXPECT_TRUE(ImageTLV(nullptr).empty());
  const TLuTLV vide = LireImageTLV(ImageTLV(p.get()));
  EXPECT_EQ(vide.inconnues, 0);
  EXPECT_EQ(vide.sac->Nombre(), 0);

  p->Ajouter("A", ValeurPropEntier(5));
  // In order: six header letters, count 1, name length 1, "A" (0x41), kind 0, value length 4,
  // value 5. That makes 6 + 4 + 4 + 1 + 1 + 4 + 4 = 24 bytes.
  EXPECT_EQ(ImageTLV(p.get()), (OctetsTLV{0x54, 0x4C, 0x56, 0x74, 0x6C, 0x76, 1, 0, 0, 0, 1, 0, 0, 0, 0x41, 0, 4, 0, 0, 0, 5, 0, 0, 0}));

  // A nested bag has no value length and is an image of its own; texts are 8-bit; an
  // extended real takes 10 bytes.
  auto q = CreerPossede<TProprietes>();
  q->Ajouter("é", ValeurPropChaine("€"));
  q->Ajouter("S", ValeurPropProprietes(nullptr));
  q->Ajouter("X", ValeurPropExtended(1.0));
  // Lengths count the 8-bit bytes, not those of UTF-8: "€" is the single byte 80, so its length is
  // 1. The outer count of 3 takes the nested bag as one entry.
  OctetsTLV attendu = TImageTLV()
                       .T("TLVtlv").N(3)
                       .Entree("\xE9", 4).N(1).T("\x80")
                       .Entree("S", 6).T("TLVtlv").N(0)
                       .Entree("X", 3).N(10).o;
  // 1.0 in the 80-bit format, low byte first: a mantissa with only its top bit set, then the
  // exponent 3FFF.
  for (std::uint8_t o : {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}) attendu.push_back(o);
  EXPECT_EQ(ImageTLV(q.get()), attendu);
}

TEST(SauvegardeurTLV, EveryKindComesBackWhole) {
  auto p = SacDeTousLesGenres();
  p->Ajouter("Octet", ValeurPropBooleen(7));  // the stored byte is kept
  const OctetsTLV image = ImageTLV(p.get());
  const TLuTLV lu = LireImageTLV(image);
  EXPECT_EQ(lu.inconnues, 0);
  ExpectMemesFeuilles(*p, *lu.sac);
  EXPECT_EQ(lu.sac->Lire("Page.SousVide").Proprietes()->Nombre(), 0);
  // Writing the bag just read must give the same bytes, which also covers the order of entries.
  EXPECT_EQ(ImageTLV(lu.sac.get()), image);
  // Reading empties the bag first.
  platform::TFluxMemoire f(ImageTLV(CreerPossede<TProprietes>().get()));
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(*p, f), 0);
  EXPECT_EQ(p->Nombre(), 0);
}

TEST(SauvegardeurTLV, ValuesOfAnotherSizeOrKindAreSkipped) {
  // Kind 0 with 8 bytes: skipped whole, not counted; kind 12: counted; in a nested image too.
  const TLuTLV lu = LireImageTLV(TImageTLV()
                                     .T("TLVtlv").N(5)
                                     .Entree("A", 0).N(8).N(1).N(2)
                                     .Entree("B", 0).N(4).N(3)
                                     .Entree("C", 12).N(3).T("xyz")
                                     .Entree("D", 6).T("TLVtlv").N(1).Entree("E", 200).N(0)
                                     .Entree("F.G", 5).N(1).O(1)
                                     .o);
  // C and the nested E make the two; A has a known kind, only a wrong size. Finding B's 3
  // afterwards proves that exactly A's 8 bytes were passed over.
  EXPECT_EQ(lu.inconnues, 2);
  EXPECT_FALSE(lu.sac->Existe("A"));
  EXPECT_EQ(lu.sac->LireEntier("B", 0), 3);
  EXPECT_FALSE(lu.sac->Existe("C"));
  EXPECT_EQ(lu.sac->Lire("D").Proprietes()->Nombre(), 0);
  EXPECT_TRUE(lu.sac->LireBooleen("F.G", false));  // a dotted name lands in nested bags
}

// "A.A. ... .A" with that many dots.
std::string NomAPoints(int points) {
  // 64 dots give 65 name parts, thus 64 bags nested below the root, one level more than the reader
  // allows.
  std::string nom = "A";
  for (int i = 0; i < points; ++i) nom += ".A";
  return nom;
}

TEST(SauvegardeurTLV, BrokenImages) {
  // The auto return type drops the reference given by T, so the builder is copied out before the
  // temporary ends.
  auto entete = [] { return TImageTLV().T("TLVtlv"); };
  struct Cas {
    OctetsTLV image;
    std::string message;  // empty: the stream's read error
  };
  // The first message shows the six header bytes found in hexadecimal, where the last, 77, is "w".
  // Names are compared without regard to case, so "a" after "A" is a duplicate.
  const Cas cas[] = {
      {TImageTLV().T("TLVtlw").N(0).o, "Header \"TLVtlv\" non respecté, trouvé $544C56746C77"},
      {entete().N(-1).o, "Corruption : header indique -1 propriétés"},
      {entete().N(1).N(0).O(0).N(4).N(0).o, "Corruption : nom de propriété vide"},
      {entete().N(1).Entree("A", 4).N(-2).o, "Corruption : taille de propriété vide"},
      {entete().N(2).Entree("A", 0).N(4).N(1).Entree("a", 0).N(4).N(2).o, "Propriété déjà présente : a"},
      {entete().N(1).Entree(".A", 0).N(4).N(1).o, "Séparateur \".\" mal placé dans \".A\""},
      {TImageTLV().T("TLV").o, ""},
      {entete().N(1).Entree("A", 0).N(4).T("ab").o, ""},
      {entete().N(100000).Entree("A", 0).N(4).N(1).o, ""},                        // more entries than bytes
      {entete().N(1).N(0x7FFFFFFF).T("A").O(0).N(4).N(1).o, ""},                  // name longer than the bytes
      {entete().N(1).Entree("A", 4).N(0x7FFFFFF0).T("abc").o, ""},                // text longer than the bytes
      {entete().N(1).Entree("A", 77).N(1000).o, ""},                              // skip past the end
      {entete().N(1).Entree(NomAPoints(64), 1).N(4).N(1).o,
       "Corruption : plus de 64 niveaux de propriétés imbriquées"},
  };
  // Sizes that promise more than the stream holds must end in the stream's own read error, while
  // contradictions in the content raise a property exception with its message. An exception of
  // neither type escapes and fails the test.
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    try {
      (void)LireImageTLV(cas[i].image);
      ADD_FAILURE() << i << ": nothing raised";
    } catch (const platform::EErreurFlux& e) {
      EXPECT_EQ(cas[i].message, "") << i << ": " << e.what();
      EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
    } catch (const EExceptionPropriete& e) {
      EXPECT_EQ(e.what(), cas[i].message) << i;
    }
  }
  // Nested images: 64 levels are read, 65 are refused.
  auto imbrique = [&](int niveaux) {
    OctetsTLV o = entete().N(1).Entree("A", 0).N(4).N(9).o;
    // The innermost image is already one level, so the loop adds niveaux - 1 wrappers:
    // imbrique(64) gives 63 bags named S around the one holding A, which is why the path below has
    // 63 "S." parts.
    for (int i = 1; i < niveaux; ++i) {
      OctetsTLV dehors = entete().N(1).Entree("S", 6).o;
      dehors.insert(dehors.end(), o.begin(), o.end());
      o = std::move(dehors);
    }
    return o;
  };
  std::string chemin;
  for (int i = 0; i < 63; ++i) chemin += "S.";
  EXPECT_EQ(LireImageTLV(imbrique(64)).sac->LireEntier(chemin + "A", 0), 9);
  EXPECT_THROW((void)LireImageTLV(imbrique(65)), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLV, AnEntryOfEmptyNameCannotBeWritten) {
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("", ValeurPropEntier(1));
  platform::TFluxMemoire f;
  try {
    TSauvegardeurTLV::EcrireTLV(p.get(), f);
    ADD_FAILURE();
  } catch (const EExceptionSauvegardeurTLV& e) {
    EXPECT_STREQ(e.what(), "EcrireTLV : écriture d'une propriété de nom vide");
  }
  // Six header letters and the 4-byte count: the empty name is detected only when its entry is
  // reached.
  EXPECT_EQ(f.Octets().size(), 10u);  // what came before stays
}

// ---- XML form

struct TDocumentProprietes {
  // Must stay before noeud: members are initialised in declaration order, and noeud is created
  // from doc.
  platform::TDocumentXml doc;
  platform::TElementXml noeud = doc.Racine("Imprimable");
};

// The bag written, the document as text, read again.
TPossede<TProprietes> AllerRetourXml(const TProprietes& sac, std::string* texte = nullptr) {
  TDocumentProprietes d;
  TSauvegardeurXML::EcrireProprietesXML(sac, d.noeud);
  const std::string xml = d.doc.EnTexte();
  if (texte != nullptr) *texte = xml;
  // A second document, so that nothing held in memory by the first can hide a loss in the text.
  platform::TDocumentXml relu;
  relu.Charger(xml);
  auto r = CreerPossede<TProprietes>();
  TSauvegardeurXML::LireProprietesXML(*r, relu.Racine());
  return r;
}

TPossede<TProprietes> LireXmlProprietes(const std::string& xml) {
  platform::TDocumentXml doc;
  doc.Charger(xml);
  auto r = CreerPossede<TProprietes>();
  TSauvegardeurXML::LireProprietesXML(*r, doc.Racine());
  return r;
}

TEST(SauvegardeurXML, EveryKindComesBackWhole) {
  auto p = SacDeTousLesGenres();
  // XML accepts an empty name and TLV refuses it, so this entry is added here and not in the
  // shared bag.
  p->Ajouter("", ValeurPropChaine("nom vide"));
  // Beyond the range of a 64-bit integer, so it must be written with an exponent.
  p->Ajouter("Grand", ValeurPropExtended(2e20));
  p->Ajouter("NonNombre", ValeurPropExtended(NAN));
  std::string xml;
  auto r = AllerRetourXml(*p, &xml);
  ExpectMemesFeuilles(*p, *r);
  EXPECT_EQ(r->Lire("Date").Genre(), tvDateTime);
  EXPECT_EQ(r->Lire("Page.SousVide").Proprietes()->Nombre(), 0);
  // True is written as -1 although 1 was stored. Dotted names become nested elements, so each nom
  // holds only its last part.
  for (const char* attendu :
       {"<Boolean nom=\"Vrai\" val=\"-1\"/>", "<Boolean nom=\"Faux\" val=\"0\"/>", "<Extended nom=\"Reel\" val=\"-1.5E-7\"/>",
        "<Extended nom=\"Grand\" val=\"2E20\"/>", "<TDateTime nom=\"Date\" val=\"45170.75\"/>",
        "<Cardinal nom=\"Cardinal\" val=\"4294967295\"/>", "<String nom=\"\">nom vide</String>",
        "<Set nom=\"Ensemble\">81000000000000000000000000000000000000000000000000000000000000FE</Set>",
        "<Blob nom=\"Bloc\">00AB10</Blob>", "<Proprietes nom=\"SousVide\"/>"})
    EXPECT_NE(xml.find(attendu), std::string::npos) << attendu << "\n" << xml;
}

TEST(SauvegardeurXML, ReadingValues) {
  auto r = LireXmlProprietes(
      "<r>\n  <!-- options -->\n"
      "  <Boolean nom=\"b1\" val=\"1\"/><Boolean nom=\"b2\" val=\"-1\"/><Boolean nom=\"b3\" val=\"TRUE\"/>"
      "<Boolean nom=\"b4\" val=\"False\"/><Boolean nom=\"b5\" val=\"0\"/>\n"
      "  <Set nom=\"s\">0aFf</Set><Set nom=\"s2\">01zz02</Set><Blob nom=\"o\">0102F</Blob><Blob nom=\"o2\">01xx03</Blob>"
      "<Cardinal nom=\"c\" val=\"4294967297\"/><Int64 val=\"-9000000000\" nom=\"i\"/><String nom=\"t\"/>"
      "<Extended nom=\"e\" val=\"1.5E3\"/><Integer nom=\"sans nom\" val=\"+12\"/><Integer val=\"3\"/>"
      "</r>");
  // The default passed is the opposite of the expected value, so a missing entry fails too.
  for (const char* nom : {"b1", "b2", "b3"}) EXPECT_TRUE(r->LireBooleen(nom, false)) << nom;
  for (const char* nom : {"b4", "b5"}) EXPECT_FALSE(r->LireBooleen(nom, true)) << nom;
  std::array<std::uint8_t, 32> attendu{};
  attendu[0] = 0x0A, attendu[1] = 0xFF;
  EXPECT_EQ(r->Lire("s").Ensemble(), attendu);
  attendu = {};
  attendu[0] = 1;
  EXPECT_EQ(r->Lire("s2").Ensemble(), attendu);  // stops at the first pair that is not hexadecimal
  auto bloc = r->Lire("o").Bloc();
  EXPECT_EQ(OctetsTLV(bloc.begin(), bloc.end()), (OctetsTLV{1, 2}));  // the last odd digit is ignored
  bloc = r->Lire("o2").Bloc();
  // The six characters fix the size at 3 bytes; decoding stops at "xx" and the rest stays 0, so
  // the 03 is lost.
  EXPECT_EQ(OctetsTLV(bloc.begin(), bloc.end()), (OctetsTLV{1, 0, 0}));
  // 4294967297 is 2^32 + 1, which leaves 1.
  EXPECT_EQ(r->LireCardinal("c", 0), 1u);  // the low 32 bits
  EXPECT_EQ(r->Lire("i").Int64(), -9000000000LL);
  EXPECT_EQ(r->LireChaine("t", "x"), "");
  EXPECT_EQ(r->Lire("e").Extended(), 1500.0);
  EXPECT_EQ(r->LireEntier("sans nom", 0), 12);
  // The element without a nom attribute is stored under the empty name.
  EXPECT_EQ(r->LireEntier("", 0), 3);

  // Written into a node that has other children: they stay.
  TDocumentProprietes d;
  d.noeud.AjouterEnfant("Autre");
  TSauvegardeurXML::EcrireProprietesXML(*r, d.noeud);
  // No name in r has a dot, so each entry adds exactly one child beside "Autre".
  EXPECT_EQ(d.noeud.Enfants().size(), 1u + static_cast<std::size_t>(r->Nombre()));
}

TEST(SauvegardeurXML, BrokenNodes) {
  EXPECT_EQ(TSauvegardeurXML::TypeDeBaliseProprietes("TDateTime"), tvDateTime);
  try {
    (void)LireXmlProprietes("<r><Integer nom=\"a\" val=\"1\"/><integer nom=\"b\" val=\"1\"/></r>");
    ADD_FAILURE();
  } catch (const EExceptionSauvegardeurXML& e) {
    // Tags are case-sensitive, unlike property names, where "a" and "A" collide below.
    EXPECT_STREQ(e.what(), "Tag de type inconnu : integer");
  }
  // Conversion is strict: a missing val, a fraction for an Integer, 2147483648 (one above the
  // signed 32-bit maximum), a decimal comma and an unknown word for a Boolean are refused, not
  // replaced by a default.
  for (const char* xml : {"<r><Integer nom=\"a\"/></r>", "<r><Integer nom=\"a\" val=\"1.5\"/></r>",
                          "<r><Integer nom=\"a\" val=\"2147483648\"/></r>", "<r><Extended nom=\"a\" val=\"1,5\"/></r>",
                          "<r><Boolean nom=\"a\" val=\"oui\"/></r>"})
    EXPECT_THROW((void)LireXmlProprietes(xml), platform::EConvertError) << xml;
  EXPECT_THROW((void)LireXmlProprietes("<r><Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"1\"/></r>"),
               EExceptionListeProprietes);
  std::string profond = "<r>", fin = "</r>";
  // 64 nested elements plus the root make 65 levels, one too many, as in the TLV form.
  for (int i = 0; i < 64; ++i) profond += "<Proprietes nom=\"p\">", fin = "</Proprietes>" + fin;
  EXPECT_THROW((void)LireXmlProprietes(profond + fin), EExceptionSauvegardeurXML);
}

}  // namespace
}  // namespace brevanor
