#pragma once
// Potential violations: what placing a course at a refused place would break, as a softenable
// constraint's violable describes it (resource, span, weeks, diagnostic), and how much a course
// contributes to it (on which weeks, with which figures, and, for the violations between two
// courses, which course is its accomplice). One family per kind of diagnostic, chosen by a
// registry filled in a fixed order; a potential violation is a plain value, so that the lists
// of the softened place values keep their storage from one evaluation to the next.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/TypesViolations.h"

namespace brevanor {

struct TEnregistrementViolation;
struct TContrainteMatiereMoteur;

enum class FamilleViolation : std::uint8_t {
  Simple,                   // TViolationPotentielle
  MaitreEsclave,            // TViolationMaitreEsclave (the base of the next two, not registered)
  SuccessionMatiere,        // 14
  Site,                     // 37, 38
  CumulMatiere,             // 21 to 28
  IncompatibiliteMatiere,   // 15 to 19
  PoidsPedagogiques,        // 33 to 36
  PicOccurrences,           // 45
  RepartitionDemiJournees,  // 12, 13
  JoursEcourtesGarantis,    // 54
  DemiPension,              // 40
};
// The class name of a family.
std::string_view NomClasseViolation(FamilleViolation famille);
// The family registered for a diagnostic (a diagnostic above 61: the plain one).
FamilleViolation ClasseDeViolation(std::uint32_t diagnostic);

// For whom a contribution is computed: with a fortnight frequency (0 first fortnight, 1 second,
// 2 every week, 3 none) instead of the course's own weeks, at the place given; without, at the
// course's own absolute place.
struct TypeContexteContribution {
  bool AvecFrequence = false;
  std::uint32_t Place = 0;
  std::uint8_t Frequence = 3;
};

// The accomplice course of a pair (0 otherwise) and its father, the weeks, the figures in the
// tally's layout.
struct TypeContributionViolation {
  std::uint32_t Complice = 0;
  std::uint32_t PereComplice = 0;
  TMotSemaines Semaines = 0;
  TypeCumulSemaine Contribution{};
};

struct TViolationPotentielle {
  FamilleViolation Famille = FamilleViolation::Simple;
  TypeIdentiteViolation Identite;
  TMotSemaines Semaines = 0;
  std::uint32_t PlaceSituee = 0;
  std::uint32_t Excedent = 0;
  std::uint32_t PremierePlace = 0;
  std::uint32_t Longueur = 0;
  std::uint32_t CoursMaitre = 0;
  std::uint32_t CoursEsclave = 0;

  bool EstMaitreEsclave() const {
    return Famille == FamilleViolation::MaitreEsclave || Famille == FamilleViolation::SuccessionMatiere ||
           Famille == FamilleViolation::Site;
  }
  // Equal identities; for a pair, the same master and slave too.
  bool EstEgale(const TViolationPotentielle& autre) const;
  // How many steps of a course of that duration placed at the place fall in the violation span.
  std::uint32_t RecouvrementAvecCours(std::uint32_t place, std::uint32_t duree) const;
  // The contribution of the course (the accomplice out: the master when the course is the slave
  // of a pair, else 0). A missing course contributes nothing.
  void Contribuer(const TSourceAssouplissements& source, std::uint32_t cours, TypeContexteContribution& contexte,
                  std::uint32_t& complice, TypeContributionViolation& contribution) const;
};

// The potential violation of a description, of the family registered for its diagnostic.
TViolationPotentielle CreerViolationPotentielle(const TEnregistrementViolation& description);

// The father of a child course, else the course itself.
std::uint32_t CoursPereDe(ISourceCours& source, std::uint32_t cours);
// A course's place, plus its father's for a child course.
std::uint32_t PlaceAbsolueCours(ISourceCours& source, std::uint32_t cours);
// The diagnostics are the same and the potential violation's resource is the identity's or one
// sharing its timetable (its members, the class of a part).
bool EstMemeRessourceEtDiagnostic(ISourceCours& source, const TViolationPotentielle& potentielle,
                                  const TypeIdentiteViolation& identite);
// The weeks, within the weeks, on which the resource or one sharing its timetable takes part in
// the course.
TMotSemaines SemainesRessourceDansCours(ISourceCours& source, std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource, TMotSemaines semaines);
// The weeks on which the course carries the first and the second subject of the constraint.
void SemainesDesMatieres(const TSourceAssouplissements& source, std::uint32_t cours, bool avecFrequence,
                         std::uint8_t frequence, const TContrainteMatiereMoteur& contrainte, TMotSemaines& semaines1,
                         TMotSemaines& semaines2);
// The weeks of a course frequency in the grid's fortnight sets (0 first fortnight, 1 second,
// else every week).
TMotSemaines SemainesDeFrequenceCours(const TParametresGrilleMoteur& parametres, std::uint8_t frequence);

}  // namespace brevanor
