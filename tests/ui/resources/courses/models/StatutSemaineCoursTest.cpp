// The week-by-week statuses of courses on a base with its week-by-week layer: a normal course
// left as it is, absent or cancelled, the statuses of cancelled, study-hall and council
// courses, and a replacement course compared with its normal course (moved, exceptional,
// replaced by another teacher, named in the detailed form); the grid cards' week label
// takes them when no course label is set.
#include <gtest/gtest.h>

#include <string>

#include "kernel/Traduire.h"
#include "model/OutilsParSemaine.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "ui/resources/courses/models/ListeCoursTextes.h"

namespace brevanor::test {
namespace {

class StatutSemaineCoursTest : public BaseParSemaineEssai {
 protected:
  std::string Long(std::uint32_t c, bool detaille = false) { return TexteStatutSemaineCours(base, c, Semaines, detaille); }
  std::string Court(std::uint32_t c, bool detaille = false) {
    return AbreviationStatutSemaineCours(base, c, Semaines, detaille);
  }
  static std::string T(const char* cle) { return TraduireOuCle(cle); }
  const TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(5, 8);
};

TEST_F(StatutSemaineCoursTest, NormalCoursesAndTheOtherStatuses) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t tel = CoursA(3, 2, annee), absent = CoursA(5, 2, annee), annule = CoursA(7, 2, annee);
  absences.CoursAvecAbsent.insert(absent);
  ASSERT_FALSE(absences.AnnulerCours(annule, -1, TypeDomaineHebdomadaire::Intervalle(6, 6)).EstVide());
  const struct {
    std::uint32_t Cours;
    std::string Long, Court;
  } cas[] = {
      {tel, "", ""},
      {absent, T("WinEtiquetteCours_RS_EtiquetteCoursAbsence"), "AB"},
      {annule, T("WinEtiquetteCours_RS_EtiquetteCoursAnnule"), "CA"},
      {CoursA(9, 1, annee, SC_Annule), T("WinEtiquetteCours_RS_EtiquetteCoursAnnule"), "CA"},
      {CoursA(11, 1, annee, SC_Permanence), T("WinEtiquetteCours_RS_EtiquetteCoursPermanence"), "PM"},
      {CoursA(13, 1, annee, SC_ConseilDeClasse), "", ""},
      {0, "", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Long(c.Cours), c.Long) << c.Cours;
    EXPECT_EQ(Court(c.Cours), c.Court) << c.Cours;
  }
  EXPECT_EQ(T("WinEtiquetteCours_RS_EtiquetteCoursAbsence"), "Absence");
  // Outside the weeks of the cancellation the course is as it is.
  EXPECT_EQ(TexteStatutSemaineCours(base, annule, TypeDomaineHebdomadaire::Intervalle(9, 12), false), "");
}

TEST_F(StatutSemaineCoursTest, AReplacementCourseComparedWithItsNormalCourse) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t titulaire = AjouterRessource(GenreProfesseur), remplacant = AjouterRessource(GenreProfesseur);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t normal = CoursA(3, 2, annee);
  AjouterRelation(normal, GenreProfesseur, titulaire);
  AjouterRelation(normal, GenreClasse, classe);
  const auto substitut = [&](std::uint32_t place, std::uint32_t professeur) {
    const std::uint32_t s = CoursA(place, 2, annee, SC_Remplacement);
    AjouterRelation(s, GenreProfesseur, professeur);
    AjouterRelation(s, GenreClasse, classe);
    absences.Liens[s] = {normal, annee};
    return s;
  };
  const std::uint32_t exceptionnel = CoursA(20, 2, annee, SC_Remplacement);  // no normal course
  const std::uint32_t deplace = substitut(9, titulaire);
  const std::uint32_t remplace = substitut(3, remplacant);
  EXPECT_EQ(Long(exceptionnel), T("WinEtiquetteCours_RS_EtiquetteCoursExceptionnel"));
  EXPECT_EQ(Court(exceptionnel), "EX");
  EXPECT_EQ(Long(deplace), T("WinEtiquetteCours_RS_EtiquetteCoursDeplace"));
  EXPECT_EQ(Court(deplace), "DP");
  EXPECT_EQ(Long(remplace), T("WinEtiquetteCours_RS_EtiquetteCoursRemplacement"));
  EXPECT_EQ(Court(remplace), "RP");
  EXPECT_EQ(Long(remplace, true), "Remplacement par " + TAccesProfesseurs::GetNomFormate(base, remplacant, 3));
}

}  // namespace
}  // namespace brevanor::test
