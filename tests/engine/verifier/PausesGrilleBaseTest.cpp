// The grid's breaks a product base answers once declared: the inter-class breaks of its
// settings and the days its mid-day settings ignore, as the settings orders leave them.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/verifier/PausesGrille.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {
namespace {

// Opens a trial base in a temporary folder, then alternates setting orders with reads of the
// grid's breaks, looked up by base number in the context. The installed reader is checked first,
// because each later read depends on it. Every read comes straight after an order, so it shows
// what that order left behind.
TEST(PausesGrilleBase, LesJoursIgnoresEtLesInterclassesSuiventLesReglages) {
  std::random_device alea;
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("pauses-grille-" + std::to_string(alea()));
  std::filesystem::create_directories(dossier);
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, dossier / "ecole.ZOK");
  ASSERT_NE(PausesGrilleInstallees(contexte, base->GetNumero()), nullptr) << "no reader installed with the base";
  TypeInfosBase& infos = base->Infos();
  EXPECT_EQ(PausesGrille(contexte, base->GetNumero()).JoursIgnores, 0u);
  ASSERT_TRUE(ReglageReussi(ModifierJoursIgnores(contexte, infos, 0b101, 0)));
  EXPECT_EQ(PausesGrille(contexte, base->GetNumero()).JoursIgnores, 0b101u);
  // A last argument of 1 takes the mask's days out, where 0 put them in: 0b101 less 0b001 leaves
  // 0b100. The order edits the stored set and does not replace it.
  ASSERT_TRUE(ReglageReussi(ModifierJoursIgnores(contexte, infos, 0b001, 1)));
  EXPECT_EQ(PausesGrille(contexte, base->GetNumero()).JoursIgnores, 0b100u);

  TPausesGrille voulues;
  voulues.AvecInterClasse = {true, false};
  voulues.PlaceInterClasse = {3, 0};
  ASSERT_TRUE(ReglageReussi(EnvoyerInterClasse(contexte, BlocInterClasseDesPauses(voulues))));
  const TPausesGrille lues = PausesGrille(contexte, base->GetNumero());
  EXPECT_EQ(lues.AvecInterClasse, voulues.AvecInterClasse);
  EXPECT_EQ(lues.PlaceInterClasse, voulues.PlaceInterClasse);
  // With an error code, remove_all reports a failed cleanup without throwing, so it cannot fail
  // the test.
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

}  // namespace
}  // namespace brevanor
