#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <libxml/parser.h>

#include "common/DossierEssai.h"
#include "common/ServeurHttpLocal.h"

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

// No entity declared or called, nesting capped; a refused text leaves the document as it
// was.
TEST(XmlLecture, RefusedTexts) {
  const std::string rires = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"haha\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                            "<r v=\"&b;\">&b;</r>";
  const std::string inutilisee = "<!DOCTYPE r [<!ENTITY a \"haha\">]><r/>";
  const std::string parametre = "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY a 'x'>\"> %p;]><r/>";
  const std::string nonAnalysee = "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY a SYSTEM \"a\" NDATA n>]><r/>";
  const std::string appelee = "<!DOCTYPE r SYSTEM \"r.dtd\"><r>&a;</r>";
  const std::string appeleeAttribut = "<!DOCTYPE r SYSTEM \"r.dtd\"><r v=\"&a;\"/>";
  std::string profond;
  for (int i = 0; i < 11; ++i) profond += "<e>";
  for (int i = 0; i < 11; ++i) profond += "</e>";
  TDocumentXml doc;
  doc.Charger("<garde/>");
  for (const std::string& texte : {rires, inutilisee, parametre, nonAnalysee, appelee, appeleeAttribut,
                                   std::string("<r><e></r>"), std::string(""), std::string("&amp;")})
    EXPECT_THROW(doc.Charger(texte), EErreurXml) << texte;
  EXPECT_THROW(doc.Charger(profond, 10), EErreurXml);
  EXPECT_EQ(doc.Racine().Nom(), "garde");
  doc.Charger(profond, 11);
  EXPECT_EQ(doc.Racine().Nom(), "e");
}

// A malformed text is answered with the reader's reason, line and code.
TEST(XmlLecture, AParseErrorTellsItsLineAndCode) {
  TDocumentXml doc;
  try {
    doc.Charger("<r>\n<e>\n</r>");
    FAIL();
  } catch (const EErreurXml& e) {
    EXPECT_EQ(e.Ligne, 3);
    EXPECT_EQ(e.Code, XML_ERR_TAG_NAME_MISMATCH);
    EXPECT_NE(std::string(e.what()).find("mismatch"), std::string::npos) << e.what();
    EXPECT_FALSE(e.Validation);
  }
}

// A document type, as administration files carry one, is read with nothing loaded from it:
// neither its outside part (a local file, an address) nor the outside entities a document
// declares, which refuse the document.
TEST(XmlLecture, NothingIsLoadedFromOutsideTheText) {
  const brevanor::test::TDossierEssai dossier;
  const std::string dtd = (dossier.Chemin / "r.dtd").string(), secret = (dossier.Chemin / "secret.txt").string();
  std::ofstream(dtd) << "<!ATTLIST r a CDATA \"lu\"><!ENTITY e \"developpe\">";
  std::ofstream(secret) << "secret";
  TServeurHttpLocal serveur({{"/r.dtd", {200, "<!ATTLIST r a CDATA \"lu\">"}}, {"/x", {200, "secret"}}});
  ASSERT_FALSE(serveur.Adresse().empty());
  TDocumentXml doc;
  for (const std::string& systeme : {"file://" + dtd, dtd, serveur.Adresse() + "/r.dtd"}) {
    doc.Charger("<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"" + systeme + "\"><r><e>t</e></r>");
    EXPECT_EQ(doc.Racine().Nom(), "r");
    EXPECT_EQ(doc.Racine().Attribut("a"), std::nullopt) << systeme;  // the outside part was not read
    EXPECT_THROW(doc.Charger("<!DOCTYPE r SYSTEM \"" + systeme + "\"><r>&e;</r>"), EErreurXml) << systeme;
  }
  for (const std::string& entite : {"file://" + secret, secret, serveur.Adresse() + "/x"}) {
    EXPECT_THROW(doc.Charger("<!DOCTYPE r [<!ENTITY x SYSTEM \"" + entite + "\">]><r>&x;</r>"), EErreurXml);
    EXPECT_THROW(doc.Charger("<!DOCTYPE r [<!ENTITY % x SYSTEM \"" + entite + "\"> %x;]><r/>"), EErreurXml);
  }
  EXPECT_EQ(doc.Racine().Enfants().at(0).Texte(), "t");
  EXPECT_TRUE(serveur.Demandes().empty());
  // Whoever asks the library for an outside entity once a document was read gets nothing.
  xmlParserCtxtPtr contexte = xmlNewParserCtxt();
  EXPECT_EQ(xmlGetExternalEntityLoader()(secret.c_str(), nullptr, contexte), nullptr);
  EXPECT_EQ(xmlGetExternalEntityLoader()((serveur.Adresse() + "/x").c_str(), nullptr, contexte), nullptr);
  xmlFreeParserCtxt(contexte);
  EXPECT_TRUE(serveur.Demandes().empty());
  EXPECT_FALSE(EstXmlBienForme("<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret + "\">]><r>&x;</r>"));
}
