/*
 * Checks the list settings' reset, their writing to a stream and their reading back. The stored
 * settings take one byte each, 26 in all, in the order of the ReglagesListesStockes table, which
 * also gives each one's largest value and default. The reading tests start from reset settings,
 * because a short stream leaves the bytes it doesn't reach as they were.
 */
#include "ui/resources/models/ReglagesListes.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Flux.h"

namespace brevanor {
namespace {

TReglagesListes Defauts() {
  TReglagesListes r;
  InitialiserReglagesListes(r);
  return r;
}

TEST(ReglagesListes, LaRemiseDonneLesColonnesParDefautEtEfface) {
  TReglagesListes r;
  // Set away from zero first, so the zeros expected below come from the reset and not from the
  // construction.
  r.ReTriProfesseursAFaire = 1;
  r.OptionsTriCours = 6;
  r.CritereTriPolesImpression = 2;
  InitialiserReglagesListes(r);
  EXPECT_EQ(r.CritereTriMatieres, 3);
  EXPECT_EQ(r.CritereTriMatieresCourant, 3);
  EXPECT_EQ(r.CritereTriProfesseurs, 2);
  EXPECT_EQ(r.CritereTriCours1, 7);
  EXPECT_EQ(r.CritereTriCours2, 11);
  EXPECT_EQ(r.CritereTriCoursImpression1, 1);
  EXPECT_EQ(r.CritereTriEleves2, 2);
  EXPECT_EQ(r.CritereTriResponsables2, 3);
  EXPECT_EQ(r.CritereTriPoles, 1);
  EXPECT_EQ(r.CritereTriPolesImpression, 2);
  EXPECT_EQ(r.ReTriProfesseursAFaire, 0);
  EXPECT_EQ(r.OptionsTriCours, 0);
  EXPECT_EQ(r.CoursSousPointeurColores, 1);
}

TEST(ReglagesListes, LaSectionSeRelitEtBorneChaqueOctet) {
  TReglagesListes r = Defauts();
  r.CritereTriSallesImpression = 7;
  r.CritereTriCours2 = 29;
  r.CritereTriResponsablesImpression2 = 16;
  platform::TFluxMemoire ecrit;
  ASSERT_TRUE(EcrireReglagesListes(r, &ecrit));
  EXPECT_EQ(ecrit.Taille(), 26);
  // Writing leaves the position at the end; without going back the read would find no bytes.
  ecrit.FixerPosition(0);
  TReglagesListes relu = Defauts();
  ASSERT_TRUE(LireReglagesListes(relu, &ecrit));
  EXPECT_EQ(relu.CritereTriSallesImpression, 7);
  EXPECT_EQ(relu.CritereTriCours2, 29);
  EXPECT_EQ(relu.CritereTriResponsablesImpression2, 16);

  // Each byte one above its largest value reads back as the default: a teacher byte of 60 gives 2.
  std::vector<std::uint8_t> hors;
  // The sum is narrowed to a byte, so this holds only for a Maximum below 255.
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) hors.push_back(d.Maximum + 1);
  platform::TFluxMemoire flux(hors);
  TReglagesListes lu = Defauts();
  // A value other than the default shows that the out-of-range byte replaces it with 2 and doesn't
  // merely leave it alone.
  lu.CritereTriProfesseurs = 5;
  ASSERT_TRUE(LireReglagesListes(lu, &flux));
  EXPECT_EQ(lu.CritereTriProfesseurs, 2);
  for (const TDescriptionReglageListe& d : ReglagesListesStockes) EXPECT_EQ(lu.*d.Champ, d.Defaut);
  // A null stream counts as success, unlike a short one.
  EXPECT_TRUE(LireReglagesListes(lu, nullptr));
}

TEST(ReglagesListes, UnFluxCourtRepondFauxEtGardeLesDefauts) {
  // Three bytes: subjects on screen and in print, teachers on screen; the rest stays.
  platform::TFluxMemoire flux(std::vector<std::uint8_t>{5, 6, 40});
  TReglagesListes r = Defauts();
  EXPECT_FALSE(LireReglagesListes(r, &flux));
  EXPECT_EQ(r.CritereTriMatieres, 5);
  EXPECT_EQ(r.CritereTriMatieresImpression, 6);
  EXPECT_EQ(r.CritereTriProfesseurs, 40);
  // The fourth byte is missing, so this one keeps the 2 given by Defauts.
  EXPECT_EQ(r.CritereTriProfesseursImpression, 2);
  EXPECT_EQ(r.CritereTriResponsablesImpression2, 3);
}

}  // namespace
}  // namespace brevanor
