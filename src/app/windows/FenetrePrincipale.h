#pragma once
// The base of the program's main window: it becomes the application's main form, follows the
// events of the main base, runs a menu's update just before that menu drops down, and
// declares the operations that the shell calls on the main window. The product's main window
// (its tool buttons, work groups, period bar and home screen) derives from it.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/services/ObjetEvent.h"

class QMenu;

namespace brevanor {

class TBVChoixPeriodes;
class TNetBase;

class TFenetrePrincipale : public QMainWindow {
 public:
  // Becomes the main form of the application's framework (when it is the Qt one) before the
  // window is built; its subscriber is made.
  explicit TFenetrePrincipale(QWidget* owner = nullptr);
  // The menu updates dropped, the application's main form cleared, the subscriber freed.
  ~TFenetrePrincipale() override;

  // Title and state of the window.
  virtual void MettreAJourTitre() = 0;
  // The idle work of the window (the application's chained idle handler).
  virtual void TraiterInactivite() = 0;
  virtual int EtatMenus() = 0;
  // Enables or disables the main menu.
  virtual void ActiverMenus() = 0;
  virtual void ChangerPeriode(TBVChoixPeriodes* choix, bool disposer, bool rafraichir) {
    (void)choix, (void)disposer, (void)rafraichir;
  }
  virtual TBVChoixPeriodes* ChoixPeriodes() const { return nullptr; }
  // After each save of the base, and before the current base is closed.
  virtual void ApresEnregistrement() {}
  virtual void AvantFermetureBase() {}
  // Saves the current base through the main menu form.
  virtual bool EnregistrerBaseCourante(bool ficheGlobale) = 0;
  // The home screen.
  virtual void CacherAccueil() {}
  virtual void AfficherAccueil() {}
  virtual void InformerAccueil(int valeur) { (void)valeur; }
  virtual void OublierAccueil() {}
  virtual void DonnerFocus();
  virtual void RafraichirGroupesDeTravail() {}
  virtual void ActualiserEtat() {}
  // The base's features changed: the work groups and buttons they allow are shown or hidden.
  virtual void SuivreFonctionnalites() { ActualiserEtat(); }
  // The base object of number 0 made; the load state of the main base changed; a base freed.
  virtual void SurNouvelleBase(TNetBase* base) { (void)base; }
  virtual void SurEtatChargementBase() {}
  virtual void SurBaseLiberee(TNetBase* base) { (void)base; }
  // The work session opened or closed, and the base's file name changed: the title follows.
  virtual void SurSessionDeTravail() { MettreAJourTitre(); }
  virtual void SurEvenementBase() { MettreAJourTitre(); }
  virtual void SurTacheSauvegarde() {}
  virtual void SurTacheArchivage() {}
  virtual bool OuvrirBase(const std::string& nom, bool enregistrerApres) = 0;

  // Only for the base of the current number 0: the subscriber follows its load-state event,
  // its work-session event, the change of its file name and its freed-base event.
  void SuivreBase(TNetBase* base);
  // The update run when the menu is about to drop down (only while the current base number is
  // 0); an update already kept for that menu is replaced.
  void EnregistrerMiseAJourMenu(QMenu* menu, std::function<void()> miseAJour);

  // The screen uses normal fonts (the kit fixes 96 DPI: always true).
  bool PolicesNormales() const { return PolicesNormalesEcran; }

 protected:
  bool PolicesNormalesEcran = true;

 private:
  class TAbonneFenetre;
  void MenuVaSOuvrir(QMenu* menu);

  TPossede<TAbonneFenetre> Abonne;
  std::map<QMenu*, std::function<void()>> MisesAJourMenus;
};

// The main window of the current application as the base class (nil when there is none or it
// is another kind of window).
TFenetrePrincipale* FenetrePrincipaleProgramme();

}  // namespace brevanor
