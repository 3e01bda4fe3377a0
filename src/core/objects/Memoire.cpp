#include "core/objects/Memoire.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace brevanor {

void* AllouerMemoireNulle(std::size_t taille) {
  if (taille == 0) return nullptr;
  void* p = std::calloc(1, taille);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void ReallouerMemoire(void*& bloc, std::size_t ancienneTaille, std::size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return;
  void* nouveau = AllouerMemoireNulle(nouvelleTaille);
  if (nouveau != nullptr && bloc != nullptr)
    std::memcpy(nouveau, bloc, ancienneTaille < nouvelleTaille ? ancienneTaille : nouvelleTaille);
  std::free(bloc);
  bloc = nouveau;
}

void LibererMemoire(void*& bloc) {
  std::free(bloc);
  bloc = nullptr;
}

}  // namespace brevanor
