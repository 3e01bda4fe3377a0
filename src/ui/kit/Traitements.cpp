/*
 * Finds windows, controls, buttons, treatments and menu items by name, and runs queued procedures
 * later. AjouterInterfaceurClasse gives a window its own interfacer and registers the window in it
 * under a reserved name, which ComposantFiche reads back. A click procedure is stored on its menu
 * item, then run at once through ExecuterCommande or queued through DiffererCommande;
 * ExecuterTraitementDiffere later runs the head of that queue and removes it. The control, button
 * and menu tables hold QPointer, so a destroyed object is found as null although its entry
 * remains.
 */
#include "ui/kit/Traitements.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <exception>

#include "platform/Collation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr char NomComposantFiche[] = "ComposantFiche";

// Holds a menu item's click procedure as a child of the item.
class TClicMenu : public QObject {
 public:
  // As a child of the item, the procedure is destroyed with it; DefinirClicMenu finds it again by
  // the object name.
  TClicMenu(QAction* item, TProcedureNotification p) : QObject(item), Procedure(std::move(p)) {
    setObjectName(QStringLiteral("BVClicMenu"));
  }
  TProcedureNotification Procedure;
};

std::string NomComposant(const QObject* o) { return o ? o->objectName().toStdString() : std::string(); }

// An item is stored before those of its submenu. Unnamed items are left out but their submenus are
// still walked; of two items with the same name, the later one wins.
void EnregistrerActions(const QList<QAction*>& actions, std::map<std::string, QPointer<QAction>, TOrdreNomsInterfaceur>& menus) {
  for (QAction* a : actions) {
    const std::string nom = NomComposant(a);
    if (!nom.empty()) menus[nom] = a;
    if (a->menu()) EnregistrerActions(a->menu()->actions(), menus);
  }
}

}  // namespace

bool TOrdreNomsInterfaceur::operator()(const std::string& a, const std::string& b) const {
  return platform::ComparerNomsAscii(a, b) < 0;
}

TTraitementDiffere::TTraitementDiffere(QObject* sender, bool possedeSender, TProcedureNotification procedure)
    : TTraitement(std::move(procedure)), Sender(sender), PossedeSender(possedeSender) {}

TTraitementDiffere::~TTraitementDiffere() {
  // deleteLater waits for the event loop, so an owned sender outlives the code still running when
  // the treatment is removed.
  if (PossedeSender && Sender) Sender->deleteLater();
}

TTraitementDiffere* TListeTraitementDiffere::Traitement(int position) const {
  if (position < 0 || position >= Nombre()) return nullptr;
  return Elements[position].get();
}

bool TListeTraitementDiffere::Suivant(int& position, TTraitementDiffere*& traitement) const {
  // A position below -1 leaves both arguments as they were. Starting from -1 examines index 0
  // first.
  if (position < -1) return false;
  for (int i = position + 1; i < Nombre(); ++i)
    if (Elements[i]) {
      position = i;
      traitement = Elements[i].get();
      return true;
    }
  position = -1;
  traitement = nullptr;
  return false;
}

void TListeTraitementDiffere::Purger(int position, bool forcer) {
  // Forced removal takes the position literally: -1 empties the queue, a valid index erases that
  // item, anything else does nothing.
  if (forcer) {
    if (position == -1)
      Elements.clear();
    else if (position >= 0 && position < Nombre())
      Elements.erase(Elements.begin() + position);
    return;
  }
  if (position >= 0) {
    // Unforced removal erases the first present item at or after position. For position 0, p
    // starts at -1, Suivant looks from index 0 and sets p to the index to erase.
    int p = position - 1;
    TTraitementDiffere* t = nullptr;
    if (Suivant(p, t)) Elements.erase(Elements.begin() + p);
  } else {
    Elements.clear();
  }
}

TInterfaceurDeFiche::TInterfaceurDeFiche() = default;
TInterfaceurDeFiche::~TInterfaceurDeFiche() = default;

void TInterfaceurDeFiche::EnregistrerBouton(TBVFlatBoutonImage* bouton) {
  const std::string nom = NomComposant(bouton);
  if (!nom.empty()) Boutons[nom] = bouton;
}

void TInterfaceurDeFiche::EnregistrerControle(QObject* controle, const std::string& nom) {
  const std::string n = nom.empty() ? NomComposant(controle) : nom;
  if (!n.empty()) Controles[n] = controle;
}

void TInterfaceurDeFiche::RetirerControle(QObject* controle, const std::string& nom) {
  // The entry is matched by name alone; the object is neither compared nor destroyed.
  Controles.erase(nom.empty() ? NomComposant(controle) : nom);
}

void TInterfaceurDeFiche::EnregistrerTraitement(const std::string& nom, TProcedureNotification procedure) {
  Traitements[nom] = std::make_unique<TTraitement>(std::move(procedure));
}

void TInterfaceurDeFiche::ExecuterTraitement(const std::string& nom, QObject* controle, bool libererControle) {
  // The destructor frees the control on every way out, including an exception from the treatment.
  struct TLiberation {
    QObject* Controle;
    bool Liberer;
    ~TLiberation() {
      if (Liberer && Controle) Controle->deleteLater();
    }
  } liberation{controle, libererControle};
  const auto it = Traitements.find(nom);
  // Calling an empty std::function throws, so an empty procedure is treated like an unknown name.
  if (it != Traitements.end() && it->second->Procedure) it->second->Executer(controle);
}

TBVFlatBoutonImage* TInterfaceurDeFiche::Bouton(const std::string& nom) const {
  const auto it = Boutons.find(nom);
  return it != Boutons.end() ? it->second.data() : nullptr;
}

QObject* TInterfaceurDeFiche::Controle(const std::string& nom) const {
  const auto it = Controles.find(nom);
  return it != Controles.end() ? it->second.data() : nullptr;
}

TProprietes* TInterfaceurDeFiche::Proprietes() {
  if (!Sac) {
    try {
      // Created at the first request. On failure Sac stays empty, so the next call tries again;
      // callers must expect null.
      Sac = CreerPossede<TProprietes>();
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  return Sac.get();
}

QWidget* TInterfaceurDeFiche::ComposantFiche() const { return qobject_cast<QWidget*>(Controle(NomComposantFiche)); }

void DefinirClicMenu(QAction* item, TProcedureNotification procedure) {
  // The old click goes first so that an item carries at most one; an empty procedure therefore
  // just removes it. The item must not be null.
  delete item->findChild<TClicMenu*>(QStringLiteral("BVClicMenu"), Qt::FindDirectChildrenOnly);
  if (procedure) new TClicMenu(item, std::move(procedure));
}

TProcedureNotification ClicMenu(QAction* item) {
  if (!item) return {};
  // The procedure is returned as a copy, so it can finish even if it replaces the item's click or
  // destroys the item.
  for (QObject* o : item->children())
    if (auto* c = dynamic_cast<TClicMenu*>(o)) return c->Procedure;
  return {};
}

TInterfaceurPrincipal::TInterfaceurPrincipal() = default;
TInterfaceurPrincipal::~TInterfaceurPrincipal() = default;

void TInterfaceurPrincipal::EnregistrerMenu(QMenuBar* menu) {
  if (menu) EnregistrerActions(menu->actions(), Menus);
}

QAction* TInterfaceurPrincipal::MenuItem(const std::string& nom) const {
  const auto it = Menus.find(nom);
  return it != Menus.end() ? it->second.data() : nullptr;
}

TInterfaceurDeFiche* TInterfaceurPrincipal::AjouterInterfaceur(QWidget* fiche, const std::string& nom) {
  return AjouterInterfaceurClasse(fiche, nom, [] { return std::make_unique<TInterfaceurDeFiche>(); });
}

TInterfaceurDeFiche* TInterfaceurPrincipal::AjouterInterfaceurClasse(QWidget* fiche, const std::string& nom,
                                                                     const TFabriqueInterfaceur& classe) {
  // The factory must not return null, as the result is used right away. It runs before the table
  // changes, so if it throws, an interfacer already stored under this name stays; otherwise that
  // one is destroyed and pointers to it become invalid.
  std::unique_ptr<TInterfaceurDeFiche> nouveau = classe();
  TInterfaceurDeFiche* i = nouveau.get();
  Interfaceurs[nom] = std::move(nouveau);
  i->EnregistrerControle(fiche, NomComposantFiche);
  return i;
}

TInterfaceurDeFiche* TInterfaceurPrincipal::Interfaceur(const std::string& nom) const {
  const auto it = Interfaceurs.find(nom);
  return it != Interfaceurs.end() ? it->second.get() : nullptr;
}

void TInterfaceurPrincipal::RetirerInterfaceur(const std::string& nom) { Interfaceurs.erase(nom); }

bool TInterfaceurPrincipal::ExecuterCommande(const std::string& nom, QObject* sender) {
  // False means that there is no click procedure or that it raised a std::exception, so the
  // command may have run in part.
  try {
    QAction* item = MenuItem(nom);
    const TProcedureNotification clic = ClicMenu(item);
    if (!clic) return false;
    clic(sender ? sender : item);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TInterfaceurPrincipal::DiffererCommande(const std::string& nom, QObject* sender) {
  QAction* item = MenuItem(nom);
  TProcedureNotification clic = ClicMenu(item);
  if (!clic) return false;
  // The sender is passed as not owned, so the queue never frees the menu item or the caller's
  // object.
  return DiffererTraitement(sender ? sender : item, false, std::move(clic));
}

bool TInterfaceurPrincipal::DiffererTraitement(QObject* sender, bool possedeSender, TProcedureNotification procedure) {
  // Empty procedures are refused here because TTraitementDiffere::Executer calls its procedure
  // without testing it.
  if (!procedure) return false;
  try {
    File.Ajouter(std::make_unique<TTraitementDiffere>(sender, possedeSender, std::move(procedure)));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TTraitementDiffere* TInterfaceurPrincipal::PremierTraitement() const {
  int p = -1;
  TTraitementDiffere* t = nullptr;
  return File.Suivant(p, t) ? t : nullptr;
}

TInterfaceurPrincipal* InterfaceurPrincipal() {
  TContexteKit* k = ContexteKit();
  if (!k) return nullptr;
  if (!k->InterfaceurPrincipal) k->InterfaceurPrincipal = std::make_shared<TInterfaceurPrincipal>();
  return k->InterfaceurPrincipal.get();
}

bool ExecuterTraitementDiffere() {
  TInterfaceurPrincipal* principal = InterfaceurPrincipal();
  if (!principal || TesterSaisieEnCours()) return false;
  TTraitementDiffere* t = principal->PremierTraitement();
  // A treatment can start a nested event loop and so another refresh pass. It is still at the head
  // then, with EnCours set, and the nested call returns false instead of running it twice.
  if (!t || t->EnCours) return false;
  // Removes the head after the run. Treatments queued meanwhile go behind it, so the search from
  // index 0 still meets the one that ran.
  struct TFin {
    TInterfaceurPrincipal* Principal;
    ~TFin() { Principal->PurgerTraitements(false); }
  } fin{principal};
  t->EnCours = true;
  ProtegerGestionnaire([t] { t->Executer(); });
  return true;
}

}  // namespace brevanor
