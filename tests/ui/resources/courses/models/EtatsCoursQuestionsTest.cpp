// The questions and notices of the lock and variability actions, from their counts; the keys
// read through the identity translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/resources/courses/models/EtatsCoursQuestions.h"
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {

namespace {


struct CasQuestion {
  const char* nom;
  TQuestionAction attendu;
};

void verifier(const TQuestionAction& q, const CasQuestion& c) {
  EXPECT_EQ(q.Titre, c.attendu.Titre) << c.nom;
  EXPECT_EQ(q.Texte, c.attendu.Texte) << c.nom;
  EXPECT_EQ(q.Demander, c.attendu.Demander) << c.nom;
  EXPECT_EQ(q.Restreinte, c.attendu.Restreinte) << c.nom;
}

TComptesVerrouillage verrou(std::uint32_t total, std::uint32_t restants, std::uint32_t places, std::uint32_t imposes,
                            bool tout = true, bool restreinte = false) {
  TComptesVerrouillage c;
  c.Total = total;
  c.Restants = restants;
  c.Places = places;
  c.Imposes = imposes;
  c.ToutSelection = tout;
  c.Restreinte = restreinte;
  c.NomPeriode = "S1";
  return c;
}

const std::string Verrou = "WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre";
const std::string Titre = "WinAffCoursPeriodeActive S1";

}  // namespace

TEST(EtatsCoursQuestions, VerrouillerMemePlace) {
  struct Cas {
    TComptesVerrouillage comptes;
    CasQuestion q;
  };
  const std::vector<Cas> cas{
      {verrou(0, 0, 0, 0), {"no course", {}}},
      {verrou(2, 0, 0, 0), {"every course already locked", {}}},
      {verrou(1, 1, 0, 0),
       {"a single unplaced course",
        {"WinAffCoursCoursNonPlace", "WinAffCoursVerrouillageAMemePlaceImpossible", false, false}}},
      {verrou(1, 1, 1, 0), {"a single placed course", {"", "WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours", true, false}}},
      {verrou(1, 1, 1, 0, true, true),
       {"a single course beyond the period",
        {Titre, Verrou + "\r\nWinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours", true, true}}},
      {verrou(3, 3, 0, 0),
       {"several unplaced courses",
        {"WinAffCoursCoursNonPlaces", "WinAffCoursVerrouillageAMemePlaceImpossible", false, false}}},
      {verrou(3, 2, 1, 0),
       {"some unplaced",
        {"",
         "WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace (1/3)\r\n"
         "WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours",
         true, false}}},
      {verrou(3, 3, 3, 0),
       {"the whole selection placed", {"", "WinAffCoursConfirmezVerrouillageAMemePlaceDeTouteLaSelection", true, false}}},
      {verrou(3, 3, 3, 0, false),
       {"the marked courses placed", {"", "WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits", true, false}}},
      {verrou(3, 2, 1, 0, true, true),
       {"some unplaced beyond the period",
        {Titre,
         "WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace (1/3)\r\n" + Verrou +
             "\r\nWinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes",
         true, true}}},
      {verrou(3, 3, 3, 0, true, true),
       {"all placed beyond the period",
        {Titre, Verrou + "\r\nWinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDesCours", true, true}}},
  };
  for (const Cas& c : cas) verifier(QuestionVerrouillerMemePlace(c.comptes, TraductionIdentite), c.q);
}

TEST(EtatsCoursQuestions, VerrouillerToujoursPlace) {
  struct Cas {
    TComptesVerrouillage comptes;
    CasQuestion q;
  };
  const std::string doivent = "WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces";
  const std::vector<Cas> cas{
      {verrou(0, 0, 0, 0), {"no course", {}}},
      {verrou(1, 0, 0, 0), {"the course already always placed", {}}},
      {verrou(1, 1, 0, 0),
       {"a single unplaced course",
        {"WinAffCoursCoursNonPlace", "WinAffCoursVerrouillageToujoursPlaceImpossible", false, false}}},
      {verrou(1, 1, 1, 1),
       {"a single course locked at its place",
        {"WinAffCoursTitreCoursVerrouille", "WinAffCoursConfirmezVerrouillageToujoursPlaceDeCeCours", true, false}}},
      {verrou(1, 1, 1, 1, true, true),
       {"a single locked course beyond the period",
        {"WinAffCoursTitreCoursVerrouille\r\n" + Titre,
         Verrou + "\r\nWinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDuCours", true, true}}},
      {verrou(3, 2, 0, 0),
       {"no remaining course placed",
        {"WinAffCoursCoursNonPlaces", "WinAffCoursVerrouillageToujoursPlaceImpossible", false, false}}},
      {verrou(3, 3, 2, 2),
       {"nothing left once the locked and unplaced are out",
        {"",
         "WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace (1/3)\r\n" + doivent + " (2/3)", false,
         false}}},
      {verrou(3, 3, 3, 1),
       {"one locked at its place among three",
        {"", doivent + " (1/3)\r\nWinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours", true, false}}},
      {verrou(3, 3, 3, 0, false),
       {"the marked courses", {"", "WinAffCoursConfirmezVerrouillageToujoursPlaceDesCoursExtraits", true, false}}},
      {verrou(3, 3, 3, 1, true, true),
       {"one locked beyond the period",
        {Titre,
         doivent + " (1/3)\r\n" + Verrou + "\r\nWinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCoursSurToutesLeursPeriodes",
         true, true}}},
      {verrou(2, 2, 2, 0, true, true),
       {"all lockable beyond the period",
        {Titre, Verrou + "\r\nWinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDesCours", true, true}}},
  };
  for (const Cas& c : cas) verifier(QuestionVerrouillerToujoursPlace(c.comptes, TraductionIdentite), c.q);
}

TEST(EtatsCoursQuestions, Deverrouiller) {
  struct Cas {
    bool memePlace;
    std::uint32_t total, avec, autre;
    bool restreinte, toutesPeriodes;
    CasQuestion q;
  };
  const std::string dimp = "WinAffCoursDeverrouillageImpossible";
  const std::vector<Cas> cas{
      {false, 0, 0, 0, false, true, {"no course", {"", "WinAffCoursAucunCoursModifie", false, false}}},
      {false, 1, 1, 0, false, true, {"the single course", {"", "WinAffCoursConfirmezDeverrouillageDeCeCours", true, false}}},
      {false, 1, 1, 0, true, true,
       {"the single course beyond the period",
        {Titre, Verrou + "\r\nWinAffCoursDeverrouillageToutePeriodesDuCours", true, true}}},
      {false, 1, 1, 0, true, false, {"beyond the period, for the active period only", {"", "", true, false}}},
      {false, 1, 0, 1, false, true,
       {"the single course holds the other lock", {dimp, "WinAffCoursCoursPasVerrouilleToujoursPlace", false, false}}},
      {true, 1, 0, 1, false, true,
       {"the single course always placed", {dimp, "WinAffCoursCeCoursNEstPasVerrouilleAMemePlace", false, false}}},
      {false, 1, 0, 0, false, true, {"the single course not locked", {dimp, "WinAffCoursCoursPasVerrouille", false, false}}},
      {false, 3, 0, 3, false, true,
       {"all hold the other lock", {dimp, "WinAffCoursCesCoursNeSontPasVerrouillesToujoursPlaces", false, false}}},
      {true, 3, 0, 3, false, true,
       {"all always placed", {dimp, "WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace", false, false}}},
      {false, 3, 0, 1, false, true, {"none locked", {dimp, "WinAffCoursCoursNeSontPasVerrouilles", false, false}}},
      {false, 3, 0, 1, true, true, {"none locked beyond the period", {Titre, "WinAffCoursCoursNeSontPasVerrouilles", false, false}}},
      {false, 3, 2, 0, false, true,
       {"two of three", {"", "WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles (2/3) ?", true, true}}},
      {true, 3, 2, 0, false, true,
       {"two of three at their place", {"", "WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles (2/3) ?", true, true}}},
      {false, 3, 2, 0, true, true,
       {"two of three beyond the period",
        {Titre,
         "WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles (2/3) ?\r\n" + Verrou +
             "\r\nWinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes",
         true, true}}},
      {false, 3, 3, 0, false, true, {"all locked", {"", "WinAffCoursConfirmezDeverrouillageTouteLaSelection", true, false}}},
      {false, 3, 3, 0, true, true,
       {"all locked beyond the period",
        {Titre, Verrou + "\r\nWinAffCoursConfirmezVousDeverrouillageSurToutesPeriodes", true, true}}},
  };
  for (const Cas& c : cas) {
    TComptesDeverrouillage d;
    d.Total = c.total;
    d.AvecVerrou = c.avec;
    d.AutreVerrou = c.autre;
    d.ToutSelection = true;
    d.Restreinte = c.restreinte;
    d.ToutesPeriodes = c.toutesPeriodes;
    d.NomPeriode = "S1";
    verifier(QuestionDeverrouiller(d, c.memePlace ? ClesDeverrouillageMemePlace : ClesDeverrouillageToujoursPlace, TraductionIdentite),
             c.q);
  }
  TComptesDeverrouillage marques;
  marques.Total = marques.AvecVerrou = 2;
  EXPECT_EQ(QuestionDeverrouiller(marques, ClesDeverrouillageMemePlace, TraductionIdentite).Texte,
            "WinAffCoursConfirmezDeverrouillageCoursExtraits");
}

TEST(EtatsCoursQuestions, ModifierFractionnable) {
  struct Cas {
    std::uint32_t total;
    bool tout, restreinte;
    CasQuestion q;
  };
  const std::string variabilite = "WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre";
  const std::vector<Cas> cas{
      {0, true, false, {"no course", {"", "WinAffCoursAucunCoursModifie", false, false}}},
      {1, true, false, {"a single course: no question", {}}},
      {1, true, true,
       {"a single course beyond the period", {Titre, variabilite + "\r\nWinAffCoursConfirmezModificationToutesPeriodesCours", true, true}}},
      {2, true, false, {"the selection", {"", "WinAffCoursConfirmezModificationTouteLaSelection", true, false}}},
      {2, false, false, {"the marked courses", {"", "WinAffCoursConfirmezModificationCoursExtraits", true, false}}},
      {2, true, true,
       {"the selection beyond the period",
        {Titre, variabilite + "\r\nWinAffCoursConfirmezModificationToutesPeriodesDesCoursSelectionnes", true, true}}},
      {2, false, true,
       {"the marked courses beyond the period",
        {Titre, variabilite + "\r\nWinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits", true, true}}},
  };
  for (const Cas& c : cas) {
    TComptesFractionnable f;
    f.Total = c.total;
    f.ToutSelection = c.tout;
    f.Restreinte = c.restreinte;
    f.NomPeriode = "S1";
    verifier(QuestionModifierFractionnable(f, TraductionIdentite), c.q);
  }
}

}  // namespace brevanor::test
