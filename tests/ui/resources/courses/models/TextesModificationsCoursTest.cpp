/*
 * Checks the functions that word and decide the messages around an edit of courses: the question
 * put before the change, whether it is really asked, the report made afterwards, and the rows of
 * the frequency chooser. They are called with plain values and need no database or window.
 * TraductionIdentite stands for the translation, so the expected strings are the translation keys
 * themselves, joined with the period names, counts and line breaks the functions add. Comparison
 * is exact, so the case and accents of a key count.
 */
#include "ui/resources/courses/models/TextesModificationsCours.h"

#include <gtest/gtest.h>
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {

namespace {


using C = TChampModifieCours;

}  // namespace

TEST(TextesModificationsCours, LaConfirmationDependDeLaPeriodeActiveEtDesPeriodesCloturees) {
  struct Cas {
    const char* nom;
    C champ;
    TEtatModificationCours etat;
    TQuestionAction attendu;
  };
  // Both base states keep the type's defaults for all but the count; the lambdas below change only
  // what their case needs.
  TEtatModificationCours un;
  un.Nombre = 1;
  TEtatModificationCours trois = un;
  trois.Nombre = 3;
  // The state is taken by value, here and in the other lambdas, so un and trois stay unchanged
  // from row to row and the helpers can be nested, as in dedans(cloturees(trois, true, 0)).
  auto periode = [](TEtatModificationCours e, std::uint32_t fixes) {
    e.AnneeEntiere = false;
    e.TousDansPeriodeActive = false;
    e.NomPeriodeActive = "T1";
    e.Fixes = fixes;
    return e;
  };
  // Names an active period but leaves TousDansPeriodeActive at its default, unlike periode. The
  // expected answers are then those of the whole year: no question for one course, the
  // whole-selection question for three.
  auto dedans = [](TEtatModificationCours e) {
    e.AnneeEntiere = false;
    e.NomPeriodeActive = "T1";
    return e;
  };
  // AnneeEntiere is left alone because the closed periods are expected to matter only with the
  // whole year active. The two period flags are kept opposite, and the names agree with them.
  auto cloturees = [](TEtatModificationCours e, bool une, std::uint32_t fixes) {
    e.DansPeriodesCloturees = true;
    e.UnePeriodeCloturee = une;
    e.PlusieursPeriodesCloturees = !une;
    e.NomsPeriodesCloturees = une ? "T1" : "T1, T2";
    e.Fixes = fixes;
    return e;
  };
  auto extraits = [](TEtatModificationCours e) {
    e.CoursExtraits = true;
    return e;
  };
  // The count and Fixes stay as they were: three courses with two fixed must still give the
  // singular texts, and over the whole year no question, as for one course.
  auto cellule = [](TEtatModificationCours e) {
    e.SingulierSeulement = true;
    return e;
  };
  // Second line of the restricted questions only; the unrestricted ones are a single key with no
  // title.
  const std::string oui = "\r\nWinAffCoursConfirmezModification";
  // The fixed-course warning takes its plural from the number of courses, not from Fixes: three
  // courses with one fixed expect CoursFixes, one course with one fixed expects CoursFixe, and
  // zero fixed gives no warning line. With closed periods the plural key also depends on the
  // field, hence separate rows for Site, Libelle, Duree and Alternance.
  const Cas cas[] = {
      {"un cours, toute l'annee", C::Site, un, {"", "", false, false}},
      {"trois cours, toute l'annee", C::Site, trois, {"", "WinAffCoursConfirmezModificationTouteLaSelection", true, false}},
      {"un cours dans la periode active", C::Libelle, dedans(un), {"", "", false, false}},
      {"trois cours dans la periode active", C::Libelle, dedans(trois),
       {"", "WinAffCoursConfirmezModificationTouteLaSelection", true, false}},
      {"marques", C::InterClasse, extraits(trois), {"", "WinAffCoursConfirmezModificationCoursExtraits", true, false}},
      {"un cours hors periode active", C::Discipline, periode(un, 0),
       {"WinAffCoursPeriodeActive T1", "WinAffCoursLeCoursEstModifieSurPeriodeActive" + oui, true, true}},
      {"trois cours hors periode active, deux fixes", C::Discipline, periode(trois, 2),
       {"WinAffCoursPeriodeActive T1\r\nWinAffCoursAttentionCoursFixes",
        "WinAffCoursLesCoursSontModifiésSurPeriodeActive" + oui, true, true}},
      {"un cours fixe hors periode active", C::Ponderation, periode(un, 1),
       {"WinAffCoursPeriodeActive T1\r\nWinAffCoursAttentionCoursFixe",
        "WinAffCoursLeCoursEstModifieSurPeriodeActive" + oui, true, true}},
      {"alternance hors periode active", C::Alternance, periode(trois, 0),
       {"WinAffCoursPeriodeActive T1", "WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive" + oui, true, true}},
      {"alternance d'un cours hors periode active", C::Alternance, periode(un, 0),
       {"WinAffCoursPeriodeActive T1", "WinAffCoursAlternanceAffecteeAuCoursSurPeriodeActive" + oui, true, true}},
      {"une periode cloturee", C::Site, cloturees(un, true, 0),
       {"WinAffCoursPeriodeCloturee T1", "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees" + oui, true, true}},
      {"plusieurs periodes cloturees, un fixe", C::Site, cloturees(trois, false, 1),
       {"WinAffCoursPeriodesCloturees T1, T2\r\nWinAffCoursAttentionCoursFixes",
        "WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees" + oui, true, true}},
      {"libelle de plusieurs cours clotures", C::Libelle, cloturees(trois, true, 0),
       {"WinAffCoursPeriodeCloturee T1", "WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees" + oui, true, true}},
      {"duree de plusieurs cours clotures", C::Duree, cloturees(trois, true, 0),
       {"WinAffCoursPeriodeCloturee T1", "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees" + oui, true, true}},
      {"alternance de plusieurs cours clotures", C::Alternance, cloturees(trois, true, 0),
       {"WinAffCoursPeriodeCloturee T1", "WinAffCoursAlternanceAffecteeAuxCoursSurperiodesNonCloturees" + oui, true,
        true}},
      {"alternance d'un cours cloture", C::Alternance, cloturees(un, true, 0),
       {"WinAffCoursPeriodeCloturee T1", "WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees" + oui, true,
        true}},
      // Closed periods do not count while a part of the year is active.
      {"periode partielle et periodes cloturees", C::Site, dedans(cloturees(trois, true, 0)),
       {"", "WinAffCoursConfirmezModificationTouteLaSelection", true, false}},
      // The cell editor speaks of its one course.
      {"editeur de cellule", C::Libelle, cellule(periode(trois, 2)),
       {"WinAffCoursPeriodeActive T1\r\nWinAffCoursAttentionCoursFixe",
        "WinAffCoursLeCoursEstModifieSurPeriodeActive" + oui, true, true}},
      {"editeur de cellule, toute l'annee", C::Libelle, cellule(trois), {"", "", false, false}},
  };
  for (const Cas& c : cas) {
    const TQuestionAction q = QuestionModificationCours(c.champ, c.etat, TraductionIdentite);
    EXPECT_EQ(q.Titre, c.attendu.Titre) << c.nom;
    EXPECT_EQ(q.Texte, c.attendu.Texte) << c.nom;
    EXPECT_EQ(q.Demander, c.attendu.Demander) << c.nom;
    EXPECT_EQ(q.Restreinte, c.attendu.Restreinte) << c.nom;
  }
}

TEST(TextesModificationsCours, UneModificationRestreinteEstDemandeeMemeSansConfirmations) {
  // The last two values are Demander and Restreinte. The second argument of QuestionActionPosee
  // tells whether confirmations are on: it decides for simple, cannot silence restreinte, and
  // cannot make muette speak.
  const TQuestionAction simple{"", "x", true, false}, restreinte{"t", "x", true, true}, muette{"", "", false, false};
  EXPECT_TRUE(QuestionActionPosee(simple, true));
  EXPECT_FALSE(QuestionActionPosee(simple, false));
  EXPECT_TRUE(QuestionActionPosee(restreinte, false));
  EXPECT_FALSE(QuestionActionPosee(muette, true));
}

TEST(TextesModificationsCours, LeCompteRenduDitCombienDeCoursSontRestesInchanges) {
  // The text counts the courses left unchanged, not those modified: 5 at the start and 1 modified
  // gives (4/5). None modified has its own key without figures, and all modified gives an empty
  // text. With confirmations off the text is still built, but Demander is false.
  struct Cas {
    std::int32_t initial, modifies;
    bool confirmations;
    const char* texte;
    bool demander;
  } const cas[] = {
      {3, 3, true, "", false},
      {3, 2, true, "WinAffCoursDesCoursPasModifies (1/3)", true},
      {5, 1, true, "WinAffCoursDesCoursPasModifies (4/5)", true},
      {3, 0, true, "WinAffCoursAucunCoursModifie", true},
      {3, 2, false, "WinAffCoursDesCoursPasModifies (1/3)", false},
  };
  for (const Cas& c : cas) {
    const TQuestionAction r = CompteRenduModificationCours(c.initial, c.modifies, c.confirmations, TraductionIdentite);
    EXPECT_EQ(r.Texte, c.texte) << c.initial << " " << c.modifies;
    EXPECT_EQ(r.Demander, c.demander) << c.initial << " " << c.modifies;
    EXPECT_FALSE(r.Restreinte);
  }
}

TEST(TextesModificationsCours, LeChoixDeFrequenceOffreCinqLignesQuandTousSontPlacesSinonQuatre) {
  const auto places = LignesChoixFrequence(true, TraductionIdentite);
  const auto nonPlaces = LignesChoixFrequence(false, TraductionIdentite);
  // The sizes are asserted before the contents because verifier indexes the expected array by the
  // returned rows; a longer list would read past its end.
  ASSERT_EQ(places.size(), 5u);
  ASSERT_EQ(nonPlaces.size(), 4u);
  struct Attendu {
    const char* prefixe;
    bool souligne;
    const char* texte;
    std::uint8_t periode, choix;
  };
  // Periode alone does not identify a row: the Q1 fortnight and week A both have 0, and
  // ChoixSemaine, 3 against 1, tells them apart. The prefix is underlined on the two week rows
  // only.
  const Attendu tous[] = {{"", false, "FicCoursHebdomadaire", 2, 3},
                          {"Q1 ", false, "FicCoursEnQuinzaine", 0, 3},
                          {"Q2 ", false, "FicCoursEnQuinzaine", 1, 3},
                          {"Q1 ", true, "FicCoursSemaineEspaceA", 0, 1},
                          {"Q2 ", true, "FicCoursSemaineEspaceB", 1, 2}};
  // One fortnight row without prefix, with Periode 3, takes the place of the Q1 and Q2 fortnight
  // rows; the other three rows are the same as above.
  const Attendu pasTous[] = {{"", false, "FicCoursHebdomadaire", 2, 3},
                             {"", false, "FicCoursQuinzaine", 3, 3},
                             {"Q1 ", true, "FicCoursSemaineEspaceA", 0, 1},
                             {"Q2 ", true, "FicCoursSemaineEspaceB", 1, 2}};
  const auto verifier = [](const std::vector<TLigneFrequenceCours>& lignes, const Attendu* a) {
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      EXPECT_EQ(lignes[i].Prefixe, a[i].prefixe) << i;
      EXPECT_EQ(lignes[i].PrefixeSouligne, a[i].souligne) << i;
      EXPECT_EQ(lignes[i].Texte, a[i].texte) << i;
      EXPECT_EQ(lignes[i].Periode, a[i].periode) << i;
      EXPECT_EQ(lignes[i].ChoixSemaine, a[i].choix) << i;
    }
  };
  verifier(places, tous);
  verifier(nonPlaces, pasTous);
}

}  // namespace brevanor::test
