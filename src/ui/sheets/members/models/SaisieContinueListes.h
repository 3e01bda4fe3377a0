#pragma once
// Continued entry of a list that jumps to the next row still missing its value: the rows the
// editor moves down from a data row, passing over the rows whose value is given.
#include <cstdint>
#include <functional>

namespace brevanor {

// From data row `ligne` (1 first) of `lignes`: the number of rows down to the first row below
// it for which `manquante` answers true; past the last row (lignes - ligne + 1) when none does.
// Without a rule (no `manquante`) one row.
std::int32_t LignesJusquAValeurManquante(std::int32_t ligne, std::int32_t lignes,
                                         const std::function<bool(std::int32_t ligne)>& manquante);

}  // namespace brevanor
