#pragma once
// The unavailabilities of council participants drawn from the timetable: a teacher cannot sit
// wherever the timetable holds a hard unavailability of his, a student delegate wherever it
// holds one of his class. Each week of the session, the week-grid runs of that week (a place is
// open day x steps per day + step) become runs of the session's council grid: a council place
// is taken when any part of it lies under the timetable run, the parts of the timetable day
// outside the council day are dropped, and nothing lands outside the session's places. The runs
// are added as the addition order adds them (joined with those they meet), in one transaction.
#include <cstdint>
#include <vector>

#include "model/councils/PlagesPlaces.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The grid values the conversion reads: the timetable's steps per day and per sequence and its
// open days a week, the session's first timetable step of a council day, its places per
// sequence, per day and in all, and the open day (its rank in the week's open days) of the
// session's first day.
struct TGrillesImportIndisponibilites {
  std::int64_t PasParJour = 0;
  std::int64_t PasParSequence = 0;
  std::int64_t JoursOuverts = 0;
  std::int64_t DebutConseil = 0;
  std::int64_t PlacesParSequence = 0;
  std::int64_t PlacesParJour = 0;
  std::int64_t PlacesSession = 0;
  std::int64_t PremierJour = 0;
};

// The council runs, one per council day it touches, of the timetable run [debut, fin] in the
// session's week of rank rangSemaine (0 the week of its first day, whose days before the first
// day give nothing).
std::vector<TPlagePlaces> PlagesConseilDeIndisponibilite(const TGrillesImportIndisponibilites& g, std::uint32_t debut,
                                                         std::uint32_t fin, std::uint32_t rangSemaine);

// The grid values of a session of the base; false when the session does not exist or the grid
// has no step.
bool GrillesImportDeSession(TNetBase* base, std::uint32_t session, TGrillesImportIndisponibilites& g);

// The hard unavailabilities of the timetable added to a participant's in the session: those
// of the teacher for a teacher, of the class given (the student's) for a student; any other
// participant, or a student without class, is left as it is. With remplacer the participant's
// runs of the session are deleted first, in the same transaction. False, nothing changed, when
// the session does not exist or an order refuses (the refusal in resultat).
bool ImporterIndisponibilitesEmploiDuTemps(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                           std::uint32_t participant, std::uint32_t classe, bool remplacer = false,
                                           TResultatParCode** resultat = nullptr);

}  // namespace brevanor
