#pragma once
// The resource precision tests' school, built through the product's orders: four teachers,
// four classes, a group made of the first two classes and three rooms, then the complex
// courses each test makes with the timetable's own operations. Questions and messages of the
// data layers are recorded and answered from a script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/OutilsOrdres.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor::essai {

struct TMessageEnregistre {
  std::string Texte, Titre;
  std::uint8_t Boutons = 0;
};

class EcolePrecisions {
 public:
  void Construire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier.Chemin = std::filesystem::path(::testing::TempDir()) /
                     ("brevanor-precision-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier.Chemin);
    base = OuvrirBaseProduitEssai(contexte, Dossier.Chemin / "ecole.ZOK");
    TDescriptionEcole d = DescriptionEcoleSimple(0, 2, 4, 4, 3);
    d.Groupes = 1;
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string& titre) {
      Messages.push_back({texte, titre, boutons});
      if (Reponses.empty()) return (boutons & 2) != 0 ? 7 : 1;
      const std::int32_t r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  void Liberer() {
    Faites.clear();
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
  }

  // A course of the teachers (numbers in the school's order, 0-based) with the resources of
  // the other genres, added in the order given.
  std::uint32_t Cours(std::initializer_list<std::size_t> professeurs,
                      std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources) {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(contexte, 0);
    EXPECT_NE(edt, nullptr);
    std::vector<std::uint32_t> profs;
    for (const std::size_t p : professeurs) profs.push_back(ecole.Professeurs[p]);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t cours =
        CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur, profs);
    EXPECT_NE(cours, 0u);
    for (const auto& [genre, n] : ressources) {
      const std::uint32_t cible[] = {cours};
      const TypeRefusMultiple refus = ModifierRessourcesCours(*edt, cible, genre, {}, {n}, annee);
      EXPECT_FALSE(detail::ecoleOrdresRefus(refus)) << "genre " << int(genre) << " resource " << n;
    }
    return cours;
  }
  // The course's precisions, set to their default distribution.
  TPrecisionsCoursComplexe* Precisions(std::uint32_t cours) {
    Faites.push_back(std::make_unique<TPrecisionsCoursComplexe>(contexte, 0, cours, nullptr,
                                                                    TypeDomaineHebdomadaire::AnneeEntiere()));
    Faites.back()->Initialiser();
    return Faites.back().get();
  }
  // A new student of the first class, in the class parts given; his number.
  std::uint32_t Eleve(std::string_view nom, std::initializer_list<std::uint32_t> parties) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    brevanor::Liberer(r);
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    EXPECT_TRUE(AffecterEleveARessource(base, ecole.Classes[0], n, GenreClasse, true));
    for (const std::uint32_t p : parties) EXPECT_TRUE(AffecterEleveARessource(base, p, n, GenrePartieDeClasse, true));
    return n;
  }
  // The course's relation to the resource.
  std::uint32_t Relation(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    const std::vector<std::uint32_t> r = TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? 0 : r.front();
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
  std::vector<std::unique_ptr<TPrecisionsCoursComplexe>> Faites;
  std::vector<TMessageEnregistre> Messages;
  std::deque<std::int32_t> Reponses;
};

}  // namespace brevanor::essai
