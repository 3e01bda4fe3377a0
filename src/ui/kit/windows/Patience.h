#pragma once
// Long work on the user-interface thread: the waiting entry points with their hooks and the
// default waiting window, the message pumping between two hooks, and the single-instance check.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace brevanor {

class TGraphicPanel;
class TZoKPanel;

// The work run under a waiting window: a procedure, or a method already bound to its object.
using TTravail = std::function<void()>;
using TCrochetExecuterAvecPatience = std::function<void(const QString& texte, const TTravail& travail)>;
// Empty until the first call, which stores the default there; the application replaces them.
extern TCrochetExecuterAvecPatience CrochetExecuterAvecPatience;
extern TCrochetExecuterAvecPatience CrochetExecuterAvecPatienceParam;
void ExecuterAvecPatience(const QString& texte, const TTravail& travail);
void ExecuterAvecPatienceParam(const QString& texte, const TTravail& methode);
// The default procedure of both hooks: the small window below while the work runs.
void ExecuterAvecPatienceParDefaut(const QString& texte, const TTravail& travail);

// Around the processing of pending messages; empty: skipped.
extern std::function<void()> CrochetAvantTraiterMessages;
extern std::function<void()> CrochetApresTraiterMessages;
// The before-hook, the application's pending events, then the after-hook in every case.
void TraiterMessagesEnAttente();

// Keeps the other top-level windows disabled while a waiting window shows, and enables them
// again when it hides or goes, giving the activation and the focus back to the window and the
// control that had them.
class TDesactivationFenetres {
 public:
  explicit TDesactivationFenetres(QWidget* fenetre) : Fenetre(fenetre) {}
  ~TDesactivationFenetres() { Reactiver(); }
  TDesactivationFenetres(const TDesactivationFenetres&) = delete;
  TDesactivationFenetres& operator=(const TDesactivationFenetres&) = delete;
  void Desactiver();
  void Reactiver();
  const std::vector<QWidget*>& Desactivees() const { return Liste; }

 private:
  QWidget* Fenetre;  // not owned
  std::vector<QWidget*> Liste;
  QPointer<QWidget> Active, Focus;
};

// The default waiting window: a white raised panel with a picture above a navy text line.
class TPatienter : public QWidget {
 public:
  TPatienter(QWidget* owner, const QString& texte);
  ~TPatienter() override;
  TZoKPanel* Panel1 = nullptr;
  QWidget* Image1 = nullptr;
  TGraphicPanel* Texte = nullptr;
  const std::vector<QWidget*>& FenetresDesactivees() const { return Desactivation.Desactivees(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  TDesactivationFenetres Desactivation;
};

// True when another instance of the program runs for this user: the lock is held, and the
// first instance was asked to restore and raise its main window. Otherwise this instance
// takes the lock and listens for later starts until LibererInstanceUnique. Empty names stand
// for the application's name and "TApplication".
[[nodiscard]] bool VerifierInstanceUnique(const QString& nomSemaphore = {}, const QString& nomClasse = {});
void LibererInstanceUnique();
// The window a later start raises: the top-level window whose object name is the class
// given, else the first visible top-level window. Replaceable.
extern std::function<QWidget*(const QString& nomClasse)> FenetrePrincipaleInstance;

}  // namespace brevanor
