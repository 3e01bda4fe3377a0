// In the composed program, over a school built through the orders, the detail lines of a course
// whose teachers' names run past the stored length: the text is cut and flagged, and the whole
// text comes back from the course.
#include <gtest/gtest.h>

#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "daily/windows/models/DetailCoursNonAssures.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/EmploiDuTemps.h"

namespace brevanor::test {

class QuotidienListesProgramme : public EditionOuverte {};

TEST_F(QuotidienListesProgramme, ATeachersTextPastTheStoredLengthIsCutAndGivenWholeAgain) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 30, 1, 1), ecole)) << ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t cours =
      CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, ecole.Professeurs);
  ASSERT_NE(cours, 0u);
  TInfosAffichageDetailCoursNonAssures detail(base);
  detail.AjouterCours(1, 1, {cours}, 3);
  TypeLigneDetailCoursNonAssures l;
  ASSERT_TRUE(detail.LireLigne(1, 1, l));
  const std::string complet = detail.TexteProfesseursComplet(l);
  ASSERT_GT(complet.size(), LongueurTexteDetail) << complet;
  EXPECT_EQ(l.Professeurs.size(), LongueurTexteDetail);
  EXPECT_EQ(complet.substr(0, LongueurTexteDetail), l.Professeurs);
  EXPECT_EQ(l.Tronques, TD_Professeurs);
  EXPECT_EQ(detail.TexteClassesComplet(l), l.Classes);
}

}  // namespace brevanor::test
