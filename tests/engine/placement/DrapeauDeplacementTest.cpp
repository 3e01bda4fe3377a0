// The moved flag a placement leaves on a course (bit 0 of DrapeauxDeplacement: the course is
// not at the place it had before the moves), by hand and by the engine, for a simple course and
// a father, with the record's other fields as its write completes them.
#include <gtest/gtest.h>

#include "engine/placement/OutilsPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class DrapeauDeplacementEssai : public PlacementEssai {
 protected:
  void SetUp() override {
    PlacementEssai::SetUp();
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
  TypeCours m = Modele(NonPlace(), 3);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  TypeCours f = Modele(0, 1);
  f.Etat = EC_NonPlace;
  f.DomaineCours = {};
  f.Parente = PC_CoursFils;
  f.CoursPere = pere;
  const std::uint32_t fils = CreerCours(f);
  AjouterRelation(fils, GenreProfesseur, prof);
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

}  // namespace
