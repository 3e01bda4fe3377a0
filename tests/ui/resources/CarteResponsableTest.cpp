// The guardian card on the kit: the name and first-name combos filled from the guardians, and
// the refused validation's beep and notice through the message hook.
#include "ui/resources/CarteResponsable.h"

#include <gtest/gtest.h>

#include <memory>

#include "kernel/Traduire.h"
#include "model/OutilsPersonnes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

namespace {

class CarteResponsableKitTest : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    BasePersonnesEssai::SetUp();
    // Clears the global hook, so a test does not start with one left set by earlier code.
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, while the base still exists.
    Kit.reset();
    BasePersonnesEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
};

// Names differing only in case share an entry: DURAND and Durand give one, Paul and paul another,
// so three guardians yield two items per combo, sorted.
TEST_F(CarteResponsableKitTest, TheCombosListEveryNameOnceAndStartEmpty) {
  (void)Responsable("DURAND", "Paul");
  (void)Responsable("Durand", "Marie");
  (void)Responsable("ABEL", "paul");
  TBVbsSkinComboBox noms, prenoms;
  noms.setEditable(true);
  // Leftover text, to prove that filling also empties the edit field.
  noms.setEditText("reste");
  TUtilAffResponsable::RemplirComboNoms(base, &noms);
  TUtilAffResponsable::RemplirComboPrenoms(base, &prenoms);
  // A null combo must be accepted without a crash.
  TUtilAffResponsable::RemplirComboNoms(base, nullptr);
  ASSERT_EQ(noms.count(), 2);
  EXPECT_EQ(noms.itemText(0), "ABEL");
  // Compared in upper case because either spelling may be the one kept.
  EXPECT_EQ(noms.itemText(1).toUpper(), "DURAND");
  EXPECT_EQ(noms.currentText(), "");
  ASSERT_EQ(prenoms.count(), 2);
  EXPECT_EQ(prenoms.itemText(0), "Marie");
  EXPECT_EQ(prenoms.itemText(1).toUpper(), "PAUL");
  // This combo was not made editable, so an empty start shows as no selected index.
  EXPECT_EQ(prenoms.currentIndex(), -1);
}

TEST_F(CarteResponsableKitTest, AValidationWithoutFirstNamesShowsItsNoticeWithOK) {
  TServicesCarteResponsableKit services;
  TInfosAffResp c(base, &services);
  c.Initialiser(TAccesResponsables::NumeroVide());
  c.SetNom("DURAND");
  // Must exist before Valider to capture its notice.
  TEnregistreurMessages enregistreur;
  EXPECT_FALSE(c.Valider());
  ASSERT_EQ(enregistreur.Messages.size(), 1u);
  EXPECT_EQ(enregistreur.Messages[0].Texte, TraduireOuCle("WinAffResponsableSaisieNomPrenom"));
  EXPECT_EQ(enregistreur.Messages[0].Boutons, MDBOk);
  // The refusal must leave no guardian in the base.
  EXPECT_EQ(TAccesResponsables::Nombre(base), 0u);
}

}  // namespace
}  // namespace brevanor::test
