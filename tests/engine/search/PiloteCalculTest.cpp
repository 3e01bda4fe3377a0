// The automatic placement driver over the placement base with scripted strategies: the order
// of the courses, the thresholds of the improvement passes, the options that stop or show,
// the run without a follow-up, determinism, the calculation marks and what a failing run puts
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/OptionsDebugCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "engine/search/PiloteCalcul.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// A calculation window: its phases and the courses it was shown.
class TFenetrePiloteEssai : public TObjetInterfacable, public ISuiviCalculPlacement, public IProgressionPlacement {
  BV_CLASSE(TFenetrePiloteEssai)

 public:
  TFenetrePiloteEssai() : TObjetInterfacable(nullptr, false) {}
  // Asks to stop once the given number of polls answered no (-1: never).
  bool EstInterrompu() override { return ArretApres >= 0 && Sondages++ >= ArretApres; }
  void MontrerCoursPlace(std::uint32_t cours, std::int32_t) override { Montres.push_back(cours); }
  void ChangerPhase(std::uint8_t phase, bool active) override {
    Phases += (active ? "+" : "-") + std::to_string(phase);
  }
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerTentative(std::uint32_t, std::uint32_t) override {}
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override {}

  std::string Phases;
  std::vector<std::uint32_t> Montres;
  std::int32_t ArretApres = -1;
  std::int32_t Sondages = 0;
};

class PiloteEssai : public CalculEssai {
 protected:
  void Lancer(std::uint8_t options, ISuiviCalculPlacement* suivi = nullptr) {
    TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(suivi, options);
  }
  // The courses strategy 8 was asked for, in order.
  std::vector<std::uint32_t> CoursEssayes(std::uint8_t strategie = 8) const {
    std::vector<std::uint32_t> cours;
    for (const TAppelStrategie& a : strategies->Appels)
      if (a.Strategie == strategie) cours.push_back(a.Cours);
    return cours;
  }
  void EcrireDrapeaux(std::uint32_t c, std::uint8_t drapeaux) {
    TypeCours a = Lire(c);
    a.DrapeauxDeplacement = drapeaux;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
};

}  // namespace
BV_DEFINIR_CLASSE(TFenetrePiloteEssai, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement, IInterruptible)

TEST_F(PiloteEssai, LesSeuilsSuiventLeNombreDeCoursNonPlaces) {
  struct Cas {
    std::uint32_t NonPlaces;
    std::uint32_t Seuil1, Seuil2;
  } const cas[] = {{150, 75, 50}, {60, 50, 0}};
  std::uint32_t crees = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.NonPlaces);
    // The courses of the earlier case are placed out of the way.
    ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours&) { Etat(n, EC_Pose); });
    for (crees = 0; crees < k.NonPlaces; ++crees) CoursCalcul(1, {});
    TPiloteCalcul pilote(contexte, 0);
    pilote.InitialiserSeuils();
    EXPECT_EQ(pilote.Seuils().Seuil1, k.Seuil1);
    EXPECT_EQ(pilote.Seuils().Seuil2, k.Seuil2);
    EXPECT_FALSE(pilote.Seuils().Declenche);
  }
  // 60 courses: the threshold 50 triggers one pass once fewer remain, and no second one.
  std::vector<std::uint32_t> restants = TPiloteCalcul(contexte, 0).CoursDansLEtat(EC_NonPlace);
  ASSERT_EQ(restants.size(), 60u);
  TPiloteCalcul pilote(contexte, 0);
  pilote.InitialiserSeuils();
  for (std::size_t i = 0; i < 11; ++i) Etat(restants[i], EC_Pose);  // 49 left
  pilote.MettreAJourSeuils();
  EXPECT_TRUE(pilote.Seuils().Declenche);
  EXPECT_EQ(pilote.Seuils().Seuil1, 0u);
  // While a pass is pending the thresholds stay; after it none triggers again.
  pilote.MettreAJourSeuils();
  EXPECT_EQ(pilote.Seuils().Seuil1, 0u);
}

// The count of courses not placed and the least evaluated one read every record by number:
// with a course deleted below the highest number, the threshold of 50 triggers only once fewer
// are left, and the highest course is found when it is the last one left.
TEST_F(PiloteEssai, LesCoursNonPlacesComptentLePlusHautNumeroApresUnTrou) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 0; i < 61; ++i) cours.push_back(CoursCalcul(1, {}));
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), cours[30]));
  TPiloteCalcul pilote(contexte, 0);
  pilote.InitialiserSeuils();  // 60 left
  ASSERT_EQ(pilote.Seuils().Seuil1, 50u);
  for (std::size_t i = 0; i < 10; ++i) Etat(cours[i], EC_Pose);  // 50 left
  pilote.MettreAJourSeuils();
  EXPECT_FALSE(pilote.Seuils().Declenche);
  EXPECT_EQ(pilote.CoursLeMoinsEvalue(), cours[10]);
  Etat(cours[10], EC_Pose);  // 49 left
  pilote.MettreAJourSeuils();
  EXPECT_TRUE(pilote.Seuils().Declenche);
  for (std::size_t i = 11; i < 60; ++i)
    if (i != 30) Etat(cours[i], EC_Pose);
  EXPECT_EQ(pilote.CoursLeMoinsEvalue(), cours[60]);
  Etat(cours[60], EC_EnEchec);
  EXPECT_EQ(pilote.CoursLeMoinsEvalue(), 0u);
}

// The lowest evaluation first, the lower course number among equal values, and the
// improvement pass that the first threshold starts.
TEST_F(PiloteEssai, LeCoursLeMoinsEvalueDAbordPuisLePlusPetitNumero) {
  const std::uint32_t long1 = CoursCalcul(8, {{GenreProfesseur, prof}});
  const std::uint32_t court1 = CoursCalcul(1, {{GenreProfesseur, prof2}});
  const std::uint32_t court2 = CoursCalcul(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
  TPiloteCalcul avant(contexte, 0);
  avant.EvaluerListe({long1, court1, court2});
  ASSERT_EQ(avant.Evaluation(court1), avant.Evaluation(court2));
  ASSERT_NE(avant.Evaluation(long1), avant.Evaluation(court1));
  std::vector<std::tuple<std::int32_t, std::uint32_t>> attendu;
  for (const std::uint32_t c : {long1, court1, court2}) attendu.emplace_back(avant.Evaluation(c), c);
  std::sort(attendu.begin(), attendu.end());

  Lancer(0);
  const std::vector<std::uint32_t> essayes = CoursEssayes();
  ASSERT_EQ(essayes.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(essayes[i], std::get<1>(attendu[i]));
  EXPECT_TRUE(strategies->Appels.size() == 3) << "no second attempt for a placed course";
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursDansLEtat(EC_Pose).size(), 3u);
  // Fewer than 50 courses from the first one on: one improvement pass over the placed courses,
  // then the final pass over every course.
  EXPECT_FALSE(strategies->Deplacements.empty());
}

// The next course and the count of courses left follow every change of a course record and of
// the evaluations, asked once or several times between two changes.
TEST_F(PiloteEssai, LeCoursChoisiSuitLesCoursEtLesEvaluations) {
  const std::uint32_t a = CoursCalcul(8, {{GenreProfesseur, prof}});
  const std::uint32_t b = CoursCalcul(1, {{GenreProfesseur, prof2}});
  const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
  TPiloteCalcul pilote(contexte, 0);
  // The reference: every not-placed course compared, lowest evaluation then lowest number.
  const auto attendu = [&] {
    std::uint32_t meilleur = 0;
    for (const std::uint32_t n : pilote.CoursDansLEtat(EC_NonPlace))
      if (meilleur == 0 || std::make_tuple(pilote.Evaluation(n), n) < std::make_tuple(pilote.Evaluation(meilleur), meilleur))
        meilleur = n;
    return meilleur;
  };
  const auto dansDomaine = [&](std::uint32_t n, std::uint8_t valeur) {
    TypeCours article = Lire(n);
    article.DansDomaine = valeur;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &article));
  };
  std::vector<std::uint32_t> choix;
  const auto choisir = [&] {
    const std::uint32_t premier = pilote.CoursLeMoinsEvalue();
    EXPECT_EQ(premier, attendu());
    EXPECT_EQ(pilote.CoursLeMoinsEvalue(), premier);
    choix.push_back(premier);
  };
  choisir();
  pilote.EvaluerListe({a});
  ASSERT_GT(pilote.Evaluation(a), 0);
  choisir();
  Etat(b, EC_Pose);
  choisir();
  dansDomaine(c, 0);
  choisir();
  Etat(b, EC_NonPlace);
  choisir();
  Etat(a, EC_Pose);
  Etat(b, EC_Pose);
  choisir();
  EXPECT_EQ(choix, (std::vector<std::uint32_t>{a, b, c, a, b, 0}));
  // The count: 60 not-placed courses set a first threshold of 50, reached at 49 left.
  Etat(a, EC_NonPlace);
  Etat(b, EC_NonPlace);
  dansDomaine(c, 1);
  std::vector<std::uint32_t> autres;
  for (std::uint32_t i = 0; i < 57; ++i) autres.push_back(CoursCalcul(1, {}));
  TPiloteCalcul seuils(contexte, 0);
  seuils.InitialiserSeuils();
  ASSERT_EQ(seuils.Seuils().Seuil1, 50u);
  ASSERT_EQ(seuils.CoursLeMoinsEvalue(), a);
  for (std::size_t i = 0; i < 10; ++i) Etat(autres[i], EC_Pose);
  seuils.MettreAJourSeuils();
  EXPECT_FALSE(seuils.Seuils().Declenche);
  EXPECT_EQ(seuils.CoursLeMoinsEvalue(), a);
  Etat(a, EC_Pose);
  EXPECT_EQ(seuils.CoursLeMoinsEvalue(), b);
  seuils.MettreAJourSeuils();
  EXPECT_TRUE(seuils.Seuils().Declenche);
}

// Each way a course stops counting among the not-placed ones, one course after another: by
// its state (placed, imposed, failed) or by a field of its eligibility (status, child,
// extraction, period); the next course is chosen at each step and the first threshold is
// reached with the eleventh.
TEST_F(PiloteEssai, LesCoursNonPlacesSontLesEligiblesDansLEtatNonPlace) {
  using TChangement = void (*)(TypeCours&);
  const TChangement changements[] = {
      [](TypeCours& c) { c.Etat = EC_Pose; },
      [](TypeCours& c) { c.StatutCours = SC_Annule; },
      [](TypeCours& c) { c.Etat = EC_Impose; },
      [](TypeCours& c) { c.Parente = PC_CoursFils; },
      [](TypeCours& c) { c.Etat = EC_EnEchec; },
      [](TypeCours& c) { c.EstExtrait = 0; },
      [](TypeCours& c) { c.DansDomaine = 0; },
      [](TypeCours& c) {
        c.Etat = EC_Pose;
        c.DansDomaine = 0;
      },
      [](TypeCours& c) { c.StatutCours = SC_Permanence; },
      [](TypeCours& c) {
        c.EstExtrait = 0;
        c.Parente = PC_CoursFils;
      },
      [](TypeCours& c) { c.Etat = EC_Pose; },
  };
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 0; i < 60; ++i) cours.push_back(CoursCalcul(1, {}));
  TPiloteCalcul pilote(contexte, 0);
  pilote.InitialiserSeuils();
  ASSERT_EQ(pilote.Seuils().Seuil1, 50u);
  for (std::size_t i = 0; i < std::size(changements); ++i) {
    SCOPED_TRACE(i);
    TypeCours article = Lire(cours[i]);
    changements[i](article);
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours[i], &article));
    EXPECT_EQ(pilote.CoursLeMoinsEvalue(), cours[i + 1]);
    pilote.MettreAJourSeuils();
    EXPECT_EQ(pilote.Seuils().Declenche, i + 1 == std::size(changements));
  }
}

// The not-placed courses kept between two readings follow each record the table wrote since:
// a course leaving from the front of the list and then the one that took its place, a deleted
// course and its number given to a new course, an attempt rolled back (a placement and a
// deletion put back), a course coming back, and more writes than the table's record of the
// numbers written keeps (every record read again). All evaluations are 0: the lowest eligible
// not-placed number is chosen each time, and the count sets the first threshold.
TEST_F(PiloteEssai, LesCoursNonPlacesGardesSuiventLesArticlesEcrits) {
  std::vector<std::uint32_t> c;
  for (std::uint32_t i = 0; i < 6; ++i) c.push_back(CoursCalcul(1, {}));
  std::vector<std::uint32_t> autres;
  for (std::uint32_t i = 0; i < 100; ++i) autres.push_back(CoursCalcul(1, {}));
  TPiloteCalcul pilote(contexte, 0);
  const auto verifier = [&](const char* etape, std::uint32_t attendu, std::uint32_t nombre) {
    SCOPED_TRACE(etape);
    EXPECT_EQ(pilote.CoursLeMoinsEvalue(), attendu);
    EXPECT_EQ(pilote.CoursLeMoinsEvalue(), attendu);
    pilote.InitialiserSeuils();
    EXPECT_EQ(pilote.Seuils().Seuil1, nombre / 2);
  };
  verifier("first reading", c[0], 106);
  Etat(c[0], EC_Pose);
  verifier("the first course placed", c[1], 105);
  Etat(c[5], EC_Pose);
  Etat(c[1], EC_EnEchec);
  verifier("the course moved in its place, then the next one", c[2], 103);
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), c[2]));
  verifier("deleted", c[3], 102);
  ASSERT_EQ(CoursCalcul(1, {}), c[2]) << "the free number given again";
  verifier("number given again", c[2], 103);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    Etat(c[2], EC_Pose);
    ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), c[3]));
    verifier("in the attempt", c[4], 101);
    transaction.Annuler();
  }
  verifier("attempt rolled back", c[2], 103);
  Etat(c[2], EC_Pose);
  verifier("placed after the attempt", c[3], 102);
  Etat(c[0], EC_NonPlace);
  verifier("a course back", c[0], 103);
  // Past the record's bound the table no longer knows what it wrote since the last reading.
  for (std::uint32_t i = 0; i < 20000; ++i) Etat(autres[i % 100], (i / 100) % 2 == 0 ? EC_Pose : EC_NonPlace);
  Etat(c[0], EC_Pose);
  Etat(autres[99], EC_Pose);
  verifier("more writes than the record keeps", c[3], 101);
}

TEST_F(PiloteEssai, LOption4ArreteAuPremierCoursNonPlaceEtGardeLesEchecs) {
  const std::uint32_t ancien = CoursCalcul(1, {{GenreProfesseur, prof}});
  (void)EchecUnCours(Facade(), ancien, 9);
  ASSERT_EQ(Lire(ancien).Etat, EC_EnEchec);
  const std::uint32_t a = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t b = CoursCalcul(1, {{GenreProfesseur, prof2}});
  strategies->Refuser = [](std::uint8_t, std::uint32_t) { return true; };
  Lancer(OPA_ArretPremierEchec | OPA_ResoluteurIntegre);
  // Strategies 8, 9 and the resolver on the first course, then nothing more.
  ASSERT_EQ(strategies->Appels.size(), 3u);
  EXPECT_EQ(strategies->Appels[0].Strategie, 8);
  EXPECT_EQ(strategies->Appels[1].Strategie, 9);
  EXPECT_EQ(strategies->Appels[2].Strategie, 7);
  EXPECT_EQ(strategies->Appels[0].Cours, a);
  EXPECT_EQ(Lire(b).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(ancien).Etat, EC_EnEchec);
  EXPECT_TRUE(strategies->Deplacements.empty()) << "no final pass after a stop";

  // Without option 4 the failed courses go back to the list and are tried.
  strategies->Appels.clear();
  strategies->Refuser = {};
  Lancer(0);
  std::vector<std::uint32_t> essayes = CoursEssayes();
  std::sort(essayes.begin(), essayes.end());
  EXPECT_EQ(essayes, (std::vector<std::uint32_t>{ancien, a, b}));
}

TEST_F(PiloteEssai, SansCoursNonPlaceSeulLaPasseFinaleTourne) {
  const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3)));
  Etat(c, EC_Pose);
  TPossede<TFenetrePiloteEssai> fenetre(Creer<TFenetrePiloteEssai>());
  Lancer(0, fenetre.get());
  EXPECT_TRUE(strategies->Appels.empty());
  EXPECT_EQ(strategies->Deplacements, (std::vector<std::uint32_t>{c}));
  EXPECT_EQ(fenetre->Phases, "+1+2-2+3-3+5");
}

// A failed course that the final pass places by taking a placed one off its place: the course
// taken off is tried again before the run ends, and ends placed, or failed when it fits
// nowhere; never left not placed.
TEST_F(PiloteEssai, UnCoursOteParLaPasseFinaleEstEssayeAvantLaFin) {
  struct Cas {
    const char* Nom;
    bool SeReplace;
    std::uint8_t EtatFinal;
  } const cas[] = {{"placed again", true, EC_Pose}, {"fits nowhere", false, EC_EnEchec}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
    const std::uint32_t ote = CoursCalcul(1, {{GenreProfesseur, professeur}});
    const std::uint32_t echoue = CoursCalcul(1, {{GenreProfesseur, professeur}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(ote, 3)));
    Etat(ote, EC_Pose);
    bool finale = false;
    strategies->Appels.clear();
    strategies->Refuser = [&](std::uint8_t, std::uint32_t c) { return c == echoue || (finale && !k.SeReplace); };
    // The failed course takes the other one's place, once.
    strategies->Deplacer = [&](std::uint32_t c) {
      if (c != echoue || finale) return false;
      finale = true;
      Deposer(ote);
      return !TEmploiDuTemps::EstRefuse(Placer(echoue, 3, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0));
    };
    TPossede<TFenetrePiloteEssai> fenetre(Creer<TFenetrePiloteEssai>());
    Lancer(0, fenetre.get());
    ASSERT_TRUE(finale);
    EXPECT_EQ(Lire(echoue).Etat, EC_Pose);
    EXPECT_EQ(Lire(echoue).Place, 3u);
    EXPECT_EQ(Lire(ote).Etat, k.EtatFinal);
    // Tried with strategy 8 after the course that failed, once.
    const std::vector<std::uint32_t> essayes = CoursEssayes();
    EXPECT_EQ(essayes, (std::vector<std::uint32_t>{echoue, ote}));
    EXPECT_TRUE(fenetre->Phases.ends_with("+3-3+2-2+1-1+5")) << fenetre->Phases;
    strategies->Deplacer = {};
  }
}

// Step by step the window is shown each placed course, not the failed ones; without a
// follow-up the run goes the same way.
TEST_F(PiloteEssai, LePasAPasMontreLesCoursPlacesEtLeSuiviNulNeManqueRien) {
  const std::uint32_t a = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t refuse = CoursCalcul(1, {{GenreProfesseur, prof2}});
  strategies->Refuser = [refuse](std::uint8_t, std::uint32_t c) { return c == refuse; };
  TPossede<TFenetrePiloteEssai> fenetre(Creer<TFenetrePiloteEssai>());
  Lancer(OPA_PasAPas, fenetre.get());
  EXPECT_EQ(fenetre->Montres, (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(Lire(refuse).Etat, EC_EnEchec);

  strategies->Refuser = {};
  Lancer(OPA_PasAPas, nullptr);
  EXPECT_EQ(Lire(refuse).Etat, EC_Pose);
}

TEST_F(PiloteEssai, DeuxCalculsSurLaMemeBaseFinissentIdentiques) {
  for (std::uint32_t i = 0; i < 6; ++i) CoursCalcul(1 + i % 3, {{GenreProfesseur, i % 2 == 0 ? prof : prof2},
                                                               {GenreClasse, classe}});
  // The courses' last change is stamped with the clock: the same one for both runs.
  contexte.DefinirHorloge([] { return 46000.5; });
  const std::string avant = Empreinte();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  std::string premier;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    Lancer(0);
    premier = Empreinte();
    transaction.Annuler();
  }
  ASSERT_EQ(Empreinte(), avant);
  ASSERT_NE(premier, avant);
  Lancer(0);
  EXPECT_EQ(Empreinte(), premier);
}

TEST_F(PiloteEssai, LesMarquesDeCalculSontReecrites) {
  const std::uint32_t place = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t marque = CoursCalcul(1, {{GenreProfesseur, prof2}});
  const std::uint32_t autre = CoursCalcul(1, {{GenreClasse, classe2}});
  for (const std::uint32_t c : {marque, autre}) {
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 5)));
    Etat(c, EC_Pose);
  }
  EcrireDrapeaux(marque, BitMarqueCalcul);
  EcrireDrapeaux(autre, 1);  // another flag of the byte
  Lancer(0);
  EXPECT_EQ(Lire(place).Etat, EC_Pose);
  EXPECT_EQ(Lire(place).DrapeauxDeplacement & BitMarqueCalcul, BitMarqueCalcul) << "placed by the run";
  EXPECT_EQ(Lire(marque).DrapeauxDeplacement & BitMarqueCalcul, BitMarqueCalcul) << "marked before";
  EXPECT_EQ(Lire(autre).DrapeauxDeplacement, 1) << "neither marked nor moved";
}

TEST_F(PiloteEssai, UnCalculQuiEchoueRemetLEnvironnement) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  TContexteEvaluation* evaluation = ContexteEvaluation(contexte, 0);
  ASSERT_NE(evaluation, nullptr);
  const bool modeAvant = evaluation->JeuAnnuel().ModeCalcul();
  const TypeDiagnostics causesAvant = Moteur().CausesTolerees;
  EtatCalcul(contexte, 0).NiveauxDeResolution().ChoisirStrategie(3, false);
  strategies->Lever = true;
  EXPECT_THROW(Lancer(0), std::runtime_error);
  EXPECT_EQ(evaluation->JeuAnnuel().ModeCalcul(), modeAvant);
  EXPECT_EQ(Moteur().CausesTolerees, causesAvant);
  EXPECT_EQ(BloquerCompactage(contexte, 0), 1) << "the compaction lock released";
  (void)DebloquerCompactage(contexte, 0);
  EXPECT_FALSE(Moteur().Collecte);
  if (evaluation->Assouplissements() != nullptr) {
    EXPECT_FALSE(evaluation->Assouplissements()->AvecAssouplissement);
  }

  // Without strategies the run is refused with its own error, nothing done.
  InstallerStrategiesPlacement(contexte, 0, nullptr);
  EXPECT_THROW(Lancer(0), EStrategiesAbsentes);
}

TEST_F(PiloteEssai, LesEtatsComptesEtLExtractionDesPeresFixes) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  Etat(CoursCalcul(1, {{GenreProfesseur, prof2}}), EC_Impose);
  const std::uint32_t hors = CoursCalcul(1, {});
  TypeCours h = Lire(hors);
  h.EstExtrait = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), hors, &h));
  TCompteursEtatsCours compteurs;
  CompterEtatsCours(base, compteurs);
  EXPECT_EQ(compteurs.Tous[EC_NonPlace], 2u);
  EXPECT_EQ(compteurs.Extraits[EC_NonPlace], 1u);
  EXPECT_EQ(compteurs.Tous[EC_Impose], 1u);
  EXPECT_EQ(compteurs.Extraits[EC_Impose], 1u);
  EXPECT_EQ(compteurs.Total, 3u);
  EXPECT_EQ(compteurs.TotalExtraits, 2u);

  // A fixed father leaves the extraction with its children and comes back with them.
  const std::uint32_t pere = CoursCalcul(2, {{GenreClasse, classe}});
  const std::uint32_t fils = CreerFils(pere);
  ASSERT_NE(fils, 0u);
  for (const std::uint32_t c : {pere, fils}) {
    TypeCours a = Lire(c);
    a.EstExtrait = 1;
    if (c == pere) {
      a.InfosCours = 1;
      a.Parente = PC_CoursPere;
    }
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
  ASSERT_EQ(Lire(pere).Parente, PC_CoursPere);
  std::vector<std::uint32_t> ensemble;
  RetirerCoursFixesDeLExtraction(base, ensemble);
  EXPECT_EQ(ensemble, (std::vector<std::uint32_t>{pere}));
  EXPECT_EQ(Lire(pere).EstExtrait, 0);
  EXPECT_EQ(Lire(fils).EstExtrait, 0);
  RestaurerExtraction(base, ensemble, 1, true);  // bit 0: nothing
  EXPECT_EQ(Lire(pere).EstExtrait, 0);
  RestaurerExtraction(base, ensemble, 0, true);
  EXPECT_EQ(Lire(pere).EstExtrait, 1);
  EXPECT_EQ(Lire(fils).EstExtrait, 1);
}

// An interruption ends the loop at its next check; the end of the run still comes.
TEST_F(PiloteEssai, UneInterruptionTermineLeCalcul) {
  for (std::uint32_t i = 0; i < 4; ++i) CoursCalcul(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
  TPossede<TFenetrePiloteEssai> fenetre(Creer<TFenetrePiloteEssai>());
  fenetre->ArretApres = 0;
  Lancer(0, fenetre.get());
  EXPECT_TRUE(strategies->Appels.empty());
  EXPECT_EQ(fenetre->Phases.substr(fenetre->Phases.size() - 2), "+5");
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursDansLEtat(EC_NonPlace).size(), 4u);
}

// The interval counts the normal courses evaluated 0 or less (a course not evaluated counts 0)
// above 10, up to the cap of the debug options.
TEST_F(PiloteEssai, LIntervalleDeReevaluationEtSonPlafond) {
  for (std::uint32_t i = 0; i < 3; ++i) CoursCalcul(1, {{GenreProfesseur, prof}});
  TOptionsDebug& options = ContexteEvaluation(contexte, 0)->Etat().OptionsDebug;
  EXPECT_EQ(TPiloteCalcul(contexte, 0).IntervalleDeReevaluation(), 13u);
  ASSERT_TRUE(FixerOptionDebugCalcul(options, "placementauto.delai_max_reevaluation", 12));
  EXPECT_EQ(TPiloteCalcul(contexte, 0).IntervalleDeReevaluation(), 12u);
  ASSERT_TRUE(FixerOptionDebugCalcul(options, "placementauto.delai_max_reevaluation", 5));  // out of range: 50
  for (std::uint32_t i = 0; i < 60; ++i) CoursCalcul(1, {});
  EXPECT_EQ(TPiloteCalcul(contexte, 0).IntervalleDeReevaluation(), 50u);
}

// The courses to evaluate again after a move: those of the moved course's resources and of
// their linked resources (a class part with its class, the class with its parts), not placed.
TEST_F(PiloteEssai, LesCoursNonPlacesLiesAuxCoursDeplaces) {
  const std::uint32_t deplace = CoursCalcul(1, {{GenreProfesseur, prof}, {GenrePartieDeClasse, partie}});
  const std::uint32_t duProf = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t deLaClasse = CoursCalcul(1, {{GenreClasse, classe}});
  const std::uint32_t autreClasse = CoursCalcul(1, {{GenreClasse, classe2}});
  const std::uint32_t placeDuProf = CoursCalcul(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(placeDuProf, 9)));
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursNonPlacesLies({deplace}),
            (std::vector<std::uint32_t>{deplace, duProf, deLaClasse}));
  // Moved courses sharing resources give each course once, ascending whatever resource
  // reached it first.
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursNonPlacesLies({deplace, duProf, deLaClasse}),
            (std::vector<std::uint32_t>{deplace, duProf, deLaClasse}));
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursNonPlacesLies({deLaClasse}), (std::vector<std::uint32_t>{deplace, deLaClasse}));
  EXPECT_EQ(TPiloteCalcul(contexte, 0).CoursNonPlacesLies({autreClasse, placeDuProf}),
            (std::vector<std::uint32_t>{deplace, duProf, autreClasse}));
  // One driver that read the courses before: the courses placed, failed, deleted, taken out of
  // the period or back since then are seen as the table has them now.
  TPiloteCalcul pilote(contexte, 0);
  ASSERT_EQ(pilote.CoursLeMoinsEvalue(), deplace);
  Etat(duProf, EC_Pose);
  EXPECT_EQ(pilote.CoursNonPlacesLies({deplace}), (std::vector<std::uint32_t>{deplace, deLaClasse}));
  Etat(deLaClasse, EC_EnEchec);
  Etat(placeDuProf, EC_NonPlace);
  EXPECT_EQ(pilote.CoursNonPlacesLies({deplace}), (std::vector<std::uint32_t>{deplace, placeDuProf}));
  ASSERT_TRUE(TypeQo::Supprimer(TableCours()->Curseur(), placeDuProf));
  TypeCours a = Lire(deplace);
  a.DansDomaine = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), deplace, &a));
  Etat(duProf, EC_NonPlace);
  EXPECT_EQ(pilote.CoursNonPlacesLies({deplace, autreClasse}), (std::vector<std::uint32_t>{duProf, autreClasse}));
}

// The window's launch keeps the current records of the base around the run.
TEST_F(PiloteEssai, LeLancementGardeLesPositionsDeLaBase) {
  const std::uint32_t a = CoursCalcul(1, {{GenreProfesseur, prof}});
  const std::uint32_t b = CoursCalcul(1, {{GenreProfesseur, prof2}});
  ASSERT_TRUE(TableCours()->AllerA(a));
  LancerPlacementAutomatique(contexte, 0, nullptr, 0);
  EXPECT_EQ(TCours::Courant(base), a);
  EXPECT_EQ(Lire(b).Etat, EC_Pose);
  EXPECT_EQ(Lire(a).Etat, EC_Pose);
}

// At its end the run marks every teacher and every room for the refresh of their figures
// (none of the classes) and has the cancellations that absences make missing created, once.
TEST_F(PiloteEssai, LaFinMarqueProfesseursEtSallesEtCreeLesAnnulations) {
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  (void)CoursCalcul(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TRessourcesARafraichir* aRafraichir = InitialiserRessourcesAMettreAJour(contexte, 0, nullptr);
  ASSERT_NE(aRafraichir, nullptr);
  int annulations = 0;
  Moteur().CreerAnnulationsAbsences = [&] { ++annulations; };
  TPiloteCalcul(contexte, 0).PlacerCoursAutomatiquement(nullptr, 0);
  EXPECT_EQ(annulations, 1);
  EXPECT_TRUE(aRafraichir->Contient(GenreMoteurProfesseur, prof));
  EXPECT_TRUE(aRafraichir->Contient(GenreMoteurProfesseur, prof2)) << "every teacher, the run's or not";
  EXPECT_TRUE(aRafraichir->Contient(GenreMoteurSalle, salle));
  EXPECT_FALSE(aRafraichir->Contient(GenreMoteurClasse, classe));
  Moteur().CreerAnnulationsAbsences = nullptr;
  LibererRessourcesAMettreAJour(contexte, 0);
}
