#pragma once
// A product base with courses, resources of every genre and the class services faked:
// classes, class parts and groups are records of the test kinds (for idents) described
// again to the fake (class of a part, partition, names).
#include <cstdint>

#include "core/services/Verification.h"
#include "model/FauxClasses.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/ServicesClasses.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

class BaseClassesEssai : public BaseRelationsEssai {
 public:
  // The table checked (with corrections when asked): the messages, empty when all is right.
  static std::string VerifierTable(TNetGenre* table, bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options |= OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = table->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }

 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    ServicesClasses(contexte, 0).Classes = &classes;
  }
  void TearDown() override {
    ServicesClasses(contexte, 0) = {};
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t NouvelleClasse() {
    const std::uint32_t n = AjouterRessource(2);
    classes.AjouterClasse(n);
    return n;
  }
  std::uint32_t NouvellePartie(std::uint32_t classe, std::uint32_t partition = 0) {
    const std::uint32_t n = AjouterRessource(3);
    classes.AjouterPartie(n, classe, partition);
    ressources.Liees[{2, classe}].push_back({3, n});  // a class's relatives: its parts
    return n;
  }
  std::uint32_t NouveauGroupe() {
    const std::uint32_t n = AjouterRessource(1);
    classes.AjouterGroupe(n);
    return n;
  }

  TFaussesClasses classes;
};

}  // namespace brevanor::test
