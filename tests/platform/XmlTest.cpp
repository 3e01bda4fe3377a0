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
