// The occupation of a council session's grid: its participant list and rows, the place values
// of a set of councils, the full occupation of one council (other councils, unavailabilities,
// conflicts, the flags of a range), the largest duration a council may take, the test of a
// teacher made mandatory and the freeing of a range.
#include <gtest/gtest.h>

#include <vector>

#include "meetings/councils/BaseConseilsRencontresEssai.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

using G = TypeOccupationConseils::TGroupeLigne;

// Each test builds a few councils on a fresh base, then reads their occupation through Occupation
// or asks a free function about them. Places are 0-based indexes into the session's grid, here 20
// places at four a day, so places 4 to 7 make the second day.
class OccupationConseilsEssai : public BaseConseilsRencontresEssai {
 protected:
  void SetUp() override {
    BaseConseilsRencontresEssai::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this test
    // the resources would be added to a base that may not be ready.
    if (HasFatalFailure()) return;
    professeur = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    salle = AjouterRessource(GenreSalle);
  }
  // Initialiser ties the occupation to the session before any council goes in. The councils are
  // added with false and Recalculer runs once after the last, so the place values are read only
  // when the set is complete.
  TypeOccupationConseils Occupation(std::initializer_list<std::uint32_t> conseils) {
    TypeOccupationConseils o(base);
    o.Initialiser(base, session);
    for (const std::uint32_t c : conseils) o.AjouterConseil(c, false);
    o.Recalculer();
    return o;
  }

  std::uint32_t professeur = 0, classe = 0, salle = 0;
};

TEST_F(OccupationConseilsEssai, TheListHoldsEachParticipantOnceUnderItsGenre) {
  const std::uint32_t a = ConseilPlace(1, 2), b = ConseilPlace(9);
  Avec(a, GenreProfesseur, professeur, true);
  Avec(a, GenreClasse, classe, true);
  Avec(a, GenreSalle, salle, false);
  Avec(b, GenreProfesseur, professeur, false);
  TypeOccupationConseils o(base);
  o.Initialiser(base, session);
  EXPECT_EQ(o.Places(), 20u);
  o.AjouterConseil(a, true);
  // Adding the same council again changes nothing: the total stays at its 2 places instead of 4,
  // and each participant is still counted once.
  o.AjouterConseil(a, true);
  EXPECT_EQ(o.DureeTotale(), 2u);
  // Rows: the eight headers, the teacher after his, the class after its, the room last.
  EXPECT_EQ(o.Participants().size(), 11u);
  // Rows are numbered from 1, and the flag is true for a genre's header. Three headers and the
  // teacher fill rows 1 to 4, the class header and the class rows 5 and 6, four more headers rows
  // 7 to 10, and the room row 11. Rows 0 and 12 are outside the list.
  EXPECT_EQ(o.GroupeDeLigne(1), (G{GPO_President, true}));
  EXPECT_EQ(o.GroupeDeLigne(4), (G{GPO_Professeur, false}));
  EXPECT_EQ(o.GroupeDeLigne(5), (G{GPO_Classe, true}));
  EXPECT_EQ(o.GroupeDeLigne(11), (G{GPO_Ressource, false}));
  EXPECT_EQ(o.GroupeDeLigne(12), std::nullopt);
  EXPECT_EQ(o.GroupeDeLigne(0), std::nullopt);
  EXPECT_EQ(o.LigneDeGenre()[GPO_Classe], 5u);
  EXPECT_EQ(o.NombreDeGenre()[GPO_Professeur], 1u);
  o.AjouterConseil(b, true);
  const TypeParticipantOccupation* p = o.ParticipantDeRessource(GenreProfesseur, professeur);
  ASSERT_NE(p, nullptr);
  // He sits in both councils but is mandatory in a alone, hence two occurrences and one mandatory.
  EXPECT_EQ(p->NombreOccurrences, 2u);
  EXPECT_EQ(p->NombreObligatoire, 1u);
  EXPECT_EQ(o.ParticipantDeRessource(GenreSalle, salle)->NombreObligatoire, 0u);
  EXPECT_EQ(o.ParticipantDeRessource(GenreSalle, salle + 1), nullptr);
  // A set of two councils keeps the place values only.
  EXPECT_TRUE(p->ConseilsParPlace.empty());
  EXPECT_TRUE(o.Resume().empty());
  EXPECT_EQ(o.ValeursPlaces().size(), 20u);
  o.RetirerConseil(a, true);
  EXPECT_EQ(o.ParticipantDeRessource(GenreProfesseur, professeur)->NombreOccurrences, 1u);
  // The class sat only in a and leaves the list with it, while the teacher stays through b.
  EXPECT_EQ(o.ParticipantDeRessource(GenreClasse, classe), nullptr);
  o.RetirerConseil(b, true);
  EXPECT_EQ(o.DureeTotale(), 0u);
  // The genre headers remain when no council is left.
  EXPECT_EQ(o.Participants().size(), 8u);
}

TEST_F(OccupationConseilsEssai, OneCouncilSeesItsParticipantsElsewhere) {
  const std::uint32_t a = ConseilPlace(1), b = ConseilPlace(5, 2, EC_Impose);
  Avec(a, GenreProfesseur, professeur, true);
  Avec(a, GenreClasse, classe, true);
  Avec(b, GenreProfesseur, professeur, true);
  IndispoParticipant(professeur, 9, 9);
  IndispoConseil(a, 12, 13);
  const TypeOccupationConseils o = Occupation({a});
  const TypeParticipantOccupation* p = o.ParticipantDeRessource(GenreProfesseur, professeur);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->ConseilsParPlace.size(), 20u);
  EXPECT_EQ(p->ConseilsParPlace[1], std::vector<std::uint32_t>{a});
  // The council b starts at 5 and lasts 2, so it also holds place 6; place 7 below is free again.
  EXPECT_EQ(p->ConseilsParPlace[6], std::vector<std::uint32_t>{b});
  EXPECT_EQ(CodageValeurPlace::Nombre(o.ValeursPlaces()[5]), 1u);
  EXPECT_EQ(CodageValeurPlace::Nombre(o.ValeursPlaces()[7]), 0u);
  EXPECT_NE(o.ValeursPlaces()[9] & CodageValeurPlace::BitParticipantIndisponible, 0u);
  EXPECT_NE(o.ValeursPlaces()[12] & BitPlaceIndisponible, 0u);
  EXPECT_EQ(o.Resume()[5], OccProfesseurAilleurs);
  EXPECT_EQ(o.Resume()[9], OccIndisponible | OccProfesseurAilleurs);
  // The observed council's own place is no conflict for its participants.
  EXPECT_EQ(o.Resume()[1], 0);
  EXPECT_EQ(o.ConflitsDurs()[5], 1u);
  // The unavailability of a mandatory teacher weighs as a hard conflict, just as his other council
  // does at place 5.
  EXPECT_EQ(o.ConflitsDurs()[9], 1u);
  EXPECT_EQ(o.ConflitsSouples()[5], 0u);
  const TypeParticipantOccupation* c = o.ParticipantDeRessource(GenreClasse, classe);
  ASSERT_NE(c, nullptr);
  // The unavailability was set on the council, not on the class, yet it shows on the participant's
  // row.
  EXPECT_TRUE(c->Indisponible[12]);
  EXPECT_FALSE(c->Indisponible[11]);
  // Both ends of a range count: {4, 5} meets b at its first place, while {2, 4} stops just before
  // it.
  EXPECT_EQ(o.ParticipantObligatoireAilleurs({4, 5}), p);
  EXPECT_EQ(o.ParticipantObligatoireAilleurs({2, 4}), nullptr);
  // Null over the whole grid although the teacher sits in b at 5 and 6: this search does not
  // report what ParticipantObligatoireAilleurs finds.
  EXPECT_EQ(o.ParticipantOccupe({0, 19}), nullptr);

  TypeOccupationConseils flags = Occupation({a});
  // Drapeaux is filled for the requested range only, so place 9 keeps 0 despite the teacher's
  // unavailability there. This call needs an occupation that is not const.
  flags.CalculerFlagsPlage({5, 6});
  const TypeParticipantOccupation* f = flags.ParticipantDeRessource(GenreProfesseur, professeur);
  // The locked flag comes from b being placed with EC_Impose; the other from the teacher being
  // mandatory in it.
  EXPECT_EQ(f->Drapeaux[5], OccAutreConseilVerrouille | OccObligatoireAilleurs);
  EXPECT_EQ(f->Drapeaux[9], 0);  // outside the range
}

TEST_F(OccupationConseilsEssai, ATeacherWhoIsNotMandatoryOnlyCountsSoftly) {
  const std::uint32_t a = ConseilPlace(1), b = ConseilPlace(5);
  Avec(a, GenreProfesseur, professeur, false);
  Avec(b, GenreProfesseur, professeur, true);
  IndispoParticipant(professeur, 9, 9);
  const TypeOccupationConseils o = Occupation({a});
  // What decides between hard and soft is his role in the observed council a, where he is
  // optional; being mandatory in b does not make the conflict hard.
  EXPECT_EQ(o.ConflitsDurs()[5], 0u);
  EXPECT_EQ(o.ConflitsSouples()[5], 1u);
  EXPECT_EQ(o.ConflitsSouples()[9], 1u);
}

TEST_F(OccupationConseilsEssai, TheLargestDurationStopsAtMandatoryConflicts) {
  const std::uint32_t a = ConseilPlace(4), b = ConseilPlace(6), libre = ConseilPlace(PlaceConseilNonPlace);
  Avec(a, GenreProfesseur, professeur, true);
  Avec(b, GenreProfesseur, professeur, true);
  // From place 4 the council can cover 4 and 5, then meets b at 6, where the teacher is mandatory:
  // 2 places.
  EXPECT_EQ(DureeMaximaleConseil(base, a, 1, true, 1), 2u);
  EXPECT_EQ(DureeMaximaleConseil(base, a, -1, true, 1), 1u);  // the first place of its day
  EXPECT_EQ(DureeMaximaleConseil(base, a, 1, false, 1), 1u);
  // With no place and no participant to hold it back, the council can take a whole day, 4 places.
  EXPECT_EQ(DureeMaximaleConseil(base, libre, 1, true, 1), 4u);
  IndispoParticipant(professeur, 5, 5);
  // The unavailability at 5 now stops the council right after its first place.
  EXPECT_EQ(DureeMaximaleConseil(base, a, 1, true, 1), 1u);
  EXPECT_EQ(DureeMaximaleConseil(base, a, 1, true, 0), 2u);  // unavailabilities not counted
  // Not mandatory in the council: the teacher never refuses a place.
  const std::uint32_t c = ConseilPlace(8);
  Avec(c, GenreProfesseur, professeur, false);
  // This council at 10 lies within the day of c, places 8 to 11, and would cut the answer to 2 if
  // the teacher were mandatory in c.
  Avec(ConseilPlace(10), GenreProfesseur, professeur, true);
  EXPECT_EQ(DureeMaximaleConseil(base, c, 1, true, 1), 4u);
}

TEST_F(OccupationConseilsEssai, AMandatoryTeacherRefusesThePlaceOfAnotherOfHisCouncils) {
  const std::uint32_t b = ConseilPlace(5), c = ConseilPlace(5), d = ConseilPlace(2);
  Avec(b, GenreProfesseur, professeur, true);
  Avec(c, GenreProfesseur, professeur, false);
  // The question is what would happen if he became mandatory in c: b, where he already is, holds
  // the same place 5.
  EXPECT_TRUE(PlaceRefuseeSiObligatoire(base, c, professeur, OccObligatoireAilleurs));
  // Only the conflicts named in the mask can refuse the place; this mask leaves out the one that
  // exists.
  EXPECT_FALSE(PlaceRefuseeSiObligatoire(base, c, professeur, OccCoursGenant | OccIndisponible));
  EXPECT_FALSE(PlaceRefuseeSiObligatoire(base, d, professeur, 0xFF));  // not a participant
  // The question leaves no trace: his relation with c still reads as not mandatory afterwards.
  EXPECT_EQ(Relation(TRelationCoursRessource::NumeroRelation(base, TConseilDeClasse::CoursDe(base, c), GenreProfesseur,
                                                             professeur))
                .RessourceObligatoire,
            0u);
}

TEST_F(OccupationConseilsEssai, FreeingARangeUnplacesTheCouncilsThatBlockIt) {
  const std::uint32_t a = ConseilPlace(1), b = ConseilPlace(5, 2), c = ConseilPlace(6);
  Avec(a, GenreProfesseur, professeur, true);
  Avec(b, GenreProfesseur, professeur, true);
  Avec(c, GenreProfesseur, professeur, false);
  TypeOccupationConseils o = Occupation({a});
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> marquesRetirees;
  // The result counts councils, not places: b covers both 5 and 6 but counts once, and the
  // callback receives its number once.
  EXPECT_EQ(o.LibererPlage({5, 6}, &r, [&](std::uint32_t k) { marquesRetirees.push_back(k); }), 1u);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(marquesRetirees, std::vector<std::uint32_t>{b});
  EXPECT_EQ(CoursDuConseil(b).Etat, EC_NonPlace);
  // The council c stands at 6, inside the range, but keeps its place because the teacher is
  // optional there.
  EXPECT_EQ(CoursDuConseil(c).Etat, EC_Pose);
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_Pose);
}

}  // namespace
}  // namespace brevanor::test
