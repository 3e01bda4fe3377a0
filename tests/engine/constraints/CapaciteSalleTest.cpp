// The capacity of a room that takes several courses at once, evaluated against the courses
// already there counted by hand: which starts are refused on which weeks, with which strongest
// occupation cause, and, for a father evaluated in block, with which courses in the way; with
// and without diagnostics, for small and large capacities.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace {
constexpr std::uint32_t NombrePlaces = 50, PlacesParJour = 10;

std::size_t Quinzaine(std::int32_t semaine) { return MotContient(essai::SemainesQ1, semaine) ? 0 : 1; }

// A room of the capacity with, at each place, from none to three more courses than it holds, of
// one or two steps, every week or one fortnight, in the three states; per fortnight and place,
// how many are there, the strongest cause among them, and which.
struct SalleOccupee : essai::TEvaluationRegles {
  std::uint32_t Capacite, Salle;
  std::array<std::array<std::int32_t, NombrePlaces>, 2> Nombre{};
  std::array<std::array<std::uint32_t, NombrePlaces>, 2> Forte{};
  std::array<std::array<std::vector<std::uint32_t>, NombrePlaces>, 2> Presents;

  explicit SalleOccupee(std::uint32_t capacite)
      : Capacite(capacite), Salle(Ecole.AjouterRessource(GenreMoteurSalle, capacite)) {
    std::uint32_t i = 0;
    for (std::uint32_t j = 0; j < NombrePlaces; ++j)
      for (std::uint32_t k = 0; k < (j * 7 + 3) % (capacite + 4); ++k, ++i) {
        const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
        const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
        const std::uint32_t duree = j % PlacesParJour < PlacesParJour - 1 && i % 6 == 2 ? 2 : 1;
        const std::uint32_t c = Cours(CoursRegle(j, duree, etat, MotAnnee, periode), {{GenreMoteurSalle, Salle}});
        for (std::size_t q = 0; q < 2; ++q) {
          if ((periode == PeriodeSemaineA && q == 1) || (periode == PeriodeSemaineB && q == 0)) continue;
          for (std::uint32_t p = j; p < j + duree; ++p) {
            ++Nombre[q][p];
            Forte[q][p] = std::max(Forte[q][p], essai::CauseOccupationEtat(etat));
            Presents[q][p].push_back(c);
          }
        }
      }
  }
  void Evaluer(std::uint32_t cours, bool avecDiagnostics) {
    if (Jeu == nullptr) Construire();
    Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, avecDiagnostics, {}, *Valeurs);
  }
  // The courses in the way the values name at the start on the week, sorted.
  std::vector<std::uint32_t> Genants(std::uint32_t debut, std::int32_t semaine) const {
    std::vector<std::uint32_t> seuls, ensemble;
    Valeurs->Genants().DeLaSemaine(debut, semaine, seuls);
    Valeurs->GenantsCollectifs().DeLaSemaine(debut, semaine, ensemble);
    seuls.insert(seuls.end(), ensemble.begin(), ensemble.end());
    std::ranges::sort(seuls);
    return seuls;
  }
};
}  // namespace

// A course of one or two steps that needs the room once, twice or more times than it holds:
// a start is refused on the weeks where a place it covers already holds as many courses as the
// room leaves it, with the strongest occupation among those courses.
TEST(CapaciteSalle, DebutsRefusesSelonLesCoursDejaDansLaSalle) {
  for (const std::uint32_t capacite : {2u, 3u, 9u})
    for (const std::uint32_t duree : {1u, 2u})
      for (const std::uint32_t occurrences : {1u, 2u, capacite + 1})
        for (const bool avecDiagnostics : {false, true}) {
          SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", " << duree << " steps, " << occurrences
                                          << " times, diagnostics " << avecDiagnostics);
          SalleOccupee f(capacite);
          const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {});
          for (std::uint32_t k = 0; k < occurrences; ++k) f.Ecole.Lier(c, GenreMoteurSalle, f.Salle);
          f.Evaluer(c, avecDiagnostics);
          // What the room leaves the course at a place: the courses there reach it.
          const std::int32_t laisse = static_cast<std::int32_t>(capacite) - static_cast<std::int32_t>(occurrences) + 1;
          std::uint32_t refus = 0;
          for (std::uint32_t s = 0; s < NombrePlaces; ++s) {
            if (s % PlacesParJour + duree > PlacesParJour) continue;
            for (std::int32_t w = 1; w <= 52; ++w) {
              const std::size_t q = Quinzaine(w);
              // A course that needs the room more times than it holds is refused everywhere as
              // occupied, and by each course there at its peak.
              std::uint32_t forte = DiagAucun;
              bool pic = false;
              for (std::uint32_t k = 0; k < duree; ++k) {
                if (f.Nombre[q][s + k] >= laisse) forte = std::max<std::uint32_t>({forte, DiagOccupe, f.Forte[q][s + k]});
                pic = pic || f.Nombre[q][s + k] >= std::max(laisse, 1);
              }
              ASSERT_EQ(f.Refuse(s, w), forte != DiagAucun) << s << " " << w;
              ASSERT_EQ(f.RefusePour(s, w, DiagPicOccupation), pic) << s << " " << w;
              ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), forte) << s << " " << w;
              refus += forte != DiagAucun;
            }
          }
          EXPECT_GT(refus, 0u);
        }
}

// A father of two steps evaluated in block, its children in the room at offset 0 every week and
// at offset 1 on the first fortnight's weeks, or needing the room at offset 0 once more than it
// holds: a start is refused on the weeks where the children and the courses there exceed the
// room at an offset, with the strongest occupation met at those offsets (occupied where none is
// there, as at every place no course holds), naming the courses at the start.
TEST(CapaciteSalle, PereEvalueEnBlocSelonLesCoursDejaDansLaSalle) {
  for (const std::uint32_t capacite : {2u, 3u, 9u})
    for (const bool debordant : {false, true})
      for (const bool avecDiagnostics : {false, true}) {
        SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", more than the room " << debordant
                                        << ", diagnostics " << avecDiagnostics);
        SalleOccupee f(capacite);
        TCoursMoteur pere = CoursRegle(0, 2, EtatNonPlace);
        pere.Parente = ParentePere;
        const std::uint32_t p = f.Cours(pere, {{GenreMoteurSalle, f.Salle}});
        // The children's presence per fortnight (Q1, Q2) and offset.
        const std::int32_t premiers = debordant ? static_cast<std::int32_t>(capacite) + 1 : 1;
        const std::array<std::array<std::int32_t, 2>, 2> presence{{{premiers, 1}, {premiers, 0}}};
        std::vector<std::pair<std::uint32_t, TMotSemaines>> enfants(static_cast<std::size_t>(premiers), {0u, MotAnnee});
        enfants.push_back({1u, essai::SemainesQ1});
        for (const auto& [decalage, semaines] : enfants) {
          TCoursMoteur fils = CoursRegle(decalage, 1, EtatNonPlace, semaines);
          fils.Parente = ParenteFils;
          fils.CoursPere = p;
          f.Cours(fils, {{GenreMoteurSalle, f.Salle}});
        }
        f.Evaluer(p, avecDiagnostics);
        std::uint32_t refus = 0;
        for (std::uint32_t s = 0; s < NombrePlaces; ++s) {
          if (s % PlacesParJour + 2 > PlacesParJour) continue;
          for (std::int32_t w = 1; w <= 52; ++w) {
            const std::size_t q = Quinzaine(w);
            std::uint32_t forte = DiagAucun;
            for (std::uint32_t k = 0; k < 2; ++k)
              if (presence[q][k] + f.Nombre[q][s + k] > static_cast<std::int32_t>(capacite))
                forte = std::max<std::uint32_t>({forte, DiagOccupe, f.Forte[q][s + k]});
            ASSERT_EQ(f.RefusePour(s, w, DiagPicOccupation), forte != DiagAucun) << s << " " << w;
            ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), forte) << s << " " << w;
            std::vector<std::uint32_t> attendus;
            if (forte != DiagAucun) {
              attendus = f.Presents[q][s];
              std::ranges::sort(attendus);
            }
            ASSERT_EQ(f.Genants(s, w), attendus) << s << " " << w;
            refus += forte != DiagAucun;
          }
        }
        EXPECT_GT(refus, 0u);
      }
}

// A father of three steps evaluated in block, its children in the room on weeks that differ at
// each offset beyond the fortnights (two at one offset, a range of weeks, a fortnight within a
// range), so that its presence at an offset changes from week to week and from one offset to
// the next: each start is refused exactly on the weeks where, at some offset, the children
// there and the courses already at that place exceed the room, with the strongest occupation met.
TEST(CapaciteSalle, PereDeTroisPasEvalueEnBlocSelonSaPresenceDeChaqueSemaine) {
  struct TFils {
    std::uint32_t Decalage;
    TMotSemaines Semaines;
  };
  const std::vector<TFils> fils{{0, essai::SemainesEntre(1, 26)},
                                {1, MotAnnee},
                                {1, essai::SemainesEntre(14, 40)},
                                {2, essai::SemainesQ2 & essai::SemainesEntre(20, 52)}};
  for (const std::uint32_t capacite : {2u, 3u, 9u}) {
    SCOPED_TRACE(testing::Message() << "capacity " << capacite);
    SalleOccupee f(capacite);
    TCoursMoteur pere = CoursRegle(0, 3, EtatNonPlace);
    pere.Parente = ParentePere;
    const std::uint32_t p = f.Cours(pere, {{GenreMoteurSalle, f.Salle}});
    for (const TFils& x : fils) {
      TCoursMoteur c = CoursRegle(x.Decalage, 1, EtatNonPlace, x.Semaines);
      c.Parente = ParenteFils;
      c.CoursPere = p;
      f.Cours(c, {{GenreMoteurSalle, f.Salle}});
    }
    f.Evaluer(p, false);
    std::uint32_t refus = 0, libres = 0;
    for (std::uint32_t s = 0; s < NombrePlaces; ++s) {
      if (s % PlacesParJour + 3 > PlacesParJour) continue;
      for (std::int32_t w = 1; w <= 52; ++w) {
        const std::size_t q = Quinzaine(w);
        std::uint32_t forte = DiagAucun;
        for (std::uint32_t k = 0; k < 3; ++k) {
          std::int32_t presence = 0;
          for (const TFils& x : fils) presence += x.Decalage == k && MotContient(x.Semaines, w);
          if (presence + f.Nombre[q][s + k] > static_cast<std::int32_t>(capacite))
            forte = std::max<std::uint32_t>({forte, DiagOccupe, f.Forte[q][s + k]});
        }
        ASSERT_EQ(f.RefusePour(s, w, DiagPicOccupation), forte != DiagAucun) << s << " " << w;
        ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), forte) << s << " " << w;
        (forte != DiagAucun ? refus : libres) += 1;
      }
    }
    EXPECT_GT(refus, 0u);
    EXPECT_GT(libres, 0u);
  }
}

// Courses in the way of three steps (and of one at a day's end) on ranges of weeks that differ
// from course to course, one in five on the first fortnight only, in the three states, several
// starting at the same place or overlapping by one or two places, the last ones running to the
// grid's last place: evaluated without diagnostics (counted place by place) and with them, a
// start is refused on exactly the weeks where a place it covers holds as many courses as the
// room leaves, with the strongest occupation among them, whichever course came last there.
TEST(CapaciteSalle, CoursGenantsDeTroisPasComptesAChaquePlaceEtSemaine) {
  for (const std::uint32_t capacite : {2u, 3u})
    for (const std::uint32_t duree : {1u, 2u})
      for (const bool avecDiagnostics : {false, true}) {
        SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", " << duree << " steps, diagnostics "
                                        << avecDiagnostics);
        essai::TEvaluationRegles f;
        const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, capacite);
        // Per week (1 to 52) and place, how many courses are there and the strongest cause.
        std::array<std::array<std::int32_t, NombrePlaces>, 53> nombre{};
        std::array<std::array<std::uint32_t, NombrePlaces>, 53> forte{};
        std::uint32_t i = 0;
        for (std::uint32_t j = 0; j < NombrePlaces; ++j)
          for (std::uint32_t k = 0; k < (j * 5 + 1) % 4; ++k, ++i) {
            const std::uint8_t etat = i % 4 == 3 ? EtatImpose : i % 3 == 1 ? EtatToujoursPose : EtatPose;
            const std::uint8_t periode = i % 5 == 2 ? PeriodeSemaineA : PeriodeSemaineAB;
            const std::uint32_t d = j % PlacesParJour <= PlacesParJour - 3 ? 3 : 1;
            const TMotSemaines semaines =
                essai::SemainesEntre(1 + static_cast<std::int32_t>(i * 7 % 20), 20 + static_cast<std::int32_t>(i * 11 % 33));
            f.Cours(CoursRegle(j, d, etat, semaines, periode), {{GenreMoteurSalle, salle}});
            const TMotSemaines tenues = semaines & (periode == PeriodeSemaineA ? essai::SemainesQ1 : MotAnnee);
            for (std::int32_t w = 1; w <= 52; ++w) {
              if (!MotContient(tenues, w)) continue;
              for (std::uint32_t p = j; p < j + d; ++p) {
                ++nombre[static_cast<std::size_t>(w)][p];
                forte[static_cast<std::size_t>(w)][p] =
                    std::max(forte[static_cast<std::size_t>(w)][p], essai::CauseOccupationEtat(etat));
              }
            }
          }
        const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurSalle, salle}});
        f.Construire();
        f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, avecDiagnostics, {}, *f.Valeurs);
        std::uint32_t refus = 0, libres = 0;
        for (std::uint32_t s = 0; s < NombrePlaces; ++s) {
          if (s % PlacesParJour + duree > PlacesParJour) continue;
          for (std::int32_t w = 1; w <= 52; ++w) {
            std::uint32_t attendue = DiagAucun;
            for (std::uint32_t k = 0; k < duree; ++k)
              if (nombre[static_cast<std::size_t>(w)][s + k] >= static_cast<std::int32_t>(capacite))
                attendue = std::max<std::uint32_t>({attendue, DiagOccupe, forte[static_cast<std::size_t>(w)][s + k]});
            ASSERT_EQ(f.Refuse(s, w), attendue != DiagAucun) << s << " " << w;
            ASSERT_EQ(f.RefusePour(s, w, DiagPicOccupation), attendue != DiagAucun) << s << " " << w;
            ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), attendue) << s << " " << w;
            (attendue != DiagAucun ? refus : libres) += 1;
          }
        }
        EXPECT_GT(refus, 0u);
        EXPECT_GT(libres, 0u);
      }
}

// Up to twelve courses in the way at one place (and up to twelve of two steps over the next two
// places), each week's count one more every four weeks, in the three states, against rooms that
// leave the course from 1 to 9 (each height of the counts, and the numbers either side of each
// power of two): a start is refused on exactly the weeks where its place holds at least as many
// courses as the room leaves, with the strongest occupation among them.
TEST(CapaciteSalle, ComptesDeChaqueHauteurContreCeQueLaSalleLaisse) {
  for (std::uint32_t capacite = 2; capacite <= 9; ++capacite)
    for (const std::uint32_t occurrences : {1u, 2u})
      for (const bool avecDiagnostics : {false, true}) {
        SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", " << occurrences << " times, diagnostics "
                                        << avecDiagnostics);
        essai::TEvaluationRegles f;
        const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, capacite);
        std::array<std::array<std::int32_t, NombrePlaces>, 53> nombre{};
        std::array<std::array<std::uint32_t, NombrePlaces>, 53> forte{};
        for (std::uint32_t i = 0; i < 12; ++i)
          for (const std::uint32_t duree : {1u, 2u}) {
            const std::uint32_t j = duree == 1 ? 12 : 13;
            const std::uint8_t etat = i % 5 == 4 ? EtatImpose : i % 3 == 1 ? EtatToujoursPose : EtatPose;
            const std::int32_t i4 = static_cast<std::int32_t>(4 * i);
            const TMotSemaines semaines = duree == 1 ? essai::SemainesEntre(1 + i4, 52) : essai::SemainesEntre(1, 52 - i4);
            f.Cours(CoursRegle(j, duree, etat, semaines), {{GenreMoteurSalle, salle}});
            for (std::int32_t w = 1; w <= 52; ++w)
              if (MotContient(semaines, w))
                for (std::uint32_t p = j; p < j + duree; ++p) {
                  ++nombre[static_cast<std::size_t>(w)][p];
                  forte[static_cast<std::size_t>(w)][p] =
                      std::max(forte[static_cast<std::size_t>(w)][p], essai::CauseOccupationEtat(etat));
                }
          }
        const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {});
        for (std::uint32_t k = 0; k < occurrences; ++k) f.Ecole.Lier(c, GenreMoteurSalle, salle);
        f.Construire();
        f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, avecDiagnostics, {}, *f.Valeurs);
        const std::int32_t laisse = static_cast<std::int32_t>(capacite - occurrences + 1);
        std::uint32_t refus = 0, libres = 0;
        for (std::uint32_t s = 10; s < 20; ++s)
          for (std::int32_t w = 1; w <= 52; ++w) {
            const std::size_t q = static_cast<std::size_t>(w);
            const std::uint32_t attendue = nombre[q][s] >= laisse ? std::max<std::uint32_t>(DiagOccupe, forte[q][s]) : std::uint32_t{DiagAucun};
            ASSERT_EQ(f.Refuse(s, w), attendue != DiagAucun) << s << " " << w;
            ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), attendue) << s << " " << w;
            (attendue != DiagAucun ? refus : libres) += 1;
          }
        EXPECT_GT(refus, 0u);
        EXPECT_GT(libres, 0u);
      }
}
