// The rules of daily life in the week-by-week set: absences, replacement slots, gaps of
// the teacher's day and days of presence.
#include <gtest/gtest.h>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
// The causes of daily life other than the one a test looks at are ignored.
TypeDiagnostics absencesSauf(std::uint32_t cause) { return TypeDiagnostics::Intervalle(55, 60) - TypeDiagnostics::De({cause}); }

struct AbsencesFixture : TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Evalue = Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, Prof}});
};
}  // namespace

TEST(ContraintesAbsences, AbsenceSurTroisSemaines) {
  AbsencesFixture f;
  f.Regles.AbsencesDe[{GenreMoteurProfesseur, f.Prof}] = {{5, 23, 7, 12}, {20, 3, 20, 4}};
  f.Construire(true);
  f.Evaluer(f.Evalue, MotSemaine(30), absencesSauf(DiagAbsenceRessource));
  EXPECT_FALSE(f.RefusePour(22, 5, DiagAbsenceRessource));
  EXPECT_TRUE(f.RefusePour(23, 5, DiagAbsenceRessource));
  EXPECT_TRUE(f.RefusePour(49, 5, DiagAbsenceRessource));
  EXPECT_TRUE(f.RefusePour(0, 6, DiagAbsenceRessource));
  EXPECT_TRUE(f.RefusePour(12, 7, DiagAbsenceRessource));
  EXPECT_FALSE(f.RefusePour(13, 7, DiagAbsenceRessource));
  EXPECT_EQ(f.SemainesCause(4, DiagAbsenceRessource), MotSemaine(6) | MotSemaine(7) | MotSemaine(20));
  // The yearly set holds no absence rule.
  f.Construire(false);
  f.Evaluer(f.Evalue, MotSemaine(30));
  EXPECT_EQ(f.SemainesCause(4, DiagAbsenceRessource), 0u);
}

TEST(ContraintesAbsences, CreneauxDePriorite) {
  AbsencesFixture f;
  f.Regles.Dispos[{ProprietaireProfesseur, f.Prof}] = {{2, 3, 3, MotAnnee}};
  f.Construire(true);
  f.Evaluer(f.Evalue, MotSemaine(1), absencesSauf(DiagRemplacementHorsPriorite1));
  EXPECT_FALSE(f.Refuse(2, 1));
  EXPECT_FALSE(f.Refuse(3, 1));
  EXPECT_TRUE(f.RefusePour(4, 1, DiagRemplacementHorsPriorite1));
  // Without a slot of priority 2 every place is refused with it.
  f.Evaluer(f.Evalue, MotSemaine(1), absencesSauf(DiagRemplacementHorsPriorite2));
  EXPECT_TRUE(f.RefusePour(2, 1, DiagRemplacementHorsPriorite2));
  EXPECT_TRUE(f.RefusePour(49, 1, DiagRemplacementHorsPriorite2));
}

TEST(ContraintesAbsences, RemplacementDansUnTrou) {
  AbsencesFixture f;
  // Courses at steps 1 and 5 of day 0 (2 steps an hour): the gap 2 to 4 takes the course.
  f.Cours(CoursRegle(1, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(CoursRegle(5, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Construire(true);
  f.Evaluer(f.Evalue, MotSemaine(1), absencesSauf(DiagRemplacementHorsTrou));
  for (std::uint32_t p : {2u, 3u, 4u}) EXPECT_FALSE(f.Refuse(p, 1)) << p;
  // Right after the last course of the day, before the first, or on a day without course.
  for (std::uint32_t p : {0u, 6u, 12u}) EXPECT_TRUE(f.RefusePour(p, 1, DiagRemplacementHorsTrou)) << p;
  // Ignored, the cause only costs -1.
  f.Evaluer(f.Evalue, MotSemaine(1), TypeDiagnostics::Intervalle(55, 60));
  EXPECT_FALSE(f.Refuse(6, 1));
  EXPECT_EQ(f.Valeur(6, 1), -1);
  EXPECT_EQ(f.Valeur(3, 1), 0);
}

TEST(ContraintesAbsences, TrouTropLong) {
  AbsencesFixture f;
  // A gap of 6 steps (2 to 7) is longer than the course and an hour.
  f.Cours(CoursRegle(1, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Cours(CoursRegle(8, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Construire(true);
  f.Evaluer(f.Evalue, MotSemaine(1), absencesSauf(DiagRemplacementHorsTrou));
  EXPECT_TRUE(f.RefusePour(4, 1, DiagRemplacementHorsTrou));
}

TEST(ContraintesAbsences, JoursEtDemiJourneesDePresence) {
  AbsencesFixture f;
  f.Cours(CoursRegle(1, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Construire(true);
  f.Evaluer(f.Evalue, MotSemaine(1),
            absencesSauf(DiagRemplacementHorsJourneePresence) - TypeDiagnostics::De({DiagRemplacementHorsDemiJourneePresence}));
  // Day 0 has a morning course: its afternoon side (from step 5) is refused with 58.
  EXPECT_FALSE(f.Refuse(2, 1));
  EXPECT_TRUE(f.RefusePour(5, 1, DiagRemplacementHorsDemiJourneePresence));
  EXPECT_FALSE(f.RefusePour(5, 1, DiagRemplacementHorsJourneePresence));
  // Day 1 has none: every start refused with 57.
  for (std::uint32_t p = 10; p < 20; ++p) EXPECT_TRUE(f.RefusePour(p, 1, DiagRemplacementHorsJourneePresence)) << p;
}
