// A new base created with the grid of its initial settings record: its first day, working
// days, sequences and steps are those given, and read back the same once saved and opened
// again; a record that is not a grid leaves the country's grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "admin/bases/ParametresGrille.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

// The test's product base, given the initial record as the program's base is at its creation.
class TBaseGrilleEssai : public essai::TBaseProduitEssai {
 public:
  using essai::TBaseProduitEssai::TBaseProduitEssai;
  void InitialiserReglagesCreation() override {
    DefinirBlocReglages(Infos(), ProprietaireBlocReglages::ParametresInitiaux, Initiaux);
    essai::TBaseProduitEssai::InitialiserReglagesCreation();
  }
  // Its files are read back as the program's.
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override {
    if (TNetBase::AccepterFichier(code, classe, erreur, entete)) return true;
    return code == 1 && (classe == &TNetDatabaseFormatter::ClasseStatique() ||
                         classe == &TWinFormatterZOK10::ClasseStatique());
  }
  static inline std::vector<std::uint8_t> Initiaux;
};
TNetBase* CreerBaseGrilleEssai(TContexteApplication& contexte, std::int32_t numero) {
  return brevanor::Creer<TBaseGrilleEssai>(&contexte, numero);
}

class CreationGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-creationgrille-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // A new base of that file in a context of its own, created with the record given.
  static TNetBaseZoK* Creer(TContexteApplication& contexte, const std::filesystem::path& fichier,
                            std::span<const std::uint8_t> initiaux) {
    auto* base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
    TBaseGrilleEssai::Initiaux.assign(initiaux.begin(), initiaux.end());
    base->CreerBase(fichier.string(), {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    return base;
  }
  std::filesystem::path Dossier;
};

TEST_F(CreationGrille, TheNewBaseHasTheGridGivenAndReadsItBack) {
  TypeParametresGrilleBase grille;
  grille.JoursOuvres = {1, 1, 0, 1, 1, 1, 0};
  grille.PremierJour = 1;  // from Sunday
  grille.PasParSequence = 4;
  grille.Sequences = 9;
  grille.DureeSequence = 40 / 1440.0;
  grille.NombreJoursOuvres = 5;
  const std::filesystem::path fichier = Dossier / "nouvelle.ZOK";
  const auto bloc = EncoderModeleGrille(ModeleGrilleDe(grille));
  {
    TContexteApplication contexte{&CreerBaseGrilleEssai};
    TNetBaseZoK* base = Creer(contexte, fichier, bloc);
    TypeParametresGrilleBase lu;
    ASSERT_TRUE(ChargerParametresGrille(contexte, 0, lu));
    EXPECT_EQ(lu, grille);
    EXPECT_EQ(base->Infos().PasParJour, 36u);
    EXPECT_EQ(base->Infos().MinutesParPas, 10u);
    EXPECT_EQ(base->Infos().LibellesHoraires[0].size(), 37u);
    // The school year starts on the week's first day.
    EXPECT_EQ(platform::JourDeLaSemaine(base->Infos().DebutAnnee()), 1);
    // A school can be built on it through the orders.
    essai::TEcoleConstruite ecole;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  }
  TContexteApplication contexte{&CreerBaseGrilleEssai};
  auto* base = static_cast<TNetBaseZoK*>(contexte.BaseParNumero(0));
  base->OuvrirBase(fichier.string(), {}, nullptr);
  contexte.DefinirNumeroBaseCourante(0);
  TypeParametresGrilleBase relu;
  ASSERT_TRUE(ChargerParametresGrille(contexte, 0, relu));
  EXPECT_EQ(relu, grille);
  EXPECT_EQ(base->Infos().PasParJour, 36u);
}

TEST_F(CreationGrille, ARecordThatIsNoGridLeavesTheCountrysGrid) {
  TypeParametresGrilleBase sansJour;
  sansJour.JoursOuvres.fill(0);
  sansJour.NombreJoursOuvres = 0;
  const auto bloc = EncoderModeleGrille(ModeleGrilleDe(sansJour));
  TContexteApplication contexte{&CreerBaseGrilleEssai};
  TNetBaseZoK* base = Creer(contexte, Dossier / "pays.ZOK", bloc);
  const TValeursPays pays = InitialiserValeursParDefautPays();
  EXPECT_EQ(base->Infos().SequencesParJour(), pays.SequencesParJour);
  EXPECT_EQ(base->Infos().PasParSequence(), pays.PasParSequence);
  EXPECT_EQ(base->Infos().NombreJours(), 5u);
  // The record is kept as it came.
  const std::span<const std::uint8_t> garde = BlocReglages(base->Infos(), ProprietaireBlocReglages::ParametresInitiaux);
  EXPECT_TRUE(std::equal(garde.begin(), garde.end(), bloc.begin(), bloc.end()));
}

}  // namespace
}  // namespace brevanor::test
