#pragma once
// Orders, connections and helpers shared by the network layer's tests.
#include <cstdint>
#include <vector>

#include "netbase/Interlocuteurs.h"
#include "netbase/Ordres.h"
#include "platform/Flux.h"

namespace brevanor::test {

inline std::vector<std::uint8_t> Octets(TCustomFormatter* f) {
  return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
}

// A formatter over a copy of the bytes, strict: a short read is the read error.
inline TPossede<TBinaryFormatter> Lecteur(const std::vector<std::uint8_t>& octets) {
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(octets), true);
  f->Strict = true;
  return f;
}

// Counts its hooks; answers the result it is given.
class TOrdreCompteur : public TOrdreReseau {
  BV_CLASSE(TOrdreCompteur)

 public:
  using TOrdreReseau::TOrdreReseau;
  TResultat* Traiter() override {
    ++Traitements;
    return AReponde;
  }
  void AvantTraiter() override { ++Avant; }
  void ApresTraiter() override { ++Apres; }
  int Avant = 0, Traitements = 0, Apres = 0;
  TResultat* AReponde = nullptr;
};

class TCommandeVide : public TCommandeReseau {
  BV_CLASSE(TCommandeVide)

 public:
  using TCommandeReseau::TCommandeReseau;
  TResultat* Traiter() override { return nullptr; }
};

class TNotificationCompteur : public TNotificationReseau {
  BV_CLASSE(TNotificationCompteur)

 public:
  using TNotificationReseau::TNotificationReseau;
  TResultat* Traiter() override {
    ++Traitements;
    return nullptr;
  }
  int Traitements = 0;
};

// Nombre (cardinal, 0), Texte (string, 1), Retour (cardinal, 2: response only).
class TOrdreParametres : public TOrdreReseau {
  BV_CLASSE(TOrdreParametres)

 public:
  using TOrdreReseau::TOrdreReseau;
  TListeParametresPublies* CreerParametres() override;
  TResultat* Traiter() override { return nullptr; }
};

// A connection that is connected and records what it is sent.
class TConnexionTest : public TObjetInterfacable, public IInterlocuteurReseau {
  BV_CLASSE(TConnexionTest)

 public:
  TResultat* EnvoyerRequete(TObject* ordre, TObject*) override {
    Requetes.push_back(ordre);
    return nullptr;
  }
  void EnvoyerAsynchrone(TObject* ordre, std::int32_t) override { Asynchrones.push_back(ordre); }
  bool EstConnecte() override { return true; }
  std::vector<TObject*> Requetes, Asynchrones;
};

class TTypeTest : public TTypeInterlocuteur {
  BV_CLASSE_TYPE_INTERLOCUTEUR(TTypeTest)
};
class TTypeNonEnregistre : public TTypeInterlocuteur {
  BV_CLASSE_TYPE_INTERLOCUTEUR(TTypeNonEnregistre)
};

// A local interlocutor of the test type, made the default one (the registry made first
// when it is missing).
TInterlocuteurReseau* InterlocuteurLocalParDefaut();

}  // namespace brevanor::test
