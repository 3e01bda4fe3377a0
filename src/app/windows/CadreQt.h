#pragma once
// The framework of the application on Qt: our own loop over QEventLoop::processEvents. A turn
// handles what is pending; a turn that found nothing tells the loop its queue is empty (the
// loop then runs its idle pass), and the next turn waits for the next event, the idle event
// running when the dispatcher is about to block (QAbstractEventDispatcher::aboutToBlock),
// never in a busy loop. The forms it makes are its own: the first is the main form, and its end
// frees them all.
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/application/Cadre.h"

class QAbstractEventDispatcher;
class QEventLoop;
class QObject;

namespace brevanor {

class TCadreQt : public ICadreApplication {
 public:
  // Made on the thread of the QApplication.
  TCadreQt();
  ~TCadreQt() override;

  bool DoitTerminer() const override { return Terminaison.load(std::memory_order_acquire); }
  void DemanderTerminaison() override;
  void TraiterUnMessage() override;
  // The last turn found nothing to handle.
  bool FileVide() const override { return Vide; }
  void DefinirGestionnaireInactivite(std::function<void()> gestionnaire) override;
  void Initialiser() override {}
  // Frees every form made here, last made first.
  void Liberer() override;
  // Shows the main form (minimised when asked), when there is one and it is to be shown.
  void MontrerFichePrincipale() override;
  // Goes to the kit context's exception handler.
  void SignalerException(std::exception_ptr exception) override;

  // A new form of the class registered under that name, owned here; the first one made is
  // the main form.
  QWidget* CreerFiche(const std::string& classe);
  // A form made elsewhere, owned here from now on.
  void Adopter(QWidget* fiche);
  QWidget* FichePrincipale() const { return Principale.data(); }
  void DefinirFichePrincipale(QWidget* fiche) { Principale = fiche; }
  bool MontrerPrincipale = true;
  bool PrincipaleMinimisee = false;
  // The idle events run so far (the tests read it).
  int Inactivites() const { return NombreInactivites; }

 private:
  static void LibererDifferes();

  std::atomic<bool> Terminaison{false};
  bool Vide = false;
  bool EnAttente = false;
  int NombreInactivites = 0;
  std::function<void()> Inactivite;
  std::unique_ptr<QEventLoop> Boucle;
  std::unique_ptr<QObject> Relais;  // the receiver of aboutToBlock
  QPointer<QAbstractEventDispatcher> Repartiteur;
  QPointer<QWidget> Principale;
  std::vector<QPointer<QWidget>> Fiches;
};

}  // namespace brevanor
