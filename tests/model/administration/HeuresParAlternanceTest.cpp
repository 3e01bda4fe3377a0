#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/FauxHeuresService.h"
#include "model/OutilsClasses.h"
#include "model/administration/HeuresParAlternance.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class HeuresParAlternanceEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    durees.Base = base;
    ServicesHeures(contexte, 0) = {nullptr, &references, &durees, nullptr, nullptr};
    ServiceGEP(contexte, 0) = &gep;
    // Alternations 1 (none) and 2 (a real one).
    while (alternanceReelle < 2) alternanceReelle = AjouterNombre(GenreAlternanceEssai, 2);
    gep.MatieresGEP[matiere] = 40;
    gep.ModaliteCG = 9;
    prof = AjouterRessource(GenreProfesseur);
    classe = NouvelleClasse();
    gep.Divisions[classe] = 77;
  }
  void TearDown() override {
    ServicesHeures(contexte, 0) = {};
    ServiceGEP(contexte, 0) = nullptr;
    BaseClassesEssai::TearDown();
  }
  std::uint32_t CoursGEP(std::uint32_t heures, std::uint8_t etat = EC_Pose, std::uint32_t pond = 0) {
    TypeCours c = Modele(3, heures);
    c.Alternance = alternanceReelle;
    c.Etat = etat;
    if (pond != 0) c.Ponderation = pond;
    return CreerCours(c);
  }
  THeuresParAlternance& table() { return THeuresParAlternance::De(base); }

  TFaussesReferencesService references;
  TFaussesDureesService durees;
  TFauxGEPService gep;
  std::uint32_t alternanceReelle = 0, prof = 0, classe = 0;
};

constexpr double alternanceHeure = 1.0 / 24.0;

TEST_F(HeuresParAlternanceEssai, LesCoursDUnProfesseurEtDUneDivisionSeCumulentSurUneLigne) {
  TypePonderationEssai p;
  p.Coefficient = 1.5;
  const std::uint32_t pond = Ajouter(GenrePonderationEssai, &p);
  references.Coefficients[pond] = 1.5;
  const std::uint32_t c1 = CoursGEP(2);
  const std::uint32_t c2 = CoursGEP(1, EC_NonPlace, pond);
  for (const std::uint32_t c : {c1, c2}) {
    AjouterRelation(c, GenreProfesseur, prof);
    AjouterRelation(c, GenreClasse, classe);
  }
  // Two teachers: no line, its line number cleared.
  const std::uint32_t deux = CoursGEP(3);
  AjouterRelation(deux, GenreProfesseur, prof);
  AjouterRelation(deux, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(deux, GenreClasse, classe);
  TypeCours marque = Lire(deux);
  marque.NumeroLigneService = 5;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), deux, &marque));

  table().CalculerHeuresParAlternance(false);
  ASSERT_EQ(table().Lignes.size(), 1u);
  const TLigneHeuresParAlternance& l = table().Lignes[0];
  EXPECT_EQ(l.Professeur, prof);
  EXPECT_EQ(l.MatiereGEP, 40u);
  EXPECT_EQ(l.ModaliteGEP, 9u);  // a modality below 2 takes "CG"
  EXPECT_EQ(l.Genre, HA_DivisionGEP);
  EXPECT_EQ(l.GroupeOuDivision, 77u);
  EXPECT_NEAR(l.DureesBase.Valeur(), 3 * alternanceHeure, 1e-9);
  EXPECT_NEAR(l.DureesPonderees.Valeur(), 3.5 * alternanceHeure, 1e-9);
  EXPECT_NEAR(l.DureesPlacees.Valeur(), 2 * alternanceHeure, 1e-9);
  EXPECT_NEAR(l.TotalGroupe.Valeur(), 3 * alternanceHeure, 1e-9);
  EXPECT_EQ(Lire(c1).NumeroLigneService, 1u);
  EXPECT_EQ(Lire(c2).NumeroLigneService, 1u);
  EXPECT_EQ(Lire(deux).NumeroLigneService, 0u);
}

TEST_F(HeuresParAlternanceEssai, UnGroupeAvecComposantesPasseAvantLaClasseEtLAlternanceVideNeCompteQuEnExport5) {
  const std::uint32_t groupe = NouveauGroupe();
  TypeRelationGroupeComposante composante;
  composante.Groupe = groupe;
  composante.Composante = classe;
  composante.GenreComposante = GenreClasse;
  Ajouter(GenreRelationGroupeComposante, &composante);
  const std::uint32_t c = CoursGEP(2);
  AjouterRelation(c, GenreGroupe, groupe);
  AjouterRelation(c, GenreClasse, classe);
  table().CalculerHeuresParAlternance(false);
  ASSERT_EQ(table().Lignes.size(), 1u);
  EXPECT_EQ(table().Lignes[0].Genre, HA_Groupe);
  EXPECT_EQ(table().Lignes[0].GroupeOuDivision, groupe);
  EXPECT_EQ(table().Lignes[0].Professeur, 0u);
  gep.LiensGroupes[groupe] = 12;
  table().CalculerHeuresParAlternance(false);
  ASSERT_EQ(table().Lignes.size(), 1u);
  EXPECT_EQ(table().Lignes[0].Genre, HA_LienGEPGroupe);
  EXPECT_EQ(table().Lignes[0].GroupeOuDivision, 12u);
  // Outside the establishment: nothing with the filter.
  gep.HorsEtablissement.insert(c);
  table().CalculerHeuresParAlternance(true);
  EXPECT_TRUE(table().Lignes.empty());
  gep.HorsEtablissement.clear();

  // Without alternation and with no other course of its identifier: no line unless the export
  // kind is 5.
  TypeCours sans = Lire(c);
  sans.Alternance = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &sans));
  table().CalculerHeuresParAlternance(false);
  EXPECT_TRUE(table().Lignes.empty());
  gep.Export = 5;
  table().CalculerHeuresParAlternance(false);
  EXPECT_EQ(table().Lignes.size(), 1u);
}

}  // namespace
