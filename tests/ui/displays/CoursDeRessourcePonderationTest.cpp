#include "ui/displays/CoursDeRessourcePonderation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Ponderations.h"
#include "netbase/FichierReseau.h"
#include "model/reference/year/DomainesAnnee.h"
#include "engine/constraints/MoteurBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

std::string cdrptCle(std::string_view cle) { return std::string(cle); }

struct TAffichagesPonderation : IAffichagesFichesCours {
  int Masquee = 0, Actualisee = 0;
  std::uint32_t Choisie = 0;
  void MasquerFicheCours() override { ++Masquee; }
  void ActualiserFicheCours(bool) override { ++Actualisee; }
  bool ChoisirPonderation(std::uint32_t& ponderation) override {
    ponderation = Choisie;
    return Choisie != 0;
  }
};

class CoursDeRessourcePonderationTest : public ::testing::Test, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    Construire();
    Fiches.Base = base;
    Fiches.FicheGlobale = &Fiche;
    Fiches.Facade = TEmploiDuTemps::Instance(contexte, 0);
    Fiches.Affichages = &Affichages;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPonderation(base, 3, 2, false, &r));
    Ponderation = TypeQo::ArticleCourant(TPonderation::Table(base)->Curseur());
  }
  void TearDown() override { essai::EcoleCoursDeRessource::Liberer(); }
  void Selection(std::initializer_list<std::uint32_t> cours) {
    Fiche.Vider();
    for (const std::uint32_t c : cours) Fiche.Cours.Inserer(c);
  }
  std::uint32_t NombreCours() const { return TypeQo::NombreArticles(TCours::Table(base)->Curseur()); }
  TDomaineAffiche& Affiche() { return DomaineAffiche(contexte, 0); }

  TypeFicheCours Fiche;
  TAffichagesPonderation Affichages;
  TContexteFichesCours Fiches;
  std::uint32_t Ponderation = 0;
};

}  // namespace

// A course with one teacher takes the weighting itself; a co-taught course gets it on the
// chosen teacher's relation alone.
TEST_F(CoursDeRessourcePonderationTest, CoursSimpleEtCoursCoEnseigne) {
  const std::uint32_t seul = Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t coEnseigne = Cours({0, 1}, {{GenreClasse, ecole.Classes[1]}});
  const std::uint32_t avant = TCours::GetPonderation(base, coEnseigne);
  Selection({seul, coEnseigne});
  Affichages.Choisie = Ponderation;
  ChoisirPonderationCoursDeRessource(ecole.Professeurs[0], &cdrptCle);
  EXPECT_EQ(TCours::GetPonderation(base, seul), Ponderation);
  EXPECT_EQ(TCours::GetPonderation(base, coEnseigne), avant);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(
                base, Relation(coEnseigne, GenreProfesseur, ecole.Professeurs[0])),
            Ponderation);
  EXPECT_NE(TRelationCoursRessource::GetNumeroPonderation(
                base, Relation(coEnseigne, GenreProfesseur, ecole.Professeurs[1])),
            Ponderation);
  EXPECT_EQ(Fiches.ValeurChoisie, Ponderation);
  EXPECT_EQ(Affichages.Masquee, 1);
  EXPECT_EQ(Affichages.Actualisee, 1);
  // Several courses over the whole year: the plain confirmation, asked when it is on.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, "WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection");

  // No weighting chosen: nothing changes, the course sheet is refreshed all the same.
  Affichages.Choisie = 0;
  ChoisirPonderationCoursDeRessource(ecole.Professeurs[0], &cdrptCle);
  EXPECT_EQ(Affichages.Actualisee, 2);
  EXPECT_EQ(Messages.size(), 1u);
}

// One course partly in a closed period: a message alone, the course unchanged; the displayed
// weeks of the calendars as they were afterwards.
TEST_F(CoursDeRessourcePonderationTest, CoursEnPeriodeClotureeInchange) {
  const std::uint32_t cours = Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t avant = TCours::GetPonderation(base, cours);
  for (auto& c : Affiche().Cloturees) c = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const TDomaineAffiche affiche = Affiche();
  Selection({cours});
  EXPECT_EQ(ModifierPonderationCoursDeRessource(ecole.Professeurs[0], Ponderation, &cdrptCle), 0u);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, "WinAffCoursDeRessourceAucunCoursNaEteModifie");
  EXPECT_EQ(Messages[0].Boutons, BoutonsMessageOk);
  EXPECT_EQ(TCours::GetPonderation(base, cours), avant);
  EXPECT_EQ(Affiche().ParCalendrier, affiche.ParCalendrier);
  EXPECT_EQ(Affiche().Cloturees, affiche.Cloturees);
}

// The teacher's share of a co-taught course refused (a weighting that does not exist): the
// whole change of the course is undone, its split included; the course after it still changes.
TEST_F(CoursDeRessourcePonderationTest, PrecisionRefuseeAnnuleToutLeCours) {
  const std::uint32_t coEnseigne = Cours({0, 1}, {{GenreClasse, ecole.Classes[1]}});
  const std::uint32_t relation = Relation(coEnseigne, GenreProfesseur, ecole.Professeurs[0]);
  const std::uint32_t avant = TRelationCoursRessource::GetNumeroPonderation(base, relation);
  const std::uint32_t nombre = NombreCours();
  const std::uint32_t inconnue = Ponderation + 1000;
  Selection({coEnseigne});
  EXPECT_EQ(ModifierPonderationCoursDeRessource(ecole.Professeurs[0], inconnue, &cdrptCle), 0u);
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(base, relation), avant);
  EXPECT_TRUE(Messages.empty());  // one course over the whole year: nothing asked
}

// A base opened read-only refuses the change whatever sends it: nothing is counted as changed
// and the courses keep their weighting.
TEST_F(CoursDeRessourcePonderationTest, BaseEnLectureSeuleInchangee) {
  const std::uint32_t seul = Cours({0}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t coEnseigne = Cours({0, 1}, {{GenreClasse, ecole.Classes[1]}});
  const std::uint32_t avant = TCours::GetPonderation(base, seul);
  const std::uint32_t relation = Relation(coEnseigne, GenreProfesseur, ecole.Professeurs[0]);
  const std::uint32_t partAvant = TRelationCoursRessource::GetNumeroPonderation(base, relation);
  Selection({seul, coEnseigne});
  const std::uint8_t mode = base->GetModeOuverture();
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_EQ(ModifierPonderationCoursDeRessource(ecole.Professeurs[0], Ponderation, &cdrptCle), 0u);
  base->DefinirModeOuverture(mode);
  EXPECT_EQ(TCours::GetPonderation(base, seul), avant);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(base, relation), partAvant);
}

// A co-taught course partly in a closed period, with a course outside it: the question says
// some courses are not changed. On Yes, when the teacher's share of the co-taught course is
// refused, that course is left as it was (nothing split or written) while the other course
// changes; with a weighting that exists, the share is the teacher's relation's.
TEST_F(CoursDeRessourcePonderationTest, PeriodeClotureeSurUnePartieEtPartageRefuse) {
  ASSERT_NE(InstallerMoteurBase(contexte, 0), nullptr);
  const TypeDomaineHebdomadaire fermees = TypeDomaineHebdomadaire::Intervalle(1, 10);
  for (auto& c : Affiche().Cloturees) c = fermees;
  const std::uint32_t coEnseigne = Cours({0, 1}, {{GenreClasse, ecole.Classes[0]}});
  const std::uint32_t ouvert =
      Cours({0}, {{GenreClasse, ecole.Classes[1]}}, 1, 0, TypeDomaineHebdomadaire::Intervalle(11, 52));
  Selection({coEnseigne, ouvert});
  const std::uint32_t nombre = NombreCours();
  const std::uint32_t relation = Relation(coEnseigne, GenreProfesseur, ecole.Professeurs[0]);
  const std::uint32_t avant = TRelationCoursRessource::GetNumeroPonderation(base, relation);
  const TypeDomaineHebdomadaire potentiel = TCours::GetDomainePotentiel(base, coEnseigne);

  const std::uint32_t inconnue = Ponderation + 1000;
  EXPECT_EQ(ModifierPonderationCoursDeRessource(ecole.Professeurs[0], inconnue, &cdrptCle), 0u);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, "WinAffCoursDeRessourceDesCoursNOntPasEteModifies (1/2).");
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_EQ(TCours::GetDomainePotentiel(base, coEnseigne), potentiel);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(base, relation), avant);

  EXPECT_EQ(ModifierPonderationCoursDeRessource(ecole.Professeurs[0], Ponderation, &cdrptCle), 2u);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(
                base, TRelationCoursRessource::NumeroRelation(base, coEnseigne, GenreProfesseur, ecole.Professeurs[0])),
            Ponderation);
  EXPECT_EQ(TCours::GetPonderation(base, ouvert), Ponderation);
  LibererMoteurBase(contexte, 0);
}

}  // namespace brevanor
