// The re-cut of an open base's grid on a school built through the orders, its courses placed
// by the facade with the engine installed: a sequence added at the start moves every course
// by the steps of a sequence, keeping its day, duration and lock; a removal refuses while a
// course sits in the sequence removed, nothing changed, and otherwise keeps every course.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "admin/bases/RedecoupageGrille.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/OutilsHorairesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "model/FauxMoteur.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

class RedecoupageGrilleEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-redecoupage-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 2, 4, 4, 4), ecole))
        << ecole.Erreur;
    essai::DefinirHorairesParPasEssai(base);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    infos = InfosBases(contexte, 0);
    ASSERT_NE(infos, nullptr);
    ASSERT_EQ(infos->PasParSequence(), 2u);
    ASSERT_EQ(infos->SequencesParJour(), 10u);
    ASSERT_EQ(infos->PasParJour, 20u);
    ASSERT_GE(ecole.Cours.size(), 4u);
    // Each course on its own day: day d at step 2 + 4d (Monday step 2, Tuesday 6, ...).
    for (std::uint32_t d = 0; d < 4; ++d) Placer(ecole.Cours[d], d * 20 + 2 + 4 * d);
    ASSERT_EQ(VerrouillerUnCours(Facade(), ecole.Cours[1], 1), 0u);
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  TEmploiDuTemps& Facade() { return *TEmploiDuTemps::Instance(contexte, 0); }
  void Placer(std::uint32_t cours, std::uint32_t place) {
    const TypeRefusPlacement refus =
        PlacerCours(Facade(), cours, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0);
    ASSERT_EQ(refus.Refuse, 0) << "course " << cours << " at " << place;
  }
  struct TEtat {
    std::uint32_t Place, Duree;
    std::uint8_t Etat;
    TypeDomaineHebdomadaire Semaines;
    bool operator==(const TEtat&) const = default;
  };
  std::vector<TEtat> Etats() {
    std::vector<TEtat> v;
    for (std::uint32_t c : ecole.Cours) {
      TypeCours a;
      EXPECT_TRUE(TCours::Lire(base, c, a));
      v.push_back({a.Place, a.Duree, a.Etat, a.DomaineCours});
    }
    return v;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TypeInfosBase* infos = nullptr;
};

TEST_F(RedecoupageGrilleEcole, ASequenceAddedAtTheStartMovesEveryCourseByItsSteps) {
  const std::vector<TEtat> avant = Etats();
  const double huit = HeurePlace(*infos, 0, 0);
  const TResultatRedecoupage r = RedecouperGrille(contexte, 1, 0);
  ASSERT_TRUE(r.Reussi()) << r.Erreur;
  EXPECT_EQ(infos->SequencesParJour(), 11u);
  EXPECT_EQ(infos->PasParJour, 22u);
  EXPECT_EQ(infos->LibellesHoraires[0].size(), 23u);
  // The day starts one sequence earlier.
  EXPECT_NEAR(HeurePlace(*infos, 0, 0), huit - infos->DureeSequence(), 1e-9);
  const std::vector<TEtat> apres = Etats();
  for (std::uint32_t d = 0; d < 4; ++d) {
    EXPECT_EQ(apres[d].Place, d * 22 + 2 + 4 * d + 2) << d;
    EXPECT_EQ(apres[d].Duree, avant[d].Duree) << d;
    EXPECT_EQ(apres[d].Etat, avant[d].Etat) << d;
    EXPECT_EQ(apres[d].Semaines, avant[d].Semaines) << d;
  }
  EXPECT_EQ(apres[1].Etat, EC_Impose);
}

TEST_F(RedecoupageGrilleEcole, ARemovalRefusesWhileACourseSitsInTheSequenceRemoved) {
  // Monday's course starts at step 2: the second sequence.
  const std::vector<TEtat> avant = Etats();
  const TResultatRedecoupage deux = RedecouperGrille(contexte, -2, 0);
  EXPECT_EQ(deux.Erreur, "FicParametresGrilleRedecoupageCoursHorsGrille");
  EXPECT_EQ(deux.CoursHorsGrille, (std::vector<std::uint32_t>{ecole.Cours[0]}));
  EXPECT_EQ(Etats(), avant);
  EXPECT_EQ(infos->SequencesParJour(), 10u);
  EXPECT_EQ(infos->PasParJour, 20u);

  // One sequence less at the start and one at the end: every course stays, a sequence earlier.
  const TResultatRedecoupage un = RedecouperGrille(contexte, -1, -1);
  ASSERT_TRUE(un.Reussi()) << un.Erreur;
  EXPECT_EQ(infos->SequencesParJour(), 8u);
  const std::vector<TEtat> apres = Etats();
  for (std::uint32_t d = 0; d < 4; ++d) {
    EXPECT_EQ(apres[d].Place, d * 16 + 4 * d) << d;
    EXPECT_EQ(apres[d].Duree, avant[d].Duree) << d;
  }
}

// An engine that refuses one course's placement.
class TMoteurRefusant : public TFauxMoteur {
 public:
  std::uint32_t Refuse = 0;
  void PlacerCoursDansGrille(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                             std::uint8_t options, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                             std::uint8_t periode) override {
    if (cours == Refuse) {
      refus.Refuse = 1;
      refus.Raison = 1;
      return;
    }
    TFauxMoteur::PlacerCoursDansGrille(cours, place, refus, options, duree, semaines, periode);
  }
};

// A course that cannot be placed again rolls the whole re-cut back: every course where it was,
// the grid as it was.
TEST_F(RedecoupageGrilleEcole, ACourseRefusedAtItsNewPlaceRollsEverythingBack) {
  const std::vector<TEtat> avant = Etats();
  const std::vector<TypeInfosBase::TLibelleHoraire> heures = infos->LibellesHoraires[0];
  TMoteurRefusant refusant;
  refusant.Base = base;
  refusant.Refuse = ecole.Cours[2];
  InstallerServicesMoteur(contexte, 0, &refusant);
  const TResultatRedecoupage r = RedecouperGrille(contexte, 1, 1);
  InstallerServicesMoteur(contexte, 0, nullptr);
  EXPECT_EQ(r.Erreur, "FicParametresGrilleRedecoupageRefuse");
  EXPECT_EQ(r.CoursHorsGrille, (std::vector<std::uint32_t>{ecole.Cours[2]}));
  EXPECT_EQ(Etats(), avant);
  EXPECT_EQ(infos->SequencesParJour(), 10u);
  EXPECT_EQ(infos->PasParJour, 20u);
  EXPECT_EQ(infos->LibellesHoraires[0], heures);
}

// The sequences' setting order carries the grid's dimensions and tables (as a replay of the
// journal does), and a rolled back transaction brings them back.
TEST_F(RedecoupageGrilleEcole, TheSequencesOrderCarriesTheGridsDimensions) {
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_TRUE(ReglageReussi(SetReglageCardinal(contexte, *infos, 1, 12)));
    EXPECT_EQ(infos->PasParJour, 24u);
    EXPECT_EQ(infos->LibellesHoraires[0].size(), 25u);
    EXPECT_EQ(infos->Sequences.size(), 24u);
    transaction.Annuler();
  }
  EXPECT_EQ(infos->SequencesParJour(), 10u);
  EXPECT_EQ(infos->PasParJour, 20u);
  EXPECT_EQ(infos->LibellesHoraires[0].size(), 21u);
}

TEST_F(RedecoupageGrilleEcole, BadCountsAreRefusedAndTheCheckChangesNothing) {
  const std::vector<TEtat> avant = Etats();
  // Thursday's course ends at the day's step 14 at most: five sequences removed at the end
  // take it out of the day.
  const TResultatRedecoupage fin = VerifierRedecoupage(contexte, 0, 0, -5);
  EXPECT_EQ(fin.Erreur, "FicParametresGrilleRedecoupageCoursHorsGrille");
  EXPECT_FALSE(fin.CoursHorsGrille.empty());
  EXPECT_EQ(RedecouperGrille(contexte, 0, -9).Erreur, "FicParametresGrilleSequencesInvalides");
  EXPECT_EQ(RedecouperGrille(contexte, 10, 5).Erreur, "FicParametresGrilleSequencesInvalides");
  EXPECT_EQ(Etats(), avant);
  EXPECT_EQ(infos->SequencesParJour(), 10u);

  std::uint32_t place = 0;
  EXPECT_TRUE(PlaceRedecoupee(45, 2, 20, 24, 4, place));
  EXPECT_EQ(place, 2u * 24 + 9);
  EXPECT_FALSE(PlaceRedecoupee(41, 2, 20, 18, -2, place));
  EXPECT_FALSE(PlaceRedecoupee(58, 2, 20, 18, 0, place));
  EXPECT_TRUE(PlaceRedecoupee(56, 2, 20, 18, 0, place));
  EXPECT_EQ(place, 2u * 18 + 16);
}

}  // namespace
}  // namespace brevanor::test
