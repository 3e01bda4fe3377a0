#pragma once
// The course-list tests' school, built through the product's orders: four teachers, two
// classes each split into two parts, three rooms and three subjects, no course; each test
// makes its own courses with the timetable's operations. The data layers' messages are
// recorded and answered from a script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

struct TMessageCoursDeRessource {
  std::string Texte, Titre;
  std::uint8_t Boutons = 0;
};

class EcoleCoursDeRessource {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier.Chemin = std::filesystem::path(::testing::TempDir()) /
                     ("brevanor-coursressource-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier.Chemin);
    base = OuvrirBaseProduitEssai(contexte, Dossier.Chemin / "ecole.ZOK");
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, DescriptionEcoleSimple(0, 3, 4, 2, 3), ecole)) << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string& titre) {
      Messages.push_back({texte, titre, boutons});
      if (Reponses.empty()) return (boutons & 2) != 0 ? 6 : 1;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  void Liberer() { DialoguesDonnees(contexte).AfficherMessage = nullptr; }

  // A weekly course of the teachers (the school's order, 0-based) lasting that many steps, of
  // the subject (0-based), on the weeks, with the resources of the other genres.
  std::uint32_t Cours(std::initializer_list<std::size_t> professeurs,
                      std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources, std::uint32_t duree = 1,
                      std::size_t matiere = 0,
                      const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere()) {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    EXPECT_NE(edt, nullptr);
    std::vector<std::uint32_t> profs;
    for (const std::size_t p : professeurs) profs.push_back(ecole.Professeurs[p]);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, semaines, duree, ecole.Matieres[matiere],
                                                   0, GenreProfesseur, profs);
    EXPECT_NE(cours, 0u);
    for (const auto& [genre, n] : ressources) {
      const std::uint32_t cible[] = {cours};
      EXPECT_FALSE(detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, genre, {}, {n}, annee)))
          << "genre " << int(genre) << " resource " << n;
    }
    return cours;
  }
  // The course's relation to the resource.
  std::uint32_t Relation(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    const std::vector<std::uint32_t> r =
        TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? 0 : r.front();
  }
  // The parts of the class (0-based), in the school's order.
  std::vector<std::uint32_t> Parties(std::size_t classe) const {
    return {ecole.Parties[2 * classe], ecole.Parties[2 * classe + 1]};
  }

  struct TDossier {
    std::filesystem::path Chemin;
    ~TDossier() {
      std::error_code ignore;
      if (!Chemin.empty()) std::filesystem::remove_all(Chemin, ignore);
    }
  } Dossier;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
  std::vector<TMessageCoursDeRessource> Messages;
  std::deque<std::int32_t> Reponses;
};

}  // namespace brevanor::essai
