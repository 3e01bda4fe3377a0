// The composed program applies a week-by-week room substitution to a base it prepared: the
// order finds the base's applier, the course takes the other room on those weeks and stays
// placed where it was.
#include <gtest/gtest.h>

#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

class SubstitutionProgramme : public EditionOuverte {};

TEST_F(SubstitutionProgramme, LaSubstitutionDesSallesPasseParLApplicateurDeLaBase) {
  // The composition runs before the base is opened, since the applier looked up below is expected
  // on a base prepared by the composed program.
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 2), ecole)) << ecole.Erreur;
  // Two rooms are needed: the first is given to the course, the second replaces it on some weeks.
  ASSERT_EQ(ecole.Salles.size(), 2u);
  TContexteApplication& contexte = *base->Contexte();
  // Checked on its own first, so that a missing applier is told apart from a substitution that
  // fails.
  ASSERT_NE(ApplicateurSubstitutionRessources(contexte, base->GetNumero()), nullptr);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreSalle,
                                                 std::vector<std::uint32_t>{ecole.Salles[0]});
  ASSERT_NE(cours, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  // The substitution is keyed by the link between course and room, not by either number; 0 means
  // no such link.
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, cours, GenreSalle, ecole.Salles[0]);
  ASSERT_NE(relation, 0u);

  TSubstitutionRessources s;
  s.Domaine = TypeDomaineHebdomadaire::Intervalle(3, 4);
  s.ParRelation[relation] = {};
  // The domain counts weeks from 1 and the entry from 0, so weeks 3 and 4 are slots 2 and 3.
  s.ParRelation[relation][2] = s.ParRelation[relation][3] = ecole.Salles[1];
  ASSERT_TRUE(AppliquerSubstitutionRessources(*edt, s));
  // A room may be tied to the course by several relations, so their weeks are united before
  // comparing.
  const auto semainesDe = [&](std::uint32_t salle) {
    TypeDomaineHebdomadaire d;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreSalle, salle))
      d = d | TRelationCoursRessource::GetDomaine(base, r);
    return d;
  };
  EXPECT_EQ(semainesDe(ecole.Salles[1]), TypeDomaineHebdomadaire::Intervalle(3, 4));
  // With the check above, the two rooms share out the year: no week is lost or held by both.
  EXPECT_EQ(semainesDe(ecole.Salles[0]), annee - TypeDomaineHebdomadaire::Intervalle(3, 4));
  EXPECT_EQ(TCours::GetPlace(base, cours), 2u);
  EXPECT_EQ(TCours::GetDomaine(base, cours), annee);
}

}  // namespace brevanor::test
