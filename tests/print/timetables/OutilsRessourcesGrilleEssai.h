#pragma once
// A school built through the orders on a test base, and the resources of a grid as pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor::essai {

using TPaires = std::vector<std::pair<std::uint32_t, std::uint8_t>>;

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
