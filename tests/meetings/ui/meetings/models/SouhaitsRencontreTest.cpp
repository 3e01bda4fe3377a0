// The wishes display's rules: the columns and level titles of each layout for the people
// selected, and the quick entry over meetings made by the orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/SouhaitsRencontre.h"
#include "meetings/ui/meetings/models/DesideratasRencontre.h"
#include "model/courses/ProceduresClasse.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor::test {
namespace {

// Looks the name up in the column list the layout gives. The list is held in a local so that the
// search and end() work on the same container; the comparison is by text, so a misspelt name
// counts as a hidden column.
bool Montre(const TDispositionSouhaitsRencontre& d, std::string_view colonne) {
  const auto c = ColonnesSouhaitsRencontre(d);
  return std::ranges::find(c, colonne) != c.end();
}

// The second argument of DispositionSouhaitsRencontre is the number of people selected. Going from
// 1 to 2 brings in the column naming them and swaps the long level titles for the short ones.
TEST(SouhaitsRencontre, OneTeacherHidesTheTeacherColumnWithLongTitlesTwoShowItWithShortOnes) {
  const auto un = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 1);
  EXPECT_TRUE(un.Professeur);
  EXPECT_FALSE(Montre(un, "ColNomProfesseur"));
  EXPECT_TRUE(Montre(un, "ColVoeuEleve"));
  EXPECT_STREQ(CleTitreNiveauSouhait(0, un), "FicAffDesideratasRencontreFacultative");
  const auto deux = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 2);
  EXPECT_TRUE(Montre(deux, "ColNomProfesseur"));
  EXPECT_STREQ(CleTitreNiveauSouhait(2, deux), "FicAffDesideratasRencontreInd");
  // The family layout: one student shows neither the student nor the guardians column; one
  // guardian shows the student; two students show both, with the short titles.
  const auto eleve = DispositionSouhaitsRencontre(GenreElevesRencontre, 1);
  EXPECT_FALSE(eleve.Professeur);
  // Both columns must be missing: a single one shown makes the || true and fails the check.
  EXPECT_FALSE(Montre(eleve, "ColNomEleve") || Montre(eleve, "ColResponsable"));
  EXPECT_TRUE(Montre(eleve, "ColVoeuProfesseur") && Montre(eleve, "ColNomProfesseur"));
  EXPECT_TRUE(Montre(DispositionSouhaitsRencontre(GenreResponsablesRencontre, 1), "ColNomEleve"));
  const auto eleves = DispositionSouhaitsRencontre(GenreElevesRencontre, 2);
  EXPECT_TRUE(Montre(eleves, "ColNomEleve") && Montre(eleves, "ColResponsable"));
  EXPECT_STREQ(CleTitreNiveauSouhait(3, eleves), "FicAffDesideratasRencontrePas");
  // Title levels run from 0 to 3; a level past the last gives a null key, not an empty string.
  EXPECT_EQ(CleTitreNiveauSouhait(4, eleves), nullptr);
}

// Asks for the title at one heading cell and checks the whole block it belongs to. With one
// teacher, row 0 of "ColResponsable" belongs to a title running on to "ColVoeuEleve" on row 0
// alone, while row 2 of "ColVoeuEleve" belongs to the title that fills rows 1 to 2.
TEST(SouhaitsRencontre, TheTitlesSpanTheirGroupsAndRows) {
  const auto professeur = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 1);
  const auto famille = DispositionSouhaitsRencontre(GenreResponsablesRencontre, 2);
  const struct {
    // Points at one of the two layouts declared just above, which outlive the table.
    const TDispositionSouhaitsRencontre* D;
    const char* Colonne;
    // The heading row asked about and the index of the last heading row, both counted from 0.
    int Ligne, Derniere;
    const char* Cle;
    // Expected extent of the title: its first and last column, then its first and last row, both
    // ends included.
    const char *Premiere, *Derniere2;
    int Debut, Fin;
  } cas[] = {
      {&professeur, "ColNomEleve", 0, 2, "FicAffDesideratasRencontreEleve", "ColNomEleve", "ColNomEleve", 0, 2},
      {&professeur, "ColResponsable", 0, 2, "FicAffDesideratasRencontreResponsables", "ColResponsable", "ColVoeuEleve", 0, 0},
      {&professeur, "ColVoeuEleve", 2, 2, "FicAffDesideratasRencontreDesiderata", "ColVoeuEleve", "ColVoeuEleve", 1, 2},
      {&professeur, "ColResponsable", 1, 1, "FicAffDesideratasRencontreNom", "ColResponsable", "ColResponsable", 1, 1},
      {&famille, "ColVoeuProfesseur", 0, 2, "FicAffDesideratasRencontreProfesseur", "ColNomProfesseur",
       "ColVoeuProfesseur", 0, 0},
      {&famille, "ColNomProfesseur", 1, 2, "FicAffDesideratasRencontreNom", "ColNomProfesseur", "ColNomProfesseur", 1, 2},
      {&professeur, "ColVoeuSouhaite", 0, 2, "FicAffDesideratasRencontreRencontre", "ColVoeuFacultatif",
       "ColVoeuIndispensable", 0, 0},
      {&professeur, "ColVoeuSouhaite", 1, 2, "FicAffDesideratasRencontreSouhaitee", "ColVoeuSouhaite", "ColVoeuSouhaite", 1, 1},
      {&famille, "ColVoeuSouhaite", 1, 2, "FicAffDesideratasRencontreSou", "ColVoeuSouhaite", "ColVoeuSouhaite", 1, 1},
      {&professeur, "ColVoeuPasRencontre", 1, 2, "FicAffDesideratasRencontrePasDe", "ColVoeuPasRencontre",
       "ColVoeuPasRencontre", 0, 1},
      {&professeur, "ColVoeuSouhaite", 2, 2, nullptr, "", "", 0, 0},  // the quick-entry row
      {&professeur, "ColVoeuPasRencontre", 2, 2, nullptr, "", "", 0, 0},
  };
  for (const auto& k : cas) {
    const TTitreSouhaits t = TitreSouhaits(*k.D, k.Colonne, k.Ligne, k.Derniere);
    const std::string ou = std::string(k.Colonne) + " " + std::to_string(k.Ligne);
    // Where no title is expected only the null key is checked; the empty names and zero rows of
    // those cases are fillers that nothing compares.
    if (k.Cle == nullptr) {
      EXPECT_EQ(t.Cle, nullptr) << ou;
      continue;
    }
    // A missing key ends the whole test here, so the cases after it are not run.
    ASSERT_NE(t.Cle, nullptr) << ou;
    EXPECT_STREQ(t.Cle, k.Cle) << ou;
    EXPECT_EQ(t.Premiere, k.Premiere) << ou;
    EXPECT_EQ(t.Derniere, k.Derniere2) << ou;
    EXPECT_EQ(t.LigneDebut, k.Debut) << ou;
    EXPECT_EQ(t.LigneFin, k.Fin) << ou;
  }
  // The no-meeting title's second line and colour; the long form with one teacher.
  const TTitreSouhaits pas = TitreSouhaits(professeur, "ColVoeuPasRencontre", 0, 2);
  EXPECT_STREQ(pas.Cle2, "FicAffDesideratasRencontreRencontre");
  EXPECT_EQ(pas.Niveau, VoeuAucuneRencontre);
  // With two guardians selected the second line of the title takes its short key as well.
  EXPECT_STREQ(TitreSouhaits(famille, "ColVoeuPasRencontre", 0, 2).Cle2, "FicAffDesideratasRencontreRenc");
}

// Adds nothing to the base fixture but gives these tests their own suite name. The block further
// down reopens the same unnamed namespace, so its test uses this class too.
class SouhaitsRencontreTest : public EssaiRencontres {};

// The arguments after the level are the listed meetings, the selected ones and the scope. The
// layout decides which side is written: VoeuProfesseur for the teacher layout, VoeuEleve for the
// family one.
TEST_F(SouhaitsRencontreTest, AQuickEntryWithoutSelectionAsksOnceAndChangesEveryListedMeeting) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::vector<std::uint32_t> listees = {Rencontre(s, Ecole.Eleves[0], p), Rencontre(s, Ecole.Eleves[1], p),
                                              Rencontre(s, Ecole.Eleves[2], p)};
  TEditionRencontres edition(Base, &Services);
  const auto professeur = DispositionSouhaitsRencontre(GenreProfesseursRencontre, 1);
  // The answer is set before the call because the entry asks its question while it runs. A refusal
  // must return false and leave the three meetings at VoeuSouhaite.
  Services.Reponse = false;
  EXPECT_FALSE(SaisieRapideSouhaits(edition, Services, professeur, VoeuIndispensable, listees, {}, 0));
  ASSERT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Services.Questions[0],
            TraduireOuCle("FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres"));
  for (const std::uint32_t n : listees) EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuSouhaite);
  Services.Reponse = true;
  // Emptied so that the count below covers the accepted call alone.
  Services.Questions.clear();
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, professeur, VoeuIndispensable, listees, {}, 0));
  EXPECT_EQ(Services.Questions.size(), 1u);
  for (const std::uint32_t n : listees) {
    EXPECT_EQ(ArticleRencontre(n).VoeuProfesseur, VoeuIndispensable) << n;
    EXPECT_EQ(ArticleRencontre(n).VoeuEleve, VoeuSouhaite) << "the other side unchanged";
  }
  // The family layout with a selection: the second scope is every listed meeting, the first
  // only the selected ones; no question of its own.
  const auto famille = DispositionSouhaitsRencontre(GenreElevesRencontre, 1);
  Services.Questions.clear();
  // Levels 0 and 3 run under the waiting window, the others directly.
  std::vector<std::string> patiences;
  // The wish read back as soon as the work returns, which shows that the change is made inside the
  // waiting window and not after it.
  std::vector<std::uint8_t> voeuxDansLaPatience;
  TDialoguesDonnees& dialogues = DialoguesDonnees(Contexte);
  // Stands in for the waiting window. It has to call travail itself, otherwise the wishes would
  // never be written. It captures locals of this test by reference, hence the reset further down.
  dialogues.ExecuterAvecPatience = [&](const std::string& titre, const std::function<void()>& travail) {
    patiences.push_back(titre);
    travail();
    voeuxDansLaPatience.push_back(ArticleRencontre(listees[1]).VoeuEleve);
  };
  // Scope 2 writes the selection alone: listees[1] changes and listees[0] keeps VoeuSouhaite.
  // Scope 1, in the next call, writes all three although one is selected.
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuFacultatif, listees, {listees[1]}, 2));
  EXPECT_EQ(ArticleRencontre(listees[1]).VoeuEleve, VoeuFacultatif);
  EXPECT_EQ(ArticleRencontre(listees[0]).VoeuEleve, VoeuSouhaite);
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuIndispensable, listees, {listees[1]}, 1));
  for (const std::uint32_t n : listees) EXPECT_EQ(ArticleRencontre(n).VoeuEleve, VoeuIndispensable) << n;
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuAucuneRencontre, listees, {listees[1]}, 2));
  EXPECT_TRUE(SaisieRapideSouhaits(edition, Services, famille, VoeuIndispensable, listees, {listees[1]}, 2));
  // Removed before patiences and voeuxDansLaPatience go out of scope, since the callback refers to
  // them.
  dialogues.ExecuterAvecPatience = nullptr;
  // Four entries were made, but only the VoeuFacultatif and VoeuAucuneRencontre ones went through
  // the window; the two VoeuIndispensable ones left no trace in it.
  EXPECT_EQ(patiences, std::vector<std::string>(2, TraduireOuCle("FicAffdesideratasrencontreTraitementEnCours")));
  EXPECT_EQ(voeuxDansLaPatience, (std::vector<std::uint8_t>{VoeuFacultatif, VoeuAucuneRencontre}));
  EXPECT_TRUE(Services.Questions.empty());
  // In consultation nothing changes.
  Services.Consulte = true;
  // The answer is still set to true, so the false returned here comes from the consultation and
  // not from a refused question.
  EXPECT_FALSE(SaisieRapideSouhaits(edition, Services, famille, VoeuFacultatif, listees, {}, 0));
  // The value left by the scope 1 call above.
  EXPECT_EQ(ArticleRencontre(listees[0]).VoeuEleve, VoeuIndispensable);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// Takes the line through its three forms, none, one and two main teachers, by naming them one
// after the other on the same class.
TEST_F(SouhaitsRencontreTest, TheMainTeacherLineNamesOneOrBothMainTeachersOfTheStudentsClass) {
  const std::uint32_t eleve = Ecole.Eleves[0];
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(Base, eleve);
  // The orders below need a real class, so a student without one ends the test here.
  ASSERT_NE(classe, 0u);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), "") << "no main teacher";
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, 0), "");
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classe, p0, false));
  // The expected name comes from the same formatting function, so the check holds whatever names
  // the base gives its teachers.
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), "professeur principal " + NomProfesseurRencontre(Base, p0, 5));
  // With true as last argument the second teacher joins the first instead of replacing it: both
  // names appear in the next text, p0 first.
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classe, p1, true));
  EXPECT_EQ(TexteProfesseursPrincipauxSouhaits(Base, eleve), " professeurs principaux " + NomProfesseurRencontre(Base, p0, 5) +
                                                                 " et " + NomProfesseurRencontre(Base, p1, 5));
}

}  // namespace
}  // namespace brevanor::test
