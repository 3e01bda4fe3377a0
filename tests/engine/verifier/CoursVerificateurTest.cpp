// The course check: runs of free steps inside a day, the half-board window and the
// inter-class breaks, the grids of week A and week B, the failures recorded and narrowed;
// and the table of the largest sets of working days without two consecutive days.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/Verificateur.h"

using namespace brevanor;

namespace {

TEST(CombinaisonsJoursVerificateur, TheLargestSetsOfWorkingDaysWithoutTwoConsecutiveDays) {
  struct {
    std::uint8_t Travailles;
    std::vector<std::uint8_t> Attendus;
  } const cas[] = {
      {0b0011111, {0b10101, 0b01001, 0b01010, 0b10010}},  // Mon-Fri: {Mon, Wed, Fri}, {Mon, Thu}, {Tue, Thu}, {Tue, Fri}
      {0b0010111, {0b1101, 0b1010}},                      // Thursday off: {Mon, Wed, Fri}, {Tue, Fri} by rank
      {0b0000001, {0b1}},
  };
  for (const auto& c : cas) {
    TCombi2Jours t(c.Travailles);
    std::vector<std::uint8_t> lus;
    std::int32_t curseur = -1;
    while (t.CombinaisonJoursSuivante(curseur)) lus.push_back(t.CombinaisonJours(curseur));
    EXPECT_EQ(c.Attendus, lus) << int(c.Travailles);
    EXPECT_EQ(-1, curseur);
    EXPECT_EQ(0, t.CombinaisonJours(t.DerniereCombinaison() + 1));
    EXPECT_EQ(0, t.CombinaisonJours(-1));
  }
}

TEST(CombinaisonsJoursVerificateur, WithSevenDaysSundayAndMondayNeverShareASet) {
  TCombi2Jours t(0b1111111);
  EXPECT_EQ(6, t.DerniereCombinaison());  // the seven largest sets of a wrapping week
  std::set<std::uint8_t> vus;
  for (std::int32_t i = 0; i <= t.DerniereCombinaison(); ++i) {
    const std::uint8_t m = t.CombinaisonJours(i);
    EXPECT_FALSE((m & 1) != 0 && (m & 0b1000000) != 0) << int(m);
    EXPECT_EQ(0, m & (m << 1)) << int(m);
    vus.insert(m);
  }
  EXPECT_EQ(7u, vus.size());
}

// A base of two days of 8 steps; the course's own refused places and its resources'.
class TSourceCoursEssai : public ISourceCoursVerificateur {
 public:
  bool CoursCourant(TCoursSessionVerifie& c) override {
    c = Cours;
    return true;
  }
  void IndisponibilitesCours(const TypeDomaineHebdomadaire&, std::vector<std::uint32_t> grilles[2]) override {
    for (int g = 0; g < 2; ++g)
      for (std::uint32_t p : RefusCours[g]) grilles[g][p] |= CaseDispoGenre2;
  }
  void RessourcesDuCours(const TypeDomaineHebdomadaire&, std::vector<TRessourceCoursVerifie>& liste) override {
    liste = Ressources;
  }
  void DisponibilitesRessource(const TRessourceCoursVerifie&, std::vector<TIndisponibiliteVerifiee>& liste) override {
    liste = Enregistrements;
  }
  void IndisponibilitesRessource(const TRessourceCoursVerifie&, const TypeDomaineHebdomadaire&,
                                 std::vector<std::uint32_t> grilles[2]) override {
    for (int g = 0; g < 2; ++g)
      for (std::uint32_t p : RefusRessource) grilles[g][p] |= CaseDispoGenre0;
  }
  TypeDomaineHebdomadaire DomaineFrequence(std::int32_t f) override {
    TypeDomaineHebdomadaire d;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (w % 2 == (f == 1 ? 1 : 0)) d.Inclure(w);
    return d;
  }

  TCoursSessionVerifie Cours;
  std::vector<std::uint32_t> RefusCours[2];
  std::vector<std::uint32_t> RefusRessource;
  std::vector<TRessourceCoursVerifie> Ressources{{0, 1, false, false, true}};  // a class
  std::vector<TIndisponibiliteVerifiee> Enregistrements;
};

struct TCoursEssai {
  TVerificateur Verif{1};
  TSourceCoursEssai Source;
  TVCoursDeSessionCours Cours{&Verif, &Source};
  explicit TCoursEssai(std::uint32_t duree) {
    TParametresVerificateur p;
    p.DernierePlace = 15;
    p.GrilleMoteur.Dimensions.PlacesParJour = 8;
    p.GrilleMoteur.Dimensions.NombrePlaces = 16;
    Verif.FixerParametres(p);
    Source.Cours.Duree = duree;
    Source.Cours.Numero = 42;
    Source.Cours.AnneeComplete = TypeDomaineHebdomadaire::AnneeEntiere();
    Source.Cours.SemainesActives = TypeDomaineHebdomadaire::AnneeEntiere();
    Source.Cours.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 10);
  }
  TVTypeDomaineCours* Type() {
    EXPECT_TRUE(Cours.Preparer());
    return static_cast<TVTypeDomaineCours*>(Cours.ElementDuGenre(genrev::TypesDomaineCours, 0));
  }
  void Parametres(void (*f)(TParametresVerificateur&)) {
    TParametresVerificateur p = Verif.Parametres();
    f(p);
    Verif.FixerParametres(p);
  }
  // Every place refused to the course but those given.
  void SeulesLibres(std::int32_t g, std::set<std::uint32_t> libres) {
    Source.RefusCours[g].clear();
    for (std::uint32_t p = 0; p < 16; ++p)
      if (libres.count(p) == 0) Source.RefusCours[g].push_back(p);
  }
};

TEST(CoursVerificateur, ARunOfFreeStepsMustLieInsideOneDay) {
  struct {
    std::vector<std::uint32_t> Refus;
    bool Trouve;
  } const cas[] = {
      {{2, 5, 9, 12, 13}, false},  // runs of 2, 2, 2 on day 0; 1, 2, 2 on day 1 (steps 6, 7 and 8 are two days)
      {{2, 5, 9, 12}, true},       // day 1, steps 5 to 7
      {{2, 5, 8, 9, 10, 11, 12, 13, 14, 15}, false},
  };
  for (const auto& c : cas) {
    TCoursEssai e(3);
    e.Source.RefusCours[0] = c.Refus;
    TVTypeDomaineCours* t = e.Type();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(c.Trouve, t->ChercherPlace(0, false, 3, false));
    EXPECT_EQ(c.Trouve, e.Verif.DernierEchec() == nullptr);
  }
}

TEST(CoursVerificateur, AnInterClassBreakAndTheHalfBoardWindowRefuseTheCoursesThatSpanThem) {
  struct {
    std::set<std::uint32_t> Libres;
    bool DemiPension, InterClasse, Trouve;
  } const cas[] = {
      {{3, 4}, false, true, false},  // starts at 3: the break at 4 lies inside
      {{4, 5}, false, true, true},   // starts at 4
      {{3, 4}, false, false, true},
      {{3, 4}, true, false, false},  // 3 is before the earliest end (5), 5 past the latest start (4)
      {{5, 6}, true, false, true},
  };
  for (const auto& c : cas) {
    TCoursEssai e(2);
    e.Parametres([](TParametresVerificateur& p) {
      p.PlaceInterClasse[0] = 4;
      p.FinDemiPensionAuPlusTot = 5;
      p.DebutDemiPensionAuPlusTard = 4;
      p.GrilleMoteur.JourDemiPension[0] = true;
    });
    e.SeulesLibres(0, c.Libres);
    TVTypeDomaineCours* t = e.Type();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(c.Trouve, t->ChercherPlace(0, c.DemiPension, 2, c.InterClasse)) << *c.Libres.begin();
  }
}

TEST(CoursVerificateur, EachKindOfWeekSearchesItsGrid) {
  struct {
    std::uint8_t Periode, Choix;
    std::int32_t GrilleLibre;
    bool Trouve;
  } const cas[] = {
      {2, 0, 0, true}, {2, 0, 1, false},  // every week: grid 0 only
      {1, 2, 1, true}, {1, 2, 0, false},  // week B: grid 1 only
      {1, 1, 0, true}, {1, 1, 1, false},  // week A: grid 0
      {1, 3, 1, true}, {1, 3, 0, true},   // either: grid 0, then grid 1
  };
  for (const auto& c : cas) {
    TCoursEssai e(2);
    e.Source.Cours.Periode = c.Periode;
    e.Source.Cours.ChoixSemaine = c.Choix;
    e.SeulesLibres(1 - c.GrilleLibre, {});
    ASSERT_TRUE(e.Cours.Preparer());
    EXPECT_EQ(c.Trouve, e.Cours.Verifier(false, false)) << int(c.Choix) << " " << c.GrilleLibre;
    // The failures of week A are forgotten when week B has a place.
    EXPECT_EQ(c.Trouve, e.Verif.DernierEchec() == nullptr);
  }
}

TEST(CoursVerificateur, AFailureIsNarrowedToTheRulesAtFault) {
  TCoursEssai e(2);
  e.Parametres([](TParametresVerificateur& p) {
    p.FinDemiPensionAuPlusTot = 5;
    p.DebutDemiPensionAuPlusTard = 4;
    p.GrilleMoteur.JourDemiPension = {true, true, false, false, false, false, false};
  });
  // The course's own places leave only runs across the lunch window; the others are free of it.
  e.SeulesLibres(0, {3, 4, 11, 12});
  ASSERT_TRUE(e.Cours.Preparer());
  EXPECT_FALSE(e.Cours.Verifier(true, false));
  const TVEchec* premier = static_cast<TVEchec*>(e.Verif.ElementDuGenre(genrev::Echecs, 0));
  ASSERT_NE(nullptr, premier);
  EXPECT_TRUE(premier->Ensemble.Contient(DiagDemiPensionPasDeService));
  EXPECT_TRUE(premier->Ensemble.Contient(DiagIndisponibiliteDureRessource));
  EXPECT_TRUE(premier->Ensemble.Contient(DiagIndisponibiliteCours));
  const TVEchec* dernier = e.Verif.DernierEchec();
  EXPECT_EQ(TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours}),
            dernier->Ensemble);
  EXPECT_EQ(42u, dernier->Numero);
  EXPECT_EQ(GenreEchecCours, dernier->GenreRessource);
  EXPECT_EQ(2u, dernier->Frequence);
  EXPECT_EQ(4u, dernier->HeuresEnJeu);  // every week: twice the duration
  EXPECT_EQ(4u, dernier->HeuresNonPlacees);
  EXPECT_TRUE(dernier->Cours->Contient(42));
}

TEST(CoursVerificateur, WeekTypesComeFromThePeriodsAndTheResourcesMarkTheirGrids) {
  TCoursEssai vide(2);
  vide.Source.Cours.SemainesActives = TypeDomaineHebdomadaire::Intervalle(20, 30);
  EXPECT_FALSE(vide.Cours.Preparer());

  TCoursEssai e(2);
  e.Source.Cours.Fractionnable = true;
  e.Source.Cours.PeriodesCalendrier = {TypeDomaineHebdomadaire::Intervalle(1, 4), TypeDomaineHebdomadaire::Intervalle(5, 8),
                                       TypeDomaineHebdomadaire::Intervalle(30, 40)};
  e.Source.Cours.Periode = 1;
  e.Source.Cours.ChoixSemaine = 1;
  // A fortnightly course: the records meeting odd weeks go to grid 0, even weeks to grid 1.
  e.Source.Enregistrements = {{0, 2, TypeDomaineHebdomadaire::Intervalle(3, 3), CaseDispoGenre0},
                              {8, 9, TypeDomaineHebdomadaire::Intervalle(4, 4), CaseUniforme}};
  ASSERT_TRUE(e.Cours.Preparer());
  EXPECT_EQ(TypeDomaineHebdomadaire::Intervalle(1, 8), e.Cours.Semaines());
  auto* t = static_cast<TVTypeDomaineCours*>(e.Cours.ElementDuGenre(genrev::TypesDomaineCours, 0));
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(nullptr, e.Cours.ElementDuGenre(genrev::TypesDomaineCours, 2));
  EXPECT_EQ(CaseDispoGenre0, t->Grille(0)[2]);
  EXPECT_EQ(0u, t->Grille(1)[2]);
  EXPECT_EQ(CaseUniforme, t->Grille(1)[9]);
  EXPECT_EQ(0u, t->Grille(0)[9]);
  EXPECT_TRUE(e.Cours.AvecRessource());
  EXPECT_TRUE(e.Cours.AvecClasse());
}

TEST(CoursVerificateur, TheHalfBoardTestNeedsAResourceOtherThanARoomAndTheBreakAClass) {
  for (const bool salle : {false, true}) {
    TCoursEssai e(2);
    e.Source.Ressources = {{4, 9, false, salle, false}};
    e.Source.Cours.AvecInterClasse = true;
    e.Parametres([](TParametresVerificateur& p) {
      p.PlaceInterClasse[0] = 4;
      p.FinDemiPensionAuPlusTot = 5;
      p.DebutDemiPensionAuPlusTard = 4;
      p.GrilleMoteur.JourDemiPension[0] = true;
    });
    e.SeulesLibres(0, {3, 4});
    ASSERT_TRUE(e.Cours.Preparer());
    // No class: the break is not tested; a room alone: neither is the half-board window.
    EXPECT_EQ(salle, e.Cours.Verifier(true, true));
  }
}

}  // namespace
