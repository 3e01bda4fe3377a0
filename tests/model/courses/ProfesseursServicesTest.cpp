// The teachers' reads of the service hours, answered by the teacher kind from its records:
// installed when the kind is declared on a base, never over a service someone else installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxHeuresService.h"
#include "model/OutilsClasses.h"
#include "model/OutilsProfesseurs.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursServices.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RessourcesARafraichir.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

constexpr double heuresMilliseconde = 1.0 / 86400000.0;
#define EXPECT_HEURES(duree, heures) EXPECT_NEAR((duree).Valeur(), (heures) / 24.0, heuresMilliseconde)

class ProfesseursServicesHeures : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    InstallerServicesProfesseurs(contexte, 0, &services);
    durees.Base = base;
    elements.Base = base;
    TServicesHeures& s = ServicesHeures(contexte, 0);
    s.References = &references;
    s.Durees = &durees;
    s.NonAssure = &durees;
    s.Elements = &elements;
    references.Matieres[matiere] = {"HG", "Histoire"};
    references.Disciplines[discipline] = {"LET", "Lettres"};
  }
  void TearDown() override {
    LibererRessourcesAMettreAJour(contexte, 0);
    ServicesHeures(contexte, 0) = {};
    InstallerServicesProfesseurs(contexte, 0, nullptr);
    BaseClassesEssai::TearDown();
  }
  // A teacher "Dupont Jean" of the fixture's discipline, civility 3, yearly quota 648 h and
  // service quota 18 h.
  std::uint32_t Dupont() {
    const std::uint32_t n = AjouterProfesseurDans(base);
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, n, p));
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Dupont");
    EcrireTexteCourt(&p.Prenom, LongueurPrenomProfesseur, "Jean");
    p.Civilite = 3;
    p.Discipline = discipline;
    p.QuotiteAnnuelle = 648.0 / 24;
    p.QuotiteService = 18.0 / 24;
    EXPECT_TRUE(TypeQo::Modifier(TAccesProfesseurs::Table(base)->Curseur(), n, &p));
    return n;
  }

  TFauxServicesProfesseurs services;
  TFaussesReferencesService references;
  TFaussesDureesService durees;
  TFauxElementsService elements;
};

TEST_F(ProfesseursServicesHeures, TheServiceLinesOfATeacherComeFromItsRecord) {
  IProfesseursService* lecture = ServicesHeures(contexte, 0).Professeurs;
  ASSERT_NE(lecture, nullptr);  // installed when the kind was declared on the base
  const std::uint32_t prof = Dupont();
  // Its AHE hours and discharges are computed when it is to be refreshed.
  services.Valeurs[prof] = {0.0, 2.0 / 24, 1.0 / 24, 0};
  (void)InitialiserRessourcesAMettreAJour(contexte, 0, [](std::uint8_t, std::uint32_t) {});
  RessourcesAMettreAJour(contexte, 0)->AjouterRessource(0, prof);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  classes.AjouterClasse(classe);
  TypeCours c = Modele(3, 2);
  const std::uint32_t cours = CreerCours(c);
  c = Lire(cours);
  c.DansDomaine = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  AjouterRelation(cours, GenreProfesseur, prof);
  AjouterRelation(cours, GenreClasse, classe);

  TTablesService& tables = TTablesService::De(base);
  tables.CalculerService({});
  ASSERT_EQ(tables.LignesProfesseurs().size(), 1u);
  const TLigneProfesseurService& ligne = tables.LignesProfesseurs()[0];
  EXPECT_EQ(ligne.Nom, "Dupont Jean");
  EXPECT_EQ(ligne.Civilite, 3u);
  EXPECT_EQ(ligne.Professeur, prof);
  EXPECT_HEURES(ligne.AutreDuree, 3.0);
  EXPECT_HEURES(ligne.QuotiteAnnuelle, 648.0);
  EXPECT_HEURES(ligne.QuotiteService, 18.0);
  ASSERT_EQ(tables.LignesDisciplines().size(), 1u);
  EXPECT_EQ(tables.LignesDisciplines()[0].Discipline, discipline);

  // A missing teacher reads as nothing.
  EXPECT_EQ(lecture->NomFormate(prof + 100), "");
  EXPECT_EQ(lecture->Discipline(prof + 100), 0u);
  EXPECT_HEURES(lecture->QuotiteService(prof + 100), 0.0);
  EXPECT_HEURES(lecture->AutreDuree(prof + 100), 0.0);
}

TEST_F(ProfesseursServicesHeures, AServiceInstalledBySomeoneElseStays) {
  TFauxProfesseursService autre;
  IProfesseursService* nous = ServicesHeures(contexte, 0).Professeurs;
  ServicesHeures(contexte, 0).Professeurs = &autre;
  InstallerServicesHeuresProfesseurs(base);
  EXPECT_EQ(ServicesHeures(contexte, 0).Professeurs, &autre);
  // Taken away, the kind's own comes back, the same one.
  ServicesHeures(contexte, 0).Professeurs = nullptr;
  InstallerServicesHeuresProfesseurs(base);
  EXPECT_EQ(ServicesHeures(contexte, 0).Professeurs, nous);
  EXPECT_NE(nous, nullptr);
}

}  // namespace
