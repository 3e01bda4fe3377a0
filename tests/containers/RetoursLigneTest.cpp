#include <gtest/gtest.h>

#include "containers/RetoursLigne.h"

using namespace brevanor;

TEST(RetoursLigne, EveryLineEndBecomesOneOfTheKind) {
  const std::string texte = "a\rb\nc\r\nd";
  const char* attendus[] = {"a\r\nb\r\nc\r\nd", "a\nb\nc\nd", "a\rb\rc\rd", "a<BR/>b<BR/>c<BR/>d", "a\\nb\\nc\\nd"};
  for (TypeRetourLigne t = 0; t < NombreTypesRetourLigne; ++t) EXPECT_EQ(ConvertirRetoursLigne(texte, t), attendus[t]) << int(t);
  // A line feed before a carriage return is two line ends.
  EXPECT_EQ(ConvertirRetoursLigne("a\n\rb", 3), "a<BR/><BR/>b");
  EXPECT_EQ(ConvertirRetoursLigne(texte, 5), "");
}

TEST(RetoursLigne, SeparatorTexts) {
  EXPECT_EQ(TexteRetourLigne(0), "\r\n");
  EXPECT_EQ(TexteRetourLigne(3), "BR");
  EXPECT_EQ(TexteRetourLigne(4), "\\n");
  EXPECT_EQ(TexteRetourLigne(9), "");
}

TEST(RetoursLigne, CuttingLines) {
  struct Cas { const char* texte; int largeur; const char* attendu; } cas[] = {
      {"abc def ghi", 5, "abc \r\ndef \r\nghi"},
      {"abcdefgh", 3, "abc\r\ndef\r\ngh"},
      {"abc", 3, "abc"},
      // Existing lines are kept; only those longer than the width are cut.
      {"ab\r\ncdefg hij\r\nk", 5, "ab\r\ncdefg\r\n hij\r\nk"},
      {"a b\r\ncd", 20, "a b\r\ncd"},
      // Widths count characters, not bytes.
      {"éééé éé", 3, "ééé\r\né \r\néé"},
      // A width of 0 or less leaves the text as it is.
      {"abc def", 0, "abc def"},
      {"abc def", -3, "abc def"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperLignesSelonType(c.texte, c.largeur, 0), c.attendu) << c.texte;
  EXPECT_EQ(CouperLignes("abcdef", "", 4), "abcdef");  // no separator: cut without one
}

TEST(RetoursLigne, CountingOverlapsToo) {
  EXPECT_EQ(CompterRetoursLigne("a\r\nb\r\n", 0), 2);
  EXPECT_EQ(CompterRetoursLigne("a\r\nb\r\n", 1), 2);
  EXPECT_EQ(CompterRetoursLigne("BRBR", 3), 2);
  EXPECT_EQ(CompterRetoursLigne("x", 0), 0);
  EXPECT_EQ(CompterRetoursLigne("a\nb", 7), 0);
}
