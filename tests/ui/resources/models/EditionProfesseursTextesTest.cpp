// The texts of the teacher deletions: the composed refusal, the question and the report.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/resources/models/EditionProfesseursTextes.h"

namespace brevanor::test {
namespace {

// Gives each key back as its own text, so an expected text is simply the key that was asked for.
const TTraductionAction Identite = [](std::string_view cle) { return std::string(cle); };

TEST(EditionProfesseursTextes, RefusalByCountsAndKinds) {
  const TTraductionAction tr = [](std::string_view cle) -> std::string {
    // Built once, since it is static. The std::less<> comparator lets find take the string_view
    // directly, without making a string.
    static const std::map<std::string, std::string, std::less<>> t{
        {"WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S", "%s: $1, $2"},
        {"WinAffProfesseurSuppressionImpossiblePlusieursProfesseursUnReferencement_DD", "%d sur %d: $1"},
        {"WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours", "cours"},
        {"WinAffProfesseurRefProfesseurParRencontre", "rencontres"}};
    const auto it = t.find(cle);
    if (it != t.end()) return it->second;
    // Another template: its key, then the places of its reasons.
    const std::string texte(cle);
    if (texte.find("DeuxReferencements") != std::string::npos) return texte + "[$1|$2]";
    if (texte.find("TroisReferencements") != std::string::npos) return texte + "[$1|$2|$3]";
    if (texte.find("UnReferencement") != std::string::npos) return texte + "[$1]";
    return texte;
  };
  // A set of reasons, one bit per kind, so several kinds combine with |.
  const TReferencesProfesseur cours = 1ull << RefProfesseurCours, rencontres = 1ull << RefProfesseurRencontres;
  // With nobody refused the text is empty, even though a name and a reason are given.
  EXPECT_EQ(RefusSuppressionProfesseurs(0, 3, "X", cours, tr), "");
  // Kinds in increasing order, whatever the order met.
  EXPECT_EQ(RefusSuppressionProfesseurs(1, 2, "Dupont Marc", rencontres | cours, tr), "Dupont Marc: cours, rencontres");
  // The total is refused plus others: 2 and 3 give "2 sur 5". With no others, the next case takes
  // the template for all teachers.
  EXPECT_EQ(RefusSuppressionProfesseurs(2, 3, "", cours, tr), "2 sur 5: cours");
  EXPECT_EQ(RefusSuppressionProfesseurs(2, 0, "", cours, tr),
            "WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement[cours]");
  // A kind without reason adds an empty one.
  EXPECT_EQ(RaisonRefusProfesseur(5, tr), "");
}

TEST(EditionProfesseursTextes, QuestionAndReportOfAMultiDeletion) {
  TypeMultiEditionListeProfesseurs m;
  // The texts are filled from the keys, then replaced by short ones; only Titre is read as filled.
  InitialiserTextesMultiEdition(m, Identite);
  m.ConfirmationUn = "un %s";
  m.ConfirmationPlusieurs = "plusieurs %d";
  m.ConfirmationAutres = "autres %d";
  m.ErreurUn = "erreur %s";
  m.ErreurPlusieurs = "erreurs %d";
  EXPECT_EQ(m.Titre, "WinAffProfesseurSuppressionImpossible");
  // Nothing left: the refusal as a notice under the title, always shown.
  m.Refus = "refus";
  TQuestionAction q = QuestionSuppressionProfesseurs(m, "");
  EXPECT_TRUE(q.Avis && q.Toujours);
  EXPECT_EQ(q.Titre, m.Titre);
  EXPECT_EQ(q.Texte, "refus");
  m.Refus.clear();
  // No teacher and no refusal: nothing is asked, even with true as second argument.
  EXPECT_FALSE(QuestionActionPosee(QuestionSuppressionProfesseurs(m, ""), true));
  // One teacher is named, several are counted. A refusal goes first, on its own line, and changes
  // the wording only for several: "plusieurs 2" becomes "autres 2", while "un Nom" stays.
  struct Cas {
    std::vector<std::uint32_t> professeurs;
    std::string refus, texte;
  } cas[] = {{{4}, "", "un Nom"}, {{4}, "refus", "refus\r\nun Nom"}, {{4, 5}, "", "plusieurs 2"},
             {{4, 5}, "refus", "refus\r\nautres 2"}};
  for (const Cas& c : cas) {
    m.Professeurs = c.professeurs;
    m.Refus = c.refus;
    q = QuestionSuppressionProfesseurs(m, "Nom");
    EXPECT_TRUE(q.Demander && q.Toujours && !q.Avis);
    EXPECT_EQ(q.Texte, c.texte);
  }
  m.Professeurs = {4};
  // m.Refus still holds "refus" from the last case, and the report leaves it out.
  EXPECT_EQ(AvisErreurSuppressionProfesseurs(m, "Nom").Texte, "erreur Nom");
  m.Professeurs = {4, 5, 6};
  EXPECT_EQ(AvisErreurSuppressionProfesseurs(m, "").Texte, "erreurs 3");
}

TEST(EditionProfesseursTextes, CellEntries) {
  // Choices run from 1 to 21, for 0 to 600 minutes. Outside them the result is -1, since 0 is a
  // valid duration.
  EXPECT_EQ(MinutesChoixMaxHeuresServices(1), 0);
  EXPECT_EQ(MinutesChoixMaxHeuresServices(21), 600);
  EXPECT_EQ(MinutesChoixMaxHeuresServices(0), -1);
  EXPECT_EQ(MinutesChoixMaxHeuresServices(22), -1);
  // Starts at 7 so that the 0 read from an empty text is seen to be written.
  std::uint32_t h = 7;
  EXPECT_TRUE(LireHeuresPremierePeriode("", h));
  EXPECT_EQ(h, 0u);
  EXPECT_TRUE(LireHeuresPremierePeriode("999", h));
  EXPECT_EQ(h, 999u);
  // 999 is the largest value accepted, and one letter refuses the whole text.
  EXPECT_FALSE(LireHeuresPremierePeriode("1000", h));
  EXPECT_FALSE(LireHeuresPremierePeriode("1a", h));
}

}  // namespace
}  // namespace brevanor::test
