#pragma once
// The base of the objects that may live in a persistent base: whether this one does, given at
// creation, and whether its changes go unjournaled (only a persistent one's may, when its
// context's journaling is suspended).
#include "core/objects/Classe.h"

namespace brevanor {

class TContexteApplication;

class TPersistable : public TObject {
  BV_CLASSE(TPersistable)

 public:
  TPersistable() = default;
  // The context is not owned (nil: journaling is never suspended).
  explicit TPersistable(bool persistant, const TContexteApplication* contexte = nullptr)
      : Persistant(persistant), Contexte(contexte) {}

  bool EstPersistant() const { return Persistant; }
  bool SansJournal() const;

 private:
  bool Persistant = false;
  const TContexteApplication* Contexte = nullptr;  // not owned
};

}  // namespace brevanor
