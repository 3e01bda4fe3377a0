#pragma once
// The class-resource kinds of a base wired to one another: classes, class parts, partitions,
// groups, GEP groups and teachers answer each other's per-base services, and the kinds that
// stand for genres of the class services are chained in front of them in one fixed order
// (classes, class parts, groups, teachers, rooms), in front of a last link that reads the
// tables of the genres no kind answers. Each kind's declaration on a base runs the wiring again,
// so the kinds may be declared in any order. A service a test (or a caller) installed itself
// is never replaced.
namespace brevanor {

class TNetBase;
class TNetGenre;

// The declaration hook of the kinds (ApresDeclaration): the wiring of the table's base.
void CablerRessourcesClasses(TNetGenre* table);
// The wiring of a base (nothing without a context).
void CablerRessourcesClasses(TNetBase* base);

}  // namespace brevanor
