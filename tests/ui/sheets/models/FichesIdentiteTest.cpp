// What the identity windows share, as tables: the SMS consent button's state and hint, the
// sending of SMS and letters (deferred once without any mailing action, never on the retry),
// and the item a multi-selection list shows.
#include <gtest/gtest.h>

#include "ui/sheets/models/FichesIdentite.h"

namespace brevanor::test {
namespace {

// Checks three pure decisions against small in-memory values, with no window or database opened.
// The button test runs a table of inputs through one function, while the sending test changes one
// conditions struct step by step, so each assertion depends on the assignments before it. The list
// test works on positions, not on the stored values.
TEST(FichesIdentiteTest, BoutonSMSSelonFenetrePortableEtConsentement) {
  struct {
    bool Fenetre, Portable, Accepte;
    bool Active, Enfonce;
    BulleSMSFiche Bulle;
  } const cas[] = {
      {true, true, true, true, true, BulleSMSFiche::Autorise},
      {true, true, false, true, false, BulleSMSFiche::Interdit},
      {true, false, true, false, false, BulleSMSFiche::Impossible},
      {false, true, true, false, false, BulleSMSFiche::Impossible},
  };
  // Consent counts only when window and mobile are both true: rows three and four have it, yet
  // expect an inactive, unpressed button.
  for (const auto& c : cas) {
    const TEtatBoutonSMSFiche e = EtatBoutonSMSFiche(c.Fenetre, c.Portable, c.Accepte);
    EXPECT_EQ(e.Active, c.Active);
    EXPECT_EQ(e.Enfonce, c.Enfonce);
    EXPECT_EQ(e.Bulle, c.Bulle);
  }
}

TEST(FichesIdentiteTest, EnvoisDifferesUneSeuleFois) {
  TConditionsEnvoisFiche c{true, true, true, false, false};
  EXPECT_TRUE(DeciderEnvoisFiche(c, false).Differer);
  const TEnvoisFiche relance = DeciderEnvoisFiche(c, true);
  EXPECT_FALSE(relance.Differer) << "the retry never posts again";
  EXPECT_FALSE(relance.AvecSMS);
  EXPECT_FALSE(relance.AvecCourrier);
  // One action is enough to stop the deferral, and it opens its own channel only.
  c.ActionSMS = true;
  TEnvoisFiche e = DeciderEnvoisFiche(c, false);
  EXPECT_FALSE(e.Differer);
  EXPECT_TRUE(e.AvecSMS);
  EXPECT_FALSE(e.AvecCourrier);
  c.ActionCourrier = true;
  c.VieScolaire = false;
  e = DeciderEnvoisFiche(c, false);
  EXPECT_FALSE(e.AvecSMS || e.AvecCourrier) << "nothing is sent outside the school-life mode";
  // Clearing the second flag drops the SMS alone; the letter still goes.
  c = {true, false, true, true, true};
  e = DeciderEnvoisFiche(c, false);
  EXPECT_FALSE(e.AvecSMS);
  EXPECT_TRUE(e.AvecCourrier);
}

TEST(FichesIdentiteTest, ItemDUneListeMultiple) {
  // Value 0 occurs twice, yet looking it up must give index 1, not the first match.
  const TListeGenre items{{"Tel quel", 0}, {"Aucune", 0}, {"Lyon", 7}, {"Brest", 9}};
  EXPECT_EQ(ItemMultiSelection(items, true, 9), 0);
  EXPECT_EQ(ItemMultiSelection(items, false, 9), 3);
  EXPECT_EQ(ItemMultiSelection(items, false, 0), 1);
  EXPECT_EQ(ItemMultiSelection(items, false, 42), 1) << "a value not listed";
  // With a single item the usual fallback, index 1, would be out of range, so 0 is expected.
  EXPECT_EQ(ItemMultiSelection({{"Tel quel", 0}}, false, 0), 0);
  EXPECT_FALSE(EnvoyerEnTransaction(nullptr, {}, "")) << "no order, nothing sent";
}

}  // namespace
}  // namespace brevanor::test
