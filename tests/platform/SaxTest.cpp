// The SAX reader over libxml2: the events a handler is told, and the bounds it keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Sax.h"

namespace platform {
namespace {

// Writes every event as a line; raises at the element named Leve.
struct TJournalSax : IContenuSax, IErreursSax {
  // Events with an empty body leave no line in the journal, so the expected lists say nothing
  // about them.
  void setDocumentLocator() override {}
  void startDocument() override { Lignes.push_back("debut"); }
  void endDocument() override { Lignes.push_back("fin"); }
  void startPrefixMapping(const std::string&, const std::string&) override {}
  void endPrefixMapping(const std::string&) override {}
  void startElement(const std::string& uri, const std::string& local, const std::string& qualifie,
                    const std::vector<TAttributSax>& attributs) override {
    // Raised before the line is added, so the element that raises leaves no trace in the journal.
    if (local == Leve) throw std::runtime_error("levée");
    // Local name, qualified name, then namespace; an element without a namespace ends with a
    // blank, as in "<r r ".
    std::string l = "<" + local + " " + qualifie + " " + uri;
    for (const auto& a : attributs) l += " " + a.NomLocal + "=" + a.Valeur;
    Lignes.push_back(l);
  }
  void endElement(const std::string&, const std::string& local, const std::string&) override {
    Lignes.push_back("/" + local);
  }
  // One line per call, which shows how the reader cuts a text into pieces.
  void characters(std::string_view texte) override { Lignes.push_back("'" + std::string(texte)); }
  void ignorableWhitespace(std::string_view) override {}
  void processingInstruction(const std::string& cible, const std::string&) override { Lignes.push_back("?" + cible); }
  void skippedEntity(const std::string& nom) override { Lignes.push_back("&" + nom); }
  void warning(const TErreurAnalyseSax&) override {}
  void error(const TErreurAnalyseSax&) override {}
  // Kept apart from the events, so a test can count the errors and read their line.
  void fatalError(const TErreurAnalyseSax& e) override { Fatales.push_back(e); }

  std::vector<std::string> Lignes;
  std::vector<TErreurAnalyseSax> Fatales;
  std::string Leve;
};

class Sax : public ::testing::Test {
 protected:
  // One journal receives both events and errors; a new reader and a new journal serve each test.
  void SetUp() override {
    lecteur->putContentHandler(&journal);
    lecteur->putErrorHandler(&journal);
  }
  std::unique_ptr<ILecteurSax> lecteur = CreerLecteurSaxXml();
  TJournalSax journal;
};

TEST_F(Sax, ElementsComeWithTheirLocalNamesAttributesAndTexts) {
  // A document in ISO-8859-1 gives its texts in UTF-8.
  lecteur->parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r xmlns:p=\"urn:x\"><p:e a=\"1\" p:b=\"\xE9\">"
                 "t&amp;u<?pi x?></p:e></r>");
  // The namespace declaration is not among the attributes, and "p:b" is listed by its local name.
  // The byte E9 arrives as a UTF-8 é, and the entity cuts "t&amp;u" into three texts.
  EXPECT_EQ(journal.Lignes, (std::vector<std::string>{"debut", "<r r ", "<e p:e urn:x a=1 b=é", "'t", "'&", "'u", "?pi",
                                                      "/e", "/r", "fin"}));
  EXPECT_TRUE(journal.Fatales.empty());
}

TEST_F(Sax, AFatalErrorIsToldOnceAndRaises) {
  // The closing tag does not match the open element. The handler is told and the caller also gets
  // an exception.
  EXPECT_THROW(lecteur->parse("<r><a></r>"), EErreurSax);
  ASSERT_EQ(journal.Fatales.size(), 1u);
  EXPECT_EQ(journal.Fatales[0].Ligne, 1);
  // An empty text is an error too, and the same reader serves again after a failure.
  EXPECT_THROW(lecteur->parse(""), EErreurSax);
}

TEST_F(Sax, AHandlersExceptionEndsTheReadingAndGoesOn) {
  journal.Leve = "b";
  // The handler's own exception crosses the reader and reaches the caller.
  EXPECT_THROW(lecteur->parse("<r><a/><b/><c/></r>"), std::runtime_error);
  // The end of "a" is the last event: neither "b" nor "c" nor the end of the document follows.
  EXPECT_EQ(journal.Lignes.back(), "/a");
}

TEST_F(Sax, ElementsNestAtMost256Levels) {
  std::string profond;
  for (int i = 0; i < 256; ++i) profond += "<a>";
  for (int i = 0; i < 256; ++i) profond += "</a>";
  // The deepest element is at level 256 and is accepted; one more around it makes 257 and is
  // refused.
  EXPECT_NO_THROW(lecteur->parse(profond));
  EXPECT_THROW(lecteur->parse("<a>" + profond + "</a>"), EErreurSax);
}

TEST_F(Sax, AFileAboveTheBoundIsRefusedBeforeReading) {
  // The process number keeps two runs at the same time from sharing the file.
  const std::filesystem::path chemin =
      std::filesystem::path(::testing::TempDir()) / ("brevanor-sax-" + std::to_string(::getpid()) + ".xml");
  { std::ofstream(chemin) << "<r/>"; }
  EXPECT_NO_THROW(lecteur->parseURL(chemin.string()));
  // Growing the file to one byte above the bound; the added bytes are zeros, so nothing large has
  // to be written here.
  std::filesystem::resize_file(chemin, static_cast<std::uintmax_t>(TailleMaxSax) + 1);
  journal.Lignes.clear();
  EXPECT_THROW(lecteur->parseURL(chemin.string()), EErreurSax);
  // Not even the start of the document was told, so the size is checked before any event.
  EXPECT_TRUE(journal.Lignes.empty());
  std::filesystem::remove(chemin);
  // A missing file raises the same exception as one that is too large.
  EXPECT_THROW(lecteur->parseURL(chemin.string()), EErreurSax);
}

}  // namespace
}  // namespace platform
