// A resource never twice at once, for a father whose two teachers hold it on every week at its
// first offset and at its second on every week for one, on one fortnight only for the other,
// each teacher with courses in the way on every week, one fortnight or a few weeks: every start
// and week refused exactly where a course in the way of one of the teachers meets an offset at
// which the father holds that teacher that week, with the strongest occupation and the courses
// in the way met, whichever teacher is evaluated first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace {
constexpr std::uint32_t SmPlaces = 50, SmParJour = 10;

struct TGenantSm {
  std::uint32_t Cours, Prof, Place, Duree, Cause;
  TMotSemaines Semaines;
};
}  // namespace

TEST(SimultaneiteMasques, ChaqueProfesseurSelonSesDecalagesEtSesSemaines) {
  const TMotSemaines quelques = MotSemaine(4) | MotSemaine(9) | MotSemaine(30);
  for (const bool partielEnPremier : {false, true}) {
    SCOPED_TRACE(testing::Message() << "partial teacher first " << partielEnPremier);
    essai::TEvaluationRegles f;
    std::array<std::uint32_t, 2> profs{};
    for (std::uint32_t& p : profs) p = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
    // presences[t][k]: the weeks the father holds teacher t at offset k.
    const std::uint32_t complet = partielEnPremier ? 1 : 0, partiel = 1 - complet;
    std::array<std::array<TMotSemaines, 2>, 2> presences{};
    presences[complet] = {MotAnnee, MotAnnee};
    presences[partiel] = {MotAnnee, essai::SemainesQ1};
    std::vector<TGenantSm> genants;
    std::uint32_t i = 0;
    for (std::uint32_t t = 0; t < 2; ++t)
      for (std::uint32_t j = t; j < SmPlaces; j += 2 + i % 3, ++i) {
        // Each teacher's first and last courses in the way on every week: the second teacher's
        // first meets the weeks of the first teacher's last.
        const bool bord = j == t || j + 2 + (i + 1) % 3 >= SmPlaces;
        const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
        const std::uint8_t periode = bord       ? PeriodeSemaineAB
                                     : i % 4 == 1 ? PeriodeSemaineA
                                     : i % 4 == 3 ? PeriodeSemaineB
                                                  : PeriodeSemaineAB;
        const TMotSemaines domaine = !bord && i % 7 == 2 ? quelques : MotAnnee;
        const std::uint32_t duree = std::min<std::uint32_t>(1 + i % 2, SmParJour - j % SmParJour);
        const std::uint32_t c = f.Cours(CoursRegle(j, duree, etat, domaine, periode), {{GenreMoteurProfesseur, profs[t]}});
        const std::uint32_t cause = etat == EtatImpose         ? DiagOccupeVerrouilleDure
                                    : etat == EtatToujoursPose ? DiagOccupeVerrouilleSouple
                                                               : DiagOccupe;
        const TMotSemaines frequence = periode == PeriodeSemaineA   ? essai::SemainesQ1
                                       : periode == PeriodeSemaineB ? essai::SemainesQ2
                                                                    : MotAnnee;
        genants.push_back({c, t, j, duree, cause, domaine & frequence});
      }
    TCoursMoteur pere = CoursRegle(0, 2, EtatNonPlace);
    pere.Parente = ParentePere;
    const std::uint32_t p = f.Cours(pere, {{GenreMoteurProfesseur, profs[0]}, {GenreMoteurProfesseur, profs[1]}});
    for (std::uint32_t k = 0; k < 2; ++k) {
      TCoursMoteur fils = CoursRegle(k, 1, EtatNonPlace);
      fils.Parente = ParenteFils;
      fils.CoursPere = p;
      const std::uint32_t numero = f.Cours(fils, {});
      for (std::uint32_t t = 0; t < 2; ++t)
        if (presences[t][k] != 0) f.Ecole.Lier(numero, GenreMoteurProfesseur, profs[t], presences[t][k]);
    }
    f.Construire();
    f.Jeu->RemplirValeursPlaces(p, MotAnnee, 1, false, {}, *f.Valeurs);
    std::uint32_t refus = 0;
    for (std::uint32_t s = 0; s < SmPlaces; ++s) {
      if (s % SmParJour + 2 > SmParJour) continue;
      for (std::int32_t w = 1; w <= 52; ++w) {
        std::uint32_t forte = DiagAucun;
        std::vector<std::uint32_t> attendus;
        for (const TGenantSm& g : genants) {
          if (!MotContient(g.Semaines, w) || g.Place + g.Duree <= s || g.Place >= s + 2) continue;
          bool atteint = false;
          for (std::uint32_t k = 0; k < 2; ++k)
            atteint = atteint || (s + k >= g.Place && s + k < g.Place + g.Duree && MotContient(presences[g.Prof][k], w));
          if (!atteint) continue;
          forte = std::max(forte, g.Cause);
          attendus.push_back(g.Cours);
        }
        ASSERT_EQ(f.Refuse(s, w), forte != DiagAucun) << s << " " << w;
        ASSERT_EQ(CauseOccupationLaPlusForte(f.Valeurs->Causes(w, s)), forte) << s << " " << w;
        std::vector<std::uint32_t> lus;
        f.Valeurs->Genants().DeLaSemaine(s, w, lus);
        std::ranges::sort(attendus);
        ASSERT_EQ(lus, attendus) << s << " " << w;
        refus += forte != DiagAucun;
      }
    }
    EXPECT_GT(refus, 0u);
  }
}
