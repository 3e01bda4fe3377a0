#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
TDimensionsGrille valeursGrille(std::uint32_t jours = 2, std::uint32_t pas = 10) {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(jours, pas, 2, d));
  return d;
}

struct ValeursFixture {
  TEtatEvaluation Etat;
  TDimensionsGrille Grille = valeursGrille();
  TContexteContraintes Contexte{Grille};
  TValeursPlaces Valeurs{Etat, Grille};
  TDiagnostics Diag{Grille.NombrePlaces, MotAnnee};
};
}  // namespace

TEST(ValeursPlacesGrille, DimensionsBornees) {
  TDimensionsGrille d;
  ASSERT_TRUE(DimensionsGrille(5, 20, 2, d));
  EXPECT_EQ(d.NombrePlaces, 100u);
  EXPECT_EQ(d.DernierePlace, 99u);
  EXPECT_EQ(d.MotsPlaces, 3u);
  EXPECT_EQ(d.MotsPlacesPlusUn, 4u);
  EXPECT_EQ(d.FacteursPas[0] * d.FacteursPas[1], 20u);
  std::string erreur;
  for (auto [jours, pas] : {std::pair{0u, 10u}, {8u, 10u}, {5u, 0u}, {5u, 257u}}) {
    EXPECT_FALSE(DimensionsGrille(jours, pas, 2, d, &erreur)) << jours << " " << pas;
    EXPECT_NE(erreur.find("hors des bornes"), std::string::npos);
  }
  EXPECT_TRUE(DimensionsGrille(7, 256, 4, d));
}

TEST(ValeursPlacesGrille, PremierEtDernierDebut) {
  ValeursFixture f;
  EXPECT_EQ(f.Valeurs.PremierDebut(12, 0), 12u);
  EXPECT_EQ(f.Valeurs.PremierDebut(12, 4), 10u);
  EXPECT_EQ(f.Valeurs.PremierDebut(17, 4), 14u);
  EXPECT_EQ(f.Valeurs.DernierDebut(12, 4), 12);
  EXPECT_EQ(f.Valeurs.DernierDebut(18, 4), 16);
  // Longer than the day: no start at all.
  EXPECT_LT(f.Valeurs.DernierDebut(3, 11), std::int64_t{f.Valeurs.PremierDebut(3, 11)});
}

// The day of a place is found without a division: day lengths from one step to the most a grid
// may have (powers of two, odd and even lengths), every place of a week of seven days and
// places far past the grid give the bounds of the division.
TEST(ValeursPlacesGrille, DebutsCommeLaDivisionPourChaqueLongueurDeJour) {
  TEtatEvaluation etat;
  for (const std::uint32_t pas : {1u, 2u, 3u, 7u, 10u, 12u, 13u, 48u, 64u, 100u, 129u, 255u, MaxPasParJour}) {
    TDimensionsGrille d;
    ASSERT_TRUE(DimensionsGrille(MaxJoursGrille, pas, 1, d));
    TValeursPlaces v{etat, d};
    std::vector<std::uint32_t> places;
    for (std::uint32_t p = 0; p < d.NombrePlaces + pas; ++p) places.push_back(p);
    const std::uint32_t loin = 0xFFFFFFFFu / pas;
    for (const std::uint32_t p : {loin - pas, loin - 1, loin, loin + 1, 0xFFFFFFFFu - pas, 0xFFFFFFFFu}) places.push_back(p);
    for (const std::uint32_t p : places)
      for (const std::uint32_t duree : {0u, 1u, 3u, pas}) {
        const std::uint32_t jour = pas * (p / pas);
        const std::uint32_t premier = duree == 0 ? p : p + 1 >= duree && p - duree + 1 > jour ? p - duree + 1 : jour;
        const std::int64_t dernier = std::min<std::int64_t>(p, std::int64_t{jour + pas} - duree);
        ASSERT_EQ(v.PremierDebut(p, duree), premier) << pas << " steps, place " << p << ", length " << duree;
        ASSERT_EQ(v.DernierDebut(p, duree), dernier) << pas << " steps, place " << p << ", length " << duree;
      }
  }
}

TEST(ValeursPlacesReinitialiser, FinDeJourneeHorsGrille) {
  for (std::uint32_t duree : {1u, 3u}) {
    ValeursFixture f;
    f.Contexte.Duree = duree;
    f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
    for (std::uint32_t p = 0; p < 20; ++p) {
      const bool refuse = duree == 3 && (p % 10 == 8 || p % 10 == 9);
      EXPECT_EQ(f.Valeurs.SemainesInterdites(p), refuse ? MotAnnee : 0) << p;
      EXPECT_EQ(f.Valeurs.Causes(7, p).Contient(DiagHorsGrille), refuse) << p;
      EXPECT_EQ(f.Diag.CausesDeLaPlace(MotAnnee, p, TableCours).Contient(DiagHorsGrille), refuse) << p;
      EXPECT_EQ(f.Diag.CausesDeLaPlace(MotAnnee, p, TableCoursSeul).Contient(DiagHorsGrille), refuse) << p;
      EXPECT_FALSE(f.Diag.CausesDeLaPlace(MotAnnee, p, TablePlages).Contient(DiagHorsGrille));
    }
  }
}

// The starts running off the day's end, refused by the reset with and without diagnostics, for
// lengths of two steps to more than a day and weeks with bits outside the year: every table
// (forbidden and refused weeks, the step's, the causes) is what the one-start refusal of each
// such start gives fresh values, nothing where the weeks hold none of the year; the starts are
// listed in the step and with causes, so that a new step and a further reset clear them.
TEST(ValeursPlacesReinitialiser, FinDeJourneeCommeLeRefusDebutParDebut) {
  const auto memes = [](const TValeursPlaces& a, const TValeursPlaces& b, std::uint32_t places) {
    for (std::uint32_t p = 0; p < places; ++p) {
      if (a.SemainesInterdites(p) != b.SemainesInterdites(p) || a.SemainesRefusees(p) != b.SemainesRefusees(p) ||
          a.SemainesInterditesEtape(p) != b.SemainesInterditesEtape(p) ||
          a.SemainesRefuseesEtape(p) != b.SemainesRefuseesEtape(p))
        return false;
      for (std::int32_t w = 0; w <= 55; ++w)
        if (a.Causes(w, p).Bits != b.Causes(w, p).Bits) return false;
    }
    return true;
  };
  const TMotSemaines semaines[] = {MotAnnee, MotSemaine(0) | MotSemaine(1) | MotSemaine(53) | (TMotSemaines{1} << 60),
                                   MotSemaine(0) | MotSemaine(54), MotSemaine(7) | MotSemaine(52)};
  for (const std::uint32_t duree : {2u, 3u, 10u, 11u, 25u})
    for (const TMotSemaines w : semaines)
      for (const bool avecDiagnostics : {false, true})
        for (const std::uint32_t ecrites : {1u, 20u}) {
          ValeursFixture f;
          const std::uint32_t places = f.Grille.NombrePlaces, pj = f.Grille.PlacesParJour;
          f.Contexte.Duree = duree;
          // Written before the reset (one start, or the whole grid), so that it clears what it
          // must before refusing.
          f.Valeurs.InterdireSuitePlacesSurSemaines(MotSemaine(4), 20 - ecrites, 19, DiagOccupe, 0);
          f.Valeurs.Reinitialiser(&f.Contexte, avecDiagnostics ? &f.Diag : nullptr, true, w);
          TContexteContraintes unPas{f.Grille};
          unPas.Duree = 1;
          TValeursPlaces attendues(f.Etat, f.Grille), neuves(f.Etat, f.Grille);
          attendues.Reinitialiser(&unPas, nullptr, true, w);
          neuves.Reinitialiser(&unPas, nullptr, true, w);
          for (std::uint32_t s = 0; s < places; ++s)
            if (s % pj + duree > pj) attendues.InterdireUnePlaceSurSemaines(w, s, DiagHorsGrille, 0, false);
          const std::string ou = std::to_string(duree) + " " + std::to_string(w) + " " + std::to_string(avecDiagnostics) +
                                 " " + std::to_string(ecrites);
          EXPECT_TRUE(memes(f.Valeurs, attendues, places)) << ou;
          f.Valeurs.ReinitialiserEtape();
          attendues.ReinitialiserEtape();
          EXPECT_TRUE(memes(f.Valeurs, attendues, places)) << ou;
          f.Valeurs.Reinitialiser(&unPas, nullptr, true, w);
          EXPECT_TRUE(memes(f.Valeurs, neuves, places)) << ou;
        }
}

TEST(ValeursPlacesRefus, PlageRefuseLesDebutsQuiLaCouvrent) {
  ValeursFixture f;
  const TMotSemaines w = MotSemaine(4) | MotSemaine(9);
  EXPECT_EQ(f.Valeurs.InterdireDebutsSurSemaines(w, 12, 13, 3, nullptr, {}, DiagOccupe, 1, true), w);
  for (std::uint32_t s = 0; s < 20; ++s) {
    const bool attendu = s >= 10 && s <= 13;
    EXPECT_EQ(f.Valeurs.Causes(4, s).Contient(DiagOccupe), attendu) << s;
    EXPECT_EQ((f.Valeurs.SemainesInterdites(s) & w) == w, attendu) << s;
  }
  // The single-week form refuses the same starts.
  ValeursFixture g;
  EXPECT_TRUE(g.Valeurs.InterdireDebuts(4, 12, 13, 3, nullptr, {}, DiagOccupe, 1, true));
  for (std::uint32_t s = 0; s < 20; ++s) EXPECT_EQ(!g.Valeurs.EstLibre(4, s), s >= 10 && s <= 13) << s;
}

TEST(ValeursPlacesRefus, CausesHorsTableEtBloqueurs) {
  ValeursFixture f;
  f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
  // Cause 0 refuses nothing.
  EXPECT_FALSE(f.Valeurs.InterdireUnePlace(3, 5, DiagAucun, 0, true));
  EXPECT_TRUE(f.Valeurs.EstLibre(3, 5));
  // A cause of 64 or more refuses without setting any cause bit or reaching a table.
  EXPECT_TRUE(f.Valeurs.InterdireUnePlace(3, 5, 64, 0, false));
  EXPECT_FALSE(f.Valeurs.EstLibre(3, 5));
  EXPECT_TRUE(f.Valeurs.Causes(3, 5).EstVide());
  EXPECT_TRUE(f.Diag.CausesDeLaPlace(MotAnnee, 5, TableCours).EstVide());
  // One course in the way is named alone; two together.
  const std::uint32_t un[] = {7}, deux[] = {7, 9};
  f.Valeurs.InterdireUnePlace(2, 6, DiagOccupe, 1, false, un);
  f.Valeurs.InterdireUnePlace(2, 6, DiagOccupe, 1, false, deux);
  std::vector<std::uint32_t> cours;
  f.Valeurs.Genants().DeLaSemaine(6, 2, cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{7}));
  f.Valeurs.GenantsCollectifs().DeLaSemaine(6, 2, cours);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{7, 9}));
  // 40 and 41 never together.
  f.Valeurs.InterdireUnePlace(1, 8, DiagDemiPensionMaximaDepasses, 0, false);
  f.Valeurs.InterdireUnePlace(2, 8, DiagDemiPensionPasDeService, 0, false);
  const TypeDiagnostics c = f.Valeurs.CausesSurSemaines(8, MotSemaine(1) | MotSemaine(2));
  EXPECT_TRUE(c.Contient(DiagDemiPensionPasDeService));
  EXPECT_FALSE(c.Contient(DiagDemiPensionMaximaDepasses));
  EXPECT_TRUE(f.Valeurs.CausesSurSemaines(8, MotSemaine(1)).Contient(DiagDemiPensionMaximaDepasses));
}

// The reading among some causes answers what the whole reading answers among them: 40 drops
// 41 over the weeks asked even when 40 is not among the causes asked for.
TEST(ValeursPlacesRefus, CausesParmiCellesDemandees) {
  ValeursFixture f;
  TMotSemaines impaires = 0;
  for (std::int32_t s = 1; s <= 52; s += 2) impaires |= MotSemaine(s);
  f.Valeurs.InterdirePlaceSurSemaines(MotAnnee, 3, DiagDemiPensionMaximaDepasses, 0, nullptr);
  f.Valeurs.InterdirePlaceSurSemaines(impaires, 3, DiagDemiPensionPasDeService, 0, nullptr);
  f.Valeurs.InterdirePlace(52, 3, DiagHorsGrille, 0, nullptr);
  f.Valeurs.InterdirePlace(4, 3, DiagOccupe, 0, nullptr);
  const TypeDiagnostics parmi[] = {TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}),
                                   TypeDiagnostics::De({DiagDemiPensionPasDeService}),
                                   TypeDiagnostics::De({DiagHorsGrille, DiagRecreation}),
                                   TypeDiagnostics::De({DiagOccupe, DiagDemiPensionMaximaDepasses}), TypeDiagnostics{},
                                   TypeDiagnostics{~std::uint64_t{0}}};
  for (const TMotSemaines w : {MotAnnee, impaires, MotAnnee & ~impaires, MotSemaine(52), MotSemaine(4) | MotSemaine(5)})
    for (std::uint32_t place : {2u, 3u, 20u})
      for (const TypeDiagnostics& c : parmi)
        EXPECT_EQ(f.Valeurs.CausesSurSemaines(place, w, c), f.Valeurs.CausesSurSemaines(place, w) & c)
            << "weeks " << w << " place " << place << " causes " << c.Bits;
  EXPECT_TRUE(f.Valeurs.CausesSurSemaines(3, MotAnnee & ~impaires, TypeDiagnostics::De({DiagDemiPensionMaximaDepasses}))
                  .Contient(DiagDemiPensionMaximaDepasses));
  EXPECT_TRUE(f.Valeurs.CausesSurSemaines(3, MotAnnee, TypeDiagnostics::De({DiagDemiPensionMaximaDepasses})).EstVide());
}

// Each start's causes kept apart from its neighbours' and from its other causes, whoever wrote
// them: refusals of one start, runs of starts, walks of a day's starts (filtered or not), the
// reset's starts off the day's end, a place copied and values assigned, with causes 1 to 63
// (and past 63, which note nothing), on grids of fewer and of more places than there are
// causes. After each writing every start answers, week by week, the causes of a table that
// keeps 64 week sets for each start, each writer noting what it refused there.
TEST(ValeursPlacesRefus, CausesDeChaqueDebutQuelQueSoitLEcrivain) {
  for (const auto& [jours, pas] : {std::pair{2u, 10u}, std::pair{7u, 20u}}) {
    const TDimensionsGrille grille = valeursGrille(jours, pas);
    const std::uint32_t places = grille.NombrePlaces, pj = grille.PlacesParJour;
    TEtatEvaluation etat;
    TContexteContraintes contexte{grille};
    TValeursPlaces valeurs(etat, grille), source(etat, grille);
    using TTable = std::vector<std::array<TMotSemaines, 64>>;
    TTable attendues(places), attenduesSource(places);
    std::mt19937 alea(jours * 100 + pas);
    const auto noter = [](TTable& t, std::uint32_t s, std::uint32_t cause, TMotSemaines w) {
      if (cause <= 63) t[s][cause] |= w & MotAnnee;
    };
    const auto reinitialiser = [&](TValeursPlaces& v, TTable& t, std::uint32_t duree, TMotSemaines w) {
      contexte.Duree = duree;
      v.Reinitialiser(&contexte, nullptr, true, w);
      t.assign(places, {});
      for (std::uint32_t s = 0; s < places; ++s)
        if (duree > 1 && s % pj + duree > pj) noter(t, s, DiagHorsGrille, w);
    };
    for (int tour = 0; tour < 600; ++tour) {
      const std::uint32_t cause = alea() % 12 == 0 ? 64 + alea() % 2 : (alea() % 8 == 0 ? 63 : 1 + alea() % 62);
      const TMotSemaines w = alea() % 3 == 0 ? MotAnnee : (TMotSemaines{alea()} << (alea() % 24)) | MotSemaine(0);
      const bool dansSource = alea() % 4 == 0;
      TValeursPlaces& v = dansSource ? source : valeurs;
      TTable& t = dansSource ? attenduesSource : attendues;
      const std::uint32_t p = alea() % places;
      switch (alea() % 9) {
        case 0:
          v.InterdireUnePlaceSurSemaines(w, p, cause, 0, false);
          noter(t, p, cause, w);
          break;
        case 1:
        case 2: {
          const std::uint32_t dernier = p + alea() % (alea() % 4 == 0 ? places + 5 : 12);
          v.InterdireSuitePlacesSurSemaines(w, p, dernier, cause, 0);
          for (std::uint32_t s = p; s <= dernier && s < places; ++s) noter(t, s, cause, w);
          break;
        }
        case 3:
        case 4: {
          // A walk within p's day, its filter taking some weeks off some starts.
          const std::uint32_t b = grille.DebutJour(p), q = p + alea() % (grille.FinJour(p) - p);
          const std::uint32_t duree = alea() % 4;
          std::vector<TMotSemaines> filtre;
          if (alea() % 2 == 0)
            for (std::uint32_t i = 0; i < pj; ++i) filtre.push_back(alea() % 3 == 0 ? TMotSemaines{alea()} << 1 : 0);
          v.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, filtre, cause, 0, false);
          for (std::int64_t s = v.PremierDebut(p, duree); s <= v.DernierDebut(q, duree); ++s)
            noter(t, static_cast<std::uint32_t>(s), cause,
                  w & ~(filtre.empty() ? 0 : filtre[static_cast<std::size_t>(s) - b]));
          break;
        }
        case 5:
          valeurs.CopierPlace(source, w, p);
          attendues[p] = attenduesSource[p];
          break;
        case 6:
          if (alea() % 4 == 0) {
            valeurs.Assigner(source);
            attendues = attenduesSource;
          }
          break;
        default:
          reinitialiser(v, t, alea() % 4, w);
      }
      const std::string ou = std::to_string(places) + " places, turn " + std::to_string(tour);
      for (std::uint32_t s = 0; s < places; ++s) {
        std::array<std::uint64_t, 53> causes{};
        for (std::uint32_t c = 0; c < 64; ++c)
          for (TMotSemaines m = attendues[s][c]; m != 0; m &= m - 1)
            causes[static_cast<std::size_t>(std::countr_zero(m))] |= std::uint64_t{1} << c;
        for (std::int32_t semaine = 1; semaine <= 52; ++semaine)
          ASSERT_EQ(valeurs.Causes(semaine, s).Bits, causes[static_cast<std::size_t>(semaine)])
              << ou << ", start " << s << ", week " << semaine;
      }
    }
  }
}

TEST(ValeursPlacesRefus, SemainesAuDelaDe52Ignorees) {
  ValeursFixture f;
  const TMotSemaines toutes = MotDomaineComplet & ~TMotSemaines{1};  // weeks 1 to 55
  EXPECT_EQ(f.Valeurs.InterdirePlaceSurSemaines(toutes, 4, DiagOccupe, 0, nullptr), MotAnnee);
  EXPECT_EQ(f.Valeurs.SemainesInterdites(4), MotAnnee);
  f.Valeurs.InterdirePlace(53, 5, DiagOccupe, 0, nullptr);
  EXPECT_EQ(f.Valeurs.SemainesInterdites(5), 0u);
  f.Valeurs.AjouterValeurSurSemaines(toutes, 19, 3);
  EXPECT_EQ(f.Valeurs.Valeur(52, 19), 3);
  EXPECT_EQ(f.Valeurs.MinimumSurSemaines(toutes, 19), 3);
  EXPECT_TRUE(f.Valeurs.CausesSurSemaines(4, toutes).Contient(DiagOccupe));
}

TEST(ValeursPlacesValeurs, AdditionSatureeEtExtremes) {
  struct {
    std::int32_t Valeur, Montant, Attendu;
  } const cas[] = {{2147483645, 5, 2147483647}, {-2147483644, -5, -2147483646}, {-2147483647, 9, -2147483647},
                   {-2147483647, -9, -2147483647}, {12, 0, 12},                  {4, -6, -2}};
  ValeursFixture f;
  for (const auto& c : cas) {
    f.Valeurs.SetValeur(1, 0, c.Valeur);
    f.Valeurs.AjouterValeur(1, 0, c.Montant);
    EXPECT_EQ(f.Valeurs.Valeur(1, 0), c.Attendu) << c.Valeur << " + " << c.Montant;
  }
  EXPECT_EQ(f.Valeurs.MinimumSurSemaines(0, 0), 2147483647);
  f.Valeurs.Initialiser(MotSemaine(1) | MotSemaine(2) | MotSemaine(3), 2, 5);
  f.Valeurs.SetValeur(2, 2, -2147483647);
  f.Valeurs.SetValeur(3, 2, -2147483648);
  EXPECT_EQ(f.Valeurs.MinimumSurSemaines(MotAnnee, 2), -2147483647);  // stops at the frozen value
  f.Valeurs.SetValeur(1, 3, 2147483647);
  EXPECT_EQ(f.Valeurs.MaximumSurSemaines(MotAnnee, 3), 2147483647);
  // ValeurSurSemaines sets the other weeks to 0.
  f.Valeurs.ValeurSurSemaines(6, MotSemaine(5));
  EXPECT_EQ(f.Valeurs.Valeur(5, 11), 6);
  EXPECT_EQ(f.Valeurs.Valeur(1, 2), 0);
}

// A line consumed over a set of weeks, the whole year or the year less a few weeks (the last
// one among them), holds week by week the saturating sums on the weeks of the set and its
// values elsewhere, whether every week's difference is exact or one week is at an edge of the
// 32-bit values (frozen, lowest, a negative or the lowest amount), in the set or out of it, at
// the start, inside or at the end of the year; the weeks answered are those of the set left
// below 1.
TEST(ValeursPlacesValeurs, ConsommationDUneLigneSurSemaines) {
  constexpr std::int32_t plusPetit = -2147483647 - 1;
  struct {
    std::int32_t Valeur, Montant;
  } const bords[] = {{3, 1}, {ValeurFigee, 4}, {5, -3}, {plusPetit, 0}, {2, plusPetit}, {-9, 2147483647}};
  const TMotSemaines horsAnnee = MotSemaine(18) | MotSemaine(20) | MotSemaine(52);
  for (const TMotSemaines semaines : {MotAnnee, MotAnnee & ~horsAnnee})
    for (const auto& bord : bords)
      for (const std::size_t semaine : {0u, 17u, 51u}) {
        std::array<std::int32_t, 52> ligne{}, montants{}, attendu{};
        for (std::size_t i = 0; i < 52; ++i) {
          ligne[i] = static_cast<std::int32_t>(i % 7) - 2;
          montants[i] = static_cast<std::int32_t>(i % 3);
        }
        ligne[semaine] = bord.Valeur;
        montants[semaine] = bord.Montant;
        TMotSemaines basses = 0;
        for (std::size_t i = 0; i < 52; ++i) {
          const auto w = static_cast<std::int32_t>(i + 1);
          attendu[i] = !MotContient(semaines, w) ? ligne[i]
                                                 : AjouterSature(ligne[i], montants[i] == plusPetit ? ValeurMaximale
                                                                                                    : -montants[i]);
          if (MotContient(semaines, w) && attendu[i] < 1) basses |= MotSemaine(w);
        }
        const std::string cas =
            std::to_string(bord.Valeur) + " " + std::to_string(bord.Montant) + " " + std::to_string(semaine);
        EXPECT_EQ(ConsommerLigneSurSemaines(ligne.data(), montants.data(), semaines), basses) << cas;
        EXPECT_EQ(ligne, attendu) << cas;
      }
}

// An amount added to a place over a set of weeks, whatever its sign and size, gives week by
// week the saturating sum on the weeks of the set, with values at each edge (frozen, lowest,
// near the maximum or the minimum) in the set or out of it; the other weeks keep their values.
TEST(ValeursPlacesValeurs, AdditionSurSemainesCommeSemaineParSemaine) {
  constexpr std::int32_t plusPetit = -2147483647 - 1;
  const std::int32_t bords[] = {ValeurFigee, plusPetit, ValeurMaximale, ValeurMaximale - 3, ValeurMinimale, -2147483640};
  ValeursFixture f;
  for (const TMotSemaines semaines : {MotAnnee, MotAnnee & ~(MotSemaine(1) | MotSemaine(30) | MotSemaine(31))})
    for (const std::int32_t montant : {1, 5, -4, 2147483647, plusPetit})
      for (const std::size_t semaine : {0u, 29u, 51u})
        for (const std::int32_t bord : bords) {
          std::array<std::int32_t, 52> attendu{};
          for (std::int32_t w = 1; w <= 52; ++w) {
            const auto i = static_cast<std::size_t>(w - 1);
            const std::int32_t v = i == semaine ? bord : static_cast<std::int32_t>(i % 9) - 4;
            f.Valeurs.SetValeur(w, 7, v);
            attendu[i] = MotContient(semaines, w) ? AjouterSature(v, montant) : v;
          }
          f.Valeurs.AjouterValeurSurSemaines(semaines, 7, montant);
          for (std::int32_t w = 1; w <= 52; ++w)
            EXPECT_EQ(f.Valeurs.Valeur(w, 7), attendu[static_cast<std::size_t>(w - 1)])
                << montant << " " << semaine << " " << bord << " week " << w;
        }
}

// Additions one after another on a place emptied, each within its bound or going past it (near
// the maximum, near the minimum, on a frozen week, from a value set near an edge): after each,
// the line holds week by week the saturating sums of every addition so far on the set's weeks.
TEST(ValeursPlacesValeurs, AdditionsSuccessivesCommeLesSommesSaturees) {
  struct {
    std::int32_t Semaine, Depart;  // a week set first (0 for none) and its value
    std::vector<std::int32_t> Montants;
  } const suites[] = {
      {0, 0, {1000000000, 1000000000, 1000000000, 5, -2000000000, -2000000000, -2000000000, 3}},
      {0, 0, {-1073741824, -1073741823, -1, -1, 7, 2147483647, 2147483647}},
      {9, ValeurFigee, {6, 1000000000, -2000000000, -5, 4}},
      {52, ValeurMaximale - 2, {1, 1, 1, -1, 2, -2147483647 - 1, 3}},
      {1, ValeurMinimale + 1, {-1, -1, 1, 2147483646, 1}},
  };
  const TMotSemaines partie = MotAnnee & ~(MotSemaine(1) | MotSemaine(9) | MotSemaine(30) | MotSemaine(52));
  for (const TMotSemaines semaines : {MotAnnee, partie})
    for (const auto& suite : suites) {
      ValeursFixture f;
      std::array<std::int32_t, 52> attendu{};
      if (suite.Semaine != 0) {
        f.Valeurs.SetValeur(suite.Semaine, 3, suite.Depart);
        attendu[static_cast<std::size_t>(suite.Semaine - 1)] = suite.Depart;
      }
      for (std::size_t k = 0; k < suite.Montants.size(); ++k) {
        const std::int32_t montant = suite.Montants[k];
        f.Valeurs.AjouterValeurSurSemaines(semaines, 3, montant);
        for (std::int32_t w = 1; w <= 52; ++w) {
          std::int32_t& v = attendu[static_cast<std::size_t>(w - 1)];
          if (MotContient(semaines, w)) v = AjouterSature(v, montant);
          ASSERT_EQ(f.Valeurs.Valeur(w, 3), v) << suite.Depart << " addition " << k << " week " << w;
        }
      }
    }
}

// A value added over a run of starts without mask or filter, against the same value added start
// by start: on lines of 0s, on lines already written (within their bound, near the maximum, near
// the minimum, frozen weeks), over part of the year or weeks outside it, for runs clipped by the
// day's end, the course's length and the grid's end, amounts of 0 and at the edges; the values
// of every place, the places a reset clears and the diagnostics noted are the same.
TEST(ValeursPlacesValeurs, AdditionSurUneSuiteDeDebutsCommeDebutParDebut) {
  constexpr std::int32_t plusPetit = -2147483647 - 1;
  struct TCas {
    std::uint32_t P, Q, Duree;
  };
  // Two days of 10 steps: places 0 to 19.
  const TCas cas[] = {{0, 9, 0}, {3, 7, 0}, {12, 12, 0}, {5, 14, 0}, {2, 9, 3}, {11, 19, 4}, {15, 25, 0}, {8, 8, 2}};
  const TMotSemaines partie = MotAnnee & ~(MotSemaine(1) | MotSemaine(9) | MotSemaine(30) | MotSemaine(52));
  const TMotSemaines horsAnnee = MotSemaine(4) | (TMotSemaines{1} << 0) | (TMotSemaines{1} << 60);
  // What the lines hold before: nothing, small values everywhere, edges on a few places.
  const auto preparer = [](TValeursPlaces& v, int forme) {
    if (forme == 0) return;
    for (std::uint32_t p = 0; p < v.NombrePlaces(); p += forme == 1 ? 1 : 3)
      v.AjouterValeurSemaines(MotAnnee, p, static_cast<std::int32_t>(p % 5) - 2, DiagAucun, 0);
    if (forme == 2) {
      v.SetValeur(9, 4, ValeurFigee);
      v.SetValeur(30, 5, ValeurMaximale - 3);
      v.SetValeur(52, 6, ValeurMinimale + 1);
      v.AjouterValeurSemaines(MotAnnee, 7, 2147483000, DiagAucun, 0);
    }
  };
  bool diagnostique = false;
  // With diagnostics noted, and without (the run then written in one pass of the lines).
  for (const bool avecDiagnostics : {true, false})
    for (const TCas& c : cas)
      for (const TMotSemaines semaines : {MotAnnee, partie, horsAnnee, TMotSemaines{0}})
        for (const std::int32_t montant : {6, -9, 0, 2147483647, plusPetit})
          for (int forme = 0; forme < 3; ++forme) {
            ValeursFixture suite, unParUn;
            suite.Valeurs.Reinitialiser(&suite.Contexte, avecDiagnostics ? &suite.Diag : nullptr, true, MotAnnee);
            unParUn.Valeurs.Reinitialiser(&unParUn.Contexte, avecDiagnostics ? &unParUn.Diag : nullptr, true,
                                          MotAnnee);
            preparer(suite.Valeurs, forme);
            preparer(unParUn.Valeurs, forme);
            // Twice, so that the second addition finds the lines the first wrote.
            for (int fois = 0; fois < 2; ++fois) {
              suite.Valeurs.AjouterValeurDebutsSurSemaines(semaines, c.P, c.Q, c.Duree, nullptr, montant, {},
                                                           DiagPicOccupation, 1);
              const std::int64_t fin = unParUn.Valeurs.DernierDebut(c.Q, c.Duree);
              if (semaines != 0)
                for (std::uint32_t s = unParUn.Valeurs.PremierDebut(c.P, c.Duree); std::int64_t{s} <= fin; ++s)
                  unParUn.Valeurs.AjouterValeurSemaines(semaines, s, montant, DiagPicOccupation, 1);
            }
            const std::string nom = std::to_string(c.P) + "-" + std::to_string(c.Q) + "/" + std::to_string(c.Duree) +
                                    " " + std::to_string(montant) + " forme " + std::to_string(forme) +
                                    (avecDiagnostics ? "" : " sans diagnostics");
            for (std::uint32_t p = 0; p < suite.Valeurs.NombrePlaces(); ++p) {
              for (std::int32_t w = 1; w <= 52; ++w)
                ASSERT_EQ(suite.Valeurs.Valeur(w, p), unParUn.Valeurs.Valeur(w, p))
                    << nom << " place " << p << " week " << w;
              for (std::uint32_t table : {TableCours, TablePlages, TableCoursSeul})
                ASSERT_EQ(suite.Diag.CausesDeLaPlace(MotAnnee, p, table),
                          unParUn.Diag.CausesDeLaPlace(MotAnnee, p, table))
                    << nom << " " << p;
              ASSERT_EQ(suite.Diag.CausesDesRessources(MotAnnee, p), unParUn.Diag.CausesDesRessources(MotAnnee, p))
                  << nom << " " << p;
              diagnostique = diagnostique || !suite.Diag.CausesDeLaPlace(MotAnnee, p, TableCours).EstVide() ||
                             !suite.Diag.CausesDesRessources(MotAnnee, p).EstVide();
            }
            // A reset clears every place either wrote, and an addition after it finds lines of 0s.
            suite.Valeurs.Reinitialiser(&suite.Contexte, avecDiagnostics ? &suite.Diag : nullptr, true, MotAnnee);
            for (std::uint32_t p = 0; p < suite.Valeurs.NombrePlaces(); ++p)
              for (std::int32_t w = 1; w <= 52; ++w) ASSERT_EQ(suite.Valeurs.Valeur(w, p), 0) << nom << " " << p;
            suite.Valeurs.AjouterValeurDebutsSurSemaines(MotAnnee, 0, 19, 0, nullptr, 3, {}, DiagAucun, 0);
            for (std::uint32_t p = 0; p < suite.Valeurs.NombrePlaces(); ++p)
              ASSERT_EQ(suite.Valeurs.Valeur(40, p), 3) << nom;
          }
  EXPECT_TRUE(diagnostique);
}

// The minimum of a place over a set of weeks: the smallest value of the set's weeks, the
// first week met at the frozen value or below answered as it stands, the maximum for no week;
// with the edge week in the set or out of it.
TEST(ValeursPlacesValeurs, MinimumSurSemainesCommeLaMarche) {
  constexpr std::int32_t plusPetit = -2147483647 - 1;
  const auto marche = [](const std::array<std::int32_t, 52>& ligne, TMotSemaines semaines) {
    std::int32_t m = ValeurMaximale;
    for (std::int32_t w = 1; w <= 52; ++w) {
      if (!MotContient(semaines, w)) continue;
      const std::int32_t v = ligne[static_cast<std::size_t>(w - 1)];
      if (v <= ValeurFigee) return v;
      m = std::min(m, v);
    }
    return m;
  };
  ValeursFixture f;
  const TMotSemaines sansQuelques = MotAnnee & ~(MotSemaine(9) | MotSemaine(40) | MotSemaine(52));
  for (const TMotSemaines semaines : {MotAnnee, sansQuelques, MotSemaine(40), TMotSemaines{0}})
    for (const std::int32_t bord : {-3, ValeurMinimale, ValeurFigee, plusPetit, ValeurMaximale})
      for (const std::size_t semaine : {8u, 39u, 51u}) {
        std::array<std::int32_t, 52> ligne{};
        for (std::size_t i = 0; i < 52; ++i) ligne[i] = static_cast<std::int32_t>((i * 7) % 11) + 2;
        ligne[semaine] = bord;
        // A second edge later in the year: the first one met is answered.
        if (bord <= ValeurFigee) ligne[45] = bord == ValeurFigee ? plusPetit : ValeurFigee;
        for (std::int32_t w = 1; w <= 52; ++w) f.Valeurs.SetValeur(w, 6, ligne[static_cast<std::size_t>(w - 1)]);
        EXPECT_EQ(f.Valeurs.MinimumSurSemaines(semaines, 6), marche(ligne, semaines)) << bord << " " << semaine;
      }
}

TEST(ValeursPlacesValeurs, MeilleurDomaine) {
  ValeursFixture f;
  const TMotSemaines q1 = MotSemaine(1) | MotSemaine(3), q2 = MotSemaine(2) | MotSemaine(4);
  const std::array<TMotSemaines, 3> freq{q1 | q2, q1, q2};
  // Place 0: week 2 refused -> the first fortnight alone is free; without fortnights the free weeks.
  f.Valeurs.InterdirePlace(2, 0, DiagOccupe, 0, nullptr);
  EXPECT_EQ(f.Valeurs.MeilleurDomaineLibre(0, q1 | q2, true, freq, false), q1);
  EXPECT_EQ(f.Valeurs.MeilleurDomaineLibre(0, q1 | q2, false, freq, false), q1 | MotSemaine(4));
  // Weeks 1 and 2 refused: no fortnight alone; the free weeks of the place.
  f.Valeurs.InterdirePlace(1, 0, DiagOccupe, 0, nullptr);
  EXPECT_EQ(f.Valeurs.MeilleurDomaineLibre(0, q1 | q2, true, freq, false), MotSemaine(3) | MotSemaine(4));
  // Another place entirely free wins the week search.
  EXPECT_EQ(f.Valeurs.MeilleurDomaine(q1 | q2, true, freq, false), q1 | q2);
}

TEST(ValeursPlacesValeurs, CopierPlaceEtAssigner) {
  ValeursFixture f;
  TValeursPlaces source(f.Etat, f.Grille);
  source.Initialiser(MotAnnee, 3, 8);
  source.InterdirePlace(5, 3, DiagOccupe, 0, nullptr);
  f.Valeurs.InterdirePlace(6, 3, DiagVoeuCours, 0, nullptr);
  f.Valeurs.CopierPlace(source, MotSemaine(5), 3);
  EXPECT_EQ(f.Valeurs.SemainesInterdites(3), MotSemaine(5) | MotSemaine(6));
  EXPECT_EQ(f.Valeurs.Valeur(5, 3), 8);
  EXPECT_TRUE(f.Valeurs.Causes(5, 3).Contient(DiagOccupe));
  EXPECT_FALSE(f.Valeurs.Causes(6, 3).Contient(DiagVoeuCours));  // the causes come whole from the source
  TValeursPlaces copie(f.Valeurs, 0);
  copie.Assigner(source);
  EXPECT_EQ(copie.SemainesInterdites(3), MotSemaine(5));
  EXPECT_EQ(copie.Valeur(9, 3), 8);
}

// A reset clears only the causes rows written since the one before: causes written by a
// refusal, by a place copied from other values, or taken whole from them by an assignment, are
// all gone after it, and a second reset finds nothing left.
TEST(ValeursPlacesReinitialiser, OublieLesCausesDeChaqueEcriture) {
  ValeursFixture f;
  TValeursPlaces source(f.Etat, f.Grille);
  source.InterdirePlace(5, 3, DiagOccupe, 0, nullptr);
  source.InterdirePlaceSurSemaines(MotAnnee, 17, DiagVoeuCours, 0, nullptr);
  const auto sansCauses = [](const TValeursPlaces& v) {
    for (std::uint32_t p = 0; p < 20; ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        if (!v.Causes(w, p).EstVide()) return false;
    return true;
  };
  f.Valeurs.InterdirePlace(6, 12, DiagOccupe, 0, nullptr);
  f.Valeurs.CopierPlace(source, MotSemaine(5), 3);
  ASSERT_TRUE(f.Valeurs.Causes(5, 3).Contient(DiagOccupe));
  f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
  EXPECT_TRUE(sansCauses(f.Valeurs));
  f.Valeurs.Assigner(source);
  ASSERT_TRUE(f.Valeurs.Causes(30, 17).Contient(DiagVoeuCours));
  f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
  EXPECT_TRUE(sansCauses(f.Valeurs));
  f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
  EXPECT_TRUE(sansCauses(f.Valeurs));
  // The source's own rows are untouched by the copies' resets.
  EXPECT_TRUE(source.Causes(5, 3).Contient(DiagOccupe));
}

// Whether many starts or few were refused since the reset before (the causes' tables then
// cleared whole or start by start), a reset leaves the values as fresh ones: after each fill of
// the sequence, a reset and a small second fill (at starts the fill before also wrote) read
// the same weeks, causes and values as the second fill alone on fresh values, and a further
// reset reads as fresh values.
TEST(ValeursPlacesReinitialiser, CommeNeuvesApresPeuOuBeaucoupDeRefus) {
  const auto secondes = [](TValeursPlaces& v) {
    v.InterdirePlaceSurSemaines(MotSemaine(8), 4, DiagOccupe, 0, nullptr);
    v.AjouterValeurSemaine(9, 4, 2, DiagAucun, 0);
  };
  const auto memes = [](const TValeursPlaces& a, const TValeursPlaces& b) {
    for (std::uint32_t p = 0; p < 20; ++p) {
      if (a.SemainesInterdites(p) != b.SemainesInterdites(p) || a.SemainesRefusees(p) != b.SemainesRefusees(p))
        return false;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (a.Causes(w, p).Bits != b.Causes(w, p).Bits || a.Valeur(w, p) != b.Valeur(w, p)) return false;
    }
    return true;
  };
  const std::array<std::function<void(TValeursPlaces&)>, 4> remplissages = {
      [](TValeursPlaces& v) { v.InterdirePlace(5, 4, DiagVoeuCours, 0, nullptr); },
      [](TValeursPlaces& v) {
        v.InterdireSuitePlacesSurSemaines(MotAnnee, 2, 7, DiagVoeuCours, 0);
        v.InterdirePlaceSurSemaines(MotSemaine(8), 4, DiagOccupe, 0, nullptr);
      },
      [](TValeursPlaces& v) { v.InterdireSuitePlacesSurSemaines(MotSemaine(3), 0, 19, DiagOccupe, 0); },
      [](TValeursPlaces& v) {
        for (std::uint32_t p = 0; p < 20; p += 2) v.InterdirePlaceSurSemaines(MotAnnee, p, DiagVoeuCours, 0, nullptr);
        v.AjouterValeurSemaines(MotAnnee, 4, 7, DiagAucun, 0);
      },
  };
  for (std::size_t i = 0; i < remplissages.size(); ++i) {
    ValeursFixture f;
    TValeursPlaces neuves(f.Etat, f.Grille), attendues(f.Etat, f.Grille);
    secondes(attendues);
    remplissages[i](f.Valeurs);
    f.Valeurs.Reinitialiser(&f.Contexte, nullptr, false, MotAnnee);
    EXPECT_TRUE(memes(f.Valeurs, neuves)) << i;
    secondes(f.Valeurs);
    EXPECT_TRUE(memes(f.Valeurs, attendues)) << i;
    f.Valeurs.Reinitialiser(&f.Contexte, nullptr, false, MotAnnee);
    EXPECT_TRUE(memes(f.Valeurs, neuves)) << i;
  }
}

// A reset clears only the places whose values were written since the one before: values
// written by each writer (an addition in one week or over weeks, a line, a value, a place
// copied, a mutable line, values assigned whole from others, the whole grid at once) are all 0
// after it, a second reset finds nothing left, and a place written before a reset and again
// after it keeps only the new value.
TEST(ValeursPlacesReinitialiser, EffaceLesValeursDeChaqueEcriture) {
  ValeursFixture f;
  const auto sansValeurs = [](const TValeursPlaces& v) {
    for (std::uint32_t p = 0; p < v.NombrePlaces(); ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        if (v.Valeur(w, p) != 0) return false;
    return true;
  };
  const auto reinitialiser = [&] { f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee); };
  TValeursPlaces source(f.Etat, f.Grille);
  source.AjouterValeurSurSemaines(MotAnnee, 19, 4);
  std::array<std::int32_t, 52> ligne{};
  ligne.fill(6);
  const std::array<std::function<void()>, 7> ecritures = {
      [&] { f.Valeurs.AjouterValeurSemaine(7, 2, 3, DiagAucun, 0); },
      [&] { f.Valeurs.AjouterValeurSemaines(MotAnnee, 5, -2, DiagAucun, 0); },
      [&] { f.Valeurs.SetValeursLigne(MotSemaine(9) | MotSemaine(52), 11, ligne.data()); },
      [&] { f.Valeurs.SetValeur(52, 0, 1); },
      [&] { f.Valeurs.CopierPlace(source, MotAnnee, 19); },
      [&] { f.Valeurs.Ligne(13)[20] = 5; },
      [&] { f.Valeurs.Assigner(source); },
  };
  for (std::size_t i = 0; i < ecritures.size(); ++i) {
    ecritures[i]();
    ASSERT_FALSE(sansValeurs(f.Valeurs)) << i;
    reinitialiser();
    EXPECT_TRUE(sansValeurs(f.Valeurs)) << i;
  }
  for (const auto& ecrire : ecritures) ecrire();
  reinitialiser();
  EXPECT_TRUE(sansValeurs(f.Valeurs));
  f.Valeurs.ValeurSurSemaines(7, MotSemaine(1));
  reinitialiser();
  EXPECT_TRUE(sansValeurs(f.Valeurs));
  reinitialiser();
  EXPECT_TRUE(sansValeurs(f.Valeurs));
  f.Valeurs.AjouterValeurSemaine(3, 4, 5, DiagAucun, 0);
  reinitialiser();
  f.Valeurs.AjouterValeurSemaine(3, 4, 2, DiagAucun, 0);
  EXPECT_EQ(f.Valeurs.Valeur(3, 4), 2);
  // Values assigned from others leave the others' places to clear, not the own ones only.
  f.Valeurs.Assigner(source);
  reinitialiser();
  EXPECT_TRUE(sansValeurs(f.Valeurs));
  EXPECT_EQ(source.Valeur(30, 19), 4);
}

// A new step forgets the starts the previous step refused, and only those; the place values
// keep them.
TEST(ValeursPlacesRefus, EtapeOublieSesDebuts) {
  ValeursFixture f;
  f.Valeurs.Reinitialiser(&f.Contexte, &f.Diag, true, MotAnnee);
  const TMotSemaines w = MotSemaine(3) | MotSemaine(7);
  f.Valeurs.InterdirePlaceSurSemaines(w, 4, DiagOccupe, 0, nullptr);
  f.Valeurs.InterdirePlace(5, 11, DiagOccupe, 0, nullptr);
  EXPECT_EQ(f.Valeurs.SemainesInterditesEtape(4), w);
  EXPECT_EQ(f.Valeurs.SemainesRefuseesEtape(11), MotSemaine(5));
  f.Valeurs.ReinitialiserEtape();
  for (std::uint32_t p = 0; p < f.Grille.NombrePlaces; ++p) {
    EXPECT_EQ(f.Valeurs.SemainesInterditesEtape(p), 0u) << p;
    EXPECT_EQ(f.Valeurs.SemainesRefuseesEtape(p), 0u) << p;
  }
  EXPECT_EQ(f.Valeurs.SemainesInterdites(4), w);
  // The same start refused again in the next step is seen again, then forgotten with it.
  f.Valeurs.InterdirePlace(3, 4, DiagOccupe, 0, nullptr);
  EXPECT_EQ(f.Valeurs.SemainesInterditesEtape(4), MotSemaine(3));
  f.Valeurs.ReinitialiserEtape();
  EXPECT_EQ(f.Valeurs.SemainesInterditesEtape(4), 0u);
}

// A table's causes at a place: only those whose weeks meet the weeks asked, 40 drops 41, and
// emptying or replacing the place's causes leaves none of the old ones.
TEST(ValeursPlacesDiagnostic, CausesDeLaCaseParSemaines) {
  TDiagnostic t(10, MotAnnee);
  t.AjouterCause(MotSemaine(2), 4, DiagOccupe, 0, 0);
  t.AjouterCause(MotSemaine(9), 4, DiagPicOccupation, 0, 0);
  t.AjouterCause(MotSemaine(2), 4, DiagDemiPensionMaximaDepasses, 0, 0);
  EXPECT_EQ(t.CausesDeLaCase(MotSemaine(2), 4), TypeDiagnostics::De({DiagOccupe, DiagDemiPensionMaximaDepasses}));
  EXPECT_EQ(t.CausesDeLaCase(MotSemaine(9), 4), TypeDiagnostics::De({DiagPicOccupation}));
  EXPECT_TRUE(t.CausesDeLaCase(MotSemaine(5), 4).EstVide());
  t.AjouterCause(MotSemaine(2), 4, DiagDemiPensionPasDeService, 0, 0);
  EXPECT_EQ(t.CausesDeLaCase(MotSemaine(2), 4), TypeDiagnostics::De({DiagOccupe, DiagDemiPensionPasDeService}));
  t.RemplacerCauses(MotSemaine(2), 4, TypeDiagnostics::De({DiagRecreation}));
  EXPECT_EQ(t.CausesDeLaCase(MotAnnee, 4), TypeDiagnostics::De({DiagRecreation}));
  t.Vider();
  EXPECT_TRUE(t.CausesDeLaCase(MotAnnee, 4).EstVide());
  t.AjouterCause(MotSemaine(1), 4, DiagPicOccupation, 0, 0);
  EXPECT_EQ(t.CausesDeLaCase(MotAnnee, 4), TypeDiagnostics::De({DiagPicOccupation}));
}

// Round after round of writes through every writer (single refusals with courses in the way,
// runs, walks of starts of a length, additions, lines, values, places copied from other values,
// values assigned whole), each reset leaves every table as a fresh object's after the same
// reset: values, week sets, the step's sets, causes and courses in the way; and a small write
// after it reads the same on both, so that what a reset keeps of its record of written places
// (their marks and lists) leaves the next reset to clear what that write touched.
TEST(ValeursPlacesReinitialiser, CommeNeuvesApresChaqueEcritureSurPlusieursTours) {
  ValeursFixture f;
  f.Contexte.Duree = 2;
  TValeursPlaces source(f.Etat, f.Grille);
  const std::array<std::uint32_t, 2> deux = {41, 42};
  const std::array<std::uint32_t, 1> un = {43};
  const TypeArgsEtendus avecDeux{0, nullptr, 0, 0, deux};
  source.Initialiser(MotAnnee, 14, 9);
  source.InterdirePlaceSurSemaines(MotSemaine(12), 14, DiagVoeuCours, 0, &avecDeux);
  source.AjouterValeurSurSemaines(MotSemaine(2), 15, -3);
  const auto memes = [&](const TValeursPlaces& a, const TValeursPlaces& b) {
    for (std::uint32_t p = 0; p < f.Grille.NombrePlaces; ++p) {
      if (a.SemainesInterdites(p) != b.SemainesInterdites(p) || a.SemainesRefusees(p) != b.SemainesRefusees(p) ||
          a.SemainesInterditesEtape(p) != b.SemainesInterditesEtape(p) ||
          a.SemainesRefuseesEtape(p) != b.SemainesRefuseesEtape(p))
        return false;
      for (const bool collectifs : {false, true}) {
        const auto x = (collectifs ? a.GenantsCollectifs() : a.Genants()).DeLaPlace(p);
        const auto y = (collectifs ? b.GenantsCollectifs() : b.Genants()).DeLaPlace(p);
        if (!std::ranges::equal(x, y, [](const auto& l, const auto& r) {
              return l.Cours == r.Cours && l.Semaines == r.Semaines;
            }))
          return false;
      }
      for (std::int32_t w = 1; w <= 52; ++w)
        if (a.Causes(w, p).Bits != b.Causes(w, p).Bits || a.Valeur(w, p) != b.Valeur(w, p)) return false;
    }
    return true;
  };
  const auto ecritureApres = [&](TValeursPlaces& v) {
    v.InterdirePlace(20, 14, DiagOccupe, 0, nullptr);
    v.AjouterValeurSemaine(21, 15, 4, DiagAucun, 0);
    v.AjouterValeurSurSemaines(MotAnnee, 3, 1);
  };
  // Each round writes some places by one writer alone (the copy's places 14 and 15 by nothing
  // else), so that a place one writer leaves unrecorded stays written after the reset.
  const std::array<std::function<void(TValeursPlaces&)>, 5> tours = {
      [&](TValeursPlaces& v) {
        const TypeArgsEtendus avecUn{0, nullptr, 0, 0, un};
        v.InterdirePlace(5, 2, DiagOccupe, 0, &avecUn);
        v.InterdireSuitePlacesSurSemaines(MotSemaine(7) | MotSemaine(30), 4, 9, DiagVoeuCours, 0, deux);
        v.CopierPlace(source, MotAnnee, 14);
        v.CopierPlace(source, MotSemaine(2), 15);
      },
      [&](TValeursPlaces& v) {
        v.InterdireDebutsSurSemaines(MotAnnee, 11, 13, 3, nullptr, {}, DiagOccupe, 0, true, un);
        v.AjouterValeurSemaines(MotSemaine(4), 0, 6, DiagAucun, 0);
        v.CopierPlace(source, MotAnnee, 14);
        std::array<std::int32_t, 52> ligne{};
        ligne.fill(-5);
        v.SetValeursLigne(MotSemaine(1) | MotSemaine(52), 17, ligne.data());
      },
      [&](TValeursPlaces& v) {
        v.SetValeur(33, 19, 2);
        v.Ligne(8)[40] = 3;
        v.Initialiser(MotSemaine(6), 6, -1);
        v.CopierPlace(source, MotSemaine(2) | MotSemaine(3), 15);
        v.InterdireSuitePlacesSurSemaines(MotAnnee, 0, 19, 64, 0);
      },
      [&](TValeursPlaces& v) {
        v.Assigner(source);
        v.InterdirePlace(9, 1, DiagOccupe, 0, &avecDeux);
      },
      [&](TValeursPlaces& v) {
        v.ValeurSurSemaines(4, MotSemaine(5));
        v.CopierPlace(source, MotAnnee, 14);
        v.InterdireSuitePlacesSurSemaines(MotSemaine(3), 0, 19, DiagOccupe, 0, un);
      },
  };
  for (int passage = 0; passage < 2; ++passage)
    for (std::size_t i = 0; i < tours.size(); ++i) {
      tours[i](f.Valeurs);
      f.Valeurs.Reinitialiser(&f.Contexte, nullptr, false, MotAnnee);
      TValeursPlaces neuves(f.Etat, f.Grille);
      neuves.Reinitialiser(&f.Contexte, nullptr, false, MotAnnee);
      EXPECT_TRUE(memes(f.Valeurs, neuves)) << passage << ' ' << i;
      ecritureApres(f.Valeurs);
      ecritureApres(neuves);
      EXPECT_TRUE(memes(f.Valeurs, neuves)) << passage << ' ' << i;
    }
}

// The courses in the way of the runs of refused starts (through a run and through a walk, in a
// fresh step and after other refusals of the step, one course or several, runs up to and past
// the grid's last start, over places already holding up to seven courses), between resets and
// copies: each place lists the plain lists' courses, weeks and order, one course in the lists
// of single courses and several in the other, and a reset leaves no course anywhere.
TEST(ValeursPlacesRefus, CoursGenantsDesSuitesCommeDesListesSimples) {
  using TListes = std::vector<std::vector<std::pair<std::uint32_t, TMotSemaines>>>;
  ValeursFixture f;
  const std::uint32_t places = f.Grille.NombrePlaces;
  TValeursPlaces source(f.Etat, f.Grille);
  TListes seuls(places), ensemble(places), seulsSource(places), ensembleSource(places);
  const auto noter = [](TListes& l, std::uint32_t s, std::span<const std::uint32_t> cours, TMotSemaines w) {
    if (s >= l.size() || (w &= MotAnnee) == 0) return;
    for (const std::uint32_t c : cours) {
      const auto g = std::ranges::find(l[s], c, &std::pair<std::uint32_t, TMotSemaines>::first);
      if (g != l[s].end())
        g->second |= w;
      else
        l[s].emplace_back(c, w);
    }
  };
  const auto comparer = [&](const TGenantsPlaces& g, const TListes& l, const std::string& ou) {
    for (std::uint32_t p = 0; p < places; ++p) {
      std::vector<std::pair<std::uint32_t, TMotSemaines>> lus;
      for (const TGenantsPlaces::TGenant& x : g.DeLaPlace(p)) lus.emplace_back(x.Cours, x.Semaines);
      ASSERT_EQ(lus, l[p]) << ou << ", place " << p;
    }
  };
  std::mt19937 alea(4180);
  const std::uint32_t numeros[] = {1, 2, 3, 8, 9, 40, 700};
  for (int tour = 0; tour < 3000; ++tour) {
    const bool dansSource = alea() % 5 == 0;
    TValeursPlaces& v = dansSource ? source : f.Valeurs;
    TListes& s = dansSource ? seulsSource : seuls;
    TListes& e = dansSource ? ensembleSource : ensemble;
    std::vector<std::uint32_t> cours;
    const std::size_t nombre = alea() % 3 == 0 ? alea() % 4 : 1;
    for (std::size_t i = 0; i < nombre; ++i) cours.push_back(numeros[alea() % std::size(numeros)]);
    const TMotSemaines w = alea() % 2 == 0 ? MotAnnee : (TMotSemaines{alea()} << (alea() % 30)) | MotSemaine(0);
    const std::uint32_t p = alea() % places;
    TListes& l = cours.size() == 1 ? s : e;
    const std::uint32_t choix = alea() % 16;
    if (choix < 7) {
      const std::int64_t dernier = std::int64_t{p} + alea() % (alea() % 6 == 0 ? places : 6);
      v.InterdireSuitePlacesSurSemaines(w, p, dernier, alea() % 8 == 0 ? 64 : DiagOccupe, 1, cours);
      for (std::int64_t x = p; x <= dernier; ++x) noter(l, static_cast<std::uint32_t>(x), cours, w);
    } else if (choix < 12) {
      // A walk within p's day, its step cleared first or not.
      const std::uint32_t q = p + alea() % (f.Grille.FinJour(p) - p), duree = alea() % 4;
      v.InterdireDebutsSurSemaines(w, p, q, duree, nullptr, {}, DiagOccupe, 1, alea() % 2 == 0, cours);
      for (std::int64_t x = v.PremierDebut(p, duree); x <= v.DernierDebut(q, duree); ++x)
        noter(l, static_cast<std::uint32_t>(x), cours, w);
    } else if (choix == 12) {
      v.InterdireUnePlaceSurSemaines(w, p, DiagOccupe, 1, false, cours);
      noter(l, p, cours, w);
    } else if (choix == 13) {
      f.Valeurs.CopierPlace(source, w, p);
      seuls[p] = seulsSource[p];
      ensemble[p] = ensembleSource[p];
    } else if (choix == 14 && alea() % 3 == 0) {
      f.Valeurs.Assigner(source);
      seuls = seulsSource;
      ensemble = ensembleSource;
    } else if (choix == 15) {
      f.Contexte.Duree = alea() % 3;
      v.Reinitialiser(&f.Contexte, nullptr, true, MotAnnee);
      s.assign(places, {});
      e.assign(places, {});
    }
    const std::string ou = "turn " + std::to_string(tour);
    comparer(f.Valeurs.Genants(), seuls, ou + ", single");
    comparer(f.Valeurs.GenantsCollectifs(), ensemble, ou + ", several");
    comparer(source.Genants(), seulsSource, ou + ", source, single");
    if (HasFailure()) return;
  }
}
