#pragma once
// The precisions of a complex course: one course taught at once by several teachers, each to
// a part of the pupils. TPrecisionsCoursComplexe holds, for one course and one week set, the
// groups of precision (one per teacher of the course, two sharing the teacher when there is
// only one) and the relations that go with each group: exclusive, shared (split by a
// partition), split by a predefined partition, or primary (attached to the teacher). It is
// built from the course's relations, edited, checked, read from and written to the
// precision-entry table. A group also keeps the class parts to generate for its share of
// each shared or split class, and the existing group that matches it.
//
// Sets of relations are sorted sets of relation numbers; every read of the course, relation
// and precision tables keeps their positions, also when an exception passes.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;
class TPrecisionsCoursComplexe;

class ExceptionPrecisions : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using TEnsembleRelations = std::set<std::uint32_t>;
// Relation -> value (a value absent reads as 0).
using TAssociationRelations = std::map<std::uint32_t, std::uint32_t>;

// The forms of a precision entry.
enum : std::uint8_t { fpPrimaire = 0, fpRessourceExclusive = 1, fpPartagee = 2, fpRepartie = 3 };

// The anomalies Verifier answers (bits of one byte).
enum : std::uint8_t {
  APNonAffectees = 0x01,
  APExclusiveRepetee = 0x02,
  APRepartieTropDeGroupes = 0x04,
  APPartitionsMelangees = 0x08,
  APFormesMelees = 0x10,
  APSemainesPartielles = 0x20,
  APGroupes = 0x40,
};

// A class part to generate for a group.
struct TPartieGeneree {
  std::string Libelle;
  std::uint32_t Classe = 0;
  std::uint32_t Partition = 0;
  std::int32_t Nature = 0;  // the group's subject, 0 for none, -1 to -3 the predefined parts
  std::uint32_t Reserve = 0;
};
using TypePartiesGenerees = std::vector<TPartieGeneree>;

class TGroupeDePrecision {
 public:
  explicit TGroupeDePrecision(TPrecisionsCoursComplexe* complexe) : Complexe(complexe) {}

  TPrecisionsCoursComplexe* Complexe;  // not owned
  TEnsembleRelations RessourcesExclusives;
  TEnsembleRelations RessourcesPartagees;
  TEnsembleRelations RessourcesReparties;
  std::string NomGroupe;
  std::uint32_t RelationProfesseur = 0;
  std::string LibelleGroupe;
  std::uint32_t GroupeCorrespondant = 0;
  TypePartiesGenerees PartiesGenerees;
  // Shared (split) relation -> an existing class part, or the complement of the index of
  // its element in PartiesGenerees.
  TAssociationRelations PartiesPartagees;
  TAssociationRelations PartiesReparties;

  void Vider();
  void ViderParties();
  void SetPartiePartagee(std::uint32_t relation, std::uint32_t valeur) { PartiesPartagees[relation] = valeur; }
  void SetPartieRepartie(std::uint32_t relation, std::uint32_t valeur) { PartiesReparties[relation] = valeur; }
  bool PartiesCompletes() const;
  // The group's subject when no other group of the course has the same; 0 for natures 2 to 4.
  std::uint32_t MatiereDistinctive(std::int32_t nature) const;
  void AjouterPartieGeneree(std::uint32_t relation, std::int32_t nature, bool court);
  void AjouterPartieDeRepartition(std::uint32_t relation, std::uint32_t partition, std::uint32_t matiere);
  // GroupeCorrespondant := the group named NomGroupe whose components are exactly this
  // group's classes and parts (the shared and split classes matched with one part each).
  void RechercherGroupeCorrespondant();
};

class TPrecisionsCoursComplexe {
 public:
  // professeursExclus: teacher relation -> value; a teacher listed with a non-zero value
  // defines no group, -1 also lets it be placed in a group like any resource (may be nil).
  TPrecisionsCoursComplexe(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                           std::unique_ptr<std::map<std::uint32_t, std::int32_t>> professeursExclus,
                           const TypeDomaineHebdomadaire& semaines);
  ~TPrecisionsCoursComplexe();
  TPrecisionsCoursComplexe(const TPrecisionsCoursComplexe&) = delete;
  TPrecisionsCoursComplexe& operator=(const TPrecisionsCoursComplexe&) = delete;

  TContexteApplication& Contexte() const { return *ContexteApp; }
  std::int32_t NumeroBase() const { return Numero; }
  TNetBase* Base() const;

  std::uint32_t Cours = 0;
  std::vector<std::unique_ptr<TGroupeDePrecision>> Groupes;
  TEnsembleRelations NonAffectees;
  std::unique_ptr<std::map<std::uint32_t, std::int32_t>> ProfesseursExclus;
  TAssociationRelations MatieresDesProfesseurs;
  TAssociationRelations Primaires;  // relation -> teacher relation
  TypeDomaineHebdomadaire Semaines;
  std::map<std::uint32_t, std::string> LibellesParties;
  std::map<std::uint32_t, std::int32_t> Partitions;  // resource -> partition, -1 or -2

  std::int32_t NombreGroupes() const { return static_cast<std::int32_t>(Groupes.size()); }
  // Raises ExceptionPrecisions outside 0 .. NombreGroupes - 1.
  TGroupeDePrecision& Groupe(std::int32_t indice) const;
  std::int32_t NombreProfesseurs() const { return static_cast<std::int32_t>(MatieresDesProfesseurs.size()); }
  std::int32_t IndiceGroupeDeProfesseur(std::uint32_t relation) const;
  std::uint32_t MatiereGroupe(std::int32_t indice) const;
  void SetMatiereProfesseur(std::uint32_t relation, std::uint32_t matiere) { MatieresDesProfesseurs[relation] = matiere; }
  void SetNomGroupe(std::int32_t indice, const std::string& nom) { Groupe(indice).NomGroupe = nom; }
  // The course's relations to the resource, in the relation table's (course, genre, resource) order.
  std::vector<std::uint32_t> RelationsDeRessource(std::uint8_t genre, std::uint32_t numero) const;
  std::uint32_t PartitionDeRelation(std::uint32_t relation) const;
  std::int32_t CodePartition(std::uint32_t relation, bool brut) const;
  void SetPartition(std::uint32_t ressource, std::int32_t valeur) { Partitions[ressource] = valeur; }

  // ---- Editing
  bool EstRelationDuCours(std::uint32_t relation) const;
  bool EstComposanteDUnGroupe(std::uint32_t relation) const;
  bool Reclasser(std::uint32_t relation);
  void RendreNonAffectee(std::uint32_t relation);
  void SetExclusive(std::uint32_t relation, std::int32_t indice, std::uint8_t mode);
  void SetPartagee(std::uint32_t relation, std::int32_t indice, bool oui);
  void SetRepartie(std::uint32_t relation, std::int32_t indice, bool oui);
  void AffecterPrimaire(std::uint32_t relation, std::uint32_t relationProfesseur);
  void RestreindreExclusives(std::int32_t indice, const TEnsembleRelations& ensemble);
  void RestreindrePartagees(std::int32_t indice, const TEnsembleRelations& ensemble);
  void RestreindreReparties(std::int32_t indice, const TEnsembleRelations& ensemble);
  void RestreindrePrimaires(std::uint32_t relationProfesseur, const TEnsembleRelations& ensemble);
  void AffecterPartageesUniques();
  // Group i takes relations[i] as its teacher; raises (nothing changed) unless there is
  // exactly one per group.
  void Permuter(const std::vector<std::uint32_t>& relations);

  void Initialiser();
  std::uint8_t Verifier() const;
  void Charger();
  // Writes the teachers' precisions and the entries in one base transaction: on any failure
  // everything is rolled back and the error answered (the caller frees it); nil on success.
  [[nodiscard]] TResultat* Enregistrer(bool sansSaisies);

  // ---- Generated parts
  void GenererPartiesPartagees(std::uint32_t relation, std::int32_t nature);
  void GenererPartiesReparties(std::uint32_t relation);
  void SetLibelleParties(std::uint32_t relation, const std::string& texte);
  void ViderPartiesGenerees();
  void PartageesSansPartie(TEnsembleRelations& ensemble) const;
  void RepartiesSansPartie(TEnsembleRelations& ensemble) const;
  void PartageesIncompletes(TEnsembleRelations& ensemble) const;
  void RepartiesIncompletes(TEnsembleRelations& ensemble) const;

 private:
  void RelationsParGenre(std::vector<std::uint32_t> (&parGenre)[5]) const;
  std::uint32_t MatiereDeProfesseur(std::uint32_t relation) const;
  bool HorsCours(std::uint32_t relation) const;  // not a relation of the course: editing returns
  TContexteApplication* ContexteApp;
  std::int32_t Numero;
};

// Class operations around the precisions.
class TUtilPrecisions {
 public:
  TUtilPrecisions() = delete;
  static std::string LibelleCourtMatiere(TNetBase* base, std::uint32_t matiere);
  static std::string CodeMatiere(TNetBase* base, std::uint32_t matiere, bool avecRepli);
  static std::uint8_t OrdreDuGenre(std::uint8_t genre);
  // The genre of a precision code; true when the code is not 0.
  static bool GenreDuCode(std::uint8_t code, std::uint8_t& genre);
  static std::string NomPartieGeneree(TNetBase* base, std::uint32_t classe, std::int32_t nature,
                                      const std::string& libelle, bool court);
  static bool ExistePrecisions(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
};

}  // namespace brevanor
