/*
 * Checks the XML helper: URL building, schema validation, file loading and small edits of a
 * document. The helper's methods answer with a TErreurStatut that is null on success, which the
 * tests take over in a TPossede so that it is released. The fixture writes its schemas to a
 * temporary folder, points the program's data folder there, and collects the traced lines so that
 * a test can compare an answer with its trace. Status 132 marks a file or document that is at
 * fault, and 68 an operation that could not be carried out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/DossierEssai.h"
#include "common/ServeurHttpLocal.h"
#include "core/objects/Trace.h"
#include "core/objects/Traduction.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Resultat.h"
#include "platform/LectureFichier.h"
#include "ui/kit/models/UtilitaireXML.h"

using namespace brevanor;

namespace {

// The elements are qualified, so a document without the urn:essai namespace does not match this
// schema by itself.
const char* const utilitaireSchemaNs =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:essai\"\n"
    "           xmlns=\"urn:essai\" elementFormDefault=\"qualified\">\n"
    "  <xs:element name=\"r\"><xs:complexType><xs:sequence>\n"
    "    <xs:element name=\"n\" type=\"xs:int\" maxOccurs=\"unbounded\"/>\n"
    "  </xs:sequence></xs:complexType></xs:element>\n"
    "</xs:schema>";
const char* const utilitaireSchemaSansNs =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <xs:element name=\"r\"><xs:complexType><xs:attribute name=\"v\" type=\"xs:int\"/></xs:complexType></xs:element>\n"
    "</xs:schema>";

// Turns the output parameter into a return value so that the encoding can be used inside an
// expectation.
std::string UtilitaireEncode(std::string_view texte) {
  std::string r;
  TUtilitaireXML::EncoderURL(texte, r);
  return r;
}

std::string UtilitaireURL(const std::string& chemin) {
  std::string r;
  TUtilitaireXML::CheminVersURL(chemin, r);
  return r;
}

// A folder of the test's own made the program's data folder, with the test schemas in it;
// the lines traced, and the answers owned.
class UtilitaireXMLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream is a temporary closed at the end of the statement, so the file is complete before
    // a test reads it.
    std::ofstream(Dossier.Chemin / "essai.xsd") << utilitaireSchemaNs;
    std::ofstream(Dossier.Chemin / "sansns.xsd") << utilitaireSchemaSansNs;
    // Well-formed XML but not a valid schema, because a top-level xs:element needs a name.
    std::ofstream(Dossier.Chemin / "faux.xsd") << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>"
                                                 "</xs:schema>";
    TImplChangementDeLangue::FixerRepertoireExecutable(Dossier.Texte());
    // The line end is cut off so that tests can compare plain texts.
    Traceur->SetSurEcriture([this](TCustomTraceur*, const std::string& ligne) {
      Lignes.push_back(ligne.ends_with("\r\n") ? ligne.substr(0, ligne.size() - 2) : ligne);
    });
  }
  // The folder is set through a static method and would outlast the fixture, so it is replaced
  // here, before the temporary folder object is destroyed.
  void TearDown() override { TImplChangementDeLangue::FixerRepertoireExecutable(""); }

  // The answer's status and text; 0 and empty for none.
  std::pair<int, std::string> Reponse(TErreurStatut* reponse) {
    // Takes ownership first, so the answer is released on both return paths.
    TPossede<TErreurStatut> r(reponse);
    if (!r) return {0, {}};
    return {r->GetStatut(), r->Message()};
  }
  std::string Ecrire(const std::string& nom, const std::string& contenu) {
    // Binary mode keeps the line breaks as written, which matters to the tests that expect a given
    // line number.
    std::ofstream(Dossier.Chemin / nom, std::ios::binary) << contenu;
    return (Dossier.Chemin / nom).string();
  }

  test::TDossierEssai Dossier;
  TPossede<TCustomTraceur> Traceur = CreerPossede<TCustomTraceur>();
  std::vector<std::string> Lignes;
};

}  // namespace

TEST(UtilitaireXMLUrl, EncodingAndFileUrls) {
  // Of the characters tried here, only letters and digits pass unchanged; the others become one
  // escape per UTF-8 byte, hence two for é.
  EXPECT_EQ(UtilitaireEncode("-"), "%2D");
  EXPECT_EQ(UtilitaireEncode("é"), "%C3%A9");
  EXPECT_EQ(UtilitaireEncode("aZ09 _."), "aZ09%20%5F%2E");
  // Backslashes become slashes and the drive keeps its colon. The dot before the extension is left
  // alone, while the next case shows a hyphen being escaped.
  EXPECT_EQ(UtilitaireURL("C:\\Program Files\\x\\schema.xsd"), "file:///C:/Program%20Files/x/schema.xsd");
  EXPECT_EQ(UtilitaireURL("/srv/b v/é-1/schema.xsd"), "file:///srv/b%20v/%C3%A9%2D1/schema.xsd");
  // The extension is the last part's; the full path of a relative name; no part left empty.
  EXPECT_EQ(UtilitaireURL("/a.xsd/b.xsd"), "file:///a%2Exsd/b.xsd");
  EXPECT_EQ(UtilitaireURL("//srv//x/../y"), "file:///srv/y");
  const std::string ici = std::filesystem::current_path().string();
  EXPECT_EQ(UtilitaireURL("s.xsd"), UtilitaireURL(ici + "/s.xsd"));
  // A name that leaves the data folder gives no path at all.
  EXPECT_EQ(TUtilitaireXML::CheminSchema("../s.xsd"), "");
  EXPECT_EQ(TUtilitaireXML::CheminSchema(".."), "");
}

TEST_F(UtilitaireXMLTest, AMissingSchemaLeavesTheDocumentAsItWas) {
  platform::TDocumentXml doc;
  doc.Charger("<r xmlns=\"urn:essai\"><n>1</n></r>");
  const std::string avant = doc.EnTexte();
  // The last name is the full path of a file that exists, and it is still reported as not found: a
  // schema is named relative to the data folder.
  for (const std::string nom : {std::string("absent.xsd"), std::string("../essai.xsd"), (Dossier.Chemin / "essai.xsd").string()}) {
    const auto [statut, texte] = Reponse(TUtilitaireXML::ValiderParSchema(doc, nom, Traceur.get()));
    EXPECT_EQ(statut, 132) << nom;
    // A match at position 0 means that the text starts with these words.
    EXPECT_EQ(texte.rfind("Le fichier ", 0), 0u) << texte;
    EXPECT_NE(texte.find("est introuvable."), std::string::npos) << texte;
    EXPECT_EQ(Lignes.back(), texte);
  }
  EXPECT_EQ(doc.EnTexte(), avant);
  EXPECT_EQ(doc.Schema(), nullptr);
}

// A copy is validated: with a target namespace the copy gets it as default namespace and a
// schema location made of the file URL; without one the name; the document given keeps its
// text; a schema location a document names is never fetched.
TEST_F(UtilitaireXMLTest, ValidatesACopyAgainstTheNamedSchema) {
  TServeurHttpLocal serveur({{"/essai.xsd", {200, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>"}}});
  // Needed for the last check on the server: if it were not running, an empty list of requests
  // would prove nothing.
  ASSERT_FALSE(serveur.Adresse().empty());
  platform::TDocumentXml doc;
  // This document has no namespace, so it can only match the schema through the default namespace
  // given to the copy.
  doc.Charger("<r><n>1</n><n>2</n></r>");
  const std::string avant = doc.EnTexte();
  EXPECT_EQ(Reponse(TUtilitaireXML::ValiderParSchema(doc, "essai.xsd", Traceur.get())).first, 0);
  std::string url;
  TUtilitaireXML::CheminVersURL((Dossier.Chemin / "essai.xsd").string(), url);
  EXPECT_EQ(Lignes.back(), "Validé par le schéma : urn:essai " + url);
  EXPECT_EQ(doc.EnTexte(), avant);
  doc.Charger("<r v=\"4\"/>");
  EXPECT_EQ(Reponse(TUtilitaireXML::ValiderParSchema(doc, "sansns.xsd", Traceur.get())).first, 0);
  // Without a target namespace the trace shows the bare schema name instead of a namespace and URL
  // pair.
  EXPECT_EQ(Lignes.back(), "Validé par le schéma : sansns.xsd");
  // The document's own reference to an outside schema is left to itself: not followed.
  doc.Charger("<r xmlns=\"urn:essai\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"urn:essai " +
              serveur.Adresse() + "/essai.xsd\">\n<n>1</n>\n<n>x</n>\n</r>");
  // Cleared so that the exact number of lines traced by the next call can be checked.
  Lignes.clear();
  const auto [statut, texte] = Reponse(TUtilitaireXML::ValiderParSchema(doc, "essai.xsd", Traceur.get()));
  EXPECT_EQ(statut, 132);
  // The wrong value is on the third line of the text given, and the declaration added to the copy
  // makes it the fourth.
  EXPECT_NE(texte.find("n'est pas conforme à son schéma"), std::string::npos) << texte;
  // The line is the copy's: its text starts with the declaration.
  EXPECT_NE(texte.find("(ligne 4)"), std::string::npos) << texte;
  ASSERT_EQ(Lignes.size(), 3u);
  EXPECT_EQ(Lignes[0], "Erreur ligne 4");
  EXPECT_EQ(Lignes[1].rfind("Raison ", 0), 0u);
  EXPECT_EQ(Lignes[2].rfind("Code ", 0), 0u);
  EXPECT_NE(Lignes[2], "Code 0 ");
  // The document pointed to this server in its schema location, so a single request would show
  // that the reference had been followed.
  EXPECT_TRUE(serveur.Demandes().empty());
  // A schema that does not read is the machinery's failure.
  Lignes.clear();
  const auto [statutFaux, texteFaux] = Reponse(TUtilitaireXML::ValiderParSchema(doc, "faux.xsd", Traceur.get()));
  EXPECT_EQ(statutFaux, 68);
  EXPECT_EQ(texteFaux, "Statut dans l'ajout du schema : EErreurXml");
  EXPECT_EQ(Lignes, std::vector<std::string>{"Le schéma n'a pas pu étre ajouté"});
}

TEST_F(UtilitaireXMLTest, AddingASchemaKeepsAReferenceThatNamesIt) {
  platform::TDocumentXml doc;
  doc.Charger("<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"sansns.xsd\"/>");
  const std::string avant = doc.EnTexte();
  // Unlike ValiderParSchema, this works on the document itself: the schema stays attached, but the
  // text is not changed because it already names it.
  EXPECT_EQ(Reponse(TUtilitaireXML::AjouterSchema(doc, "sansns.xsd")).first, 0);
  EXPECT_EQ(doc.EnTexte(), avant);
  ASSERT_NE(doc.Schema(), nullptr);
  // From here on Charger validates what it reads, so a value that is not an integer throws. After
  // InitialiserDocument the same text loads again.
  EXPECT_EQ(Reponse(TUtilitaireXML::InitialiserValidation(doc)).first, 0);
  EXPECT_THROW(doc.Charger("<r v=\"x\"/>"), platform::EErreurXml);
  EXPECT_EQ(Reponse(TUtilitaireXML::InitialiserDocument(doc)).first, 0);
  doc.Charger("<r v=\"x\"/>");
  platform::TDocumentXml vide;
  // Validation needs a schema to be attached first, and this document has none.
  EXPECT_EQ(Reponse(TUtilitaireXML::InitialiserValidation(vide)),
            std::make_pair(68, std::string("L'initialisation de la validation a échoué")));
  EXPECT_EQ(Reponse(TUtilitaireXML::AjouterSchema(vide, "sansns.xsd")).first, 68);  // no root
}

TEST_F(UtilitaireXMLTest, LoadingAFile) {
  platform::TDocumentXml doc;
  // A marker root: the loads that fail below must leave it in place, which is checked after the
  // third one.
  doc.Charger("<garde/>");
  const std::string absent = (Dossier.Chemin / "absent.xml").string();
  auto [statut, texte] = Reponse(TUtilitaireXML::ChargerDocument(absent, doc, Traceur.get()));
  EXPECT_EQ(statut, 132);
  EXPECT_EQ(texte, "Le fichier " + absent + " est introuvable.");
  EXPECT_EQ(Lignes, (std::vector<std::string>{texte, "L'initialisation du document a échoué"}));
  Lignes.clear();
  std::tie(statut, texte) = Reponse(TUtilitaireXML::ChargerDocument(Ecrire("mal.xml", "<r>\n<e>\n</r>"), doc, Traceur.get()));
  EXPECT_EQ(statut, 132);
  EXPECT_NE(texte.find("(ligne 3)"), std::string::npos) << texte;
  ASSERT_EQ(Lignes.size(), 3u);
  EXPECT_EQ(Lignes[0], "ErreurStatut ligne 3");
  EXPECT_EQ(Lignes[2], "Code 76 ");
  // A file above the bound is refused before it is read (a sparse file: nothing is written).
  const std::string gros = Ecrire("gros.xml", "<r/>");
  std::filesystem::resize_file(gros, static_cast<std::uintmax_t>(platform::TailleMaxFichierEntrant) + 1);
  Lignes.clear();
  std::tie(statut, texte) = Reponse(TUtilitaireXML::ChargerDocument(gros, doc, Traceur.get()));
  EXPECT_EQ(statut, 132);
  EXPECT_NE(texte.find("256 Mio"), std::string::npos) << texte;
  EXPECT_NE(texte.find("(ligne 0)"), std::string::npos) << texte;
  EXPECT_EQ(Lignes, std::vector<std::string>{texte});
  EXPECT_EQ(doc.Racine().Nom(), "garde");
  // A null tracer is accepted, and the successful load replaces the marker root.
  EXPECT_EQ(Reponse(TUtilitaireXML::ChargerDocument(Ecrire("bon.xml", "<r a=\"1\"/>"), doc, nullptr)).first, 0);
  EXPECT_EQ(TUtilitaireXML::LireAttribut(doc.Racine(), "a"), "1");
}

TEST(UtilitaireXMLEdition, ElementsRemovalAndCounts) {
  std::unique_ptr<platform::TDocumentXml> doc;
  TPossede<TErreurStatut> e(TUtilitaireXML::CreerDocument(doc));
  ASSERT_EQ(e, nullptr);
  ASSERT_NE(doc, nullptr);
  platform::TElementXml racine;
  TUtilitaireXML::CreerRacine(*doc, "r", "1.0", "ISO-8859-1", racine);
  EXPECT_EQ(doc->Encodage(), "ISO-8859-1");
  EXPECT_EQ(TPossede<TErreurStatut>(TUtilitaireXML::AjouterElement(racine, "e", "texte")), nullptr);
  EXPECT_EQ(racine.Enfants().at(0).Texte(), "texte");
  platform::TElementXml nul;
  // An element that refers to nothing cannot take a child; the message names the element that was
  // to be added.
  TPossede<TErreurStatut> refus(TUtilitaireXML::AjouterElement(nul, "f", "x"));
  ASSERT_NE(refus, nullptr);
  EXPECT_EQ(refus->Message(), "L'ajout de l'element f à échoué");
  EXPECT_EQ(refus->GetStatut(), 68);
  platform::TElementXml premier = racine.Enfants().at(0);
  // The handle passed is set to null along with the removal, so it cannot be used by mistake
  // afterwards, and a second removal is refused with 68.
  EXPECT_EQ(TPossede<TErreurStatut>(TUtilitaireXML::SupprimerNoeud(premier)), nullptr);
  EXPECT_TRUE(premier.EstNul());
  EXPECT_TRUE(racine.Enfants().empty());
  TPossede<TErreurStatut> suppression(TUtilitaireXML::SupprimerNoeud(premier));
  ASSERT_NE(suppression, nullptr);
  EXPECT_EQ(suppression->GetStatut(), 68);
  // An element holding a text and two attributes counts 2; a deeper one counts every level.
  platform::TDocumentXml lu;
  lu.Charger("<e a=\"1\" b=\"2\">t</e>");
  std::int64_t n = 0;
  TUtilitaireXML::CompterNoeuds(lu.Racine(), n);
  EXPECT_EQ(n, 2);
  lu.Charger("<r x=\"1\">\n  <a>t</a>\n  <b><c/><!-- d --></b>\n</r>");
  // The count is added to the value passed in, so a caller who wants a plain total must start from
  // zero.
  n = 10;
  TUtilitaireXML::CompterNoeuds(lu.Racine(), n);
  // The 1 is the attribute x, the first 2 are a and b, and the last 2 are c and the comment. The
  // root, the text t and the white space add nothing.
  EXPECT_EQ(n, 10 + 1 + 2 + 2);
}
