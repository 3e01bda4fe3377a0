#include "app/windows/CadreQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"

namespace brevanor {

TCadreQt::TCadreQt()
    : Boucle(std::make_unique<QEventLoop>()), Relais(std::make_unique<QObject>()),
      Repartiteur(QAbstractEventDispatcher::instance()) {
  if (Repartiteur)
    QObject::connect(Repartiteur.data(), &QAbstractEventDispatcher::aboutToBlock, Relais.get(), [this] {
      // Only the wait of our own turn is idle time: a modal window's loop is not.
      if (!EnAttente) return;
      EnAttente = false;
      ++NombreInactivites;
      if (Inactivite) ProtegerGestionnaire(Inactivite);
    });
}

TCadreQt::~TCadreQt() { Liberer(); }

void TCadreQt::DemanderTerminaison() {
  Terminaison.store(true, std::memory_order_release);
  if (Repartiteur) Repartiteur->wakeUp();  // safe from any thread
}

void TCadreQt::DefinirGestionnaireInactivite(std::function<void()> gestionnaire) { Inactivite = std::move(gestionnaire); }

void TCadreQt::TraiterUnMessage() {
  if (QCoreApplication::instance() == nullptr) {
    DemanderTerminaison();
    return;
  }
  if (!Vide) {
    // What is pending is handled; the turn that finds nothing leaves the queue empty to the
    // loop, whose idle pass runs before the wait.
    Vide = !Boucle->processEvents(QEventLoop::AllEvents);
    LibererDifferes();
    return;
  }
  // The idle pass of the empty queue has run: wait for the next event (what that pass posted
  // comes at once, without a wait).
  Vide = false;
  if (DoitTerminer()) return;
  EnAttente = true;
  Boucle->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  EnAttente = false;
  LibererDifferes();
}

void TCadreQt::LibererDifferes() {
  // Objects given to deleteLater outside any event handler: Qt frees them only in a loop
  // run by exec, which this one is not.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* TCadreQt::CreerFiche(const std::string& classe) {
  QWidget* fiche = ConstruireFiche(classe);
  Adopter(fiche);
  return fiche;
}

void TCadreQt::Adopter(QWidget* fiche) {
  if (fiche == nullptr) return;
  Fiches.emplace_back(fiche);
  if (!Principale) Principale = fiche;
}

void TCadreQt::Liberer() {
  while (!Fiches.empty()) {
    QPointer<QWidget> fiche = Fiches.back();
    Fiches.pop_back();
    delete fiche.data();
  }
}

void TCadreQt::MontrerFichePrincipale() {
  if (!Principale || !MontrerPrincipale) return;
  if (PrincipaleMinimisee)
    Principale->showMinimized();
  else
    Principale->show();
}

void TCadreQt::SignalerException(std::exception_ptr exception) {
  ProtegerGestionnaire([&] { std::rethrow_exception(exception); });
}

}  // namespace brevanor
