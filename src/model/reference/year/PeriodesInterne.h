#pragma once
// What the files of the period kind share (not for other kinds): the own Traiter of the
// orders of PeriodesCalendrier.cpp that the kind's rows name.
#include <cstdint>

namespace brevanor {

class TOrdreDBReseauModal;
class TResultat;

// The periods of a calendar (trimesters or semesters) with their alternations.
TResultat* TraiterCreerPeriodesPourCalendrier(TOrdreDBReseauModal* ordre);
// A period's alternation in each calendar that holds it.
TResultat* TraiterModifierAlternancePeriode(TOrdreDBReseauModal* ordre);
// The creations (from a model, from a label and weeks): the new period tied to the calendar
// given (its parameter of that index) by the empty alternation.
TResultat* TraiterCreerPeriodeDansCalendrier(TOrdreDBReseauModal* ordre, std::int32_t indiceCalendrier);

}  // namespace brevanor
