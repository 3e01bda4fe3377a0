// The course sheet's configuration in the display preferences: while a session context lives,
// the settings record's reset resets it, its writing carries the 16 bytes and the sheet-on
// byte, its reading gives them back within bounds; a record without them keeps the reset, and
// once the context is gone the record's block is plain bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/application/PreferencesUtilisateur.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

namespace {

std::vector<std::uint8_t> Ecrire(const TPreferencesUtilisateur& p) { return OctetsPreferences(p, p.Version.Valeur); }

TEST(PreferencesFicheCours, ResetWrittenAndReadBackThroughTheSessionContext) {
  TContexteDialoguesCours dialogues;
  TConfigFicheCours& config = dialogues.ConfigFicheCours;
  config.AfficherDuree = 0;
  dialogues.FicheCoursActive = false;
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  TConfigFicheCours reset;
  InitialiserConfigFicheCours(reset);
  EXPECT_EQ(config, reset);
  EXPECT_TRUE(dialogues.FicheCoursActive);
  const auto octetsReset = OctetsConfigFicheCours(reset, true);
  EXPECT_TRUE(std::equal(octetsReset.begin(), octetsReset.end(), p.AffichageFicheCours.begin()));

  // Written from the context, the rest of the block kept; read back into the context.
  p.AffichageFicheCours[40] = 9;
  config.AfficherDuree = 0;
  config.AfficherPrenomProfesseur = 0;
  config.TransparenceActive = 1;
  config.ValeurTransparence = 55;
  dialogues.FicheCoursActive = false;
  const TConfigFicheCours ecrite = config;
  const std::vector<std::uint8_t> octets = Ecrire(p);
  InitialiserConfigFicheCours(config);
  dialogues.FicheCoursActive = true;
  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LirePreferencesOctets(octets, lu));
  EXPECT_EQ(config, ecrite);
  EXPECT_FALSE(dialogues.FicheCoursActive);
  EXPECT_EQ(lu.AffichageFicheCours[40], 9);
  EXPECT_EQ(lu.AffichageFicheCours[16], 0);  // the sheet-on byte

  // Out of bounds in the file: the value within 30 to 100, the flags at 0 or 1.
  config.ValeurTransparence = 20;
  config.AfficherDate = 7;
  const std::vector<std::uint8_t> horsBornes = Ecrire(p);
  ASSERT_TRUE(LirePreferencesOctets(horsBornes, lu));
  EXPECT_EQ(config.ValeurTransparence, 30);
  EXPECT_EQ(config.AfficherDate, 1);
  config.ValeurTransparence = 1000;
  ASSERT_TRUE(LirePreferencesOctets(Ecrire(p), lu));
  EXPECT_EQ(config.ValeurTransparence, 100);
}

TEST(PreferencesFicheCours, ARecordWithoutTheConfigurationKeepsTheResetAndTheBlockIsGivenBack) {
  // Written with no session context: the block is the record's own 48 bytes of 0.
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  EXPECT_EQ(p.AffichageFicheCours, (std::array<std::uint8_t, 48>{}));
  const std::vector<std::uint8_t> ancien = Ecrire(p);
  {
    TContexteDialoguesCours dialogues;
    dialogues.ConfigFicheCours.AfficherCodeMatiere = 0;
    TPreferencesUtilisateur lu;
    ASSERT_TRUE(LirePreferencesOctets(ancien, lu));
    TConfigFicheCours reset;
    InitialiserConfigFicheCours(reset);
    EXPECT_EQ(dialogues.ConfigFicheCours, reset);
    EXPECT_TRUE(dialogues.FicheCoursActive);
    // Written again, the file now carries the configuration.
    dialogues.ConfigFicheCours.AfficherEffectif = 0;
    const std::vector<std::uint8_t> nouveau = Ecrire(lu);
    dialogues.ConfigFicheCours.AfficherEffectif = 1;
    ASSERT_TRUE(LirePreferencesOctets(nouveau, lu));
    EXPECT_EQ(dialogues.ConfigFicheCours.AfficherEffectif, 0);
    // A record cut inside the block fails and leaves the reset.
    dialogues.ConfigFicheCours.AfficherEffectif = 1;
    EXPECT_FALSE(LirePreferencesOctets(std::span(nouveau).first(345), lu));
    EXPECT_EQ(dialogues.ConfigFicheCours, reset);
  }
  // The context gone, its slot is given back.
  TPreferencesUtilisateur apres;
  ValeursParDefautPreferences(apres);
  EXPECT_EQ(apres.AffichageFicheCours, (std::array<std::uint8_t, 48>{}));
}

TEST(PreferencesFicheCours, ContextsEndingInAnyOrderLeaveTheSlotOfOneAlive) {
  // Two session contexts (two applications in one process, as in the window tests), the first
  // made ending first: the block then uses the second, and once both are gone it is plain
  // bytes again.
  auto premier = std::make_unique<TContexteDialoguesCours>();
  auto second = std::make_unique<TContexteDialoguesCours>();
  TPreferencesUtilisateur p;
  second->ConfigFicheCours.AfficherDuree = 0;
  premier->ConfigFicheCours.AfficherDuree = 0;
  premier.reset();
  ValeursParDefautPreferences(p);
  TConfigFicheCours reset;
  InitialiserConfigFicheCours(reset);
  EXPECT_EQ(second->ConfigFicheCours, reset);
  second->ConfigFicheCours.AfficherDate = 0;
  const std::vector<std::uint8_t> octets = Ecrire(p);
  second->ConfigFicheCours.AfficherDate = 1;
  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LirePreferencesOctets(octets, lu));
  EXPECT_EQ(second->ConfigFicheCours.AfficherDate, 0);
  second.reset();
  TPreferencesUtilisateur apres;
  ValeursParDefautPreferences(apres);
  EXPECT_EQ(apres.AffichageFicheCours, (std::array<std::uint8_t, 48>{}));
}

}  // namespace

}  // namespace brevanor
