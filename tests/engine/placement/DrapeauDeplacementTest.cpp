// What a placement leaves on a course and around it: the moved flag (bit 0 of
// DrapeauxDeplacement: the course is not at the place it had before the moves), by hand and by
// the engine, for a simple course and a father, with the record's other fields as its write
// completes them; the free-place counts of the courses around it in the strategies.
#include <gtest/gtest.h>

#include "engine/placement/OutilsPeresPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class DrapeauDeplacementEssai : public PlacementPeresEssai {
 protected:
  void SetUp() override {
    PlacementPeresEssai::SetUp();
    contexte.DefinirHorloge([this] { return horloge; });
  }
  // The place before the moves and the other markers, written straight in the table.
  void Marquer(std::uint32_t c, std::uint32_t avant, std::uint8_t drapeaux) {
    TypeCours a = Lire(c);
    a.PlaceAvantDeplacement = avant;
    a.DrapeauxDeplacement = drapeaux;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
  // The record as a write completes it at the clock's time, with the markers expected.
  void Verifier(std::uint32_t c, std::uint8_t drapeaux) {
    const TypeCours lu = Lire(c);
    EXPECT_EQ(lu.DrapeauxDeplacement, drapeaux);
    EXPECT_EQ(lu.DerniereModif, horloge);
    EXPECT_EQ(lu.AlternanceAutomatique, lu.Alternance == TCours::CalculerAlternance(base, lu, {}) ? 1 : 0);
  }

  double horloge = 45000.25;
};

TEST_F(DrapeauDeplacementEssai, UnCoursSimpleEstMarqueDeplaceHorsDeSaPlaceDAvant) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  Marquer(c, 5, 0x84);
  struct Cas {
    const char* Nom;
    std::uint32_t Place;  // NonPlace: taken off
    std::uint8_t Options;
    std::uint8_t Drapeaux;
  } const cas[] = {
      {"placed by hand elsewhere", 3, OPB_ALaMain, 0x85},
      {"moved back by hand", 5, OPB_ALaMain, 0x84},
      {"placed again there by the engine", 5, 0, 0x84},
      {"moved by the engine", 6, 0, 0x85},
      {"moved back by the engine", 5, 0, 0x84},
      {"taken off", NonPlace(), 0, 0x85},
      {"placed again at its place", 5, OPB_ALaMain, 0x84},
      {"taken off by hand", NonPlace(), OPB_ALaMain, 0x85},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    horloge += 1.0;
    if (k.Place == NonPlace()) {
      Deposer(c);
      EXPECT_EQ(Lire(c).Etat, EC_NonPlace);
    } else {
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, k.Place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                    k.Options)));
      EXPECT_EQ(Lire(c).Place, k.Place);
    }
    Verifier(c, k.Drapeaux);
  }
}

TEST_F(DrapeauDeplacementEssai, UnPereEstMarqueApresSesFils) {
  const std::uint32_t pere = Pere(3);
  const std::uint32_t fils = Fils(pere, 0, prof);
  Marquer(pere, 3, 0x40);
  Marquer(fils, 7, 0x02);
  for (const auto& [place, drapeaux] : {std::pair{4u, 0x41}, std::pair{3u, 0x40}, std::pair{NonPlace(), 0x41}}) {
    SCOPED_TRACE(place);
    horloge += 1.0;
    if (place == NonPlace())
      Deposer(pere);
    else
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(pere, place)));
    Verifier(pere, static_cast<std::uint8_t>(drapeaux));
    // A child keeps its markers: its father's place is the one that moves.
    EXPECT_EQ(Lire(fils).DrapeauxDeplacement, 0x02);
  }
}

// The free-place counts kept for the courses around a course placed or taken off are forgotten,
// in the strategies as elsewhere; those of courses around other resources are kept, and a
// failed neighbour keeps its reason in the strategies.
TEST_F(DrapeauDeplacementEssai, LesNombresDePlacesDesVoisinsSontOubliesDansLesStrategies) {
  const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  const std::uint32_t duProfesseur = Cours(1, {{GenreProfesseur, prof}});
  const std::uint32_t deLaPartie = Cours(1, {{GenrePartieDeClasse, partie}});
  const std::uint32_t ailleurs = Cours(1, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  TypeCours e = Lire(duProfesseur);
  e.Etat = EC_EnEchec;
  e.RaisonEchec = 5;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), duProfesseur, &e));
  Moteur().ContexteCalcul = CalculPlacementStrategie;
  TCacheNombresPlaces& cache = Moteur().NombresPlaces;
  for (const std::uint32_t place : {3u, 6u, NonPlace()}) {
    SCOPED_TRACE(place);
    for (const std::uint32_t v : {c, duProfesseur, deLaPartie, ailleurs}) cache.Memoriser(v, 10 + v);
    if (place == NonPlace())
      Deposer(c);
    else
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0)));
    std::uint32_t n = 0;
    EXPECT_FALSE(cache.Lire(c, n));
    EXPECT_FALSE(cache.Lire(duProfesseur, n));
    EXPECT_FALSE(cache.Lire(deLaPartie, n));
    ASSERT_TRUE(cache.Lire(ailleurs, n));
    EXPECT_EQ(n, 10 + ailleurs);
    EXPECT_EQ(Lire(duProfesseur).RaisonEchec, 5);
  }
  // With no count kept, the same placements leave none and the reasons as they are.
  cache.Vider();
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0)));
  Deposer(c);
  EXPECT_TRUE(cache.EstVide());
  EXPECT_EQ(Lire(duProfesseur).RaisonEchec, 5);
  // Outside the strategies a failed neighbour loses its reason, counts kept or not.
  Moteur().ContexteCalcul = CalculAucun;
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  EXPECT_EQ(Lire(duProfesseur).RaisonEchec, 0);
}

}  // namespace
