#pragma once
// A product base with courses, resources of every genre and the class services faked:
// classes, class parts and groups are records of the test kinds (for idents) described
// again to the fake (class of a part, partition, names).
#include <cstdint>
#include <map>
#include <utility>

#include "core/services/Verification.h"
#include "model/FauxClasses.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/OutilsVerification.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

class BaseClassesEssai : public BaseRelationsEssai {
 public:
  // The table checked (with corrections when asked): the messages, empty when all is right.
  static std::string VerifierTable(TNetGenre* table, bool corriger) {
    return VerifierTableGenre(table, corriger);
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
  // The component written straight into its relation table.
  void NouvelleComposante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
    TypeRelationGroupeComposante a;
    a.Groupe = groupe;
    a.GenreComposante = genre;
    a.Composante = composante;
    EXPECT_NE(Ajouter(GenreRelationGroupeComposante, &a), 0u);
  }
  // A calendar of two periods, weeks 1 to 20 and 21 to 52 (their numbers given back).
  std::uint32_t CalendrierEnDeuxPeriodes(std::uint32_t* premiere = nullptr, std::uint32_t* seconde = nullptr) {
    const std::uint32_t calendrier = CalendrierEssai(base, 1);
    std::uint32_t periodes[2] = {};
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPeriode(base, "T1", Semaines(1, 20), &r, 0, &periodes[0])) << TexteResultat(r);
    EXPECT_TRUE(CreerPeriode(base, "T2", Semaines(21, 52), &r, 0, &periodes[1])) << TexteResultat(r);
    Liberer(r);
    for (std::uint32_t periode : periodes) {
      TypeRelationAlternancePeriodeCalendrier rel;
      rel.NumeroAlternance = alternance;
      rel.NumeroPeriode = periode;
      rel.NumeroCalendrier = calendrier;
      EXPECT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
    }
    if (premiere != nullptr) *premiere = periodes[0];
    if (seconde != nullptr) *seconde = periodes[1];
    return calendrier;
  }

  TFaussesClasses classes;
};

// The pupils linked to classes and parts, by (genre, number); none when absent.
class TFauxElevesEffectifs : public IElevesEffectifs {
 public:
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Nombres;
  std::uint32_t NombreElevesLies(std::uint8_t genre, std::uint32_t ressource) override {
    const auto it = Nombres.find({genre, ressource});
    return it != Nombres.end() ? it->second : 0;
  }
};

}  // namespace brevanor::test
