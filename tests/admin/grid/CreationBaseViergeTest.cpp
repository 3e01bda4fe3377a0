// The blank base created by the program's services of the grid window, through the
// application's routines: the grid given (first day, working days, sequences, steps) is the
// new base's, kept once it is closed and opened again.
#include <gtest/gtest.h>

#include "OutilsBasesVedaderir.h"
#include "admin/grid/AfficherParametresGrille.h"
#include "app/application/RoutinesBase.h"
#include "model/settings/DemiPension.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"

namespace brevanor::test {
namespace {

// A grid of five working days, its sequence length in minutes.
TypeParametresGrilleBase Grille(const std::array<std::uint8_t, 7>& jours, std::int32_t premier, std::int32_t pas,
                                std::int32_t sequences, int minutes) {
  TypeParametresGrilleBase grille;
  grille.JoursOuvres = jours;
  grille.PremierJour = premier;
  grille.PasParSequence = pas;
  grille.Sequences = sequences;
  grille.DureeSequence = minutes / 1440.0;
  grille.NombreJoursOuvres = 5;
  return grille;
}

TEST_F(BasesVedaderir, TheProgramsServicesCreateTheBaseWithItsGrid) {
  // From Saturday.
  const TypeParametresGrilleBase grille = Grille({1, 1, 1, 0, 1, 1, 0}, 7, 6, 12, 90);
  TServicesParametresGrilleProgramme services;
  ASSERT_TRUE(services.CreerBaseVierge(Chemin(), grille));
  TypeParametresGrilleBase lu;
  ASSERT_TRUE(ChargerParametresGrille(application.Contexte(), 0, lu));
  EXPECT_EQ(lu, grille);
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  TypeParametresGrilleBase relu;
  ASSERT_TRUE(ChargerParametresGrille(application.Contexte(), 0, relu));
  EXPECT_EQ(relu, grille);
  EXPECT_EQ(Base()->Infos().PasParJour, 72u);
  EXPECT_EQ(Base()->Infos().MinutesParPas, 15u);
  EXPECT_TRUE(messages.empty());
  FermerBase();
}

// A new base's day runs from 08:00, one step after the other, its start and end times written
// on every place; the mid-day break starts at the first place from noon, the afternoon one
// sequence later, every service at the break; kept by the first save and the reading back.
TEST_F(BasesVedaderir, ANewBaseHasItsHoursFromEightAndItsHalfBoardFromThem) {
  TServicesParametresGrilleProgramme services;
  ASSERT_TRUE(services.CreerBaseVierge(Chemin(), Grille({1, 1, 1, 1, 1, 0, 0}, 2, 2, 10, 60)));
  const auto verifier = [&](const char* etape) {
    SCOPED_TRACE(etape);
    const TypeInfosBase& infos = Base()->Infos();
    ASSERT_EQ(infos.PasParJour, 20u);
    for (std::uint32_t place = 0; place < infos.PasParJour; ++place) {
      SCOPED_TRACE(place);
      const double debut = (8 * 60 + 30.0 * place) / 1440.0, fin = debut + 30 / 1440.0;
      EXPECT_EQ(LibelleHeurePlace(infos, 0, place), FormaterHeure(debut));
      EXPECT_EQ(LibelleHeurePlace(infos, 1, place), FormaterHeure(fin));
      EXPECT_NEAR(HeurePlace(infos, 0, place), debut, 1e-9);
      EXPECT_EQ(IndicateurHeurePlace(infos, 0, place, 0), place % 2 == 0);
      EXPECT_EQ(IndicateurHeurePlace(infos, 1, place, 1), place % 2 == 1);
    }
    EXPECT_EQ(LibelleHeurePlace(infos, 0, 0), FormaterHeure(8 / 24.0));
    EXPECT_EQ(FinMatinee(infos.DemiPension), 8);  // 12:00
    EXPECT_EQ(DebutApresMidi(infos.DemiPension), 10);
    EXPECT_FALSE(DemiPensionActive(infos.DemiPension));
    for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
      EXPECT_EQ(DebutServiceDemiPension(infos.DemiPension, s), 8);
      EXPECT_EQ(FinServiceDemiPension(infos.DemiPension, s), 9);
    }
  };
  verifier("created");
  ASSERT_TRUE(EnregistrerBase());
  FermerBase();
  ASSERT_TRUE(OuvrirFichierBase(Chemin(), false));
  verifier("saved and read back");
  EXPECT_TRUE(messages.empty());
  FermerBase();
}

}  // namespace
}  // namespace brevanor::test
