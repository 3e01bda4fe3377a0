#pragma once
// The half-board and break records of a base's settings: the mid-day break, the four lunch
// services within or around it, and the break between classes of each half-day. Their
// accessors read the records as they are stored; their setters follow the setting rule
// (Reglages.h), the record going whole with its model order on the current base. The
// queries and the two calculations work on the current base; the calculations' results (the
// services a resource can still attend, the meal windows that follow) are kept per base of
// the context until the next calculation.
//
// Places are numbered from 0 within the day; a range of places is its first place and the
// place after its last (the mid-day break runs from FinMatinee to DebutApresMidi - 1).
#include <array>
#include <cstdint>

#include "model/settings/DemiPensionAcces.h"
#include "model/settings/Reglages.h"

namespace brevanor {

class TContexteApplication;

// ---- Setters of the record of a base (`infos`): nothing when the value is unchanged (an
// index out of range: as for the accessors, and nothing written); on the current base the
// whole record with the one field changed goes with "TOrdreModifierDemiPensionSurModele" (or
// "TOrdreModifierInterClasseSurModele") and its result is answered; on another base the field
// is written in place. A place beyond the day is stored as given.
TResultatReglage SetDemiPensionActive(TContexteApplication& contexte, TypeInfosBase& infos, bool valeur);
TResultatReglage SetMaximaActifs(TContexteApplication& contexte, TypeInfosBase& infos, bool valeur);
TResultatReglage SetFinMatinee(TContexteApplication& contexte, TypeInfosBase& infos, std::int32_t place);
TResultatReglage SetDebutApresMidi(TContexteApplication& contexte, TypeInfosBase& infos, std::int32_t place);
TResultatReglage SetDebutServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t service,
                                            std::int32_t place);
TResultatReglage SetFinServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t service,
                                          std::int32_t place);
TResultatReglage SetEffectifMaxServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                                  std::uint32_t service, std::int32_t effectif);
// Compares the 1,456 bytes of the occupation.
TResultatReglage SetClassesServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                              std::uint32_t service, const TOccupationService& classes);
TResultatReglage SetServiceDemiPensionActif(TContexteApplication& contexte, TypeInfosBase& infos,
                                            std::uint32_t service, bool valeur);
TResultatReglage SetAvecInterClasse(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demiJournee,
                                    bool valeur);
TResultatReglage SetPlaceInterClasse(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demiJournee,
                                     std::uint8_t place);

// ---- Whole records.
// When the record has its place times: half-board and maxima off, then every service reset to
// [FinMatinee, FinMatinee + 1), no maximum, not in use, its occupation cleared (one change
// of the record: one order on the current base, in place on another record). The first
// failed change is answered.
TResultatReglage ReinitialiserServicesDemiPension(TContexteApplication& contexte, TypeInfosBase& infos);
// When the record has its place times: FinMatinee the first place starting at noon or later,
// DebutApresMidi one sequence later, then the services reset as above.
TResultatReglage InitialiserDemiPension(TContexteApplication& contexte, TypeInfosBase& infos);
// Brings every service of the current base within the mid-day break (nothing while
// half-board is active); each change goes through the setters. The first failure is answered
// (and ends the adjustment).
TResultatReglage AjusterServicesDemiPension(TContexteApplication& contexte);
// Widens the mid-day break of the current base to the services in use: FinMatinee becomes
// the earliest start of a service in use when that is smaller, DebutApresMidi the latest end
// of one (the place after its last place) when that is larger. The first failure is answered.
TResultatReglage AjusterMiJourneeAuxServices(TContexteApplication& contexte);

// ---- Queries over the services in use of the current base.
// The smallest start (PasParJour when none), the largest end (0), the smallest end
// (PasParJour), the largest start (0).
std::int32_t PremierDebutServices(TContexteApplication& contexte);
std::int32_t DerniereFinServices(TContexteApplication& contexte);
std::int32_t PremiereFinServices(TContexteApplication& contexte);
std::int32_t DernierDebutServices(TContexteApplication& contexte);
// 0 when half-board is off; else the shortest service among those in use from service 0 up
// to the first one not in use (a service with no place is endless); 0 when none counted.
std::int32_t DureeMinimaleServices(TContexteApplication& contexte);

// ---- The calculations of a resource on the current base.
// Per fortnight week (0 Q1, 1 Q2) and grid day: bit S for the services still open.
using TServicesLibres = std::array<std::array<std::uint8_t, 7>, 2>;
struct TFenetreRepas {
  std::int32_t DebutRepasMax = 0;  // the start of the latest free service
  std::int32_t FinRepasMin = 0;    // the end of the earliest free service
  bool operator==(const TFenetreRepas&) const = default;
};
// Per grid day and fortnight week.
using TFenetresRepas = std::array<std::array<TFenetreRepas, 2>, 7>;

// The services the current resource of the genre (0 teacher, 2 class, 3 class part) can
// still attend: those in use, less those that its placed courses reaching the mid-day break
// overlap on the half-board days. For a class part, the courses of the resources sharing its
// timetable count too, and a course that leaves it no service on a day is marked for the
// extraction.
void CalculerServicesLibres(TContexteApplication& contexte, std::uint8_t genre);
// The meal windows of the current resource: the middle of the mid-day break everywhere; with
// half-board on, on its days, the start of the latest and the end of the earliest free
// service (DebutApresMidi and FinMatinee when none is free).
void CalculerFenetresRepas(TContexteApplication& contexte, std::uint8_t genre);
// The results of the last calculation on the current base (all zero before one).
const TServicesLibres& ServicesLibres(TContexteApplication& contexte);
const TFenetresRepas& FenetresRepas(TContexteApplication& contexte);

}  // namespace brevanor
