#pragma once
// The timetable facade's compaction lock: one order adds to the base's lock level (+1
// suspends compaction, -1 releases one level, 0 leaves it) and, when the level is 0 after
// that, compacts every substitution course of a link, then the courses it lists (each through
// its father; the single element 0: every normal course that shares its identifier).
#include <cstdint>
#include <span>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TOrdreVerrouCompactage : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreVerrouCompactage)

 public:
  TOrdreVerrouCompactage() = default;
  TOrdreVerrouCompactage(TContexteApplication* contexte, std::uint32_t numeroBase, std::int32_t delta,
                         std::vector<std::uint32_t> cours = {})
      : TOrdreEmploiDuTemps(contexte, numeroBase), Delta(delta), Cours(std::move(cours)) {}
  // The room of the list goes back to the order reserve it came from.
  ~TOrdreVerrouCompactage() override { RendreNumeros(Cours); }

  // Request: the courses as idents, the delta (4 bytes, signed); response: the refusals (1 a
  // listed course that does not exist) and whether the lock is held (one byte).
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  TResultat* Traiter() override;

  std::int32_t Delta = 0;
  std::vector<std::uint32_t> Cours;
  // Output: the level after the delta (not on the wire), whether it is above 0, the refusals.
  std::int32_t Niveau = 0;
  bool Bloque = false;
  TypeRefusMultiple Refus;

 private:
  bool IdentInconnu = false;  // a course ident read named nothing
};

// The facade's calls: suspend compaction, and release one level (the courses listed are
// compacted when compaction starts again). Each answers the new level.
std::int32_t BloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase);
std::int32_t DebloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase,
                                 std::span<const std::uint32_t> cours = {});

// The same move for an order that runs here and holds the lock for its time: the level is
// moved in place wherever the lock's order would run here and only move it (a base open for
// writing, inside the running order's batch, the level still above 0 after the move), else the
// order runs. Answers the new level.
std::int32_t DeplacerVerrouCompactageDansOrdre(TContexteApplication& contexte, std::int32_t numeroBase,
                                              std::int32_t delta, std::span<const std::uint32_t> cours = {});

void InitialiserOrdreVerrouCompactage();

}  // namespace brevanor
