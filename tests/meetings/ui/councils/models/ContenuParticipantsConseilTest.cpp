// The council participant lists' contents on a product base built through the orders: who is
// listed, occupation and TOP, sort keys, and removals that never take more than confirmed.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "meetings/councils/CascadesSessionConseil.h"

namespace brevanor::test {
namespace {

// Checks the participant lists of the councils: the share of free time taken, the questions asked
// before a removal, the sort, and what creating, removing or changing a participant does to the
// base. The calculations and the deferred update are tested alone; the other tests use a base
// whose fixtures install the council orders first. A list reads the session from
// SessionConseilCourante when Remplir runs, so the session is set before filling. Rows are then
// named by the numbers Chercher gives, which start at 1, with 0 for a participant not listed.
TEST(TOPParticipantConseil, FreeTimeShareRoundsHalvesUpAndFullSessionsShowXXX) {
  struct Cas {
    TTempsParticipant Temps;
    std::int32_t TOP;
    const char* Texte;
  };
  const Cas cas[] = {
      {{.T = 20, .I = 4, .K = 0, .H = 0, .C = 6}, 38, "38 %"},    // 37.5 rounds up
      {{.T = 20, .I = 4, .K = 3, .H = 1, .C = 6}, 43, "43 %"},    // an overlap counted once: A = 14
      {{.T = 3, .I = 0, .K = 0, .H = 0, .C = 1}, 33, "33 %"},     // 33.3 rounds down
      {{.T = 20, .I = 12, .K = 8, .H = 0, .C = 2}, TOPSansTempsLibre, "XXX"},
      {{.T = 20, .I = 15, .K = 8, .H = 1, .C = 0}, TOPSansTempsLibre, "XXX"},
      {{.T = 2000000000, .I = 0, .K = 0, .H = 0, .C = 1999999999}, 100, "100 %"},  // no overflow
  };
  for (const Cas& c : cas) {
    // The rows follow C * 100 / A with A = T - I - K + H: 20 - 4 - 3 + 1 = 14 and 600 / 14 =
    // 42.86, hence 43. When A is zero or negative, as in 20 - 15 - 8 + 1 = -2, there is no share
    // to give and the result is TOPSansTempsLibre. In the last row C * 100 no longer fits in 32
    // bits.
    EXPECT_EQ(CalculerTOP(c.Temps), c.TOP) << c.Texte;
    EXPECT_EQ(TOPEnTexte(c.TOP), c.Texte);
  }
  // No value and no free time are two different results: the first shows as an empty cell, the
  // second as "XXX".
  EXPECT_EQ(TOPEnTexte(TOPSansValeur), "");
}

TEST(QuestionsSuppressionParticipants, EachMixOfFreeAndOccupiedRowsAsksItsQuestions) {
  struct Cas {
    // nA counts the selected rows and nL the free ones among them, so nA - nL rows are occupied.
    std::uint32_t nA, nL;
    bool Enleve;
    std::vector<std::string> Cles;
    // A number is given only when the question speaks of several participants. With 3 rows of
    // which 1 is free, the first question carries 2 for the occupied ones and the second carries
    // none for the single free one.
    std::vector<std::optional<std::uint32_t>> Nombres;
    // True when a yes covers the free rows only. In a mixed selection the first question covers
    // everything and the second is the fallback that spares the occupied rows.
    std::vector<bool> SeulementLibres;
  };
  const std::string p = "WinAffParticipantConseil";
  const Cas cas[] = {
      {1, 1, false, {p + "ConfirmeSuppressionParticipantLibre"}, {{}}, {true}},
      {3, 3, false, {p + "FormatSuppressionParticipantsLibres"}, {3u}, {true}},
      {1, 0, true, {p + "ConfirmeEnleveParticipantOccupe"}, {{}}, {false}},
      {1, 0, false, {p + "ConfirmeSuppressionParticipantOccupe"}, {{}}, {false}},
      {2, 0, false, {p + "FormatSuppressionParticipantsOccupes"}, {2u}, {false}},
      {3, 2, false,
       {p + "ConfirmeSuppressionParticipantOccupeEtLibres", p + "FormatSuppressionParticipantsLibresMaisPasOccupes"},
       {{}, 2u}, {false, true}},
      {3, 1, false,
       {p + "SuppressionParticipantsOccupesEtLibres", p + "ConfirmeSuppressionParticipantLibreMaisPasOccupes"},
       {2u, {}}, {false, true}},
  };
  for (const Cas& c : cas) {
    const auto q = QuestionsSuppression(c.nA, c.nL, c.Enleve);
    // Stops the test on a wrong count, because the loop below indexes the expected vectors by the
    // questions received.
    ASSERT_EQ(q.size(), c.Cles.size()) << c.nA << "/" << c.nL;
    for (std::size_t k = 0; k < q.size(); ++k) {
      EXPECT_EQ(q[k].Cle, c.Cles[k]);
      EXPECT_EQ(q[k].Nombre, c.Nombres[k]) << q[k].Cle;
      EXPECT_EQ(q[k].SeulementLibres, c.SeulementLibres[k]) << q[k].Cle;
    }
  }
  EXPECT_TRUE(QuestionsSuppression(0, 0, false).empty());
}

TEST(QuestionsSuppressionParticipants, ASortNameOutsideTheElevenKeysSortsOnTheName) {
  EXPECT_EQ(ColonneTriParticipants("ColParticipantTOP"), 5);
  EXPECT_EQ(ColonneTriParticipants("ColParticipantDateNaissance"), 10);
  // A column name belonging to another list is not an error: it falls back to column 2.
  EXPECT_EQ(ColonneTriParticipants("ColProfNom"), 2);
  EXPECT_EQ(ColonneTriParticipants(""), 2);
}

class ContenuParticipantsConseil : public EssaiSessionsConseil {
 protected:
  // The council orders, as the program installs them at start.
  void SetUp() override {
    // Installed before the base class sets up, so the orders are there before any council is
    // created.
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
  }
  // A council whose course has the first teacher among its resources.
  std::uint32_t ConseilAvecProfesseur(std::uint32_t session, std::uint32_t place, std::uint8_t etat, std::uint32_t duree) {
    const std::uint32_t conseil = Conseil(session, place, etat, duree);
    // Resources belong to courses, so the order is given the council's course and not the
    // council's own number.
    const std::uint32_t cible[] = {TConseilDeClasse::CoursDe(Base, conseil)};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()),
                                                                         cible, GenreProfesseur, {}, {Professeur},
                                                                         TypeDomaineHebdomadaire::AnneeEntiere())));
    return conseil;
  }
  std::uint32_t Autre(const std::string& nom) {
    // The order may leave a result that the caller owns: its message is read first, then it is
    // deleted, which does nothing when it is null.
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAutreParticipantConseil(Base, nom, "Jo", &r, 0, &n)) << (r != nullptr ? r->Message() : "");
    delete r;
    return n;
  }
  // In these tests a convocation is what makes a staff member occupied, as a course resource does
  // for a teacher.
  void Convoquer(std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerConvocationConseil(Base, conseil, genre, participant, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
  }
};

TEST_F(ContenuParticipantsConseil, ATeacherOfThreeCouncilsIsListedOnceWithTheirDurationsAndHisTOP) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t autre = Session("Printemps", Lundi + 7, Lundi + 11);
  (void)ConseilAvecProfesseur(s, 0, EC_Pose, 1);
  (void)ConseilAvecProfesseur(s, 4, EC_Pose, 2);
  (void)ConseilAvecProfesseur(s, PlaceConseilNonPlace, EC_NonPlace, 3);
  (void)ConseilAvecProfesseur(autre, 0, EC_Pose, 2);
  (void)Conseil(s, 8, EC_Pose, 1);  // a council without teacher adds nobody
  ASSERT_NE(Professeur, 0u);
  TResultatParCode* r = nullptr;
  // Both ends of the range count: places 10 to 13 make 4 unavailable places, the I = 4 expected
  // below.
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Professeur, Professeur, 10, 13, &r));
  delete r;
  const TypeSessionConseil a = Article(s);
  // The cast comes before the product, so the multiplication itself is done in 64 bits.
  const std::int64_t T = static_cast<std::int64_t>(a.JoursDansSession) * a.DureeParJour;

  TInfosListeProfesseursConseil liste(Base);
  // Set after the list is built but before it is filled: Remplir is what reads the current
  // session.
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  liste.Remplir(true);
  ASSERT_EQ(liste.Lignes().size(), 1u);
  const TLigneParticipantConseil& l = liste.Lignes()[0];
  EXPECT_EQ(l.Numero, Professeur);
  EXPECT_EQ(l.Occupation, 6);  // 1 + 2 + 3, the other session's council left out
  // The expected value goes through CalculerTOP as well, so this line checks the figures the list
  // gathers, not the formula, which has its own test.
  EXPECT_EQ(l.TOP, CalculerTOP({.T = T, .I = 4, .K = 0, .H = 0, .C = 6}));
  EXPECT_NE(l.TOP, TOPSansValeur);
  // Row numbers start at 1, so row 1 is Lignes()[0].
  EXPECT_FALSE(liste.OccupationLigne(1).empty());
  EXPECT_EQ(liste.CleHintColonne("ColParticipantTOP", "propre"), "propre");
  // Main teacher of two classes: both names, in name order, joined by ", ".
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  for (const std::uint32_t c : TAccesClasses::ClassesSelon(Base, [](const TypeClasse&) { return true; }))
    if (!TAccesClasses::GetNom(Base, c).empty()) classes.push_back({TAccesClasses::GetNom(Base, c), c});
  ASSERT_GE(classes.size(), 2u);
  // Pairs compare by their first member, so this puts the classes in name order.
  std::sort(classes.begin(), classes.end());
  // The second class in name order is assigned first, so the expected text can only come from
  // sorting, not from the order of assignment.
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classes[1].second, Professeur, false));
  ASSERT_TRUE(ModifierProfPrincipalDeClasse(Base, classes[0].second, Professeur, true));
  EXPECT_EQ(liste.TexteColonne(1, "ColParticipantAttributPP"), classes[0].first + ", " + classes[1].first);

  // Without a session: nobody in session mode; everybody of the kind in all mode, without values.
  ContexteSessionsConseil(Base).SessionConseilCourante = 0;
  liste.Remplir(true);
  EXPECT_TRUE(liste.Lignes().empty());
  // false asks for everyone of the kind, whatever the session, so the teacher is listed again
  // though no session is selected.
  liste.Remplir(false);
  ASSERT_FALSE(liste.Lignes().empty());
  EXPECT_NE(liste.Chercher(GPC_Professeur, Professeur), 0u);
  // The two columns that need a session replace their own hint with one saying why they are empty;
  // the name column keeps its own.
  for (const char* cle : {"ColParticipantOccupation", "ColParticipantTOP"})
    EXPECT_EQ(liste.CleHintColonne(cle, "propre"), "FicListeParticipantConseilInfoIndisponibleSansSelectionSession");
  EXPECT_EQ(liste.CleHintColonne("ColParticipantNom", "propre"), "propre");
  for (const TLigneParticipantConseil& x : liste.Lignes()) {
    EXPECT_EQ(x.TOP, TOPSansValeur);
    // OccupationInfinie stands for an occupation that cannot be given, not for a real duration.
    EXPECT_EQ(x.Occupation, OccupationInfinie);
    EXPECT_EQ(TOPEnTexte(x.TOP), "");
    EXPECT_FALSE(x.Nom.empty() && x.Prenom.empty()) << "the empty teacher is never listed";
  }
}

TEST_F(ContenuParticipantsConseil, TOPSortsXXXFirstAndRowsWithoutValueLast) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose, 2);
  // One person for each level: Plein has no free time left, Convoque has one council of 2 places,
  // Libre has nothing.
  const std::uint32_t plein = Autre("Plein"), convoque = Autre("Convoque"), libre = Autre("Libre");
  Convoquer(conseil, GPC_Autre, plein);
  Convoquer(conseil, GPC_Autre, convoque);
  const TypeSessionConseil a = Article(s);
  TResultatParCode* r = nullptr;
  // The range includes its last place, so the whole session runs from 0 to days times places per
  // day, minus 1.
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, s, GPC_Autre, plein, 0,
                                                         static_cast<std::uint32_t>(a.JoursDansSession) * a.DureeParJour - 1, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  TInfosListePersonnelsConseil liste(Base);
  liste.Remplir(false);
  // The keys are calculated for one column before Ordre is read; Ordre gives row numbers, not
  // participant numbers.
  liste.CalculerClesDeTri(ColonneTriParticipants("ColParticipantTOP"));
  std::vector<std::string> noms;
  for (const std::uint32_t n : liste.Ordre()) noms.push_back(liste.NomLigne(n));
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[0], "Plein");
  EXPECT_EQ(liste.TOPLigne(liste.Chercher(GPC_Autre, plein)), "XXX");
  EXPECT_EQ(noms[1], "Convoque");
  EXPECT_EQ(noms[2], "Libre");
  // A free participant in a selected session has a real value of 0, shown as "0 %" and not as an
  // empty cell.
  EXPECT_EQ(liste.TOPLigne(liste.Chercher(GPC_Autre, libre)), "0 %");
}

TEST_F(ContenuParticipantsConseil, RemovingFreeAndOccupiedStaffTakesOnlyWhatWasConfirmed) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose, 1);
  const std::uint32_t occupe = Autre("Occupe"), a = Autre("Alpha"), b = Autre("Beta");
  Convoquer(conseil, GPC_Autre, occupe);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;

  struct Cas {
    std::vector<bool> Reponses;
    std::vector<std::string> Questions;
    std::vector<std::uint32_t> Restent;
  };
  const std::string p = "WinAffParticipantConseil";
  // The cases run in this order on the same base: the first must remove nobody, or the second
  // would have no free staff left to remove.
  const Cas cas[] = {
      {{false, false},
       {p + "ConfirmeSuppressionParticipantOccupeEtLibres", p + "FormatSuppressionParticipantsLibresMaisPasOccupes"},
       {occupe, a, b}},
      {{false, true},
       {p + "ConfirmeSuppressionParticipantOccupeEtLibres", p + "FormatSuppressionParticipantsLibresMaisPasOccupes"},
       {occupe}},
  };
  for (const Cas& c : cas) {
    TInfosListePersonnelsConseil liste(Base);
    liste.Remplir(false);
    std::vector<std::uint32_t> selection;
    // The selection is made of row numbers, looked up again after each filling; 0 means the person
    // is no longer listed and is skipped.
    for (const std::uint32_t n : {occupe, a, b})
      if (const std::uint32_t l = liste.Chercher(GPC_Autre, n); l != 0) selection.push_back(l);
    std::vector<std::string> posees;
    std::size_t k = 0;
    TResultatParCode* r = nullptr;
    (void)liste.SupprimerSelection(selection, [&](const TQuestionSuppression& q) {
      posees.push_back(q.Cle);
      // One occupied and two free are selected, so only the question about the free ones carries a
      // number, and it is 2.
      if (q.Nombre) EXPECT_EQ(*q.Nombre, 2u);
      // A question beyond the planned answers gets a no, but is already recorded in posees, so the
      // comparison below still catches it.
      return k < c.Reponses.size() && c.Reponses[k++];
    }, &r);
    delete r;
    EXPECT_EQ(posees, c.Questions);
    for (const std::uint32_t n : {occupe, a, b})
      EXPECT_EQ(TAutreParticipantConseil::Existe(Base, n),
                std::find(c.Restent.begin(), c.Restent.end(), n) != c.Restent.end())
          << n;
  }
  // Yes at once removes the occupied one too, with its convocation.
  TInfosListePersonnelsConseil liste(Base);
  liste.Remplir(false);
  TResultatParCode* r = nullptr;
  // A single occupied row leaves no free rows to fall back on, so one question is asked and its
  // yes is enough.
  EXPECT_TRUE(liste.SupprimerSelection({liste.Chercher(GPC_Autre, occupe)}, [](const TQuestionSuppression& q) {
    EXPECT_EQ(q.Cle, "WinAffParticipantConseilConfirmeSuppressionParticipantOccupe");
    return true;
  }, &r)) << (r != nullptr ? r->Message() : "");
  delete r;
  EXPECT_FALSE(TAutreParticipantConseil::Existe(Base, occupe));
  EXPECT_TRUE(TConvocationConseil::DeConseil(Base, conseil).empty());
}

TEST_F(ContenuParticipantsConseil, RemovingATeacherTakesHimOutOfTheCouncilsNotOutOfTheBase) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  (void)ConseilAvecProfesseur(s, 0, EC_Pose, 1);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  TInfosListeProfesseursConseil liste(Base);
  liste.Remplir(true);
  ASSERT_EQ(liste.Lignes().size(), 1u);
  std::vector<std::string> posees;
  TResultatParCode* r = nullptr;
  // The comma expression records the key and then answers yes. The selection {1} is the only row,
  // checked just above.
  EXPECT_TRUE(liste.SupprimerSelection({1}, [&](const TQuestionSuppression& q) { return posees.push_back(q.Cle), true; }, &r))
      << (r != nullptr ? r->Message() : "");
  delete r;
  EXPECT_EQ(posees, std::vector<std::string>{"WinAffParticipantConseilConfirmeEnleveParticipantOccupe"});
  // The teacher's only council in the session no longer has him, so the session list is empty,
  // while the full list below still finds him.
  liste.Remplir(true);
  EXPECT_TRUE(liste.Lignes().empty());
  liste.Remplir(false);
  EXPECT_NE(liste.Chercher(GPC_Professeur, Professeur), 0u);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST(MiseAJourDiffereeParticipants, RunsOncePerSelectionChangeAndNeverAfterLeavingTheDisplay) {
  TMiseAJourDifferee m;
  // Demander returns a ticket for one update, and Arrivee says whether the update holding that
  // ticket may still run.
  const std::uint64_t a = m.Demander();
  EXPECT_TRUE(m.Arrivee(a, true));
  EXPECT_FALSE(m.Arrivee(a, true)) << "spent: never repeated";
  // Two changes before the first arrives: only the last runs.
  const std::uint64_t b = m.Demander(), c = m.Demander();
  // Asking for c made b out of date, so b is refused although it arrives first, and its refusal
  // does not use up c.
  EXPECT_FALSE(m.Arrivee(b, true));
  EXPECT_TRUE(m.Arrivee(c, true));
  // The list left the display meanwhile, or arrived on another one.
  const std::uint64_t d = m.Demander();
  // Leaving cancels the pending ticket, so d is refused even though it arrives with the display
  // shown.
  m.Quitter();
  EXPECT_FALSE(m.Arrivee(d, true));
  const std::uint64_t e = m.Demander();
  EXPECT_FALSE(m.Arrivee(e, false));
  // An arrival refused because of the display still uses up its request: nothing is left waiting
  // for later.
  EXPECT_FALSE(m.Attend());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

class PersonnelsConseil : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
  }
};

TEST_F(PersonnelsConseil, CreatingIsForAllParticipantsAndAKindSwitchKeepsOneRecordOrRefusesWhileInUse) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose, 1);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  TInfosListePersonnelsConseil liste(Base);
  liste.Remplir(true);
  std::uint32_t cree = 0;
  std::string message;
  // The details given are valid; the refusal comes from the session mode alone, and it must leave
  // cree at 0 and explain itself in message.
  EXPECT_FALSE(liste.Creer(true, GPC_Autre, "Roux", "Ana", "CPE", cree, message));
  EXPECT_EQ(message, TraduireOuCle("FicheZOK_ListePersonnelConseilMessageCreation"));
  EXPECT_EQ(cree, 0u);
  liste.Remplir(false);
  ASSERT_TRUE(liste.Creer(false, GPC_Autre, "Roux", "Ana", "CPE", cree, message)) << message;
  // Kept apart because the later calls to Creer are given the same cree.
  const std::uint32_t roux = cree;
  // Found without filling the list again, so Creer itself brings the new record into the rows.
  ASSERT_NE(liste.Chercher(GPC_Autre, roux), 0u);
  EXPECT_EQ(liste.TexteColonne(liste.Chercher(GPC_Autre, roux), "ColParticipantFonction"), "CPE");
  // The same person again is refused with its message.
  EXPECT_FALSE(liste.Creer(false, GPC_Autre, "Roux", "Ana", "CPE", cree, message));
  EXPECT_EQ(message, TraduireOuCle("WinAffParticipantConseilDejaDansLaListe"));

  // A free one becomes a president: one record of the new kind, none of the old.
  ASSERT_TRUE(liste.ChangerGenre(liste.Chercher(GPC_Autre, roux), message)) << message;
  EXPECT_FALSE(TAutreParticipantConseil::Existe(Base, roux));
  liste.Remplir(false);
  // Exactly one row proves both halves of the switch: the new record exists and the old one is not
  // listed beside it.
  ASSERT_EQ(liste.Lignes().size(), 1u);
  EXPECT_EQ(liste.Lignes()[0].Genre, GPC_President);
  EXPECT_EQ(liste.Lignes()[0].Nom, "Roux");
  // One convoked to a council keeps its kind.
  ASSERT_TRUE(liste.Creer(false, GPC_Autre, "Blanc", "Léo", "", cree, message)) << message;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerConvocationConseil(Base, conseil, GPC_Autre, cree, &r));
  delete r;
  // The convocation refers to the participant by kind and number, so the switch is refused while
  // it exists, and the record stays as it was.
  EXPECT_FALSE(liste.ChangerGenre(liste.Chercher(GPC_Autre, cree), message));
  // The message opens with the participant's last name alone, then gives the reason.
  EXPECT_EQ(message, "Blanc " + TraduireOuCle("WinAffParticipantConseilParticipantUtilise"));
  EXPECT_TRUE(TAutreParticipantConseil::Existe(Base, cree));
}

}  // namespace
}  // namespace brevanor::test
