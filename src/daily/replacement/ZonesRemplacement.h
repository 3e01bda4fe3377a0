#pragma once
// The zones of courses to replace: for each course, its (place, duration, week kind, weeks)
// values, kept sorted field after field. A zone of the same place, week kind and duration as
// one already there merges its weeks into it; a longer zone on the same weeks replaces a
// shorter one. Built from a course on some weeks, or from a resource's absence over a period.
#include <cstdint>
#include <map>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

class TNetBase;

class TMultiAssociationCardinalPlaceEtDuree {
 public:
  // Adds the zone to the course's values (see above); the weeks finally stored.
  TypeDomaineHebdomadaire AjouterZone(std::uint32_t cours, std::uint32_t place, const TypeDomaineHebdomadaire& semaines,
                                      std::uint8_t periode, std::int32_t duree);
  // The course's values in order (none: empty).
  const std::vector<TypePlaceEtDuree>& Valeurs(std::uint32_t cours) const;
  const std::map<std::uint32_t, std::vector<TypePlaceEtDuree>>& Toutes() const { return Zones; }
  void Vider() { Zones.clear(); }

 private:
  std::map<std::uint32_t, std::vector<TypePlaceEtDuree>> Zones;
};

// Options of the zones of an absence: bit 0 the resource is absent at each place (an absence
// of the class counting for a class part), bit 1 the course's classes are not all absent.
enum : std::uint8_t { ZoneRessourceAbsente = 1, ZoneClassesPresentes = 2 };

class TZonesParCours : public TMultiAssociationCardinalPlaceEtDuree {
 public:
  // The course's place, duration and week kind on the weeks given within its own.
  void AjouterCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // The runs of places of the resource's placed courses (not fathers, not councils) within the
  // year places [premiere, derniere] that the options keep, each a zone on its one week.
  void AjouterAbsence(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                      std::uint32_t premiere, std::uint32_t derniere);
};

}  // namespace brevanor
