#pragma once
// The meetings made from the timetable and kept in line with classes and guardians: every
// student of a class taking part in a meeting session meets each teacher who teaches him,
// with his guardians (one meeting for both, or one each when they ask to be met separately).
// The treatments of the five orders of the meetings kind that do it.
#include <cstdint>

namespace brevanor {

class TNetBase;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

// The orders' treatments (rows of the meetings kind): a student's meetings of a session
// (student, session, guardians to serve: 1 first, 2 second, 3 both), a class's, the separation
// and the joining of a student's guardians, the refresh of a whole session.
TResultat* TraiterMAJRencontreDElevePourSession(TOrdreDBReseauModal* o);
TResultat* TraiterActualiserRencontresDeClassePourSession(TOrdreDBReseauModal* o);
TResultat* TraiterSeparerResponsablesDElevePourSession(TOrdreDBReseauModal* o);
TResultat* TraiterReunirResponsablesDElevePourSession(TOrdreDBReseauModal* o);
TResultat* TraiterActualiserRencontresDeSession(TOrdreDBReseauModal* o);

// The procedures of those orders, in the mode given; true on success.
bool MAJRencontreDElevePourSession(TNetBase* base, std::uint32_t eleve, std::uint32_t session, std::uint8_t choix,
                                   TResultatParCode** resultat, std::uint8_t mode);
bool ActualiserRencontresDeClassePourSession(TNetBase* base, std::uint32_t classe, std::uint32_t session,
                                             TResultatParCode** resultat, std::uint8_t mode);
bool SeparerResponsablesDElevePourSession(TNetBase* base, std::uint32_t eleve, std::uint32_t session,
                                          TResultatParCode** resultat, std::uint8_t mode);
bool ReunirResponsablesDElevePourSession(TNetBase* base, std::uint32_t eleve, std::uint32_t session,
                                         TResultatParCode** resultat, std::uint8_t mode);
bool ActualiserRencontresDeSession(TNetBase* base, std::uint32_t session, TResultatParCode** resultat,
                                   std::uint8_t mode);

}  // namespace brevanor
