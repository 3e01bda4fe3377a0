// The councils' unavailability grid over a product base: the painting of each place word for
// one council or several, a drag that marks or clears a rectangle for every council at once,
// and the single council's own places and its participants' unavailabilities.
#include <gtest/gtest.h>

#include "engine/constraints/councils/CodageValeurPlace.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/ui/councils/models/FicheAffichageIndispoConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"

namespace brevanor::test {
namespace {

using FondC = TFondIndispoConseil;
using HachC = THachureIndispoConseil;

TEST(CelluleIndispoConseil, EachWordPaintsByItsFlagsForOneCouncilOrSeveral) {
  struct Cas {
    std::uint8_t Drapeaux;
    bool Un;
    FondC Fond;
    HachC Hachure;
  };
  const Cas cas[] = {
      {0x00, true, FondC::Grille, HachC::Aucune},     {0x40, true, FondC::Rouge, HachC::Aucune},
      {0x60, true, FondC::Rouge, HachC::Aucune},      {0x20, true, FondC::Vert, HachC::Aucune},
      {0x50, true, FondC::Rouge, HachC::Blanche10},   {0x10, true, FondC::Grille, HachC::Blanche10},
      {0x44, false, FondC::Rouge, HachC::Aucune},     {0x40, false, FondC::Grille, HachC::Rouge7},
      {0x24, false, FondC::Vert, HachC::Aucune},      {0x20, false, FondC::Grille, HachC::Vert7},
      {0x04, false, FondC::Grille, HachC::VertRouge7}, {0x10, false, FondC::Grille, HachC::Aucune},
  };
  for (const Cas& c : cas) {
    // The counter in the low bits never changes the painting.
    const TCelluleIndispoConseil e = CelluleDeMot((std::uint32_t{c.Drapeaux} << 24) | 7, c.Un);
    EXPECT_EQ(e.Fond, c.Fond) << int(c.Drapeaux) << " " << c.Un;
    EXPECT_EQ(e.Hachure, c.Hachure) << int(c.Drapeaux) << " " << c.Un;
  }
}

class IndisponibilitesConseils : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
    S = Session("Hiver", Lundi, Lundi + 4);
  }
  std::vector<TPlagePlaces> Plages(std::uint32_t conseil) { return TIndisponibiliteConseil::PlagesDeConseil(Base, conseil); }
  std::uint32_t S = 0;
};

TEST_F(IndisponibilitesConseils, ADragMarksEveryCouncilAndAPressOnAMarkedPlaceClears) {
  const std::uint32_t a = Conseil(S, 0xFFFF, EC_NonPlace), b = Conseil(S, 0xFFFF, EC_NonPlace);
  ASSERT_TRUE(AjouterIndisponibiliteConseil(Base, a, 1, 1));
  TypeOccupationConseils occupation(Base);
  TModeleIndisponibilitesConseils m(Base, occupation, &Services);
  m.DefinirSession(S);
  m.DefinirConseils({a, b});
  ASSERT_EQ(m.Colonnes(), 5u);
  const std::uint32_t ppj = m.Lignes();
  ASSERT_GE(ppj, 3u);
  // Only a is unavailable at place 1: hatched red; nowhere both.
  EXPECT_EQ(m.Cellule(0, 1).Hachure, HachC::Rouge7);
  EXPECT_EQ(m.Cellule(0, 0), TCelluleIndispoConseil{});

  // Pressed on a free place: marking; the drag shows the rectangle for both, moving back
  // gives the cells left outside their words again.
  ASSERT_TRUE(m.Appuyer(0, 0));
  EXPECT_TRUE(m.ModeMarquer());
  m.Deplacer(1, 2);
  EXPECT_EQ(m.Cellule(1, 2).Fond, FondC::Rouge);
  m.Deplacer(0, 1);
  EXPECT_EQ(m.Cellule(1, 2), TCelluleIndispoConseil{});
  EXPECT_EQ(m.Cellule(0, 1).Fond, FondC::Rouge);
  ASSERT_TRUE(m.Relacher());
  // Both councils now hold places 0..1 (a's run joined with the new one).
  EXPECT_EQ(Plages(a), (std::vector<TPlagePlaces>{{0, 1}}));
  EXPECT_EQ(Plages(b), (std::vector<TPlagePlaces>{{0, 1}}));
  EXPECT_EQ(m.Cellule(0, 0).Fond, FondC::Rouge);

  // Pressed on a place where some council is unavailable: clearing, for both.
  ASSERT_TRUE(m.Appuyer(0, 1));
  EXPECT_FALSE(m.ModeMarquer());
  m.Deplacer(1, 1);
  ASSERT_TRUE(m.Relacher());
  EXPECT_EQ(Plages(a), (std::vector<TPlagePlaces>{{0, 0}}));
  EXPECT_EQ(Plages(b), (std::vector<TPlagePlaces>{{0, 0}}));

  // Whole days make one run.
  ASSERT_TRUE(m.Appuyer(2, 0));
  m.Deplacer(3, ppj - 1);
  ASSERT_TRUE(m.Relacher());
  EXPECT_EQ(Plages(b), (std::vector<TPlagePlaces>{{0, 0}, {2 * ppj, 4 * ppj - 1}}));
}

TEST_F(IndisponibilitesConseils, NothingHappensWithoutSessionOrCouncilOrInConsultation) {
  const std::uint32_t a = Conseil(S, 0xFFFF, EC_NonPlace);
  const std::uint32_t autre = Session("Printemps", Lundi + 7, Lundi + 11);
  const std::uint32_t c = Conseil(autre, 0xFFFF, EC_NonPlace);
  TypeOccupationConseils occupation(Base);
  TModeleIndisponibilitesConseils m(Base, occupation, &Services);
  m.DefinirConseils({a});
  EXPECT_FALSE(m.Appuyer(0, 0));  // no session
  m.DefinirSession(S);
  m.DefinirConseils({c});  // a council of another session is not shown
  EXPECT_TRUE(m.Conseils().empty());
  EXPECT_FALSE(m.Appuyer(0, 0));
  m.DefinirConseils({a});
  Services.Consulte = true;
  EXPECT_FALSE(m.Appuyer(0, 0));
  Services.Consulte = false;
  EXPECT_FALSE(m.Appuyer(5, 0));  // outside the grid
  EXPECT_FALSE(m.Relacher());
  EXPECT_TRUE(Plages(a).empty());
}

TEST_F(IndisponibilitesConseils, OneCouncilShowsItsPlacesAndItsParticipantsUnavailabilities) {
  const std::uint32_t a = Conseil(S, 2, EC_Pose, 2);
  // Its course's teacher.
  TTransactionCoursEtRelationPourConseil relations(Base);
  ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, a), GenreProfesseur, Professeur, false), 0u);
  ASSERT_TRUE(TConseilDeClasse::EstPlace(Base, a));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, S, GPC_Professeur, Professeur, 0, 0, &r));
  delete r;
  TypeOccupationConseils occupation(Base);
  occupation.Initialiser(Base, S);
  occupation.AjouterConseil(a, true);
  TModeleIndisponibilitesConseils m(Base, occupation, &Services);
  m.DefinirSession(S);
  m.DefinirConseils(occupation.Conseils());
  EXPECT_EQ(m.Cellule(0, 0).Hachure, HachC::Blanche10);
  EXPECT_FALSE(m.Cellule(0, 1).PlaceDuConseil);
  EXPECT_TRUE(m.Cellule(0, 2).PlaceDuConseil);
  EXPECT_TRUE(m.Cellule(0, 3).PlaceDuConseil);
  EXPECT_FALSE(m.Cellule(0, 4).PlaceDuConseil);
  // A mark on its own place: red, the card's contents recomputed with it.
  ASSERT_TRUE(m.Appuyer(0, 3));
  ASSERT_TRUE(m.Relacher());
  EXPECT_EQ(m.Cellule(0, 3).Fond, FondC::Rouge);
  EXPECT_NE(occupation.ValeursPlaces().at(3) & BitPlaceIndisponible, 0u);
}

}  // namespace
}  // namespace brevanor::test
