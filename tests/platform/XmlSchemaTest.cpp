/*
 * Builds schemas and documents from text and checks when a document is accepted or refused, either
 * by calling Valider on one already read or by turning on the validation that Charger then runs
 * itself. A refusal arrives as EErreurXml, with its Validation flag set when the schema is what
 * refused the content. The last test goes the other way: it edits a tree through element handles,
 * writes it out, reads the text back and validates it against the same schema constant.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/DossierEssai.h"
#include "platform/Xml.h"

using namespace platform;

namespace {

// Children must be qualified, so n counts only inside urn:essai, and xs:int is what makes "deux"
// or "x" invalid. The skipped anyAttribute lets r carry undeclared attributes, which the edition
// test needs for its a and p:b.
const char* const schemaEssaiNs =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:essai\"\n"
    "           xmlns=\"urn:essai\" elementFormDefault=\"qualified\">\n"
    "  <xs:element name=\"r\"><xs:complexType><xs:sequence>\n"
    "    <xs:element name=\"n\" type=\"xs:int\" maxOccurs=\"unbounded\"/>\n"
    "  </xs:sequence><xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:element>\n"
    "</xs:schema>";

}  // namespace

TEST(XmlSchema, ValidatesAndTellsTheFirstRefusal) {
  const TSchemaXml schema(schemaEssaiNs);
  EXPECT_EQ(schema.EspaceDeNomsCible(), "urn:essai");
  TDocumentXml doc;
  doc.Charger("<r xmlns=\"urn:essai\"><n>1</n><n>2</n></r>");
  EXPECT_NO_THROW(schema.Valider(doc));
  doc.Charger("<r xmlns=\"urn:essai\">\n<n>1</n>\n<n>deux</n></r>");
  try {
    schema.Valider(doc);
    FAIL();
  } catch (const EErreurXml& e) {
    EXPECT_TRUE(e.Validation);
    EXPECT_EQ(e.Ligne, 3);
    EXPECT_NE(e.Code, 0);
    EXPECT_NE(std::string(e.what()).find("deux"), std::string::npos) << e.what();
  }
  doc.Charger("<r><n>1</n></r>");  // no namespace: not the schema's element
  EXPECT_THROW(schema.Valider(doc), EErreurXml);
  EXPECT_EQ(TSchemaXml("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>").EspaceDeNomsCible(), "");
  // In turn: well-formed XML that is no schema, a global element declaration without a name, and
  // text that is not well-formed.
  for (const char* faux : {"<r/>", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>",
                           "<pas fini"})
    EXPECT_THROW(TSchemaXml{faux}, EErreurXml) << faux;
}

// A schema's includes are never loaded: a type it only finds there is unknown.
TEST(XmlSchema, IncludesAreNotLoaded) {
  const brevanor::test::TDossierEssai dossier;
  const std::string inclus = (dossier.Chemin / "types.xsd").string();
  // The included file is really written and defines t, so the refusal below cannot come from a
  // missing file.
  std::ofstream(inclus) << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                           "<xs:simpleType name=\"t\"><xs:restriction base=\"xs:int\"/></xs:simpleType></xs:schema>";
  const std::string avecInclusion = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:include schemaLocation=\"" +
                                    inclus + "\"/><xs:element name=\"r\" type=\"t\"/></xs:schema>";
  EXPECT_THROW(TSchemaXml{avecInclusion}, EErreurXml);
}

// With the validation on, reading refuses a document its schema refuses and leaves the
// document as it was; without a schema it refuses every text.
TEST(XmlSchema, ValidationWhileReading) {
  TDocumentXml doc;
  doc.Charger("<garde/>");
  doc.SetValidationALaLecture(true);
  // This text satisfies schemaEssaiNs; it is refused only because no schema is set yet.
  EXPECT_THROW(doc.Charger("<r xmlns=\"urn:essai\"><n>1</n></r>"), EErreurXml);
  doc.SetSchema(std::make_shared<const TSchemaXml>(schemaEssaiNs));
  try {
    doc.Charger("<r xmlns=\"urn:essai\"><n>x</n></r>");
    FAIL();
  } catch (const EErreurXml& e) {
    EXPECT_TRUE(e.Validation);
  }
  EXPECT_EQ(doc.Racine().Nom(), "garde");
  doc.Charger("<r xmlns=\"urn:essai\"><n>1</n></r>");
  EXPECT_EQ(doc.Racine().Nom(), "r");
  doc.SetValidationALaLecture(false);
  // The schema is still set and declares no autre, so this read succeeds only because the flag is
  // off.
  doc.Charger("<autre/>");
  EXPECT_EQ(doc.Racine().Nom(), "autre");
}

TEST(XmlEdition, NamespacesCountsRemovalAndDeclaration) {
  TDocumentXml doc;
  EXPECT_EQ(doc.Version(), "1.0");
  EXPECT_EQ(doc.Encodage(), "");
  doc.SetVersion("1.0");
  doc.SetEncodage("ISO-8859-1");
  EXPECT_EQ(doc.Encodage(), "ISO-8859-1");
  TElementXml r = doc.Racine("r");
  r.SetAttribut("a", "1");
  r.DeclarerEspaceDeNoms("", "urn:un");
  r.DeclarerEspaceDeNoms("", "urn:essai");  // the declaration takes the new address
  const char* xsi = "http://www.w3.org/2001/XMLSchema-instance";
  r.DeclarerEspaceDeNoms("xsi", xsi);
  r.SetAttributNs(xsi, "xsi:schemaLocation", "urn:essai s.xsd");
  EXPECT_EQ(r.AttributNs(xsi, "schemaLocation"), "urn:essai s.xsd");
  EXPECT_EQ(r.AttributNs("urn:autre", "schemaLocation"), std::nullopt);
  r.SetAttributNs("urn:p", "p:b", "2");  // declared with its prefix where no element above declares it
  EXPECT_EQ(r.AttributNs("urn:p", "b"), "2");
  // An unprefixed attribute is in no namespace, and urn:q has no declaration to borrow a prefix
  // from, so the call throws.
  EXPECT_THROW(r.SetAttributNs("urn:q", "b", "2"), std::logic_error);
  TElementXml n = r.AjouterEnfant("n");
  n.SetTexte("1");
  // The text form reads back in the declared namespace, whatever encoding the declaration says.
  const std::string texte = doc.EnTexte();
  EXPECT_NE(texte.find("xmlns=\"urn:essai\""), std::string::npos) << texte;
  EXPECT_EQ(texte.find("urn:un"), std::string::npos) << texte;
  TDocumentXml relu;
  relu.Charger(texte);
  EXPECT_NO_THROW(TSchemaXml(schemaEssaiNs).Valider(relu)) << texte;
  // Added only after the text was written: m is not in the schema and would make the round trip
  // above fail.
  r.AjouterEnfant("m").AjouterEnfant("k");
  EXPECT_EQ(r.NombreAttributs(), 3u);  // namespace declarations are no attributes
  EXPECT_EQ(r.NombreEnfants(), 2u);
  EXPECT_TRUE(n.SeulEnfantTexte());
  EXPECT_FALSE(r.SeulEnfantTexte());
  r.Enfants().at(1).Supprimer();
  EXPECT_EQ(r.NombreEnfants(), 1u);
  TElementXml autre = doc.NouvelleRacine("autre");
  EXPECT_EQ(doc.Racine().Nom(), "autre");
  EXPECT_EQ(autre.NombreEnfants(), 0u);
  relu.Charger("<r>\n  <e> </e>\n  <!-- c -->\n</r>");
  // NombreEnfants counts the comment that Enfants skips, so its result is no bound for indexing
  // Enfants.
  EXPECT_EQ(relu.Racine().NombreEnfants(), 2u);  // the element and the comment; blanks are none
  EXPECT_FALSE(relu.Racine().Enfants().at(0).SeulEnfantTexte());
  TElementXml nul;
  EXPECT_THROW(nul.Supprimer(), std::logic_error);
}
