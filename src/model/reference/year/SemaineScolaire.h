#pragma once
// The school week around a date: its first day is the first weekday of the school week (1
// Sunday .. 7 Saturday, as the settings hold it), its last day the weekday before. Dates are
// days since 1899-12-30; the answers are whole days.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

// The first day of the school week that holds the date (the date itself when it is that
// weekday). A weekday outside 1 to 7 is read as Monday.
double DebutDeSemaine(double date, std::int32_t premierJourSemaine);
// The last day of the school week that holds the date.
double FinDeSemaine(double date, std::int32_t premierJourSemaine);
// The same with the first weekday of the school week of the context's current base.
double DebutDeSemaine(TContexteApplication& contexte, double date);
double FinDeSemaine(TContexteApplication& contexte, double date);

}  // namespace brevanor
