#pragma once
// The subject weights logic: which subjects a course brings to a resource, the weight of a
// course for a class (with its per-base cache), the weight loads of a class per morning,
// afternoon and day and per week against its weekly capacity, and the upkeep of the class-
// subject relations from the courses. Loads are weight x grid steps; the school's limits
// are weights per hour.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/RelationsLuesParCours.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

// A class-subject relation as the upkeep reads it.
struct TRelationClasseMatiereMoteur {
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere = 0;
};

// The relation table and its orders, as the upkeep runs them (the class-subject kind).
class IRelationsClasseMatiere {
 public:
  virtual ~IRelationsClasseMatiere() = default;
  // Every relation in the order of (class, subject); those of one class.
  virtual std::span<const TRelationClasseMatiereMoteur> Relations() = 0;
  virtual std::span<const TRelationClasseMatiereMoteur> RelationsDeClasse(std::uint32_t classe) = 0;
  // The orders; true on success.
  virtual bool SupprimerRelations(std::span<const std::uint32_t> relations) = 0;
  virtual bool ConstruireRelations(std::uint32_t classe, std::span<const std::uint32_t> matieres) = 0;
  virtual bool CreerRelationsSelonCours() = 0;
  virtual bool ModifierPoids(std::uint32_t relation, std::uint32_t poids) = 0;
  // The relation of a pair (0: none).
  virtual std::uint32_t NumeroRelation(std::uint32_t classe, std::uint32_t matiere) = 0;
};

// What the weights window gives the logic: its refresh (kind 2 the touched classes, 3 all),
// the weekly load it shows for a class (false when it lists none or has no list), its
// durations table, and the waiting window.
class IFenetrePoids {
 public:
  virtual ~IFenetrePoids() = default;
  virtual void Rafraichir(std::uint8_t genre) = 0;
  virtual bool ChargeAffichee(std::uint32_t classe, std::uint32_t& charge) = 0;
  virtual void ViderDurees(std::uint32_t classe) = 0;
  virtual void AjouterDuree(std::uint32_t classe, std::uint32_t matiere, double duree) = 0;
  virtual void ExecuterAvecPatience(const char* cle, const std::function<void()>& travail) = 0;
};

using TTableauSemaines = std::array<std::int32_t, 52>;  // week w at index w - 1

class TPoidsMatieres : public IPoidsMatieres {
 public:
  TPoidsMatieres(ISourceCours& source, const TParametresGrilleMoteur& parametres, ISourceMatieresMoteur& matieres,
                 ISourceRegles* regles = nullptr, std::uint32_t matiereVide = 0);
  ~TPoidsMatieres() override;

  void DefinirRelations(IRelationsClasseMatiere* relations) { Relations = relations; }
  void DefinirFenetre(IFenetrePoids* fenetre) { Fenetre = fenetre; }
  // The weeks of the period shown (weeks 1 to 52 until a period is chosen).
  void DefinirDomaineCourant(TMotSemaines semaines) { DomaineCourant = semaines; }
  TMotSemaines Domaine() const { return DomaineCourant; }

  // ---- Subjects of a course, added to the sorted array. Gathered afresh on the weeks given:
  // the relations' upkeep asks this way.
  void MatieresDuCoursSurSemaines(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool forcer,
                                  TMotSemaines semaines, std::vector<std::uint32_t>& matieres);
  // Over the whole year, the course's own subject added when forced; kept from one ask to the
  // next as MatieresGardees says.
  void MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool forcer,
                                    std::vector<std::uint32_t>& matieres) override;
  // The same, neither forced nor narrowed (every week of the year); the array sorted on entry.
  void MatieresDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                       std::vector<std::uint32_t>& matieres) override;
  // The kind's keeping, its tables' stamps looked at once (nil when nothing is kept); its asks
  // as MatieresDuCoursPourRessource, for courses of the kind's resources.
  TParcoursMatieres* OuvrirParcoursMatieres(std::uint8_t genre) override;
  void MatieresDuParcours(TParcoursMatieres* parcours, std::uint32_t cours, std::uint8_t genre,
                          std::uint32_t ressource, bool forcer, std::vector<std::uint32_t>& matieres) override;
  // The subjects kept answer from their bits, without being copied, when none is among parmi.
  bool MatieresDuParcoursParmi(TParcoursMatieres* parcours, std::uint32_t cours, std::uint8_t genre,
                               std::uint32_t ressource, bool forcer, std::uint64_t parmi,
                               std::vector<std::uint32_t>& matieres) override;

  // ---- Weights.
  std::uint32_t PoidsDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours, bool memoriser) override;
  void ReinitialiserCachePoidsCours() { Cache.clear(); }
  std::size_t TailleCache() const { return Cache.size(); }
  // The largest weight of the pairs (classe, s) that have a relation, s in the subjects (0).
  std::uint32_t PoidsMaximal(std::uint32_t classe, std::span<const std::uint32_t> matieres);
  // The half-days of a day: morning [0, finMatin), afternoon [debutApresMidi, P).
  void BornesDemiJournees(std::uint32_t jour, std::uint32_t classe, std::uint32_t& finMatin,
                          std::uint32_t& debutApresMidi) const;
  // The weekly weight of a course reached through its relation, added to the table.
  void PoidsParSemaineDuCours(const TCoursMoteur& c, const TRelationMoteur& relation, TTableauSemaines& tableau);
  // The loads of a class: kind 1 morning, 2 afternoon, 3 day of open day `jour`; 0 the week
  // (entry 1 the load, entry 2 1 when it exceeds the class's capacity); courses excluded.
  void PoidsClasseParJour(std::uint32_t classe, std::uint32_t jour, std::uint8_t genreDemiJournee,
                          TTableauSemaines& resultat, std::span<const std::uint32_t> coursExclus, std::uint8_t mode);
  void PoidsClasseSurFenetre(std::uint32_t classe, std::uint32_t debut, std::uint32_t fin, TTableauSemaines& tableau,
                             std::span<const std::uint32_t> coursExclus, std::uint32_t jour);
  // The morning, afternoon and day weight of the course placed at `place` for the class.
  void ContributionPoidsCours(std::uint32_t cours, std::uint32_t classe, std::uint32_t place,
                              std::array<TTableauSemaines, 3>& tableaux, std::uint32_t jour, std::uint8_t periode);
  // The loads in hours of one day column with the course in hand: (0, morning, day,
  // afternoon); nothing with more than one course in hand.
  void PoidsDemiJourneesClasse(std::uint8_t genre, std::uint32_t ressource, std::uint32_t jour,
                               std::array<std::uint32_t, 4>& resultat, TMotSemaines semaines, std::uint8_t periodeCours,
                               std::uint32_t place, std::span<const std::uint32_t> coursExclus);
  // The weekly capacity of a class in weight x steps.
  std::int64_t CapaciteClasse(std::uint32_t classe) const;

  // ---- Relation upkeep.
  bool RelationClasseMatiereJustifiee(std::uint32_t classe, std::uint32_t matiere);
  void SupprimerRelationsInjustifiees();
  void SupprimerRelationsInjustifieesDesClasses(std::span<const std::uint32_t> classes);
  void MettreAJourRelationsClasseMatiere(bool avecPatience);
  void MettreAJourRelationsDesCours(std::span<const std::uint32_t> cours, bool toutes,
                                    std::span<const std::uint32_t> classes);
  void AffecterPoids(std::uint32_t poids, std::span<const std::uint32_t> classes, std::span<const std::uint32_t> matieres);
  // The classes whose relations the last upkeep created or deleted (kept until taken).
  const std::vector<std::uint32_t>& ClassesTouchees() const { return Touchees; }
  bool AvecClassesTouchees() const { return ToucheesExiste; }
  void LibererClassesTouchees() {
    Touchees.clear();
    ToucheesExiste = false;
  }
  bool SuppressionEffectuee() const { return Suppression; }

  // The classes of a course: its classes, the classes of its parts and those reached through
  // the components of its groups.
  void ClassesDuCours(std::uint32_t cours, std::vector<std::uint32_t>& classes);

 private:
  struct TEntreeCache {
    std::uint32_t Cours = 0, Classe = 0, Poids = 0;
  };
  // A course's relation as the subjects read it.
  struct TRelationLueMatiere {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    TMotSemaines Domaine = 0;
    std::uint32_t Matiere = 0;
  };
  // The first of the relations (in the walk's order of the resources linked to the resource,
  // then in theirs) held by a linked resource on its weeks.
  bool RelationLiee(std::span<const TRelationLueMatiere> relations, std::uint8_t genre, std::uint32_t ressource,
                    TRelationLueMatiere& trouvee);
  // MatieresDuCoursSurSemaines with the readings of the relations followed.
  void MatieresSurSemaines(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool forcer,
                           TMotSemaines semaines, std::vector<std::uint32_t>& matieres);
  void AjouterMatiere(std::vector<std::uint32_t>& matieres, std::uint32_t m) const;
  // The subjects MatieresDuCoursPourRessource gives, kept for a course that is neither a father
  // nor, when forced, a child; through the kind's keeping when one is given (nil: none kept).
  // parmi: as MatieresDuParcoursParmi (every bit: the subjects always added, the answer true).
  bool MatieresGardees(TParcoursMatieres* garde, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                       bool forcer, std::vector<std::uint32_t>& matieres, std::uint64_t parmi = ~std::uint64_t{0});
  // The kind's keeping, its tables' stamps followed; none when the source is not a base's, the
  // kind is none of the five or one of its tables is missing: nothing is kept.
  TParcoursMatieres* GardeMatieres(std::uint8_t genre);
  static constexpr std::size_t TablesParGenreMatieres = 3;
  std::array<std::array<void**, TablesParGenreMatieres>, NombreGenresMoteur> CellulesMatieres{};
  bool CellulesMatieresLues = false, CellulesMatieresValides = false;
  std::array<std::unique_ptr<TParcoursMatieres>, NombreGenresMoteur> GardesMatieres;
  std::vector<std::uint32_t> TamponGarde;
  // Each normal-teaching course of the class and its parts on the shown weeks, with the
  // relation it was reached through.
  template <class F>
  void PourChaqueCoursDeClasse(std::uint32_t classe, F&& f);
  void SupprimerInjustifiees(std::span<const TRelationClasseMatiereMoteur> relations);

  ISourceCours& Source;
  const TParametresGrilleMoteur& Parametres;
  ISourceMatieresMoteur& SourceMatieres;
  ISourceRegles* Regles;
  std::uint32_t MatiereVide;
  IRelationsClasseMatiere* Relations = nullptr;
  IFenetrePoids* Fenetre = nullptr;
  TMotSemaines DomaineCourant = MotAnnee;
  bool ModeDurees = false;
  std::vector<TEntreeCache> Cache;  // sorted by (course, class)
  // The readings of the courses' relations kept, followed at each gathering of subjects.
  TRelationsLuesParCours<TRelationLueMatiere> RelationsLues;
  std::vector<std::uint32_t> Tampon, TamponFils;
  std::vector<std::uint32_t> Touchees;
  bool ToucheesExiste = false;
  bool Suppression = false;
};

// The subjects gathered for a course that is not a father and a resource (unforced, forced), with
// the course's parentage and subject they were found with: over a base's source (of that very
// kind), kept for each kind of resource while the tables the gathering reads for that kind
// beyond the course's record keep the stamps they had (the relations; the kind's resources,
// their existence and a room's occurrences; a class's or a part's parts and their links and the
// classes; a group's components; the room groups); all of the kind dropped once one changed.
// Each (course, resource) has one entry in an open-addressed table (a power of two of slots, at
// most half of them taken), looked for from the slot its key's hash gives.
struct IPoidsMatieres::TParcoursMatieres {
  struct TEntree {
    std::uint64_t Cle = ~std::uint64_t{0};  // course << 32 | resource; none: all ones
    std::uint8_t Parente = 0;
    std::uint32_t Matiere = 0;
    std::uint32_t Debut = 0, Nombre = 0;  // in Liste
    std::uint64_t Bits = 0;                // the subjects' bits (BitMatiere)
  };
  std::uint8_t Genre = 0;  // the kind of resource it keeps for
  std::array<std::uint64_t, 4> Estampilles{};
  std::array<std::vector<TEntree>, 2> Tables;  // unforced, forced
  std::array<std::size_t, 2> Prises{};
  std::vector<std::uint32_t> Liste;
  // For a walk of one resource's courses in the way, copies of that resource's entries read from
  // the table (unforced or forced), by course number: valid while the table's entry is the same
  // (an entry written again drops its copy, emptying the table drops them all; the copies of a
  // resource stay where they are).
  // The entry's subject bits and, in one word, its subject and parentage (no copy: all ones, a
  // word no subject and parentage give), so that a course's copy is found by one comparison.
  static constexpr std::uint64_t AucuneCopie = ~std::uint64_t{0};
  struct TCopieEntree {
    std::uint64_t Bits = 0;
    std::uint64_t Cle = AucuneCopie;
  };
  static constexpr std::uint64_t CleCopie(std::uint32_t matiere, std::uint8_t parente) {
    return std::uint64_t{matiere} | std::uint64_t{parente} << 32;
  }
  std::vector<TCopieEntree>& CopiesDe(bool forcer, std::uint32_t ressource) {
    return Copies[std::uint64_t{forcer ? 1u : 0u} << 32 | ressource];
  }
  std::unordered_map<std::uint64_t, std::vector<TCopieEntree>> Copies;
  void Vider();
  // The slot of the key in the table, or the free slot where it would go (a table not empty).
  [[gnu::always_inline]] static TEntree& Case(std::vector<TEntree>& table, std::uint64_t cle) {
    const std::size_t masque = table.size() - 1;
    std::size_t i = static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ull) >> 32) & masque;
    while (table[i].Cle != cle && table[i].Cle != ~std::uint64_t{0}) i = (i + 1) & masque;
    return table[i];
  }
  // The entry of the key, made (Cle set, Nombre at ~0) when there is none; in line in the walk's
  // asks, one for each course in the way.
  [[gnu::always_inline]] TEntree& Entree(bool forcer, std::uint64_t cle) {
    std::vector<TEntree>& t = Tables[forcer ? 1 : 0];
    if (!t.empty()) {
      TEntree& e = Case(t, cle);
      if (e.Cle == cle) return e;
    }
    return Ajouter(forcer, cle);
  }
  TEntree& Ajouter(bool forcer, std::uint64_t cle);
  // Whether the entry holds the subjects gathered for a course of that parentage and subject.
  [[gnu::always_inline]] static bool AJour(const TEntree& e, std::uint8_t parente, std::uint32_t matiere) {
    return e.Nombre != ~std::uint32_t{0} && e.Parente == parente && e.Matiere == matiere;
  }
  // The entry of the key when it holds the subjects gathered for a course of that parentage and
  // subject; none otherwise, nothing made.
  [[gnu::always_inline]] const TEntree* EntreeAJour(bool forcer, std::uint64_t cle, std::uint8_t parente,
                                                    std::uint32_t matiere) {
    std::vector<TEntree>& t = Tables[forcer ? 1 : 0];
    if (t.empty()) return nullptr;
    const TEntree& e = Case(t, cle);
    return e.Cle == cle && AJour(e, parente, matiere) ? &e : nullptr;
  }
};

}  // namespace brevanor
