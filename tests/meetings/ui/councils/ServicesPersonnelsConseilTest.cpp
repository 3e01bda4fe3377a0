// The staff sheets' services over the council presidents and other participants.
#include <gtest/gtest.h>

#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"

namespace brevanor::test {
namespace {

// Checks how a staff member's kind and number are packed into one value, and how the services read
// and write both kinds of sheet. The number takes the low 16 bits and the kind sits above them.
// The fixture registers the orders before it prepares the base, and the same steps are then run
// for a president and for an other participant.
TEST(ElementsPersonnels, ANumberPastSixteenBitsIsNeverPackedTruncated) {
  EXPECT_EQ(ElementPersonnelEmpaquete(GenrePersonnelAutre, 65535), (4u << 16) | 65535u);
  EXPECT_EQ(ElementPersonnelEmpaquete(GenrePersonnelPresident, 1), (1u << 16) | 1u);
  // 65536 has bit 16 set, which would merge with the president's kind 1 and leave number 0; 70000
  // would turn kind 4 into 5 with number 4464. The result is false instead.
  EXPECT_FALSE(ElementPersonnelEmpaquete(GenrePersonnelPresident, 65536));
  EXPECT_FALSE(ElementPersonnelEmpaquete(GenrePersonnelAutre, 70000));
}

class ServicesPersonnelsConseil : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
  }
};

TEST_F(ServicesPersonnelsConseil, EachKindIsReadAndWrittenThroughItsOwnOrders) {
  TResultatParCode* r = nullptr;
  std::uint32_t president = 0, autre = 0;
  ASSERT_TRUE(CreerPresidentConseil(Base, "Martin", &r, 0, &president));
  delete r;
  r = nullptr;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Durand", "Léa", &r, 0, &autre));
  delete r;
  int actualisations = 0;
  TServicesFichesPersonnelsConseil services([&] { ++actualisations; });

  for (const bool estAutre : {false, true}) {
    const std::uint32_t n = estAutre ? autre : president;
    TFichePersonnel f;
    // The sheet is read before it is changed, so the fields left alone are written back with their
    // stored values.
    ASSERT_TRUE(services.Lire(Base, estAutre, n, f));
    EXPECT_EQ(f.Nom, estAutre ? "Durand" : "Martin");
    f.Prenom = "Élise";
    f.Adresse[1] = "2 rue des Écoles";
    f.Portable = "0601020304";
    f.Fonction = "Infirmière";
    std::string refus;
    ASSERT_TRUE(services.Modifier(Base, estAutre, n, f, refus)) << refus;
    TFichePersonnel relue;
    ASSERT_TRUE(services.Lire(Base, estAutre, n, relue));
    EXPECT_EQ(relue.Prenom, "Élise");
    EXPECT_EQ(relue.Adresse[1], "2 rue des Écoles");
    EXPECT_EQ(relue.Portable, "0601020304");
    EXPECT_EQ(relue.Fonction, estAutre ? "Infirmière" : "") << "only other participants have a function";
    ASSERT_TRUE(services.ModifierAvecSMS(Base, estAutre, {n}, true, refus)) << refus;
    ASSERT_TRUE(services.Lire(Base, estAutre, n, relue));
    EXPECT_TRUE(relue.AvecSMS);
  }
  // A missing member is neither read nor written.
  TFichePersonnel f;
  std::string refus;
  EXPECT_FALSE(services.Lire(Base, true, autre + 50, f));
  EXPECT_FALSE(services.Modifier(Base, false, president + 50, f, refus));
  EXPECT_FALSE(refus.empty());
  services.ActualiserListe();
  // The single count comes from the explicit ActualiserListe: the writes above do not refresh the
  // list by themselves.
  EXPECT_EQ(actualisations, 1);
}

}  // namespace
}  // namespace brevanor::test
