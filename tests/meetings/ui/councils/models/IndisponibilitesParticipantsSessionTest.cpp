// The participants' unavailability grid of a session on a product base: the paint gesture, the
// states of several participants, a refusal that changes nothing, and the retrieval.
#include <gtest/gtest.h>

#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/ui/councils/models/IndisponibilitesParticipantsSession.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"

namespace brevanor::test {
namespace {

using E = TEtatCelluleIndispo;

// Adds to the parent's base one session S, Monday to Friday, and two participants A and B, so that
// a cell can be tested with nobody, one or both unavailable.
class IndisponibilitesParticipantsSession : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
    S = Session("Hiver", Lundi, Lundi + 4);
    A = Autre("Alpha");
    B = Autre("Beta");
  }
  // The number comes back through the order's last argument. A refusal fails the test without
  // stopping it, since EXPECT is not fatal, and the report left in r is deleted here.
  std::uint32_t Autre(const std::string& nom) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerAutreParticipantConseil(Base, nom, "X", &r, 0, &n));
    delete r;
    return n;
  }
  // Reads the places from the base and not from the model, so the tests can compare what was
  // written with what Coin shows.
  std::vector<bool> Places(std::uint32_t p) {
    return TIndisponibiliteParticipantConseil::MarquerPlaces(Base, S, GPC_Autre, p);
  }
  // The states of the first two columns' first three rows, column by column.
  static std::vector<E> Coin(const TModeleIndisponibilitesParticipants& m) {
    // Cell (c, l) lands at index 3 * c + l: (0, 1) is entry 1 and (1, 0) is entry 3.
    std::vector<E> e;
    for (std::uint32_t c = 0; c < 2; ++c)
      for (std::uint32_t l = 0; l < 3; ++l) e.push_back(m.Etat(c, l));
    return e;
  }
  std::uint32_t S = 0, A = 0, B = 0;
};

TEST_F(IndisponibilitesParticipantsSession, DraggingPaintsTheRectangleAndMovingBackRestoresTheCellsLeftOutside) {
  TModeleIndisponibilitesParticipants m(Base, &Services);
  m.DefinirSession(S);
  m.DefinirParticipants({{GPC_Autre, A}});
  ASSERT_GE(m.Lignes(), 3u);
  ASSERT_TRUE(m.Appuyer(0, 0));
  EXPECT_TRUE(m.ModeMarquer());
  m.Deplacer(1, 2);
  EXPECT_EQ(Coin(m), std::vector<E>(6, E::Tous));
  m.Deplacer(0, 1);
  // Going back to (0, 1) shrinks the rectangle to two cells; the four cells left outside must take
  // back their state from before the gesture, here free.
  EXPECT_EQ(Coin(m), (std::vector<E>{E::Tous, E::Tous, E::Libre, E::Libre, E::Libre, E::Libre}));
  ASSERT_TRUE(m.Relacher());
  // Sized from the base because the session's number of places is not fixed here; rows 0 and 1 of
  // column 0 are places 0 and 1.
  std::vector<bool> attendu(Places(A).size(), false);
  attendu[0] = attendu[1] = true;
  EXPECT_EQ(Places(A), attendu);
  // From an unavailable cell the gesture clears.
  ASSERT_TRUE(m.Appuyer(0, 1));
  EXPECT_FALSE(m.ModeMarquer());
  m.Deplacer(0, 2);
  ASSERT_TRUE(m.Relacher());
  // The clearing rectangle holds rows 1 and 2: row 1 becomes free, row 2 was free already, and row
  // 0 outside it stays marked.
  attendu[1] = false;
  EXPECT_EQ(Places(A), attendu);
  EXPECT_EQ(Coin(m), (std::vector<E>{E::Tous, E::Libre, E::Libre, E::Libre, E::Libre, E::Libre}));
}

TEST_F(IndisponibilitesParticipantsSession, SeveralParticipantsShowSomeOrAllAndARefusalChangesNobody) {
  TResultatParCode* r = nullptr;
  // A takes places 0 to 1 and B place 1 alone, so place 0 has one of the two, place 1 both and
  // place 2 nobody.
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, S, GPC_Autre, A, 0, 1, &r));
  delete r;
  r = nullptr;
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(Base, S, GPC_Autre, B, 1, 1, &r));
  delete r;
  TModeleIndisponibilitesParticipants m(Base, &Services);
  m.DefinirSession(S);
  m.DefinirParticipants({{GPC_Autre, A}, {GPC_Autre, B}});
  EXPECT_EQ(m.Etat(0, 0), E::Certains);
  EXPECT_EQ(m.Etat(0, 1), E::Tous);
  EXPECT_EQ(m.Etat(0, 2), E::Libre);
  // A participant that no longer exists refuses: the other one's change is undone and shown.
  const std::vector<bool> avant = Places(A);
  m.DefinirParticipants({{GPC_Autre, A}, {GPC_Autre, B + 100}});
  ASSERT_TRUE(m.Appuyer(1, 0));
  // The press succeeds and the refusal comes at the release, when the orders run.
  EXPECT_FALSE(m.Relacher());
  EXPECT_EQ(Places(A), avant);
  EXPECT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(m.Etat(1, 0), E::Libre);
  // In consultation, or without a session, the mouse does nothing.
  Services.Consulte = true;
  EXPECT_FALSE(m.Appuyer(1, 0));
  Services.Consulte = false;
  m.DefinirSession(0);
  EXPECT_FALSE(m.Appuyer(0, 0));
}

TEST_F(IndisponibilitesParticipantsSession, RetrievingWithBothOptionsGivesTheResultOfReplacing) {
  (void)Lecon();
  TModeleIndisponibilitesParticipants m(Base, &Services);
  m.DefinirSession(S);
  m.DefinirParticipants({{GPC_Professeur, Professeur}});
  std::vector<std::vector<bool>> resultats;
  // Both passes use the same base. The first ends with place 0 free, so the second press at (0, 0)
  // marks again instead of clearing, and each retrieval starts from the same three painted cells.
  for (const bool completer : {false, true}) {
    ASSERT_TRUE(m.Appuyer(0, 0));
    m.Deplacer(0, 2);
    ASSERT_TRUE(m.Relacher());
    ASSERT_TRUE(m.Recuperer(true, completer)) << (Services.Messages.empty() ? "" : Services.Messages.back());
    resultats.push_back(TIndisponibiliteParticipantConseil::MarquerPlaces(Base, S, GPC_Professeur, Professeur));
  }
  EXPECT_EQ(resultats[0], resultats[1]);
  EXPECT_FALSE(resultats[0][0]) << "the painted places went with the replacement";
  // With neither option there is nothing to retrieve and the call returns false.
  EXPECT_FALSE(m.Recuperer(false, false));
}

}  // namespace
}  // namespace brevanor::test
