#pragma once
// A product base with courses, the room kinds and the default site, for the room tests: the
// services of the kinds not built yet faked (meeting rooms and violations set by room, the
// yearly occupancy set by room, week and place, every call recorded, a refusal scripted), the
// facade's relation step faked, and helpers that make rooms, groups and their members.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Verification.h"
#include "model/OutilsPartiesDeClasse.h"
#include "model/OutilsVerification.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/people/SallesGEP.h"
#include "model/reference/Sites.h"

namespace brevanor::test {

class TFauxServicesSalles : public IServicesSalles {
 public:
  std::map<std::uint32_t, std::vector<std::uint32_t>> Rencontres;  // room -> its meeting-room relations
  std::set<std::uint32_t> Violations;                               // rooms with violation records
  std::map<std::uint32_t, std::uint32_t> Pics;                      // room -> peak of courses at once
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, std::uint32_t> Comptes;  // (room, week, place)
  std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> Marques;
  bool RefuserViolations = false;
  std::vector<std::string> Appels;

  std::vector<std::uint32_t> RelationsSessionRencontreDeSalle(std::uint32_t salle) override {
    const auto it = Rencontres.find(salle);
    return it != Rencontres.end() ? it->second : std::vector<std::uint32_t>{};
  }
  TResultat* ModifierSalleRelationSessionRencontre(std::uint32_t relation, std::uint32_t salle,
                                                   std::uint8_t mode) override {
    Appels.push_back("rencontre " + std::to_string(relation) + " " + std::to_string(salle) + " " + std::to_string(mode));
    for (auto& [s, relations] : Rencontres) std::erase(relations, relation);
    return nullptr;
  }
  TResultat* SupprimerRelationsSessionRencontre(const std::vector<std::uint32_t>& relations, std::uint8_t mode) override {
    Appels.push_back("rencontres " + std::to_string(relations.size()) + " " + std::to_string(mode));
    return nullptr;
  }
  std::vector<std::uint32_t> ProfesseursEnSession(std::uint32_t, std::uint32_t) override { return {}; }
  bool ViolationsDeSalle(std::uint32_t salle) override { return Violations.count(salle) != 0; }
  TResultat* SupprimerViolationsDeSalle(std::uint32_t salle) override {
    Appels.push_back("violations " + std::to_string(salle));
    if (RefuserViolations) return Creer<TResultatParCode>(999, 9, salle);
    Violations.erase(salle);
    return nullptr;
  }
  std::uint32_t PicOccupation(std::uint32_t salle, const TypeDomaineHebdomadaire&) override {
    const auto it = Pics.find(salle);
    return it != Pics.end() ? it->second : 0;
  }
  std::uint32_t CompteOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) override {
    const auto it = Comptes.find({salle, semaine, place});
    return it != Comptes.end() ? it->second : 0;
  }
  bool MarqueOccupation(std::uint32_t salle, std::uint32_t semaine, std::uint32_t place) override {
    return Marques.count({salle, semaine, place}) != 0;
  }
};

class BaseSallesOrdres : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSitesParDefaut(base, &r));
    ASSERT_TRUE(CreerSallesParDefaut(base, &r)) << TexteResultat(r);
    site = TSite::NumeroSiteParDefaut(base);
    vide = TAccesSalles::NumeroVide(base);
    ASSERT_NE(vide, 0u);
    InstallerServicesSalles(contexte, 0, &services);
    facade.Base = base;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
  }
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerServicesSalles(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  TNetGenre* Salles() const { return TAccesSalles::Table(base); }
  // The table checked (with corrections when asked): the messages, empty when all is right.
  static std::string VerifierTable(TNetGenre* table, bool corriger) {
    return VerifierTableGenre(table, corriger);
  }
  // A room straight in the table: that name, count and capacity, the default site.
  std::uint32_t Salle(const std::string& nom, std::uint32_t occurrences = 1, std::uint32_t capacite = 0) {
    TypeSalle s = TAccesSalles::InitialiserArticle(base);
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    s.NombreDOccurences = occurrences;
    s.Capacite = capacite;
    return Ajouter(GenreTableSalle, &s);
  }
  // A member relation straight in the table.
  std::uint32_t Membre(std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite) {
    TypeRelationSalles r;
    r.NumeroGroupe = groupe;
    r.NumeroSalle = salle;
    r.Priorite = priorite;
    return Ajouter(GenreRelationSalles, &r);
  }
  TypeSalle Lue(std::uint32_t salle) {
    TypeSalle s;
    EXPECT_TRUE(TAccesSalles::LireArticle(base, salle, s)) << salle;
    return s;
  }
  // An order of the room kind on room N (the table's current room), its value parameter set.
  TOrdreDBReseauModal* Ordre(const char* classe, std::uint32_t salle, std::uint8_t mode = 0) {
    auto* o = CreerOrdreGenre(GenreTableSalle, classe, Salles(), mode);
    if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(salle);
    return o;
  }
  TTroisCodes Modifier(const char* classe, std::uint32_t salle, std::uint32_t valeur, std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = Ordre(classe, salle, mode);
    o->SetCardinal(0, valeur);
    return ExecuterOrdreCodes(o);
  }
  TTroisCodes Renommer(std::uint32_t salle, const std::string& nom, std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = Ordre("TOrdreModifierNomSalle", salle, mode);
    o->SetChaine(0, nom);
    return ExecuterOrdreCodes(o);
  }
  TTroisCodes Supprimer(std::uint32_t salle, bool forcer = false, std::uint8_t mode = 0) {
    TOrdreDBReseauModal* o = Ordre("TOrdreSupprimerSalle", salle, mode);
    o->SetBooleen(0, forcer);
    return ExecuterOrdreCodes(o);
  }
  // (room, priority) of the group's members in priority order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Membres(std::uint32_t groupe) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m;
    for (std::uint32_t r : TRelationSalles::RelationsParPriorite(base, groupe)) {
      TypeRelationSalles a;
      EXPECT_TRUE(TRelationSalles::Lire(base, r, a));
      m.emplace_back(a.NumeroSalle, a.Priorite);
    }
    return m;
  }

  TFauxServicesSalles services;
  TFausseFacadeParties facade;
  std::uint32_t site = 0, vide = 0;
};

}  // namespace brevanor::test
