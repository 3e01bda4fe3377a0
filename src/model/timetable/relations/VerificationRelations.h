#pragma once
// The coherence checks of the course-resource relations of a base, run after an older base
// is read: each relation examined by the checks in order (course, genre, resource, weeks,
// calendar, child-course precisions, alternation, weighting, subject, complete groups,
// groups apart, class part and class), then the duplicate walk. Each check only reports
// (corriger false) or reports and corrects through the relation orders or the timetable
// facade, like any change of the user; afficher shows each message through the data
// layers' message box. A check answers true when the relation was coherent as it stood.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

// Every relation (table order), then the duplicate walk; true when all was coherent.
bool VerifierRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger,
                                     bool afficher);
// The duplicate walk alone (by course, genre, resource).
bool VerifierDoublonsRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, bool corriger,
                                             bool afficher);
// The checks on one relation, in order; a check after the first runs only while the
// relation exists. True when all passed.
bool VerifierRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation,
                              bool corriger, bool afficher);
// Removes the relation through the base's timetable facade (its weeks set to the empty set,
// option 8); true when the facade answered success. False for a missing relation.
bool SupprimerRelation(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation);
// The same for the relation table's current relation.
bool SupprimerRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase);

}  // namespace brevanor
