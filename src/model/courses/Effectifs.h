#pragma once
// Head counts. Groups, classes and class parts have a head count entered by the user (0: not
// entered); when it is 0 the head count computed from the pupils linked to the resource is
// used. The computed values live in one cache per base, kept in the base's context and never
// saved: it is rebuilt as a whole by RecalculerEffectifs (its callers run it when what it
// depends on changes) and reads 0 everywhere before the first rebuild. The head count of a
// course sums its classes and class parts on the weeks of a period; the room test compares it
// with the capacities of its rooms. The move markers of the courses are reset here as well.
//
// Resources are read through the class services of the base (IRessourcesClasses: the list of
// each genre, the entered head count Effectif, a room's capacity as the Effectif of genre 4,
// 0 meaning unlimited), group components through their relation kind, and the pupils linked
// to a class or a part through IElevesEffectifs (none installed: no pupil).
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The pupils linked to a class (2) or a class part (3) through the resource-pupil links of a
// base; installed for a base number by the kind that keeps those links.
struct IElevesEffectifs {
  virtual ~IElevesEffectifs() = default;
  virtual std::uint32_t NombreElevesLies(std::uint8_t genre, std::uint32_t ressource) = 0;
};
IElevesEffectifs* ElevesEffectifs(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs them (not owned; nil uninstalls).
void InstallerElevesEffectifs(TContexteApplication& contexte, std::int32_t numeroBase, IElevesEffectifs* eleves);

// Rebuilds the cache of the base: when the base manages pupils one by one, each class then
// each class part (record order) with the number of its linked pupils; then each group in
// record order with the sum of the head counts of its components (a component group counts
// its entered value, or its computed sum when that group came before).
void RecalculerEffectifs(TNetBase* base);
// Destroys the cache of the base (every computed value reads 0 again).
void LibererEffectifs(TNetBase* base);

// The computed head count of (genre, number): 1 group, 2 class, 3 class part; 0 when the cache
// does not hold it. The "courant" form reads the current record of the genre's table.
std::uint32_t EffectifCalcule(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
std::uint32_t EffectifCalculeCourant(TNetBase* base, std::uint8_t genre);
// The head count of a resource of genres 1 to 4: its entered value when not 0, else its
// computed one; a room's capacity (0 for unlimited); 0 for any other genre or a missing record.
std::uint32_t EffectifRessourceNumero(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
std::uint32_t EffectifRessource(TNetBase* base, std::uint8_t genre);

// The head count of the current course on the weeks of the current period (every week when no
// period is current): the head counts of its classes, then of its class parts, whose relation
// weeks meet those weeks, each resource counted once. Groups, teachers and rooms do not count.
std::uint32_t EffectifCoursCourant(TNetBase* base);
// The highest of those over the periods of the current course's calendar that meet the weeks
// (each made current in turn, the period table's position restored); over the weeks
// themselves when the calendar has no such period.
std::uint32_t EffectifMaxCoursSurPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
// The capacity of the rooms of the current course that meet the weeks of the current period
// (each room counted once): their sum, or the largest signed 32-bit value as soon as one of
// them has capacity 0 (unlimited).
inline constexpr std::uint32_t CapaciteIllimitee = 0x7FFFFFFF;
std::uint32_t CapaciteSallesCoursCourant(TNetBase* base);
// Whether, for some period of the current course's calendar meeting the weeks, the capacity of
// its rooms is limited and below its head count (the same periods as EffectifMaxCoursSurPeriodes).
bool SallesTropPetitesSurPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

// The same values as decimal texts.
std::string TexteEffectifCalculeCourant(TNetBase* base, std::uint8_t genre);
std::string TexteEffectifCalcule(TNetBase* base, std::uint8_t genre, std::uint32_t numero);
std::string TexteEffectifRessource(TNetBase* base, std::uint8_t genre);
std::string TexteEffectifRessourceNumero(TNetBase* base, std::uint8_t genre, std::uint32_t numero);

// Resets the move markers of every course of the base: the moved bit (bit 7 of
// DrapeauxDeplacement) cleared and PlaceAvantDeplacement set to Place, written straight into
// the record table (a working change: no order, no journal, no notification).
void EffacerDrapeauxDeplacementCours(TNetBase* base);

}  // namespace brevanor
