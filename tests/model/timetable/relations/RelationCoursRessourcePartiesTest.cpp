// Class parts and groups inside a course: a part concerned by a course (taking part in it,
// or busy at the same time on common weeks), a group whose components' relatives are in a
// course, and groups of a course sharing components.
#include <gtest/gtest.h>

#include "model/OutilsClasses.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

class PartiesDansCours : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    classe = NouvelleClasse();
    partie = NouvellePartie(classe, 1);
    autrePartie = NouvellePartie(classe, 2);
  }
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, std::int32_t premiere = 1, std::int32_t derniere = 52,
                      std::uint8_t etat = EC_Pose) {
    TypeCours m = Modele(place, duree);
    m.Etat = etat;
    m.DomaineCours = Semaines(premiere, derniere);
    return CreerCours(m);
  }
  std::uint32_t classe = 0, partie = 0, autrePartie = 0;
};

TEST_F(PartiesDansCours, APartIsConcernedByItsCoursesAndThoseAtTheSameTime) {
  const std::uint32_t cours = Cours(10, 2);
  AjouterRelation(cours, 3, autrePartie);
  EXPECT_FALSE(TRelationCoursRessource::PartieDeClasseConcernee(base, partie, cours));
  const std::uint32_t sien = Cours(11, 2);  // overlaps 10-11
  AjouterRelation(sien, 3, partie);
  EXPECT_TRUE(TRelationCoursRessource::PartieDeClasseConcernee(base, partie, sien));  // it takes part
  EXPECT_TRUE(TRelationCoursRessource::PartieDeClasseConcernee(base, partie, cours));
  const struct {
    std::uint32_t Place, Duree;
    std::int32_t Premiere, Derniere;
    std::uint8_t Etat;
    bool Attendu;
  } cas[] = {
      {12, 1, 1, 52, EC_Pose, true},       // meets the part's course at 12
      {13, 1, 1, 52, EC_Pose, false},      // after it
      {9, 2, 1, 52, EC_Pose, false},       // ends at its start
      {12, 1, 1, 52, EC_NonPlace, false},  // not placed
  };
  for (const auto& c : cas) {
    const std::uint32_t autre = Cours(c.Place, c.Duree, c.Premiere, c.Derniere, c.Etat);
    EXPECT_EQ(TRelationCoursRessource::PartieDeClasseConcernee(base, partie, autre), c.Attendu) << c.Place;
  }
  // A stored place beyond the week's places is on no grid, even against another such place.
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t horsGrille = grille.NombreJours * grille.PasParJour;
  const std::uint32_t p5 = NouvellePartie(classe, 5);
  AjouterRelation(Cours(horsGrille, 2), 3, p5);
  EXPECT_FALSE(TRelationCoursRessource::PartieDeClasseConcernee(base, p5, Cours(horsGrille, 2)));
  EXPECT_FALSE(TRelationCoursRessource::PartieDeClasseConcernee(base, p5, Cours(horsGrille - 1, 2)));
  // Weeks in common are needed: the part's only course on weeks 1-26 against weeks 27-52.
  const std::uint32_t printemps = Cours(30, 2, 1, 26);
  const std::uint32_t p3 = NouvellePartie(classe, 3);
  AjouterRelation(printemps, 3, p3);
  EXPECT_FALSE(TRelationCoursRessource::PartieDeClasseConcernee(base, p3, Cours(30, 1, 27, 52)));
  EXPECT_TRUE(TRelationCoursRessource::PartieDeClasseConcernee(base, p3, Cours(31, 1, 20, 30)));
  // A part with no course of its own: the courses of its class count.
  const std::uint32_t libre = NouvellePartie(classe, 4);
  const std::uint32_t deClasse = Cours(40, 2);
  AjouterRelation(deClasse, 2, classe);
  EXPECT_TRUE(TRelationCoursRessource::PartieDeClasseConcernee(base, libre, Cours(41, 1)));
}

TEST_F(PartiesDansCours, GroupsAndTheirComponentsInACourse) {
  const std::uint32_t groupe = NouveauGroupe(), autreGroupe = NouveauGroupe();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerComposanteDeGroupe(base, groupe, partie, 3, &r));
  ASSERT_TRUE(CreerComposanteDeGroupe(base, autreGroupe, classe, 2, &r));
  const std::uint32_t cours = Cours(5, 1);
  // The part's class is its relative; the class is in the course.
  ressources.Liees[{3, partie}] = {{2, classe}};
  ressources.Liees[{2, classe}] = {{3, partie}, {3, autrePartie}};
  EXPECT_FALSE(TRelationCoursRessource::ComposanteEnConflitDansCours(base, groupe, cours, Semaines(1, 52), {}, true));
  const std::uint32_t relation = AjouterRelation(cours, 2, classe, Semaines(1, 10));
  EXPECT_FALSE(TRelationCoursRessource::ComposanteEnConflitDansCours(base, groupe, cours, Semaines(11, 52), {}, true));
  EXPECT_FALSE(
      TRelationCoursRessource::ComposanteEnConflitDansCours(base, groupe, cours, Semaines(1, 52), {relation}, true));
  EXPECT_TRUE(TRelationCoursRessource::ComposanteEnConflitDansCours(base, groupe, cours, Semaines(1, 52), {}, false));
  EXPECT_EQ(TRelationCoursRessource::Courante(base), relation);
  // A group of the course whose class holds the group's part.
  AjouterRelation(cours, 1, autreGroupe);
  EXPECT_TRUE(TRelationCoursRessource::GroupeAvecComposanteCommune(base, groupe, cours, Semaines(1, 52), false));
  EXPECT_FALSE(TRelationCoursRessource::GroupeAvecComposanteCommune(base, autreGroupe, cours, Semaines(1, 52), true));
  EXPECT_TRUE(TRelationCoursRessource::GroupeAvecComposanteCommune(base, autreGroupe, cours, Semaines(1, 52), false));
}

}  // namespace brevanor::test
