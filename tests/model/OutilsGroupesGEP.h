#pragma once
// The GEP-group services of a test base: the empty-code contract and the texts set by the
// test, the groups of the timetable that point to a GEP group and their release given by the
// test (through orders of a stand-in kind, so that the order path can undo them), and the
// deletion of the GEP links recorded (a refusal scripted).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/GroupesGEP.h"

namespace brevanor::test {

class TFauxServicesGroupesGEP : public IServicesGroupesGEP {
 public:
  std::uint32_t ContratVide = 0;
  std::map<std::uint32_t, std::string> Contrats, Etablissements;
  // The groups pointing to a GEP group, and the release of one group in a mode (its failure).
  std::function<std::vector<std::uint32_t>(std::uint32_t)> Groupes;
  std::function<TResultat*(std::uint32_t groupe, std::uint8_t mode)> Retirer;
  bool RefuserLiens = false;  // the deletion of the GEP links answers (39, 9, the GEP group)
  struct TAppel {
    std::uint32_t GroupeGEP;
    std::uint8_t Mode;
  };
  std::vector<TAppel> Liens;  // the deletions of GEP links asked, in order

  std::uint32_t ContratCodeVide() override { return ContratVide; }
  std::string TexteContrat(std::uint32_t contrat) override { return Texte(Contrats, contrat); }
  std::string NomEtablissement(std::uint32_t etablissement) override { return Texte(Etablissements, etablissement); }
  std::vector<std::uint32_t> GroupesDeGroupeGEP(std::uint32_t groupeGEP) override {
    return Groupes ? Groupes(groupeGEP) : std::vector<std::uint32_t>{};
  }
  TResultat* RetirerGroupeGEP(const std::vector<std::uint32_t>& groupes, std::uint8_t mode) override {
    for (std::uint32_t g : groupes)
      if (TResultat* r = Retirer ? Retirer(g, mode) : nullptr) return r;
    return nullptr;
  }
  TResultat* SupprimerLiensGroupeGEP(std::uint32_t groupeGEP, std::uint8_t mode) override {
    Liens.push_back({groupeGEP, mode});
    return RefuserLiens ? Creer<TResultatParCode>(ModuleGroupeGEP, 9, groupeGEP) : nullptr;
  }

 private:
  static std::string Texte(const std::map<std::uint32_t, std::string>& textes, std::uint32_t n) {
    const auto it = textes.find(n);
    return it != textes.end() ? it->second : std::string();
  }
};

}  // namespace brevanor::test
