// The engine's hook of the absences as the composed program installs it with its main base: a
// teacher's absence whose course was placed after it gets the course's cancellation when the
// engine asks for the missing ones.
#include <gtest/gtest.h>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "core/services/Qo.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {
namespace {

class AbsencesMoteurProgramme : public EditionOuverte {
 protected:
  void SetUp() override {
    EditionOuverte::SetUp();
    ComposerApplicationAvecFenetres(*Application, {});
    Base = &Ouvrir();
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionPetiteEcole(), Ecole)) << Ecole.Erreur;
  }
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
};

TEST_F(AbsencesMoteurProgramme, TheEngineCreatesTheCancellationsTheAbsencesMakeMissing) {
  TContexteMoteur* moteur = ContexteMoteurExistant(*Base->Contexte(), Base->GetNumero());
  ASSERT_NE(moteur, nullptr);
  ASSERT_TRUE(moteur->CreerAnnulationsAbsences);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(Base, &r));
  const std::uint32_t cours = Ecole.Cours.at(0);
  const auto professeurs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      Base, cours, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_FALSE(professeurs.empty());
  const std::uint32_t semaine = TPlacesAnnuelles(Base).PasParSemaine();
  ASSERT_TRUE(CreerAbsence(Base, GenreProfesseur, professeurs[0], NumerosSelonIndex(TableMotifAbsence(Base), 0).front(),
                           0, 52 * semaine - 1, false, &r));
  // The course placed after the absence, as a run of the engine places it.
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(Base, cours, c));
  c.Etat = EC_Pose;
  c.Place = 0;
  c.DomaineCours = c.DomainePotentiel;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
  EXPECT_TRUE(DomaineAnnuleParAbsence(Base, cours).EstVide());
  moteur->CreerAnnulationsAbsences();
  EXPECT_FALSE(DomaineAnnuleParAbsence(Base, cours).EstVide());
}

}  // namespace
}  // namespace brevanor::test
