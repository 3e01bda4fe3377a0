// The daily maximum of a resource against the course evaluated: its capacity each week follows
// the steps the course holds that week (a father's steps are those of its children that week).
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
struct MaximumJourneeFixture : essai::TMaximumJourneeClasse {
  // A father of 4 steps whose children, of the class, hold steps 0-1 on weeks 1 to 20 and 2-3
  // on weeks 11 to 30 (two steps, four, two, then none), or on the weeks given.
  std::uint32_t Pere(std::int32_t derniere0 = 20, std::int32_t derniere2 = 30) {
    TCoursMoteur pere = CoursRegle(0, 4, EtatNonPlace);
    pere.Parente = ParentePere;
    const std::uint32_t numero = Cours(pere, {{GenreMoteurClasse, Classe}});
    for (const auto& [debut, premiere, derniere] : {std::tuple{0u, 1, derniere0}, {2u, 11, derniere2}}) {
      TCoursMoteur fils = CoursRegle(debut, 2, EtatNonPlace, essai::SemainesEntre(premiere, derniere));
      fils.Parente = ParenteFils;
      fils.CoursPere = numero;
      Ecole.Lier(Ecole.AjouterCours(fils), GenreMoteurClasse, Classe, essai::SemainesEntre(premiere, derniere));
    }
    return numero;
  }
};
}  // namespace

// Each week's capacity is the maximum less the course's own steps that week: a course of the
// same steps every week is refused on every week or none, a father on the weeks where its
// children hold four steps.
TEST(MaximumHoraireJournee, CapaciteDeChaqueSemaineSelonLesPasDuCours) {
  MaximumJourneeFixture f;
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t trois = f.Cours(CoursRegle(0, 3, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t pere = f.Pere();
  const struct {
    std::uint32_t Cours;
    TMotSemaines Refusees;
  } cas[] = {
      {quatre, MotAnnee},
      {trois, 0},
      {pere, essai::SemainesEntre(11, 20)},
      // Again after the others: nothing is kept from one evaluation to the next.
      {quatre, MotAnnee},
  };
  for (const auto& un : cas) {
    f.Evaluer(un.Cours);
    // The starts of day 0 before the course in the way, and every start of day 1, free of it.
    for (std::uint32_t s = 0; s < 3; ++s)
      EXPECT_EQ(f.SemainesCause(s, DiagMaximumHoraireRessourceJourneeQ), un.Refusees) << un.Cours << " at " << s;
    for (std::uint32_t s = 10; s < 17; ++s)
      EXPECT_EQ(f.SemainesCause(s, DiagMaximumHoraireRessourceJourneeQ), 0u) << un.Cours << " at " << s;
  }
}

// The class's settings read once for all the rules of an evaluation, and kept for the
// evaluations after it while the source's state holds; the maximum changed between two
// evaluations (the state moved on) is the one the second applies.
TEST(MaximumHoraireJournee, LeMaximumChangeEntreDeuxEvaluationsEstRelu) {
  MaximumJourneeFixture f;
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  auto& maximum = f.Regles.Parametres[{GenreMoteurClasse, f.Classe}].MaxHeuresParJour;
  // Reads of the class's record by one evaluation, read each time.
  f.Evaluer(quatre);
  const std::size_t sansEtat = f.Regles.LecturesParametres;
  EXPECT_GE(sansEtat, 3u);
  f.Regles.EtatParametres = 1;
  const struct {
    std::int32_t Maximum;  // set before the evaluation (0: left)
    TMotSemaines Refusees;
    std::size_t Lectures;
  } suite[] = {
      {0, MotAnnee, 1},  // one read for all the rules
      {0, MotAnnee, 0},  // the same state: none
      {6, 0, 1},         // two steps in the way and four of the course hold in six
      {0, 0, 0},
      {5, MotAnnee, 1},
  };
  for (const auto& e : suite) {
    if (e.Maximum != 0) {
      maximum = e.Maximum;
      ++f.Regles.EtatParametres;
    }
    const std::size_t avant = f.Regles.LecturesParametres;
    f.Evaluer(quatre);
    EXPECT_EQ(f.SemainesCause(0, DiagMaximumHoraireRessourceJourneeQ), e.Refusees) << e.Maximum;
    EXPECT_EQ(f.Regles.LecturesParametres - avant, e.Lectures) << e.Maximum;
  }
}

// The same set evaluating a course under the day's maximum alone, then with a morning maximum
// too, then alone again: each evaluation holds the amounts its maxima read, and refuses as an
// evaluation of those maxima alone does (4 steps against 3 in the mornings, steps 0 to 4).
TEST(MaximumHoraireJournee, MaximaDeLaJourneeEtDuMatinTourATour) {
  MaximumJourneeFixture f;
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  auto& p = f.Regles.Parametres[{GenreMoteurClasse, f.Classe}];
  for (const std::int32_t matin : {0, 3, 0, 3}) {
    p.MaxHeuresMatin = matin;
    f.Evaluer(quatre);
    for (std::uint32_t s = 0; s < 3; ++s) {
      EXPECT_EQ(f.SemainesCause(s, DiagMaximumHoraireRessourceJourneeQ), MotAnnee) << matin << " at " << s;
      EXPECT_EQ(f.SemainesCause(s + 10, DiagMaximumHoraireRessourceJourneeQ), 0u) << matin << " at " << s + 10;
      const TMotSemaines matins = matin != 0 && s < 2 ? MotAnnee : 0;
      EXPECT_EQ(f.SemainesCause(s, DiagMaximumHoraireRessourceMatinQ), matins) << matin << " at " << s;
      EXPECT_EQ(f.SemainesCause(s + 10, DiagMaximumHoraireRessourceMatinQ), matins) << matin << " at " << s + 10;
    }
  }
}

// One set preparing the capacities in each of its ways in turn, as a placement evaluates (no
// diagnostics): one capacity for all the weeks (a course of the same steps on every week
// evaluated), a capacity week by week (fathers of 2 steps on some weeks and 4 on weeks 11 to 20),
// a capacity at each start (with a morning maximum of 3), on every week or weeks 1 to 30. Every
// evaluation refuses the starts of day 0 on the weeks where the course's steps and the two in
// the way pass 5, and the mornings (steps 0 to 4) of day 1 on those where its steps there pass 3
// (of the weeks evaluated on which the course has steps).
TEST(MaximumHoraireJournee, ChaqueFaconDePreparerLesCapacitesTourATour) {
  MaximumJourneeFixture f;
  const TMotSemaines debut = essai::SemainesEntre(1, 30), milieu = essai::SemainesEntre(11, 20);
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t trois = f.Cours(CoursRegle(0, 3, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const std::uint32_t partiel = f.Cours(CoursRegle(0, 4, EtatNonPlace, debut), {{GenreMoteurClasse, f.Classe}});
  // Fathers on weeks 1 to 30 and on every week (steps 0-1 all year, 2-3 on weeks 11 to 20).
  const std::uint32_t pere = f.Pere(), annuel = f.Pere(52, 20);
  const struct {
    std::uint32_t Cours;
    std::int32_t Matin;
    TMotSemaines Semaines, Refusees;
  } suite[] = {
      {quatre, 0, MotAnnee, MotAnnee}, {annuel, 0, MotAnnee, milieu},   {quatre, 0, MotAnnee, MotAnnee},
      {partiel, 0, MotAnnee, debut},   {annuel, 3, MotAnnee, milieu},   {quatre, 0, MotAnnee, MotAnnee},
      {pere, 0, MotAnnee, milieu},     {quatre, 3, MotAnnee, MotAnnee}, {quatre, 0, MotAnnee, MotAnnee},
      {annuel, 0, MotAnnee, milieu},   {trois, 0, debut, 0},            {quatre, 0, debut, debut},
      {annuel, 0, debut, milieu},      {quatre, 0, debut, debut},       {pere, 0, debut, milieu},
      {quatre, 3, debut, debut},       {quatre, 0, MotAnnee, MotAnnee}, {trois, 3, MotAnnee, 0},
      {partiel, 0, MotAnnee, debut},   {quatre, 0, MotAnnee, MotAnnee},
  };
  auto& p = f.Regles.Parametres[{GenreMoteurClasse, f.Classe}];
  f.Construire();
  for (std::size_t k = 0; k < std::size(suite); ++k) {
    const auto& e = suite[k];
    p.MaxHeuresMatin = e.Matin;
    f.Jeu->RemplirValeursPlaces(e.Cours, e.Semaines, 1, false, {}, *f.Valeurs);
    const TMotSemaines lues = e.Semaines & (e.Cours == partiel || e.Cours == pere ? debut : MotAnnee);
    const auto refusees = [&](std::uint32_t place) {
      TMotSemaines m = 0;
      for (std::int32_t w = 1; w <= 52; ++w)
        if (f.Refuse(place, w)) m |= MotSemaine(w);
      return m & lues;
    };
    for (std::uint32_t s = 0; s < 3; ++s) {
      EXPECT_EQ(refusees(s), e.Refusees) << k << " at " << s;
      EXPECT_EQ(refusees(s + 10), e.Matin != 0 && s < 2 ? e.Refusees : 0) << k << " at " << s + 10;
    }
  }
}

// Courses in the way of the same weeks and length on several days (their cumulations kept from
// the first and made again on each one's day), others of their own weeks or length, under the
// day's maximum alone and with a morning maximum (each week walked) in turn: each day refuses the
// weeks on which its courses in the way and the course's steps pass 5.
TEST(MaximumHoraireJournee, CoursGenantsSemblablesChacunSurSonJour) {
  MaximumJourneeFixture f;
  const std::uint32_t c = f.Classe, pas = 10;
  const TMotSemaines premieres = essai::SemainesEntre(1, 26), dernieres = essai::SemainesEntre(27, 52);
  // Day 0: 2 steps every week (the fixture's); day 1 the same; day 2: 3 steps on weeks 1 to 26;
  // day 3: 2 steps on weeks 1 to 26 and 1 on the others; day 4: 2 steps every week.
  f.Cours(CoursRegle(pas + 6, 2), {{GenreMoteurClasse, c}});
  f.Cours(CoursRegle(2 * pas + 6, 3, EtatPose, premieres), {{GenreMoteurClasse, c}});
  f.Cours(CoursRegle(3 * pas + 6, 2, EtatPose, premieres), {{GenreMoteurClasse, c}});
  f.Cours(CoursRegle(3 * pas + 6, 1, EtatPose, dernieres), {{GenreMoteurClasse, c}});
  f.Cours(CoursRegle(4 * pas + 6, 2), {{GenreMoteurClasse, c}});
  const std::uint32_t quatre = f.Cours(CoursRegle(0, 4, EtatNonPlace), {{GenreMoteurClasse, c}});
  const std::uint32_t trois = f.Cours(CoursRegle(0, 3, EtatNonPlace), {{GenreMoteurClasse, c}});
  const std::array<TMotSemaines, 5> pourQuatre{MotAnnee, MotAnnee, premieres, premieres, MotAnnee};
  const std::array<TMotSemaines, 5> pourTrois{0, 0, premieres, 0, 0};
  auto& p = f.Regles.Parametres[{GenreMoteurClasse, c}];
  for (const std::int32_t matin : {0, 0, 3, 0})
    for (const std::uint32_t cours : {quatre, trois, quatre}) {
      p.MaxHeuresMatin = matin;
      f.Evaluer(cours);
      for (std::uint32_t jour = 0; jour < 5; ++jour)
        for (std::uint32_t s = 0; s < 3; ++s)
          EXPECT_EQ(f.SemainesCause(jour * pas + s, DiagMaximumHoraireRessourceJourneeQ),
                    (cours == quatre ? pourQuatre : pourTrois)[jour])
              << matin << " " << cours << " day " << jour << " at " << s;
    }
}
