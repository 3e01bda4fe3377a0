#pragma once
// The right an order needs to run on a base, checked in the order path by what the program's
// user bases install: a writing order needs a login of its base in a state that allows changes;
// some kinds' orders need an administrator of the base; a user may change his own password
// while his record allows it. Nothing installed: every order runs.
#include <cstdint>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TRequeteReseau;
class TResultat;

enum class DroitOrdre : std::uint8_t {
  Ecriture,          // a login of the base that may change data
  Administration,    // an administrator of the base
  MotDePassePropre,  // an administrator, or the user whose password the order changes, while his record allows it
};

// The check of the rights of the current login of a base, installed for a context.
class IControleDroitsOrdres {
 public:
  virtual ~IControleDroitsOrdres() = default;
  // Nil when the writing order may run on the base; otherwise its refusal (the order then runs
  // nothing, writes and journals nothing).
  [[nodiscard]] virtual TResultat* Controler(const TRequeteReseau& ordre, TNetBase& base) = 0;
};
// Installs the check for the context (nil takes it out); not owned.
void InstallerControleDroitsOrdres(TContexteApplication& contexte, IControleDroitsOrdres* controle);
IControleDroitsOrdres* ControleDroitsOrdres(TContexteApplication& contexte);

// The code of a refusal for want of rights: (the order's module, 8, none).
inline constexpr std::uint32_t CodeRefusDroits = 8;

}  // namespace brevanor
