// The replacement status dialog's three-state cycle and what its controls show.
#include <gtest/gtest.h>

#include "daily/windows/models/StatutRemplacantModele.h"

namespace brevanor {
namespace {

using E = TEtatCaseRemplacant;

// A list whose flags all agree opens checked, even when they are all false, so {false, false}
// expects TousRemplacants and not AucunRemplacant; the mixed {true, false} opens greyed, with both
// false.
TEST(StatutRemplacantModele, LEtatDeDepartSuitLaSelection) {
  struct Cas {
    std::vector<bool> remplacants;
    E etat;
    bool tous, aucun;
  };
  for (const Cas& c : {Cas{{false, false}, E::Cochee, true, false}, Cas{{true, true}, E::Cochee, true, false},
                       Cas{{true, false}, E::Grisee, false, false}, Cas{{false}, E::Cochee, true, false}}) {
    const TStatutRemplacantModele m(c.remplacants);
    EXPECT_EQ(m.EtatCase(), c.etat) << c.remplacants.size();
    EXPECT_EQ(m.TousRemplacants(), c.tous);
    EXPECT_EQ(m.AucunRemplacant(), c.aucun);
    EXPECT_TRUE(m.Affecter());
    EXPECT_TRUE(m.GroupeActif());
  }
  // One entry takes the singular key and no confirmation, the mixed pair the plural key and a
  // confirmation.
  EXPECT_FALSE(TStatutRemplacantModele({true}).AvecConfirmation());
  EXPECT_STREQ(TStatutRemplacantModele({true}).CleCase(), "FicheStatutRemplacantRemplacant");
  EXPECT_TRUE(TStatutRemplacantModele({true, false}).AvecConfirmation());
  EXPECT_STREQ(TStatutRemplacantModele({true, false}).CleCase(), "FicheStatutRemplacantRemplacants");
}

TEST(StatutRemplacantModele, LaCaseParcourtTousAucunInchangeEtChaqueEtatRemetLAffectation) {
  TStatutRemplacantModele m({true, false});
  // Enlever is chosen first so that the next click shows the choice going back to Affecter; from
  // the default Affecter, that reset would go unnoticed.
  m.ChoisirEnlever();
  EXPECT_TRUE(m.EnleverCoche());
  m.CliquerCase();
  EXPECT_EQ(m.EtatCase(), E::Cochee);
  EXPECT_TRUE(m.AffecterCoche());
  m.CliquerCase();
  EXPECT_EQ(m.EtatCase(), E::NonCochee);
  EXPECT_TRUE(m.AucunRemplacant());
  // Unchecked disables the group, and neither of its two choices then shows as checked.
  EXPECT_FALSE(m.GroupeActif());
  EXPECT_FALSE(m.EnleverCoche());
  EXPECT_FALSE(m.AffecterCoche());
  m.CliquerCase();
  EXPECT_EQ(m.EtatCase(), E::Grisee);
  EXPECT_FALSE(m.TousRemplacants() || m.AucunRemplacant());
  EXPECT_TRUE(m.AffecterCoche());
  // The fourth click closes the cycle: greyed leads to checked again, as on the first click.
  m.CliquerCase();
  EXPECT_EQ(m.EtatCase(), E::Cochee);
}

}  // namespace
}  // namespace brevanor
