#pragma once
// Partitions in tests: the partition services faked (the class parts deleted as the part
// kind's array deletion would, the last part of a partition taking its partition with it;
// used parts; the names of generated partitions), and a product base with real classes and
// partitions whose parts are records of the test kind described to the class services.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/Partitions.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class TFauxServicesPartitions : public IServicesPartitions {
 public:
  TFauxServicesPartitions(TNetBaseZoK*& base, TFaussesClasses& classes) : Base(base), Classes(classes) {}

  // Each call: the parts, the pupil-management flag, the mode.
  std::vector<std::tuple<std::vector<std::uint32_t>, bool, std::uint8_t>> Appels;
  // A part whose deletion fails (63, 9, part) after the parts before it went.
  std::uint32_t PartieRefusee = 0;
  std::set<std::uint32_t> Utilisees;
  std::array<std::string, 3> Noms;

  TResultat* SupprimerParties(const std::vector<std::uint32_t>& parties, bool gestionParEleve,
                              std::uint8_t mode) override {
    Appels.emplace_back(parties, gestionParEleve, mode);
    for (std::uint32_t p : parties) {
      if (p == PartieRefusee) return brevanor::Creer<TResultatParCode>(63u, 9u, p);
      if (mode == 1) continue;
      const std::uint32_t partition = Classes.PartitionDePartie(p);
      EXPECT_EQ(TableDuGenre(Base, "PARTIEDECLASSE")->Detruire(p), nullptr);
      Classes.Parties.erase(p);
      Classes.Ressources.erase({3, p});
      if (partition != 0 && TPartition::PartiesDePartition(Base, partition).empty()) {
        EXPECT_EQ(TPartition::Table(Base)->Detruire(partition), nullptr);
      }
    }
    return nullptr;
  }
  bool PartieUtilisee(std::uint32_t partie) override { return Utilisees.count(partie) != 0; }
  std::array<std::string, 3> NomsPartitionsGenerees() override { return Noms; }

 private:
  TNetBaseZoK*& Base;
  TFaussesClasses& Classes;
};

class BasePartitionsEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    InstallerServicesPartitions(contexte, 0, &services);
  }
  void TearDown() override {
    InstallerServicesPartitions(contexte, 0, nullptr);
    BaseClassesEssai::TearDown();
  }
  TNetGenre* TablePartitions() const { return TPartition::Table(base); }
  // A partition of the class made straight in the table.
  std::uint32_t NouvellePartition(std::uint32_t classe, const std::string& nom, std::uint32_t couleur = 0,
                                  std::uint8_t generation = 0) {
    TypePartition p;
    p.Classe = classe;
    p.CouleurParties = couleur;
    p.GenerationAutomatique = generation;
    EcrireTexteCourt(&p.Nom, 12, nom);
    return Ajouter(GenreTablePartition, &p);
  }
  TypePartition Partition(std::uint32_t n) const {
    TypePartition p;
    EXPECT_TRUE(TPartition::LireArticle(base, n, p)) << n;
    return p;
  }
  TFauxServicesPartitions services{base, classes};
};

}  // namespace brevanor::test
