#pragma once
// A copy of an open base written to another name, crash-safely: the base's files are written
// into memory, then each put in place whole by a rename, so that an existing file of that name
// is replaced only once its copy is complete, and stays as it was on a failure.
#include <string>

namespace brevanor {

class TErreur;
class TNetBase;

// The error, or nil once every file of the copy is in place (the base's own name refused).
[[nodiscard]] TErreur* EcrireCopieBase(TNetBase* base, const std::string& nom);

}  // namespace brevanor
