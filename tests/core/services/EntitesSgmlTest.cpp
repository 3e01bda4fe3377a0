#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/EntitesSgml.h"
#include "platform/Texte.h"

using namespace brevanor;

namespace {

// The message of the conversion error the call raises, or "(rien)".
template <class F>
std::string MessageErreur(F f) {
  try {
    f();
  } catch (const platform::EConvertError& e) {
    return e.what();
  }
  return "(rien)";
}

}  // namespace

TEST(EntitesSgml, TablesHoldXmlAndTheWholeHtmlSet) {
  TPossede<TEntitesSgml> xml = CreerPossede<TEntitesSgml>();
  TPossede<TEntitesHtml> html = CreerPossede<TEntitesHtml>();
  EXPECT_EQ(xml->GetNombre(), 4);
  EXPECT_EQ(html->GetNombre(), 252);
  EXPECT_EQ(xml->Valeur(38), "&amp;");
  EXPECT_EQ(xml->Valeur(233), "");
  for (const auto& [code, nom] : std::vector<std::pair<std::uint32_t, std::string>>{
           {34, "&quot;"}, {160, "&nbsp;"}, {255, "&yuml;"}, {338, "&OElig;"}, {376, "&Yuml;"}, {402, "&fnof;"},
           {913, "&Alpha;"}, {982, "&piv;"}, {8364, "&euro;"}, {8592, "&larr;"}, {9830, "&diams;"}}) {
    EXPECT_EQ(html->Valeur(code), nom);
    std::uint32_t retour = 0;
    ASSERT_TRUE(html->CleDeValeur(nom, retour)) << nom;
    EXPECT_EQ(retour, code);
  }
  EXPECT_EQ(EntitesHtmlParDefaut(), EntitesHtmlParDefaut());
}

TEST(EntitesSgml, NamedAndNumberedEntities) {
  TPossede<TEntitesHtml> html = CreerPossede<TEntitesHtml>();
  EXPECT_EQ(html->VersNumeriques("a &lt; b"), "a &#60; b");
  EXPECT_EQ(html->VersNumeriques("&eacute;t&#233; &#x41; &euro;"), "&#233;t&#233; &#x41; &#8364;");
  EXPECT_EQ(html->VersNumeriques("sans entité"), "sans entité");
  EXPECT_EQ(html->VersNommees("&#233;&#1234;"), "&eacute;&#1234;");
  EXPECT_EQ(html->VersNommees("x &#38; &#x26;&#$3C; &lt;"), "x &amp; &amp;&lt; &lt;");
  EXPECT_EQ(html->VersNommeesUnicode(u"é&#8364;"), u"é&euro;");

  EXPECT_EQ(MessageErreur([&] { html->VersNumeriques("a & b"); }),
            "Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3");
  // Positions count characters, not bytes.
  EXPECT_EQ(MessageErreur([&] { html->VersNommees("é &#1"); }),
            "Une entité n'est pas terminée dans la chaîne 'é &#1' à la position 3");
  EXPECT_EQ(MessageErreur([&] { html->VersNumeriques("x &foo; y"); }), "L'entité '&foo;' est inconnue");
  EXPECT_EQ(MessageErreur([&] { html->VersNumeriques("&#70000;"); }),
            "L'entité '&#70000;' est invalide, chaîne '&#70000;', position 1");
  for (const char* texte : {"&#;", "&#12a;", "&#-5;", "&#x;", "&#xFFFFF;", "&# 1;"}) {
    EXPECT_THROW(html->VersNumeriques(texte), platform::EConvertError) << texte;
    EXPECT_THROW(html->VersNommees(texte), platform::EConvertError) << texte;
  }
}

TEST(EntitesSgml, EscapeAndUnescape) {
  EXPECT_EQ(EchapperSgml("a \"b\" <c> & d", false), "a \"b\" &lt;c&gt; &amp; d");
  EXPECT_EQ(EchapperSgml("a \"b\"", true), "a &quot;b&quot;");
  EXPECT_EQ(DesechapperSgml("&amp;lt;"), "&lt;");
  EXPECT_EQ(DesechapperSgml("&lt;&gt;&quot;&eacute;"), "<>\"&eacute;");
  for (const char* texte : {"&amp;lt; <\"x\"> &&;", "&quot;&amp;gt;", ""})
    EXPECT_EQ(DesechapperSgml(EchapperSgml(texte, true)), texte);
}

TEST(FragmentSgml, EightBitFormHoldsAnEntityForEveryMissingCharacter) {
  TPossede<TEntitesHtml> html = CreerPossede<TEntitesHtml>();
  struct Cas {
    std::string utf8;
    std::int32_t page;
    std::string octets;
  };
  const std::vector<Cas> cas = {
      {"café &amp; thé", 1252, "caf\xE9 &amp; th\xE9"},
      {"café &amp; thé", CP_USASCII, "caf&eacute; &amp; th&eacute;"},
      {"Жé", 1252, "&#1046;\xE9"},
      {"€ Ж Ж", CP_USASCII, "&euro; &#1046; &#1046;"},
      {"😀", 1252, "&#55357;&#56832;"},
      {"café", CP_UTF8, "café"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.utf8 + " / " + std::to_string(c.page));
    TPossede<TFragmentSgml> f = CreerPossede<TFragmentSgml>(html.get());
    f->SetChaineUTF8(c.utf8);
    EXPECT_EQ(f->GetChaine(c.page), c.octets);
    // And back: the 8-bit form set in that code page gives the characters themselves.
    TPossede<TFragmentSgml> g = CreerPossede<TFragmentSgml>(html.get());
    g->SetChaine(c.page, c.octets);
    EXPECT_EQ(g->GetChaineUTF8(), c.utf8);
  }

  TPossede<TFragmentSgml> f = CreerPossede<TFragmentSgml>(html.get());
  f->SetChaine(CP_USASCII, "caf&eacute; &amp; th&#233; &#65;&#x3C;");
  EXPECT_EQ(f->GetChaineUTF8(), "café &amp; thé &#65;&lt;");
  EXPECT_EQ(f->GetTexteUTF8(), "café & thé &#65;<");
  EXPECT_EQ(f->GetTexte(1252), "caf\xE9 & th\xE9 &#65;<");

  // Without a table of its own, a fragment uses the shared one.
  TPossede<TFragmentSgml> sansTable = CreerPossede<TFragmentSgml>();
  sansTable->SetChaineUTF8("Ж &lt;");
  EXPECT_EQ(sansTable->GetChaine(1252), "&#1046; &lt;");
}

TEST(FragmentSgml, MalformedTextRaisesAndLeavesTheFragmentAsItWas) {
  TPossede<TFragmentSgml> f = CreerPossede<TFragmentSgml>(EntitesHtmlParDefaut());
  f->SetChaine(1252, "a & b");
  EXPECT_THROW(f->GetChaineUTF8(), platform::EConvertError);
  EXPECT_EQ(f->GetEtat(), TChaineUnicode::EtatChaine);
  EXPECT_EQ(f->GetChaine(1252), "a & b");

  f->SetChaineUTF8("x &#99999; y");
  EXPECT_THROW(f->GetChaine(1252), platform::EConvertError);
  EXPECT_EQ(f->GetEtat(), TChaineUnicode::EtatUTF8);
  EXPECT_EQ(f->GetChaineUTF8(), "x &#99999; y");
}

TEST(NoeudTexteSgml, PlainTextIsEscaped) {
  TPossede<TEntitesHtml> html = CreerPossede<TEntitesHtml>();
  TPossede<TNoeudTexteSgml> n = CreerPossede<TNoeudTexteSgml>(html.get(), 0u);
  n->SetTexteUTF8("x < y & \"z\" €");
  EXPECT_EQ(n->GetChaineUTF8(), "x &lt; y &amp; \"z\" €");
  EXPECT_EQ(n->GetChaine(1252), "x &lt; y &amp; \"z\" \x80");
  EXPECT_EQ(n->GetChaine(CP_USASCII), "x &lt; y &amp; \"z\" &euro;");
  EXPECT_EQ(n->GetTexteUTF8(), "x < y & \"z\" €");

  TPossede<TNoeudTexteSgml> q = CreerPossede<TNoeudTexteSgml>(html.get(), 1u);
  q->SetTexte(1252, "\"\xE9\" <");
  EXPECT_EQ(q->GetChaine(1252), "&quot;\xE9&quot; &lt;");
  EXPECT_EQ(q->GetChaineUTF8(), "&quot;é&quot; &lt;");
  EXPECT_EQ(q->GetTexte(1252), "\"\xE9\" <");
}
