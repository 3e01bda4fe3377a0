/*
 * Checks the reader and writer of the form text format: values of different kinds, nested objects,
 * errors with their line, and size bounds. LireTexteFiche builds a whole TObjetFiche or throws
 * EErreurTexteFiche, EcrireTexteFiche turns the object back into text, and TitreTexteFiche looks
 * for the title alone and answers with an optional instead of throwing. One sample text serves
 * both the full reading and the title search.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/kit/models/TexteFiche.h"

namespace brevanor {
namespace {

// Mixes both line endings on purpose. A doubled quote stands for one quote, #233 gives é by its
// character code, and + continues a text on the next line.
const char* const texteFicheExemple =
    "object TraductionAide: TBVTraductionEditeur\r\n"
    "  Titre = 'Aide de l''emploi du temps'#32#233't'#233\n"
    "  TexteRiche = '<p>Premi'#232're</p>' +\n"
    "    '<p>Seconde</p>'\n"
    "\n"
    "  LargeurEditeur = -400\n"
    "  Aide.Possible = True\n"
    "  Confirmation.Boutons = [BVBCancel, BVBOK]\n"
    "  Aucun.Boutons = []\n"
    "  object Enfant: TBVFrame\n"
    "    Width = 3\n"
    "  end\n"
    "end\n";

TEST(TexteFiche, ReadsEveryKindOfValueAndNestedObjects) {
  const TObjetFiche o = LireTexteFiche(texteFicheExemple);
  EXPECT_EQ(o.Nom, "TraductionAide");
  EXPECT_EQ(o.Classe, "TBVTraductionEditeur");
  // Six and not seven: Width belongs to the nested object.
  ASSERT_EQ(o.Proprietes.size(), 6u);
  EXPECT_EQ(o.Proprietes[0].Valeur.Texte, "Aide de l'emploi du temps été");
  EXPECT_EQ(o.Proprietes[1].Valeur.Texte, "<p>Première</p><p>Seconde</p>");
  EXPECT_EQ(o.Proprietes[2].Valeur.Entier, -400);
  EXPECT_EQ(o.Proprietes[2].Ligne, 6);
  EXPECT_EQ(o.Proprietes[3].Nom, "Aide.Possible");
  EXPECT_EQ(o.Proprietes[3].Valeur.Genre, TGenreValeurFiche::Identifiant);
  EXPECT_EQ(o.Proprietes[4].Valeur.Membres, (std::vector<std::string>{"BVBCancel", "BVBOK"}));
  EXPECT_TRUE(o.Proprietes[5].Valeur.Membres.empty());
  ASSERT_EQ(o.Enfants.size(), 1u);
  EXPECT_EQ(o.Enfants[0].Proprietes[0].Valeur.Entier, 3);
  // What is written reads back the same, long texts cut into runs.
  TObjetFiche long_ = o;
  // Long enough to be cut, and ending with a quote, an accented letter and a line break, so that
  // escaping is tried along with the cutting.
  long_.Proprietes[1].Valeur.Texte = std::string(200, 'x') + "'é\n";
  EXPECT_EQ(LireTexteFiche(EcrireTexteFiche(long_)), long_);
}

TEST(TexteFiche, MalformedTextsRaiseWithTheirLine) {
  struct Cas {
    std::string texte;
    int ligne;
  };
  const std::string entete = "object A: B\n";
  const Cas cas[] = {
      {"", 0},
      {"  Titre = 'x'\n", 1},
      {entete + "  Titre = 'x\nend\n", 2},              // run not closed
      {entete + "  Titre = 'x' +\n", 3},                 // continuation missing
      {entete + "  Titre = 'x' +\n  Largeur = 1\nend", 3},
      {entete + "  Titre = #0\nend", 2},
      {entete + "  Titre = #1114112\nend", 2},
      {entete + "  Titre = #55296\nend", 2},
      {entete + "  N = 2147483648\nend", 2},
      {entete + "  N = {00}\nend", 2},
      {entete + "  N = [A B]\nend", 2},
      {entete + "  N 1\nend", 2},
      {entete + "  N = 1\n", 3},                          // end missing
      {entete + "end\nobject C: D\nend\n", 3},            // a second object
      {entete + "end x\n", 2},
  };
  for (const Cas& c : cas) {
    try {
      (void)LireTexteFiche(c.texte);
      // Reached only when a malformed text was accepted, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.texte;
    } catch (const EErreurTexteFiche& e) {
      EXPECT_EQ(e.Ligne, c.ligne) << c.texte << " : " << e.what();
    }
  }
}

TEST(TexteFiche, BoundsOnLinesLengthNestingAndSets) {
  std::string imbrique;
  for (std::size_t i = 0; i < ProfondeurMaxTexteFiche + 1; ++i) imbrique += "object A: B\n";
  // As many ends as objects, so the nesting depth is the only thing wrong with the text.
  for (std::size_t i = 0; i < ProfondeurMaxTexteFiche + 1; ++i) imbrique += "end\n";
  EXPECT_THROW((void)LireTexteFiche(imbrique), EErreurTexteFiche);
  EXPECT_THROW((void)LireTexteFiche("object A: B\n  T = '" + std::string(LongueurMaxLigneFiche, 'x') + "'\nend"),
               EErreurTexteFiche);
  EXPECT_THROW((void)LireTexteFiche(std::string(LignesMaxTexteFiche + 1, '\n')), EErreurTexteFiche);
  std::string ensemble = "object A: B\n  E = [X";
  // With the X already written, the loop gives one member more than the bound.
  for (std::size_t i = 0; i < MembresMaxEnsembleFiche; ++i) ensemble += ", X";
  EXPECT_THROW((void)LireTexteFiche(ensemble + "]\nend"), EErreurTexteFiche);
}

TEST(TexteFiche, TitleFoundWithoutReadingTheObject) {
  EXPECT_EQ(TitreTexteFiche(texteFicheExemple), "Aide de l'emploi du temps été");
  // The title is returned although a later line is malformed, since the search does not need the
  // rest to be valid.
  EXPECT_EQ(TitreTexteFiche("object A: B\n  Titre = 'a' +\n  'b'\n  N = {bad}\n"), "ab");
  // Deeper indentation marks a property that is not the object's own, so it is not taken as the
  // title.
  EXPECT_EQ(TitreTexteFiche("object A: B\n    Titre = 'interieur'\n"), std::nullopt);
  EXPECT_EQ(TitreTexteFiche("object A: B\n  Titre = 'non fermé\n"), std::nullopt);
}

}  // namespace
}  // namespace brevanor
