#pragma once
// The subject reads of the engine of an open base: the subject constraints and the weights of
// the class-subject relations as the course rules read them (over the base's subject source,
// SourceMatieresClasses), the relation table and its orders as the weights upkeep runs them,
// the subject weights logic over the engine's course source, and what that logic answers the
// relations' orders built from the courses (IMatieresDesCours).
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/PoidsMatieres.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;

// What the rules read of the base's subject source (found again at each call): a pair has a
// relation when the class's relations name the subject; a class's constraints, the
// catalogue's (class 0) never, kept with the source and its constraints' stamp and read again
// when either changed (always, from a source without stamp). A span stays valid while the
// class's constraints are unchanged.
class TSourceMatieresMoteurBase : public ISourceMatieresMoteur {
 public:
  TSourceMatieresMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  bool PoidsRelation(std::uint32_t classe, std::uint32_t matiere, std::uint32_t& poids) override;
  std::span<const TContrainteMatiereMoteur> ContraintesDeClasse(std::uint32_t classe) override;
  // Raised each time the base's subject source or its constraints' stamp is found changed; none
  // while the source installed has no stamp.
  bool GenerationContraintes(std::uint64_t& generation) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  // The source and stamp the generation was last raised for.
  const void* SourceVue = nullptr;
  std::uint64_t EstampilleVue = 0, Generation = 1;
  // A class's constraints as last read, from that source at that stamp. Moved when the table
  // by class grows, the records stay where they are.
  struct TLues {
    const void* Source = nullptr;
    std::uint64_t Estampille = 0;
    std::vector<TContrainteMatiereMoteur> Contraintes;
  };
  TLues& LuesDe(std::uint32_t classe);
  // By class number below ClassesParNumero, the others in the map.
  static constexpr std::uint32_t ClassesParNumero = 1u << 16;
  std::vector<TLues> ParNumero;
  std::map<std::uint32_t, TLues> Autres;
  std::vector<TContrainteMatiereMoteur> Tampon;
};

// The base's class-subject relations and their orders, run in mode 0 (true on success).
class TRelationsClasseMatiereBase : public IRelationsClasseMatiere {
 public:
  explicit TRelationsClasseMatiereBase(TNetBase* base) : Base(base) {}
  std::span<const TRelationClasseMatiereMoteur> Relations() override;
  std::span<const TRelationClasseMatiereMoteur> RelationsDeClasse(std::uint32_t classe) override;
  bool SupprimerRelations(std::span<const std::uint32_t> relations) override;
  bool ConstruireRelations(std::uint32_t classe, std::span<const std::uint32_t> matieres) override;
  bool CreerRelationsSelonCours() override;
  bool ModifierPoids(std::uint32_t relation, std::uint32_t poids) override;
  std::uint32_t NumeroRelation(std::uint32_t classe, std::uint32_t matiere) override;

 private:
  TNetBase* Base;
  std::vector<TRelationClasseMatiereMoteur> Toutes, DeClasse;
};

// The weights logic of the base's engine: the course weights it keeps are dropped when the
// courses, their relations or the class-subject relations change.
class TPoidsMatieresBase : public TPoidsMatieres, public IMatieresDesCours {
 public:
  TPoidsMatieresBase(TNetBase* base, ISourceCours& source, const TParametresGrilleMoteur& parametres,
                     ISourceMatieresMoteur& matieres, ISourceRegles* regles, std::uint32_t matiereVide);
  std::uint32_t PoidsDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours, bool memoriser) override;
  std::vector<std::uint32_t> MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre,
                                                          std::uint32_t ressource, bool forcerMatiereCours) override;
  using TPoidsMatieres::MatieresDuCoursPourRessource;

 private:
  TEstampillesTables Estampilles;
};

// The three together, owned by the base's evaluation context.
struct TMatieresMoteurBase {
  TMatieresMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase, TContexteEvaluation& evaluation);
  TSourceMatieresMoteurBase Source;
  TRelationsClasseMatiereBase Relations;
  TPoidsMatieresBase Poids;
};

}  // namespace brevanor
