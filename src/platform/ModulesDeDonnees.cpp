/*
 * Keeps a process-wide table of files held in memory, each under a numeric handle. A file is read
 * before the lock is taken, so disk work does not hold up the other threads; the table, the handle
 * counter and the current module are touched only under verrouModules. Trouver and Oublier do not
 * lock: their callers already hold the mutex, which is not recursive.
 */
#include "platform/ModulesDeDonnees.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct TModule {
  std::string chemin;
  std::shared_ptr<const std::string> contenu;
};

std::mutex verrouModules;
// Made with the first module, freed with the last one.
std::map<THandleModule, TModule>* modules = nullptr;
// The last handle given. It only moves forward, so a freed handle is not given again before the
// counter wraps round.
THandleModule dernierHandle = 0;
THandleModule moduleCourant = 0;

const TModule* Trouver(THandleModule module) {
  if (modules == nullptr) return nullptr;
  const auto it = modules->find(module);
  return it == modules->end() ? nullptr : &it->second;
}

// Clears moduleCourant along with the module, so that the current handle does not outlive its
// entry.
bool Oublier(THandleModule module) {
  if (modules == nullptr || modules->erase(module) == 0) return false;
  if (moduleCourant == module) moduleCourant = 0;
  if (modules->empty()) {
    delete modules;
    modules = nullptr;
  }
  return true;
}

}  // namespace

THandleModule ChargerModuleDeDonnees(const std::string& chemin) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return 0;
  const auto taille = std::filesystem::file_size(chemin, ec);
  if (ec) return 0;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return 0;
  auto contenu = std::make_shared<std::string>(static_cast<std::size_t>(taille), '\0');
  f.read(contenu->data(), static_cast<std::streamsize>(contenu->size()));
  // A file that shrank since its size was taken gives fewer bytes and is refused.
  if (static_cast<std::uintmax_t>(f.gcount()) != taille) return 0;

  std::lock_guard<std::mutex> l(verrouModules);
  if (modules == nullptr) modules = new std::map<THandleModule, TModule>();
  // After a wrap, skips 0, which means no module, and the handles still in use.
  do {
    ++dernierHandle;
  } while (dernierHandle == 0 || modules->contains(dernierHandle));
  modules->emplace(dernierHandle, TModule{chemin, std::move(contenu)});
  return dernierHandle;
}

bool LibererModuleDeDonnees(THandleModule module) {
  std::lock_guard<std::mutex> l(verrouModules);
  return Oublier(module);
}

std::shared_ptr<const std::string> ContenuModuleDeDonnees(THandleModule module) {
  std::lock_guard<std::mutex> l(verrouModules);
  const TModule* m = Trouver(module);
  return m != nullptr ? m->contenu : nullptr;
}

std::string CheminModuleDeDonnees(THandleModule module) {
  std::lock_guard<std::mutex> l(verrouModules);
  const TModule* m = Trouver(module);
  return m != nullptr ? m->chemin : std::string();
}

std::size_t NombreModulesDeDonnees() {
  std::lock_guard<std::mutex> l(verrouModules);
  return modules != nullptr ? modules->size() : 0;
}

THandleModule ModuleDeRessources() {
  std::lock_guard<std::mutex> l(verrouModules);
  return moduleCourant;
}

void InstallerModuleDeRessources(THandleModule module) {
  std::lock_guard<std::mutex> l(verrouModules);
  // Must return here: going on would free the very module that is to stay current.
  if (module == moduleCourant) return;
  const THandleModule ancien = moduleCourant;
  // An unknown handle installs 0, and the former module is freed all the same.
  moduleCourant = Trouver(module) != nullptr ? module : 0;
  if (ancien != 0) Oublier(ancien);
}

}  // namespace platform
