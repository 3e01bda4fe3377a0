#pragma once
// The typed arrays: checked reads of their own structure in a stream.
#include <cstdint>

#include "core/objects/Serialisation.h"

namespace brevanor {

namespace detail {
// Reads of the array's own structure (header, counts, occupancy, slot numbers) must come
// whole from the stream: a short read is the read error.
std::int64_t OctetsRestants(IFormatter* f);
[[noreturn]] void ErreurLectureTableau();
std::int32_t LireEntierEntier(IFormatter* f);
bool LireBooleenEntier(IFormatter* f);
}  // namespace detail

}  // namespace brevanor
