// The distribution run over small bases built through the orders: the formulas, the bundles,
// the locked services and groups, the exclusions by shared course, class maximum and
// incompatible teachers, the interruption and the placement of failed bundles; and the
// incompatible teachers' readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "model/OutilsVerification.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/OutilsPrevision.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/repartition/CalculRepartition.h"
#include "model/forecast/repartition/IndisponibilitesRepartition.h"
#include "model/forecast/repartition/RelationsProfsIncompatibles.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "netbase/FichierReseau.h"

namespace brevanor::test {
namespace {

constexpr double heure = 1.0 / 24;

// What the run showed: its phases, steps and last totals; it may stop it at a phase's step.
struct TSuiviEssai : ISuiviCalculRepartition {
  void DefinirEtape(std::uint8_t e) override {
    Etapes.push_back(e);
    if (PendantEtape) PendantEtape(e);
  }
  void DefinirNombreEtapes(std::int32_t) override {}
  void AvancerProgression() override {
    if (Etapes.back() == ArretEtape && ++Pas >= ArretApres) Arret = true;
  }
  void AfficherTotaux(double t, double a, double d) override { Totaux = {t / heure, a / heure, d / heure}; }
  bool Interrompu() const override { return Arret; }
  std::vector<std::uint8_t> Etapes;
  std::vector<double> Totaux;
  std::uint8_t ArretEtape = 0;
  int ArretApres = 0, Pas = 0;
  bool Arret = false;
  std::function<void(std::uint8_t)> PendantEtape;
};

class CalculRepartitionEssai : public BasePrevisionEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreServiceRepartition, &GenreRelationServicesRepartition,
                                 &GenreRelationServiceRepartClasse, &GenreRelationServiceRepartCours,
                                 &GenreRelationProfsIncompatibles})
      ASSERT_EQ(DefautDeclaration(*g), "") << g->Nom;
    BasePrevisionEssai::SetUp();
    maths = AjouterMatiere("Maths");
    physique = AjouterMatiere("Physique");
    sixieme = Niveau("6e");
  }
  std::uint32_t Niveau(const std::string& libelle) {
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, libelle);
    return Ajouter(GenreNiveau, &n);
  }
  std::uint32_t Classe(const std::string& nom, std::uint32_t niveau) {
    TypeClasse k;
    EcrireTexteCourt(&k.Nom, 16, nom);
    k.Niveau = niveau;
    return Ajouter(GenreTableClasse, &k);
  }
  // A teacher of that quota (and AHE hours) able to teach the subjects at the level given.
  std::uint32_t Prof(const std::string& nom, double quota, std::vector<std::uint32_t> matieres,
                     std::uint32_t maxClasses = 0, double ahe = 0, double heuresSup = 0) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    p.QuotiteService = quota * heure;
    p.AHE = ahe * heure;
    p.MaxHeuresServices = heuresSup * heure;
    const std::uint32_t n = Ajouter(GenreTableProfesseur, &p);
    for (const std::uint32_t m : matieres) {
      TypeRelationProfMatiere r;
      r.Professeur = n;
      r.Matiere = m;
      r.MatierePrincipale = 1;
      (void)Ajouter(GenreRelationProfMatiere, &r);
    }
    TypeRelationProfNiveau r;
    r.Professeur = n;
    r.Niveau = sixieme;
    r.Ordre = 1;
    r.NombreMaxClasses = maxClasses;
    (void)Ajouter(GenreRelationProfNiveau, &r);
    return n;
  }
  // A service of that subject to the class (none: a group's father).
  std::uint32_t Service(double heures, std::uint32_t matiere, std::uint32_t classe, std::uint32_t pere = 0,
                        std::uint8_t etat = EtatNonAttribue, std::uint32_t prof = 0) {
    TypeServiceRepartition s;
    InitialiserServiceRepartition(base, s);
    s.Matiere = matiere;
    s.DureeService = heures * heure;
    s.EtatService = etat;
    s.Professeur = prof;
    if (pere != 0) {
      s.EstPere = 0;
      s.NumeroServicePere = pere;
    }
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterCreerServiceRepartitionSurModele(base, s, &r), r), TTroisCodes{});
    const std::uint32_t n = NumeroCourantTable(Table(GenreServiceRepartition));
    if (classe != 0) EXPECT_EQ(Lier(GenreRelationServiceRepartClasse, n, classe), TTroisCodes{});
    return n;
  }
  void LierCours(std::uint32_t service, std::uint32_t cours) {
    TypeRelationServiceRepartCours l;
    l.ServiceRepart = service;
    l.Cours = cours;
    l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterCreerRelationServiceRepartCoursSurModele(base, l, &r), r), TTroisCodes{});
  }
  TypeServiceRepartition Lu(std::uint32_t n) {
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, n, s)) << n;
    return s;
  }
  double Restante(std::uint32_t prof) {
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, prof, p));
    return p.DureeRestante / heure;
  }
  TBilanCalculRepartition Lancer() { return Calcul.Calculer(base, Suivi); }
  void Incompatibles(std::uint32_t a, std::uint32_t b) { ASSERT_EQ(Lier(GenreRelationProfsIncompatibles, a, b), TTroisCodes{}); }

  std::uint32_t maths = 0, physique = 0, sixieme = 0;
  TCalculRepartitionServices Calcul;
  TSuiviEssai Suivi;
};

TEST(FormulesRepartition, PriorityAndScoreFollowTheirCriteria) {
  EXPECT_EQ(PrioritePaquetRepartition(2, 3, 600), 1996940);
  EXPECT_EQ(ScoreCandidatRepartition(1080, 1080, 1080, 1080, 0), 21207921);
  // Each criterion is bounded to 99 steps of 50 minutes; the balance count to 9.
  EXPECT_EQ(ScoreCandidatRepartition(6000, 0, 0, 0, 0), ScoreCandidatRepartition(99 * 50, 0, 0, 0, 0));
  EXPECT_EQ(ScoreCandidatRepartition(0, 0, 0, 0, 20), -9);
  EXPECT_LT(ScoreCandidatRepartition(0, 0, 100, 0, 0), ScoreCandidatRepartition(0, 0, 0, 0, 0));
}

TEST_F(CalculRepartitionEssai, ABaseWithoutServicesGoesThroughEveryPhaseUnchanged) {
  (void)Prof("Martin", 18, {maths});
  const TBilanCalculRepartition b = Lancer();
  EXPECT_EQ(b.Refus, RefusCalculRepartition::Aucun);
  EXPECT_EQ(Suivi.Etapes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Suivi.Totaux, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.Paquets, 0u);
}

TEST_F(CalculRepartitionEssai, LockedServicesKeepTheirTeacherAndCountFirst) {
  const std::uint32_t c1 = Classe("6A", sixieme), c2 = Classe("6B", sixieme);
  const std::uint32_t martin = Prof("Martin", 18, {maths}), durand = Prof("Durand", 4, {maths});
  const std::uint32_t verrou = Service(16, maths, c1, 0, EtatVerrouilleRepart, durand);
  const std::uint32_t libre = Service(4, maths, c2);
  (void)Lancer();
  const TypeServiceRepartition v = Lu(verrou), l = Lu(libre);
  EXPECT_EQ(v.EtatService, EtatVerrouilleRepart);
  EXPECT_EQ(v.Professeur, durand);
  // Durand's 4 hours went to the locked service: the free one goes to Martin.
  EXPECT_EQ(l.EtatService, EtatAttribue);
  EXPECT_EQ(l.Professeur, martin);
  EXPECT_NEAR(Restante(durand), -12, 1e-6);
  EXPECT_NEAR(Restante(martin), 14, 1e-6);
  EXPECT_NEAR(Suivi.Totaux[0], 20, 1e-6);
  EXPECT_NEAR(Suivi.Totaux[1], 20, 1e-6);
}

TEST_F(CalculRepartitionEssai, AGroupIsGivenWholeItsChildrenUnchanged) {
  const std::uint32_t c1 = Classe("6A", sixieme);
  const std::uint32_t durand = Prof("Durand", 18, {maths, physique});
  (void)Prof("Martin", 18, {maths});
  const std::uint32_t pere = Service(0, maths, 0);
  const std::uint32_t f1 = Service(3, maths, c1, pere), f2 = Service(2, physique, c1, pere);
  (void)Lancer();
  EXPECT_EQ(Lu(pere).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(pere).Professeur, durand);  // the only one teaching both subjects
  for (const std::uint32_t f : {f1, f2}) {
    EXPECT_EQ(Lu(f).EtatService, EtatNonAttribue);
    EXPECT_EQ(Lu(f).Professeur, 0u);
  }
  EXPECT_NEAR(Restante(durand), 18 - Lu(pere).DureeService / heure, 1e-6);
}

// Two services of one class and subject form one bundle when a candidate can take both.
class BundleRepartitionEssai : public CalculRepartitionEssai, public ::testing::WithParamInterface<bool> {};

TEST_P(BundleRepartitionEssai, ServicesOfOneClassAndSubjectGoTogetherOnlyWithACommonCandidate) {
  struct {
    bool physiqueChezMartin, ensemble;
  } cas{GetParam(), GetParam()};
  {
    const std::uint32_t c1 = Classe("6A", sixieme), chimie = AjouterMatiere("Chimie");
    // Two groups giving maths to one class, one with physics, the other with chemistry:
    // Martin takes both when he teaches the three subjects; otherwise each group goes to the
    // one teacher who teaches its two.
    const std::uint32_t martin =
        Prof("Martin", 18, cas.physiqueChezMartin ? std::vector{maths, physique, chimie} : std::vector{maths, physique});
    const std::uint32_t durand = Prof("Durand", 18, {maths, chimie});
    const std::uint32_t s1 = Service(0, maths, 0);
    (void)Service(2, maths, c1, s1);
    (void)Service(1, physique, c1, s1);
    const std::uint32_t g = Service(0, maths, 0);
    (void)Service(2, maths, c1, g);
    (void)Service(1, chimie, c1, g);
    const TBilanCalculRepartition b = Lancer();
    EXPECT_EQ(b.Paquets, cas.ensemble ? 1u : 2u);
    EXPECT_EQ(Lu(s1).Professeur, martin);
    EXPECT_EQ(Lu(g).Professeur, cas.ensemble ? martin : durand);
  }
}

INSTANTIATE_TEST_SUITE_P(CommonCandidate, BundleRepartitionEssai, ::testing::Bool());

TEST_F(CalculRepartitionEssai, ExclusionsNameTheirCause) {
  // Two services of one course never share a bundle: the second fails on the first's teacher
  // (6). A teacher with at most two classes at a level gets no third (9). Neither has another
  // candidate to try, so both stay failed.
  const std::uint32_t c1 = Classe("6A", sixieme), c2 = Classe("6B", sixieme), c3 = Classe("6C", sixieme);
  (void)Prof("Martin", 30, {maths}, 2);
  const TypeCours vierge{};
  const std::uint32_t cours = Ajouter(GenreCours, &vierge);
  const std::uint32_t a = Service(4, maths, c1), b = Service(3, maths, c1);
  LierCours(a, cours);
  LierCours(b, cours);
  const std::uint32_t d = Service(2, maths, c2), e = Service(1, maths, c3);
  const TBilanCalculRepartition bilan = Lancer();
  EXPECT_EQ(bilan.Paquets, 4u);
  EXPECT_EQ(Lu(a).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(b).EtatService, EtatEnEchecRepart);
  EXPECT_EQ(Lu(b).CauseEchec, CauseMemeProfPourCoursComplexe);
  EXPECT_EQ(Lu(d).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(e).EtatService, EtatEnEchecRepart);
  EXPECT_EQ(Lu(e).CauseEchec, CauseMaxClasseAtteintPourNiveau);
}

// Martin may take two classes of the 6e: with 6C, then 6A and 6B in one maths service, his
// candidacies on the algebra of 6A and the trigonometry of 6B are excluded (cause 9), those of
// Girard and Hugo, who cannot work beside him, too (cause 5): both fail. Placing the algebra
// again moves the maths to Blanc; Martin is left with one class, so his candidacy on the
// trigonometry comes back and, wished there, he is given it.
TEST_F(CalculRepartitionEssai, AClassTakenBackGivesBackTheCandidaciesTheMaximumExcluded) {
  const std::uint32_t a = Classe("6A", sixieme), b = Classe("6B", sixieme), c = Classe("6C", sixieme);
  const std::uint32_t algebre = AjouterMatiere("Algebre"), trigo = AjouterMatiere("Trigo");
  const std::uint32_t geo = AjouterMatiere("Geometrie");
  const std::uint32_t martin = Prof("Martin", 30, {maths, algebre, trigo, geo}, 2);
  const std::uint32_t blanc = Prof("Blanc", 30, {maths}), girard = Prof("Girard", 30, {algebre});
  const std::uint32_t hugo = Prof("Hugo", 30, {trigo});
  Incompatibles(martin, girard);
  Incompatibles(martin, hugo);
  const std::uint32_t gC = Service(3, geo, c), mAB = Service(3, maths, a);
  ASSERT_EQ(Lier(GenreRelationServiceRepartClasse, mAB, b), TTroisCodes{});
  const std::uint32_t fA = Service(1, algebre, a), tB = Service(1, trigo, b);
  for (const std::uint32_t n : {mAB, tB}) {
    TypeServiceRepartition s = Lu(n);
    s.ProfInitial = martin;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
  }
  // After the giving of phase 2, both failed for the maximum.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> echecs;
  Suivi.PendantEtape = [&](std::uint8_t e) {
    if (e == 3)
      for (const std::uint32_t n : {fA, tB}) echecs.emplace_back(Lu(n).EtatService, Lu(n).CauseEchec);
  };
  (void)Lancer();
  EXPECT_EQ(Lu(gC).Professeur, martin);
  EXPECT_EQ(Lu(mAB).Professeur, blanc);
  EXPECT_EQ(Lu(fA).Professeur, girard);
  EXPECT_EQ(Lu(tB).Professeur, martin);
  EXPECT_EQ(Lu(tB).EtatService, EtatAttribue);
  const std::pair<std::uint8_t, std::uint8_t> echec{EtatEnEchecRepart, CauseMaxClasseAtteintPourNiveau};
  EXPECT_EQ(echecs, (std::vector{echec, echec}));
}

TEST_F(CalculRepartitionEssai, ANegativeAvailableTimeCountsAsZero) {
  const std::uint32_t c1 = Classe("6A", sixieme);
  const std::uint32_t martin = Prof("Martin", 2, {maths}, 0, 5);
  (void)Service(1, maths, c1, 0, EtatVerrouilleRepart, martin);
  (void)Lancer();
  EXPECT_NEAR(Restante(martin), -1, 1e-6);
}

TEST_F(CalculRepartitionEssai, AnInterruptedDistributionLeavesTheRestUngivenButAttached) {
  std::vector<std::uint32_t> services;
  (void)Prof("Martin", 30, {maths});
  for (const char* nom : {"6A", "6B", "6C"}) services.push_back(Service(2, maths, Classe(nom, sixieme)));
  Suivi.ArretEtape = 2;
  Suivi.ArretApres = 1;
  const TBilanCalculRepartition b = Lancer();
  EXPECT_TRUE(b.Interrompu);
  EXPECT_EQ(Suivi.Etapes.back(), 4);
  int donnes = 0;
  for (const std::uint32_t s : services) {
    EXPECT_EQ(Lu(s).EstRattache, 1);
    donnes += Lu(s).EtatService == EtatAttribue ? 1 : 0;
    if (Lu(s).EtatService != EtatAttribue) EXPECT_EQ(Lu(s).EtatService, EtatNonAttribue);
  }
  EXPECT_EQ(donnes, 1);
}

TEST_F(CalculRepartitionEssai, AFailedBundleTriedAgainWithoutSuccessIsUngivenWithItsCause) {
  // Durand alone teaches physics, Martin alone maths, and they are incompatible: the longer
  // physics goes first; maths fails (5); moving physics away is tried and undone.
  const std::uint32_t c1 = Classe("6A", sixieme);
  const std::uint32_t martin = Prof("Martin", 18, {maths}), durand = Prof("Durand", 18, {physique});
  Incompatibles(martin, durand);
  const std::uint32_t p = Service(4, physique, c1), m = Service(3, maths, c1);
  (void)Lancer();
  EXPECT_EQ(Lu(p).Professeur, durand);
  EXPECT_EQ(Lu(p).EtatService, EtatAttribue);
  EXPECT_EQ(Lu(m).EtatService, EtatNonAttribue);
  EXPECT_EQ(Lu(m).CauseEchec, CauseProfsIncompatibles);
  EXPECT_NEAR(Restante(durand), 14, 1e-6);
  EXPECT_NEAR(Restante(martin), 18, 1e-6);
}

TEST_F(CalculRepartitionEssai, ATeacherBeyondHisAllowedOvertimeKeepsTheBundlesThatFitBest) {
  // Martin alone teaches maths: 4 hours and 1 of overtime allowed. Of 2, 2 and 3 hours he
  // keeps 2 and 3; the other goes back, failed for the overtime, nobody else able to take it.
  const std::uint32_t martin = Prof("Martin", 4, {maths}, 0, 0, 1);
  const std::uint32_t a = Service(2, maths, Classe("6A", sixieme)), b = Service(2, maths, Classe("6B", sixieme));
  const std::uint32_t c = Service(3, maths, Classe("6C", sixieme));
  (void)Lancer();
  EXPECT_EQ(Lu(c).Professeur, martin);
  int echecs = 0;
  for (const std::uint32_t s : {a, b})
    if (Lu(s).EtatService == EtatEnEchecRepart) {
      ++echecs;
      EXPECT_EQ(Lu(s).CauseEchec, CauseHSMaxProfAtteint);
      EXPECT_EQ(Lu(s).Professeur, 0u);
    }
  EXPECT_EQ(echecs, 1);
  EXPECT_NEAR(Restante(martin), -1, 1e-6);
  EXPECT_NEAR(Suivi.Totaux[1], 5, 1e-6);
  EXPECT_NEAR(Suivi.Totaux[2], 1, 1e-6);
}

// A chain of moves through 200 teachers: teacher k can take the services of subjects k-1 and
// k, each 5 minutes shorter than the one before; his quota is his own service's and 5 minutes
// of overtime are allowed. Teacher 1 is given both of his: unloading him passes one service
// down to the next teacher, who must be unloaded in turn, down to the last one, who has room.
class ChaineRepartitionEssai : public CalculRepartitionEssai {
 protected:
  static constexpr int n = 200;
  static double Minutes(int i) { return (210 - i) * 5 / 1440.0 * 24; }  // hours
  void SetUp() override {
    CalculRepartitionEssai::SetUp();
    std::vector<std::uint32_t> matieres;
    for (int i = 0; i <= n; ++i) matieres.push_back(AjouterMatiere("M" + std::to_string(i)));
    for (int k = 1; k <= n + 1; ++k)
      profs.push_back(Prof("P" + std::to_string(k), k == n + 1 ? 100 : Minutes(k),
                           k <= n ? std::vector{matieres[k - 1], matieres[k]} : std::vector{matieres[n]}, 0, 0,
                           k <= n ? 5.0 / 60 : 0));
    for (int i = 0; i <= n; ++i) services.push_back(Service(Minutes(i), matieres[i], Classe("C" + std::to_string(i), sixieme)));
  }
  std::vector<std::uint32_t> profs, services;
};

TEST_F(ChaineRepartitionEssai, UnloadingPassesAServiceDownAChainOfTwoHundredTeachers) {
  const TBilanCalculRepartition b = Lancer();
  EXPECT_FALSE(b.Interrompu);
  EXPECT_EQ(b.Compteurs.EssaisArretes, 0u);
  EXPECT_EQ(Lu(services[0]).Professeur, profs[0]);
  for (int i = 1; i <= n; ++i) EXPECT_EQ(Lu(services[i]).Professeur, profs[i]) << i;
  for (int k = 0; k < n; ++k) EXPECT_NEAR(Restante(profs[k]) * 60, -5, 1e-6) << k;
  EXPECT_NEAR(Suivi.Totaux[2] * 60, 5 * n, 1e-6);
}

TEST_F(ChaineRepartitionEssai, AStopDuringTheChainUndoesItsMoves) {
  int appels = 0;
  TBilanCalculRepartition b = Calcul.Calculer(base, Suivi, false, [&] {
    if (++appels == 50) Suivi.Arret = true;
  });
  EXPECT_TRUE(b.Interrompu);
  EXPECT_EQ(appels, 50);
  EXPECT_EQ(Suivi.Etapes.back(), 4);
  // The stop came deep in the chain: every move of it is undone.
  for (int i = 0; i <= n; ++i) EXPECT_EQ(Lu(services[i]).Professeur, profs[i == 0 ? 0 : i - 1]) << i;
  EXPECT_NEAR(Restante(profs[0]), -Minutes(0), 1e-6);
}

// Three overloaded teachers, each with the services he wished: Durand (1 h) has 3 hours,
// Martin (3 h) 2, 1 and 1, Dupont (1 h) 1.5. Each relief passes a service to a teacher already
// over his quota, who would have to pass one on to a third one also over: nobody can be
// relieved, so nothing moves. (A placement that fails gives back the budget it was handed,
// without the relief of a bundle it did not move: counting those would let two failed 1-hour
// placements pay for moving 2 hours from Martin to Dupont.)
TEST_F(CalculRepartitionEssai, AReliefThatRelievesNobodyMovesNothing) {
  const std::uint32_t durand = Prof("Durand", 1, {maths}, 0, 0, 10), martin = Prof("Martin", 3, {maths}, 0, 0, 10);
  const std::uint32_t dupont = Prof("Dupont", 1, {maths}, 0, 0, 10);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> voulus;  // service, teacher
  for (const auto& [heures, prof] :
       {std::pair{3.0, durand}, {2.0, martin}, {1.0, martin}, {1.0, martin}, {1.5, dupont}}) {
    const std::uint32_t n = Service(heures, maths, Classe("6" + std::to_string(voulus.size()), sixieme));
    TypeServiceRepartition s = Lu(n);
    s.ProfInitial = prof;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
    voulus.emplace_back(n, prof);
  }
  const TBilanCalculRepartition b = Lancer();
  for (const auto& [service, prof] : voulus) EXPECT_EQ(Lu(service).Professeur, prof) << service;
  EXPECT_NEAR(Restante(durand), -2, 1e-6);
  EXPECT_NEAR(Restante(martin), -1, 1e-6);
  EXPECT_NEAR(Restante(dupont), -0.5, 1e-6);
  EXPECT_GT(b.Compteurs.MouvementsEssayes, 0u);
  EXPECT_EQ(b.Compteurs.MouvementsAnnules, b.Compteurs.MouvementsEssayes);
}

// Relief without a way out: eight teachers have exactly their own 1, 2, 3 and 4 hours, and two
// more, each given a 5-hour service of his wish, are 3 hours over their quota (with 3 hours of
// overtime allowed). Relieving one passes the 5 hours to one of the eight, who must pass on a
// shorter service, and so on: every order of teachers and durations fails, some sixteen
// thousand moves for each. Each relief stops at its allowance (a small one here, for speed),
// undone, and the next has its own.
TEST_F(CalculRepartitionEssai, EachReliefWithoutAWayOutStopsAtItsAllowanceOfMoves) {
  const auto souhaite = [&](std::uint32_t service, std::uint32_t prof) {
    TypeServiceRepartition s = Lu(service);
    s.ProfInitial = prof;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, service, s, &r), r), TTroisCodes{});
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> voulus;  // service, teacher
  int classe = 0;
  for (int k = 0; k < 10; ++k) {
    const bool charge = k < 2;
    const std::uint32_t prof = Prof("P" + std::to_string(k), charge ? 2 : 10, {maths}, 0, 0, charge ? 3 : 0);
    for (const int heures : charge ? std::vector{5} : std::vector{1, 2, 3, 4}) {
      voulus.emplace_back(Service(heures, maths, Classe("C" + std::to_string(++classe), sixieme)), prof);
      souhaite(voulus.back().first, prof);
    }
  }
  Calcul.MouvementsMaxParEssai = 40;
  const TBilanCalculRepartition b = Lancer();
  EXPECT_FALSE(b.Interrompu);
  EXPECT_EQ(b.Compteurs.EssaisArretes, 2u);
  EXPECT_EQ(b.Compteurs.MouvementsMaxEssai, 40u);
  EXPECT_EQ(b.Compteurs.MouvementsEssayes, 2u * 40);
  EXPECT_EQ(b.Compteurs.MouvementsAnnules, b.Compteurs.MouvementsEssayes);
  for (const auto& [service, prof] : voulus) {
    EXPECT_EQ(Lu(service).Professeur, prof) << service;
    EXPECT_EQ(Lu(service).EtatService, EtatAttribue) << service;
  }
  EXPECT_NEAR(Restante(voulus[0].second), -3, 1e-6);
  EXPECT_NEAR(Restante(voulus.back().second), 0, 1e-6);
}

// Two services share a course: maths (4 h, Martin alone) goes first; physics could go to
// Durand, whose unavailabilities leave Martin no common time for that course, or to Dupont.
// The test of the timetable stands apart from the run: the pairs answered here are those the
// timetable would give.
struct TIndisponibilitesEssai final : ITestIndisponibilitesRepartition {
  void Commencer() override { ++Debuts; }
  bool TempsCommun(std::uint32_t cours, std::uint32_t a, std::uint32_t b) override {
    return Sans.count({cours, std::min(a, b), std::max(a, b)}) == 0;
  }
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> Sans;
  int Debuts = 0;
};

TEST_F(CalculRepartitionEssai, UnavailabilitiesKeepTwoTeachersWithoutCommonTimeOffOneCourse) {
  struct {
    bool option, dupont, mathsVerrouille;
    int physique;  // 0 Durand, 1 Dupont, 2 nobody
    std::uint8_t etat, cause;
  } const cas[] = {
      {false, true, false, 0, EtatAttribue, 0},
      {true, true, false, 1, EtatAttribue, 0},
      // Moving maths away to make room is tried in the optimisation and undone: ungiven, cause kept.
      {true, false, false, 2, EtatNonAttribue, CauseIncompatibiliteIndispProfs},
      // A locked service is met by the candidate test itself: Durand is no candidate at all.
      {true, false, true, 2, EtatEnEchecRepart, CauseIncompatibiliteIndispProfs},
      {false, false, true, 0, EtatAttribue, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << "option " << k.option << " dupont " << k.dupont << " verrou " << k.mathsVerrouille);
    TearDown();
    SetUp();
    const std::uint32_t c1 = Classe("6A", sixieme);
    const std::uint32_t martin = Prof("Martin", 18, {maths}), durand = Prof("Durand", 18, {physique});
    const std::uint32_t dupont = k.dupont ? Prof("Dupont", 18, {physique}) : 0;
    const TypeCours vierge{};
    const std::uint32_t cours = Ajouter(GenreCours, &vierge);
    const std::uint32_t m = k.mathsVerrouille ? Service(4, maths, c1, 0, EtatVerrouilleRepart, martin) : Service(4, maths, c1);
    const std::uint32_t p = Service(3, physique, Classe("6B", sixieme));
    LierCours(m, cours);
    LierCours(p, cours);
    TIndisponibilitesEssai test;
    test.Sans.insert({cours, std::min(martin, durand), std::max(martin, durand)});
    InstallerTestIndisponibilitesRepartition(*base->Contexte(), base->GetNumero(), &test);
    (void)Calcul.Calculer(base, Suivi, k.option);
    InstallerTestIndisponibilitesRepartition(*base->Contexte(), base->GetNumero(), nullptr);
    EXPECT_EQ(test.Debuts, k.option ? 1 : 0);
    EXPECT_EQ(Lu(m).Professeur, martin);
    EXPECT_EQ(Lu(p).Professeur, k.physique == 0 ? durand : k.physique == 1 ? dupont : 0u);
    EXPECT_EQ(Lu(p).EtatService, k.etat);
    if (k.cause != 0) EXPECT_EQ(Lu(p).CauseEchec, k.cause);
  }
}

TEST_F(CalculRepartitionEssai, ASecondRunOnTheSameBaseIsRefusedWhileTheFirstWorks) {
  TBilanCalculRepartition second;
  TSuiviEssai autre;
  Suivi.PendantEtape = [&](std::uint8_t e) {
    if (e == 2) second = Calcul.Calculer(base, autre);
  };
  EXPECT_EQ(Lancer().Refus, RefusCalculRepartition::Aucun);
  EXPECT_EQ(second.Refus, RefusCalculRepartition::CalculEnCours);
  EXPECT_TRUE(autre.Etapes.empty());
  EXPECT_EQ(Lancer().Refus, RefusCalculRepartition::Aucun);
}

// On a base opened for consultation the run stops at its first write, before any bundle is
// made: nothing is given and the base is as it was.
TEST_F(CalculRepartitionEssai, ABaseOpenedForConsultationIsRefusedBeforeTheFirstPhase) {
  (void)Prof("Martin", 18, {maths});
  const std::uint32_t s = Service(2, maths, Classe("6A", sixieme));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  const std::vector<std::uint8_t> avant = Instantane();
  const std::uint8_t mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  const TBilanCalculRepartition b = Lancer();
  base->DefinirModeOuverture(mode);
  EXPECT_EQ(b.Refus, RefusCalculRepartition::BaseEnLecture);
  EXPECT_EQ(b.Paquets, 0u);
  EXPECT_EQ(std::count(Suivi.Etapes.begin(), Suivi.Etapes.end(), 2), 0);
  EXPECT_EQ(Instantane(), avant);
  EXPECT_EQ(Lu(s).EtatService, EtatNonAttribue);
}

TEST_F(CalculRepartitionEssai, CommonCandidatesAndTheCausesThatRefuseATeacher) {
  const std::uint32_t cinquieme = Niveau("5e");
  const std::uint32_t a = Service(2, maths, Classe("6A", sixieme)), b = Service(1, physique, Classe("5A", cinquieme));
  const std::uint32_t martin = Prof("Martin", 18, {maths, physique}), durand = Prof("Durand", 18, {maths});
  TypeRelationProfNiveau r;
  r.Professeur = martin;
  r.Niveau = cinquieme;
  r.Ordre = 2;
  (void)Ajouter(GenreRelationProfNiveau, &r);
  const std::uint32_t dupont = Prof("Dupont", 18, {maths, physique});  // no relation to the 5e
  TCandidatsRepartition candidats;
  EXPECT_EQ(candidats.CandidatsCommunsServices(base, {a, b}), (std::vector<std::uint32_t>{martin}));
  EXPECT_EQ(candidats.CausesRefusProfesseur(martin), 0u);
  EXPECT_EQ(candidats.CausesRefusProfesseur(durand), 1u << CausePasDeProfPourMatiere);
  EXPECT_EQ(candidats.CausesRefusProfesseur(dupont), 1u << CausePasDeProfPourNiveau);
  EXPECT_EQ(candidats.CandidatsCommunsServices(base, {a}), (std::vector<std::uint32_t>{martin, durand, dupont}));
  // Nothing was written.
  EXPECT_EQ(Lu(a).EstRattache, 0);
  candidats.Liberer();
  EXPECT_EQ(candidats.CausesRefusProfesseur(durand), 0u);
}

TEST_F(CalculRepartitionEssai, IncompatibleTeachersReadEitherOrder) {
  const std::uint32_t a = Prof("A", 18, {}), b = Prof("B", 18, {}), c = Prof("C", 18, {});
  EXPECT_EQ(Lier(GenreRelationProfsIncompatibles, a, b), TTroisCodes{});
  EXPECT_EQ(Lier(GenreRelationProfsIncompatibles, a, b).CodeSecondaire, 37u);
  EXPECT_EQ(Lier(GenreRelationProfsIncompatibles, b, a), TTroisCodes{});
  EXPECT_TRUE(SontIncompatibles(base, b, a));
  EXPECT_FALSE(SontIncompatibles(base, a, a));
  EXPECT_FALSE(AUnIncompatible(base, c));
  Incompatibles(c, c);
  EXPECT_TRUE(SontIncompatibles(base, c, c));
  EXPECT_FALSE(AUnIncompatible(base, c));
  // A link to himself met first does not hide the others.
  const std::uint32_t d = Prof("D", 18, {});
  Incompatibles(c, d);
  EXPECT_TRUE(AUnIncompatible(base, c));
  EXPECT_TRUE(AUnIncompatible(base, d));
  std::vector<std::uint32_t> liens;
  EXPECT_EQ(RelationsProfsIncompatiblesDeProfesseur(base, c, liens), 2u);
  std::vector<std::uint32_t> vus;
  (void)PourChaqueIncompatible(base, c, false, [&](std::uint32_t p) {
    vus.push_back(p);
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{d}));
}

// The empty teacher is taken at creation, but the checks do not keep a pair naming him.
TEST_F(CalculRepartitionEssai, TheChecksDeleteAPairWithTheEmptyTeacher) {
  const std::uint32_t a = Prof("A", 18, {}), b = Prof("B", 18, {});
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  Incompatibles(vide, a);
  Incompatibles(a, b);
  const std::string texte = VerifierTableGenre(Table(GenreRelationProfsIncompatibles), true);
  EXPECT_NE(texte.find("Professeur vide pour le RelationProfsIncompatibles"), std::string::npos) << texte;
  EXPECT_EQ(NumeroLien(GenreRelationProfsIncompatibles, base, vide, a), 0u);
  EXPECT_NE(NumeroLien(GenreRelationProfsIncompatibles, base, a, b), 0u);
  EXPECT_EQ(VerifierTableGenre(Table(GenreRelationProfsIncompatibles), true), "");
}

TEST_F(CalculRepartitionEssai, AConflictIsTwoSubjectsToOneClassOrAClassInCommon) {
  const std::uint32_t c1 = Classe("6A", sixieme), c2 = Classe("6B", sixieme);
  const std::uint32_t a = Prof("A", 18, {}), b = Prof("B", 18, {});
  (void)Service(2, maths, c1, 0, EtatAttribue, a);
  (void)Service(2, maths, c2, 0, EtatAttribue, a);
  EXPECT_FALSE(ProfesseursEnConflit(base, a, a));
  EXPECT_FALSE(ProfesseursEnConflit(base, a, b));
  (void)Service(1, physique, c1, 0, EtatAttribue, a);
  EXPECT_TRUE(ProfesseursEnConflit(base, a, a));
  (void)Service(1, physique, c2, 0, EtatAttribue, b);
  EXPECT_TRUE(ProfesseursEnConflit(base, a, b));
}

}  // namespace
}  // namespace brevanor::test
