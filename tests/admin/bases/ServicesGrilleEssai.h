#pragma once
// The grid window's services in the tests: every message noted (its title first when it has
// one), the proposed file names noted and the name of the script answered (none: cancelled),
// every creation noted with its grid and answered as scripted.
#include <string>
#include <vector>

#include "admin/bases/ParametresGrille.h"

namespace brevanor::test {

class TServicesGrilleEssai : public IServicesParametresGrille {
 public:
  void AfficherMessage(const std::string& texte, const std::string& titre) override {
    Messages.push_back(titre.empty() ? texte : titre + " | " + texte);
  }
  bool DemanderNomFichier(std::string& nom) override {
    Proposes.push_back(nom);
    if (Nom.empty()) return false;
    nom = Nom;
    return true;
  }
  bool CreerBaseVierge(const std::string& nom, const TypeParametresGrilleBase& grille) override {
    Crees.push_back(nom);
    Grille = grille;
    return Creation;
  }
  std::vector<std::string> Messages, Proposes, Crees;
  std::string Nom;
  bool Creation = true;
  TypeParametresGrilleBase Grille;
};

}  // namespace brevanor::test
