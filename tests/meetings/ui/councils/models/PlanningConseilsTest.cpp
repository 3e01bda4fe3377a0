// The council planning grid's rules over a product base built through the orders: rows,
// columns and titles, bounded places, cards, the cell colour while placing, the clicks, the
// drop and its refusals, and the display's rebuild rule.
#include "meetings/ui/councils/models/PlanningConseils.h"

#include <gtest/gtest.h>

#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/ResultatParCode.h"

#include <functional>

#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/establishment/HorairesSession.h"
#include "model/reference/year/JoursFeries.h"
#include "kernel/Traduire.h"
#include "platform/Casse.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"

namespace brevanor::test {
namespace {

class PlanningConseilsModele : public EssaiSessionsConseil {
 protected:
  // A session of eight steps a day at two steps an hour, from the grid day's start.
  std::uint32_t SessionHuit(const std::string& nom, double debut, double fin) {
    TResultatParCode* r = nullptr;
    std::uint32_t s = 0;
    const std::int32_t jours = NombreJoursOuvresEntre(Base, debut, fin);
    const TValeursSessionConseil v{.DateDebut = debut, .DateFin = fin, .PlaceRelativeAZoZ = 0, .PlacesParSequence = 2,
                                   .DureeParJour = 8, .JoursDansSession = jours, .PlacesDansSession = 8 * jours};
    EXPECT_TRUE(CreerSessionConseil(Base, nom, v, &r, 0, &s)) << (r != nullptr ? r->Message() : "");
    delete r;
    return s;
  }
  void Obligatoire(std::uint32_t conseil) {
    TTransactionCoursEtRelationPourConseil relations(Base);
    ASSERT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, conseil), GenreProfesseur, Professeur, true), 0u);
  }
  std::pair<std::uint32_t, std::uint8_t> Placement(std::uint32_t conseil) {
    const TypeCours c = CoursDuConseil(conseil);
    return {c.Place, c.Etat};
  }
  using P = std::pair<std::uint32_t, std::uint8_t>;
};

TEST_F(PlanningConseilsModele, RowsAreTheStepsColumnsTheOpenDaysTitledByLetterAndDayOfMonth) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  TResultatParCode* r = nullptr;
  // A time on the first step, one on the middle of the second hour only, the day's end.
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 8.0 / 24, &r));
  ASSERT_TRUE(CreerHoraireSession(Base, s, 3, HoraireDebutPlage, 9.5 / 24, &r));
  ASSERT_TRUE(CreerHoraireSession(Base, s, 7, HoraireFinPlage, 12.0 / 24, &r));
  ASSERT_TRUE(CreerJourFerie(Base, Lundi + 1, Lundi + 1, &r));
  delete r;
  const TGeometriePlanningConseil g = GeometriePlanningConseil(Base, s);
  EXPECT_EQ(g.Lignes, 8u);
  EXPECT_EQ(g.Colonnes, 3u);
  EXPECT_EQ(g.Resolution, 2u);
  ASSERT_EQ(g.Jours.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) {
    const std::string jour = platform::FormaterDate("dd", Lundi + static_cast<double>(j));
    EXPECT_EQ(g.Jours[j].Titre, (j == 0 ? "L " : "M ") + jour) << j;
    EXPECT_EQ(g.Jours[j].Ferie, j == 1) << j;  // a holiday keeps its column
  }
  ASSERT_EQ(g.TitresLignes.size(), 9u);
  EXPECT_EQ(g.TitresLignes[0], FormaterHeure(8.0 / 24));
  EXPECT_EQ(g.TitresLignes[2], "");
  EXPECT_EQ(g.TitresLignes[3], FormaterHeure(9.5 / 24));
  EXPECT_EQ(g.TitresLignes[8], FormaterHeure(12.0 / 24));
  // Each shown time knows its step and bound; blank titles none.
  using H = TGeometriePlanningConseil::THoraireLigne;
  ASSERT_EQ(g.HorairesLignes.size(), 9u);
  EXPECT_EQ(g.HorairesLignes[0], (H{0, HoraireDebutPlage}));
  EXPECT_EQ(g.HorairesLignes[2], H{});
  EXPECT_EQ(g.HorairesLignes[3], (H{3, HoraireDebutPlage}));
  EXPECT_EQ(g.HorairesLignes[8], (H{7, HoraireFinPlage}));
  // A Friday to a Monday: the week-end has no column.
  const TGeometriePlanningConseil w = GeometriePlanningConseil(Base, SessionHuit("Printemps", Lundi + 4, Lundi + 7));
  ASSERT_EQ(w.Jours.size(), 2u);
  EXPECT_EQ(w.Jours[0].Date, Lundi + 4);
  EXPECT_EQ(w.Jours[1].Date, Lundi + 7);
  // No session, or a missing one: the empty grid.
  for (const std::uint32_t aucune : {0u, 999u}) {
    const TGeometriePlanningConseil v = GeometriePlanningConseil(Base, aucune);
    EXPECT_EQ(std::tuple(v.Lignes, v.Colonnes, v.Resolution, v.Jours.size()), std::tuple(20u, 6u, 2u, std::size_t{0}));
  }
}

TEST_F(PlanningConseilsModele, PlacesFromTheBaseAreBoundedToTheSessionDay) {
  struct Cas {
    std::uint32_t place, duree;
    std::optional<TPlacesSession> attendu;
  };
  const Cas cas[] = {
      {PlaceConseilNonPlace, 2, std::nullopt},  // not placed
      {24, 1, std::nullopt},                    // past the third day
      {4000000000u, 1, std::nullopt},
      {5, 2, TPlacesSession{5, 2}},
      {6, 9, TPlacesSession{6, 2}},             // cut at the day's end
      {8, 0, TPlacesSession{8, 1}},             // at least one step
      {23, 65535, TPlacesSession{23, 1}},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlaceBorneeConseil(c.place, c.duree, 8, 3), c.attendu) << c.place << " " << c.duree;
  EXPECT_EQ(PlaceBorneeConseil(0, 1, 0, 3), std::nullopt);
}

TEST_F(PlanningConseilsModele, CellColourWhilePlacing) {
  const std::uint32_t brun = 0x2E31A7, grille = 0xC0C0C0;
  struct Cas {
    std::uint32_t mot;
    std::uint8_t conflit;
    std::uint32_t premier, second;
    TCouleurCellulePlanning attendu;
  };
  const Cas cas[] = {
      {MotPlaceConseilIndisponible | 3, 0, 0, 0, {brun, true, false}},  // the council is unavailable
      {0, 0, 0, 0, {0xF0FBFF, true, true}},                             // everybody free
      {0, OccCoursGenant, 0, 0, {0xF0FBFF, true, true}},                // a hindering course alone
      {0, 0, 0, 1, {0xFFFF80, true, true}},                             // only people who need not attend
      {0, OccIndisponible, 0, 0, {0xFFFF80, true, true}},
      {0, OccAutreConseil, 0, 0, {grille, false, false}},               // a non-teacher in another council
      {0, 0, 1, 0, {grille, false, false}},                             // a mandatory teacher held
      {1u << 28, OccProfesseurAilleurs, 2, 3, {grille, false, false}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouleurCellulePlanningConseil(c.mot, c.conflit, c.premier, c.second, grille, brun), c.attendu)
        << std::hex << c.mot << " " << int(c.conflit) << " " << c.premier << " " << c.second;
  EXPECT_TRUE(CarreReduitPlanningConseil(2, 11, 11));
  EXPECT_FALSE(CarreReduitPlanningConseil(4, 40, 40));
  EXPECT_FALSE(CarreReduitPlanningConseil(1, 10, 40));
}

TEST_F(PlanningConseilsModele, CardsArePlacedCouncilsSideBySideAndOfTheChosenParticipant) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  const std::uint32_t a = Conseil(s, 1, EC_Pose, 2), b = Conseil(s, 2, EC_Impose), c = Conseil(s, 12, EC_ToujoursPose, 9);
  (void)Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  (void)Conseil(s, 40, EC_Pose);  // beyond the session: no card
  (void)Conseil(s, 3, EC_EnEchec);
  Obligatoire(b);
  const TGeometriePlanningConseil g = GeometriePlanningConseil(Base, s);
  std::vector<TCartePlanningConseil> cartes = CartesConseilsPlanning(Base, g, {});
  ASSERT_EQ(cartes.size(), 3u);
  const auto carte = [&](std::uint32_t k) {
    return *std::find_if(cartes.begin(), cartes.end(), [&](const auto& x) { return x.Conseil == k; });
  };
  EXPECT_EQ(std::tuple(carte(a).Jour, carte(a).Ligne, carte(a).Duree, carte(a).Colonnes), std::tuple(0u, 1u, 2u, 2u));
  EXPECT_EQ(std::tuple(carte(b).Jour, carte(b).Ligne, carte(b).Colonnes), std::tuple(0u, 2u, 2u));
  EXPECT_NE(carte(a).Colonne, carte(b).Colonne);
  // Cut at its day's end.
  EXPECT_EQ(std::tuple(carte(c).Jour, carte(c).Ligne, carte(c).Duree, carte(c).Colonnes), std::tuple(1u, 4u, 4u, 1u));
  // The teacher takes part in b alone; an unknown president in none.
  cartes = CartesConseilsPlanning(Base, g, {0, Professeur});
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(std::tuple(cartes[0].Conseil, cartes[0].Colonnes), std::tuple(b, 1u));
  EXPECT_TRUE(CartesConseilsPlanning(Base, g, {1, 12345}).empty());
}

TEST_F(PlanningConseilsModele, TheTitleNamesTheParticipantOnAParticipantTab) {
  TResultatParCode* r = nullptr;
  std::uint32_t eve = 0;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Noir", "Eve", &r, 0, &eve));
  delete r;
  EXPECT_EQ(ElementTitrePlanningConseil(Base, {GPC_Autre, eve}, true, "Hiver"), "Noir Eve (Hiver)");
  EXPECT_EQ(ElementTitrePlanningConseil(Base, {GPC_Autre, eve}, false, "Hiver"), "Hiver") << "the councils tab";
  EXPECT_EQ(ElementTitrePlanningConseil(Base, {GPC_Autre, 0}, true, "Hiver"), "Hiver") << "no participant chosen";
}

TEST_F(PlanningConseilsModele, ClicksSelectTogglePlaceAndEscapeEmptiesBoth) {
  using E = TSelectionPlanningConseils::TEffet;
  TSelectionPlanningConseils sel;
  EXPECT_EQ(sel.CliquerConseil(7, false, false), E::Selection);
  EXPECT_EQ(sel.ConseilGenant(), 7u);
  EXPECT_EQ(sel.CliquerConseil(8, true, false), E::Selection);  // Ctrl adds
  EXPECT_EQ(sel.Conseils, (std::vector<std::uint32_t>{7, 8}));
  EXPECT_EQ(sel.ConseilGenant(), 0u);  // two councils: no hindering course shown
  EXPECT_EQ(sel.CliquerConseil(7, true, false), E::Selection);  // Ctrl again removes
  EXPECT_EQ(sel.Conseils, (std::vector<std::uint32_t>{8}));
  EXPECT_EQ(sel.CliquerConseil(8, true, true), E::Rien);  // Ctrl and Alt: nothing
  EXPECT_EQ(sel.Conseils, (std::vector<std::uint32_t>{8}));
  EXPECT_EQ(sel.CliquerConseil(8, false, false), E::DebutPlacement);  // second click on the one selected
  EXPECT_EQ(sel.ConseilEnPlacement(), 8u);
  EXPECT_EQ(sel.CliquerCours(30, false, false), E::Selection);
  EXPECT_EQ(sel.CliquerCours(31, true, false), E::Selection);
  EXPECT_EQ(sel.Cours, (std::vector<std::uint32_t>{30, 31}));
  sel.Echapper();
  EXPECT_TRUE(sel.Conseils.empty());
  EXPECT_TRUE(sel.Cours.empty());
  EXPECT_EQ(sel.ConseilEnPlacement(), 0u);
}

TEST_F(PlanningConseilsModele, ADropAsksFreesTheCouncilsInTheWayAndPlacesInOneStep) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  const std::uint32_t attente = Conseil(s, PlaceConseilNonPlace, EC_NonPlace), ote = Conseil(s, PlaceConseilNonPlace, EC_EnEchec);
  const std::uint32_t verrou = Conseil(s, 10, EC_Impose), genant = Conseil(s, 4, EC_Pose, 2);
  for (const std::uint32_t k : {attente, ote, verrou, genant}) Obligatoire(k);
  struct Cas {
    std::uint32_t conseil, place;
    bool reponse;
    TIssuePlanningConseil issue;
    P attendu;
    bool occupe;  // the question names the busy teachers
  };
  const Cas cas[] = {
      {attente, 0, false, TIssuePlanningConseil::Decline, {PlaceConseilNonPlace, EC_NonPlace}, false},
      {attente, 0, true, TIssuePlanningConseil::Fait, {0, EC_Pose}, false},
      {ote, 1, true, TIssuePlanningConseil::Fait, {1, EC_Pose}, false},
      {verrou, 13, true, TIssuePlanningConseil::Fait, {13, EC_Impose}, false},  // a locked council stays locked
      {verrou, 5, true, TIssuePlanningConseil::Fait, {5, EC_Impose}, true},     // genant is in the way
  };
  std::vector<std::uint32_t> marquesRetirees;
  for (const Cas& c : cas) {
    Services.Questions.clear();
    Services.Reponse = c.reponse;
    EXPECT_EQ(DeposerConseil(Base, Services, c.conseil, c.place, [&](std::uint32_t k) { marquesRetirees.push_back(k); }),
              c.issue)
        << c.place;
    EXPECT_EQ(Placement(c.conseil), c.attendu) << c.place;
    ASSERT_EQ(Services.Questions.size(), 1u);
    EXPECT_EQ(Services.Questions[0].rfind(TraduireOuCle("WinPlCnsProfesseursOccupesConseil"), 0) == 0, c.occupe);
  }
  EXPECT_EQ(Placement(genant), (P{PlaceConseilNonPlace, EC_NonPlace}));
  EXPECT_EQ(marquesRetirees, std::vector<std::uint32_t>{genant});  // its mark taken off the planning first
  EXPECT_NE(Services.Questions[0].find(TraduireOuCle("WinPlCnsConfirmezVousLeDeplacem")), std::string::npos);
  // A stretch keeps the state; a length past the day's end stops there; No changes nothing.
  Services.Reponse = false;
  EXPECT_EQ(ChangerDureeConseilPlanning(Base, Services, verrou, 5, 2), TIssuePlanningConseil::Decline);
  EXPECT_EQ(CoursDuConseil(verrou).Duree, 1u);
  Services.Reponse = true;
  EXPECT_EQ(ChangerDureeConseilPlanning(Base, Services, verrou, 5, 9), TIssuePlanningConseil::Fait);
  EXPECT_EQ(std::tuple(CoursDuConseil(verrou).Place, CoursDuConseil(verrou).Duree, CoursDuConseil(verrou).Etat),
            std::tuple(5u, 3u, EC_Impose));
  // In consultation nothing is asked.
  Services.Consulte = true;
  Services.Questions.clear();
  EXPECT_EQ(DeposerConseil(Base, Services, attente, 2), TIssuePlanningConseil::Decline);
  EXPECT_TRUE(Services.Questions.empty());
}

TEST_F(PlanningConseilsModele, ARefusedMoveLeavesEveryCouncilAsItWasAndIsShown) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  const std::uint32_t deplace = Conseil(s, 10, EC_Pose), autre = Conseil(s, 2, EC_Pose);
  Obligatoire(deplace), Obligatoire(autre);
  // The council's course goes meanwhile (another user): the freeing ran, then the move is
  // refused, and both are undone.
  struct TServicesSuppression : TServicesEssai {
    std::function<void()> Avant;
    bool Question(const std::string& t) override {
      Avant();
      return TServicesEssai::Question(t);
    }
  } services;
  services.Avant = [&] {
    TNetGenre* t = TCours::Table(Base);
    ASSERT_TRUE(t->AllerA(TConseilDeClasse::CoursDe(Base, deplace)));
    TResultat* e = ServicesEmploiDuTemps(Contexte, Base->GetNumero()).Acces->SupprimerCoursCourant();
    EXPECT_EQ(e, nullptr);
    Liberer(e);
  };
  EXPECT_EQ(DeposerConseil(Base, services, deplace, 2), TIssuePlanningConseil::Refus);
  EXPECT_EQ(Placement(autre), (P{2, EC_Pose}));
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_FALSE(services.Messages[0].empty());
}

TEST_F(PlanningConseilsModele, AMandatoryParticipantsHinderingCourseRefusesTheDropWithoutAnyOrder) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  const std::uint32_t k = Conseil(s, PlaceConseilNonPlace, EC_NonPlace);
  Obligatoire(k);
  // A weekly lesson of the teacher on Monday's second step.
  const std::uint32_t lecon = Lecon();
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, lecon, c));
  c.Etat = EC_Pose, c.Place = 1;
  for (std::int32_t w = 1; w <= 52; ++w) c.DomaineCours.Inclure(w);
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), lecon, &c));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerCoursGenantSession(Base, s, lecon, true, &r));
  delete r;
  EXPECT_EQ(DeposerConseil(Base, Services, k, 1), TIssuePlanningConseil::CoursGenants);
  EXPECT_TRUE(Services.Questions.empty());
  ASSERT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(Services.Messages[0], TraduireOuCle("WinPlCnsPresenceDeCoursGenants"));
  EXPECT_EQ(Placement(k), (P{PlaceConseilNonPlace, EC_NonPlace}));
  // The lesson shows as a hindering card of the council, unless filtered out.
  const TGeometriePlanningConseil g = GeometriePlanningConseil(Base, s);
  const std::vector<TCartePlanningConseil> cartes = CartesCoursGenantsPlanning(Base, g, k, {}, FiltreTousLesCours);
  ASSERT_FALSE(cartes.empty());
  EXPECT_EQ(std::tuple(cartes[0].Cours, cartes[0].Jour, cartes[0].Ligne), std::tuple(lecon, 0u, 1u));
  EXPECT_EQ(CartesCoursGenantsPlanning(Base, g, k, {}, FiltreCoursPrioritaires).size(), cartes.size());
  EXPECT_TRUE(CartesCoursGenantsPlanning(Base, g, k, {}, FiltreAucunCours).empty());
  // No longer kept as hindering for the session: filter 1 drops it, filter 0 keeps it.
  ASSERT_TRUE(ModifierEstGenantCoursGenantSession(Base, TCoursGenantSession::Chercher(Base, s, lecon), false, &r));
  delete r;
  EXPECT_EQ(CartesCoursGenantsPlanning(Base, g, k, {}, FiltreCoursPrioritaires).size(), cartes.size() - 1);
  EXPECT_EQ(CartesCoursGenantsPlanning(Base, g, k, {}, FiltreTousLesCours).size(), cartes.size());
  // Once the lesson no longer hinders, the drop is asked.
  EXPECT_EQ(DeposerConseil(Base, Services, k, 1), TIssuePlanningConseil::Fait);
}

TEST_F(PlanningConseilsModele, TheDisplayRebuildsOnlyOnChangedSessionValuesOrWhenForced) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  TEtatAffPlanningConseil etat;
  EXPECT_FALSE(etat.DefinirSession(Base, 0));  // nothing shown, nothing to rebuild
  EXPECT_TRUE(etat.DefinirSession(Base, s));
  EXPECT_FALSE(etat.DefinirSession(Base, s));
  etat.ForcerReconstruction();
  EXPECT_TRUE(etat.DefinirSession(Base, s));
  EXPECT_FALSE(etat.DefinirSession(Base, s));
  TypeSessionConseil m = Article(s);
  m.DateFin = Lundi + 1, m.JoursDansSession = 2, m.PlacesDansSession = 16;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierSessionConseilSurModele(Base, s, m, &r));
  delete r;
  EXPECT_TRUE(etat.DefinirSession(Base, s));
  EXPECT_TRUE(etat.DefinirSession(Base, 999));  // a missing session reads as none
  EXPECT_EQ(etat.Valeurs(), TValeursSessionPlanning{});
  EXPECT_EQ(TEtatAffPlanningConseil::CleMessage(0, false, 0), "FicZmCnsMessage");
  EXPECT_EQ(TEtatAffPlanningConseil::CleMessage(s, true, 0), "FicAffPlanningConseilSelParticipant");
  EXPECT_EQ(TEtatAffPlanningConseil::CleMessage(s, true, 4), "");
  EXPECT_EQ(TEtatAffPlanningConseil::CleMessage(s, false, 0), "");
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(PlanningConseilsModele, ASessionTimeIsChangedOrMadeInOneStepAndABadOneIsRefused) {
  const std::uint32_t s = SessionHuit("Hiver", Lundi, Lundi + 2);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerHoraireSession(Base, s, 0, HoraireDebutPlage, 8.0 / 24, &r));
  delete r;
  EXPECT_EQ(MinutesHoraireSession(Base, s, 0, HoraireDebutPlage), 8 * 60);
  EXPECT_EQ(MinutesHoraireSession(Base, s, 2, HoraireDebutPlage), std::nullopt);
  EXPECT_EQ(MinutesHoraireSession(Base, 0, 0, HoraireDebutPlage), std::nullopt);
  // The stored entry changed; a step without one gets one.
  EXPECT_EQ(ModifierMinutesHoraireSession(Base, s, 0, HoraireDebutPlage, 7 * 60 + 45), "");
  EXPECT_EQ(MinutesHoraireSession(Base, s, 0, HoraireDebutPlage), 7 * 60 + 45);
  EXPECT_EQ(ModifierMinutesHoraireSession(Base, s, 7, HoraireFinPlage, 12 * 60), "");
  EXPECT_EQ(MinutesHoraireSession(Base, s, 7, HoraireFinPlage), 12 * 60);
  EXPECT_EQ(HorairesDeSession(Base, s).size(), 2u);
  // Refused, nothing changed: a time past the day, a step past the session's day, a bad bound,
  // a missing session.
  const struct {
    std::uint32_t Session, Place;
    std::uint8_t Bord;
    int Minutes;
  } refus[] = {{s, 0, HoraireDebutPlage, 1440}, {s, 0, HoraireDebutPlage, -1}, {s, 8, HoraireDebutPlage, 600},
               {s, 1, 2, 600}, {999, 0, HoraireDebutPlage, 600}};
  for (const auto& c : refus) {
    EXPECT_EQ(ModifierMinutesHoraireSession(Base, c.Session, c.Place, c.Bord, c.Minutes), TraduireOuCle("WinPlCnsHoraireRefuse"))
        << c.Place << " " << c.Minutes;
    EXPECT_EQ(MinutesHoraireSession(Base, s, 0, HoraireDebutPlage), 7 * 60 + 45);
    EXPECT_EQ(HorairesDeSession(Base, s).size(), 2u);
  }
}

}  // namespace
}  // namespace brevanor::test
