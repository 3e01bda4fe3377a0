// In the composed program, a replacement chosen for a course on a week makes its substitute in
// one validation, and the grids then find that substitute among the course's linked courses and
// in the course's place for the replacing teacher.
#include <gtest/gtest.h>

#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "daily/windows/models/SelectionRemplacantZones.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/TableauIndices.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "ui/grid/ContexteGrilles.h"

namespace brevanor::test {

class QuotidienRemplacementProgramme : public EditionOuverte {};

TEST_F(QuotidienRemplacementProgramme, AReplacementMakesItsSubstituteAndTheGridsFindIt) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t absent = ecole.Professeurs[0], remplacant = ecole.Professeurs[1];
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, std::vector<std::uint32_t>{absent});
  ASSERT_NE(cours, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);

  TRemplacementParZones r(base, GenreProfesseur, absent);
  r.PreparerPourCours(cours, semaine);
  ASSERT_EQ(r.ZonesARemplacer().Valeurs(cours).size(), 1u);
  r.Selectionner(static_cast<std::int32_t>(remplacant), true);
  std::string erreur;
  ASSERT_EQ(r.Appliquer(&erreur), TIssueRemplacement::Applique) << erreur;
  const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, cours, semaine).Cours;
  ASSERT_EQ(famille.size(), 2u);
  const std::uint32_t substitut = famille[1];
  EXPECT_EQ(TCours::GetStatut(base, substitut), 2);

  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  grilles->Base = base;
  TTableauIndices lies;
  grilles->GetAbsences().CoursLiesSemaine(cours, semaine, lies);
  EXPECT_EQ(lies.GetNombreElements(), 1);
  EXPECT_TRUE(lies.Contient(substitut));
  // Grid genre 1 is the teachers'.
  EXPECT_TRUE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, remplacant, 2, 3));
  EXPECT_FALSE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, remplacant, 2, 4));
  EXPECT_FALSE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, absent, 2, 3));
}

}  // namespace brevanor::test
