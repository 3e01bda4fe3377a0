#pragma once
// The school of the teaching-team, accompanying-teacher and link tests, built through the
// product's orders: two classes each cut into the parts a and b by a first partition, class C1
// also into c and d by a second one, teachers and subjects, no course; the tests add their
// courses (a teacher, a subject, one or more classes or parts), groups and links through the
// same orders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

class TEcoleEquipe {
 public:
  ~TEcoleEquipe() {
    std::error_code ignore;
    if (!Dossier.empty()) std::filesystem::remove_all(Dossier, ignore);
  }
  void PreparerEcoleEquipe() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-equipe-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 6, 2, 2), ecole)) << ecole.Erreur;
    edt = TEmploiDuTemps::Instance(contexte, base->GetNumero());
    ASSERT_NE(edt, nullptr);
    // C1c and C1d: a second partition of class C1.
    TypePartition p;
    essai::detail::ecoleOrdresZero(p);
    TPartition::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 12, "Langue");
    p.Classe = Classe(1);
    const std::uint32_t partition = essai::detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
    ASSERT_NE(partition, 0u) << ecole.Erreur;
    for (const char* nom : {"C1c", "C1d"}) {
      TypePartieDeClasse m;
      essai::detail::ecoleOrdresZero(m);
      TAccesPartiesDeClasse::InitialiserArticle(m);
      EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, nom);
      m.Classe = Classe(1);
      m.Partition = partition;
      const std::uint32_t n = essai::detail::ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, ecole);
      ASSERT_NE(n, 0u) << ecole.Erreur;
      (nom[2] == 'c' ? C1c : C1d) = n;
    }
  }
  std::uint32_t Classe(int i) const { return ecole.Classes.at(static_cast<std::size_t>(i - 1)); }
  // The parts a and b of class i.
  std::uint32_t Partie(int i, char moitie) const {
    return ecole.Parties.at(static_cast<std::size_t>(2 * (i - 1) + (moitie == 'a' ? 0 : 1)));
  }
  std::uint32_t Prof(int i) const { return ecole.Professeurs.at(static_cast<std::size_t>(i - 1)); }
  // An every-week course of the steps given with the teacher (none: 0), the subject i and the
  // resources (genre, number).
  std::uint32_t Cours(std::uint32_t professeur, std::uint32_t duree, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> ressources,
                      int matiere = 1) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::vector<std::uint32_t> profs = professeur != 0 ? std::vector<std::uint32_t>{professeur} : std::vector<std::uint32_t>{};
    const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, duree,
                                               ecole.Matieres.at(static_cast<std::size_t>(matiere - 1)), 0, GenreProfesseur, profs);
    EXPECT_NE(c, 0u);
    for (const auto& [genre, numero] : ressources) {
      const std::uint32_t cible[] = {c};
      EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*edt, cible, genre, {}, {numero}, annee)));
    }
    return c;
  }
  // A group of the components given.
  std::uint32_t Groupe(const std::string& nom, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes) {
    TypeGroupe g;
    essai::detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(base, "GROUPE", "TOrdreCreerGroupeSurModele", g, ecole);
    EXPECT_NE(groupe, 0u) << ecole.Erreur;
    for (const auto& [genre, numero] : composantes) {
      TypeRelationGroupeComposante r;
      essai::detail::ecoleOrdresZero(r);
      r.Groupe = groupe;
      r.Composante = numero;
      r.GenreComposante = genre;
      EXPECT_NE(essai::detail::ecoleOrdresCreer(base, "RELATIONGROUPECOMPOSANTE",
                                                "TOrdreCreerRelationGroupeComposanteSurModele", r, ecole),
                0u)
          << ecole.Erreur;
    }
    return groupe;
  }
  // The class's main teacher (first or second) set through its order.
  bool NommerPP(std::uint32_t classe, std::uint32_t professeur, bool second) {
    return ModifierProfPrincipalDeClasse(base, classe, professeur, second);
  }
  TypeClasse LireClasse(std::uint32_t classe) const {
    TypeClasse c;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, classe, c));
    return c;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEmploiDuTemps* edt = nullptr;
  essai::TEcoleConstruite ecole;
  std::uint32_t C1c = 0, C1d = 0;
};

class EquipeEssaiTest : public ::testing::Test, public TEcoleEquipe {
 protected:
  void SetUp() override { PreparerEcoleEquipe(); }
};

}  // namespace brevanor::test
