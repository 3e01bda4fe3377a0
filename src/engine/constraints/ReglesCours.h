#pragma once
// What every course rule shares: its declaration as data (the group of the set it belongs
// to, its causes, its principal diagnostic and the resource kinds it is evaluated for), the
// reads of the context's services and parameters, and the refusals and values over a range
// of places cut day by day. Each rule class declares itself once (`Declaration`, or one per
// instance for the rules made twice), and the catalogue of the rules lists them for the
// builder of the sets.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ZoKAnnuel.h"

namespace brevanor {

// Resource kinds a rule is evaluated for (bit k for kind k).
enum : std::uint8_t {
  GenresTous = 0x1F,
  GenresProfesseur = 1 << GenreMoteurProfesseur,
  GenresClasses = (1 << GenreMoteurClasse) | (1 << GenreMoteurPartie),
  GenresSalle = 1 << GenreMoteurSalle,
};

struct TDeclarationRegle {
  std::uint8_t Groupe = 0;
  TypeDiagnostics Causes;
  std::uint8_t Diagnostic = 0;
  std::uint8_t Genres = GenresTous;
};

// The inherited test (a set, a cause not ignored) and the evaluated resource's kind among
// the declared ones (groups 0 and 1 are run before any resource: every kind passes). In line,
// the inherited test too, not through the virtual: asked for every rule at every resource
// evaluated, each rule with its class's declaration, whose group and kinds are then constants.
inline bool ActiveSelonDeclaration(TContrainte& contrainte, const TDeclarationRegle& declaration, TMotSemaines) {
  if (!ActiveParSesCauses(contrainte)) return false;
  if (declaration.Groupe <= 1) return true;
  const TContexteContraintes& c = contrainte.Jeu()->Contexte();
  return c.GenreRessource < 8 && (declaration.Genres >> c.GenreRessource & 1) != 0;
}

// The services, the source of rules, the parameters of the context (none outside a set); the
// services and the parameters in line, asked by the rules at each course in the way.
inline const TServicesContraintes* ServicesDe(const TContexteContraintesCours& ctx) { return ctx.Services(); }
ISourceRegles* SourceReglesDe(const TContexteContraintesCours& ctx);
inline const TParametresRegles& ParametresReglesDe(const TContexteContraintesCours& ctx) {
  return ctx.Parametres().Regles;
}
// The course set of a rule (none outside a set).
TJeuDeContraintesCours* JeuCoursDe(const TContrainte& contrainte);

// The course standing for a course in the tables of the set: its father for a child.
constexpr std::uint32_t ReferenceCours(const TCoursMoteur& c) {
  return c.Parente == ParenteFils && c.CoursPere != 0 ? c.CoursPere : c.Numero;
}
// Whether an entry of the courses in the way read for a resource holds both its relation and
// its course, the two flags read in one load (the walks over the entries ask it first).
inline bool GenantLuEnEntier(const TContexteContraintesCours::TGenantLu& lu) {
  using TLu = TContexteContraintesCours::TGenantLu;
  static_assert(offsetof(TLu, CoursLu) == offsetof(TLu, RelationLue) + 1 && sizeof(bool) == 1);
  std::uint16_t drapeaux = 0;
  std::memcpy(&drapeaux, reinterpret_cast<const unsigned char*>(&lu) + offsetof(TLu, RelationLue), sizeof drapeaux);
  return drapeaux == 0x0101;
}
// The occupation cause of a hindering course by its state: imposed 49, always placed 48,
// otherwise 47; the strongest occupation cause of a set (none: 0).
constexpr std::uint32_t CauseOccupation(const TCoursMoteur& c) {
  return c.Etat == EtatImpose ? DiagOccupeVerrouilleDure : c.Etat == EtatToujoursPose ? DiagOccupeVerrouilleSouple : DiagOccupe;
}
constexpr std::uint32_t CauseOccupationLaPlusForte(TypeDiagnostics d) {
  for (std::uint32_t c : {DiagOccupeVerrouilleDure, DiagOccupeVerrouilleSouple, DiagOccupe})
    if (d.Contient(c)) return c;
  return DiagAucun;
}
// The weeks of a course frequency: Q1 and Q2 their fortnight, any other every week.
inline TMotSemaines SemainesDeFrequence(const TParametresGrilleMoteur& p, std::uint8_t periode) {
  return periode == PeriodeSemaineA ? p.Frequences[1] : periode == PeriodeSemaineB ? p.Frequences[2] : MotDomaineComplet;
}

// Refuses every start whose occurrence (duration, mask) covers a place of p..q, the range
// cut at each day, skipping the days the context does not admit when `seulsJoursAdmis`;
// with reset. The weeks refused.
TMotSemaines InterdireParJours(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx, TMotSemaines semaines,
                               std::uint32_t p, std::uint32_t q, std::uint32_t duree, const TMasqueCours* masque,
                               std::uint32_t cause, std::uint8_t parRessource, bool seulsJoursAdmis,
                               std::span<const std::uint32_t> cours = {}, std::uint32_t arg1 = 0,
                               std::uint32_t arg2 = 0);
// Adds the value at every start covering a place of p..q, cut at each day.
void AjouterValeurParJours(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx, TMotSemaines semaines,
                           std::uint32_t p, std::uint32_t q, std::uint32_t duree, const TMasqueCours* masque,
                           std::int32_t valeur, std::uint32_t cause, std::uint8_t parRessource, bool seulsJoursAdmis);

// The catalogue of the course rules: each rule's declaration and maker, in the order of the
// groups of the set.
struct TEntreeCatalogueRegles {
  const TDeclarationRegle* Declaration;
  std::unique_ptr<TContrainte> (*Creer)(bool parSemaine);
};
std::span<const TEntreeCatalogueRegles> CatalogueReglesCours();
// Adds every rule of the catalogue to its group of the set (the set's exclusion filter
// drops those whose causes it excludes).
void AjouterReglesCours(TJeuDeContraintesCours& jeu);
// The causes each set of a base leaves out: the yearly set the absences, replacements and
// public holidays (55 to 61), the week-by-week set the part grouping, week spread and
// fortnight balance rules (causes 0 and 3).
inline constexpr TypeDiagnostics ExclusJeuAnnuel = TypeDiagnostics::Intervalle(DiagAbsenceRessource, DiagJourFerie);
inline constexpr TypeDiagnostics ExclusJeuParSemaine = TypeDiagnostics::De({DiagAucun, DiagRepartitionQuinzaine});
// A base's set: every rule of the catalogue in its group, less those its filter excludes.
std::unique_ptr<TJeuDeContraintesCours> ConstruireJeuDeContraintesCours(const TParametresGrilleMoteur& parametres,
                                                                        ISourceCours& source, TEtatEvaluation& etat,
                                                                        bool parSemaine,
                                                                        const TServicesContraintes* services);

}  // namespace brevanor
