#pragma once
// Volatile child courses: a father whose children are volatile chooses their positions inside
// it (start step relative to the father and, for fortnight children, week A or week B) each
// time it is placed. Two children that share a resource taking one course at a time are
// cousins and may not overlap when their weeks can meet. The arrangements of the children are
// enumerated, each valued against the constraint set, and for every place of the grid and every
// fortnight the best one is kept; placing the father applies the best arrangement of its place.
// An arrangement is a text of one letter per child in the order of the father's child list:
// 65 + 2 x relative place, plus 1 for week B.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TEvaluationCours;
class TNetBase;
class TValeursPlaces;
class ISourceCours;
struct TContexteMoteur;

// The most arrangements a father is valued with.
inline constexpr std::uint32_t LimiteDispositions = 120;

// The letter of a child at the relative place with the week kind.
char16_t LettreDisposition(std::uint32_t place, std::uint8_t periode);

class TCousinage {
 public:
  void AjouterCousins(std::uint32_t a, std::uint32_t b);
  // The children of the father, pairwise, that share a resource taking one course at a time.
  void Construire(ISourceCours& source, std::uint32_t pere);
  bool SontCousins(std::uint32_t a, std::uint32_t b) const;
  // The cousins of the course, ascending.
  std::vector<std::uint32_t> Cousins(std::uint32_t a) const;
  // The largest total duration of other children pairwise cousins with the child (an
  // every-week child counted twice when weighted).
  std::uint32_t DureeCliqueMax(ISourceCours& source, std::uint32_t fils, bool ponderation) const;
  // Enumerates the arrangements of children I and after (their records written as each is
  // tried, put back at the end); the callback answers whether to stop. The answer: stopped.
  bool EnumererDispositions(TNetBase* base, std::size_t indice, const std::vector<std::uint32_t>& fils,
                            std::uint8_t periode, std::uint32_t dureePere, std::u16string& prefixe,
                            const std::function<bool(const std::u16string&)>& rappel) const;

 private:
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Paires;  // sorted
};

// The best arrangement of each place: slot 0 for week A and every week, slot 1 for week B,
// each made of one arrangement per place laid end to end.
struct TMeilleuresDispositions {
  std::u16string Textes[2];
  std::uint32_t Pere = 0;
  std::uint32_t Longueur = 0;
};

// Two children whose resources (one course at a time) meet.
bool PartagentRessource(ISourceCours& source, std::uint32_t a, std::uint32_t b);
// The estimated number of arrangements of a father (1 for any other course), stopped past 120.
std::uint32_t NombreDispositions(TNetBase* base, ISourceCours& source, std::uint32_t pere);
bool TropDeDispositions(TNetBase* base, ISourceCours& source, std::uint32_t cours);
// The same for the course table's current record.
bool TropDeDispositionsCourant(TNetBase* base, ISourceCours& source);
// The arrangement the children's records make.
std::u16string DispositionCourante(TNetBase* base, std::uint32_t pere);
void InitialiserMeilleuresDispositions(TNetBase* base, TMeilleuresDispositions& d, std::uint32_t pere,
                                       std::uint32_t nombrePlaces);
std::u16string LireMeilleureDisposition(const TMeilleuresDispositions& d, std::uint32_t place, std::uint8_t periode);
void EcrireMeilleureDisposition(TMeilleuresDispositions& d, std::uint32_t place, std::uint8_t periode,
                                const std::u16string& texte);
// Enumerates the father's arrangements in a transaction always rolled back, the father taken
// off the weeks first when asked; false when the course is not a father.
bool EnumererDispositionsFilsVolatils(TEvaluationCours& evaluation, std::uint32_t pere,
                                      const std::function<bool(const std::u16string&)>& rappel, bool deposerAvant,
                                      TMotSemaines semaines);
// Fills the engine context's best arrangements of the father and the best place values; the
// number of arrangements valued.
std::uint32_t CalculerMeilleuresDispositions(TEvaluationCours& evaluation, std::uint32_t pere, TMotSemaines semaines,
                                             std::uint8_t option, TValeursPlaces& meilleures, TypeDiagnostics ignores);
// The same with diagnostics when asked: each arrangement is valued into fresh diagnostics that
// stand for the shared ones meanwhile, and the shared ones take, place by place, those of the
// arrangement kept there.
std::uint32_t CalculerMeilleuresDispositions(TEvaluationCours& evaluation, std::uint32_t pere, TMotSemaines semaines,
                                             std::uint8_t option, TValeursPlaces& meilleures, TypeDiagnostics ignores,
                                             bool avecDiagnostics);
// Places the children as the text says, all or none: false when a child was refused.
bool AppliquerDisposition(TNetBase* base, std::uint32_t pere, const std::u16string& texte);
// What placing a father does with its volatile children: the best arrangement of the place.
void ReposerCoursFilsVolatils(TEvaluationCours& evaluation, std::uint32_t pere, std::uint8_t periode,
                              std::uint32_t place, TMotSemaines semaines);

// The courses whose cached arrangements are out of date (sorted).
void ViderCoursAReclasser(TContexteMoteur& moteur);
void AjouterCoursAReclasser(TNetBase* base, TContexteMoteur& moteur, std::uint32_t cours);
bool EstAReclasser(const TContexteMoteur& moteur, std::uint32_t cours);
// The course table's current record (its father for a child), when it is a normal teaching course.
void AjouterCoursCourantAReclasser(TNetBase* base, TContexteMoteur& moteur);
// Every normal teaching course of the resource and of the resources sharing its timetable,
// on the weeks.
void AjouterCoursDesRessourcesLieesDeAReclasser(TEvaluationCours& evaluation, std::uint8_t genre,
                                                std::uint32_t ressource, TMotSemaines semaines);
// The same for the current record of the genre's table (nothing when it has none).
void AjouterCoursDesRessourcesLieesAReclasser(TEvaluationCours& evaluation, std::uint8_t genre, TMotSemaines semaines);
// Evaluates the course on its weeks of the year without re-arranging its children (a father's
// volatile mark cleared for the time of the evaluation).
void ReclasserCours(TEvaluationCours& evaluation, std::uint32_t cours);

}  // namespace brevanor
