// The drop's checks as a table: what each situation gives before anything is changed.
#include <gtest/gtest.h>

#include "ui/grid/models/VerificationsDepot.h"

using namespace brevanor;

namespace {

std::string verifDepotCle(std::string_view cle) { return std::string(cle); }

TEntreeDepot verifDepotEntree() {
  TEntreeDepot e;
  e.PlacesSemaine = 50;
  e.Place = 12;
  e.Duree = 2;
  return e;
}

struct TCasDepot {
  const char* Nom;
  void (*Preparer)(TEntreeDepot&);
  TIssueDepot Issue;
  const char* Contenu;  // found in the text (nil: empty text)
  bool Montrer;
};

}  // namespace

TEST(VerificationsDepot, ChaqueSituationDonneSonIssue) {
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
      {"clotures sur l'annee",
       [](TEntreeDepot& e) { e.Clotures = true, e.PeriodesCloturees = {"T1"}, e.Occupee = true, e.NbCoupes = 1; },
       TIssueDepot::Question, "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesNonClotureesCoursAPlacer", true},
  };
  for (const TCasDepot& c : cas) {
    TEntreeDepot e = verifDepotEntree();
    c.Preparer(e);
    const TDecisionDepot d = DeciderDepot(e, verifDepotCle);
    EXPECT_EQ(d.Issue, c.Issue) << c.Nom;
    if (c.Contenu == nullptr)
      EXPECT_TRUE(d.Texte.empty()) << c.Nom;
    else
      EXPECT_NE(d.Texte.find(c.Contenu), std::string::npos) << c.Nom << ": " << d.Texte;
    EXPECT_EQ(d.Montrer, c.Montrer) << c.Nom;
  }
}

TEST(VerificationsDepot, LesComplementsNommentLesPeriodes) {
  TEntreeDepot e = verifDepotEntree();
  e.AnneeEntiere = false;
  e.PeriodesActives = {"T1", "T2"};
  e.ResteHorsSemaines = true;
  e.Fixe = true;
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement, "WinGrillPeriodesActives T1, T2\r\nWinGrillCoursFixe");
  e = verifDepotEntree();
  e.VerrouilleEnPlace = true;
  e.DeplacementVerrouillesPermis = false;
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement, "WinGrillTitreCoursVerrouilles");
  e = verifDepotEntree();
  e.CalendrierOk = false;
  e.CalendrierCours = "Trimestres";
  e.CalendrierGrille = "Semestres";
  EXPECT_EQ(DeciderDepot(e, verifDepotCle).Complement,
            "WinGrillCalendrierDuCours : Trimestres\r\nWinGrillCalendrierPeriodeActive : Semestres");
}
