#pragma once
// Behaviours: class references, never instantiated, whose one class operation runs an
// order by asking the interlocutor, then the order, for the interface of that behaviour.
#include <cstdint>

#include "core/services/Resultat.h"

namespace brevanor {

struct IComportementLocal : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
  virtual TResultat* TraiterLocalement(TObject* ordre) = 0;
};

struct IComportementOrdreParDefaut : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A3C0A9C5-26C8-4DBD-A916-864E1C67A371}");
  virtual TResultat* Envoyer() = 0;
};

struct IComportementAsynchrone : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
  virtual TResultat* EnvoyerAsynchrone(TObject* ordre) = 0;
};

struct IComportementEnvoiRequete : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
  virtual TResultat* EnvoyerRequete(TObject* ordre) = 0;
};

// What a connection offers to carry orders elsewhere.
struct IInterlocuteurReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{27BAF69D-B126-43FC-9CBB-5D38733C6350}");
  virtual TResultat* EnvoyerRequete(TObject* ordre, TObject* extra) = 0;
  virtual void EnvoyerAsynchrone(TObject* ordre, std::int32_t contexte) = 0;
  virtual bool EstConnecte() = 0;
};

// Metaclass of the behaviours: their class-level Executer (the interlocutor may be nil).
class TClasseComportementMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TResultat* Executer(TObject* ordre, TObject* interlocuteur) const;
};

template <class T>
class TMetaComportement : public TClasseComportementMeta {
 public:
  using TClasseComportementMeta::TClasseComportementMeta;
  TResultat* Executer(TObject* ordre, TObject* interlocuteur) const override {
    return T::Executer(ordre, interlocuteur);
  }
};

using TComportement = const TClasseComportementMeta*;

class TComportementCS : public TObjetInterfacable {
 public:
  using TMeta = TClasseComportementMeta;
  BV_CLASSE_META(TComportementCS, TMeta)
};

#define BV_CLASSE_COMPORTEMENT(T)                         \
 public:                                                  \
  using TMeta = ::brevanor::TMetaComportement<T>;         \
  BV_CLASSE_META(T, TMeta)                                \
 public:                                                  \
  static TResultat* Executer(TObject* ordre, TObject* interlocuteur);

// Processes the order in place.
class TComportementLocal : public TComportementCS {
  BV_CLASSE_COMPORTEMENT(TComportementLocal)
};
// Sends the order the default way: the order's own Envoyer.
class TComportementOrdreParDefaut : public TComportementCS {
  BV_CLASSE_COMPORTEMENT(TComportementOrdreParDefaut)
};
// Sends without waiting.
class TComportementAsynchrone : public TComportementCS {
  BV_CLASSE_COMPORTEMENT(TComportementAsynchrone)
};
// Sends as a request.
class TComportementEnvoiRequete : public TComportementCS {
  BV_CLASSE_COMPORTEMENT(TComportementEnvoiRequete)
};

// The error of a behaviour that neither side implements, naming the behaviour and a class.
TResultat* ErreurComportementNonImplemente(TComportement comportement, const TObject* objet);

}  // namespace brevanor
