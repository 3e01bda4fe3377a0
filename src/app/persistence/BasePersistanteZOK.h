#pragma once
// The application's persistent base: the network base "Base ZOK" with its interlocutor
// type and the interlocutor that every order built without one takes.
#include <cstdint>
#include <span>

#include "core/objects/Modules.h"
#include "netbase/BaseReseau.h"

namespace brevanor {

class TTypeInterlocuteurBase : public TTypeInterlocuteur {
  BV_CLASSE_TYPE_INTERLOCUTEUR(TTypeInterlocuteurBase)

 public:
  std::uint32_t GetValeur() const { return Valeur; }

 private:
  std::uint32_t Valeur = 0;
};

class TBasePersistanteZOK;

// The interlocutor of the persistent base: it processes requests through its connection
// when that is a network interlocutor, otherwise in place.
class TInterlocuteurBase : public TInterlocuteurReseau {
  BV_CLASSE(TInterlocuteurBase)

 public:
  TInterlocuteurBase() = default;
  TInterlocuteurBase(TTypeInterlocuteur* type, TBasePersistanteZOK* base, TObject* connexion);
  TBasePersistanteZOK* GetBase() const { return Base; }

 private:
  TBasePersistanteZOK* Base = nullptr;
};

class TBasePersistanteZOK : public TBasePersistante {
  BV_CLASSE(TBasePersistanteZOK)

 public:
  TBasePersistanteZOK() : TBasePersistante("Base ZOK") {}
  // Registers its interlocutor type, creates its interlocutor and makes it the default one.
  void Construire() override;
  TInterlocuteurBase* GetInterlocuteur() const { return Interlocuteur; }

 private:
  TInterlocuteurBase* Interlocuteur = nullptr;  // owned by its type
};

// The persistence modules: the persistent base is made when they start and freed when
// they stop.
std::span<const TModule> ModulesPersistance();
TBasePersistanteZOK* BasePersistante();

}  // namespace brevanor
