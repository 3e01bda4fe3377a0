// The drop's checks as a table: what each situation gives before anything is changed.
#include <gtest/gtest.h>

#include "model/timetable/weeks/ServicesParSemaine.h"
#include "ui/grid/models/VerificationsDepot.h"

using namespace brevanor;

namespace {

// Returns the key itself in place of a translation, so the tests compare message keys and don't
// depend on the wording of any language.
std::string verifDepotCle(std::string_view cle) { return std::string(cle); }

// Starting point of the cases: a course of length 2 at place 12 takes places 12 and 13, well
// inside a week of 50. Fields not set here keep the defaults of TEntreeDepot, and the tables rely
// on them: "verrouille permis" sets only VerrouilleEnPlace and still expects a question, so moving
// locked courses must be permitted by default.
TEntreeDepot verifDepotEntree() {
  TEntreeDepot e;
  e.PlacesSemaine = 50;
  e.Place = 12;
  e.Duree = 2;
  return e;
}

// One row of the drop table. Rows are filled by position, so a field added or moved here shifts
// the values of the rows below.
struct TCasDepot {
  const char* Nom;
  // A plain function pointer: the lambdas of the table convert to it only as long as they capture
  // nothing. It changes the entry in place, after verifDepotEntree has filled it.
  void (*Preparer)(TEntreeDepot&);
  TIssueDepot Issue;
  // Looked up as a substring, since Texte may hold several keys joined by line breaks. A key that
  // begins a longer one matches that one too: "WinGrillConfirmezPlacement" is also found in
  // "WinGrillConfirmezPlacementEnDepositionnant". Tests needing the exact text compare with
  // EXPECT_EQ.
  const char* Contenu;  // found in the text (nil: empty text)
  // Separate from Issue: with confirmations switched off a simple drop is still a Question, but
  // one that need not be shown. Once the target is occupied it is shown all the same.
  bool Montrer;
};

}  // namespace

TEST(VerificationsDepot, ChaqueSituationDonneSonIssue) {
  // The edge of the week is tested on both sides: place 49 with length 2 would end at 51, beyond
  // 50, and gives Rien; place 48 ends exactly at 50 and is accepted. Rows that set two obstacles
  // at once fix the order of the checks, for example GS_Bloquant with GS_HorsPotentiel, where the
  // saturation message wins.
  const TCasDepot cas[] = {
      {"verrouille interdit", [](TEntreeDepot& e) { e.VerrouilleEnPlace = true, e.DeplacementVerrouillesPermis = false; },
       TIssueDepot::Erreur, "WinGrillDeplacementCoursVerrouillesInterdit", true},
      {"verrouille permis", [](TEntreeDepot& e) { e.VerrouilleEnPlace = true; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacement", true},
      {"hors de la semaine", [](TEntreeDepot& e) { e.Place = 49; }, TIssueDepot::Rien, nullptr, true},
      {"au bout de la semaine", [](TEntreeDepot& e) { e.Place = 48; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacement", true},
      {"meme place", [](TEntreeDepot& e) { e.MemePlace = true; }, TIssueDepot::Rien, nullptr, true},
      {"autre calendrier", [](TEntreeDepot& e) { e.CalendrierOk = false, e.CalendrierCours = "T1"; },
       TIssueDepot::Erreur, "WinGrillModificationImpossible", true},
      {"entierement cloture", [](TEntreeDepot& e) { e.SemainesVides = true; }, TIssueDepot::Erreur,
       "WinGrillLeCoursEstEntierementCloture", true},
      {"quinzaine incompatible sur une periode",
       [](TEntreeDepot& e) { e.FrequenceVide = true, e.AnneeEntiere = false, e.PeriodesActives = {"S1"}; },
       TIssueDepot::Erreur, "WinGrillSemaineIncompatibleDomaineActif", true},
      {"verrouilles a la cible",
       [](TEntreeDepot& e) { e.NePasDepositionnerVerrouilles = true, e.VerrouillesALaCible = true, e.Occupee = true; },
       TIssueDepot::Erreur, "WinGrillPresenceCoursVerrouilles", true},
      {"clotures a la cible", [](TEntreeDepot& e) { e.ClotureesALaCible = true; }, TIssueDepot::Erreur,
       "WinGrillPresenceCoursClotures", true},
      {"periode active, semaines hors periode",
       [](TEntreeDepot& e) { e.AnneeEntiere = false, e.PeriodesActives = {"S1"}, e.ResteHorsSemaines = true; },
       TIssueDepot::Question, "WinGrillCoursPlaceUniquementSurPeriodeActive", true},
      {"deux periodes actives",
       [](TEntreeDepot& e) { e.AnneeEntiere = false, e.PeriodesActives = {"T1", "T2"}, e.ResteHorsSemaines = true; },
       TIssueDepot::Question, "WinGrillCoursPlaceUniquementSurPeriodesActives", true},
      {"sans confirmations, simple", [](TEntreeDepot& e) { e.AfficherConfirmations = false; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacement", false},
      {"sans confirmations, cours depositionnes",
       [](TEntreeDepot& e) { e.AfficherConfirmations = false, e.Occupee = true; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacementEnDepositionnant", true},
      {"cours coupes fixes et verrouilles",
       [](TEntreeDepot& e) { e.Occupee = true, e.NbCoupes = 1, e.NbCoupesFixes = 1, e.NbVerrouilles = 1; },
       TIssueDepot::Question, "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes", true},
      {"fils sans semaine", [](TEntreeDepot& e) { e.FilsSansSemaine = true; }, TIssueDepot::Erreur,
       "WinGrillSemaineIncompatibleFils", true},
      {"fils sans semaine sur une periode",
       [](TEntreeDepot& e) { e.FilsSansSemaine = true, e.AnneeEntiere = false, e.PeriodesActives = {"S1"}; },
       TIssueDepot::Erreur, "WinGrillSemaineIncompatibleFilsDomaineActif", true},
      {"fils sans semaine sur deux periodes",
       [](TEntreeDepot& e) { e.FilsSansSemaine = true, e.AnneeEntiere = false, e.PeriodesActives = {"T1", "T2"}; },
       TIssueDepot::Erreur, "WinGrillSemaineIncompatibleFilsDomainesActifs", true},
      // The week set checks come first.
      {"frequence vide avant les fils", [](TEntreeDepot& e) { e.FrequenceVide = true, e.FilsSansSemaine = true; },
       TIssueDepot::Erreur, "WinGrillSemaineIncompatibleDomaine", true},
      {"groupe de salles sature", [](TEntreeDepot& e) { e.Occupee = true, e.GenesCible = GS_Collision | GS_Bloquant; },
       TIssueDepot::Erreur, "WinGrillPlacementImpossibleCarSaturationGroupeSalles", true},
      {"cours clotures rencontres",
       [](TEntreeDepot& e) { e.Occupee = true, e.GenesCible = GS_Collision | GS_Calendrier; },
       TIssueDepot::Erreur, "WinGrillPresenceCoursClotures", true},
      {"residu illicite", [](TEntreeDepot& e) { e.Occupee = true, e.GenesCible = GS_Collision | GS_HorsPotentiel; },
       TIssueDepot::Erreur, "WinGrillPresenceCoursAvecResiduIllicite", true},
      {"saturation avant residu",
       [](TEntreeDepot& e) { e.Occupee = true, e.GenesCible = GS_Bloquant | GS_Calendrier | GS_HorsPotentiel; },
       TIssueDepot::Erreur, "WinGrillPlacementImpossibleCarSaturationGroupeSalles", true},
      // The analyser's answer counts only on an occupied target.
      {"reponse sans occupation", [](TEntreeDepot& e) { e.GenesCible = GS_Bloquant; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacement", true},
      {"impose rencontre", [](TEntreeDepot& e) { e.Occupee = true, e.GenesCible = GS_Collision | GS_Impose; },
       TIssueDepot::Question, "WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes", true},
      {"toujours pose rencontre et coupe fixe",
       [](TEntreeDepot& e) {
         // NbVerrouilles is left alone here, yet the expected text is the same as in the row that
         // sets it to 1 beside a fixed cut course. The comma operators keep the assignments in one
         // statement, run from left to right.
         e.Occupee = true, e.GenesCible = GS_Collision | GS_ToujoursPose, e.NbCoupes = 1, e.NbCoupesFixes = 1;
       },
       TIssueDepot::Question, "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes", true},
      {"coupe sur une periode active, autre calendrier",
       [](TEntreeDepot& e) {
         // Two inputs choose the wording for a cut course. AnneeEntiere decides whether the active
         // period or the periods of the course to place are named, and AutreCalendrier turns the
         // text into one about overlapping periods. The whole-year rows that follow cover the
         // other combinations.
         e.Occupee = true, e.NbCoupes = 1, e.AnneeEntiere = false, e.PeriodesActives = {"S1"}, e.AutreCalendrier = true;
       },
       TIssueDepot::Question, "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive", true},
      {"coupe sur l'annee", [](TEntreeDepot& e) { e.Occupee = true, e.NbCoupes = 1; }, TIssueDepot::Question,
       "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesCoursAPlacer", true},
      {"coupe sur l'annee, autre calendrier",
       [](TEntreeDepot& e) { e.Occupee = true, e.NbCoupes = 1, e.AutreCalendrier = true; },
       TIssueDepot::Question, "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer", true},
      {"clotures sur l'annee",
       [](TEntreeDepot& e) { e.Clotures = true, e.PeriodesCloturees = {"T1"}, e.Occupee = true, e.NbCoupes = 1; },
       TIssueDepot::Question, "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesNonClotureesCoursAPlacer", true},
  };
  for (const TCasDepot& c : cas) {
    // A fresh entry for each row, so that nothing set by one Preparer reaches the next and rows
    // can be added or reordered freely.
    TEntreeDepot e = verifDepotEntree();
    c.Preparer(e);
    const TDecisionDepot d = DeciderDepot(e, verifDepotCle);
    // The row's name goes with each expectation, because they all fail on the same source line and
    // the loop runs on after a failure.
    EXPECT_EQ(d.Issue, c.Issue) << c.Nom;
    // The null case has to branch off first: std::string::find must not be given a null pointer.
    // It also asserts more than a missing key, namely that the text is entirely empty.
    if (c.Contenu == nullptr)
      EXPECT_TRUE(d.Texte.empty()) << c.Nom;
    else
      EXPECT_NE(d.Texte.find(c.Contenu), std::string::npos) << c.Nom << ": " << d.Texte;
    EXPECT_EQ(d.Montrer, c.Montrer) << c.Nom;
  }
}

// Complement is compared whole, unlike the text in the table above, so the order of its parts, the
// ", " between periods and the "\r\n" between lines without a trailing one are all fixed here.
TEST(VerificationsDepot, LesComplementsNommentLesPeriodes) {
  TEntreeDepot e = verifDepotEntree();
  e.AnneeEntiere = false;
  e.PeriodesActives = {"T1", "T2"};
  e.ResteHorsSemaines = true;
  // Adds a second line to the complement, after the one with the periods.
  e.Fixe = true;
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement, "WinGrillPeriodesActives T1, T2\r\nWinGrillCoursFixe");
  // Assigning a new entry clears the periods and Fixe from the step before; otherwise they could
  // show up in the next complement.
  e = verifDepotEntree();
  e.VerrouilleEnPlace = true;
  e.DeplacementVerrouillesPermis = false;
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement, "WinGrillTitreCoursVerrouilles");
  e = verifDepotEntree();
  // Both calendar names are needed to see which is which: the course's own comes first, the grid's
  // second, each after its key and " : ".
  e.CalendrierOk = false;
  e.CalendrierCours = "Trimestres";
  e.CalendrierGrille = "Semestres";
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement,
            "WinGrillCalendrierDuCours : Trimestres\r\nWinGrillCalendrierPeriodeActive : Semestres");
}

TEST(VerificationsDepot, LesChangementsDeQuinzaineEtDeDureeNommentLesPeriodes) {
  TEntreeDepot e = verifDepotEntree();
  // Nothing restricts the change in the base entry, and the result is still a Question. Montrer
  // alone tells the caller that there is nothing to ask, so Issue must not be read without it.
  TDecisionDepot d = DeciderChangementCours(e, TGenreChangementCours::Frequence, verifDepotCle);
  EXPECT_EQ(d.Issue, TIssueDepot::Question);
  EXPECT_FALSE(d.Montrer);  // whole year, no closed week: nothing asked
  // Three conditions together make the question appear: not the whole year, at least one active
  // period, and weeks left outside it. The table of period texts further down takes them away one
  // at a time.
  e.AnneeEntiere = false;
  e.PeriodesActives = {"S1"};
  e.ResteHorsSemaines = true;
  d = DeciderChangementCours(e, TGenreChangementCours::Duree, verifDepotCle);
  EXPECT_TRUE(d.Montrer);
  // The kind of change picks the first key, here the one for the length; the request to confirm
  // follows on its own line.
  EXPECT_EQ(d.Texte, "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive\r\nWinAffCoursConfirmezModification");
  EXPECT_EQ(d.Complement, "WinAffCoursPeriodeActive S1");
  // Back to the whole year, where closed periods restrict the change instead of the active ones.
  e = verifDepotEntree();
  e.Clotures = true;
  e.PeriodesCloturees = {"T1", "T2"};
  d = DeciderChangementCours(e, TGenreChangementCours::Frequence, verifDepotCle);
  EXPECT_TRUE(d.Montrer);
  // Two closed periods give the plural key. A single one gives "WinAffCoursPeriodeCloturee", as a
  // row of the later table shows.
  EXPECT_EQ(d.Complement, "WinAffCoursPeriodesCloturees T1, T2");
  EXPECT_NE(d.Texte.find("WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesNonCloturees"), std::string::npos);
  // The closed periods are still set at this point, so this also shows that a calendar mismatch is
  // an error before any period question is considered.
  e.CalendrierOk = false;
  EXPECT_EQ(DeciderChangementCours(e, TGenreChangementCours::Duree, verifDepotCle).Issue, TIssueDepot::Erreur);
}

// The badly-used-father warning comes with whatever follows it, and only once the checks
// before it have passed.
TEST(VerificationsDepot, LAvertissementDuPereMalUtiliseNArreteRien) {
  TEntreeDepot e = verifDepotEntree();
  // The only departure from the base entry, so the issue and text below are those of a plain drop
  // with the warning added in a field of its own.
  e.PereMalUtilise = true;
  TDecisionDepot d = DeciderDepot(e, verifDepotCle);
  EXPECT_EQ(d.Avertissement, "WinGrillCoursPereMalUtilise");
  EXPECT_EQ(d.Issue, TIssueDepot::Question);
  EXPECT_EQ(d.Texte, "WinGrillConfirmezPlacement");
  // PereMalUtilise is kept while the target becomes saturated. The decision turns into an error
  // but still carries the warning, so a caller has to handle Avertissement whatever the Issue.
  e.Occupee = true;
  e.GenesCible = GS_Collision | GS_Bloquant;
  d = DeciderDepot(e, verifDepotCle);
  EXPECT_EQ(d.Avertissement, "WinGrillCoursPereMalUtilise");
  EXPECT_EQ(d.Issue, TIssueDepot::Erreur);
  EXPECT_EQ(d.Complement, "WinGrillModificationImpossible");
  // GS_Bloquant is still set too, so the closed courses at the target are seen before both the
  // warning and the saturation.
  e.ClotureesALaCible = true;  // refused before the warning
  d = DeciderDepot(e, verifDepotCle);
  EXPECT_TRUE(d.Avertissement.empty());
  EXPECT_NE(d.Texte.find("WinGrillPresenceCoursClotures"), std::string::npos);
  // Without PereMalUtilise the field stays empty, which makes an empty string the sign that there
  // is no warning.
  e = verifDepotEntree();
  EXPECT_TRUE(DeciderDepot(e, verifDepotCle).Avertissement.empty());
}

// A question that unplaces courses goes to the confirmation window with its texts apart; the
// others are Yes/No questions.
TEST(VerificationsDepot, UnDepotQuiDepositionneSeConfirmeDansLaFenetre) {
  TEntreeDepot e = verifDepotEntree();
  // The occupied target is what leads to the window. The period fields are there to show where the
  // restriction goes when the texts are kept apart.
  e.Occupee = true;
  e.AnneeEntiere = false;
  e.PeriodesActives = {"S1"};
  e.ResteHorsSemaines = true;
  TDecisionDepot d = DeciderDepot(e, verifDepotCle);
  EXPECT_TRUE(d.Fenetre);
  EXPECT_EQ(d.Complement, "WinAffCoursPeriodeActive S1");
  // Message holds the period restriction and the plain placement question. The sentence on the
  // courses that will be unplaced is left to Deplaces, and the stronger question to Confirmation.
  EXPECT_EQ(d.Message, "WinGrillCoursPlaceUniquementSurPeriodeActive\r\nWinGrillConfirmezPlacement");
  EXPECT_EQ(d.Deplaces, "WinGrillCoursAutresCoursVontEtredepositionnes");
  EXPECT_EQ(d.Confirmation, "WinGrillConfirmezPlacementEnDepositionnant");
  // The same period restriction without Occupee: the restriction alone does not open the window,
  // and Confirmation stays empty.
  e = verifDepotEntree();
  e.AnneeEntiere = false;
  e.PeriodesActives = {"S1"};
  e.ResteHorsSemaines = true;
  d = DeciderDepot(e, verifDepotCle);
  EXPECT_FALSE(d.Fenetre);
  EXPECT_TRUE(d.Confirmation.empty());
}

// The menu command "Placer et aménager": its errors in order, the dialog opened otherwise
// (after the badly-used-father warning), the place of the card never read.
TEST(VerificationsDepot, PlacerEtAmenagerRefuseOuOuvreLeDialogue) {
  // The texts are std::string and compared whole here, so an empty string in a row means that the
  // field must be empty, not that it goes unchecked. Place 60 lies beyond the 50 places, which for
  // a drop would give Rien; here it changes nothing. StatutNormal set to false lifts the refusal
  // for locked courses at the target.
  struct {
    const char* Nom;
    void (*Preparer)(TEntreeDepot&);
    TIssueDepot Issue;
    std::string Texte, Complement, Avertissement;
  } const cas[] = {
      {"ouvert", [](TEntreeDepot&) {}, TIssueDepot::Question, "", "", ""},
      {"hors de la semaine sans importance", [](TEntreeDepot& e) { e.Place = 60; }, TIssueDepot::Question, "", "", ""},
      {"calendrier",
       [](TEntreeDepot& e) {
         // SemainesVides is added to prove the order: the calendar error wins, and its text has no
         // line about closed weeks. The next row does the same one step later, with closed weeks
         // winning over an empty FrequenceVide set.
         e.CalendrierOk = false, e.CalendrierCours = "Trimestres", e.CalendrierGrille = "Semestres";
         e.SemainesVides = true;
       },
       TIssueDepot::Erreur, "WinGrillModificationImpossible",
       "WinGrillCalendrierDuCours : Trimestres\r\nWinGrillCalendrierPeriodeActive : Semestres", ""},
      {"entierement cloture", [](TEntreeDepot& e) { e.SemainesVides = true, e.FrequenceVide = true; },
       TIssueDepot::Erreur, "WinGrillModificationImpossible\r\nWinGrillLeCoursEstEntierementCloture", "", ""},
      {"cloture sur une periode active",
       [](TEntreeDepot& e) { e.SemainesVides = true, e.AnneeEntiere = false, e.PeriodesActives = {"S1"}; },
       TIssueDepot::Erreur, "WinGrillModificationImpossible\r\nWinGrillLeCoursEstEntierementClotureSurPeriodeActive",
       "WinAffCoursPeriodeActive S1", ""},
      {"quinzaine vide sur deux periodes",
       [](TEntreeDepot& e) { e.FrequenceVide = true, e.AnneeEntiere = false, e.PeriodesActives = {"T1", "T2"}; },
       TIssueDepot::Erreur, "WinGrillModificationImpossible\r\nWinGrillSemaineIncompatibleDomainesActifs",
       "WinGrillPeriodesActives T1, T2", ""},
      {"verrouille a la cible",
       [](TEntreeDepot& e) { e.NePasDepositionnerVerrouilles = true, e.VerrouillesALaCible = true; },
       TIssueDepot::Erreur, "WinGrillPresenceCoursVerrCettePlageHoraire", "", ""},
      {"verrouille mais depositionnable", [](TEntreeDepot& e) { e.VerrouillesALaCible = true; },
       TIssueDepot::Question, "", "", ""},
      {"verrouille, cours d'un autre statut",
       [](TEntreeDepot& e) { e.StatutNormal = false, e.NePasDepositionnerVerrouilles = true, e.VerrouillesALaCible = true; },
       TIssueDepot::Question, "", "", ""},
      {"pere mal utilise", [](TEntreeDepot& e) { e.PereMalUtilise = true; }, TIssueDepot::Question, "", "",
       "WinGrillCoursPereMalUtilise"},
  };
  for (const auto& c : cas) {
    TEntreeDepot e = verifDepotEntree();
    c.Preparer(e);
    const TDecisionDepot d = DeciderPlacerEtAmenager(e, verifDepotCle);
    EXPECT_EQ(d.Issue, c.Issue) << c.Nom;
    EXPECT_EQ(d.Texte, c.Texte) << c.Nom;
    EXPECT_EQ(d.Complement, c.Complement) << c.Nom;
    EXPECT_EQ(d.Avertissement, c.Avertissement) << c.Nom;
    // Question here means that the dialog may open. Montrer must be false since there is no text
    // to confirm first, even when a warning goes with it.
    if (c.Issue == TIssueDepot::Question) {
      EXPECT_FALSE(d.Montrer) << c.Nom;
    }
  }
}

// The period texts of a change of half or of length, case by case: the key of the change
// named in the question, the periods in the complement, a fixed course said, nothing asked
// when no period restricts the change.
TEST(VerificationsDepot, LesTextesDePeriodesDesChangementsParCas) {
  // Rows that expect an empty text each lack one condition: no weeks left outside the active
  // period, no active period named, or closed periods without the whole year. In the others the
  // sentence in Texte stays the same for one or two periods; the number shows only in the key of
  // the complement.
  struct {
    const char* Nom;
    void (*Preparer)(TEntreeDepot&);
    // Changes only the first key of Texte, between WinGrillLaFrequenceDuCours and
    // WinGrillLaDureeDuCours; the complement does not depend on it.
    TGenreChangementCours Genre;
    bool Montrer;
    std::string Texte, Complement;
  } const cas[] = {
      {"annee entiere", [](TEntreeDepot&) {}, TGenreChangementCours::Duree, false, "", ""},
      {"periode active sans reste", [](TEntreeDepot& e) { e.AnneeEntiere = false, e.PeriodesActives = {"S1"}; },
       TGenreChangementCours::Frequence, false, "", ""},
      {"periode active sans periode",
       [](TEntreeDepot& e) { e.AnneeEntiere = false, e.ResteHorsSemaines = true; }, TGenreChangementCours::Frequence,
       false, "", ""},
      {"une periode active, fixe",
       [](TEntreeDepot& e) {
         // All the conditions for a question are met, so Fixe can be seen adding its line after
         // the period.
         e.AnneeEntiere = false, e.PeriodesActives = {"S1"}, e.ResteHorsSemaines = true, e.Fixe = true;
       },
       TGenreChangementCours::Frequence, true,
       "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodeActive\r\nWinAffCoursConfirmezModification",
       "WinAffCoursPeriodeActive S1\r\nWinGrillCoursFixe"},
      {"deux periodes actives",
       [](TEntreeDepot& e) { e.AnneeEntiere = false, e.PeriodesActives = {"T1", "T2"}, e.ResteHorsSemaines = true; },
       TGenreChangementCours::Duree, true,
       "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive\r\nWinAffCoursConfirmezModification",
       "WinGrillPeriodesActives T1, T2"},
      {"une periode cloturee",
       [](TEntreeDepot& e) { e.Clotures = true, e.PeriodesCloturees = {"T1"}; }, TGenreChangementCours::Duree, true,
       "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesNonCloturees\r\nWinAffCoursConfirmezModification",
       "WinAffCoursPeriodeCloturee T1"},
      {"deux periodes cloturees, fixe",
       [](TEntreeDepot& e) { e.Clotures = true, e.PeriodesCloturees = {"T1", "T3"}, e.Fixe = true; },
       TGenreChangementCours::Frequence, true,
       "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesNonCloturees\r\nWinAffCoursConfirmezModification",
       "WinAffCoursPeriodesCloturees T1, T3\r\nWinGrillCoursFixe"},
      {"cloture hors annee entiere",
       [](TEntreeDepot& e) { e.AnneeEntiere = false, e.Clotures = true, e.PeriodesCloturees = {"T1"}; },
       TGenreChangementCours::Duree, false, "", ""},
  };
  for (const auto& c : cas) {
    TEntreeDepot e = verifDepotEntree();
    c.Preparer(e);
    const TDecisionDepot d = DeciderChangementCours(e, c.Genre, verifDepotCle);
    // Expected for each row, with or without something to ask: a period restriction never turns
    // into a refusal here.
    EXPECT_EQ(d.Issue, TIssueDepot::Question) << c.Nom;
    EXPECT_EQ(d.Montrer, c.Montrer) << c.Nom;
    EXPECT_EQ(d.Texte, c.Texte) << c.Nom;
    EXPECT_EQ(d.Complement, c.Complement) << c.Nom;
  }
}

// The question of a week-by-week placement meeting courses, from the error's flags.
TEST(VerificationsDepot, LaQuestionDeLaPoseParSemaine) {
  using G = TQuestionPoseSubstitut::EGenre;
  // The flags are combined with "or", and the rows show which one prevails: a public holiday
  // refuses even with a collision, and GS_PlaceNormalement without GS_Collision asks nothing.
  // NePasAnnuler turns the question about normal courses into an error, while AvecChoix turns it
  // into a choice between two labelled actions.
  const struct {
    std::uint32_t Drapeaux;
    // Two neighbouring bools, passed on in this same order to QuestionPoseSubstitut; swapping them
    // would compile without a word.
    bool AvecChoix, NePasAnnuler;
    G Genre;
    std::string Texte, Supprimer, Ajouter;
  } cas[] = {
      {GS_JourFerie | GS_Collision, false, false, G::Erreur, "WinGrillPlacementImpossibleSurJourFerie", "", ""},
      {GS_Collision | GS_PlaceNormalement, false, true, G::Erreur, "WinGrillPlacementImpossibleCoursNormaux", "", ""},
      {GS_Collision | GS_PlaceNormalement, false, false, G::OuiNon, "WinGrillCoursNormauxDuXXSerontAnnules", "", ""},
      {GS_Collision | GS_PlaceNormalement | GS_Substitut, false, false, G::OuiNon,
       "WinGrillCoursNormauxAnnulesSubstitutsSupprimes", "", ""},
      {GS_Collision, false, false, G::OuiNon, "WinGrillCoursNormauxSerontAnnules", "", ""},
      {GS_Collision | GS_PlaceNormalement, true, false, G::Choix, "WinGrillRemplacantDejaCours",
       "WinGrillEnAnnulantCours", "EnAjoutantElevesDansCours"},
      {GS_Collision | GS_Substitut, true, false, G::Choix, "WinGrillRemplacantDejaSeance",
       "WinGrillEnSupprimantSubstitut", "EnAjoutantElevesDansSubstitut"},
      {GS_PlaceNormalement, true, false, G::Aucune, "", "", ""},
  };
  for (const auto& c : cas) {
    const TQuestionPoseSubstitut q = QuestionPoseSubstitut(c.Drapeaux, c.AvecChoix, c.NePasAnnuler, "titre", "lun. 07/09",
                                                           verifDepotCle);
    // These rows have no name, so the expected text identifies the one that fails.
    EXPECT_EQ(q.Genre, c.Genre) << c.Texte;
    EXPECT_EQ(q.Texte, c.Texte);
    EXPECT_EQ(q.LibelleSupprimer, c.Supprimer);
    EXPECT_EQ(q.LibelleAjouter, c.Ajouter);
    // A refusal gives 0 whatever the kind of question, even when the last argument is true.
    EXPECT_EQ(ReponsePoseSubstitut(q, false, true), 0);
    // The conditional binds more loosely than "||", so this reads as (OuiNon or Choix) ? 1 : 0.
    // For Erreur and Aucune the answer stays 0 even when confirmed, as there was nothing to
    // accept.
    const int confirme = c.Genre == G::OuiNon || c.Genre == G::Choix ? 1 : 0;
    EXPECT_EQ(ReponsePoseSubstitut(q, true, false), confirme) << c.Texte;
    // The last argument counts only for a Choix, where it turns 1 into 2. For a OuiNon it is
    // ignored and the answer remains 1.
    EXPECT_EQ(ReponsePoseSubstitut(q, true, true), c.Genre == G::Choix ? 2 : confirme) << c.Texte;
  }
  // The date of the wanted place goes into the text of the normal courses to cancel.
  const auto traduction = [](std::string_view cle) {
    // Only this key gets a text with "%s". In the table above the keys come back unchanged and
    // hold no "%s", so the date passed there leaves no trace in the expected texts.
    return cle == "WinGrillCoursNormauxDuXXSerontAnnules" ? std::string("Les cours du %s") : std::string(cle);
  };
  // The same flags as the third row of the table, so the only difference is the translation, and
  // "lun. 07/09" must take the place of "%s".
  EXPECT_EQ(QuestionPoseSubstitut(GS_Collision | GS_PlaceNormalement, false, false, "t", "lun. 07/09", traduction).Texte,
            "Les cours du lun. 07/09");
}
