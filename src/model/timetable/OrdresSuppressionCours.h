#pragma once
// The orders that delete courses and change the father/child structure: courses deleted with
// their children after being taken off the grid; fathers turned into simple courses (the
// children deleted, the father keeping its place when it can); the children of fathers turned
// into simple courses placed where they were, the fathers deleted. Each course (or father) is
// worked in a nested transaction: a refusal or an error on the way undoes all of that course's
// work, so a refused course is left exactly as it was. The facade runs them.
// On the wire, courses travel as idents (one naming nothing reads as 0: missing).
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// Deletion options (bit values).
enum : std::uint8_t {
  OS_AvecVerrouilles = 1,       // locked courses are deleted too (else refusal 3)
  OS_IgnorerClotures = 2,       // un-place ignoring the closed weeks
};
// Refusal codes of these orders.
enum : std::uint8_t {
  RS_CoursInexistant = 1,
  RS_CoursVerrouille = 3,
  RS_PasUnPere = 6,
  RS_DependancesNonSupprimees = 11,
  RS_Collision = 12,
  RS_DeposeRefusee = 14,
  RS_FilsNonSimples = 21,
  RS_CopieOuFilsRefuses = 29,
};

// Request: the courses (count, idents), the options (trimmed block of 1); response: the
// refusals.
class TOrdreSupprimerCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreSupprimerCours)

 public:
  TOrdreSupprimerCours() = default;
  TOrdreSupprimerCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                       std::uint8_t options)
      : TOrdreEmploiDuTemps(contexte, numeroBase), ListeCours(std::move(cours)), Options(options) {}

  // For each course: missing 1; locked without option bit 0: 3; then, in a nested
  // transaction, a placed normal course is taken off weeks 1 to 52 (refusal 14), a father's
  // children are deleted first (their refusals merged, the father kept), its dependants are
  // removed (refusal 11), the course is deleted. Any refusal undoes that course's work. A
  // deletion error ends the order and is its result (the courses deleted before stay
  // deleted). Then the rooms hosting several courses of the deleted normal courses get their
  // priorities updated. The course table's position is kept.
  TResultat* Traiter() override;
  bool TransactionEntiere() const override { return false; }
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::vector<std::uint32_t> ListeCours;
  std::uint8_t Options = 0;
  TypeRefusMultiple Refus;
};

// Request: the fathers (count, idents), the un-place-when-needed flag (one byte); response:
// the refusals.
class TOrdreCoursPereEnSimple : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCoursPereEnSimple)

 public:
  TOrdreCoursPereEnSimple() = default;
  TOrdreCoursPereEnSimple(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                          bool deposerSiBesoin)
      : TOrdreEmploiDuTemps(contexte, numeroBase), ListeCours(std::move(cours)), DeposerSiBesoin(deposerSiBesoin) {}

  // For each course: missing 1, not a father 6; a placed father is tried as a simple copy at
  // its place in a trial rolled back (no copy 29; a collision 12 unless the flag, then the
  // course ends off the grid); then in a transaction its children are deleted (any refusal:
  // 29) and it is written back as a simple course (an error rolls that father back, no code).
  // The compaction lock is held meanwhile. Never fails as a whole.
  TResultat* Traiter() override;
  bool TransactionEntiere() const override { return false; }
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::vector<std::uint32_t> ListeCours;
  bool DeposerSiBesoin = false;
  TypeRefusMultiple Refus;
};

// Request: the fathers (count, idents); response: the refusals, then the courses made simple
// (count, idents).
class TOrdreCoursFilsEnSimples : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCoursFilsEnSimples)

 public:
  TOrdreCoursFilsEnSimples() = default;
  TOrdreCoursFilsEnSimples(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours)
      : TOrdreEmploiDuTemps(contexte, numeroBase), ListeCours(std::move(cours)) {}

  // For each course: missing 1, not a father 6; in a transaction each child gets its absolute
  // place and becomes simple (its teacher relation's group precision cleared when it differs
  // from its GEP service's group name), then the father is deleted; a failed child write or a
  // refused deletion rolls that father back (refusal 21) and its children leave the list. The
  // answer is the error of the last child write made (nil when it succeeded). The compaction
  // lock is held meanwhile and released with the courses made simple.
  TResultat* Traiter() override;
  bool TransactionEntiere() const override { return false; }
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::vector<std::uint32_t> ListeCours;
  TypeRefusMultiple Refus;
  std::vector<std::uint32_t> CoursSimples;
};

void InitialiserOrdresSuppressionCours();

}  // namespace brevanor
