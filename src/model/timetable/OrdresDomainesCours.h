#pragma once
// The orders that change the weeks of courses: adding and removing possible weeks of a list
// of courses while keeping them placed on the weeks that remain (a course left without weeks
// is deleted), and moving the weeks of every course of a calendar when two of its periods are
// redrawn. Both hold the compaction lock while they work.
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// Refusal codes of the week changes (beside 1 missing and 5 child).
enum : std::uint8_t {
  RDom_CoursInexistant = 1,
  RDom_CoursFils = 5,
  RDom_Collision = 12,
  RDom_Calendrier = 13,
  RDom_Replacement = 14,
};

// The collision kinds that refuse a change of weeks of a placed course.
inline constexpr std::uint32_t MasqueCollisionsDomaine = 3208;

class TOrdreModifierDomaineCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierDomaineCours)

 public:
  TOrdreModifierDomaineCours() = default;
  TOrdreModifierDomaineCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                             const TypeDomaineHebdomadaire& ajouter, const TypeDomaineHebdomadaire& retirer,
                             std::uint32_t calendrier = 0)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)), Ajouter(ajouter), Retirer(retirer),
        Calendrier(calendrier) {}

  // Request: the courses as idents, the weeks to add, the weeks to remove, the calendar ident
  // (0 keeps each course's); response: the refusals.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Each course in a transaction of its own: a refused course is left exactly as it was
  // (refusals 1 missing, 5 child, 12 collision, 13 calendar, 14 un-placing, re-placing or a
  // relation refused; a course left without weeks is deleted and its deletion refusals
  // added). TErreurArgumentsInvalides when the two week sets meet, TErreurArticleInexistant
  // for a missing calendar; the write error of a course that is not a child rolls that course
  // back and ends the order as its result.
  TResultat* Traiter() override;
  // Each course runs in a transaction of its own: what the courses before a write error
  // changed stays.
  bool TransactionEntiere() const override { return false; }

  std::vector<std::uint32_t> Cours;
  TypeDomaineHebdomadaire Ajouter;
  TypeDomaineHebdomadaire Retirer;
  std::uint32_t Calendrier = 0;
  // Not on the wire: the split routine's relaxed un-placing (options 5 and 24 instead of 1
  // and 16).
  bool Souple = false;
  TypeRefusMultiple Refus;

 private:
  bool CalendrierInconnu = false;  // read from an ident that names nothing
};

// Moves the weeks of the normal courses of a calendar from periods A and B (before) to A' and
// B' (after): S' = S - (A | B), plus A' when S met A, plus B' when S met B; the school year's
// weeks become weeks 1 to 52. A course whose weeks were exactly A is deleted when A' is empty.
class TOrdreMajDomainesCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreMajDomainesCours)

 public:
  TOrdreMajDomainesCours() = default;
  TOrdreMajDomainesCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t calendrier,
                         const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& aNouveau,
                         const TypeDomaineHebdomadaire& b, const TypeDomaineHebdomadaire& bNouveau)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Calendrier(calendrier), A(a), ANouveau(aNouveau), B(b),
        BNouveau(bNouveau) {}

  // Request: the calendar ident, then A, A', B, B'; no response besides the base number.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // TErreurArgumentsInvalides when A | B differs from A' | B', TErreurArticleInexistant for a
  // missing calendar, TErreurOperationRefusee when A | B meets the calendar's closed weeks;
  // nothing when A = A'. Runs in the order's one base transaction: a write error rolls every
  // change back and is the result.
  TResultat* Traiter() override;

  // The week set moved as the order moves a course's weeks.
  [[nodiscard]] TypeDomaineHebdomadaire Transformer(const TypeDomaineHebdomadaire& s) const;

  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire A, ANouveau, B, BNouveau;

 private:
  bool CalendrierInconnu = false;
};

// The course fits the calendar: always for a course that is not normal teaching; otherwise
// the course and each child of a father (children first) have their possible weeks and the
// weeks of each of their relations (within weeks 1 to 52) inside the calendar's periods.
[[nodiscard]] bool CoursCompatibleCalendrier(TNetBase* base, std::uint32_t cours, std::uint32_t calendrier);

void InitialiserOrdresDomainesCours();

}  // namespace brevanor
