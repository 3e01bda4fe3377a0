// The priority frame's rules: the levels of each side, the ticks, a click, the priority table.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/PrioriteRencontre.h"

namespace brevanor::test {
namespace {

class PrioriteRencontreTest : public EssaiRencontres {
 protected:
  // The meeting is created without a place, then each side's wish is written by its own order. The
  // returned number lets a test gather several meetings into one selection.
  std::uint32_t Avec(std::uint32_t session, std::uint32_t eleve, std::uint8_t professeur, std::uint8_t famille) {
    const std::uint32_t n = Rencontre(session, eleve, Ecole.Professeurs[0]);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, "VoeuProfesseur", professeur, &r, 0));
    EXPECT_TRUE(ModifierRencontreNumero(Base, n, "VoeuEleve", famille, &r, 0));
    delete r;
    return n;
  }
};

TEST(PrioriteVoeux, TheShownPriorityOfEachPairOfWishes) {
  // Teacher's wish, family's wish, the priority shown.
  const int table[4][4] = {
      {8, 8, 5, 8},  // teacher optional
      {7, 6, 3, 8},  // wished
      {4, 2, 1, 8},  // indispensable
      {8, 8, 8, 8},  // no meeting
  };
  // The function counts from 0 and the table from 1. The order of the pair matters: teacher 2 with
  // family 1 gives 2, teacher 1 with family 2 gives 3.
  for (std::uint8_t p = 0; p < 4; ++p)
    for (std::uint8_t f = 0; f < 4; ++f)
      EXPECT_EQ(TRencontre::ClassePrioriteRencontre(p, f) + 1, table[p][f]) << int(p) << " " << int(f);
}

TEST_F(PrioriteRencontreTest, EqualWishesAreGreenAMixedSideGreyUntilOneLevelIsClicked) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t a = Avec(s, Ecole.Eleves[0], VoeuIndispensable, VoeuSouhaite);
  const std::uint32_t b = Avec(s, Ecole.Eleves[1], VoeuIndispensable, VoeuSouhaite);
  TPrioriteRencontre f;
  f.Initialiser(Base, {a, b});
  // Side 0 is the teacher's, side 1 the family's. The pair (2, 1) is the table's priority 2,
  // expected in the title as well.
  EXPECT_EQ(f.Coche(0, VoeuIndispensable), TCocheVoeu::Verte);
  EXPECT_EQ(f.Coche(1, VoeuSouhaite), TCocheVoeu::Verte);
  EXPECT_EQ(f.Coche(1, VoeuIndispensable), TCocheVoeu::Aucune);
  EXPECT_EQ(f.PrioriteAffichee(), 2);
  EXPECT_EQ(f.Titre(), TraduireOuCle("FicSelecPrioriteRencontrePriorite") + "2");

  const std::uint32_t c = Avec(s, Ecole.Eleves[2], VoeuSouhaite, VoeuSouhaite);
  f.Initialiser(Base, {a, b, c});
  EXPECT_TRUE(f.Mixte(0));
  // A mixed side reports 0, which is also a valid level, so Mixte has to be asked to tell the two
  // apart.
  EXPECT_EQ(f.Choisi(0), 0);
  EXPECT_EQ(f.Coche(0, VoeuSouhaite), TCocheVoeu::Grise);
  EXPECT_EQ(f.Coche(0, VoeuIndispensable), TCocheVoeu::Grise);
  EXPECT_EQ(f.VoeuAEcrire(0), -1) << "a mixed side is left as it is";
  EXPECT_EQ(f.Titre(), TraduireOuCle("FicSelecPrioriteRencontrePriorite") +
                           TraduireOuCle("FicSelecPrioriteRencontreIndeterminee"));
  // A click replaces the level of a side, whether it was uniform like the family's or mixed like
  // the teacher's. Once both are clicked, the pair (2, 2) gives priority 1 and the teacher's side
  // has a wish to write again.
  f.Choisir(1, VoeuIndispensable);
  f.Choisir(0, VoeuIndispensable);
  EXPECT_EQ(f.Coche(0, VoeuIndispensable), TCocheVoeu::Verte);
  EXPECT_EQ(f.Coche(0, VoeuSouhaite), TCocheVoeu::Aucune);
  EXPECT_EQ(f.PrioriteAffichee(), 1) << "both sides indispensable";
  EXPECT_EQ(f.VoeuAEcrire(0), VoeuIndispensable);
  TPrioriteRencontre vide;
  vide.Initialiser(Base, {});
  // 4 is one past the levels 0 to 3, so an empty selection ticks none of them, and -1 means there
  // is nothing to write.
  EXPECT_EQ(vide.Choisi(0), 4);
  EXPECT_EQ(vide.VoeuAEcrire(1), -1);
}

}  // namespace
}  // namespace brevanor::test
