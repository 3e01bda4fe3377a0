#pragma once
// The violation manager: while the resolver may soften constraints, every softened constraint
// that a placed course breaks is one violation record (one per identity, with the tally and
// the count of contributions of each week) and one relation record per contributing course.
// The manager keeps both tables as courses are placed and answers what the softened place
// values ask before letting a course break a constraint: how many violations a resource
// carries, whether one lies on the same days, how many constraints are bent for a resource,
// whether a violation is still within its softening. Its writes are virtual: the temporary
// manager keeps private tables of the kinds' layouts and writes them straight; the base's
// manager writes the base's tables.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/constraints/SourceCours.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/Violations.h"
#include "engine/constraints/softenings/ViolationsPotentielles.h"

namespace brevanor {

// What the manager reads of the softened place values of a course: the potential violations
// listed at a start place, and the softening set they were found under.
struct IViolationsPotentiellesDesPlaces {
  virtual ~IViolationsPotentiellesDesPlaces() = default;
  virtual std::span<const TViolationPotentielle> PotentiellesALaPlace(std::uint32_t place) const = 0;
  virtual TJeuDAssouplissements* JeuAssouplissements() const = 0;
};

class TGestionViolations {
 public:
  explicit TGestionViolations(TSourceAssouplissements source);
  virtual ~TGestionViolations();
  TGestionViolations(const TGestionViolations&) = delete;
  TGestionViolations& operator=(const TGestionViolations&) = delete;

  // The record tables (handles of the record engine; nil until opened).
  void* TableViolations() const { return Violations; }
  void* TableRelations() const { return Relations; }

  // The writes, each true (or a record number) on success.
  virtual bool OuvrirTables() = 0;
  virtual bool FermerTables() = 0;
  virtual std::uint32_t CreerViolation(const TypeArticleViolation& violation) = 0;
  virtual bool ModifierViolation(std::uint32_t numero, const TypeArticleViolation& violation) = 0;
  virtual bool SupprimerViolation(std::uint32_t numero) = 0;
  virtual std::uint32_t CreerRelation(const TypeRelationViolationCours& relation) = 0;
  virtual bool ModifierRelation(std::uint32_t numero, const TypeRelationViolationCours& relation) = 0;
  // Deletes the relation, then its violation when no relation names it any more.
  virtual bool SupprimerRelation(std::uint32_t numero) = 0;

  bool LireViolation(std::uint32_t numero, TypeArticleViolation& violation) const;
  bool LireRelation(std::uint32_t numero, TypeRelationViolationCours& relation) const;
  // The violation of that identity (0: none).
  std::uint32_t ChercherViolation(const TypeIdentiteViolation& identite) const;
  std::uint32_t ChercherViolation(const TViolationPotentielle& potentielle) const {
    return ChercherViolation(potentielle.Identite);
  }
  // The relations of a violation, in number order.
  std::vector<std::uint32_t> RelationsDeViolation(std::uint32_t violation) const;

  // Records the course's contributions to every potential violation the values list at the
  // place (a father course hands the work to each of its children).
  void EnregistrerContributionsDuCours(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place,
                                       std::uint8_t frequence, const IViolationsPotentiellesDesPlaces& valeurs);
  // Records one potential violation for the course; true when a violation remains recorded.
  // A child course's weeks are then weighed by the softening: those it finds respected leave
  // the violation, which goes when none is left; evaluerSemaines weighs them so for any course.
  bool EnregistrerViolation(std::uint32_t cours, TMotSemaines semaines, const TViolationPotentielle& potentielle,
                            TJeuDAssouplissements* jeu, const TypeContexteContribution& contexte,
                            bool evaluerSemaines = false);
  // The course's contribution restricted to the weeks; true when its weeks are not empty.
  bool CalculerContribution(std::uint32_t cours, const TViolationPotentielle& potentielle,
                            const TypeContexteContribution& contexte, TMotSemaines semaines,
                            TypeContributionViolation& contribution, std::uint32_t& esclave);
  // Records the course's relation to the violation and adds its contribution to the image.
  void AjouterRelation(std::uint32_t cours, std::uint8_t diagnostic, TypeContributionViolation contribution,
                       std::uint32_t violation, TypeArticleViolation& image, bool forcer);
  static std::uint32_t PoidsRelation(const TypeRelationViolationCours& relation) {
    return relation.NumeroCompliceEsclave != 0 ? 2 : 1;
  }
  void SupprimerViolationCourante(std::uint32_t violation, TAssouplissement* assouplissement, bool avecRelations);
  void SupprimerViolationSansRelation(std::uint32_t violation);
  // 0 when the violation is within its softening; bit 1 a week beyond the threshold, bit 2 too
  // many violations for the resource, bit 4 too many constraints bent for the resource; 1
  // without a softening.
  std::uint32_t ProblemesDeViolation(std::uint32_t violation, const TAssouplissement* assouplissement,
                                     TMotSemaines semaines);
  std::uint32_t CompterViolationsRessource(const TypeIdentiteViolation& identite, TMotSemaines semaines,
                                           std::uint32_t coursExclu);
  bool ExisteViolationMemesJours(const TypeIdentiteViolation& identite, TMotSemaines semaines,
                                 std::uint32_t coursExclu);
  std::uint32_t CompterDiagnosticsRessource(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                                            std::uint32_t coursExclu);
  // The violation's weeks on which it would remain without the course (0: its weeks).
  TMotSemaines SemainesViolationSansCours(std::uint32_t violation, std::uint32_t cours) const;
  void MettreAJourDomainesSiAbsent(std::uint32_t violation, const TAssouplissement* assouplissement,
                                   std::span<const std::uint32_t> relationsExclues = {});
  // The relations of the course as contributing course and as accomplice (for a father: those
  // naming it as father) whose violation's weeks, contribution weeks and the weeks meet, of a
  // diagnostic of the set (empty: any).
  void CollecterRelationsDuCours(std::uint32_t cours, TMotSemaines semaines, TypeDiagnostics diagnostics,
                                 std::vector<std::uint32_t>& commeCours, std::vector<std::uint32_t>& commeComplice);
  // Calls the function (role 0 as course, 1 as accomplice; relation; violation) until it answers true.
  using TFonctionRelation = std::function<bool(std::uint8_t role, std::uint32_t relation, std::uint32_t violation)>;
  bool ParcourirRelationsDuCours(std::uint32_t cours, TMotSemaines semaines, TypeDiagnostics diagnostics,
                                 const TFonctionRelation& fonction);
  // As EnregistrerContributionsDuCours at the course's own place and weeks; the numbers of the
  // violations recorded.
  void EnregistrerViolationsDuCours(std::uint32_t cours, TMotSemaines semaines,
                                    const IViolationsPotentiellesDesPlaces& valeurs, std::vector<std::uint32_t>& violations);
  bool EnregistrerViolationPotentielle(std::uint32_t cours, TMotSemaines semaines,
                                       const TViolationPotentielle& potentielle, TJeuDAssouplissements* jeu,
                                       std::uint32_t* numero = nullptr, bool evaluerSemaines = false);

  const TSourceAssouplissements& Source() const { return SourceGestion; }

  // Whether violations are tracked (the temporary manager always tracks); tracking may be
  // forced for an evaluation while it is off.
  virtual bool EstActif() const { return true; }
  bool SuiviForce = false;
  // The snapshot taken by the base's manager: the record of an identity (none without a
  // snapshot) and the count of the resource's records on the weeks.
  virtual const TypeInstantaneViolation* ChercherDansInstantane(const TypeIdentiteViolation& /*identite*/) const {
    return nullptr;
  }
  virtual std::uint32_t CompterDansInstantane(std::uint8_t /*genre*/, std::uint32_t /*ressource*/,
                                              TMotSemaines /*semaines*/) const {
    return 0;
  }

 protected:
  void* Violations = nullptr;  // owned by the subclass
  void* Relations = nullptr;
  // The relations of a key of the relation index (3 violation; 5 course, 6 accomplice, 7 father,
  // 8 accomplice's father, each with the violation when given).
  std::vector<std::uint32_t> RelationsDIndex(std::int32_t index, std::uint32_t numero, std::uint32_t violation,
                                             bool avecViolation) const;
  // The violations, of every diagnostic, of the resource and of the resources sharing its
  // timetable (the members of a class or group, the class of a part).
  std::vector<std::uint32_t> ViolationsDesRessourcesLiees(std::uint8_t genre, std::uint32_t ressource);

 private:
  TCoursMoteur Cours(std::uint32_t numero) const;
  TMotSemaines SemainesEnUsage(std::uint8_t frequence) const;
  // The violations of (genre, resource) of one diagnostic, or of every diagnostic (tous).
  std::vector<std::uint32_t> ViolationsDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint8_t diagnostic,
                                                   bool tous) const;
  template <class F>
  void ParcourirRessourcesDe(std::uint8_t genre, std::uint32_t ressource, F&& f);

  TSourceAssouplissements SourceGestion;
};

// The manager of private tables, written straight (the resolver's search for accomplices).
class TGestionViolationsTmp : public TGestionViolations {
 public:
  explicit TGestionViolationsTmp(TSourceAssouplissements source);
  ~TGestionViolationsTmp() override;

  bool OuvrirTables() override;
  bool FermerTables() override;
  std::uint32_t CreerViolation(const TypeArticleViolation& violation) override;
  bool ModifierViolation(std::uint32_t numero, const TypeArticleViolation& violation) override;
  bool SupprimerViolation(std::uint32_t numero) override;
  std::uint32_t CreerRelation(const TypeRelationViolationCours& relation) override;
  bool ModifierRelation(std::uint32_t numero, const TypeRelationViolationCours& relation) override;
  bool SupprimerRelation(std::uint32_t numero) override;
};

}  // namespace brevanor
