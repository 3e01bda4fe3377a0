// The councils of a participant still to place and "Tout placer": the list, the stop, and
// what is given back whatever way the run ends.
#include "meetings/ui/councils/models/ConseilsNonPlaces.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"

namespace brevanor::test {
namespace {

// Checks the list of councils still to place and the run that places them, with the calculation
// replaced by a fake working on the same base. The fixture reads a council's stored mark and adds
// the teacher to its course. TServicesPlacement is handed to Executer, records the callbacks it
// receives and places the marked councils itself in Calculer; its Base and Run must be set before
// that call. The tests then compare this record, the stored marks and the course states with what
// each ending should leave.
class ConseilsNonPlacesModele : public EssaiSessionsConseil {
 protected:
  bool Marque(std::uint32_t conseil) {
    TypeConseilDeClasse c;
    EXPECT_TRUE(TConseilDeClasse::Lire(Base, conseil, c));
    return c.EstExtrait != 0;
  }
  // The first teacher takes part in the council.
  void Participant(std::uint32_t conseil) {
    TTransactionCoursEtRelationPourConseil relations(Base);
    // The relation is made on the council's course, not on the council. ASSERT_NE leaves only this
    // helper when it fails, so the calling test goes on.
    ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, conseil), GenreProfesseur, Professeur, true), 0u);
  }
};

// Places the marked unplaced councils of the session one by one, the way the calculation
// does, watching the progress; may stop itself or raise after the first.
struct TServicesPlacement : IServicesToutPlacer {
  // Neither pointer is owned; both must outlive the call to Executer, because Calculer uses them
  // without checking.
  TNetBase* Base = nullptr;
  TToutPlacerConseils* Run = nullptr;
  bool Demarrer = true, ArreterApresPremier = false, LeverApresPremier = false;
  std::vector<bool> Suspensions;
  std::vector<std::string> Attentes;
  std::vector<std::uint32_t> MarquesPendant;
  int Actualisations = 0;
  bool PeutDemarrer() override { return Demarrer; }
  void SuspendreTachesAutomatiques(bool s) override { Suspensions.push_back(s); }
  // Hiding is recorded as "-", so a single list proves both the text shown and that the hiding
  // came after it.
  void Attente(bool montree, const std::string& t) override { Attentes.push_back(montree ? t : "-"); }
  void Actualiser() override { ++Actualisations; }
  void TraiterMessages() override {
    // Calculer never calls this itself: the stop has to come in through the run, and must be
    // visible in EstInterrompu before the second council for the Arretee case to hold.
    if (ArreterApresPremier) Run->Arreter();
  }
  void Calculer(std::uint32_t session, IAvancementConseils& avancement) override {
    EXPECT_FALSE(Run->PeutCalculer(2));
    EXPECT_TRUE(Run->PeutArreter());
    // The marks are collected before anything is placed, so MarquesPendant holds exactly what the
    // run had marked when it started the calculation.
    for (const std::uint32_t k : TConseilDeClasse::DeSession(Base, session)) {
      TypeConseilDeClasse a;
      if (TConseilDeClasse::Lire(Base, k, a) && a.EstExtrait != 0) MarquesPendant.push_back(k);
    }
    for (const std::uint32_t k : MarquesPendant) {
      // Asked before each council: a stop asked for after the first keeps that one placed and
      // leaves the next untouched.
      if (avancement.EstInterrompu()) return;
      TypeCours c;
      ASSERT_TRUE(TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, k), c));
      if (c.Etat != EC_NonPlace) continue;
      c.Etat = EC_Pose, c.Place = 4;
      ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), TConseilDeClasse::CoursDe(Base, k), &c));
      // Raised after the course is written and before progress is signalled, so the first council
      // stays placed although the run fails.
      if (LeverApresPremier) throw std::runtime_error("calculation failed");
      avancement.SignalerAvancement();
    }
  }
};

TEST_F(ConseilsNonPlacesModele, AParticipantsUnplacedCouncilsAreListedWithTheirCountInTheCaption) {
  const std::uint32_t s = Session("Trimestre", Lundi, Lundi + 4);
  // One council per state, all with the teacher: the placed one must stay out of the list, while a
  // failed one counts as unplaced just like a waiting one.
  const std::uint32_t place = Conseil(s, 0, EC_Pose), attente = Conseil(s, PlaceConseilNonPlace, EC_NonPlace),
                      echec = Conseil(s, PlaceConseilNonPlace, EC_EnEchec);
  for (const std::uint32_t k : {place, attente, echec}) Participant(k);
  // Another council of the session without the teacher.
  (void)Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  const TFiltreParticipantPlanning prof{0, Professeur};
  EXPECT_EQ(ConseilsNonPlacesParticipant(Base, s, prof), (std::vector<std::uint32_t>{attente, echec}));
  const std::string titre = TitreConseilsNonPlaces(2);
  EXPECT_NE(titre.find('2'), std::string::npos);
  EXPECT_EQ(titre.find("%d"), std::string::npos);
  // Nobody, another teacher or no session: none, and the caption says so.
  EXPECT_TRUE(ConseilsNonPlacesParticipant(Base, s, {0, 0}).empty());
  EXPECT_TRUE(ConseilsNonPlacesParticipant(Base, s, {0, Professeur + 1000}).empty());
  EXPECT_TRUE(ConseilsNonPlacesParticipant(Base, 0, prof).empty());
  EXPECT_EQ(TitreConseilsNonPlaces(0), TraduireOuCle("FicListeConseilNonPlaceAucun"));
}

TEST_F(ConseilsNonPlacesModele, EveryWayTheRunEndsGivesBackTheMarksTheTasksAndTheButtons) {
  enum Fin { Complete, Arretee, Exception };
  for (const Fin fin : {Complete, Arretee, Exception}) {
    SCOPED_TRACE(fin);
    // Each turn builds its own session in the same base, since the councils of the earlier turns
    // are still there.
    const std::uint32_t s = Session("Session " + std::to_string(fin), Lundi, Lundi + 4);
    const std::uint32_t a = Conseil(s, PlaceConseilNonPlace, EC_NonPlace),
                        b = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
    // Marked and not listed; listed and unmarked before the run.
    const std::uint32_t horsListe = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
    // New councils carry the mark already, so only b has to be changed to get a listed council
    // that starts unmarked.
    ASSERT_TRUE(MarquerExtractionConseil(Base, b, false));
    TToutPlacerConseils run;
    TServicesPlacement services;
    services.Base = Base, services.Run = &run;
    services.ArreterApresPremier = fin == Arretee;
    services.LeverApresPremier = fin == Exception;
    const std::vector<std::uint32_t> listes{a, b};
    // A stopped run still returns true; only the exception gets out of Executer, and the checks
    // below apply to it as well.
    if (fin == Exception) EXPECT_THROW(run.Executer(Base, s, listes, services), std::runtime_error);
    else EXPECT_TRUE(run.Executer(Base, s, listes, services));
    // Only the listed councils were marked during the run.
    EXPECT_EQ(services.MarquesPendant, listes);
    EXPECT_EQ(CoursDuConseil(a).Etat, EC_Pose);
    EXPECT_EQ(CoursDuConseil(b).Etat, fin == Complete ? EC_Pose : EC_NonPlace);
    EXPECT_EQ(CoursDuConseil(horsListe).Etat, EC_NonPlace);
    EXPECT_TRUE(Marque(horsListe));
    EXPECT_TRUE(Marque(a));
    // b was unmarked before the run and is marked after it: the run ends with these councils
    // marked, it does not put back the marks it found.
    EXPECT_TRUE(Marque(b));
    EXPECT_EQ(services.Suspensions, (std::vector<bool>{true, false}));
    EXPECT_EQ(services.Attentes,
              (std::vector<std::string>{TraduireOuCle("FicConseilNonPlaceTraitementEnCours"), "-"}));
    EXPECT_EQ(services.Actualisations, 1);
    EXPECT_FALSE(run.EnCours());
    // The same object can start again after any of the three endings.
    EXPECT_TRUE(run.PeutCalculer(1));
    EXPECT_FALSE(run.PeutArreter());
  }
}

TEST_F(ConseilsNonPlacesModele, ARefusedStartChangesNothing) {
  const std::uint32_t s = Session("Trimestre", Lundi, Lundi + 4);
  const std::uint32_t a = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  const std::uint32_t autre = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  TToutPlacerConseils run;
  TServicesPlacement services;
  services.Base = Base, services.Run = &run, services.Demarrer = false;
  EXPECT_FALSE(run.Executer(Base, s, {a}, services));
  EXPECT_TRUE(services.Suspensions.empty());
  EXPECT_TRUE(services.Attentes.empty());
  // autre is not in the list given to Executer, so it would have lost its mark if marking came
  // before the question to PeutDemarrer.
  EXPECT_TRUE(Marque(autre));
  EXPECT_EQ(CoursDuConseil(a).Etat, EC_NonPlace);
}

}  // namespace
}  // namespace brevanor::test
