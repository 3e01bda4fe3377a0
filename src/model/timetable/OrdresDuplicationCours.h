#pragma once
// The orders that copy courses: copies of courses in one of five kinds (0 the extraction
// half of a split, placed and sharing the source's IdentifiantCours; 1 plain; 2 with child
// courses; 3 without rooms; 4 a father copied as a simple course), a sibling of a child in
// the first free gap of its father, and the permutation of the groups of a father's children
// over copies of the father. Each course's copy is all or nothing in a transaction of its
// own; the facade runs them (EmploiDuTemps.h). Courses travel as idents on the wire.
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TContexteApplication;

// The kinds of TOrdreDupliquerCours.
enum : std::int32_t {
  DC_Extraction = 0,
  DC_Simple = 1,
  DC_AvecFils = 2,
  DC_SansSalles = 3,
  DC_PereEnSimple = 4,
};

class TOrdreDupliquerCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreDupliquerCours)

 public:
  TOrdreDupliquerCours() = default;
  TOrdreDupliquerCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                       const TypeDomaineHebdomadaire& semaines, std::uint32_t duree, std::int32_t genre,
                       std::uint32_t pereDesCopies = 0);

  // Request: the courses (count, idents), the weeks (set of 7), the duration, the kind.
  // Response: the copies (count, idents; 0 for a course not copied).
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil; TErreurArgumentsInvalides for empty weeks or a kind outside 0 to 4. A course that
  // cannot be copied (missing, not normal teaching, a child outside kind 2, weeks left
  // empty, or any step of its copy failed) gives 0 in the output and leaves nothing behind.
  TResultat* Traiter() override;

  std::vector<std::uint32_t> Cours;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Duree = 0;  // 0 keeps the courses' (kinds 1 to 4)
  std::int32_t Genre = DC_Simple;
  // Not on the wire: the father the copies go under (the copy of a father, when the order
  // copies its children); 0: each child's copy goes under the child's own father, and a
  // course that is not a child gets none.
  std::uint32_t PereDesCopies = 0;
  // The output: one element per course, in order.
  std::vector<std::uint32_t> CoursCopies;

 private:
  std::uint32_t CopierUnCours(std::uint32_t cours);
};

class TOrdreDupliquerFils : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreDupliquerFils)

 public:
  TOrdreDupliquerFils() = default;
  TOrdreDupliquerFils(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t fils)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Fils(fils) {}

  // Request: the child's ident. Response: the new sibling's ident (0 when none).
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil (also when the father has no free gap: nothing made); TErreurArticleInexistant,
  // TErreurArgumentsInvalides (not a child), or the error of a failed creation.
  TResultat* Traiter() override;

  std::uint32_t Fils = 0;
  std::uint32_t Frere = 0;  // the output
};

class TOrdreDupliquerPermuterCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreDupliquerPermuterCours)

 public:
  TOrdreDupliquerPermuterCours() = default;
  TOrdreDupliquerPermuterCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& semaines)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(cours), Semaines(semaines) {}

  // Request: the father's ident, the weeks (set of 7). Response: the courses (count, idents).
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil; TErreurArticleInexistant; TErreurOperationRefusee when the permutation test
  // refuses or when one of the copies is not made (the order path then undoes every copy
  // and rotation: all or nothing).
  TResultat* Traiter() override;

  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  // The output: the father, then its copies in creation order.
  std::vector<std::uint32_t> CoursPermutes;
};

// Whether the father may have its groups permuted on the weeks: 0, or the first rule that
// fails (1 not a father, 2 fewer than 2 teachers or a child without a teacher, 3 a simple
// distribution, 4 its possible weeks are not those weeks, 5 a possible week is closed). The
// positions of the course and relation tables are kept.
std::uint8_t TestPermutationGroupes(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// The first free gap for a child in the father of child N: its start relative to the father
// (NONPLACE when there is none), its length in steps and its week kind (0 A, 1 B, 2 AB). A
// step is taken in row A by a child of week A, in row B by one of week B, in both by any
// other; a father of every week has both rows, another father only the row of its own week
// (A for Q). The gap starts at the first step free in some row: AB as long as both rows stay
// free when both are free there, else the run of the free row.
struct TypeTrouDansPere {
  std::uint32_t Place = 0;
  std::uint32_t Longueur = 0;
  std::uint8_t Periode = 2;
};
TypeTrouDansPere ChercherTrouDansPere(TNetBase* base, std::uint32_t fils);

// What the course lists show of a base that the copies read: whether child courses are
// shown (a copied child's EstExtrait). Held per base in the context; false until the list
// logic sets it.
std::uint8_t& AffichageFilsListeCours(TContexteApplication& contexte, std::int32_t numeroBase);

void InitialiserOrdresDuplicationCours();

}  // namespace brevanor
