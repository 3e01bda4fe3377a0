// The blank base created by the program's services of the grid window, through the
// application's routines: the grid given (first day, working days, sequences, steps) is the
// new base's, kept once it is closed and opened again.
#include <gtest/gtest.h>

#include "OutilsBasesVedaderir.h"
#include "admin/grille/AfficherParametresGrille.h"
#include "app/application/RoutinesBase.h"
#include "model/settings/Reglages.h"

namespace brevanor::test {
namespace {

TEST_F(BasesVedaderir, TheProgramsServicesCreateTheBaseWithItsGrid) {
  TypeParametresGrilleBase grille;
  grille.JoursOuvres = {1, 1, 1, 0, 1, 1, 0};
  grille.PremierJour = 7;  // from Saturday
  grille.PasParSequence = 6;
  grille.Sequences = 12;
  grille.DureeSequence = 90 / 1440.0;
  grille.NombreJoursOuvres = 5;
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

}  // namespace
}  // namespace brevanor::test
