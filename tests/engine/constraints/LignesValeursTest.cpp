#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::int32_t lignesPlusPetit = -2147483647 - 1;

// The values a line is tried with for an amount: ordinary ones, each reserved value, and the
// values on either side of where the sum with the amount leaves the exact range.
std::vector<std::int32_t> lignesBords(std::int32_t montant) {
  std::vector<std::int32_t> bords = {7,           -3,           0,           1,
                                     ValeurFigee, lignesPlusPetit, ValeurMaximale, ValeurMinimale};
  for (const std::int64_t limite : {std::int64_t{ValeurMaximale} - montant, std::int64_t{ValeurFigee} - montant})
    for (std::int64_t k = -1; k <= 1; ++k)
      if (const std::int64_t v = limite + k; v >= lignesPlusPetit && v <= ValeurMaximale)
        bords.push_back(static_cast<std::int32_t>(v));
  return bords;
}

const TMotSemaines lignesSansQuelques = MotAnnee & ~(MotSemaine(1) | MotSemaine(30) | MotSemaine(31) | MotSemaine(52));

// Place values over a grid of that many days and steps a day, with a context of no duration.
TDimensionsGrille lignesGrille(std::uint32_t jours, std::uint32_t pas) {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(jours, pas, 2, d));
  return d;
}
struct LignesValeursPlaces {
  LignesValeursPlaces(std::uint32_t jours, std::uint32_t pas) : Grille(lignesGrille(jours, pas)) {}
  TEtatEvaluation Etat;
  TDimensionsGrille Grille;
  TValeursPlaces Valeurs{Etat, Grille};
  TContexteContraintes Contexte{Grille};
};
}  // namespace

// An amount added to a place's line over a set of weeks gives week by week the saturating sum
// on the weeks of the set and leaves the other weeks, and the other places, as they were. Each
// amount meets a line of ordinary values and lines with one week at an edge (a reserved value,
// or one step on either side of where the sum leaves the exact range), at the start, inside or
// at the end of the year, in the set or out of it.
TEST(LignesValeurs, AdditionDUneLigneCommeSemaineParSemaine) {
  const std::int32_t montants[] = {0, 1, 5, -4, -1, 2147483647, 2147483646, -2147483647, lignesPlusPetit};
  const TMotSemaines ensembles[] = {MotAnnee, lignesSansQuelques, MotSemaine(30), MotSemaine(2) | MotSemaine(51),
                                    TMotSemaines{0}};
  TValeursHebdoParPlace valeurs(3);
  for (const TMotSemaines semaines : ensembles)
    for (const std::int32_t montant : montants)
      for (const std::int32_t bord : lignesBords(montant))
        for (const std::size_t semaine : {0u, 29u, 51u}) {
          std::array<std::int32_t, 52> ligne{}, attendu{}, voisine{};
          for (std::size_t i = 0; i < 52; ++i) {
            const auto w = static_cast<std::int32_t>(i + 1);
            ligne[i] = i == semaine ? bord : static_cast<std::int32_t>(i % 9) - 4;
            attendu[i] = MotContient(semaines, w) ? AjouterSature(ligne[i], montant) : ligne[i];
            voisine[i] = static_cast<std::int32_t>(i % 7) - 2;
          }
          for (const std::uint32_t p : {0u, 2u}) valeurs.SetValeursLigne(MotAnnee, p, voisine.data());
          valeurs.SetValeursLigne(MotAnnee, 1, ligne.data());
          const std::string cas = std::to_string(montant) + " " + std::to_string(bord) + " week " +
                                  std::to_string(semaine + 1) + " set " + std::to_string(semaines);
          valeurs.AjouterValeurSurSemaines(semaines, 1, montant);
          std::array<std::int32_t, 52> obtenu{};
          std::copy_n(valeurs.Ligne(1), 52, obtenu.begin());
          EXPECT_EQ(obtenu, attendu) << cas;
          for (const std::uint32_t p : {0u, 2u}) {
            std::copy_n(valeurs.Ligne(p), 52, obtenu.begin());
            EXPECT_EQ(obtenu, voisine) << cas << " place " << p;
          }
        }
}

// Bits past week 52 (and bit 0) of the set change nothing.
TEST(LignesValeurs, AdditionIgnoreLesBitsHorsDeLAnnee) {
  const TMotSemaines horsAnnee = ~MotAnnee;
  TValeursHebdoParPlace valeurs(1);
  std::array<std::int32_t, 52> ligne{}, attendu{}, obtenu{};
  for (std::size_t i = 0; i < 52; ++i) ligne[i] = static_cast<std::int32_t>(i % 5) - 1;
  valeurs.SetValeursLigne(MotAnnee, 0, ligne.data());
  valeurs.AjouterValeurSurSemaines(horsAnnee, 0, -3);
  std::copy_n(valeurs.Ligne(0), 52, obtenu.begin());
  EXPECT_EQ(obtenu, ligne);
  for (std::size_t i = 0; i < 52; ++i) attendu[i] = ligne[i] - 3;
  valeurs.AjouterValeurSurSemaines(horsAnnee | MotAnnee, 0, -3);
  std::copy_n(valeurs.Ligne(0), 52, obtenu.begin());
  EXPECT_EQ(obtenu, attendu);
}

// The minimum of a place over a set of weeks finds the lowest week wherever it lies (each week
// of the year in turn, so each of the four weeks read together): over the whole year, over the
// year less that week (the next lowest), and over that week with one other; a frozen week out
// of the set is not met, one in the set is answered as it stands.
TEST(LignesValeurs, MinimumDeChaqueSemaineDeLAnnee) {
  LignesValeursPlaces f(1, 4);
  TValeursPlaces& valeurs = f.Valeurs;
  for (std::int32_t basse = 1; basse <= 52; ++basse) {
    const std::int32_t autre = basse == 52 ? 1 : basse + 1;
    for (std::int32_t w = 1; w <= 52; ++w) valeurs.SetValeur(w, 2, 100 + (w * 13) % 17);
    valeurs.SetValeur(basse, 2, -5);
    valeurs.SetValeur(autre, 2, -4);
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee, 2), -5) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee & ~MotSemaine(basse), 2), -4) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotSemaine(basse) | MotSemaine(autre == 1 ? 2 : 1), 2), -5) << basse;
    valeurs.SetValeur(autre, 2, ValeurFigee);
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee & ~MotSemaine(autre), 2), -5) << basse;
    EXPECT_EQ(valeurs.MinimumSurSemaines(MotAnnee, 2), ValeurFigee) << basse;
  }
}

// The courses in the way of the starts a run of refusals reaches: at each start, each course
// once, in the order first met, with the union of its weeks; several courses together kept
// apart from the lone ones. The step holds the last refusal's starts and weeks only, the
// causes their weeks, and a reset leaves no course anywhere, so that the next refusals start
// each list anew.
TEST(LignesValeurs, CoursGenantsDesDebutsRefuses) {
  LignesValeursPlaces f(2, 10);
  TValeursPlaces& valeurs = f.Valeurs;
  const TMotSemaines a = MotSemaine(3) | MotSemaine(4), b = MotSemaine(10), c = MotSemaine(4) | MotSemaine(30);
  const std::uint32_t sept[] = {7}, neuf[] = {9}, ensemble[] = {5, 9};
  const auto liste = [](std::span<const TGenantsPlaces::TGenant> genants) {
    std::vector<std::pair<std::uint32_t, TMotSemaines>> r;
    for (const TGenantsPlaces::TGenant& g : genants) r.emplace_back(g.Cours, g.Semaines);
    return r;
  };
  using TListe = std::vector<std::pair<std::uint32_t, TMotSemaines>>;
  for (int tour = 0; tour < 2; ++tour) {
    valeurs.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
    for (std::uint32_t p = 0; p < 20; ++p) {
      ASSERT_TRUE(valeurs.Genants().DeLaPlace(p).empty()) << tour << " " << p;
      ASSERT_TRUE(valeurs.GenantsCollectifs().DeLaPlace(p).empty()) << tour << " " << p;
    }
    // Starts 10 to 13 cover 12..13 with 3 steps; 11 and 12 cover 12 with 2 steps.
    EXPECT_EQ(valeurs.InterdireDebutsSurSemaines(a, 12, 13, 3, nullptr, {}, DiagOccupe, 1, true, sept), a);
    EXPECT_EQ(valeurs.InterdireDebutsSurSemaines(b, 12, 12, 2, nullptr, {}, DiagOccupe, 1, true, neuf), b);
    EXPECT_EQ(valeurs.InterdireDebutsSurSemaines(c, 12, 12, 2, nullptr, {}, DiagVoeuCours, 1, true, sept), c);
    EXPECT_EQ(valeurs.InterdireDebutsSurSemaines(b, 13, 13, 1, nullptr, {}, DiagOccupe, 1, false, ensemble), b);
    EXPECT_EQ(liste(valeurs.Genants().DeLaPlace(10)), (TListe{{7, a}}));
    EXPECT_EQ(liste(valeurs.Genants().DeLaPlace(11)), (TListe{{7, a | c}, {9, b}}));
    EXPECT_EQ(liste(valeurs.Genants().DeLaPlace(12)), (TListe{{7, a | c}, {9, b}}));
    EXPECT_EQ(liste(valeurs.Genants().DeLaPlace(13)), (TListe{{7, a}}));
    EXPECT_EQ(liste(valeurs.GenantsCollectifs().DeLaPlace(13)), (TListe{{5, b}, {9, b}}));
    for (const std::uint32_t p : {9u, 14u, 0u, 19u}) {
      EXPECT_TRUE(valeurs.Genants().DeLaPlace(p).empty()) << p;
      EXPECT_EQ(valeurs.SemainesInterdites(p), TMotSemaines{0}) << p;
    }
    EXPECT_EQ(valeurs.SemainesInterdites(11), a | b | c);
    EXPECT_EQ(valeurs.SemainesRefusees(13), a | b);
    // The step: the third refusal's starts and weeks, and the fourth's, which did not clear it.
    EXPECT_EQ(valeurs.SemainesInterditesEtape(11), c);
    EXPECT_EQ(valeurs.SemainesInterditesEtape(12), c);
    EXPECT_EQ(valeurs.SemainesRefuseesEtape(13), b);
    EXPECT_EQ(valeurs.SemainesInterditesEtape(10), TMotSemaines{0});
    EXPECT_TRUE(valeurs.Causes(30, 12).Contient(DiagVoeuCours));
    EXPECT_FALSE(valeurs.Causes(3, 12).Contient(DiagVoeuCours));
    EXPECT_TRUE(valeurs.Causes(3, 12).Contient(DiagOccupe));
    EXPECT_TRUE(valeurs.Causes(10, 13).Contient(DiagOccupe));
    EXPECT_FALSE(valeurs.Causes(10, 10).Contient(DiagOccupe));
  }
}

// The courses in the way of a place in a week come out ascending whatever the order they were
// met in (ascending, descending, mixed, a course on other weeks only between them), lone or
// together, and a place or week without any gives none.
TEST(LignesValeurs, CoursGenantsDUneSemaineEnOrdreCroissant) {
  LignesValeursPlaces f(1, 8);
  TValeursPlaces& valeurs = f.Valeurs;
  const std::vector<std::vector<std::uint32_t>> ordres = {
      {3, 8, 12, 40}, {40, 12, 8, 3}, {12, 3, 40, 8}, {8, 12, 3}, {5}, {9, 4}};
  for (const bool ensemble : {false, true})
    for (const std::vector<std::uint32_t>& ordre : ordres) {
      valeurs.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
      for (const std::uint32_t c : ordre) {
        const std::uint32_t un[] = {c}, deux[] = {c, c + 100};
        valeurs.InterdireUnePlaceSurSemaines(MotSemaine(6), 2, DiagOccupe, 1, false,
                                             ensemble ? std::span<const std::uint32_t>(deux) : un);
        // Between them, a course in the way on another week only.
        const std::uint32_t autre[] = {1, 2};
        valeurs.InterdireUnePlaceSurSemaines(MotSemaine(7), 2, DiagOccupe, 1, false,
                                             ensemble ? std::span<const std::uint32_t>(autre) : std::span(autre, 1));
      }
      std::vector<std::uint32_t> attendus = ordre;
      if (ensemble)
        for (const std::uint32_t c : ordre) attendus.push_back(c + 100);
      std::ranges::sort(attendus);
      const TGenantsPlaces& genants = ensemble ? valeurs.GenantsCollectifs() : valeurs.Genants();
      std::vector<std::uint32_t> cours = {77};
      genants.DeLaSemaine(2, 6, cours);
      EXPECT_EQ(cours, attendus) << ensemble << " " << ordre.front();
      genants.DeLaSemaine(2, 7, cours);
      EXPECT_EQ(cours, ensemble ? (std::vector<std::uint32_t>{1, 2}) : (std::vector<std::uint32_t>{1}));
      genants.DeLaSemaine(2, 8, cours);
      EXPECT_TRUE(cours.empty());
      genants.DeLaSemaine(3, 6, cours);
      EXPECT_TRUE(cours.empty());
    }
}

// Courses listed at a place together, one list at a time, give the lists that adding them one by
// one gives: a course already at the place takes the weeks, a new one (or one repeated in the
// list) goes at the end once, empty weeks and a place off the grid add nothing; the places
// reached are those a reset clears and a copy takes.
TEST(LignesValeurs, CoursGenantsAjoutesEnsembleCommeUnAUn) {
  using TListe = std::vector<std::pair<std::uint32_t, TMotSemaines>>;
  struct TAjout {
    std::uint32_t Place;
    std::vector<std::uint32_t> Cours;
    TMotSemaines Semaines;
  };
  const std::vector<TAjout> ajouts = {
      {3, {7}, MotSemaine(2)},          {3, {9, 7, 4}, MotSemaine(5)},  {3, {4, 4, 11}, MotSemaine(6)},
      {0, {12, 12}, MotSemaine(1)},     {5, {8, 2}, 0},                 {6, {}, MotSemaine(3)},
      {8, {1, 2, 3}, MotSemaine(52)},   {9, {5}, MotSemaine(9)},        {3, {11, 9}, MotSemaine(7)},
      {0, {6, 12, 6}, MotSemaine(40)}};
  std::vector<TListe> attendu(9);
  for (const TAjout& a : ajouts) {
    if (a.Place >= 9 || a.Semaines == 0) continue;
    for (const std::uint32_t c : a.Cours) {
      TListe& l = attendu[a.Place];
      const auto it = std::ranges::find_if(l, [&](const auto& g) { return g.first == c; });
      if (it != l.end())
        it->second |= a.Semaines;
      else
        l.emplace_back(c, a.Semaines);
    }
  }
  const auto liste = [](const TGenantsPlaces& g, std::uint32_t p) {
    TListe r;
    for (const TGenantsPlaces::TGenant& x : g.DeLaPlace(p)) r.emplace_back(x.Cours, x.Semaines);
    return r;
  };
  TGenantsPlaces ensemble(9), unAUn(9), copie(9);
  for (int tour = 0; tour < 2; ++tour) {
    for (const TAjout& a : ajouts) {
      ensemble.AjouterTous(a.Place, a.Cours, a.Semaines);
      for (const std::uint32_t c : a.Cours) unAUn.Ajouter(a.Place, c, a.Semaines);
    }
    copie.Copier(ensemble);
    for (std::uint32_t p = 0; p < 9; ++p) {
      EXPECT_EQ(liste(ensemble, p), attendu[p]) << tour << " " << p;
      EXPECT_EQ(liste(unAUn, p), attendu[p]) << tour << " " << p;
      EXPECT_EQ(liste(copie, p), attendu[p]) << tour << " " << p;
    }
    ensemble.Vider();
    unAUn.Vider();
    for (std::uint32_t p = 0; p < 9; ++p) {
      EXPECT_TRUE(ensemble.DeLaPlace(p).empty()) << tour << " " << p;
      EXPECT_TRUE(unAUn.DeLaPlace(p).empty()) << tour << " " << p;
    }
  }
}

// A cause noted at a start after a reset, or after a copy of the place from values that do not
// hold it, holds only its new weeks; noted again before the next reset, it holds both. Each
// reset in turn notes the cause on other weeks of the same start.
TEST(LignesValeurs, CauseNoteeApresRemiseAZeroSansSesSemainesDAvant) {
  LignesValeursPlaces f(1, 8);
  TValeursPlaces& valeurs = f.Valeurs;
  TValeursPlaces source(valeurs, 0);
  const auto semainesDe = [](const TValeursPlaces& v, std::uint32_t place, std::uint32_t cause) {
    TMotSemaines r = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (v.Causes(w, place).Contient(cause)) r |= MotSemaine(w);
    return r;
  };
  const TMotSemaines tours[] = {MotSemaine(3) | MotSemaine(4), MotSemaine(5), MotSemaine(4) | MotSemaine(50)};
  for (const TMotSemaines w : tours) {
    valeurs.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
    valeurs.InterdireUnePlaceSurSemaines(w, 2, DiagOccupe, 1, false);
    EXPECT_EQ(semainesDe(valeurs, 2, DiagOccupe), w);
    EXPECT_TRUE(valeurs.CausesSurSemaines(2, w).Contient(DiagOccupe));
    EXPECT_FALSE(valeurs.CausesSurSemaines(2, MotAnnee & ~w).Contient(DiagOccupe));
    valeurs.InterdireUnePlaceSurSemaines(MotSemaine(7), 2, DiagOccupe, 1, false);
    EXPECT_EQ(semainesDe(valeurs, 2, DiagOccupe), w | MotSemaine(7));
  }
  // A copy of the place from values holding another cause there.
  source.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
  source.InterdireUnePlaceSurSemaines(MotSemaine(10), 2, DiagVoeuCours, 1, false);
  valeurs.CopierPlace(source, MotAnnee, 2);
  EXPECT_EQ(semainesDe(valeurs, 2, DiagOccupe), TMotSemaines{0});
  EXPECT_EQ(semainesDe(valeurs, 2, DiagVoeuCours), MotSemaine(10));
  valeurs.InterdireUnePlaceSurSemaines(MotSemaine(11), 2, DiagOccupe, 1, false);
  valeurs.InterdireUnePlaceSurSemaines(MotSemaine(12), 2, DiagVoeuCours, 1, false);
  EXPECT_EQ(semainesDe(valeurs, 2, DiagOccupe), MotSemaine(11));
  EXPECT_EQ(semainesDe(valeurs, 2, DiagVoeuCours), MotSemaine(10) | MotSemaine(12));
  // Values taken whole from the source, then a cause noted again.
  valeurs.Assigner(source);
  valeurs.InterdireUnePlaceSurSemaines(MotSemaine(13), 2, DiagOccupe, 1, false);
  EXPECT_EQ(semainesDe(valeurs, 2, DiagOccupe), MotSemaine(13));
  EXPECT_EQ(semainesDe(valeurs, 2, DiagVoeuCours), MotSemaine(10));
  // The source, reset and noted at another start, keeps no week of before.
  source.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
  source.InterdireUnePlaceSurSemaines(MotSemaine(20), 2, DiagVoeuCours, 1, false);
  EXPECT_EQ(semainesDe(source, 2, DiagVoeuCours), MotSemaine(20));
}
