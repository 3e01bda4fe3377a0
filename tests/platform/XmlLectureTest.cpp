#include <gtest/gtest.h>

#include <string>

#include "platform/Xml.h"

using namespace platform;

TEST(XmlLecture, ElementsAttributesAndTexts) {
  TDocumentXml doc;
  doc.Charger("<?xml version=\"1.0\"?>\n<p:r xmlns:p=\"urn:x\" a=\"1 &amp; &#233;\">\n  <!-- note -->\n"
              "  <e>texte &lt;b&gt;<![CDATA[ <c> ]]></e>\n  <vide/>\n  <p:f b=\"\"/>\n</p:r>");
  TElementXml r = doc.Racine();
  EXPECT_EQ(r.NomLocal(), "r");
  EXPECT_EQ(r.Attribut("a"), "1 & é");
  EXPECT_EQ(r.Attribut("absent"), std::nullopt);
  const auto enfants = r.Enfants();
  ASSERT_EQ(enfants.size(), 3u);  // the comment and the blanks are no elements
  EXPECT_EQ(enfants[0].Texte(), "texte <b> <c> ");
  EXPECT_EQ(enfants[1].Texte(), std::nullopt);
  EXPECT_EQ(enfants[2].NomLocal(), "f");
  EXPECT_EQ(enfants[2].Attribut("b"), "");
  EXPECT_TRUE(enfants[1].Enfants().empty());
  EXPECT_TRUE(TDocumentXml().Racine().EstNul());
}

// No network, no document type (so no entity of the document's own), nesting capped; a
// refused text leaves the document as it was.
TEST(XmlLecture, RefusedTexts) {
  const std::string rires = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"haha\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                            "<r v=\"&b;\">&b;</r>";
  const std::string externe = "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://exemple.invalid/r.dtd\"><r/>";
  std::string profond;
  for (int i = 0; i < 11; ++i) profond += "<e>";
  for (int i = 0; i < 11; ++i) profond += "</e>";
  TDocumentXml doc;
  doc.Charger("<garde/>");
  for (const std::string& texte : {rires, externe, std::string("<r><e></r>"), std::string(""), std::string("&amp;")})
    EXPECT_THROW(doc.Charger(texte), EErreurXml) << texte;
  EXPECT_THROW(doc.Charger(profond, 10), EErreurXml);
  EXPECT_EQ(doc.Racine().Nom(), "garde");
  doc.Charger(profond, 11);
  EXPECT_EQ(doc.Racine().Nom(), "e");
}
