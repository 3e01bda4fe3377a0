// The journal of a run's searches over the engine's strategies, on the placement base of two
// days of ten steps: what it notes for a course placed by displacing another and for a course
// the search cannot place, the same end state with or without it, and its written form (every
// course failed or never reached, then the costliest).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/JournalRecherche.h"
#include "engine/search/OutilsStrategies.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "engine/search/StrategiesRecherche.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// A calculation window that asks to stop once the course in the way has been taken off its
// place: once the search of the course that needs it moved is under way.
class TFenetreJournalEssai : public TObjetInterfacable, public ISuiviCalculPlacement, public IProgressionPlacement {
  BV_CLASSE(TFenetreJournalEssai)

 public:
  TFenetreJournalEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstInterrompu() override { return Arret && Arret(); }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerTentative(std::uint32_t, std::uint32_t) override {}
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override {}
  std::function<bool()> Arret;
};

class JournalRechercheEssai : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    moteur = std::make_shared<TStrategiesPlacement>(contexte, 0);
    InstallerStrategiesPlacement(contexte, 0, moteur);
    // A clock that moves one second at each reading: each search lasts one second.
    journal.Horloge = [this] { return static_cast<double>(lectures++); };
  }
  void TearDown() override {
    InstallerJournalRecherche(contexte, 0, nullptr);
    CalculEssai::TearDown();
  }
  bool Placer1(std::uint8_t strategie, std::uint32_t cours) {
    std::vector<std::uint32_t> deplaces;
    return moteur->PlacerCoursSelonStrategie(strategie, 0, nullptr, 1, cours, deplaces, {}, MotAnnee);
  }
  // The teacher's day 0 held by an imposed course, the class's day 1 by a placed course that
  // may move to day 0 (unless imposed too); the course of both needs that one displaced.
  void DeuxJoursOccupes(bool bImpose) {
    a = CoursCalcul(10, {{GenreProfesseur, prof}});
    b = CoursCalcul(10, {{GenreClasse, classe}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(a, 0)));
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(b, 10)));
    Etat(a, EC_Impose);
    Etat(b, bImpose ? EC_Impose : EC_Pose);
    c = CoursCalcul(5, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  }

  std::shared_ptr<TStrategiesPlacement> moteur;
  TJournalRecherche journal;
  int lectures = 0;
  std::uint32_t a = 0, b = 0, c = 0;
};

}  // namespace
BV_DEFINIR_CLASSE(TFenetreJournalEssai, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement, IInterruptible)

// A course placed by displacing the course in its way: one search at level 3, its entry at
// depth 1 and the displaced one at depth 2; the journal changes nothing of the end state.
TEST_F(JournalRechercheEssai, UnCoursPlaceEnDeplacantUnAutre) {
  DeuxJoursOccupes(false);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  std::string sans;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    ASSERT_TRUE(Placer1(8, c));
    sans = Empreinte();
    transaction.Annuler();
  }
  InstallerJournalRecherche(contexte, 0, &journal);
  ASSERT_TRUE(Placer1(8, c));
  EXPECT_EQ(Empreinte(), sans);

  ASSERT_EQ(journal.Tous().size(), 1u);
  const TCoursJournal* j = journal.Cours(c);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->Recherches, 1u);
  EXPECT_EQ(j->DerniereStrategie, 8);
  EXPECT_EQ(j->Niveau, 3u);
  EXPECT_EQ(j->Compteurs.Profondeur, 2);
  // The course's call; below it the rest's leaf, then the displaced course's call and its leaf.
  EXPECT_EQ(j->Compteurs.Imbrication, 3u);
  // No free place: the first place with a displacement for the course, the first free place of
  // the displaced course.
  EXPECT_EQ(j->Compteurs.Places, 2u);
  EXPECT_EQ(j->Compteurs.Combinaisons, 0u);
  EXPECT_GE(j->Compteurs.Transactions, 2u);
  EXPECT_EQ(j->Compteurs.Appels, 4u);
  // The six day-1 starts where the displaced course stands in the way: placed at the first.
  EXPECT_EQ(j->Compteurs.Candidat, 1u);
  EXPECT_EQ(j->Compteurs.Candidats, 6u);
  EXPECT_DOUBLE_EQ(j->Secondes, 1.0);
  EXPECT_TRUE(j->Place);
  EXPECT_FALSE(j->Interrompu);
  EXPECT_EQ(journal.Cours(b), nullptr) << "a displaced course is its displacer's cost";
}

// A course the search cannot place: every place tried is counted, the course is failed with
// reason 9, and the written journal lists it with its cost beside the course never reached;
// a second search of the course adds to its line.
TEST_F(JournalRechercheEssai, UnCoursSansSolutionEtUnCoursJamaisAtteint) {
  DeuxJoursOccupes(true);
  const std::uint32_t d = CoursCalcul(2, {{GenreProfesseur, prof2}});
  InstallerJournalRecherche(contexte, 0, &journal);
  EXPECT_FALSE(Placer1(8, c));
  ASSERT_EQ(Lire(c).RaisonEchec, RaisonAucuneSolution);
  const TCoursJournal* j = journal.Cours(c);
  ASSERT_NE(j, nullptr);
  EXPECT_FALSE(j->Place);
  EXPECT_EQ(j->Compteurs.Places, 0u) << "every place is held by an imposed course: none is a candidate";
  EXPECT_EQ(j->Compteurs.Appels, 1u);
  EXPECT_EQ(j->Compteurs.Candidats, 0u);

  std::ostringstream texte;
  EcrireJournalRecherche(journal, base, 2.0, texte);
  const std::string t = texte.str();
  EXPECT_NE(t.find("cours " + std::to_string(c) + " : en échec (" + TexteRaisonEchec(RaisonAucuneSolution) +
                   ") ; 1 recherche(s), dernière stratégie 8, niveau 3, profondeur 1"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("cours " + std::to_string(d) + " : non placé ; jamais atteint"), std::string::npos) << t;
  EXPECT_EQ(t.find("cours " + std::to_string(a) + " :"), std::string::npos) << "placed and never searched";

  // Searched again once the reason is cleared (a one-course run clears it), at the level of
  // strategy 7: one line, two searches, the higher level.
  EXPECT_FALSE(Placer1(7, c));
  j = journal.Cours(c);
  EXPECT_EQ(j->Recherches, 2u);
  EXPECT_EQ(j->Niveau, 3u);
  EXPECT_EQ(j->DerniereStrategie, 7);
  EXPECT_DOUBLE_EQ(j->Secondes, 2.0);
}

// The costliest: the most nodes first, ties to the most time, then to the lower number.
TEST(JournalRecherche, LesPlusCouteuxParNoeudsPuisTemps) {
  TJournalRecherche journal;
  const auto noter = [&](std::uint32_t cours, std::uint64_t places, std::uint64_t combinaisons, double secondes) {
    TCompteursRecherche apres;
    apres.Places = places;
    apres.Combinaisons = combinaisons;
    journal.Noter(cours, 8, 3, {}, apres, secondes, false, false);
  };
  noter(4, 10, 0, 1.0);
  noter(9, 3, 7, 2.0);
  noter(2, 10, 0, 1.0);
  noter(7, 1, 0, 5.0);
  noter(7, 1, 0, 0.5);
  std::vector<std::uint32_t> ordre;
  for (const TCoursJournal& c : journal.LesPlusCouteux(3)) ordre.push_back(c.Cours);
  EXPECT_EQ(ordre, (std::vector<std::uint32_t>{9, 2, 4}));
  EXPECT_EQ(journal.LesPlusCouteux(10).size(), 4u);
  EXPECT_EQ(journal.Cours(7)->Compteurs.Places, 2u);
  EXPECT_EQ(journal.Total().Noeuds(), 32u);
  EXPECT_DOUBLE_EQ(journal.Secondes(), 9.5);
}

// The run's interruption reaches the inside of a course's search: the window asks to stop
// while the course is placed by displacing another, the search stops there with everything it
// moved put back, the course keeps reason 0 (tried again by a later run) and the journal marks
// its search interrupted.
TEST_F(JournalRechercheEssai, LInterruptionArreteLaRechercheDuCours) {
  DeuxJoursOccupes(false);
  TPossede<TFenetreJournalEssai> fenetre(Creer<TFenetreJournalEssai>());
  // Once asked, for good (as a time limit).
  fenetre->Arret = [&, arrete = false]() mutable { return arrete = arrete || Lire(b).Etat != EC_Pose; };
  InstallerJournalRecherche(contexte, 0, &journal);
  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(fenetre.get(), 0);
  EXPECT_EQ(Lire(b).Etat, EC_Pose);
  EXPECT_EQ(Lire(b).Place, 10u);
  EXPECT_EQ(Lire(c).Etat, EC_EnEchec);
  EXPECT_EQ(Lire(c).RaisonEchec, RaisonIndeterminee);
  const TCoursJournal* j = journal.Cours(c);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->Recherches, 1u) << "strategy 8 only: the run ends with its search";
  EXPECT_TRUE(j->Interrompu);
  EXPECT_FALSE(j->Place);
  EXPECT_EQ(j->Compteurs.Places, 1u) << "stopped in the first place's branch";
  EXPECT_EQ(j->Compteurs.Candidat, 1u);
}
