// The updated course card's rules: who opens it, the frames of a family of five substitutes and
// its scroll bar, the durations held, the frames concerning the weeks, one rebuild for two
// refresh requests.
#include <gtest/gtest.h>

#include "daily/windows/models/FicheCoursActualiseeModele.h"
#include "model/courses/Cours.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor::test {
namespace {

TEST(FicheCoursActualiseeModele, AFamilyOfFiveSubstitutesShowsThreeAndScrollsToTheCourseGiven) {
  TDefilementFamille d = DefilerFamille(6, 1, false, -1);
  EXPECT_EQ(d.Indices, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(d.BarreVisible);
  EXPECT_EQ(d.Minimum, 1);
  EXPECT_EQ(d.Maximum, 5);
  EXPECT_EQ(d.Page, 3);
  // Showing the fifth substitute puts the third first.
  d = DefilerFamille(6, 1, true, 5);
  EXPECT_EQ(d.PremierSubstitut, 3);
  EXPECT_EQ(d.Indices, (std::vector<int>{0, 3, 4, 5}));
  // Already in view, or not a new course: the position stays.
  EXPECT_EQ(DefilerFamille(6, 2, true, 3).PremierSubstitut, 2);
  EXPECT_EQ(DefilerFamille(6, 2, false, 5).PremierSubstitut, 2);
  // Three substitutes or fewer: no bar, from the first.
  d = DefilerFamille(4, 3, true, 3);
  EXPECT_EQ(d.PremierSubstitut, 1);
  EXPECT_FALSE(d.BarreVisible);
  EXPECT_EQ(d.Indices.size(), 4u);
}

TEST(FicheCoursActualiseeModele, WhoOpensTheCardWhatItCountsAndWhenAFrameConcernsTheWeeks) {
  EXPECT_FALSE(FicheCoursActualiseeOuvrable(SC_EnseignementNormal, PC_CoursPere, 3));
  EXPECT_FALSE(FicheCoursActualiseeOuvrable(2, PC_CoursPere, 3));
  EXPECT_FALSE(FicheCoursActualiseeOuvrable(SC_EnseignementNormal, PC_CoursSimple, 4));
  EXPECT_FALSE(FicheCoursActualiseeOuvrable(SC_EnseignementNormal, PC_CoursSimple, 0));
  EXPECT_TRUE(FicheCoursActualiseeOuvrable(SC_EnseignementNormal, PC_CoursFils, 2));
  EXPECT_TRUE(FicheCoursActualiseeOuvrable(2, PC_CoursSimple, 4));  // a substitute not placed
  // Five substitutes of 2 steps each: all counted, shown or not.
  const TDureesFamille d = DureesFamille({4, 2, 2, 2, 2, 2});
  EXPECT_EQ(d.Initiale, 4u);
  EXPECT_EQ(d.Assuree, 10u);
  EXPECT_EQ(d.CleAssuree, "FicRubriActualiseCoursAyantLieus");
  EXPECT_EQ(DureesFamille({4, 2}).CleAssuree, "FicRubriActualiseCoursAyantLieu");
  EXPECT_FALSE(DureesFamille({4}).LibellesVisibles);

  const TypeDomaineHebdomadaire s3 = TypeDomaineHebdomadaire::Intervalle(3, 3), s9 = TypeDomaineHebdomadaire::Intervalle(9, 9);
  EXPECT_TRUE(UnCadreConcerne({{SC_EnseignementNormal, s3, 3, false}}, s3));
  EXPECT_FALSE(UnCadreConcerne({{SC_EnseignementNormal, s3, 3, true}}, s3));  // its day is a holiday
  EXPECT_FALSE(UnCadreConcerne({{SC_EnseignementNormal, s9, 3, false}}, s3));
  EXPECT_TRUE(UnCadreConcerne({{SC_EnseignementNormal, s9, 3, false}, {2, s9, 4, false}}, s3));
  EXPECT_FALSE(UnCadreConcerne({{1, s3, 3, false}}, s3));

  TActualisationDifferee a;
  EXPECT_TRUE(a.Demander());
  EXPECT_FALSE(a.Demander());
  EXPECT_TRUE(a.Executer());
  EXPECT_FALSE(a.Executer());
}

// A subject change refused for a taken place names an absence first, then another substitute
// there, and says nothing of any other collision.
TEST(FicheCoursActualiseeModele, ARefusedSubjectChangeNamesTheAbsenceBeforeTheSubstitute) {
  const struct {
    std::uint32_t Genes;
    const char* Cle;
  } cas[] = {
      {GS_Absence | GS_Substitut | GS_Collision, "FicRubriActualiseeSubstitutAvecRessourceAbsenteALaPlace"},
      {GS_Substitut | GS_Collision, "FicRubriActualiseeSubstitutAvecRessourcePresentALaPlace"},
      {GS_Collision | GS_Impose | GS_JourFerie, ""},
  };
  for (const auto& c : cas) EXPECT_EQ(CleRefusMatiereSubstitut(c.Genes), c.Cle) << c.Genes;
}

}  // namespace
}  // namespace brevanor::test
