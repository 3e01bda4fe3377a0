#pragma once
// A small school in a product base, built through the product's orders, for the card
// contents (a class's relatives are its parts, a part's its class): two subjects, two teachers, two classes each split into two parts, two groups of
// one class part each made on demand, two rooms; a course is made with a teacher and the resources asked for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Ponderations.h"
#include "model/courses/ServicesClasses.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRelations.h"

namespace brevanor::test {

// The relatives of a class (its parts) and of a class part (its class), as the collector walks
// them.
class TParentesContenuEssai : public IRessourcesRelations {
 public:
  TNetBase* Base = nullptr;
  std::uint32_t NombreSimultane(std::uint8_t, std::uint32_t) override { return 1; }
  bool ParcourirRessourcesLiees(std::uint8_t genre, std::uint32_t ressource, const TOptionsRessourcesLiees&,
                                const std::function<bool(std::uint8_t, std::uint32_t)>& visite) override {
    if (visite(genre, ressource)) return true;
    IRessourcesClasses* classes = RessourcesClasses(Base);
    if (classes == nullptr) return false;
    if (genre == GenreClasse) {
      for (const std::uint32_t partie : classes->PartiesDeClasse(ressource))
        if (visite(GenrePartieDeClasse, partie)) return true;
    } else if (genre == GenrePartieDeClasse) {
      if (const std::uint32_t classe = classes->ClasseDePartie(ressource)) return visite(GenreClasse, classe);
    }
    return false;
  }
};

class BaseContenuEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-contenu-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier.Chemin);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "contenu.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 2, 2, 2, 2);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(Edt, nullptr);
    EtatLibelles(Contexte, 0).FormatPartie = 0;  // class parts by their own name
    Parentes.Base = Base;
    ServicesRelations(Contexte, 0).Ressources = &Parentes;
  }

  // A group of one component.
  std::uint32_t CreerGroupeContenu(const std::string& nom, std::uint8_t genre, std::uint32_t composante) {
    TypeGroupe g;
    essai::detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
    EXPECT_NE(groupe, 0u) << Ecole.Erreur;
    TypeRelationGroupeComposante r;
    essai::detail::ecoleOrdresZero(r);
    r.Groupe = groupe;
    r.Composante = composante;
    r.GenreComposante = genre;
    EXPECT_NE(essai::detail::ecoleOrdresCreer(Base, "RELATIONGROUPECOMPOSANTE",
                                              "TOrdreCreerRelationGroupeComposanteSurModele", r, Ecole),
              0u)
        << Ecole.Erreur;
    return groupe;
  }

  // A weekly course of the subject with the teachers, then the resources of each genre given.
  std::uint32_t CreerCoursContenu(std::uint32_t matiere, const std::vector<std::uint32_t>& professeurs,
                                  const std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>>& autres,
                                  std::uint32_t duree = 1) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t cours =
        CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, annee, duree, matiere, 0, GenreProfesseur, professeurs);
    EXPECT_NE(cours, 0u);
    const std::uint32_t cible[] = {cours};
    for (const auto& [genre, ressources] : autres)
      EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*Edt, cible, genre, {}, ressources, annee)));
    return cours;
  }

  // The folder goes after the base's context.
  struct TDossierEssai {
    std::filesystem::path Chemin;
    TDossierEssai& operator=(const std::filesystem::path& p) {
      Chemin = p;
      return *this;
    }
    std::filesystem::path operator/(const char* nom) const { return Chemin / nom; }
    ~TDossierEssai() {
      std::error_code e;
      if (!Chemin.empty()) std::filesystem::remove_all(Chemin, e);
    }
  } Dossier;
  TParentesContenuEssai Parentes;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
};

}  // namespace brevanor::test
