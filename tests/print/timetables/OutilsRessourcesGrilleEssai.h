#pragma once
// A school built through the orders on a test base, and the resources of a grid as pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor::essai {

using TPaires = std::vector<std::pair<std::uint32_t, std::uint8_t>>;

// A new partition of the class holding parts of these names (and entered headcounts, when
// given), made through the orders: the parts, in that order (0 for one refused, the reason in
// the school's text).
inline std::vector<std::uint32_t> CreerPartitionEssai(TNetBase* base, std::uint32_t classe, const char* nom,
                                                      const std::vector<const char*>& parties, TEcoleConstruite& ecole,
                                                      const std::vector<std::uint32_t>& effectifs = {}) {
  TypePartition p;
  detail::ecoleOrdresZero(p);
  TPartition::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, 12, nom);
  p.Classe = classe;
  const std::uint32_t partition = detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
  std::vector<std::uint32_t> faites;
  for (const char* n : parties) {
    TypePartieDeClasse m;
    detail::ecoleOrdresZero(m);
    TAccesPartiesDeClasse::InitialiserArticle(m);
    EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, n);
    m.Classe = classe, m.Partition = partition;
    if (faites.size() < effectifs.size()) m.Effectif = effectifs[faites.size()];
    faites.push_back(partition == 0 ? 0
                                    : detail::ecoleOrdresCreer(base, "PARTIEDECLASSE",
                                                               "TOrdreCreerPartieDeClasseSurModele", m, ecole));
  }
  return faites;
}

class TEcoleRessourcesGrilleEssai : public ::testing::Test {
 protected:
  void Construire(const char* fichier, const TDescriptionEcole& d) {
    base = OuvrirBaseProduitEssai(contexte, reglages.Dossier() / fichier);
    ASSERT_TRUE(ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  }
  TPaires Ressources(std::uint32_t numero, std::uint8_t genreImp, std::uint8_t filtre) {
    TTableRessourcesImp t;
    RessourcesDeLaGrille(base, numero, genreImp, filtre, t);
    TPaires p;
    t.CopierVers(p);
    return p;
  }
  TReglagesTemporaires reglages;
  TContexteApplication contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  TEcoleConstruite ecole;
};

}  // namespace brevanor::essai
