#pragma once
// The teacher lists' side of the displays: the conversions of the teachers' entry of the
// selection record, registered when the lists start.

namespace brevanor {

// Gives the teachers' entry of the current kit context's selections its conversions between a
// row's resource and its element.
void InscrireConversionsListeProfesseurs();

}  // namespace brevanor
