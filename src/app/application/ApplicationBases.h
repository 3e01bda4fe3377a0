#pragma once
// The layers of the application object over the data: the subscription to the checked
// objects (their errors and the state changes of the application's services reach the
// application), then the open bases by number, held in the application's context.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/application/Application.h"
#include "core/services/Resultat.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

class TNetBase;
struct IVerifiable;
struct IService;

class TApplicationDBBrevanor : public TApplicationBrevanor {
  BV_CLASSE(TApplicationDBBrevanor)

 public:
  using TApplicationBrevanor::TApplicationBrevanor;
  ~TApplicationDBBrevanor() override;
  // Subscribes to every event of the checked objects' service.
  void Construire() override;
  // An error of a checked object goes to SignalerErreurBase, a service's change of state to
  // SignalerEtatService; every event goes on to the next subscriber.
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override;
  virtual void SignalerErreurBase(IVerifiable* verifiable, TResultat* erreur) { (void)verifiable, (void)erreur; }
  virtual void SignalerEtatService(IService* service) { (void)service; }

 private:
  bool Abonne = false;
};

class TApplicationVarnox : public TApplicationDBBrevanor {
  BV_CLASSE(TApplicationVarnox)

 public:
  explicit TApplicationVarnox(std::unique_ptr<IMinuterie> minuterie = std::make_unique<TMinuterieManuelle>(),
                              THorloge horloge = {});
  ~TApplicationVarnox() override;

  // The application's context: the bases by number, the current base, the clocks.
  TContexteApplication& Contexte() { return *ContexteBases; }
  const TContexteApplication& Contexte() const { return *ContexteBases; }

  // The base of that number: the array grows to it, and an empty entry is filled by
  // CreerBase. Nil for a negative number.
  TNetBase* Base(std::int32_t numero);
  // Frees the base of that number: nil when it existed, else the error "NetBase déjà
  // libérée" (nothing changes).
  [[nodiscard]] TPossede<TErreur> LibererBase(std::int32_t numero);
  // The number of a base of the array, -1 for any other (nil included).
  std::int32_t NumeroDeBase(const TNetBase* base) const;
  // The number is inside the array and its entry is not empty.
  bool BaseExiste(std::int32_t numero) const;
  std::int32_t NombreEntreesBases() const { return static_cast<std::int32_t>(Bases.size()); }
  // Every record change of the main base is journaled.
  virtual bool SansJournal() const { return false; }

  // Every base freed, from number 0 upwards, and the array emptied; then the root's end.
  void Terminer() override;

 protected:
  // Makes the base object of a number.
  virtual TNetBase* CreerBase(std::int32_t numero) = 0;

 private:
  void LibererBases();

  std::vector<TNetBase*> Bases;  // owned by the context
  std::unique_ptr<TContexteApplication> ContexteBases;
};

// The global forms over the current application.
TNetBase* NetBaseParNumero(std::int32_t numero);
[[nodiscard]] TPossede<TErreur> LibererNetBase(std::int32_t numero);
std::int32_t NumeroNetBase(const TNetBase* base);
bool NetBaseExiste(std::int32_t numero);

}  // namespace brevanor
