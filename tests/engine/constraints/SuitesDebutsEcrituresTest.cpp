#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/Contraintes.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {

// What the place values keep for their resets: the starts touched in the step and the starts
// with causes, in their order, and the flags of the starts with causes.
struct TListesRefus : TValeursPlaces {
  // The starts the step has touched in their order, with the run the walk of one course in the
  // way keeps unwritten (it is then the step's only run).
  static std::vector<std::uint32_t> Touchees(const TValeursPlaces& v) {
    const TListeDebuts& l = v.*(&TListesRefus::ToucheesEtape);
    std::vector<std::uint32_t> touchees(l.begin(), l.end());
    const TSuiteEtape& suite = v.*(&TListesRefus::SuiteEtape);
    for (std::uint32_t d = suite.Premier; d < suite.Premier + suite.Nombre; ++d) touchees.push_back(d);
    return touchees;
  }
  // Whether the step holds a run left unwritten.
  static bool SuiteNonEcrite(const TValeursPlaces& v) { return (v.*(&TListesRefus::SuiteEtape)).Nombre != 0; }
  static std::vector<std::uint32_t> AvecCauses(const TValeursPlaces& v) {
    const TListeDebuts& l = v.*(&TListesRefus::DebutsAvecCauses);
    return {l.begin(), l.end()};
  }
  static const std::vector<std::uint8_t>& Ecrites(const TValeursPlaces& v) { return v.*(&TListesRefus::CausesEcrites); }
  static bool Direct(const TValeursPlaces& v) { return (v.*(&TListesRefus::RefusDirect))(); }
  static bool SansRefus(const TMasqueCours& m, TMotSemaines w, std::uint32_t duree) {
    return TListesRefus::MasqueSansRefus(m, w, duree);
  }
};

void suitesComparer(const TValeursPlaces& a, const TValeursPlaces& b, const std::string& quoi, bool tout) {
  if (tout) essai::RefusComparer(a, b, quoi);
  ASSERT_EQ(TListesRefus::Touchees(a), TListesRefus::Touchees(b)) << quoi;
  ASSERT_EQ(TListesRefus::AvecCauses(a), TListesRefus::AvecCauses(b)) << quoi;
  ASSERT_EQ(TListesRefus::Ecrites(a), TListesRefus::Ecrites(b)) << quoi;
}

}  // namespace

// Runs of starts refused over and over on a grid of long days (runs of one start to the whole
// grid and past it, overlapping, on the same and other causes, past 63 too, with one course or
// two in the way or none), the steps cleared, narrowed and the whole values reset between
// them: each run leaves the same week sets, causes, steps, courses in the way and lists of
// touched starts and starts with causes, in the same order, as each of its starts refused in
// turn by the one-start refusal.
TEST(SuitesDebutsEcritures, CommeChaqueDebutRefuseSeul) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 20, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  TValeursPlaces suites(etat, grille), uneParUne(etat, grille);
  std::mt19937 alea(62);
  const std::uint32_t un[] = {7}, deux[] = {3, 7}, autres[] = {9, 3};
  const TMotSemaines semaines[] = {MotAnnee, MotSemaine(1), MotSemaine(52) | MotSemaine(3), MotDomaineComplet,
                                   TMotSemaines{0xF0F0F0F0F0} << 1, MotSemaine(20)};
  int suitesLongues = 0;
  for (int tour = 0; tour < 4000; ++tour) {
    const std::uint32_t choix = alea() % 20;
    if (choix == 0) {
      contexte.Duree = alea() % 3;
      const TMotSemaines w = semaines[alea() % 6];
      suites.Reinitialiser(&contexte, nullptr, false, w);
      uneParUne.Reinitialiser(&contexte, nullptr, false, w);
    } else if (choix == 1) {
      suites.ReinitialiserEtape();
      uneParUne.ReinitialiserEtape();
    } else if (choix == 2) {
      const TMotSemaines w = semaines[alea() % 6];
      suites.RestreindreEtape(w);
      uneParUne.RestreindreEtape(w);
    } else {
      const std::uint32_t cause = alea() % 10 == 0 ? 64 + alea() % 2 : 1 + alea() % (alea() % 2 == 0 ? 3 : 63);
      const TMotSemaines w = semaines[alea() % 6];
      std::span<const std::uint32_t> cours;
      switch (alea() % 4) {
        case 1: cours = un; break;
        case 2: cours = deux; break;
        case 3: cours = autres; break;
        default: break;
      }
      const std::uint32_t premier = alea() % grille.NombrePlaces;
      const std::int64_t dernier =
          std::int64_t{premier} + (alea() % 8 == 0 ? grille.NombrePlaces : alea() % 25) - (alea() % 10 == 0 ? 1 : 0);
      if (dernier - premier >= 10) ++suitesLongues;
      TMotSemaines attendu = 0;
      for (std::int64_t s = premier; s <= dernier && s < grille.NombrePlaces; ++s)
        attendu |=
            uneParUne.InterdireUnePlaceSurSemaines(w, static_cast<std::uint32_t>(s), cause, 1, false, cours, 2, 5);
      ASSERT_EQ(suites.InterdireSuitePlacesSurSemaines(w, premier, dernier, cause, 1, cours, 2, 5), attendu) << tour;
    }
    suitesComparer(suites, uneParUne, std::to_string(tour), tour % 8 == 0);
  }
  suitesComparer(suites, uneParUne, "end", true);
  EXPECT_GT(suitesLongues, 300);
}

// Courses in the way added over runs of places (one course or several, some already at some
// places, some twice in the list, runs past the last place, no weeks), the lists emptied, copied whole and place by
// place between them: the same courses, weeks and order at every place as each place of the
// run given the courses alone, and what an emptying or a copy leaves is the same too.
TEST(SuitesDebutsEcritures, GenantsDUneSuiteCommeChaquePlace) {
  constexpr std::uint32_t places = 30;
  TGenantsPlaces suites(places), uneParUne(places), copieSuites(places), copieUneParUne(places);
  std::mt19937 alea(6200);
  const std::vector<std::vector<std::uint32_t>> listes = {{5}, {8}, {5, 8}, {8, 2, 5}, {}, {5, 5, 8}, {8, 2, 8}};
  const TMotSemaines semaines[] = {MotAnnee, MotSemaine(4), MotSemaine(9) | MotSemaine(33), 0};
  auto comparer = [&](const TGenantsPlaces& a, const TGenantsPlaces& b, int tour) {
    for (std::uint32_t p = 0; p < places; ++p) {
      const auto ga = a.DeLaPlace(p), gb = b.DeLaPlace(p);
      ASSERT_EQ(ga.size(), gb.size()) << tour << " place " << p;
      for (std::size_t i = 0; i < ga.size(); ++i) {
        ASSERT_EQ(ga[i].Cours, gb[i].Cours) << tour << " place " << p;
        ASSERT_EQ(ga[i].Semaines, gb[i].Semaines) << tour << " place " << p;
      }
    }
  };
  for (int tour = 0; tour < 3000; ++tour) {
    switch (alea() % 16) {
      case 0:
        suites.Vider();
        uneParUne.Vider();
        break;
      case 1:
        copieSuites.Copier(suites);
        copieUneParUne.Copier(uneParUne);
        comparer(copieSuites, copieUneParUne, tour);
        break;
      case 2: {
        const std::uint32_t p = alea() % places;
        suites.CopierPlace(copieSuites, p);
        uneParUne.CopierPlace(copieUneParUne, p);
        break;
      }
      default: {
        const std::vector<std::uint32_t>& cours = listes[alea() % listes.size()];
        const TMotSemaines w = semaines[alea() % 4];
        const std::uint32_t premier = alea() % (places + 2);
        const std::size_t nombre = alea() % 12;
        suites.AjouterTousSuite(premier, nombre, cours, w);
        for (std::size_t p = premier; p < premier + nombre; ++p)
          uneParUne.AjouterTous(static_cast<std::uint32_t>(p), cours, w);
      }
    }
    comparer(suites, uneParUne, tour);
  }
  // What an emptying leaves: every place that held a course is emptied.
  suites.Vider();
  for (std::uint32_t p = 0; p < places; ++p) EXPECT_TRUE(suites.DeLaPlace(p).empty()) << p;
}

// The same course in the way refusing runs of one to four starts again and again (the same
// run, runs within it, overlapping it, on other weeks or fortnights, for another cause, another
// course, two courses on the same places), with the steps
// cleared, the values reset, a place copied from another object and the whole object assigned
// between them: the week sets, causes, steps, courses in the way (in their order) and lists of
// starts stay those of each start refused alone. A named table first, then a long random walk.
TEST(SuitesDebutsEcritures, RefusRepetesDUnMemeCoursCommeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(2, 12, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  TValeursPlaces suites(etat, grille), uneParUne(etat, grille), autre(etat, grille);
  const TMotSemaines impaires = 0x5555555555555 & MotAnnee, paires = 0xAAAAAAAAAAAAA & MotAnnee;
  const std::uint32_t sept[] = {7}, autre7[] = {263}, onze[] = {11}, deux[] = {7, 11};
  enum TOperation { Refus, Etape, Remise, CopiePlace, Affectation };
  struct TCas {
    TOperation Operation;
    std::uint32_t Premier = 0, Nombre = 0, Cause = 0;
    TMotSemaines Semaines = 0;
    std::span<const std::uint32_t> Cours;
  };
  auto refuser = [&](const TCas& c, const std::string& quoi) {
    const std::int64_t dernier = std::int64_t{c.Premier} + c.Nombre - 1;
    TMotSemaines attendu = 0;
    for (std::int64_t s = c.Premier; s <= dernier && s < grille.NombrePlaces; ++s)
      attendu |= uneParUne.InterdireUnePlaceSurSemaines(c.Semaines, static_cast<std::uint32_t>(s), c.Cause, 1, false,
                                                        c.Cours);
    ASSERT_EQ(suites.InterdireSuitePlacesSurSemaines(c.Semaines, c.Premier, dernier, c.Cause, 1, c.Cours), attendu)
        << quoi;
  };
  auto appliquer = [&](const TCas& c, const std::string& quoi) {
    switch (c.Operation) {
      case Refus: refuser(c, quoi); break;
      case Etape:
        suites.ReinitialiserEtape();
        uneParUne.ReinitialiserEtape();
        break;
      case Remise:
        suites.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        uneParUne.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        break;
      case CopiePlace:
        suites.CopierPlace(autre, c.Semaines, c.Premier);
        uneParUne.CopierPlace(autre, c.Semaines, c.Premier);
        break;
      case Affectation:
        suites.Assigner(autre);
        uneParUne.Assigner(autre);
        break;
    }
    suitesComparer(suites, uneParUne, quoi, true);
  };
  autre.InterdireSuitePlacesSurSemaines(impaires, 2, 5, 3, 1, onze);
  const TCas table[] = {
      {Refus, 2, 4, 1, MotAnnee, sept},     {Refus, 2, 4, 1, MotAnnee, sept},    // the same run again
      {Refus, 3, 2, 1, impaires, sept},     {Refus, 5, 1, 1, paires, sept},      // within it, fewer weeks
      {Refus, 4, 4, 1, MotAnnee, sept},     {Refus, 1, 3, 1, MotAnnee, sept},    // overlapping past each end
      {Refus, 2, 4, 2, MotAnnee, sept},     {Refus, 2, 4, 1, MotAnnee, autre7},  // another cause, course
      {Refus, 3, 2, 1, MotAnnee, sept},     {Refus, 3, 3, 1, impaires, onze},    // two courses on a place
      {Refus, 3, 1, 1, impaires, sept},     {Refus, 2, 4, 1, MotAnnee, deux},    // and both at once
      {Etape},                              {Refus, 2, 4, 1, MotAnnee, sept},    // a new step: written again
      {CopiePlace, 3, 0, 0, MotAnnee},      {Refus, 2, 4, 1, MotAnnee, sept},    // a place copied off it
      {Refus, 22, 4, 1, paires, sept},      {Refus, 23, 1, 1, paires, sept},     // past the last place
      {Affectation},                        {Refus, 3, 2, 1, impaires, sept},    // the whole object
      {Remise},                             {Refus, 3, 2, 1, impaires, sept},    // reset
      {Refus, 2, 4, 1, paires, sept},       {Refus, 3, 2, 1, MotAnnee, sept},    // more weeks than kept
  };
  for (std::size_t i = 0; i < std::size(table); ++i) appliquer(table[i], "case " + std::to_string(i));

  std::mt19937 alea(101);
  const std::span<const std::uint32_t> cours[] = {sept, sept, sept, autre7, onze, deux};
  const TMotSemaines semaines[] = {MotAnnee, impaires, paires, MotSemaine(5) | MotSemaine(6)};
  for (int tour = 0; tour < 3000; ++tour) {
    TCas c{Refus};
    const std::uint32_t choix = alea() % 40;
    if (choix == 0) c.Operation = Etape;
    if (choix == 1) c.Operation = Remise;
    if (choix == 2 || choix == 3) c.Operation = CopiePlace;
    if (choix == 4) c.Operation = Affectation;
    if (choix == 5) autre.InterdireSuitePlacesSurSemaines(semaines[alea() % 4], alea() % 10, alea() % 10, 2, 1, sept);
    c.Premier = alea() % 10;
    c.Nombre = 1 + alea() % 4;
    c.Cause = 1 + alea() % 2;
    c.Semaines = semaines[alea() % 4];
    c.Cours = cours[alea() % std::size(cours)];
    appliquer(c, "tour " + std::to_string(tour));
  }
}

// Walks of starts without mask or filter (a run of starts each) beginning a new step or adding
// to one: a step that touched nothing before the run, one that touched some of its starts, one
// narrowed down to nothing or to a part, causes past 63, a reset that leaves the weeks of a
// cleared cause behind; each walk leaves the same week sets, causes, steps, courses in the way
// and lists of starts as each start refused in turn through the virtual one-start refusal.
TEST(SuitesDebutsEcritures, SuitesDUneEtapeNeuveOuEntameeCommeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(2, 12, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces suites(etat, grille);
  essai::TValeursPlacesTemoin uneParUne(etat, grille);
  const TMotSemaines impaires = 0x5555555555555 & MotAnnee, paires = 0xAAAAAAAAAAAAA & MotAnnee;
  const std::uint32_t sept[] = {7}, deux[] = {7, 11};
  enum TOperation { Walk, Restreindre, Remise };
  struct TCas {
    TOperation Operation;
    bool NouvelleEtape = false;
    std::uint32_t P = 0, Q = 0, Duree = 1, Cause = 0;
    TMotSemaines Semaines = 0;
    std::span<const std::uint32_t> Cours;
  };
  const TCas table[] = {
      {Walk, true, 2, 4, 1, 4, MotAnnee, sept},    // a new step
      {Remise},                                    // the causes cleared by the list of starts
      {Walk, false, 3, 4, 1, 4, MotSemaine(9)},    // the cause's old weeks are not kept
      {Walk, false, 2, 5, 1, 4, impaires, deux},   // a step holding some of the run's starts
      {Walk, false, 5, 7, 1, 70, paires, sept},    // a cause past 63 on a step under way
      {Walk, true, 6, 7, 1, 70, MotAnnee},         // and on a new step
      {Walk, true, 4, 4, 3, 5, paires, sept},      // a course of three: the starts before it
      {Restreindre, false, 0, 0, 1, 0, impaires},  // nothing of the step left
      {Walk, false, 1, 3, 1, 4, MotAnnee, sept},   // a step narrowed to nothing
      {Walk, false, 9, 11, 2, 6, impaires},        // the day's end: the last start refused
      {Restreindre, false, 0, 0, 1, 0, paires},    // part of the step left
      {Walk, false, 1, 5, 1, 4, paires, sept},     // a narrowed step
      {Walk, true, 20, 26, 1, 4, MotAnnee, deux},  // past the last place
      {Walk, false, 12, 14, 1, 63, MotAnnee},      // the last cause kept per start
  };
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const TCas& c = table[i];
    const std::string quoi = "case " + std::to_string(i);
    switch (c.Operation) {
      case Walk:
        ASSERT_EQ(suites.InterdireDebutsSurSemaines(c.Semaines, c.P, c.Q, c.Duree, nullptr, {}, c.Cause, 1,
                                                    c.NouvelleEtape, c.Cours),
                  uneParUne.InterdireDebutsSurSemaines(c.Semaines, c.P, c.Q, c.Duree, nullptr, {}, c.Cause, 1,
                                                       c.NouvelleEtape, c.Cours))
            << quoi;
        break;
      case Restreindre:
        suites.RestreindreEtape(c.Semaines);
        uneParUne.RestreindreEtape(c.Semaines);
        break;
      case Remise:
        suites.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        uneParUne.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        break;
    }
    suitesComparer(suites, uneParUne, quoi, true);
    if (i == 2) {
      // Week 9 alone holds the cause noted again after the reset.
      EXPECT_TRUE(suites.Causes(9, 3).Contient(4));
      EXPECT_FALSE(suites.Causes(1, 3).Contient(4));
      EXPECT_EQ(suites.Causes(1, 2).Bits, 0u);
    }
  }
  EXPECT_GT(uneParUne.Appels, 20);
}

// Which objects refuse in place: the place values of this very class alone, made either way;
// an object of a derived class, whether or not it takes the refusal over, is always given its
// refusal, one call per start of a walk, on the same weeks as this class writes in place.
TEST(SuitesDebutsEcritures, RefusEnPlaceDeCetteSeuleClasse) {
  struct TSansRefusPropre : TValeursPlaces {
    using TValeursPlaces::TValeursPlaces;
  };
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(2, 12, 2, grille));
  TEtatEvaluation etat;
  TValeursPlaces directes(etat, grille), copie(directes, 0);
  essai::TValeursPlacesTemoin temoin(etat, grille);
  TSansRefusPropre sansRefusPropre(etat, grille);
  EXPECT_TRUE(TListesRefus::Direct(directes));
  EXPECT_TRUE(TListesRefus::Direct(copie));
  EXPECT_FALSE(TListesRefus::Direct(temoin));
  EXPECT_FALSE(TListesRefus::Direct(sansRefusPropre));
  const std::uint32_t sept[] = {7};
  TValeursPlaces* const toutes[] = {&directes, &copie, &temoin, &sansRefusPropre};
  for (TValeursPlaces* v : toutes) {
    EXPECT_EQ(v->InterdireDebutsSurSemaines(MotAnnee, 3, 6, 2, nullptr, {}, 4, 1, true, sept), MotAnnee);
    EXPECT_EQ(v->InterdireSuitePlacesSurSemaines(MotSemaine(9), 14, 16, 5, 1, sept), MotSemaine(9));
  }
  // Starts 2 to 6 of the walk and 14 to 16 of the run, each refused by the derived class.
  EXPECT_EQ(temoin.Appels, 8);
  for (std::size_t i = 1; i < std::size(toutes); ++i) suitesComparer(directes, *toutes[i], std::to_string(i), true);
}

// Walks without mask or filter that open a new step (every first and last place, lengths from
// none to four, causes from none to past 63, none to five courses in the way and one twice),
// mixed with walks on a step under way, runs of places, narrowed steps and resets, on values
// that already hold refusals, causes and courses from the walks before: each walk answers the
// same weeks and leaves the same week sets, causes, steps, courses in the way and lists of
// starts as each start refused in turn through the virtual one-start refusal.
TEST(SuitesDebutsEcritures, MarchesQuiOuvrentUneEtapeCommeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 10, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces suites(etat, grille);
  essai::TValeursPlacesTemoin uneParUne(etat, grille);
  const std::uint32_t un[] = {7}, autre[] = {12}, deux[] = {7, 12}, cinq[] = {3, 7, 12, 20, 21}, double7[] = {7, 7};
  const std::span<const std::uint32_t> cours[] = {{}, un, un, autre, deux, cinq, double7};
  const TMotSemaines semaines[] = {MotAnnee, 0x5555555555555 & MotAnnee, MotSemaine(1) | MotSemaine(52),
                                   MotDomaineComplet, MotSemaine(0), 0};
  std::mt19937 alea(185);
  int ouvertes = 0;
  for (int tour = 0; tour < 4000; ++tour) {
    const std::uint32_t choix = alea() % 24;
    const TMotSemaines w = semaines[alea() % std::size(semaines)];
    const std::uint32_t tirage = alea() % 12;
    const std::uint32_t cause = tirage == 0 ? 0 : tirage == 1 ? 64 + alea() % 8 : 1 + alea() % 63;
    const std::span<const std::uint32_t> c = cours[alea() % std::size(cours)];
    const std::string quoi = "tour " + std::to_string(tour);
    if (choix == 0) {
      suites.Reinitialiser(&contexte, nullptr, false, MotAnnee);
      uneParUne.Reinitialiser(&contexte, nullptr, false, MotAnnee);
    } else if (choix == 1) {
      suites.RestreindreEtape(w);
      uneParUne.RestreindreEtape(w);
    } else if (choix <= 4) {
      const std::uint32_t premier = alea() % grille.NombrePlaces;
      const std::int64_t dernier = std::int64_t{premier} + static_cast<std::int64_t>(alea() % 6) - 1;
      ASSERT_EQ(suites.InterdireSuitePlacesSurSemaines(w, premier, dernier, cause, 1, c),
                uneParUne.InterdireSuitePlacesSurSemaines(w, premier, dernier, cause, 1, c))
          << quoi;
    } else {
      const bool nouvelle = choix >= 8;
      ouvertes += nouvelle ? 1 : 0;
      const std::uint32_t p = alea() % grille.NombrePlaces;
      const std::uint32_t q = std::min(grille.NombrePlaces - 1, p + static_cast<std::uint32_t>(alea() % 4));
      const auto duree = static_cast<std::uint32_t>(alea() % 5);
      ASSERT_EQ(suites.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, cause, 1, nouvelle, c),
                uneParUne.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, cause, 1, nouvelle, c))
          << quoi;
    }
    suitesComparer(suites, uneParUne, quoi, tour % 4 == 0);
  }
  suitesComparer(suites, uneParUne, "end", true);
  EXPECT_GT(ouvertes, 2500);
  EXPECT_GT(uneParUne.Appels, 5000);
}

// The non-simultaneity's walk of one course in the way, from every first place to three past it
// on a grid of three days of ten places, lengths none to four, the occupation causes and other
// noted ones, none and past 63, weeks none, outside the year or some, mixed with walks, single
// starts and runs of places on a step under way (so that the walk has a step to clear, and the
// step it leaves, its run most often unwritten, is written to), narrowed steps and resets, the same
// courses met over and over (a place's room of courses filled and overflowed): each walk leaves
// the same week sets, causes, steps, courses in the way and lists of starts as the general walk
// on a step it clears with that one course in the way; a derived class's refusal is still
// called at every start, as the general walk calls it.
TEST(SuitesDebutsEcritures, MarcheDUnGenantCommeLaMarcheGeneraleQuiOuvreUneEtape) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 10, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces unGenant(etat, grille), generale(etat, grille);
  essai::TValeursPlacesTemoin temoinUnGenant(etat, grille), temoinGenerale(etat, grille);
  TValeursPlaces* const toutes[] = {&unGenant, &generale, &temoinUnGenant, &temoinGenerale};
  const std::uint32_t genants[] = {3, 7, 12, 20, 21, 33};
  const std::uint32_t deux[] = {7, 12};
  const TMotSemaines semaines[] = {MotAnnee, 0x5555555555555 & MotAnnee, MotSemaine(1) | MotSemaine(52),
                                   MotDomaineComplet, MotSemaine(0), 0};
  std::mt19937 alea(199);
  int marches = 0, suitesNonEcrites = 0;
  for (int tour = 0; tour < 4800; ++tour) {
    const std::uint32_t choix = alea() % 19;
    const TMotSemaines w = semaines[alea() % std::size(semaines)];
    const std::uint32_t tirage = alea() % 12;
    const std::uint32_t cause = tirage == 0   ? 0
                                : tirage == 1 ? 64 + alea() % 8
                                : tirage <= 4 ? 1 + alea() % 63
                                              : DiagOccupe + alea() % 3;
    const std::uint32_t p = alea() % grille.NombrePlaces;
    const std::uint32_t q = std::min(grille.NombrePlaces - 1, p + static_cast<std::uint32_t>(alea() % 4));
    const auto duree = static_cast<std::uint32_t>(alea() % 5);
    const std::string quoi = "tour " + std::to_string(tour);
    if (choix == 0) {
      for (TValeursPlaces* v : toutes) v->Reinitialiser(&contexte, nullptr, false, MotAnnee);
    } else if (choix == 1) {
      for (TValeursPlaces* v : toutes) v->RestreindreEtape(w);
    } else if (choix <= 4) {
      for (TValeursPlaces* v : toutes) v->InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, cause, 1, false, deux);
    } else if (choix == 16) {
      // One start refused on the step under way, over weeks and on one week, and a run of places.
      for (TValeursPlaces* v : toutes) v->InterdireUnePlaceSurSemaines(w, p, cause, 1, false, deux);
    } else if (choix == 17) {
      const auto semaine = static_cast<std::int32_t>(alea() % 54);
      for (TValeursPlaces* v : toutes) v->InterdireUnePlace(semaine, p, cause, 1, false, deux);
    } else if (choix == 18) {
      for (TValeursPlaces* v : toutes) v->InterdireSuitePlacesSurSemaines(w, p, q, cause, 1, deux);
    } else {
      ++marches;
      const std::uint32_t genant[] = {genants[alea() % std::size(genants)]};
      unGenant.InterdireDebutsDUnGenant(w, p, q, duree, cause, genant[0]);
      temoinUnGenant.InterdireDebutsDUnGenant(w, p, q, duree, cause, genant[0]);
      generale.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, cause, 1, true, genant);
      temoinGenerale.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, cause, 1, true, genant);
      if (TListesRefus::SuiteNonEcrite(unGenant)) ++suitesNonEcrites;
    }
    suitesComparer(unGenant, generale, quoi, tour % 4 == 0);
    suitesComparer(temoinUnGenant, temoinGenerale, quoi, tour % 4 == 0);
    suitesComparer(unGenant, temoinGenerale, quoi, tour % 4 == 0);
    ASSERT_EQ(temoinUnGenant.Appels, temoinGenerale.Appels) << quoi;
  }
  suitesComparer(unGenant, generale, "end", true);
  suitesComparer(temoinUnGenant, temoinGenerale, "end", true);
  EXPECT_GT(marches, 2500);
  EXPECT_GT(suitesNonEcrites, 1000);
  EXPECT_GT(temoinUnGenant.Appels, 5000);
}

// Every start of the grid listed in both lists (a run over the whole grid on a new step, a cause
// noted at each), then a run over the grid's last three starts through each writer of runs: on
// the step under way (each start touched already), on a step it clears, the walk of one course
// in the way and the run of places. Each start being listed already, the lists keep nothing
// more, and the run's writing stays within their room of the grid's starts and one more; the
// same week sets, causes, steps, courses in the way and lists as each start refused in turn.
TEST(SuitesDebutsEcritures, ListesPleinesCommeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 10, 2, grille));
  const std::uint32_t places = grille.NombrePlaces, dernier = places - 1;
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces suites(etat, grille);
  essai::TValeursPlacesTemoin uneParUne(etat, grille);
  TValeursPlaces* const toutes[] = {&suites, &uneParUne};
  const std::uint32_t sept[] = {7};
  enum TEcrivain { EtapeEntamee, EtapeNeuve, UnGenant, SuitePlaces };
  for (const TEcrivain ecrivain : {EtapeEntamee, EtapeNeuve, UnGenant, SuitePlaces}) {
    const std::string quoi = "writer " + std::to_string(ecrivain);
    for (TValeursPlaces* v : toutes) {
      v->Reinitialiser(&contexte, nullptr, false, MotAnnee);
      v->InterdireSuitePlacesSurSemaines(MotAnnee, 0, dernier, 4, 1);
    }
    ASSERT_EQ(TListesRefus::Touchees(suites).size(), places) << quoi;
    ASSERT_EQ(TListesRefus::AvecCauses(suites).size(), places) << quoi;
    for (TValeursPlaces* v : toutes) {
      const TMotSemaines w = MotSemaine(3) | MotSemaine(40);
      switch (ecrivain) {
        case EtapeEntamee:
          v->InterdireDebutsSurSemaines(w, dernier - 2, dernier, 1, nullptr, {}, 5, 1, false, sept);
          break;
        case EtapeNeuve:
          v->InterdireDebutsSurSemaines(w, dernier - 2, dernier, 1, nullptr, {}, 5, 1, true, sept);
          break;
        case UnGenant:
          v->InterdireDebutsDUnGenant(w, dernier - 2, dernier, 1, 5, 7);
          break;
        case SuitePlaces:
          v->InterdireSuitePlacesSurSemaines(w, dernier - 2, dernier, 5, 1, sept);
          break;
      }
    }
    suitesComparer(suites, uneParUne, quoi, true);
    const bool neuve = ecrivain == EtapeNeuve || ecrivain == UnGenant;
    EXPECT_EQ(TListesRefus::Touchees(suites).size(), neuve ? 3u : places) << quoi;
    EXPECT_EQ(TListesRefus::AvecCauses(suites).size(), places) << quoi;
    EXPECT_TRUE(suites.CausesSurSemaines(dernier, MotSemaine(40)).Contient(5)) << quoi;
  }
  EXPECT_GT(uneParUne.Appels, 4 * 30);
}

// Placements as the engine evaluates them: a course of one to three places over four resources,
// each resource meeting some of the same eight courses in the way (each at its own place, length
// and occupation cause) on its own weeks, so that a course in the way is met again with the same
// run on the same or fewer weeks, and with more, now and then walked with another length, from
// the place before (the same starts for a long enough course, other ones for a short one) or
// up to its first place only; between them the step is written to and
// narrowed, and a place or the whole values are taken back from values that hold less (which
// takes refused weeks, causes and courses in the way off starts a run wrote before). After every
// walk the values read the same, start by start, as values walked by the general walk on a step
// it clears with that one course in the way, which writes every run again.
TEST(SuitesDebutsEcritures, GenantRecroiseCommeLaMarcheGenerale) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 10, 2, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  TValeursPlaces unGenant(etat, grille), generale(etat, grille), moindre(etat, grille);
  TValeursPlaces* const deux[] = {&unGenant, &generale};
  struct TGenant {
    std::uint32_t Cours, Place, Duree, Cause;
  };
  const TGenant genants[] = {{3, 2, 1, DiagOccupe},      {7, 4, 2, DiagOccupe + 1}, {12, 11, 1, DiagOccupe},
                             {20, 13, 3, DiagOccupe + 2}, {21, 2, 2, DiagOccupe},     {33, 25, 1, DiagOccupe + 1},
                             {40, 27, 2, DiagOccupe},     {44, 8, 1, DiagOccupe}};
  const TMotSemaines semaines[] = {MotAnnee, 0x5555555555555 & MotAnnee, MotSemaine(1) | MotSemaine(52),
                                   MotSemaine(3), MotDomaineComplet};
  const std::uint32_t autre[] = {5};
  std::mt19937 alea(156);
  for (int placement = 0; placement < 300; ++placement) {
    contexte.Duree = 1 + alea() % 3;
    for (TValeursPlaces* v : deux) v->Reinitialiser(&contexte, nullptr, false, MotAnnee);
    moindre.Reinitialiser(&contexte, nullptr, false, MotAnnee);
    moindre.InterdireSuitePlacesSurSemaines(MotSemaine(1), 0, grille.NombrePlaces - 1, 4, 1, autre);
    for (int ressource = 0; ressource < 4; ++ressource) {
      const TMotSemaines w = semaines[alea() % std::size(semaines)];
      for (const TGenant& g : genants) {
        if (alea() % 3 == 0) continue;
        const std::string quoi = "placement " + std::to_string(placement) + " resource " + std::to_string(ressource) +
                                 " course " + std::to_string(g.Cours);
        const std::uint32_t variante = alea() % 6;
        const std::uint32_t duree = variante == 0 ? 1 + alea() % 3 : contexte.Duree;
        const std::uint32_t place = variante == 1 ? g.Place - 1 : g.Place;
        const std::uint32_t q = variante == 2 ? place : std::min(place + g.Duree - 1, grille.NombrePlaces - 1);
        unGenant.InterdireDebutsDUnGenant(w, place, q, duree, g.Cause, g.Cours);
        const std::uint32_t cours[] = {g.Cours};
        generale.InterdireDebutsSurSemaines(w, place, q, duree, nullptr, {}, g.Cause, 1, true, cours);
        suitesComparer(unGenant, generale, quoi, true);
        const std::uint32_t choix = alea() % 24;
        const std::uint32_t p = alea() % grille.NombrePlaces;
        if (choix == 0) {
          for (TValeursPlaces* v : deux) v->InterdireUnePlaceSurSemaines(w, p, 9, 1, false, autre);
        } else if (choix == 1) {
          for (TValeursPlaces* v : deux) v->RestreindreEtape(MotSemaine(3));
        } else if (choix == 2) {
          for (TValeursPlaces* v : deux) v->CopierPlace(moindre, MotAnnee, g.Place);
        } else if (choix == 3) {
          for (TValeursPlaces* v : deux) v->Assigner(moindre);
        }
        if (choix <= 3) suitesComparer(unGenant, generale, quoi + " after " + std::to_string(choix), true);
      }
    }
  }
}

// Walks over a course's mask, on a grid of three days of ten places: the masks of a course on
// every week and of a father whose child at its first step is on weeks 1 to 30 and whose child
// at its two other steps is on weeks 1 to 20, within a day, over weeks all of which every offset holds, some
// of which the first offset alone holds and some no offset holds, lengths none to four (past
// the father's steps), reset or not, on steps under way, resets between: each walk leaves the
// same week sets, causes, steps, courses in the way and lists of starts as the same walk
// refused start by start over each start's weeks of the mask (a derived class's refusal).
TEST(SuitesDebutsEcritures, MarcheSurUnMasqueCommeChaqueDebutSurSesSemaines) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 10, 2, grille));
  essai::TEcole ecole;
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t simple = ecole.AjouterCours(essai::CoursRegle(0, 3, EtatNonPlace));
  ecole.Lier(simple, GenreMoteurClasse, classe);
  TCoursMoteur pere = essai::CoursRegle(0, 3, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t numeroPere = ecole.AjouterCours(pere);
  for (const auto& [place, duree, semaines] : {std::tuple{0u, 1u, essai::SemainesDe(1, 30)},
                                               std::tuple{1u, 2u, essai::SemainesDe(1, 20)}}) {
    TCoursMoteur fils = essai::CoursRegle(place, duree, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = numeroPere;
    ecole.Lier(ecole.AjouterCours(fils), GenreMoteurClasse, classe, semaines);
  }
  TMasqueCours masques[2];
  masques[0].Construire(ecole, simple, 0, 0, 0, 0, false, MotAnnee);
  masques[1].Construire(ecole, numeroPere, 0, 0, 0, 0, false, MotAnnee);
  const TMotSemaines semaines[] = {essai::SemainesDe(3, 8), essai::SemainesDe(21, 25), essai::SemainesDe(15, 35),
                                   MotAnnee, MotDomaineComplet, MotSemaine(0)};
  // The cases the walks meet: every offset, the first alone and no offset holding the weeks.
  ASSERT_TRUE(TListesRefus::SansRefus(masques[1], semaines[0], 3));
  ASSERT_FALSE(TListesRefus::SansRefus(masques[1], semaines[1], 2));
  ASSERT_EQ(masques[1].SemainesDuDecalage(0) & semaines[1], semaines[1]);
  ASSERT_TRUE(TListesRefus::SansRefus(masques[0], MotAnnee, 3));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces suites(etat, grille);
  essai::TValeursPlacesTemoin uneParUne(etat, grille);
  TValeursPlaces* const deux[] = {&suites, &uneParUne};
  const std::uint32_t genants[] = {7, 12};
  std::mt19937 alea(311);
  int sansRefus = 0, avecRefus = 0;
  for (int tour = 0; tour < 3000; ++tour) {
    const std::string quoi = "tour " + std::to_string(tour);
    const std::uint32_t choix = alea() % 16;
    const TMotSemaines w = semaines[alea() % std::size(semaines)];
    const std::uint32_t p = alea() % grille.NombrePlaces;
    if (choix == 0) {
      for (TValeursPlaces* v : deux) v->Reinitialiser(&contexte, nullptr, false, MotAnnee);
    } else if (choix == 1) {
      for (TValeursPlaces* v : deux) v->InterdireUnePlaceSurSemaines(w, p, 5, 1, false, genants);
    } else {
      const TMasqueCours& masque = masques[alea() % 2];
      // A walk over a mask stays within its first place's day.
      const std::uint32_t finJour = p / grille.PlacesParJour * grille.PlacesParJour + grille.PlacesParJour - 1;
      const std::uint32_t q = std::min(finJour, p + static_cast<std::uint32_t>(alea() % 4));
      const auto duree = static_cast<std::uint32_t>(alea() % 5);
      const std::uint32_t cause = alea() % 4 == 0 ? 9 : DiagOccupe + alea() % 3;
      const bool reinitialiser = alea() % 2 == 0;
      const std::span<const std::uint32_t> cours = std::span(genants).first(alea() % 3);
      (TListesRefus::SansRefus(masque, w, duree) ? sansRefus : avecRefus) += 1;
      ASSERT_EQ(suites.InterdireDebutsSurSemaines(w, p, q, duree, &masque, {}, cause, 1, reinitialiser, cours),
                uneParUne.InterdireDebutsSurSemaines(w, p, q, duree, &masque, {}, cause, 1, reinitialiser, cours))
          << quoi;
    }
    suitesComparer(suites, uneParUne, quoi, tour % 4 == 0);
  }
  suitesComparer(suites, uneParUne, "end", true);
  EXPECT_GT(sansRefus, 500);
  EXPECT_GT(avecRefus, 500);
}
