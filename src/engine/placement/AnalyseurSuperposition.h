#pragma once
// The collision analysis of a course put on an occupation (place, duration, week kind,
// weeks): the kinds of collision with the courses that share one of its resources there
// (GS_Impose to GS_FinDeJour of model/timetable/weeks/ServicesParSemaine.h) and the courses met. A father is
// analysed through its children; with option bit 0 a child is analysed through its father
// (unless that father is the one being placed). The analysis stops at the first kind of the
// stop set; a course running past the grid or over a day's end gives GS_FinDeJour alone.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
struct TypeCours;
struct TCousin;
class TOccupationsGardees;
struct TSubstitutionRessources;

// The course's relations of the genre (GenresSubstitues: every genre) as the substitution gives
// them on the weeks (within the course's possible weeks): on the substitution's weeks, each
// resource its vector names with the weeks naming it (0 keeps the relation's own, on the
// relation's weeks); elsewhere, and without a vector, the relation itself on its weeks.
inline constexpr std::uint8_t GenresSubstitues = 0xFF;
std::vector<TRelationMoteur> RelationsSubstituees(ISourceCours& source, const TSubstitutionRessources& substitution,
                                                  std::uint32_t cours, std::uint8_t genre, TMotSemaines semaines);
// Calls visite with each of them in turn (the resource current as the relation read); true when
// visite answered true, which stops the walk.
bool PourChaqueRessourceDuCoursSubstituee(ISourceCours& source, const TSubstitutionRessources& substitution,
                                          std::uint32_t cours, std::uint8_t genre, TMotSemaines semaines,
                                          const std::function<bool(const TRelationMoteur&)>& visite);
// Each relation of the genre, in rising number, whose course's status is in the set (bit s for
// status s) and in which the resource takes part once substituted, with those weeks (within the
// weeks asked and the course's possible weeks): visite answers true to stop; true when stopped.
bool PourChaqueCoursDeRessourceSubstituee(ISourceCours& source, const TSubstitutionRessources& substitution,
                                          std::uint8_t genre, std::uint32_t ressource, std::uint32_t statuts,
                                          TMotSemaines semaines,
                                          const std::function<bool(const TRelationMoteur&, TMotSemaines)>& visite);
// The weeks of the substitution and of the course's possible weeks on which the resource takes
// part in the course once substituted.
TMotSemaines DomaineRessourceDansCours(ISourceCours& source, const TSubstitutionRessources& substitution,
                                       std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours);

class TAnalyseurSuperposition final : public IAnalyseurSuperposition {
 public:
  // Options: bit 0 a child through its father; the whole byte is the status set of the
  // courses searched (1 normal teaching only, 29 with the substitution courses).
  TAnalyseurSuperposition(ISourceCours& source, TNetBase* base, const TParametresGrilleMoteur& parametres,
                          std::uint8_t options);
  // The same with the base's no-place (TCours::NonPlace) as its caller read it, for a caller
  // that holds it already: the base's grid is then not asked again.
  TAnalyseurSuperposition(ISourceCours& source, TNetBase* base, const TParametresGrilleMoteur& parametres,
                          std::uint8_t options, std::uint32_t nonPlace);
  ~TAnalyseurSuperposition() override;
  TAnalyseurSuperposition(const TAnalyseurSuperposition&) = delete;
  TAnalyseurSuperposition& operator=(const TAnalyseurSuperposition&) = delete;

  void DefinirCoursEmprunteur(std::uint32_t cours) override { CoursIgnore = cours; }
  TypeGenes Analyser(std::uint32_t cours, const TypeOccupation& occupation, TypeGenes masqueArret) override;
  std::vector<std::uint32_t> CoursEnCollision() override { return Collisions; }
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursNormauxCouverts() override {
    return CoursModifies;
  }
  // True when the analysis finds one of the kinds.
  bool EnCollision(std::uint32_t cours, const TypeOccupation& occupation, TypeGenes genes) {
    return (Analyser(cours, occupation, genes) & genes) != 0;
  }
  // The courses met by the last analysis, sorted.
  const std::vector<std::uint32_t>& Collision() const { return Collisions; }

  // The smallest number of free rooms of the room group and of the groups holding it, over the
  // steps of the course's place and the weeks (within its placed weeks); 0 at worst. For a father,
  // its children's values combined: the largest with plusGrand, else the smallest.
  std::int32_t NombreSallesLibres(std::uint32_t cours, std::uint32_t groupe, TMotSemaines semaines, bool plusGrand);

  // The father of the course being moved: its other children are its family.
  std::uint32_t CoursPereIgnore = 0;
  // When set, the occupations of the analysed courses are read through it (not owned).
  TOccupationsGardees* OccupationsGardees = nullptr;
  // When set, the analysed course's resources are those the substitution gives it (not owned).
  const TSubstitutionRessources* Substitution = nullptr;

 private:
  // With propresDuPere, the father's own resources only (those none of its children holds).
  void AnalyserCours(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, TMotSemaines semaines,
                     bool propresDuPere = false);
  void AnalyserFils(std::uint32_t pere, std::uint32_t place, std::uint8_t periode, TMotSemaines semaines);
  // A cousin's course over the occupation's place noted from NoterCollision (out of line: the
  // many cousins elsewhere or not placed leave by the short path alone). The noting reads the
  // cousin's kind, resource, course and weeks, copied on that path only, so that the walk's
  // cousin, whose address nothing then takes, needs no room in memory on the short path.
  struct TCousinSurPlace {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Cours = 0;
    TMotSemaines Semaines = 0;
  };
  // MemeTable: the walk finds every record in the analysis's own course table (TableLue), so
  // each cousin's record is the one the walk hands.
  template <bool MemeTable>
  bool NoterCollision(const TCousin& cousin);
  [[gnu::noinline]] bool NoterCollisionSurPlace(const TCousinSurPlace& cousin, const TypeCours& m, std::uint32_t p,
                                                bool famille);
  void NoterCoursEnCollision(std::uint32_t numero, const TypeCours& m, TMotSemaines semaines);
  TypeGenes GenesDuCours(const TypeCours& m, TMotSemaines semaines);
  void NoterOccupationGroupe(std::uint32_t numero, const TypeCours& m, std::uint32_t place, std::uint32_t salle,
                             TMotSemaines semaines);
  TypeGenes VerifierGroupe(std::size_t groupe);
  bool ResteInvalide(const TypeCours& m, TMotSemaines semaines);
  bool EstFilsDe(const TypeCours& m, std::uint32_t pere) const;
  TMotSemaines SemainesDePeriode(std::uint8_t periode) const;
  // A course's record where the course table found once for the analyser's life holds it (nil
  // when missing): an analysis reads fields of records and writes none, so they stay in place.
  const TypeCours* ArticleCours(std::uint32_t cours) const;
  // A course's place in the grid (a child's after its father's), a normal teaching course's
  // held within the grid's places, as the base answers it, from the grid's size read once.
  std::uint32_t PlaceDe(const TypeCours& m) const;

  ISourceCours& Source;
  TNetBase* Base;  // not owned
  TNetGenre* TableCours;  // the base's course table (none: nothing is read); not owned
  const void* TableLue = nullptr;  // its records as the analysis under way found them
  const TParametresGrilleMoteur& Parametres;
  std::uint8_t Options;
  std::uint32_t NonPlace;

  std::uint32_t CoursIgnore = 0;
  bool ReserveTenue = false;  // Collisions is the thread's spare list
  // The analysis under way.
  std::uint32_t Cours = 0;
  std::uint32_t Place = 0, Duree = 0;
  std::uint64_t FinOccupation = 0;  // Place + Duree
  TMotSemaines Domaine = 0, DomaineNouveau = 0;
  TypeGenes Arret = 0;
  TypeGenes Resultat = 0;
  std::uint32_t CoursPereAnalyse = 0;
  std::uint32_t PereDuCours = 0;  // the father of the course analysed, when a child
  std::uint32_t PlacePere = 0;
  std::uint8_t StatutAnalyse = 0;
  std::vector<std::uint32_t> Collisions;
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> CoursModifies;
  // The room groups of several rooms the analysed course's rooms belong to, and the courses
  // counted in each: per step of the occupation, per week, how many of their courses are there.
  struct TOccurrences {
    std::uint32_t Cours = 0;  // a child counts as its father
    TypeGenes Genes = 0;
    bool Substitut = false;
    std::vector<std::array<std::uint16_t, 53>> ParPas;
  };
  struct TGroupeSalles {
    std::uint32_t Groupe = 0;
    std::uint32_t NombreSalles = 0;
    std::vector<TOccurrences> Occurrences;
  };
  std::vector<TGroupeSalles> Groupes;
};

}  // namespace brevanor
