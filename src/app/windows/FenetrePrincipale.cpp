// The base of the program's main window.
#include "app/windows/FenetrePrincipale.h"

#include <QMenu>
#include <array>
#include <vector>

#include "app/application/BasesVedaderir.h"
#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/CadreQt.h"
#include "app/windows/FicheMenus.h"
#include "netbase/NetBase.h"
#include "netbase/SessionTravail.h"

namespace brevanor {

namespace {

// Gives null both when no application exists and when the existing one is not the graphical kind,
// so callers need a single test.
TApplicationClientServeurGraphique* ApplicationGraphiqueExistante() {
  return dynamic_cast<TApplicationClientServeurGraphique*>(ApplicationExistante());
}

// Falls back to 0 without a graphical application, so the tests for base 0 in SuivreBase and
// MenuVaSOuvrir then pass.
int NumeroBaseCouranteFenetre() {
  TApplicationClientServeurGraphique* application = ApplicationGraphiqueExistante();
  return application != nullptr ? application->NumeroBaseCourante() : 0;
}

}  // namespace

// The window's subscriber: each notification calls the window's matching operation.
class TFenetrePrincipale::TAbonneFenetre : public TObjetAbonne {
 public:
  explicit TAbonneFenetre(TFenetrePrincipale& fenetre) : TObjetAbonne(nullptr, false), Fenetre(fenetre) {}
  ~TAbonneFenetre() override { ToutQuitter(); }

  // Subscribes to the base and, when it has one, to its session's publisher, then records the pair
  // so that Quitter can undo both. The base must not be null: SuivreBase filters that out.
  void Suivre(TNetBase* base) {
    const TEvenementsBaseZOK& evenements = EvenementsBaseZOK();
    const std::array<TypeEventId, 3> deLaBase{evenements.EtatChargement, EvenementsNetBase().NomFichierChange,
                                              evenements.BaseLiberee};
    SAbonner(base, deLaBase);
    const std::array<TypeEventId, 1> deLaSession{TNetSessionDeTravail::EvtSessionDeTravail()};
    TObjetAbonnant* session = base->Session() != nullptr ? base->Session()->Editeur() : nullptr;
    if (session != nullptr) SAbonner(session, deLaSession);
    Suivies.push_back({base, session});
  }

  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override {
    (void)editeur;
    const TEvenementsBaseZOK& evenements = EvenementsBaseZOK();
    if (evenement == evenements.EtatChargement) {
      Fenetre.SurEtatChargementBase();
    } else if (evenement == evenements.BaseLiberee) {
      // The freed base comes from the notification's object, not its sender. Its subscriptions are
      // dropped before the window is told, so the window's handler runs with the base no longer
      // followed.
      auto* base = dynamic_cast<TNetBase*>(objet);
      Quitter(base);
      Fenetre.SurBaseLiberee(base);
    } else if (evenement == TNetSessionDeTravail::EvtSessionDeTravail()) {
      Fenetre.SurSessionDeTravail();
    } else if (evenement == EvenementsNetBase().NomFichierChange) {
      Fenetre.SurEvenementBase();
    }
    return true;
  }

 private:
  // Session keeps the publisher found when following began, null if there was none, so leaving
  // does not have to ask the base for it again.
  struct TSuivie {
    TNetBase* Base;
    TObjetAbonnant* Session;
  };
  // Removes every entry for this base, so a base followed twice is left completely. A base that is
  // not in the list changes nothing.
  void Quitter(TNetBase* base) {
    for (auto it = Suivies.begin(); it != Suivies.end();) {
      if (it->Base == base) {
        if (it->Session != nullptr) SeDesabonner(it->Session);
        SeDesabonner(it->Base);
        // erase returns the next entry, so the iterator advances only in the other branch.
        it = Suivies.erase(it);
      } else {
        ++it;
      }
    }
  }
  void ToutQuitter() {
    while (!Suivies.empty()) Quitter(Suivies.front().Base);
  }

  TFenetrePrincipale& Fenetre;
  std::vector<TSuivie> Suivies;
};

TFenetrePrincipale::TFenetrePrincipale(QWidget* owner) : QMainWindow(owner) {
  if (TApplicationClientServeurGraphique* application = ApplicationGraphiqueExistante()) {
    if (TCadreQt* cadre = application->CadreQt()) cadre->DefinirFichePrincipale(this);
  }
  Abonne = CreerPossede<TAbonneFenetre>(*this);
}

TFenetrePrincipale::~TFenetrePrincipale() {
  MisesAJourMenus.clear();
  if (TApplicationClientServeurGraphique* application = ApplicationGraphiqueExistante()) {
    TCadreQt* cadre = application->CadreQt();
    // Clears the frame's main form only if it is still this window; another window registered
    // since then keeps its place.
    if (cadre != nullptr && cadre->FichePrincipale() == this) cadre->DefinirFichePrincipale(nullptr);
  }
  // Ends the subscriptions here, while the window's own members still exist, since the subscriber
  // holds a reference to the window.
  Abonne.reset();
}

void TFenetrePrincipale::DonnerFocus() { setFocus(); }

void TFenetrePrincipale::SuivreBase(TNetBase* base) {
  // Bases are followed only while the current base number is 0; with number 2, for example, the
  // call does nothing.
  if (base == nullptr || NumeroBaseCouranteFenetre() != 0) return;
  Abonne->Suivre(base);
}

void TFenetrePrincipale::EnregistrerMiseAJourMenu(QMenu* menu, std::function<void()> miseAJour) {
  if (menu == nullptr) return;
  // Tested before the assignment below, which creates the entry. Registering a menu again
  // therefore replaces its function without connecting the signals twice, and one opening runs one
  // update.
  const bool nouveau = MisesAJourMenus.find(menu) == MisesAJourMenus.end();
  MisesAJourMenus[menu] = std::move(miseAJour);
  if (nouveau) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuVaSOuvrir(menu); });
    // The pointer serves only as a map key here; the dying menu is not accessed.
    connect(menu, &QObject::destroyed, this, [this, menu] { MisesAJourMenus.erase(menu); });
  }
}

void TFenetrePrincipale::MenuVaSOuvrir(QMenu* menu) {
  if (NumeroBaseCouranteFenetre() != 0) return;
  auto it = MisesAJourMenus.find(menu);
  // An empty function may be registered, so it is tested before the call.
  if (it != MisesAJourMenus.end() && it->second) it->second();
}

namespace {
IFicheMenus* FicheMenusCourante = nullptr;
}  // namespace

IFicheMenus* FicheMenusProgramme() { return FicheMenusCourante; }
void DefinirFicheMenusProgramme(IFicheMenus* fiche) { FicheMenusCourante = fiche; }

// Null without a graphical application, or when its main window is not of this class.
TFenetrePrincipale* FenetrePrincipaleProgramme() {
  TApplicationClientServeurGraphique* application = ApplicationGraphiqueExistante();
  return application != nullptr ? dynamic_cast<TFenetrePrincipale*>(application->FenetrePrincipale()) : nullptr;
}

}  // namespace brevanor
