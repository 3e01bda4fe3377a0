// The conversion of a base onto a new grid: a school built through the orders on one-hour
// sequences of two steps poured into a blank base with one sequence more at the start of the
// day: every course comes along, every placed one moves by the two steps of the sequence
// added, keeping its day; the new file, written once at the end, reads back the same. A broken
// old file is reported and leaves a former file of the new name as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/bases/EcolesFusionEssai.h"
#include "admin/bases/FusionBases.h"
#include "admin/bases/RedecoupageGrille.h"
#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsHorairesEssai.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

class ConversionBaseEcole : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-conversion-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    // The old school: courses placed at step 2 of Monday and step 4 of Tuesday, the second locked.
    EcrireAutreEcole(Dossier / "ancienne.ZOK", 3, [](TContexteApplication& ancien, TNetBaseZoK*, essai::TEcoleConstruite& e) {
      std::string erreur;
      ASSERT_NE(InstallerMoteurBase(ancien, 0, &erreur), nullptr) << erreur;
      TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(ancien, 0);
      ASSERT_EQ(PlacerCours(edt, e.Cours[0], 2, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0).Refuse, 0);
      ASSERT_EQ(PlacerCours(edt, e.Cours[1], 24, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0).Refuse, 0);
      ASSERT_EQ(VerrouillerUnCours(edt, e.Cours[1], 1), 0u);
      LibererMoteurBase(ancien, 0);
    });
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // The blank base of the new grid, current: one sequence more at the start of the day.
  TNetBaseZoK* Vierge(TContexteApplication& contexte) {
    TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "travail.ZOK");
    essai::DefinirHorairesParPasEssai(base);
    const TResultatRedecoupage r = RedecouperGrille(contexte, 1, 0);
    EXPECT_TRUE(r.Reussi()) << r.Erreur;
    std::string erreur;
    EXPECT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    return base;
  }
  // The placed courses of a base: (place, state), in record order.
  static std::vector<std::pair<std::uint32_t, std::uint8_t>> Places(TNetBase* base) {
    std::vector<std::pair<std::uint32_t, std::uint8_t>> v;
    for (std::uint32_t n = 1; n <= TableDuGenre(base, "COURS")->NombreArticles() + 64; ++n) {
      TypeCours c;
      if (TCours::Lire(base, n, c) && c.Etat >= EC_Impose && c.Etat <= EC_Pose) v.emplace_back(c.Place, c.Etat);
    }
    return v;
  }
  std::filesystem::path Dossier;
  TServicesFusionEssai services;
};

TEST_F(ConversionBaseEcole, EveryPlaceMovesByTheStepsOfTheSequenceAddedAndTheNewFileReadsBack) {
  const std::filesystem::path nouveau = Dossier / "nouvelle.ZOK";
  {
    TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
    TNetBaseZoK* base = Vierge(contexte);
    ASSERT_EQ(base->Infos().PasParJour, 22u);
    ASSERT_TRUE(ConvertirBase(contexte, (Dossier / "ancienne.ZOK").string(), 1, nouveau.string(), services))
        << ::testing::PrintToString(services.Messages);
    EXPECT_EQ(TCours::NombreCoursHorsFils(base), 3u);
    // Monday step 2 + 2; Tuesday (22 steps a day) step 4 + 2, still imposed.
    const auto places = Places(base);
    EXPECT_EQ(places, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{4, EC_Pose}, {28, EC_Impose}}));
    EXPECT_EQ(base->Infos().PasParJour, 22u);
    ASSERT_EQ(services.Rapports, 1);
    EXPECT_TRUE(services.Rapport.Conversion());
    EXPECT_EQ(services.Rapport.LignesVisibles().front(), TRapportFusion::LigneCours);
    EXPECT_EQ(services.Rapport.Lignes()[TRapportFusion::LigneCours].Source, 3);
    EXPECT_EQ(services.Rapport.Lignes()[TRapportFusion::LigneCours].Apres, 3);
    EXPECT_EQ(services.Rapport.Cellules(TRapportFusion::LigneCours).size(), 3u);
    // The changes listed: the sequences, one added at the start, none at the end.
    ASSERT_FALSE(services.Rapport.Modifications.empty());
    EXPECT_EQ(services.Rapport.Modifications[0].first, TraduireOuCle("FicRapportFusionNbSequences"));
    EXPECT_EQ(services.Rapport.Modifications[0].second,
              Formater(TraduireOuCle("FicRapportFusionNbreSequences"), {11, "+ 1", "0"}));
    LibererMoteurBase(contexte, 0);
  }
  // Read back: the same school on the new grid.
  TContexteApplication relu{&essai::CreerBaseProduitLisibleEssai};
  auto* base = static_cast<TNetBaseZoK*>(relu.BaseParNumero(0));
  base->OuvrirBase(nouveau.string(), {}, nullptr);
  relu.DefinirNumeroBaseCourante(0);
  EXPECT_EQ(base->Infos().PasParJour, 22u);
  EXPECT_EQ(base->Infos().SequencesParJour(), 11u);
  EXPECT_EQ(TCours::NombreCoursHorsFils(base), 3u);
  EXPECT_EQ(Places(base), (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{4, EC_Pose}, {28, EC_Impose}}));
}

TEST(ConversionRapport, TheChangesAtEachEndAreSignedAndOnlyWhatDiffersIsListed) {
  EXPECT_EQ(TRapportFusion::TexteChangement(1), "+ 1");
  EXPECT_EQ(TRapportFusion::TexteChangement(-1), "- 1");
  EXPECT_EQ(TRapportFusion::TexteChangement(0), "0");
  TypeInfosBase a, n;
  a.SequencesParJour() = 10;
  n.SequencesParJour() = 10;
  TRapportFusion r;
  r.NoterModifications(a, n, 0);
  ASSERT_EQ(r.Modifications.size(), 1u);
  EXPECT_EQ(r.Modifications[0].first, TraduireOuCle("FicRapportFusionAucune"));
  // One sequence added at the start and one removed at the end: the count stays, each end shown.
  r.NoterModifications(a, n, 1);
  ASSERT_EQ(r.Modifications.size(), 1u);
  EXPECT_EQ(r.Modifications[0].first, TraduireOuCle("FicRapportFusionNbSequences"));
  EXPECT_EQ(r.Modifications[0].second, Formater(TraduireOuCle("FicRapportFusionNbreSequences"), {10, "+ 1", "- 1"}));
  // Two added at the start, one removed at the end.
  n.SequencesParJour() = 11;
  r.NoterModifications(a, n, 2);
  ASSERT_EQ(r.Modifications.size(), 1u);
  EXPECT_EQ(r.Modifications[0].second, Formater(TraduireOuCle("FicRapportFusionNbreSequences"), {11, "+ 2", "- 1"}));
  n.PremierJourSemaine() = 1;
  r.NoterModifications(a, n, 0);
  EXPECT_EQ(r.Modifications.size(), 3u);  // sequences, first day, working days
}

TEST_F(ConversionBaseEcole, ABrokenOldFileIsReportedAndAFormerNewFileStaysAsItWas) {
  const std::filesystem::path nouveau = Dossier / "nouvelle.ZOK";
  std::ofstream(nouveau, std::ios::binary) << "l'ancien fichier";
  const std::filesystem::path casse = Dossier / "casse.ZOK";
  std::ofstream(casse, std::ios::binary) << "ZOK rien de lisible";
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  (void)Vierge(contexte);
  EXPECT_FALSE(ConvertirBase(contexte, casse.string(), 1, nouveau.string(), services));
  EXPECT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(services.Rapports, 0);
  const std::string ancienTexte = "l'ancien fichier";
  EXPECT_EQ(LireOctets(nouveau), std::vector<char>(ancienTexte.begin(), ancienTexte.end()));
  // A login that may not write converts nothing.
  services.Ecriture = false;
  EXPECT_FALSE(ConvertirBase(contexte, (Dossier / "ancienne.ZOK").string(), 1, nouveau.string(), services));
  EXPECT_EQ(services.Messages.size(), 2u);
  EXPECT_EQ(LireOctets(nouveau), std::vector<char>(ancienTexte.begin(), ancienTexte.end()));
  LibererMoteurBase(contexte, 0);
}

}  // namespace
}  // namespace brevanor::test
