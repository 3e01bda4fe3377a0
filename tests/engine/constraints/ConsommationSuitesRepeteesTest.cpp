// The daily maximum's grouped consumption where runs of starts repeat the start consumed before
// them: plain place values, whose runs are refused at once, end with the same refused and
// forbidden weeks, step sets, causes and courses in the way at every start as place values
// that refuse one start at a time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::uint32_t joursSuites = 2, pasSuites = 8;

struct TCasSuite {
  const char* Nom;
  // The capacity line of each start of day 0: 'a', 'b' or 'c' (see capacite).
  const char* Lignes;
  bool DeuxCours;      // a second course in the way, on weeks that overlap the first one's
  bool JourMele;       // the day cumulated with a filter at one step: not uniform
  bool FiltreConsomme; // the consumption's filter takes week 5 off starts 5 and 6
  // By step, a course cumulated there alone on the first course's weeks ('.': none, 'x': course
  // 43, 'y': course 44): the day not uniform, starts whose values repeat with other courses.
  const char* Apart = "........";
};

std::int32_t capacite(char ligne, std::int32_t w) {
  switch (ligne) {
    case 'a': return w % 3 == 0 ? 1 : 2;
    case 'b': return w == 5 ? 4 : 1;
    default: return 3;
  }
}
}  // namespace

TEST(ConsommationSuitesRepetees, CommeLeRefusDeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursSuites, pasSuites, 2, grille));
  const TMotSemaines a = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(20);
  const TMotSemaines b = MotSemaine(3) | MotSemaine(5) | MotSemaine(7) | MotSemaine(40);
  const TMotSemaines semaines = a | b | MotSemaine(41);
  const TCasSuite cas[] = {
      {"no run", "abababab", false, false, false},      {"runs of one", "aabbaabb", true, false, false},
      {"one long run", "aaaaaaaa", true, false, false}, {"run between", "abbbbbba", false, false, false},
      {"broken run", "aaabaaaa", true, false, false},   {"run of c", "acccccca", true, false, false},
      {"mixed day", "aaaaaaaa", true, true, false},     {"filtered walk", "aaaaaaaa", true, false, true},
      {"filtered, two", "abbbbbbb", false, false, true},
      {"courses apart", "aaaaaaaa", true, true, false, "...xy..."},
      {"one course apart", "aaaaaaaa", false, true, false, "..xxx.x."},
      {"course apart, filtered", "aaaaaaaa", true, true, true, "....xxxx"},
  };
  for (const TCasSuite& c : cas) {
    TEtatEvaluation etat;
    TValeursPlaces directes(etat, grille);
    essai::TValeursPlacesTemoin uneParUne(etat, grille);
    TCumulParPlace* cumul = etat.Cumuls.Obtenir(grille);
    std::vector<TMotSemaines> filtreJour(pasSuites, 0);
    if (c.JourMele) filtreJour[2] = MotSemaine(3);
    cumul->CumulerSurSemaines(a, 0, filtreJour, 2, 41);
    if (c.DeuxCours) cumul->CumulerSurSemaines(b, 0, {}, 1, 42);
    for (const char cours : {'x', 'y'}) {
      if (std::string_view(c.Apart).find(cours) == std::string_view::npos) continue;
      std::vector<TMotSemaines> seulement(pasSuites, MotAnnee);
      for (std::uint32_t s = 0; s < pasSuites; ++s)
        if (c.Apart[s] == cours) seulement[s] = 0;
      cumul->CumulerSurSemaines(a, 0, seulement, 1, cours == 'x' ? 43 : 44);
    }
    EXPECT_EQ(cumul->JourUniforme(0), !c.JourMele) << c.Nom;
    TValeursIntermediaires* vd = directes.ValeursIntermediaires();
    TValeursIntermediaires* vu = uneParUne.ValeursIntermediaires();
    for (std::uint32_t s = 0; s < pasSuites; ++s)
      for (std::int32_t w = 1; w <= 52; ++w) {
        vd->SetValeur(w, s, capacite(c.Lignes[s], w));
        vu->SetValeur(w, s, capacite(c.Lignes[s], w));
      }
    ASSERT_TRUE(vd->ConsommationGroupeePermise()) << c.Nom;
    ASSERT_FALSE(vu->ConsommationGroupeePermise()) << c.Nom;
    std::vector<TMotSemaines> filtre;
    if (c.FiltreConsomme) filtre = {0, 0, 0, 0, 0, MotSemaine(5), MotSemaine(5), 0};
    for (TValeursIntermediaires* vi : {vd, vu})
      vi->ConsommerCumulPourDebutsSurSemaines(semaines, 0, pasSuites - 1, 0, *cumul, filtre,
                                              DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    EXPECT_GT(uneParUne.Appels, 0) << c.Nom;
    essai::RefusComparer(directes, uneParUne, c.Nom);
    for (std::uint32_t s = 0; s < pasSuites; ++s)
      for (std::int32_t w = 1; w <= 52; ++w) EXPECT_EQ(vd->Valeur(w, s), vu->Valeur(w, s)) << c.Nom;
    // A later start's own refusal comes after the runs' (the step's touched starts in order):
    // a new step clears them all.
    directes.ReinitialiserEtape();
    for (std::uint32_t s = 0; s < pasSuites; ++s) EXPECT_EQ(directes.SemainesRefuseesEtape(s), 0u) << c.Nom;
    etat.Cumuls.Rendre(cumul);
  }
}

// A run refused at once, by plain place values and by a derived class, against the refusal of
// each start: weeks outside 1 to 52 dropped, the run cut at the grid's last place, courses in
// the way alone and together, a cause past 63, and no refusal without a cause.
TEST(ConsommationSuitesRepetees, SuiteCommeChaqueDebut) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursSuites, pasSuites, 2, grille));
  TEtatEvaluation etat;
  TValeursPlaces reference(etat, grille), directes(etat, grille);
  essai::TValeursPlacesTemoin uneParUne(etat, grille);
  const std::vector<std::uint32_t> seul{41}, ensemble{41, 42};
  struct TRefus {
    TMotSemaines Semaines;
    std::uint32_t Premier;
    std::int64_t Dernier;
    std::uint32_t Cause;
    const std::vector<std::uint32_t>* Cours;
  };
  const TRefus refus[] = {
      {MotSemaine(2) | MotSemaine(9), 1, 4, DiagMaximumHoraireRessourceJourneeQ, &seul},
      {MotSemaine(9) | MotSemaine(30) | 1, 3, 6, DiagMaximumHoraireRessourceJourneeQ, &ensemble},
      {MotSemaine(12), 5, 5, DiagMaximumHoraireRessourceJourneeQ, nullptr},
      {MotSemaine(40), 13, 40, 70, &seul},
      {MotSemaine(41), 0, 15, DiagAucun, &seul},
      {MotSemaine(42), 9, 8, DiagMaximumHoraireRessourceJourneeQ, &seul},
  };
  for (const TRefus& r : refus) {
    const std::span<const std::uint32_t> cours = r.Cours != nullptr ? std::span(*r.Cours) : std::span<const std::uint32_t>{};
    TMotSemaines attendu = 0;
    for (std::int64_t s = r.Premier; s <= r.Dernier && s < reference.NombrePlaces(); ++s)
      attendu |= reference.InterdireUnePlaceSurSemaines(r.Semaines, static_cast<std::uint32_t>(s), r.Cause, 1, false,
                                                        cours, 7, 8);
    EXPECT_EQ(directes.InterdireSuitePlacesSurSemaines(r.Semaines, r.Premier, r.Dernier, r.Cause, 1, cours, 7, 8),
              attendu);
    EXPECT_EQ(uneParUne.InterdireSuitePlacesSurSemaines(r.Semaines, r.Premier, r.Dernier, r.Cause, 1, cours, 7, 8),
              attendu);
  }
  EXPECT_GT(uneParUne.Appels, 0);
  essai::RefusComparer(directes, reference, "plain");
  essai::RefusComparer(uneParUne, reference, "derived");
}

// The courses in the way of each refused week, as the cumul lists them for that week (the
// courses noted out of order at the place, some weeks with one course, some with both), on a
// uniform day, a day reached apart and a day where one start notes one more course: the same
// refusals as each refused week refused alone with the cumul's courses of that week.
TEST(ConsommationSuitesRepetees, CoursDeChaqueSemaineCommeLeCumul) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursSuites, pasSuites, 2, grille));
  const TMotSemaines a = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(20);
  const TMotSemaines b = MotSemaine(3) | MotSemaine(5) | MotSemaine(7) | MotSemaine(40);
  for (const char* jour : {"uniform", "apart", "one more course"}) {
    const std::string_view genre(jour);
    TEtatEvaluation etat;
    TValeursPlaces directes(etat, grille), reference(etat, grille);
    TCumulParPlace* cumul = etat.Cumuls.Obtenir(grille);
    std::vector<TMotSemaines> filtreJour(pasSuites, 0);
    if (genre == "apart") filtreJour[2] = MotSemaine(3);
    cumul->CumulerSurSemaines(a, 0, filtreJour, 1, 50);
    cumul->CumulerSurSemaines(b, 0, {}, 1, 41);
    if (genre == "one more course") {
      std::vector<TMotSemaines> seulement(pasSuites, MotAnnee);
      seulement[5] = 0;
      cumul->CumulerSurSemaines(MotSemaine(5), 0, seulement, 0, 30);
    }
    TValeursIntermediaires* vi = directes.ValeursIntermediaires();
    for (std::uint32_t s = 0; s < pasSuites; ++s)
      for (std::int32_t w = 1; w <= 52; ++w) vi->SetValeur(w, s, s == 6 && w == 7 ? 2 : 1);
    ASSERT_TRUE(vi->ConsommationGroupeePermise()) << jour;
    vi->ConsommerCumulPourDebutsSurSemaines(a | b, 0, pasSuites - 1, 0, *cumul, {},
                                            DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    for (std::uint32_t s = 0; s < pasSuites; ++s) {
      TMotSemaines attendues = a | b;
      if (s == 6) attendues &= ~MotSemaine(7);
      EXPECT_EQ(directes.SemainesRefusees(s), attendues) << jour << " start " << s;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (MotContient(directes.SemainesRefusees(s), w))
          reference.InterdireUnePlaceSurSemaines(MotSemaine(w), s, DiagMaximumHoraireRessourceJourneeQ, 1, false,
                                                 cumul->GenantsDe(s, w), 7, 8);
    }
    essai::RefusComparer(directes, reference, jour);
    etat.Cumuls.Rendre(cumul);
  }
}

// A day reached apart consumed from its two known lines (the first up to a step, the other
// after it, differing on one week, or the same), against the same consumption of the lines
// written first: a start past the first line's places that repeats the cumul's line of the
// start consumed before it holds other values, and ends otherwise.
TEST(ConsommationSuitesRepetees, JourApartDeuxLignesConnuesCommeEcrites) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursSuites, pasSuites, 2, grille));
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(5) | MotSemaine(9);
  for (const std::uint32_t finDebuts : {0u, 3u, 4u, pasSuites}) {
    for (const bool memes : {false, true}) {
      const std::string nom = "end " + std::to_string(finDebuts) + (memes ? " same lines" : "");
      TEtatEvaluation etat;
      TValeursPlaces connues(etat, grille), ecrites(etat, grille);
      TCumulParPlace* cumul = etat.Cumuls.Obtenir(grille);
      std::vector<TMotSemaines> filtreJour(pasSuites, 0);
      filtreJour[6] = MotSemaine(5);
      cumul->CumulerSurSemaines(MotSemaine(3) | MotSemaine(5), 0, filtreJour, 1, 41);
      ASSERT_FALSE(cumul->JourUniforme(0)) << nom;
      std::array<std::int32_t, 52> debuts, autres;
      debuts.fill(1);
      autres.fill(1);
      if (!memes) autres[2] = 2;
      TValeursIntermediaires* vc = connues.ValeursIntermediaires();
      TValeursIntermediaires* ve = ecrites.ValeursIntermediaires();
      for (std::uint32_t s = 0; s < pasSuites; ++s)
        for (std::int32_t w = 1; w <= 52; ++w)
          ve->SetValeur(w, s, (s < finDebuts ? debuts : autres)[static_cast<std::size_t>(w - 1)]);
      vc->ConsommerCumulJourSurSemaines(semaines, 0, pasSuites - 1, finDebuts, debuts, autres, *cumul, {},
                                        DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      ve->ConsommerCumulPourDebutsSurSemaines(semaines, 0, pasSuites - 1, 0, *cumul, {},
                                              DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      // Week 5 is refused where the cumul holds it (not at step 6), week 3 where the line holds 1.
      for (std::uint32_t s = 0; s < pasSuites; ++s) {
        const bool deux = !memes && s >= finDebuts;
        EXPECT_EQ(connues.SemainesRefusees(s), (s == 6 ? 0 : MotSemaine(5)) | (deux ? 0 : MotSemaine(3)))
            << nom << " start " << s;
      }
      essai::RefusComparer(connues, ecrites, nom);
      for (std::uint32_t s = 0; s < pasSuites; ++s)
        for (std::int32_t w = 1; w <= 52; ++w) EXPECT_EQ(vc->Valeur(w, s), ve->Valeur(w, s)) << nom << " " << s;
      etat.Cumuls.Rendre(cumul);
    }
  }
}

// A uniform day kept at its first place, consumed from its two known lines where both are the
// same, against the same consumption of the lines written first: every start holds the values
// the first start's consumption leaves and has its refusals, each set of weeks with its courses
// in the way (sorted where the cumul noted a greater course first), the same causes and step.
// The day is the grid's second; the set of weeks meets the cumul's or not, a frozen week (refused)
// and a week of a greater capacity (not refused), a filter that takes none of the set's weeks at its
// steps, one that takes one of them at one step.
TEST(ConsommationSuitesRepetees, JourUniformeLignesMemesConnuesCommeEcrites) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursSuites, pasSuites, 2, grille));
  const TMotSemaines a = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(20);
  const TMotSemaines b = MotSemaine(3) | MotSemaine(5) | MotSemaine(7) | MotSemaine(40);
  struct TCas {
    const char* Nom;
    TMotSemaines Semaines;
    bool DeuxCours, Bords;
    std::int32_t FiltreSemaine;  // the filter's week at step 4 (0: none)
  };
  const TCas cas[] = {
      {"one course, the year", MotAnnee, false, false, 0},
      {"two courses, the year", MotAnnee, true, false, 0},
      {"two courses, part of the year", MotSemaine(3) | MotSemaine(7) | MotSemaine(20) | MotSemaine(41), true, false,
       0},
      {"two courses, a frozen week and a capacity of 2", MotAnnee, true, true, 0},
      {"weeks the cumul does not hold", MotSemaine(1) | MotSemaine(52), true, false, 0},
      {"a filter off the set's weeks", a | b, true, false, 30},
      {"a filter on one of the set's weeks", a | b, true, false, 5},
  };
  constexpr std::uint32_t jour = 1, d0 = jour * pasSuites, d1 = d0 + pasSuites - 1;
  for (const TCas& c : cas) {
    for (const std::uint32_t finDebuts : {d0, d0 + 3, d0 + pasSuites}) {
      const std::string nom = std::string(c.Nom) + ", starts to " + std::to_string(finDebuts - d0);
      TEtatEvaluation etat;
      TValeursPlaces connues(etat, grille), ecrites(etat, grille);
      TCumulParPlace* cumul = etat.Cumuls.Obtenir(grille);
      // Course 50 noted before course 41 on their common weeks.
      cumul->CumulerSurSemaines(a, jour, {}, 1, 50);
      if (c.DeuxCours) cumul->CumulerSurSemaines(b, jour, {}, 1, 41);
      ASSERT_TRUE(cumul->JourUniforme(jour) && cumul->LignesTenuesAuJour(jour)) << nom;
      std::array<std::int32_t, 52> ligne;
      ligne.fill(1);
      if (c.Bords) {
        ligne[1] = 2;
        ligne[9] = ValeurFigee;
      }
      std::vector<TMotSemaines> filtre(pasSuites, 0);
      if (c.FiltreSemaine != 0) filtre[4] = MotSemaine(c.FiltreSemaine);
      TValeursIntermediaires* vc = connues.ValeursIntermediaires();
      TValeursIntermediaires* ve = ecrites.ValeursIntermediaires();
      for (std::uint32_t s = 0; s < grille.NombrePlaces; ++s)
        for (std::int32_t w = 1; w <= 52; ++w) {
          const bool jourCourant = s >= d0 && s <= d1;
          vc->SetValeur(w, s, jourCourant ? 9 : 1);
          ve->SetValeur(w, s, jourCourant ? ligne[static_cast<std::size_t>(w - 1)] : 1);
        }
      vc->ConsommerCumulJourSurSemaines(c.Semaines, d0, d1, finDebuts, ligne, ligne, *cumul, filtre,
                                        DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      ve->ConsommerCumulPourDebutsSurSemaines(c.Semaines, d0, d1, 0, *cumul, filtre,
                                              DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      essai::RefusComparer(connues, ecrites, nom);
      for (std::uint32_t s = 0; s < grille.NombrePlaces; ++s)
        for (std::int32_t w = 1; w <= 52; ++w) ASSERT_EQ(vc->Valeur(w, s), ve->Valeur(w, s)) << nom << " " << s;
      // The cumul's weeks within the set are refused at every start, with the frozen week, but
      // the week of a capacity of 2 (one course there) and the week filtered out at its step.
      TMotSemaines attendues = (a | (c.DeuxCours ? b : 0)) & c.Semaines;
      if (c.Bords) attendues = (attendues & ~MotSemaine(2)) | (MotSemaine(10) & c.Semaines);
      for (std::uint32_t s = d0; s <= d1; ++s) {
        TMotSemaines ici = attendues;
        if (s == d0 + 4 && c.FiltreSemaine != 0) ici &= ~MotSemaine(c.FiltreSemaine);
        ASSERT_EQ(ecrites.SemainesRefusees(s), ici) << nom << " start " << s;
      }
      // The step the day leaves is the same for its later writers too: a refusal at one of its
      // starts, then the step cut down to some weeks.
      for (TValeursPlaces* v : {&connues, &ecrites}) {
        v->InterdireUnePlaceSurSemaines(MotSemaine(3) | MotSemaine(30), d0 + 2, DiagMaximumHoraireRessourceJourneeQ, 1,
                                        false);
        v->RestreindreEtape(MotSemaine(3) | MotSemaine(5) | MotSemaine(30) | MotSemaine(41));
      }
      essai::RefusComparer(connues, ecrites, nom + ", then a refusal and a cut step");
      etat.Cumuls.Rendre(cumul);
    }
  }
}
