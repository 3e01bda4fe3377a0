#pragma once
// The timetable facade's compaction lock: one order adds to the base's lock level (+1
// suspends compaction, -1 releases one level) and, when a release brings the level back to 0,
// compacts the courses it lists and every substitution course of a link.
#include <cstdint>
#include <span>
#include <vector>

#include "model/OrdreEmploiDuTemps.h"

namespace brevanor {

class TOrdreVerrouCompactage : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreVerrouCompactage)

 public:
  TOrdreVerrouCompactage() = default;
  TOrdreVerrouCompactage(TContexteApplication* contexte, std::uint32_t numeroBase, std::int32_t delta,
                         std::vector<std::uint32_t> cours = {})
      : TOrdreEmploiDuTemps(contexte, numeroBase), Delta(delta), Cours(std::move(cours)) {}

  // Request: the delta (4 bytes, signed), the courses as idents; response: the new level.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  TResultat* Traiter() override;

  std::int32_t Delta = 0;
  std::vector<std::uint32_t> Cours;
  std::int32_t Niveau = 0;
};

// The facade's calls: suspend compaction, and release one level (the courses listed are
// compacted when compaction starts again). Each answers the new level.
std::int32_t BloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase);
std::int32_t DebloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase,
                                 std::span<const std::uint32_t> cours = {});

void InitialiserOrdreVerrouCompactage();

}  // namespace brevanor
