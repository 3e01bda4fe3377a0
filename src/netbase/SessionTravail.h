#pragma once
// The work session of a base (modified since its last save, each change of that state
// announced), the composite command (orders run together, with its notification form) and
// the notifier that queues a base's record-change commands and sends them in batches.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/services/ObjetEvent.h"
#include "netbase/Ordres.h"

namespace brevanor {

class TNetBase;
class TCommandeModificationArticle;

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void DefinirBase(TNetBase* base) = 0;
  virtual void Fermer() = 0;
  virtual void Ouvrir() = 0;
  virtual bool EstOuverte() = 0;
};

// Closed when made; opens only when its class allows it (PeutOuvrir), which this one never
// does: the application's class decides. Each change of state is published with the event
// EvtSessionDeTravail through its own publisher (made on first use).
class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
  BV_CLASSE(TNetSessionDeTravail)

 public:
  TNetSessionDeTravail() : TObjetInterfacable(nullptr, false) {}
  ~TNetSessionDeTravail() override;

  virtual bool PeutOuvrir() { return false; }
  void DefinirBase(TNetBase* base) override { Base = base; }
  TNetBase* GetBase() const { return Base; }
  void Fermer() override;
  void Ouvrir() override;
  bool EstOuverte() override { return Ouverte; }
  // The publisher of the session's changes.
  TObjetAbonnant* Editeur();

  static TypeEventId EvtSessionDeTravail();

 protected:
  void* InterfaceDeleguee(const TGUID& iid) override;

 private:
  TPossede<TObjetAbonnant> EditeurSession;
  TNetBase* Base = nullptr;  // not owned
  bool Ouverte = false;
};

// An order carrying a list of orders (owned), run together in place.
class TCommandeReseauComposee : public TCommandeReseau {
  BV_CLASSE(TCommandeReseauComposee)

 public:
  TCommandeReseauComposee() = default;
  TCommandeReseauComposee(bool avecReponse, bool synchrone, TInterlocuteur* interlocuteur);
  ~TCommandeReseauComposee() override;
  void AvantDestruction() override;

  void Ajouter(TOrdreReseau* ordre);
  std::int32_t NombreOrdres() const { return static_cast<std::int32_t>(Ordres.size()); }
  TOrdreReseau* Ordre(std::int32_t i) const { return Ordres[static_cast<std::size_t>(i)]; }

  // Each order in turn, in place; their results are not gathered.
  TResultat* Traiter() override;
  // The parent's request part, a count, then each order written whole in request mode.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // Nothing, not even the parent's.
  void SerialiserModeReponse(IFormatter*) override {}
  void DeserialiserModeReponse(IFormatter*) override {}

 private:
  void LibererOrdres();
  std::vector<TOrdreReseau*> Ordres;  // owned
};

// A composite of notifications, sent only through an asynchronous interlocutor.
class TNotificationsReseau : public TCommandeReseauComposee, public IComportementAsynchrone {
  BV_CLASSE(TNotificationsReseau)

 public:
  TNotificationsReseau() = default;
  explicit TNotificationsReseau(TInterlocuteur* interlocuteur) : TCommandeReseauComposee(false, false, interlocuteur) {}
  virtual TResultat* Diffuser();
  TResultat* EnvoyerAsynchrone(TObject*) override { return Diffuser(); }
};

// Queues copies of record-change commands and sends them in batches asynchronously.
class TNetNotifiantReseau : public TObject {
  BV_CLASSE(TNetNotifiantReseau)

 public:
  TNetNotifiantReseau() = default;
  TNetNotifiantReseau(std::int32_t seuil, std::int32_t tailleLot);
  ~TNetNotifiantReseau() override;
  void AvantDestruction() override;

  // Ignored when n <= 0; the batch size follows down when it was larger.
  void DefinirSeuil(std::int32_t n);
  // Taken only when 0 < n <= the threshold.
  void DefinirTailleLot(std::int32_t n);
  std::int32_t GetSeuil() const { return Seuil; }
  std::int32_t GetTailleLot() const { return TailleLot; }
  std::int32_t NombreEnAttente() const { return static_cast<std::int32_t>(File.size()); }
  void NotifierCommande(TCommandeModificationArticle* commande);
  // One command alone when n is 1; otherwise up to n (all when 0) in one notification.
  void EnvoyerLot(std::int32_t n);
  void DebutModifications() {}
  void FinModifications() { EnvoyerLot(0); }

 private:
  std::deque<TCommandeModificationArticle*> File;  // owned
  std::int32_t Seuil = 0;
  std::int32_t TailleLot = 0;
};

void InitialiserSessionTravail();

}  // namespace brevanor
