// The meeting session windows' rules over a product base: the sessions list, the session
// dialog, the chooser and the classes of a session.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"
#include "meetings/ui/meetings/models/DialogueSessionRencontre.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

using ModelesSessionsRencontre = EssaiRencontres;

// The message is followed through its states: no session at all, sessions but none current, then
// one current, where it is empty.
TEST_F(ModelesSessionsRencontre, TheMessageTellsWhetherSessionsExistAndWhetherOneIsCurrent) {
  EXPECT_TRUE(AucuneSessionRencontreUtilisable(Base));
  EXPECT_EQ(MessageAucuneSessionRencontre(Base), TraduireOuCle("FicAffRencontreAucuneSession"));
  // Built while the base holds no session, yet expected to list both below: the rows cannot be a
  // snapshot taken by the constructor.
  TModeleListeSessionsRencontre m(Base, &Services);
  // B is created before A so that number order and name order disagree. The declarators of one
  // declaration are initialised left to right, so the order is certain.
  const std::uint32_t b = Session("B"), a = Session("A");
  EXPECT_EQ(MessageAucuneSessionRencontre(Base), TraduireOuCle("FicAffRencontreAucuneSessionSelectionnee"));
  // Rows in the order of the numbers, not of the names.
  EXPECT_EQ(m.Sessions(), (std::vector<std::uint32_t>{b, a}));
  // A missing session is skipped: the first existing one becomes current with its copy.
  m.SelectionChangee({9999, a, b});
  EXPECT_EQ(m.SessionCourante(), a);
  // The missing 9999 is dropped from what the services receive too, while the order of the
  // selection is kept.
  EXPECT_EQ(Services.Selections.back(), (std::vector<std::uint32_t>{a, b})) << "every selected session is the genre's";
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, a), "A");
  // Times of day are minutes from midnight: 1020 is 17 x 60, five in the afternoon.
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.DebutSession, 1020);
  EXPECT_FALSE(AucuneSessionRencontreUtilisable(Base));
  EXPECT_EQ(MessageAucuneSessionRencontre(Base), "");
  EXPECT_EQ(m.TexteSession(a, "3"), TexteMinutes(1020));
  EXPECT_EQ(m.TexteSession(a, "5"), "5 mn");
  EXPECT_EQ(m.TexteSession(a, "6"), TraduireOuCle("WinAffSessionRencontreAnneeComplete"));
  // An empty selection has to clear the current number and the record copied in the context
  // together; otherwise readers of the copy would still see A's values.
  m.SelectionChangee({});
  EXPECT_EQ(m.SessionCourante(), 0u);
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.Libelle.Longueur, 0) << "the blank record";
}

TEST_F(ModelesSessionsRencontre, RenamingToAnotherSessionsNameBeepsAndKeepsTheName) {
  const std::uint32_t a = Session("Octobre"), b = Session("Mars");
  TModeleListeSessionsRencontre m(Base, &Services);
  m.SelectionChangee({a});
  // "mars" differs from the existing "Mars" by its case alone, so the clash must be found without
  // regard to case.
  EXPECT_FALSE(m.EditerNom(a, "mars"));
  EXPECT_EQ(Services.Bips, 1);
  EXPECT_EQ(Services.Messages, (std::vector<std::string>{TraduireOuCle("FicRessoNomDejaDansListe")}));
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, a), "Octobre");
  // The name lives in the stored session and in the context's copy, so both are checked after the
  // refusal; "Octobre" has 7 letters.
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.Libelle.Longueur, 7) << "the former name put back";
  // The spaces around the typed name are removed before it is stored, as the next check shows.
  EXPECT_TRUE(m.EditerNom(a, "  Novembre  "));
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, a), "Novembre");
  EXPECT_FALSE(m.EditerNom(b, "")) << "an empty text cancels";
  // In consultation nothing is edited.
  Services.Consulte = true;
  EXPECT_FALSE(m.EditerNom(b, "Avril"));
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, b), "Mars");
}

TEST_F(ModelesSessionsRencontre, ADayMustBeAnOpenSchoolDayThatIsNoHoliday) {
  const std::uint32_t s = Session("Octobre");
  TResultatParCode* r = nullptr;
  // Same first and last day: a holiday of one day, on the Monday after Lundi.
  ASSERT_TRUE(CreerJourFerieSansAmenagements(Base, Lundi + 7, Lundi + 7, &r));
  delete r;
  struct Cas {
    double Jour;
    const char* Message;  // none: accepted
  };
  // Counting from a Monday, + 2 is an open Wednesday, + 7 the holiday created above and + 6 a
  // Sunday. The holiday and the closed day have distinct messages, so each refusal shows which
  // rule was applied.
  const Cas cas[] = {
      {Lundi + 2, nullptr},
      {Lundi + 7, "FicListeSessionRencontreDateFerie"},
      {Lundi + 6, "FicListeSessionRencontreDateNeCorrespondPas"},
  };
  TModeleListeSessionsRencontre m(Base, &Services);
  for (const Cas& c : cas) {
    Services.Messages.clear();
    Services.Bips = 0;
    // Read again for each case because the accepted first row moves the session: the two refusals
    // after it must leave the day at Lundi + 2.
    const double avant = TSessionRencontre::GetJour(Base, s);
    EXPECT_EQ(m.EditerJour(s, c.Jour), c.Message == nullptr) << c.Jour - Lundi;
    EXPECT_EQ(std::floor(TSessionRencontre::GetJour(Base, s)), c.Message == nullptr ? c.Jour : avant);
    EXPECT_EQ(Services.Bips, c.Message == nullptr ? 0 : 1);
    if (c.Message != nullptr) {
      EXPECT_EQ(Services.Messages, (std::vector<std::string>{TraduireOuCle(c.Message)}));
    }
  }
  // The end of the year is floored so that the day tried is a whole number like the others.
  EXPECT_FALSE(m.EditerJour(s, std::floor(Grille.FinAnnee) + 3)) << "outside the school year";
}

TEST_F(ModelesSessionsRencontre, APauseAsksOnlyWhenRaisedPastAPlacedConflictAndCancelKeepsIt) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p = Ecole.Professeurs[0];
  // One teacher, two students: with meetings of 5 minutes the first ends at 1020 + 5 = 1025, just
  // when the second starts. No gap is left, so any pause for the teacher conflicts, while each
  // student's guardians have a single meeting.
  Rencontre(s, Ecole.Eleves[0], p, 1020);
  Rencontre(s, Ecole.Eleves[1], p, 1025);
  TModeleListeSessionsRencontre m(Base, &Services);
  // The guardians have no two meetings: raising their pause asks nothing.
  EXPECT_TRUE(m.ModifierPause(s, false, 10));
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_EQ(Article(s).DureeInterRencontresResponsables, 10);
  Services.ReponseAnnuler = TReponsePauseRencontres::Annuler;
  // The second argument tells whose pause changes: true for the teachers', false for the
  // guardians'.
  EXPECT_FALSE(m.ModifierPause(s, true, 10));
  EXPECT_EQ(Services.Questions.size(), 1u);
  EXPECT_EQ(Article(s).DureeInterRencontresProfesseurs, 0) << "Cancel keeps the old pause";
  // No is not Cancel: the new pause is stored and both meetings are kept, although they stand
  // closer than it allows.
  Services.ReponseAnnuler = TReponsePauseRencontres::Non;
  EXPECT_TRUE(m.ModifierPause(s, true, 10));
  EXPECT_EQ(Article(s).DureeInterRencontresProfesseurs, 10);
  EXPECT_EQ(TRencontre::RencontresDeSession(Base, s).size(), 2u);
  // Lowering never asks.
  EXPECT_TRUE(m.ModifierPause(s, true, 0));
  // Still the two questions of the Cancel and No attempts.
  EXPECT_EQ(Services.Questions.size(), 2u);
}

TEST_F(ModelesSessionsRencontre, DeletingAsksFirstAndDeletesOnlyTheSessionGiven) {
  const std::uint32_t a = Session("A"), b = Session("B");
  TModeleListeSessionsRencontre m(Base, &Services);
  // A comes first and so becomes current; B is selected with it to show that the deletion does not
  // spread to the rest of the selection.
  m.SelectionChangee({a, b});
  Services.Reponse = false;
  EXPECT_FALSE(m.Supprimer(a));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, a));
  Services.Reponse = true;
  EXPECT_TRUE(m.Supprimer(a));
  EXPECT_FALSE(TSessionRencontre::Existe(Base, a));
  EXPECT_TRUE(TSessionRencontre::Existe(Base, b));
  // With the current session deleted none is current: B does not take its place, even though it
  // was selected as well.
  EXPECT_EQ(m.SessionCourante(), 0u);
}

TEST_F(ModelesSessionsRencontre, TheDialogKeepsTimesOnFiveMinutesWithinTheDay) {
  struct Cas {
    std::int32_t Debut, Duree;  // typed, in this order
    std::int32_t DebutStocke, DureeStockee;
    bool DureeActive, DebutActif;
  };
  // A start goes down to the five minutes below (1023 gives 1020, though 1025 is nearer) and a
  // length goes up (121 gives 125, 29 gives 30). In the second row the session fills the 1440
  // minutes of the day, so its start has no room to move and is no longer editable.
  const Cas cas[] = {
      {1023, 121, 1020, 125, true, true},
      {0, 1440, 0, 1440, true, false},
      {1000, 29, 1000, 30, true, true},
  };
  for (const Cas& c : cas) {
    // A last argument of 0 opens the dialog on a new session; 1 and 2 open it on the current one.
    TModeleDialogueSessionRencontre d(Base, &Services, 0);
    d.SaisirDuree(30);
    // The start is typed before the final length because a length of 1440 fits only once the start
    // is 0.
    d.SaisirDebut(c.Debut);
    d.SaisirDuree(c.Duree);
    EXPECT_EQ(d.Fiche().DebutSession, c.DebutStocke) << c.Debut;
    EXPECT_EQ(d.Fiche().Duree, c.DureeStockee) << c.Debut;
    EXPECT_EQ(d.DureeActive(), c.DureeActive) << c.Debut;
    EXPECT_EQ(d.DebutActif(), c.DebutActif) << c.Debut;
  }
  // A stored session starting at 23:40 can last 20 minutes at most, its length not editable.
  ChoisirSessionRencontre(Base, Session("Tard", 1420, 20));
  // The dialog takes the current session, which is why "Tard" had to be chosen before it is built.
  TModeleDialogueSessionRencontre tard(Base, &Services, 2);
  EXPECT_FALSE(tard.DureeActive());
  // What is left before midnight: 1440 - 1420 = 20.
  EXPECT_EQ(tard.DureeMax(), 20);
  tard.SaisirDuree(60);
  EXPECT_EQ(tard.Fiche().Duree, 20);
  TModeleDialogueSessionRencontre d(Base, &Services, 0);
  // Unlike the session's times, a meeting's length is never brought to a valid value: 31 is
  // refused with a message, not lowered to 30, and the former 5 stays. 30 itself is accepted
  // below.
  for (const std::int32_t refusee : {2, 31}) {
    Services.Messages.clear();
    Services.Titres.clear();
    EXPECT_FALSE(d.SaisirDureeRencontre(refusee));
    EXPECT_EQ(Services.Messages, (std::vector<std::string>{TraduireOuCle("FicListeSessionRencontreinfosDuree")}));
    EXPECT_EQ(Services.Titres,
              (std::vector<std::string>{TraduireOuCle("FicListeSessionRencontreModificationImpossible")}));
    EXPECT_EQ(d.Fiche().DureeRencontre, 5);
  }
  EXPECT_TRUE(d.SaisirDureeRencontre(30));
  EXPECT_EQ(d.TexteDureeRencontre(), "30 mn");
}

TEST_F(ModelesSessionsRencontre, CreationShowsTheDefaultsAndTheNewSessionBecomesCurrent) {
  // Given times other than the defaults, and made current, so that 1020 and 120 in the new dialog
  // cannot have come from A.
  const std::uint32_t a = Session("A", 900, 60);
  TModeleListeSessionsRencontre liste(Base, &Services);
  liste.SelectionChangee({a});
  TModeleDialogueSessionRencontre d(Base, &Services, 0);
  EXPECT_EQ(d.Nom(), "");
  EXPECT_EQ(d.Fiche().DebutSession, 1020);
  EXPECT_EQ(d.Fiche().Duree, 120);
  // The name is still empty, so the dialog cannot be validated yet.
  EXPECT_FALSE(d.ValiderActif());
  d.ChoisirJour(Lundi);
  d.SaisirNom("a");
  // Equality, not a test of one flag: the taken name must be the only error, the chosen Monday
  // being accepted.
  EXPECT_EQ(d.Erreurs(), ErreurNomPris) << "names are unique whatever their case";
  EXPECT_FALSE(d.Valider());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicRessoNomDejaDansListe"));
  d.SaisirNom("Décembre");
  d.ChoisirJour(Lundi + 5);
  // The new name has cleared the first error; Lundi + 5, a Saturday, leaves the closed day alone.
  EXPECT_EQ(d.Erreurs(), ErreurJourFerme);
  EXPECT_FALSE(d.Valider());
  d.ChoisirJour(Lundi + 1);
  ASSERT_TRUE(d.Valider());
  // Validation moves the current session from A to the one just created, whose number SessionCreee
  // gives.
  EXPECT_EQ(SessionRencontreCourante(Base), d.SessionCreee());
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, d.SessionCreee()), "Décembre");
}

TEST_F(ModelesSessionsRencontre, ACancelledDialogLeavesNothingBehind) {
  const std::uint32_t a = Session("A");
  TModeleListeSessionsRencontre liste(Base, &Services);
  liste.SelectionChangee({a});
  {
    // Leaving this block destroys the dialog without a call to Valider, which is how a cancel is
    // played here.
    TModeleDialogueSessionRencontre d(Base, &Services, 1);
    d.SaisirNom("Tapé");
    d.SaisirDebut(900);
  }
  // The context's record is shared with the other windows, so the start typed as 900 must not have
  // reached it.
  EXPECT_EQ(ContexteRencontres(Base).FicheSessionRencontre.DebutSession, 1020);
  TModeleDialogueSessionRencontre d(Base, &Services, 2);
  EXPECT_EQ(d.Nom(), "A");
  EXPECT_EQ(d.Fiche().DebutSession, 1020);
  // Validated unchanged, nothing is applied.
  EXPECT_FALSE(d.Valider());
  EXPECT_TRUE(Services.Messages.empty());
}

TEST_F(ModelesSessionsRencontre, MovingTheStartOutOfTheFormerRangeAsksAndMovesThePlacedMeetings) {
  const std::uint32_t s = Session("A", 1020, 60);
  // Placed 10 minutes after the start of a session that runs from 1020 to 1080.
  const std::uint32_t n = Rencontre(s, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  TModeleListeSessionsRencontre liste(Base, &Services);
  liste.SelectionChangee({s});
  {
    // A range containing the former one asks nothing and moves nothing.
    TModeleDialogueSessionRencontre d(Base, &Services, 1);
    // The new range, 1000 to 1000 + 90 = 1090, covers the old 1020 to 1080, so the meeting at 1030
    // still fits where it is.
    d.SaisirDebut(1000);
    d.SaisirDuree(90);
    ASSERT_TRUE(d.Valider()) << (Services.Messages.empty() ? "" : Services.Messages[0]);
    EXPECT_TRUE(Services.Questions.empty());
    EXPECT_EQ(ArticleRencontre(n).Place, 1030u);
    EXPECT_EQ(Article(s).DebutSession, 1000);
  }
  {
    // Out of it: asked; No changes nothing and closes.
    Services.Reponse = false;
    TModeleDialogueSessionRencontre d(Base, &Services, 1);
    // The session now runs from 1000 to 1090, so a start at 1100 lies past its end.
    d.SaisirDebut(1100);
    EXPECT_FALSE(d.Valider());
    // Valider returns false for an error as well as for a No; Abandonnee tells the two apart, the
    // dialog closing only for the latter.
    EXPECT_TRUE(d.Abandonnee());
    EXPECT_EQ(Services.Questions.size(), 1u);
    EXPECT_EQ(Article(s).DebutSession, 1000);
  }
  Services.Reponse = true;
  // The move runs under the waiting window, the work done inside it.
  std::vector<std::string> patiences;
  // Filled inside the hook just after the work returns, so it shows the place while the waiting
  // window is still up, not after Valider.
  std::vector<std::uint32_t> placesDansLaPatience;
  TDialoguesDonnees& dialogues = DialoguesDonnees(Contexte);
  // The hook has to call the work it is given: the move happens in there, and a hook that only
  // noted the title would leave it undone.
  dialogues.ExecuterAvecPatience = [&](const std::string& titre, const std::function<void()>& travail) {
    patiences.push_back(titre);
    travail();
    placesDansLaPatience.push_back(ArticleRencontre(n).Place);
  };
  TModeleDialogueSessionRencontre d(Base, &Services, 1);
  d.SaisirDebut(1100);
  const bool valide = d.Valider();
  // The hook captures local variables by reference and sits in an object that belongs to the
  // context. It is removed before the ASSERT, which can leave the test at once and would otherwise
  // keep a hook pointing to dead variables; hence the result held in a variable.
  dialogues.ExecuterAvecPatience = nullptr;
  ASSERT_TRUE(valide) << Services.Messages.size() << " " << Services.Questions.size() << " "
                      << (Services.Messages.empty() ? "" : Services.Messages.back());
  EXPECT_EQ(Article(s).DebutSession, 1100);
  // The shift is counted from the start stored by the first block, 1000, not from the original
  // 1020: 1030 + (1100 - 1000) = 1130.
  EXPECT_EQ(ArticleRencontre(n).Place, 1130u) << "moved with the start";
  EXPECT_EQ(patiences, (std::vector<std::string>{TraduireOuCle("WinAffSessionRencontreTraitement")}));
  EXPECT_EQ(placesDansLaPatience, (std::vector<std::uint32_t>{1130u}));
}

TEST_F(ModelesSessionsRencontre, ARefusalMidwayRollsTheWholeValidationBack) {
  const std::uint32_t s = Session("A");
  TModeleListeSessionsRencontre liste(Base, &Services);
  liste.SelectionChangee({s});
  TModeleDialogueSessionRencontre d(Base, &Services, 1);
  // No session is called B yet, so the name raises no error while it is typed.
  d.SaisirNom("B");
  d.ChoisirJour(Lundi + 1);
  d.SaisirDebut(900);
  ASSERT_TRUE(d.SaisirDureeRencontre(10));
  // Another session takes the name meanwhile: the rename is refused after the checks.
  Session("B");
  const TypeSessionRencontre avant = Article(s);
  EXPECT_FALSE(d.Valider());
  ASSERT_EQ(Services.Messages.size(), 1u);
  // Name, day, start and meeting length were all changed in the dialog; each must be back to its
  // former value, whichever was applied before the refusal.
  const TypeSessionRencontre apres = Article(s);
  EXPECT_EQ(TSessionRencontre::GetLibelle(Base, s), "A");
  EXPECT_EQ(apres.Jour, avant.Jour);
  EXPECT_EQ(apres.DebutSession, 1020);
  EXPECT_EQ(apres.DureeRencontre, 5);
}

TEST_F(ModelesSessionsRencontre, ChoosingAnotherSessionResetsTheClassFilter) {
  const std::uint32_t a = Session("A"), b = Session("B");
  TModeleClassesSessionRencontre classes(Base, &Services);
  ChoisirSessionRencontre(Base, a);
  // Classes are added to the current session, so each session is chosen before its classes are
  // given: A gets two, B only the first.
  ASSERT_TRUE(classes.AjouterClasses({Ecole.Classes[0], Ecole.Classes[1]}));
  ChoisirSessionRencontre(Base, b);
  ASSERT_TRUE(classes.AjouterClasses({Ecole.Classes[0]}));
  ChoisirSessionRencontre(Base, a);
  TModeleChoixSessionRencontre m(Base, &Services);
  ASSERT_EQ(m.ItemsSessions().size(), 2u);
  EXPECT_EQ(m.ItemsSessions()[0], "A du " + TSessionRencontre::GetJourEnTexte(Base, a));
  EXPECT_EQ(m.SessionChoisie(), 0);
  // Entry 0 stands for all the classes, so A shows 1 + 2 entries and entry 1 is its first class.
  ASSERT_EQ(m.ItemsClasses().size(), 3u);
  EXPECT_EQ(m.ItemsClasses()[0], TraduireOuCle("FicChoixSessionRencontreToutesLesClasses"));
  EXPECT_TRUE(m.ChoisirClasse(1));
  EXPECT_EQ(ContexteRencontres(Base).ClasseRencontreCourante, Ecole.Classes[0]);
  // Choosing again what is already chosen must return false and refresh nothing, so the count is
  // taken before the two attempts.
  const int actualisations = Services.Actualisations;
  EXPECT_FALSE(m.ChoisirClasse(1));
  EXPECT_FALSE(m.ChoisirSession(0)) << "the current session";
  EXPECT_EQ(Services.Actualisations, actualisations);
  // The class also takes part in B; the filter is reset all the same.
  EXPECT_TRUE(m.ChoisirSession(1));
  EXPECT_EQ(SessionRencontreCourante(Base), b);
  EXPECT_EQ(ContexteRencontres(Base).ClasseRencontreCourante, 0u);
  EXPECT_EQ(m.ClasseChoisie(), 0);
  EXPECT_EQ(m.ItemsClasses().size(), 2u);
  // A choice made here is passed on as the genre's selection, just as one made in the sessions
  // list.
  EXPECT_EQ(Services.Selections.back(), (std::vector<std::uint32_t>{b}));
}

// A strip made on a meetings-tab display without a list (the table, the planning) refreshes only
// that display after a choice; one made elsewhere refreshes the list too.
TEST_F(ModelesSessionsRencontre, AChoiceRefreshesByTheRuleOfTheDisplayTheStripWasMadeOn) {
  const std::uint32_t a = Session("A");
  (void)Session("B");
  ChoisirSessionRencontre(Base, a);
  ASSERT_TRUE(TModeleClassesSessionRencontre(Base, &Services).AjouterClasses({Ecole.Classes[0]}));
  // Overrides only the two calls concerned: one answers whether the display has no list, the other
  // records how each refresh was asked for.
  struct : TServicesRencontresEssai {
    bool SansListe = false;
    std::vector<bool> Listes;
    bool AffichageRencontresSansListe() override { return SansListe; }
    void ActualiserAffichagesApresChoix(bool avecListe) override { Listes.push_back(avecListe); }
  } services;
  for (const bool sansListe : {true, false}) {
    // The previous round ended on B; without going back to A, choosing entry 1 would be no change
    // and return false.
    ChoisirSessionRencontre(Base, a);
    services.SansListe = sansListe;
    TModeleChoixSessionRencontre m(Base, &services);
    // Reversed after construction: a strip that asked again at each choice would record the
    // opposite value.
    services.SansListe = !sansListe;  // decided when the strip is made
    services.Listes.clear();
    ASSERT_TRUE(m.ChoisirClasse(1));
    ASSERT_TRUE(m.ChoisirSession(1));
    // One refresh for the class and one for the session, both with the same flag; the parentheses
    // build two equal elements.
    EXPECT_EQ(services.Listes, std::vector<bool>(2, !sansListe)) << sansListe;
  }
}

TEST_F(ModelesSessionsRencontre, AClassShowsItsMainTeachersTheSecondOnlyWhenThereIsOne) {
  const std::uint32_t s = Session("A");
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t c0 = Ecole.Classes[0], c1 = Ecole.Classes[1], c2 = Ecole.Classes[2];
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  // The last argument picks the place: false for the main teacher, true for the second.
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c0, p0, false));
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c0, p1, true));
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, c1, p0, false));
  TModeleClassesSessionRencontre m(Base, &Services);
  // Given in reverse so that the sorted order checked below cannot simply be the order of adding.
  ASSERT_TRUE(m.AjouterClasses({c2, c1, c0}));
  // Builds the expected text apart from the model; a teacher without civility gets no leading
  // space.
  const auto nom = [&](std::uint32_t p) {
    const std::string civilite = TAccesProfesseurs::GetCivilite(Base, p);
    return (civilite.empty() ? "" : civilite + " ") + TAccesProfesseurs::GetNom(Base, p);
  };
  EXPECT_EQ(m.TexteClasse(c0, "2"), nom(p0) + ", " + nom(p1));
  EXPECT_EQ(m.TexteClasse(c1, "2"), nom(p0));
  EXPECT_EQ(m.TexteClasse(c2, "2"), "");
  EXPECT_EQ(m.TexteClasse(c2, "1"), TAccesClasses::GetNom(Base, c2));
  // In name order.
  std::vector<std::string> noms;
  for (const std::uint32_t c : m.Classes()) noms.push_back(TAccesClasses::GetNom(Base, c));
  EXPECT_TRUE(std::ranges::is_sorted(noms));
  EXPECT_EQ(m.Titre(), "A - " + TraduireOuCle("FicAffListeClasseSessionRencontreClasseSession"));
}

TEST_F(ModelesSessionsRencontre, AddingClassesIsOneCommandAndMakesTheirMeetings) {
  const std::uint32_t s = Session("A");
  ChoisirSessionRencontre(Base, s);
  TModeleClassesSessionRencontre m(Base, &Services);
  // A refusal on the second class leaves the first one unlinked too.
  EXPECT_FALSE(m.AjouterClasses({Ecole.Classes[0], 999999}));
  // One message for the whole command, not one per class.
  EXPECT_EQ(Services.Messages.size(), 1u);
  EXPECT_TRUE(ClassesDeSessionRencontre(Base, s).empty());
  EXPECT_TRUE(TRencontre::RencontresDeSession(Base, s).empty());
  // Plays the user's answer in the class chooser, which Ajouter asks for through the services.
  Services.ClassesChoisies = {Ecole.Classes[0], Ecole.Classes[1]};
  ASSERT_TRUE(m.Ajouter());
  EXPECT_EQ(ClassesDeSessionRencontre(Base, s).size(), 2u);
  EXPECT_FALSE(TRencontre::RencontresDeSession(Base, s).empty()) << "the students meet their teachers";
  // Adding again a class already there updates it and keeps one link.
  ASSERT_TRUE(m.AjouterClasses({Ecole.Classes[0]}));
  // Classes[0] was already linked, so the count stays at 2 and does not become 3.
  EXPECT_EQ(ClassesDeSessionRencontre(Base, s).size(), 2u);
  Services.ClassesChoisies.clear();
  EXPECT_FALSE(m.Ajouter()) << "a cancelled chooser changes nothing";
}

TEST_F(ModelesSessionsRencontre, DeletingWithSeveralClassesSelectedRemovesOnlyTheFirst) {
  const std::uint32_t s = Session("A");
  ChoisirSessionRencontre(Base, s);
  TModeleClassesSessionRencontre m(Base, &Services);
  ASSERT_TRUE(m.AjouterClasses({Ecole.Classes[0], Ecole.Classes[1]}));
  const std::size_t rencontres = TRencontre::RencontresDeSession(Base, s).size();
  Services.Reponse = false;
  // The second class is given first on purpose: "first" means first in the selection passed, not
  // lowest in number or name.
  EXPECT_FALSE(m.Supprimer({Ecole.Classes[1], Ecole.Classes[0]}));
  EXPECT_EQ(ClassesDeSessionRencontre(Base, s).size(), 2u);
  Services.Reponse = true;
  ASSERT_TRUE(m.Supprimer({Ecole.Classes[1], Ecole.Classes[0]}));
  EXPECT_EQ(ClassesDeSessionRencontre(Base, s), (std::vector<std::uint32_t>{Ecole.Classes[0]}));
  // Fewer, not none: the meetings of the class that stays are still there.
  EXPECT_LT(TRencontre::RencontresDeSession(Base, s).size(), rencontres) << "the class's meetings follow";
  // The answer is still Yes, so this refusal comes from the consultation mode alone.
  Services.Consulte = true;
  EXPECT_FALSE(m.Supprimer({Ecole.Classes[0]}));
}

TEST_F(ModelesSessionsRencontre, OnAReadOnlyBaseEveryChangeIsRefusedAndTheRefusalShown) {
  const std::uint32_t s = Session("A");
  ChoisirSessionRencontre(Base, s);
  // This cast checks nothing at run time: the fixture's base must really be a TNetBaseZoK.
  auto* zok = static_cast<TNetBaseZoK*>(Base);
  // Written while the base still accepts it, before the read-only mode is set; a null result means
  // no error.
  ASSERT_EQ(zok->EcrireFichiers(nullptr), nullptr);
  zok->DefinirModeOuverture(GOF_LectureSeule);
  // The menu's commands do not ask whether the base is read-only: the orders refuse.
  TModeleListeSessionsRencontre liste(Base, &Services);
  TModeleClassesSessionRencontre classes(Base, &Services);
  TModeleDialogueSessionRencontre dialogue(Base, &Services, 1);
  // Typing changes only the dialog. The change is needed: unchanged, Valider would return false
  // with no message and the count of one would fail.
  dialogue.SaisirDebut(900);
  struct Cas {
    const char* Nom;
    std::function<bool()> Changer;
  };
  // The cases share one session and run in this order; the deletion comes last because the others
  // need the session to exist.
  const Cas cas[] = {
      {"day", [&] { return liste.EditerJour(s, Lundi + 1); }},
      {"dialog", [&] { return dialogue.Valider(); }},
      {"classes", [&] { return classes.AjouterClasses({Ecole.Classes[0]}); }},
      {"deletion", [&] { return liste.Supprimer(s); }},
  };
  for (const Cas& c : cas) {
    Services.Messages.clear();
    EXPECT_FALSE(c.Changer()) << c.Nom;
    // Exactly one: the refusal must reach the user, and only once.
    EXPECT_EQ(Services.Messages.size(), 1u) << c.Nom;
  }
  // Checked after all the attempts together, so that a change let through by one of them would
  // still show in the base.
  EXPECT_TRUE(TSessionRencontre::Existe(Base, s));
  EXPECT_EQ(Article(s).DebutSession, 1020);
  EXPECT_TRUE(ClassesDeSessionRencontre(Base, s).empty());
}

}  // namespace
}  // namespace brevanor::test
