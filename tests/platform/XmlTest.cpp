#include <gtest/gtest.h>

#include <string>

#include "platform/Xml.h"

using namespace platform;

// Texts, attribute values and names that XML 1.0 cannot hold as they are: control
// characters, NUL (which once cut the text), invalid UTF-8, markup characters. The written
// document is always well-formed, and what it can hold is kept.
TEST(Xml, TheWrittenDocumentIsAlwaysWellFormed) {
  const std::string difficiles[] = {
      std::string("avant\0après", 12), "\x01\x08\x0B\x0C\x1F", "\xC0\xAF\xFF\xED\xA0\x80", "\xEF\xBF\xBE",
      "<&>\"'", "]]>", "\t\r\n", "é€\U0001F600", "",
  };
  for (const std::string& t : difficiles) {
    TDocumentXml doc;
    TElementXml racine = doc.Racine("racine");
    racine.SetAttribut("a", t);
    racine.AjouterEnfant("texte").SetTexte(t);
    racine.AjouterEnfant(t.empty() ? "1" : t).SetAttribut(t.empty() ? "-" : t, t);
    const std::string xml = doc.EnTexte();
    EXPECT_TRUE(EstXmlBienForme(xml)) << xml;
  }
  TDocumentXml doc;
  TElementXml e = doc.Racine("r").AjouterEnfant("t");
  e.SetTexte(std::string("avant\0après <&>", 17));
  e.SetAttribut("v", "a\x01" "b");
  const std::string xml = doc.EnTexte();
  EXPECT_NE(xml.find("avant\uFFFDaprès &lt;&amp;&gt;"), std::string::npos) << xml;  // not cut at NUL
  EXPECT_NE(xml.find("v=\"a\uFFFDb\""), std::string::npos) << xml;
  EXPECT_EQ(doc.Racine("autre").AjouterEnfant("1 a:b").Nom(), "_1_a_b");
  EXPECT_EQ(doc.Racine("autre").AjouterEnfant("élève-2").Nom(), "élève-2");
}

// A document written in Latin-1: its declaration names the encoding and says standalone, the
// accented letters are single bytes, a character outside Latin-1 is a character reference,
// and the text reads back to the same UTF-8.
TEST(Xml, WrittenInLatin1ReadsBackTheSame) {
  TDocumentXml doc;
  doc.SetAutonome(true);
  doc.Racine("r").AjouterEnfant("t").SetTexte("élève œ €");
  const std::string xml = doc.EnTexte("ISO-8859-1");
  EXPECT_NE(xml.find("encoding=\"ISO-8859-1\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("standalone=\"yes\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("\xE9l\xE8ve"), std::string::npos) << xml;
  EXPECT_NE(xml.find("&#339;"), std::string::npos) << xml;
  EXPECT_NE(xml.find("&#8364;"), std::string::npos) << xml;
  TDocumentXml lu;
  lu.Charger(xml);
  EXPECT_EQ(lu.Racine().Enfants().at(0).Texte().value_or(""), "élève œ €");
  EXPECT_THROW((void)doc.EnTexte("pas-un-encodage"), EErreurXml);
}
