// The consumptions of intermediate values over a set of weeks at once, against the same
// consumptions made one week after the other: the same capacities left at every week, the same
// refusals and causes, at the edges of the 32-bit values as on ordinary capacities.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
TDimensionsGrille grilleConsommations() {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(2, 10, 2, d));
  return d;
}


// The same refusals, causes, courses in the way and capacities left at every place and week.
void comparerConsommations(const essai::TCasCumul& un, const essai::TCasCumul& groupe, std::uint32_t places,
                           const std::string& cas) {
  std::vector<std::uint32_t> a, b;
  for (std::uint32_t p = 0; p < places; ++p) {
    EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << cas << " " << p;
    EXPECT_EQ(un.Valeurs.SemainesRefusees(p), groupe.Valeurs.SemainesRefusees(p)) << cas << " " << p;
    for (std::int32_t w = 1; w <= 52; ++w) {
      EXPECT_EQ(un.Vi->Valeur(w, p), groupe.Vi->Valeur(w, p)) << cas << " " << p << " " << w;
      EXPECT_EQ(un.Valeurs.Causes(w, p).Bits, groupe.Valeurs.Causes(w, p).Bits) << cas << " " << p << " " << w;
      un.Valeurs.Genants().DeLaSemaine(p, w, a);
      groupe.Valeurs.Genants().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << cas << " " << p << " " << w;
      un.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, a);
      groupe.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, b);
      EXPECT_EQ(a, b) << cas << " " << p << " " << w;
    }
  }
}

constexpr std::int32_t montantLePlusPetit = -2147483647 - 1;
}  // namespace

// A place's consumption and refusal over a set of weeks: each week's capacity less the amount,
// saturated as a single week's is (a frozen value stays, the lowest amount consumes everything, a
// negative amount adds up to the maximum, a large one stops at the minimum), the weeks out of
// the set left as they were, and the weeks left below 1 refused; whether the ordinary
// capacities of the line sit beside an edge value on a week of the set, on a week out of it, or
// on none.
TEST(ConsommationsCapacites, ConsommationSurSemainesSatureCommeSemaineParSemaine) {
  const TDimensionsGrille grille = grilleConsommations();
  const std::int32_t bords[] = {ValeurFigee,       ValeurMinimale, ValeurMinimale + 1, montantLePlusPetit,
                                ValeurMaximale,    ValeurMaximale - 1, -3, 0};
  const std::int32_t montants[] = {1, 0, 2, -2, montantLePlusPetit, 2147483647, -2147483647, 5};
  // Weeks 3, 8, 21, 22 and 45 to 48 out of the set; the edge value at week 9 (in it) or 21 (out).
  const TMotSemaines hors = MotSemaine(3) | MotSemaine(8) | MotSemaine(21) | MotSemaine(22) | MotSemaine(45) |
                            MotSemaine(46) | MotSemaine(47) | MotSemaine(48);
  const TMotSemaines semaines = MotAnnee & ~hors;
  const TValeursIntermediaires::TCauseSemaines causes[] = {{DiagOccupe, MotAnnee}};
  std::size_t refus = 0, libres = 0;
  for (const std::int32_t montant : montants)
    for (const std::int32_t bord : bords)
      for (const std::int32_t semaineBord : {0, 9, 21}) {
        essai::TCasCumul un(grille), groupe(grille);
        // Capacities 1 to 4 by week, the edge value at its week.
        const auto capacite = [&](std::int32_t w) { return w == semaineBord ? bord : 1 + w % 4; };
        for (essai::TCasCumul* c : {&un, &groupe})
          for (std::int32_t w = 1; w <= 52; ++w) c->Vi->SetValeur(w, 12, capacite(w));
        PourChaqueSemaine(semaines, [&](std::int32_t w) {
          un.Vi->ConsommerEtInterdire(w, 12, 1, nullptr, montant, DiagOccupe, 1, true);
        });
        ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
        groupe.Vi->ConsommerEtInterdireSurSemaines(semaines, 12, 1, nullptr, montant, causes, 1, true);
        const std::string cas = std::to_string(montant) + " " + std::to_string(bord) + " " + std::to_string(semaineBord);
        for (std::int32_t w = 1; w <= 52; ++w) {
          // The week-by-week walk's value, worked out here too.
          const std::int32_t attendu =
              MotContient(semaines, w)
                  ? AjouterSature(capacite(w), montant == montantLePlusPetit ? ValeurMaximale : -montant)
                  : capacite(w);
          EXPECT_EQ(un.Vi->Valeur(w, 12), attendu) << cas << " week " << w;
          EXPECT_EQ(groupe.Vi->Valeur(w, 12), attendu) << cas << " week " << w;
          EXPECT_EQ(groupe.Valeurs.EstLibre(w, 12), !MotContient(semaines, w) || attendu >= 1) << cas << " week " << w;
          EXPECT_EQ(un.Valeurs.Causes(w, 12).Bits, groupe.Valeurs.Causes(w, 12).Bits) << cas << " week " << w;
          (groupe.Valeurs.EstLibre(w, 12) ? libres : refus) += 1;
        }
        for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
          EXPECT_EQ(un.Valeurs.SemainesInterdites(p), groupe.Valeurs.SemainesInterdites(p)) << cas << " " << p;
      }
  EXPECT_GT(refus, 0u);
  EXPECT_GT(libres, 0u);
}

// A day whose cumul holds the same amounts and courses at every place, refused on weeks that
// fall into several sets of courses in the way: each start that repeats the start before (its
// capacities and filtered weeks) refuses the same sets with the same courses, and a start that
// differs, by a capacity or by the filter, refuses its own, which the starts after it repeat.
TEST(ConsommationsCapacites, DebutsRepetesRefusentLesMemesSemainesAvecLesMemesCours) {
  const TDimensionsGrille grille = grilleConsommations();
  for (const std::uint32_t differente : {11u, 14u, 19u}) {
    essai::TCasCumul un(grille), groupe(grille);
    for (essai::TCasCumul* c : {&un, &groupe}) {
      // Day 1 (places 10 to 19): course 41 on weeks 2 to 20, 42 on weeks 15 to 30, 43 on weeks
      // 25 to 27, 2 each: refused on weeks 2 to 14 with 41, 15 to 20 with 41 and 42, 21 to 24
      // and 28 to 30 with 42, 25 to 27 with 42 and 43; capacity 2, but 9 on weeks 16 and 26 at
      // the differing place.
      c->Cumul->CumulerSurSemaines(essai::SemainesEntre(2, 20), 1, {}, 2, 41);
      c->Cumul->CumulerSurSemaines(essai::SemainesEntre(15, 30), 1, {}, 2, 42);
      c->Cumul->CumulerSurSemaines(essai::SemainesEntre(25, 27), 1, {}, 2, 43);
      for (std::uint32_t p = 10; p < 20; ++p)
        for (std::int32_t w = 1; w <= 52; ++w)
          c->Vi->SetValeur(w, p, p == differente && (w == 16 || w == 26) ? 9 : 2);
    }
    ASSERT_TRUE(groupe.Cumul->JourUniforme(1));
    // Step 7 (place 17) filters weeks 3 and 22 out.
    const TMotSemaines filtre[10] = {0, 0, 0, 0, 0, 0, 0, MotSemaine(3) | MotSemaine(22)};
    const TMotSemaines semaines = MotAnnee & ~MotSemaine(1);
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      un.Vi->ConsommerCumulPourDebuts(w, 10, 19, 1, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ,
                                      1, true);
    });
    ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
    groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, 10, 19, 1, *groupe.Cumul, filtre,
                                                   DiagMaximumHoraireRessourceJourneeQ, 1);
    const std::string cas = "differing place " + std::to_string(differente);
    comparerConsommations(un, groupe, grille.NombrePlaces, cas);
    // Every set at every start of the day, the differing place free on its two weeks, the
    // filtered weeks kept at place 17.
    std::vector<std::uint32_t> a;
    for (std::uint32_t p = 10; p < 20; ++p) {
      const struct {
        std::int32_t Semaine;
        std::vector<std::uint32_t> Cours;
      } attendus[] = {{2, {41}}, {14, {41}}, {15, {41, 42}}, {21, {42}}, {25, {42, 43}}, {30, {42}}, {31, {}}};
      for (const auto& x : attendus) {
        const bool libre = x.Cours.empty() || (p == differente && (x.Semaine == 16 || x.Semaine == 26));
        EXPECT_EQ(groupe.Valeurs.EstLibre(x.Semaine, p), libre) << cas << " " << p << " " << x.Semaine;
        // One course in the way is noted alone, several together.
        (x.Cours.size() == 1 ? groupe.Valeurs.Genants() : groupe.Valeurs.GenantsCollectifs())
            .DeLaSemaine(p, x.Semaine, a);
        if (!libre) EXPECT_EQ(a, x.Cours) << cas << " " << p << " " << x.Semaine;
      }
      EXPECT_EQ(groupe.Valeurs.EstLibre(16, p), p == differente) << cas << " " << p;
      EXPECT_EQ(groupe.Valeurs.EstLibre(26, p), p == differente) << cas << " " << p;
    }
    EXPECT_TRUE(groupe.Valeurs.EstLibre(3, 17));
    EXPECT_TRUE(groupe.Valeurs.EstLibre(22, 17));
    EXPECT_EQ(groupe.Vi->Valeur(22, 17), 2);
  }
}

// A cumul's values read at every place of a day cumulated at all its places on the same weeks,
// then after a cumulation that admits other weeks at one step, after a value written
// otherwise, and after the cumul is given back and taken again: each place holds the sums of
// the amounts cumulated on its admitted weeks, whichever way it is read, and a cleared cumul
// holds 0 everywhere.
TEST(ConsommationsCapacites, CumulDUnJourUniformeLuAChaquePlace) {
  const TDimensionsGrille grille = grilleConsommations();
  TEtatEvaluation etat;
  TCumulParPlace* c = etat.Cumuls.Obtenir(grille);
  // The amounts each place should hold, cumulated here week by week.
  std::vector<std::int32_t> attendus(std::size_t{grille.NombrePlaces} * 52, 0);
  const auto cumuler = [&](TMotSemaines semaines, std::uint32_t jour, std::span<const TMotSemaines> filtre,
                           std::int32_t montant, std::uint32_t cours) {
    c->CumulerSurSemaines(semaines, jour, filtre, montant, cours);
    for (std::uint32_t i = 0; i < grille.PlacesParJour; ++i)
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        if (i < filtre.size() && MotContient(filtre[i], w)) return;
        attendus[std::size_t{jour * grille.PlacesParJour + i} * 52 + static_cast<std::size_t>(w - 1)] += montant;
      });
  };
  // Every place counts as written once a value was written otherwise.
  const auto verifier = [&](const std::string& etape, bool autrement = false) {
    std::vector<std::uint32_t> a;
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
      const std::int32_t* ligne = static_cast<const TCumulParPlace*>(c)->Ligne(p);
      std::int32_t minimum = ValeurMaximale, maximum = -2147483647 - 1;
      for (std::int32_t w = 1; w <= 52; ++w) {
        const std::int32_t v = attendus[std::size_t{p} * 52 + static_cast<std::size_t>(w - 1)];
        EXPECT_EQ(c->Valeur(w, p), v) << etape << " " << p << " " << w;
        EXPECT_EQ(ligne[w - 1], v) << etape << " " << p << " " << w;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
      }
      EXPECT_EQ(c->MinimumSurSemaines(MotAnnee, p), minimum) << etape << " " << p;
      EXPECT_EQ(c->MaximumSurSemaines(MotAnnee, p), maximum) << etape << " " << p;
      EXPECT_EQ(c->PlaceEcrite(p), autrement || maximum != 0) << etape << " " << p;
    }
  };
  // Day 0 twice at every place, day 1 once.
  cumuler(essai::SemainesEntre(2, 20), 0, {}, 2, 41);
  cumuler(essai::SemainesEntre(10, 30), 0, {}, 1, 42);
  cumuler(essai::SemainesEntre(5, 6), 1, {}, 3, 43);
  ASSERT_TRUE(c->JourUniforme(0));
  verifier("uniform days");
  // A step of day 0 that leaves week 12 out, then day 0 again at every place.
  const TMotSemaines filtre[4] = {0, 0, 0, MotSemaine(12)};
  cumuler(essai::SemainesEntre(11, 13), 0, filtre, 4, 44);
  EXPECT_FALSE(c->JourUniforme(0));
  cumuler(essai::SemainesEntre(1, 3), 0, {}, 1, 45);
  verifier("mixed day");
  // A value written otherwise on day 1, and one added at a place of a day cumulated once more.
  cumuler(essai::SemainesEntre(40, 41), 1, {}, 1, 46);
  c->SetValeur(7, 15, 9);
  attendus[std::size_t{15} * 52 + 6] = 9;
  verifier("written otherwise", true);
  etat.Cumuls.Rendre(c);
  c = etat.Cumuls.Obtenir(grille);
  std::ranges::fill(attendus, 0);
  verifier("cleared");
  cumuler(essai::SemainesEntre(2, 4), 1, {}, 1, 47);
  c->AjouterValeurSurSemaines(MotSemaine(3), 17, 5);
  attendus[std::size_t{17} * 52 + 2] += 5;
  c->AjouterValeur(4, 12, 2);
  attendus[std::size_t{12} * 52 + 3] += 2;
  verifier("added");
  etat.Cumuls.Rendre(c);
  c = etat.Cumuls.Obtenir(grille);
  std::ranges::fill(attendus, 0);
  verifier("cleared again");
  etat.Cumuls.Rendre(c);
}

namespace {
// A teacher whose day 0 has its lunch window set week by week (its first step and the one
// after it) by a rule applied before the others read it: weeks 11 to 20 at steps 4 to 6, the
// others at steps 5 to 6, and every third week at steps 2 to 3.
struct TMaximumJourneeFenetres : essai::TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  TMaximumJourneeFenetres() {
    Parametres.FinMatin = 4;
    Parametres.DebutApresMidi = 6;
    struct TFenetresEssai : TContrainteCours {
      TFenetresEssai() : TContrainteCours(TypeDiagnostics{}, 0, nullptr) {}
      void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
        TContrainteCours::Appliquer(valeurs, semaines);
        ContexteCours()->MarquerInfosDJ();
        PourChaqueSemaine(semaines, [&](std::int32_t w) {
          TFenetreDJ& info = *ContexteCours()->FenetreDJ(0, w);
          info.DebutFenetre = w % 3 == 0 ? 2 : w >= 11 && w <= 20 ? 4 : 5;
          info.FinFenetre = w % 3 == 0 ? 3 : 6;
        });
      }
    };
    std::vector<std::unique_ptr<TContrainte>> groupe;
    groupe.push_back(std::make_unique<TFenetresEssai>());
    Construire().AjouterGroupe(0, std::move(groupe));
    auto& p = Regles.Parametres[{GenreMoteurProfesseur, Prof}];
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    for (std::int32_t w = 1; w < 52; w += 2) {
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
  }
  // The weeks refused at each start of day 0 for the day's maximum, by week and by fortnight.
  std::array<TMotSemaines, 20> RefusJournee(std::uint32_t cours, TMotSemaines semaines) {
    Evaluer(cours, semaines);
    std::array<TMotSemaines, 20> r{};
    for (std::uint32_t s = 0; s < 10; ++s) {
      r[s] = SemainesCause(s, DiagMaximumHoraireRessourceJourneeQ);
      r[10 + s] = SemainesCause(s, DiagMaximumHoraireRessourceJourneeAB);
    }
    return r;
  }
};
}  // namespace

// The day's maximum of a teacher counts the day's steps whatever the lunch window of each week:
// the same refusals, by week and by fortnight, with no half-day maximum as with a morning
// maximum too large to bind (which reads the windows), for courses in the way on some weeks,
// weeks evaluated with and without their partner.
TEST(ConsommationsCapacites, MaximumDeLaJourneeSansFenetreDeMidi) {
  TMaximumJourneeFenetres f;
  // In the way on day 0: 2 steps at 0 on weeks 1 to 30, 1 step at 7 on weeks 21 to 40 and
  // 1 at 3 on weeks 25 to 27; the course evaluated of 2 steps, then 3.
  f.Cours(essai::CoursRegle(0, 2, EtatPose, essai::SemainesEntre(1, 30)), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(essai::CoursRegle(7, 1, EtatPose, essai::SemainesEntre(21, 40)), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(essai::CoursRegle(3, 1, EtatPose, essai::SemainesEntre(25, 27)), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t deux = f.Cours(essai::CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  const std::uint32_t trois = f.Cours(essai::CoursRegle(0, 3, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  auto& p = f.Regles.Parametres[{GenreMoteurProfesseur, f.Prof}];
  std::size_t refus = 0;
  for (const std::uint8_t options : {std::uint8_t{MaximaChaqueSemaineProfesseurs}, std::uint8_t{0}})
    for (const std::uint32_t cours : {deux, trois})
      for (const TMotSemaines semaines : {MotAnnee, essai::SemainesEntre(1, 25)}) {
        f.Parametres.Regles.OptionsMaxima = options;
        p.MaxHeuresParJour = 4;
        p.MaxHeuresMatin = 0;
        const std::array<TMotSemaines, 20> seul = f.RefusJournee(cours, semaines);
        p.MaxHeuresMatin = 40;
        const std::array<TMotSemaines, 20> avecMatin = f.RefusJournee(cours, semaines);
        const std::string cas = std::to_string(options) + " " + std::to_string(cours) + " " + std::to_string(semaines);
        for (std::size_t s = 0; s < 20; ++s) {
          EXPECT_EQ(seul[s], avecMatin[s]) << cas << " at " << s;
          refus += static_cast<std::size_t>(std::popcount(seul[s]));
        }
        // Each week against 4 at start 4: the course's steps and those in the way.
        if (options == MaximaChaqueSemaineProfesseurs) {
          const TMotSemaines attendu = cours == deux ? essai::SemainesEntre(21, 30) : essai::SemainesEntre(1, 30);
          EXPECT_EQ(seul[4], attendu & semaines) << cas;
        }
      }
  EXPECT_GT(refus, 0u);
}
