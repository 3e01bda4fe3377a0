/*
 * Checks the rows computed for one day: the course each teacher, class or part is listed with, the
 * headers that group rows by start time and by site, the sort values, and what a purge removes. A
 * test places courses on a small school, computes into the fixture's Etat, then compares the row
 * texts from Lignes or one row found by LigneDe. Etat is filled again by each computation, so a
 * check sees the latest one only. Sorting and purging work on the rows already there, and must
 * therefore follow a computation.
 */
#include "ui/displays/models/EtatDebutCours.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "engine/OutilsHorairesEssai.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "platform/Dates.h"
#include "ui/displays/models/EcoleEtatDebutCours.h"

namespace brevanor {
namespace {

class EtatDebutCoursTest : public EcoleEtatDebutCoursTest {};

// The cancellations the absences' layer reports; nothing else of it is used here.
struct TAbsencesEdcEssai : IAbsencesParSemaine {
  // Filled by the test itself. Annulations reads it at each call, so an entry added after the
  // layer is plugged in still counts.
  std::vector<TAnnulationCours> Annules;
  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t) override { return nullptr; }
  bool RessourceAbsente(std::uint32_t, const TypeOccupation&) override { return false; }
  bool JourFerie(const TypeOccupation&) override { return false; }
  bool LireAbsence(std::int32_t, TAbsenceParSemaine&) override { return false; }
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t, std::int32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
  // Filters by course only and leaves the weeks to the caller, which has to compare each entry's
  // domain with the week it is computing.
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override {
    std::vector<TAnnulationCours> v;
    for (const TAnnulationCours& a : Annules)
      if (a.Cours == cours) v.push_back(a);
    return v;
  }
  void ModifierDomaineAnnulation(std::uint32_t, const TypeDomaineHebdomadaire&) override {}
  void SupprimerAnnulations(const std::vector<std::uint32_t>&) override {}
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t) override { return {}; }
};

TEST_F(EtatDebutCoursTest, TeachersAreGroupedUnderTheirFirstStartTimeInTheRange) {
  const auto& P = ecole.Professeurs;
  CoursPlace({0}, {}, 0);
  CoursPlace({1}, {}, 0);
  CoursPlace({1}, {}, 4);
  CoursPlace({2}, {}, 2);
  CoursPlace({3}, {}, G.PasParJour + 0);  // the next day only
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  const std::string un = TraduireOuCle("WinAffEtatDebutCoursProfesseur");
  const std::string deux = TraduireOuCle("WinAffEtatDebutCoursProfesseurs");
  // The second teacher has courses at places 0 and 4 but counts once, at 0. The first header
  // therefore says 2, and there is no header for place 4.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(0) + "2 " + deux, R(0, P[0]), R(0, P[1]),
                                                H(2) + "1 " + un, R(0, P[2])}));
  // The resource column names the teacher; the site column is empty on headers.
  AllerALigne(Etat, 2);
  // Rows are counted from 1: row 1 is the header of place 0 and row 2 the first teacher.
  EXPECT_EQ(TexteCelluleEtatDebutCours(Etat, 3, true), TLibellesRessources(base).LibelleRessource(0, P[0], 2, 2));
  AllerALigne(Etat, 1);
  EXPECT_EQ(TexteCelluleEtatDebutCours(Etat, 1, true), "");
  EXPECT_TRUE(EstLigneHeure(Etat));
  // A range starting after 8:00 lists the second teacher at his later course.
  Calculer(SorteProfesseursEdc, 1, G.PasParJour - 1, false, Lundi);
  // Starting at place 1 leaves out both courses at place 0. The first teacher has no other course
  // and disappears, while the second moves to his course at place 4.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(2) + "1 " + un, R(0, P[2]), H(4) + "1 " + un, R(0, P[1])}));
  // The next day: the fourth teacher only, his place on that day's column.
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, JourDeSemaine10(1));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(0) + "1 " + un, R(0, P[3])}));
  // Places run on from one day to the next, so the first place of the second day is PasParJour and
  // not 0.
  EXPECT_EQ(LigneDe(0, P[3]).Place, G.PasParJour);
}

TEST_F(EtatDebutCoursTest, ACancelledCourseIsNotRetainedAReplacementIs) {
  const auto& P = ecole.Professeurs;
  const std::uint32_t annule = CoursPlace({0}, {}, 0);
  const std::uint32_t remplacement = CoursPlace({1}, {}, 1);
  {
    // The record is read whole, changed in one field and written back, which keeps the other
    // fields of the course as they were.
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, remplacement, c));
    c.StatutCours = SC_Remplacement;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), remplacement, &c));
  }
  // The absences' layer holds the cancellation of the first course on the day's week.
  TAbsencesEdcEssai absences;
  // The services hold a bare pointer to this local object, which is why the test sets it back to
  // null before the object goes out of scope.
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = &absences;
  const TypeDomaineHebdomadaire semaine = TMethodesDomaine::DomaineEntreDates(Lundi, Lundi, G.DebutAnnee);
  // An empty domain would cancel nothing, and the computation below would then not be testing a
  // cancellation.
  ASSERT_FALSE(semaine.EstVide());
  absences.Annules.push_back({1, annule, 0, semaine});
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  // The first teacher's only course is cancelled, so the header of place 0 goes with his row.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(1) + "1 " + TraduireOuCle("WinAffEtatDebutCoursProfesseur"),
                                                R(0, P[1])}));
  // The week after, the cancelled course is there again.
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi + 7);
  // The cancellation covers the week of the first Monday only. Seven days later the same course is
  // found again, although the layer is still plugged in.
  EXPECT_EQ(LigneDe(0, P[0]).Cours, annule);
  TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences = nullptr;
}

TEST_F(EtatDebutCoursTest, AFatherIsNeverRetainedItsChildIsAtItsOwnPlace) {
  const auto& P = ecole.Professeurs;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
  const std::uint32_t pere = Cours({0}, {}, 3);
  const std::uint32_t fils = CreerCoursFils(*edt, pere, PS_SemaineAB, 1, 1);
  ASSERT_NE(fils, 0u);
  const std::uint32_t cible[] = {fils};
  ASSERT_TRUE(ModifierRessourcesCours(*edt, cible, GenreProfesseur, {}, {P[1]}, TypeDomaineHebdomadaire::AnneeEntiere())
                  .empty());
  // The father is placed at 0 once the child exists, and the child's row is expected at place 1,
  // its own start inside the father. The father's teacher gets no row at place 0.
  Placer(pere, 0);
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(1) + "1 " + TraduireOuCle("WinAffEtatDebutCoursProfesseur"),
                                                R(0, P[1])}));
  EXPECT_EQ(LigneDe(0, P[1]).Cours, fils);
}

TEST_F(EtatDebutCoursTest, APartHasItsOwnRowOnlyWhenItStartsBeforeItsClass) {
  const auto& C = ecole.Classes;
  const std::vector<std::uint32_t> parties = Parties(0), autres = Parties(1);
  CoursPlace({0}, {{GenreClasse, C[0]}}, 2);
  CoursPlace({1}, {{GenrePartieDeClasse, parties[0]}}, 0);
  CoursPlace({2}, {{GenrePartieDeClasse, parties[1]}}, 4);
  CoursPlace({3}, {{GenrePartieDeClasse, autres[1]}}, 6);  // its class has no course
  Calculer(SorteClassesEdc, 0, G.PasParJour - 1, false, Lundi);
  const std::string un = TexteRessource({"WinAffEtatDebutCours_RS_ClassePartie", "Classe ou partie"});
  // The class starts at place 2. Its first part starts at 0, which is earlier, and has a row; its
  // second part starts at 4 and is left to the class's row. The last part is listed at 6 because
  // its class has no row to stand for it.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(0) + "1 " + un, R(3, parties[0]), H(2) + "1 " + un,
                                                R(2, C[0]), H(6) + "1 " + un, R(3, autres[1])}));
  // Sorted by resource, a part follows its class: class position x 1000 + part position.
  const std::uint32_t rc = TypeQo::PositionDeArticle(TableRessources(base, GenreClasse)->Curseur(), C[1], 3);
  const std::uint32_t rp = TypeQo::PositionDeArticle(TableRessources(base, GenrePartieDeClasse)->Curseur(), autres[1], 3);
  // With a class at position 2 and a part at position 4 the value is 2004. Parts stay within their
  // class as long as their positions are below 1000.
  EXPECT_EQ(LigneDe(3, autres[1]).ValeurTri, 1000 * rc + rp);
  EXPECT_EQ(TitreColonneEtatDebutCours("ColEtatDebutCoursRessource", SorteClassesEdc), "Classes / Parties ");
}

TEST_F(EtatDebutCoursTest, SortedByRoomTheRoomPositionsWeighTheRowsAndARowWithoutRoomComesLast) {
  const auto& P = ecole.Professeurs;
  // The numbers in these names are not all ranks: s1 holds the room of rank 2.
  const std::uint32_t s3 = SalleAuRang(3), s5 = SalleAuRang(5), s1 = SalleAuRang(2);
  CoursPlace({0}, {}, 0);
  // The rooms are given in the order 5, 3, yet the row is expected to name room 3 first: they are
  // put in position order, not in the order of the course.
  CoursPlace({1}, {{GenreSalle, s5}, {GenreSalle, s3}}, 0);
  CoursPlace({2}, {{GenreSalle, s1}}, 0);
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, true, Lundi);
  const std::string salles = TAccesSalles::GetNom(base, s3) + ", " + TAccesSalles::GetNom(base, s5);
  ASSERT_FALSE(TAccesSalles::GetNom(base, s1).empty());
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(0) + "3 " + TraduireOuCle("WinAffEtatDebutCoursProfesseurs"),
                                                R(0, P[2], TAccesSalles::GetNom(base, s1)), R(0, P[1], salles), R(0, P[0])}));
  // Each room position has its own weight: 3 x 1,000,000 + 5 x 1,000 = 3,005,000. The first room
  // decides the order, and the second only separates rows that share the first.
  EXPECT_EQ(LigneDe(0, P[1]).ValeurTri, 3005000u);
  // A row without a room takes the largest 32-bit value, which no row can exceed, hence its last
  // place.
  EXPECT_EQ(LigneDe(0, P[0]).ValeurTri, 0xFFFFFFFFu);
  // Sorted by teacher afterwards: the teachers' order, the rooms kept.
  TrierEtatDebutCours(Etat, false);
  const std::vector<std::string> parProfesseur = Lignes();
  ASSERT_EQ(parProfesseur.size(), 4u);
  // The vector counts from 0, so index 1 is the first row under the time header.
  EXPECT_EQ(parProfesseur[1], R(0, P[0]));
  // Sorting again replaces the sort value: the room weight of 3,005,000 gives way to the teacher's
  // position.
  EXPECT_EQ(LigneDe(0, P[1]).ValeurTri,
            TypeQo::PositionDeArticle(TableRessources(base, GenreProfesseur)->Curseur(), P[1], 3));
}

TEST_F(EtatDebutCoursTest, SortedByRoomWithSitesEachTimeGroupsItsRowsBySiteOfTheirFirstRoom) {
  const auto& P = ecole.Professeurs;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Nord", 0x00FF00, &r));
  const std::uint32_t nord = TSite::NumeroDeNom(base, "Nord");
  ASSERT_TRUE(CreerSite(base, "Sud", 0x0000FF, &r));
  const std::uint32_t sud = TSite::NumeroDeNom(base, "Sud");
  const std::uint32_t s2 = SalleAuRang(2), s3 = SalleAuRang(3);
  ASSERT_TRUE(ModifierSiteSalleNumero(base, s2, nord, &r));
  ASSERT_TRUE(ModifierSiteSalleNumero(base, s3, sud, &r));
  CoursPlace({0}, {}, 0);
  const std::uint32_t c1 = CoursPlace({1}, {{GenreSalle, s3}}, 0);
  CoursPlace({2}, {{GenreSalle, s2}}, 0);
  CoursPlace({3}, {{GenreSalle, s2}}, 2);
  // The course's own site gives way to its first room's.
  const std::uint32_t cible[] = {c1};
  // The course is given the site Nord while its room belongs to Sud, so the row can show which of
  // the two wins.
  ASSERT_TRUE(ModifierSiteCours(*TEmploiDuTemps::Instance(contexte, 0), cible, nord,
                                TypeDomaineHebdomadaire::AnneeEntiere()).empty());
  CalculerEtatDebutCours(base, Etat, SorteProfesseursEdc, 0, FiltreProfesseursEdc, true, true, G.PasParJour - 1, Lundi);
  const auto site = [&](std::uint32_t n) { return "S " + (n == 0 ? TraduireOuCle("WinAffEtatDebutCoursSansSite") : TSite::NomSite(base, n)); };
  TNetGenre* sites = TSite::Table(base);
  // The order of the two sites comes from their positions in the table, not from their creation.
  // The test reads it here and builds the expected rows to match.
  const bool nordAvant = TypeQo::PositionDeArticle(sites->Curseur(), nord, 3) < TypeQo::PositionDeArticle(sites->Curseur(), sud, 3);
  const std::vector<std::string> nords{site(nord), R(0, P[2], TAccesSalles::GetNom(base, s2))};
  const std::vector<std::string> suds{site(sud), R(0, P[1], TAccesSalles::GetNom(base, s3))};
  // Rows without a site come before both named sites, whichever of those is first.
  std::vector<std::string> attendu{H(0) + "3 " + TraduireOuCle("WinAffEtatDebutCoursProfesseurs"), site(0), R(0, P[0])};
  for (const auto* groupe : nordAvant ? std::vector{&nords, &suds} : std::vector{&suds, &nords})
    attendu.insert(attendu.end(), groupe->begin(), groupe->end());
  // Site headers belong to a time: Nord already has one under place 0 and gets another under place
  // 2.
  attendu.insert(attendu.end(), {H(2) + "1 " + TraduireOuCle("WinAffEtatDebutCoursProfesseur"), site(nord),
                                 R(0, P[3], TAccesSalles::GetNom(base, s2))});
  EXPECT_EQ(Lignes(), attendu);
  AllerALigne(Etat, 2);
  // Row 2 is the header of the rows without a site. It counts as a site header for column 1, the
  // site column, and not for column 0.
  EXPECT_TRUE(EstLigneSiteColonne(Etat, 1));
  EXPECT_FALSE(EstLigneSiteColonne(Etat, 0));
  // Sorted by resource, the site is told on each resource row and no site header stays.
  TrierEtatDebutCours(Etat, false);
  // Ten rows become six: the 2 time headers and 4 teachers stay, and the 4 site headers go.
  EXPECT_EQ(NombreLignesEtatDebutCours(Etat), 6u);
  AllerALigne(Etat, 2);
  EXPECT_EQ(TexteCelluleEtatDebutCours(Etat, 1, true), TraduireOuCle("WinAffEtatDebutCoursSansSite"));
}

TEST_F(EtatDebutCoursTest, AHolidayOrAClosedDayGivesNoRows) {
  CoursPlace({0}, {}, 0);
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  // The two rows, a header and a teacher, prove that the course shows on an open Monday, so the
  // zero counts below come from the day itself.
  ASSERT_EQ(NombreLignesEtatDebutCours(Etat), 2u);
  ASSERT_LT(JourFerme(), Lundi + 7);
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, JourFerme());
  // A day without rows still has its tables, empty. They are absent only after
  // LibererEtatDebutCours, so a caller can tell an empty result from a freed one.
  EXPECT_TRUE(Etat.Tables.has_value());
  EXPECT_EQ(NombreLignesEtatDebutCours(Etat), 0u);
  ASSERT_TRUE(CreerJourFerieSansAmenagements(base, Lundi, Lundi));
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  EXPECT_EQ(NombreLignesEtatDebutCours(Etat), 0u);
  LibererEtatDebutCours(Etat);
  EXPECT_FALSE(Etat.Tables.has_value());
}

TEST_F(EtatDebutCoursTest, PurgeDropsTheRowsOfDeletedCoursesAndTheirEmptiedHeaders) {
  const auto& P = ecole.Professeurs;
  const std::uint32_t a = CoursPlace({0}, {{GenreSalle, SalleAuRang(2)}}, 0);
  CoursPlace({1}, {}, 0);
  const std::uint32_t c = CoursPlace({2}, {}, 2);
  Calculer(SorteProfesseursEdc, 0, G.PasParJour - 1, false, Lundi);
  // Two time headers, for places 0 and 2, and three teachers.
  ASSERT_EQ(NombreLignesEtatDebutCours(Etat), 5u);
  const std::uint32_t supprimes[] = {a, c};
  ASSERT_TRUE(SupprimerCours(*TEmploiDuTemps::Instance(contexte, 0), supprimes, 0).empty());
  // Before the purge the vanished rows show no text.
  AllerALigne(Etat, 2);
  // The state is not told of the deletion: the rows remain, and the text is empty because the
  // course can no longer be read.
  EXPECT_EQ(TexteCelluleEtatDebutCours(Etat, 3, true), "");
  PurgerEtatDebutCours(Etat);
  // The header of place 0 is counted again, from 2 to 1. The header of place 2 has lost its only
  // row and goes too.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{H(0) + "1 " + TraduireOuCle("WinAffEtatDebutCoursProfesseur"),
                                                R(0, P[1])}));
  // The deleted course at place 0 was the only one with a room, so nothing may be left in the
  // rooms kept by row.
  EXPECT_TRUE(Etat.Tables->SallesDesLignes.empty());
}

}  // namespace
}  // namespace brevanor
