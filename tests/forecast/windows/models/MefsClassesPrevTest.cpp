// The MEF choice of forecast classes on a product base: the ticks start from the links every
// given class has, and applying writes only what the user changed.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/MefsClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"

namespace brevanor::test {
namespace {

class MefsClassesPrev : public EssaiPrevision {
 protected:
  std::size_t Position(const TMefsClassesPrev& m, std::uint32_t mef) {
    for (std::size_t p = 1; p <= m.NombreLignes(); ++p)
      if (m.Ligne(p)->MEF == mef) return p;
    ADD_FAILURE() << mef;
    return 0;
  }
  std::int32_t Lien(std::uint32_t classe, std::uint32_t mef) {
    return NumeroLien(GenreRelationClassePrevMef, Base, classe, mef) == 0 ? -1
                                                                          : EffectifDeClassePrevEtMef(Base, classe, mef);
  }
};

// A class that follows no MEF: every MEF unticked; ticking two and typing 12 and 15 links it to
// both, and it takes the level of the first in record order (not in display order).
TEST_F(MefsClassesPrev, AClassWithoutMEFGetsTheTickedOnesAndTheFirstOnesLevel) {
  TResultatParCode* r = nullptr;
  const std::uint32_t premier = Mef("Z1", "Terminale");
  ASSERT_TRUE(ModifierNiveauMEF(Base, NiveauDeLigne(Base, 2), &r)) << Texte(r);
  const std::uint32_t second = Mef("A1", "Seconde");
  ASSERT_TRUE(ModifierNiveauMEF(Base, NiveauDeLigne(Base, 1), &r)) << Texte(r);
  const std::uint32_t c = ClassePrev("2A");
  TMefsClassesPrev m(Base, {c});
  ASSERT_EQ(m.NombreLignes(), 2u);
  EXPECT_EQ(m.Ligne(1)->MEF, second);  // code then label order
  EXPECT_FALSE(m.Ligne(1)->Choisi || m.Ligne(2)->Choisi);
  EXPECT_EQ(m.EffectifTotal(1), -1);
  EXPECT_EQ(m.TexteEffectifClasse(1, 0), "");
  EXPECT_FALSE(m.SaisirEffectif(1, 0, "12"));  // not ticked
  m.BasculerChoix(Position(m, premier));
  m.BasculerChoix(Position(m, second));
  EXPECT_EQ(m.TexteEffectifClasse(1, 0), "0");
  EXPECT_TRUE(m.SaisirEffectif(Position(m, premier), 0, "12"));
  EXPECT_TRUE(m.SaisirEffectif(Position(m, second), 0, "15 "));
  EXPECT_FALSE(m.SaisirEffectif(Position(m, second), 0, "1x"));
  EXPECT_EQ(m.Appliquer(), "");
  EXPECT_EQ(Lien(c, premier), 12);
  EXPECT_EQ(Lien(c, second), 15);
  EXPECT_EQ(TClassePrev::Niveau(Base, c), NiveauDeLigne(Base, 2));
}

// Two classes: a MEF both follow starts ticked, one only one follows starts unticked, and
// validating untouched changes no link. Ticking the second links the other class at 0 and keeps
// the first's headcount; unticking the first unlinks both; an empty headcount stores 0.
TEST_F(MefsClassesPrev, SeveralClassesKeepWhatTheUserDidNotTouch) {
  const std::uint32_t x = Mef("X", "Commun"), y = Mef("Y", "Option"), z = Mef("Z", "Autre");
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B");
  LierMEF(a, x, 20);
  LierMEF(b, x, 10);
  LierMEF(a, y, 5);
  TMefsClassesPrev m(Base, {a, b});
  EXPECT_TRUE(m.Ligne(Position(m, x))->Choisi);
  EXPECT_FALSE(m.Ligne(Position(m, y))->Choisi);
  EXPECT_EQ(m.EffectifTotal(Position(m, x)), 30);
  EXPECT_EQ(m.EffectifTotal(Position(m, z)), -1);
  EXPECT_EQ(m.ClassesLiees(), (std::vector<std::uint32_t>{a, b}));
  EXPECT_FALSE(m.Modifie());
  EXPECT_EQ(m.Appliquer(), "");
  EXPECT_EQ(Lien(a, x), 20);
  EXPECT_EQ(Lien(b, x), 10);
  EXPECT_EQ(Lien(a, y), 5);

  TMefsClassesPrev n(Base, {a, b});
  n.BasculerChoix(Position(n, y));
  n.BasculerChoix(Position(n, x));
  EXPECT_TRUE(n.SaisirEffectif(Position(n, y), 1, ""));
  EXPECT_TRUE(n.Modifie());
  EXPECT_EQ(n.Appliquer(), "");
  EXPECT_EQ(Lien(a, y), 5);
  EXPECT_EQ(Lien(b, y), 0);
  EXPECT_EQ(Lien(a, x), -1);
  EXPECT_EQ(Lien(b, x), -1);
  EXPECT_EQ(Lien(a, z), -1);

  // Listing only the MEF linked to the classes.
  TMefsClassesPrev lies(Base, {b}, MefsClassesPrevLies);
  ASSERT_EQ(lies.NombreLignes(), 1u);
  EXPECT_EQ(lies.Ligne(1)->MEF, y);
  EXPECT_TRUE(lies.Ligne(1)->Choisi);
}

}  // namespace
}  // namespace brevanor::test
