/*
 * Fixture and fakes that let class-part orders run against a real base while the services around
 * them are scripted. A test makes classes, partitions and parts with the helpers, fills the sets
 * of refusals, runs an order through Executer or Creation and compares the three codes it gets
 * back. The fakes write each cascade step into Appels or AppelsRelation in call order, so both the
 * steps and their sequence can be checked. Classes, groups and partitions live twice, as records
 * and in the fakes, and the helpers keep the two in step.
 */
#pragma once
// A product base with courses, the class kind and the class-part kind, for the class-part
// tests: the part services faked (partitions by class, GEP divisions, computed head counts,
// the cascade steps recorded, refusals scripted), the facade's relation step faked (calls
// recorded, relations refused), the class reads of the class services answered by the two
// kinds in front of the class fake, and helpers that make classes, partitions and parts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/FauxClasses.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxServicesClasses.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/courses/Classes.h"
#include "model/courses/ClassesRessources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/PartiesDeClasseRessources.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::test {

// Answers reads from maps that the test fills and notes the steps that orders ask for. Refusals
// are chosen by number: a part in ElevesRefuses or a group in GroupesGEPRefuses makes its step
// return a result instead of nil.
class TFauxServicesParties : public IServicesPartiesDeClasse {
 public:
  // NouvellePartition fills it and SupprimerPartition takes entries out, after which
  // ClasseDePartition answers 0.
  std::map<std::uint32_t, std::uint32_t> Partitions;  // partition -> class
  std::map<std::uint32_t, std::string> NomsPartitions;
  std::map<std::uint32_t, std::uint8_t> Generations;
  // A part that is not listed has a computed head count of 0.
  std::map<std::uint32_t, std::uint32_t> Effectifs;  // computed head counts of parts
  struct TDivision {
    std::string Nom;
    std::uint32_t Effectif = 0;
  };
  std::map<std::uint32_t, TDivision> Divisions;
  std::set<std::uint32_t> AvecEleves;
  std::set<std::uint32_t> ElevesRefuses, GroupesGEPRefuses;  // parts, groups whose step fails
  // Texts of the form step, number, mode, such as "gep 4 0"; the violations step has no mode and
  // gives "violations 4".
  std::vector<std::string> Appels;

  std::uint32_t ClasseDePartition(std::uint32_t partition) override { return Lu(Partitions, partition); }
  std::string NomPartition(std::uint32_t partition) override {
    const auto it = NomsPartitions.find(partition);
    return it != NomsPartitions.end() ? it->second : std::string();
  }
  std::uint8_t GenerationPartition(std::uint32_t partition) override {
    const auto it = Generations.find(partition);
    return it != Generations.end() ? it->second : std::uint8_t{0};
  }
  std::uint32_t EffectifCalcule(std::uint32_t partie) override { return Lu(Effectifs, partie); }
  bool DivisionGEPExiste(std::uint32_t division) override { return Divisions.count(division) != 0; }
  std::string NomDivisionGEP(std::uint32_t division) override { return Divisions[division].Nom; }
  std::uint32_t EffectifDivisionGEP(std::uint32_t division) override { return Divisions[division].Effectif; }
  bool ElevesDansPartie(std::uint32_t partie) override { return AvecEleves.count(partie) != 0; }
  bool ViolationsDePartie(std::uint32_t) override { return false; }
  TResultat* MettreAJourCouleursPartitions(std::uint32_t classe, std::uint8_t mode) override {
    return Noter("couleurs", classe, mode, false);
  }
  // The plus sign in the noted text tells management by pupil from the plain case: "partition+ 3
  // 0" against "partition 3 0". The name of the partition stays in NomsPartitions.
  TResultat* SupprimerPartition(std::uint32_t partition, bool gestionParEleve, std::uint8_t mode) override {
    Partitions.erase(partition);
    return Noter(gestionParEleve ? "partition+" : "partition", partition, mode, false);
  }
  TResultat* SupprimerElevesDePartie(std::uint32_t partie, bool gestionParEleve, std::uint8_t mode) override {
    return Noter(gestionParEleve ? "eleves+" : "eleves", partie, mode, ElevesRefuses.count(partie) != 0);
  }
  void EffacerViolations(std::uint32_t partie) override { Appels.push_back("violations " + std::to_string(partie)); }
  TResultat* LibererGroupeGEP(std::uint32_t groupe, std::uint8_t mode) override {
    return Noter("gep", groupe, mode, GroupesGEPRefuses.count(groupe) != 0);
  }

 private:
  // Zero stands for none. Looking up with find keeps a read from adding an entry to the map.
  static std::uint32_t Lu(const std::map<std::uint32_t, std::uint32_t>& m, std::uint32_t cle) {
    const auto it = m.find(cle);
    return it != m.end() ? it->second : 0;
  }
  // The step is noted before the refusal is decided, so refused steps appear in Appels too. A
  // refusal is a new result by code built from 999, 1 and the number, which lets a test tell which
  // step stopped the order; nil means success.
  TResultat* Noter(const std::string& quoi, std::uint32_t numero, std::uint8_t mode, bool refus) {
    Appels.push_back(quoi + " " + std::to_string(numero) + " " + std::to_string(mode));
    return refus ? Creer<TResultatParCode>(999, 1, numero) : nullptr;
  }
};

// The facade's relation step: each call recorded (mode, relation); the relations listed are
// refused (reason 5); otherwise, in a mode that writes, the relation is deleted when given no
// week.
class TFausseFacadeParties : public TFausseFacadeEdt {
 public:
  struct TAppelRelation {
    std::uint8_t Mode;
    std::uint32_t Relation;
  };
  // Holds refused calls as well as accepted ones.
  std::vector<TAppelRelation> AppelsRelation;
  std::set<std::uint32_t> RelationsRefusees;
  // While it is null, calls are noted and refusals still work, but no relation is deleted.
  TNetBase* Base = nullptr;
  TypeEnsembleRaisonsRefus DomaineRelationCoursRessource(std::uint8_t mode, std::uint32_t relation,
                                                         const TypeDomaineHebdomadaire& semaines) override {
    AppelsRelation.push_back({mode, relation});
    // The answer is a set of reasons, one bit each: reason 5 alone is 1 shifted by 5, that is 32.
    // An accepted call returns the empty set, 0.
    if (RelationsRefusees.count(relation) != 0) return 1u << 5;
    // Mode 1 leaves the record alone. For relation 7 with no week, mode 1 only notes the call,
    // while mode 0 also deletes the record; with at least one week left the relation is kept in
    // either mode.
    if (mode != 1 && semaines.EstVide() && Base != nullptr)
      if (TNetGenre* t = TRelationCoursRessource::Table(Base)) Liberer(t->Detruire(relation));
    return 0;
  }
};

class BasePartiesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    ASSERT_EQ(DefautDeclaration(GenreTablePartieDeClasse), "");
    // The lookup by name must give this very object, not merely an equal declaration.
    ASSERT_EQ(GenreParNom("PARTIEDECLASSE"), &GenreTablePartieDeClasse);
    // Provides the base and the context that the following lines rely on.
    BaseRelationsEssai::SetUp();
    InstallerServicesClasses(contexte, 0, &servicesClasses);
    // The class fake has to be in place before the two kinds are installed in front of it.
    ServicesClasses(contexte, 0).Classes = &classes;
    (void)InstallerClassesDuGenre(base);
    (void)InstallerPartiesDeClasseDuGenre(base);
    InstallerServicesPartiesDeClasse(contexte, 0, &services);
    facade.Base = base;
    // Set before the orders below run, so that any relation step they take reaches the fake.
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    // The default records are created last, once the kinds and services are installed; the classes
    // come before the parts.
    Executer(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClassesParDefaut", TAccesClasses::Table(base), 0));
    Executer(OrdreCreerPartiesDeClasseParDefaut(base));
  }
  // Undoes SetUp from the end: the facade and the part services first, then the parts kind, the
  // classes kind and the class services behind them. The context is inherited and outlives the
  // fakes, so it must not keep their addresses.
  void TearDown() override {
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    InstallerServicesPartiesDeClasse(contexte, 0, nullptr);
    RetirerPartiesDeClasseDuGenre(base);
    RetirerClassesDuGenre(base);
    InstallerServicesClasses(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  // The order is freed by the call and must not be used afterwards.
  TTroisCodes Executer(TOrdreDBReseauModal* ordre) { return ExecuterOrdreCodes(ordre); }
  TTroisCodes Creation(TOrdreDBReseauModal* ordre, std::uint32_t& cree) { return ExecuterCreationCodes(ordre, cree); }
  // Writes the record directly, without a creation order, starting from the defaults of
  // InitialiserArticle and then setting the name and head count.
  std::uint32_t NouvelleClasse(const std::string& nom, std::uint32_t effectif = 0) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.Effectif = effectif;
    const std::uint32_t n = Ajouter(GenreTableClasse, &c);
    // The fake does not learn of the record by itself; it has to be told the number.
    classes.AjouterClasse(n);
    return n;
  }
  // A partition of the class (a record of the partition kind, described to the part services).
  std::uint32_t NouvellePartition(std::uint32_t classe, const std::string& nom = "P") {
    TypePartition p;
    p.Classe = classe;
    // The counter keeps record names apart when a test reuses a name: two calls with the default
    // write "P1" and "P2".
    EcrireTexteCourt(&p.Nom, LongueurNomPartition, nom + std::to_string(++partitionsFaites));
    const std::uint32_t n = Ajouter(GenreTablePartition, &p);
    services.Partitions[n] = classe;
    // The service gives the name without the counter, so NomPartition answers "P" where the record
    // holds "P1".
    services.NomsPartitions[n] = nom;
    return n;
  }
  // A part made by the creation order (mode 0); fails the test when refused.
  std::uint32_t NouvellePartie(const std::string& nom, std::uint32_t classe, std::uint32_t partition) {
    std::uint32_t n = 0;
    // EXPECT rather than ASSERT, since GoogleTest's fatal checks cannot be used in a function that
    // returns a value. The test goes on after a refusal.
    EXPECT_EQ(Creation(OrdreCreerPartieDeClasse(base, nom, classe, partition), n), TTroisCodes{}) << nom;
    return n;
  }
  // As for classes, the group exists both as a resource record and in the class fake.
  std::uint32_t NouveauGroupe() {
    const std::uint32_t n = AjouterRessource(GenreGroupe);
    classes.AjouterGroupe(n);
    return n;
  }
  // Reads the record afresh, so it shows what the orders have written; an unreadable number fails
  // the test but still returns an article.
  TypePartieDeClasse Partie(std::uint32_t n) const {
    TypePartieDeClasse p;
    EXPECT_TRUE(TAccesPartiesDeClasse::LireArticle(base, n, p)) << n;
    return p;
  }

  TFauxServicesClasses servicesClasses;
  TFaussesClasses classes;
  TFauxServicesParties services;
  std::uint32_t partitionsFaites = 0;
  TFausseFacadeParties facade;
};

}  // namespace brevanor::test
