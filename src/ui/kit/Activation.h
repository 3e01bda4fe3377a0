#pragma once
// The activation transmitter: a container enabled or disabled passes the state on to every
// control inside it, descending through plain containers, and calls its activation handler
// when it becomes enabled.
#include <QWidget>
#include <functional>

namespace brevanor {

using TEvenementActivation = std::function<void(QWidget* Sender)>;

// A container that owns a transmitter. The notice is called by the kit's enabled-state setter
// (DefinirActivation) after the widget's own enabling; the container decides whether its
// transmitter takes over (the title bar always, panels when their management is on).
class IActivation {
 public:
  virtual ~IActivation() = default;
  virtual TEvenementActivation GetSurActivation() const = 0;
  virtual void SetSurActivation(TEvenementActivation gestionnaire) = 0;
  virtual void ActivationChangee(bool active) = 0;
};

// The kit's enabled-state setter for any control: sets the control's own state, then, on a
// container with a transmitter, gives it the notice.
void DefinirActivation(QWidget* controle, bool active);

class TBVTransmetteurActivation {
 public:
  explicit TBVTransmetteurActivation(QWidget* conteneur) : Conteneur(conteneur) {}
  ~TBVTransmetteurActivation() { Conteneur = nullptr; }
  TBVTransmetteurActivation(const TBVTransmetteurActivation&) = delete;
  TBVTransmetteurActivation& operator=(const TBVTransmetteurActivation&) = delete;

  TEvenementActivation GetSurActivation() const { return SurActivation; }
  void SetSurActivation(TEvenementActivation gestionnaire) { SurActivation = std::move(gestionnaire); }
  // Passes the state on to the children, calls the handler when enabled, repaints.
  void ActivationChangee(bool active);

 private:
  // Sets each child's own state (a child disabled before is enabled again); descends into
  // the children that are not containers with a transmitter of their own.
  static void Transmettre(QWidget* controle, bool active);
  QWidget* Conteneur;  // not owned
  TEvenementActivation SurActivation;
};

}  // namespace brevanor
