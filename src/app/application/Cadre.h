#pragma once
// The framework of the application object: what the message loop asks of the windowing
// system (the terminate flag, one message handled, whether the queue is empty, the idle
// event, the main form shown). The windows' framework is on Qt (app/windows/CadreQt.h);
// the one here serves a program without windows and the tests.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace brevanor {

class ICadreApplication {
 public:
  virtual ~ICadreApplication() = default;
  // The terminate flag: once set, the message loop ends after its turn.
  virtual bool DoitTerminer() const = 0;
  // Sets the flag and wakes a waiting loop; safe from any thread.
  virtual void DemanderTerminaison() = 0;
  // Handles one message; when there is none, runs the idle event, then waits for the next
  // message or the terminate flag.
  virtual void TraiterUnMessage() = 0;
  // Nothing is waiting to be handled.
  virtual bool FileVide() const = 0;
  // The handler of the idle event; empty: none.
  virtual void DefinirGestionnaireInactivite(std::function<void()> gestionnaire) = 0;
  // The start and the end of the framework application: the end frees every form it owns.
  virtual void Initialiser() = 0;
  virtual void Liberer() = 0;
  // Shows the main form when there is one and it is to be shown.
  virtual void MontrerFichePrincipale() = 0;
  // The handler of an exception that left one turn of the loop.
  virtual void SignalerException(std::exception_ptr exception) = 0;
};

// A framework without windows: messages are procedures posted from any thread.
class TCadreSansFenetre : public ICadreApplication {
 public:
  bool DoitTerminer() const override;
  void DemanderTerminaison() override;
  void TraiterUnMessage() override;
  bool FileVide() const override;
  void DefinirGestionnaireInactivite(std::function<void()> gestionnaire) override;
  void Initialiser() override {}
  void Liberer() override {}
  void MontrerFichePrincipale() override {}
  // Writes the exception's text to the standard error.
  void SignalerException(std::exception_ptr exception) override;

  // Queues a message; safe from any thread.
  void Poster(std::function<void()> message);

 private:
  mutable std::mutex Verrou;
  std::condition_variable Reveil;
  std::deque<std::function<void()>> Messages;
  bool Terminaison = false;
  std::function<void()> Inactivite;
};

}  // namespace brevanor
