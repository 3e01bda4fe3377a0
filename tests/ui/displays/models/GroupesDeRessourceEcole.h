#pragma once
// A small school for the groups of resources, built through the product's orders: two
// subjects, three teachers, classes C1 to C3 each split into parts a and b (partition
// "Demi N"), two rooms; the tests add the groups they need (classes and parts as components),
// link parts to subjects and give courses to teachers and groups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/timetable/OrdresCreationCours.h"

namespace brevanor::essai {

class EcoleGroupesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier =
        std::filesystem::path(::testing::TempDir()) / ("brevanor-groupes-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = OuvrirBaseProduitEssai(Contexte, Dossier / "groupes.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(Base, DescriptionEcoleSimple(0, 2, 3, 3, 2), Ecole)) << Ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // Class i (from 1) and its part a or b.
  std::uint32_t Classe(int i) const { return Ecole.Classes.at(static_cast<std::size_t>(i - 1)); }
  std::uint32_t Partie(int i, char moitie) const {
    return Ecole.Parties.at(static_cast<std::size_t>(2 * (i - 1) + (moitie == 'b' ? 1 : 0)));
  }
  // A group of that name with those components (genre, number), made through the orders.
  std::uint32_t Groupe(const std::string& nom,
                       std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes) {
    TypeGroupe g;
    detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    const std::uint32_t groupe = detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
    EXPECT_NE(groupe, 0u) << Ecole.Erreur;
    for (const auto& [genre, numero] : composantes) {
      TypeRelationGroupeComposante r;
      detail::ecoleOrdresZero(r);
      r.Groupe = groupe;
      r.Composante = numero;
      r.GenreComposante = genre;
      EXPECT_NE(detail::ecoleOrdresCreer(Base, "RELATIONGROUPECOMPOSANTE",
                                         "TOrdreCreerRelationGroupeComposanteSurModele", r, Ecole),
                0u)
          << Ecole.Erreur;
    }
    return groupe;
  }
  // The part generated from the subject.
  void LierMatiere(std::uint32_t partie, std::uint32_t matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ExecuterOrdreGenre(OrdreModifierGenerationPartieDeClasse(Base, partie, 1, matiere, 0), &r));
  }
  // A course of one step every week with the teacher and the resource (genre, number).
  std::uint32_t Cours(std::uint32_t professeur, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t cours = CoursSansProfesseur(GenreProfesseur, professeur);
    const std::uint32_t cible[] = {cours};
    EXPECT_FALSE(detail::ecoleOrdresRefus(
        ModifierRessourcesCours(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), cible, genre, {}, {ressource},
                                TypeDomaineHebdomadaire::AnneeEntiere())));
    return cours;
  }
  // A course of one step every week with that one resource.
  std::uint32_t CoursSansProfesseur(std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t ressources[] = {ressource};
    const std::uint32_t cours =
        CreerUnCoursSimple(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()), 1, FC_Hebdomadaire,
                           TypeDomaineHebdomadaire::AnneeEntiere(), 1, Ecole.Matieres.at(0), 0, genre, ressources);
    EXPECT_NE(cours, 0u);
    return cours;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  TEcoleConstruite Ecole;
};

}  // namespace brevanor::essai
