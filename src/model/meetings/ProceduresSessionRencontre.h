#pragma once
// The changes of a meeting session's window that the session dialog makes, each in one base
// transaction (undone whole when a step is refused): the placed meetings follow a moved start,
// the session's own unavailable minutes are shifted with it, the meetings that no longer lie in
// the window are unplaced and every availability of the session is cut to the new window.
#include <cstdint>
#include <functional>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The session's new start and length. When the session has meetings and the new window does
// not contain the old one, `confirmer` is asked first (false: nothing changes, false answered).
bool ModifierFenetreSessionRencontre(TNetBase* base, std::uint32_t session, std::int32_t debut, std::int32_t duree,
                                     const std::function<bool()>& confirmer, TResultatParCode** resultat);

}  // namespace brevanor
