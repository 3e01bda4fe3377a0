/*
 * Keeps one opener function for the whole process; registering another replaces it, and null
 * removes it.
 */
#include "ui/engine/OuvreurIndisponibilites.h"

namespace brevanor {

namespace {
TOuvreurIndisponibilites ouvreurIndisponibilites = nullptr;
}  // namespace

void InscrireOuvreurIndisponibilites(TOuvreurIndisponibilites ouvreur) { ouvreurIndisponibilites = ouvreur; }

TOuvreurIndisponibilites OuvreurIndisponibilites() { return ouvreurIndisponibilites; }

}  // namespace brevanor
