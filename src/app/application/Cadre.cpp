/*
 * Keeps a queue of procedures, a terminate flag and an idle handler under one mutex. Posting or
 * asking for the end changes that state, then wakes the loop, which takes one procedure per turn
 * in posting order.
 */
#include "app/application/Cadre.h"

#include <cstdio>
#include <stdexcept>

namespace brevanor {

bool TCadreSansFenetre::DoitTerminer() const {
  std::lock_guard verrou(Verrou);
  return Terminaison;
}

void TCadreSansFenetre::DemanderTerminaison() {
  {
    std::lock_guard verrou(Verrou);
    Terminaison = true;
  }
  Reveil.notify_all();
}

bool TCadreSansFenetre::FileVide() const {
  std::lock_guard verrou(Verrou);
  return Messages.empty();
}

void TCadreSansFenetre::Poster(std::function<void()> message) {
  {
    std::lock_guard verrou(Verrou);
    Messages.push_back(std::move(message));
  }
  Reveil.notify_all();
}

void TCadreSansFenetre::DefinirGestionnaireInactivite(std::function<void()> gestionnaire) {
  std::lock_guard verrou(Verrou);
  Inactivite = std::move(gestionnaire);
}

void TCadreSansFenetre::TraiterUnMessage() {
  std::function<void()> message;
  std::function<void()> inactivite;
  {
    // The procedure runs after this lock is released, so it can itself post or ask for the end
    // without deadlocking.
    std::lock_guard verrou(Verrou);
    if (!Messages.empty()) {
      message = std::move(Messages.front());
      Messages.pop_front();
    } else {
      // Copied, not moved, so the handler stays for later idle turns.
      inactivite = Inactivite;
    }
  }
  if (message) {
    message();
    return;
  }
  if (inactivite) inactivite();
  std::unique_lock verrou(Verrou);
  // The condition is tested before sleeping, so a message posted by the idle handler is not
  // missed; the next turn runs it.
  Reveil.wait(verrou, [this] { return Terminaison || !Messages.empty(); });
}

void TCadreSansFenetre::SignalerException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Exception inconnue\n");
  }
}

}  // namespace brevanor
