/*
 * Holds two separate kinds of tree. TDelegueNoeud gives a host object a place in a tree of
 * interfaces: the child's parent link and the parent's array are kept in step by SetParent,
 * AjouterFils and RetirerFils, which call one another until both sides agree. TArbre owns its
 * children through a list and has a plain pointer back to its parent; Ajouter and Retirer change
 * both together, and Ecrire and Lire pass the whole subtree through a formatter. TArbreTemporaire
 * also moves a node to and from the collector as it loses or gains a parent.
 */
#include "core/services/Arbre.h"

#include "containers/ArrayOfObject.h"
#include "core/services/RamasseMiettes.h"
#include "platform/Conversion.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTableauNoeudsFils, TArrayOfIInterface)
BV_DEFINIR_CLASSE(TDelegueNoeud, TObjetInterfacable, INoeud)
BV_DEFINIR_CLASSE(TArbre, TCustomSerializable, ITracable)
BV_DEFINIR_CLASSE(TArbreTemporaire, TArbre, ITemporaire)

namespace {

TArrayOfIInterface* NouveauTableau() {
  auto* t = Creer<TArrayOfIInterface>(32, true, false, false);
  t->RendreTemporaire();
  return t;
}

// Adding and removing both use this conversion, so RetirerFils looks for the same pointer that
// AjouterFils stored.
TRef<IInterface> EnElement(INoeud* n) { return TRef<IInterface>(static_cast<IInterface*>(n)); }

// Walks depth first, each child before its own descendants, and leaves out n itself. With children
// A and B, and A1 under A, the result is A, A1, B.
void AjouterDescendants(INoeud* n, TArrayOfIInterface* r) {
  for (std::int32_t i = 0; i < n->NombreFils(); ++i) {
    INoeud* f = n->GetFils(i);
    r->Ajouter(EnElement(f));
    AjouterDescendants(f, r);
  }
}

// A node without children counts as its own leaf, so Feuilles on a lone node answers that node and
// not an empty array.
void AjouterFeuilles(INoeud* n, TArrayOfIInterface* r) {
  if (n->NombreFils() == 0) {
    r->Ajouter(EnElement(n));
    return;
  }
  for (std::int32_t i = 0; i < n->NombreFils(); ++i) AjouterFeuilles(n->GetFils(i), r);
}

}  // namespace

INoeud* NoeudDe(const TRef<IInterface>& element) {
  TObjetInterfacable* o = ObjetDe(element.Get());
  return o != nullptr ? o->Comme<INoeud>() : nullptr;
}

// ---------------------------------------------------------------------------
// TTableauNoeudsFils

void TTableauNoeudsFils::AvantDestruction() {
  TArrayOfIInterface::AvantDestruction();
  // Children are detached, not destroyed.
  while (NombreElements() > 0) {
    // The reference keeps the child alive once the array has let go of it. Position 0 is taken
    // each time because the array shrinks.
    TRef<IInterface> premier = ElementDeRang(0);
    // Removed before the parent is cleared, so the loop moves on even when the element is no node.
    SupprimerEnPosition(0, false);
    if (INoeud* n = NoeudDe(premier)) n->SetParent(nullptr);
  }
}

// ---------------------------------------------------------------------------
// TDelegueNoeud

void TDelegueNoeud::SetParent(INoeud* parent) {
  // Parent changes before the old parent is told. RetirerFils then sees that the child no longer
  // points to it and does not call SetParent back, which is what ends the exchange.
  if (parent != Parent.Get()) {
    TRef<INoeud> ancien = Parent;
    Parent = parent;
    if (ancien) ancien->RetirerFils(Soi());
  }
  // Parent already has its new value here, so AjouterFils takes its storing branch instead of
  // calling SetParent again.
  if (parent != nullptr) parent->AjouterFils(Soi());
}

void TDelegueNoeud::AjouterFils(INoeud* fils) {
  if (fils == nullptr) return;
  // Only a child that already names this node as parent is stored. Any other child goes through
  // SetParent, which leaves its old parent first and then comes back here to be stored.
  if (fils->GetParent() == Soi()) {
    if (FilsNoeud == nullptr) {
      FilsNoeud = Creer<TTableauNoeudsFils>();
      FilsNoeud->RendreTemporaire();
    }
    FilsNoeud->Ajouter(EnElement(fils));
  } else {
    fils->SetParent(Soi());
  }
}

void TDelegueNoeud::RetirerFils(INoeud* fils) {
  if (fils == nullptr) return;
  if (FilsNoeud != nullptr) {
    // Reached from SetParent, or directly by a caller. In the direct case the child still names
    // this node, and the last line clears that link; the nested call it causes finds the parent
    // already null and stops.
    FilsNoeud->Supprimer(EnElement(fils));
    if (FilsNoeud->NombreElements() == 0) {
      TTableauNoeudsFils* tableau = FilsNoeud;
      // The field is cleared before Free, so calls made during the destruction find no array. A
      // node whose last child has left is back to having none, which NombreFils counts as 0.
      FilsNoeud = nullptr;
      // An array that is being destroyed is only forgotten.
      if (!tableau->GetEnDestruction()) tableau->Free();
    }
  }
  if (fils->GetParent() == Soi()) fils->SetParent(nullptr);
}

std::int32_t TDelegueNoeud::NombreFils() { return FilsNoeud != nullptr ? FilsNoeud->NombreElements() : 0; }

INoeud* TDelegueNoeud::GetFils(std::int32_t position) {
  if (FilsNoeud == nullptr || position < 0 || position >= FilsNoeud->NombreElements()) return nullptr;
  return NoeudDe(FilsNoeud->ElementDeRang(position));
}

TArrayOfIInterface* TDelegueNoeud::Ascendants() {
  TArrayOfIInterface* r = NouveauTableau();
  // Nearest parent first, root last, the node itself left out; a root answers an empty array.
  for (INoeud* p = Parent.Get(); p != nullptr; p = p->GetParent()) r->Ajouter(EnElement(p));
  return r;
}

INoeud* TDelegueNoeud::Racine() {
  INoeud* n = Soi();
  while (n->GetParent() != nullptr) n = n->GetParent();
  return n;
}

TArrayOfIInterface* TDelegueNoeud::Fils() {
  TArrayOfIInterface* r = NouveauTableau();
  // The result is a new array, so a caller can detach children while going through it.
  for (std::int32_t i = 0; i < NombreFils(); ++i) r->Ajouter(EnElement(GetFils(i)));
  return r;
}

TArrayOfIInterface* TDelegueNoeud::Descendants() {
  TArrayOfIInterface* r = NouveauTableau();
  AjouterDescendants(Soi(), r);
  return r;
}

TArrayOfIInterface* TDelegueNoeud::Feuilles() {
  TArrayOfIInterface* r = NouveauTableau();
  AjouterFeuilles(Soi(), r);
  return r;
}

void TDelegueNoeud::AvantDestruction() {
  // Hold the host while the node is detached.
  TRef<IInterface> hote(GetControleur());
  // Leaves the parent while this node can still answer GetParent and be found in the parent's
  // array.
  SetParent(nullptr);
  if (FilsNoeud != nullptr) {
    TTableauNoeudsFils* tableau = FilsNoeud;
    tableau->Free();  // detaches the children, which forget the array through RetirerFils
    FilsNoeud = nullptr;
  }
  TObjetInterfacable::AvantDestruction();
  // The host is let go only after the base teardown has finished.
  hote = nullptr;
}

// ---------------------------------------------------------------------------
// TArbre

void TArbre::Construire() {
  TCustomSerializable::Construire();
  Enfants.reset(Creer<TListeObjetsInterfacable>(true, nullptr));
}

void TArbre::AvantDestruction() {
  // A node freed on its own leaves its parent, so that the parent does not free it again;
  // a node freed by its parent's destruction finds the parent already being destroyed.
  if (Parent != nullptr && !Parent->GetEnDestruction() && Parent->Enfants != nullptr)
    Parent->Enfants->Extraire(this);
  Parent = nullptr;
  TCustomSerializable::AvantDestruction();
}

TArbre::~TArbre() { Enfants.reset(); }  // the children see no list while they go

// Null, the node itself and a node that is already a child are refused with -1 and nothing
// changes.
std::int32_t TArbre::Ajouter(TArbre* enfant) {
  if (enfant == nullptr || enfant == this || enfant->Parent == this) return -1;
  // Without this step the move would close a loop. With R above A above B, B.Ajouter(A) takes B
  // out of A, puts B under R, then moves A under B: R, B, A. If A was the root, B becomes the
  // root.
  if (enfant->Contient(this)) {
    // The ancestor moves under this node: this node first takes its place.
    TArbre* parentEnfant = enfant->Parent;
    if (Parent != nullptr) Parent->Retirer(this);
    if (parentEnfant != nullptr) parentEnfant->Ajouter(this);
  }
  // The old list must give the child up before the new one takes it, or two lists would own it.
  if (enfant->Parent != nullptr) enfant->Parent->Retirer(enfant);
  // SetParent only records the link here; the list is filled separately below, so calling it alone
  // leaves the two out of step.
  enfant->SetParent(this);
  if (Enfants == nullptr) Enfants.reset(Creer<TListeObjetsInterfacable>(true, nullptr));
  return Enfants->Ajouter(enfant);
}

bool TArbre::Retirer(TArbre* noeud) {
  // The search covers the whole subtree, so a grandchild is taken out of its own parent, not out
  // of this node. A root passed to itself answers true with nothing changed; null answers false.
  if (!Contient(noeud)) return false;
  if (noeud->Parent != nullptr) {
    noeud->Parent->Enfants->Extraire(noeud);
    noeud->SetParent(nullptr);
  }
  return true;
}

bool TArbre::Contient(TArbre* noeud) {
  if (noeud == nullptr) return false;
  // A node contains itself, which Ajouter and Retirer both rely on.
  if (noeud == this) return true;
  for (std::int32_t i = 0; i < NombreEnfants(); ++i)
    if (Enfant(i)->Contient(noeud)) return true;
  return false;
}

std::int32_t TArbre::ParcourirEnfants(TCustomTraiterInstance* traitement) {
  for (std::int32_t i = 0; i < NombreEnfants(); ++i) {
    const std::int32_t r = traitement->Traiter(Enfant(i));
    if (r != 0) return r;
  }
  return 0;
}

void TArbre::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Ecrire(f, s);
  // The count comes before the children, and each child writes its own subtree the same way.
  // Parent links are not written; Lire restores them through Ajouter.
  f->EcrireEntier(NombreEnfants());
  for (std::int32_t i = 0; i < NombreEnfants(); ++i) f->EcrireObjet(Enfant(i), s);
}

void TArbre::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomSerializable::Lire(f, s);
  // No constructor ran: the children list is made here.
  if (Enfants == nullptr) Enfants.reset(Creer<TListeObjetsInterfacable>(true, nullptr));
  std::int32_t n = 0;
  f->LireEntier(n);
  for (std::int32_t i = 0; i < n; ++i) {
    // A child that is no tree is the invalid conversion, the object read freed with what its
    // read made.
    TPossede<TObject> o(f->LireObjet());
    // A null object fails this cast too and takes the same error path.
    auto* enfant = dynamic_cast<TArbre*>(o.get());
    if (enfant == nullptr) {
      LibererObjetLu(o.release());
      throw platform::EConversionInvalide();
    }
    // Until Ajouter accepts the child, o still owns it; the release comes only afterwards.
    if (Ajouter(enfant) < 0) throw platform::EErreurFlux(MsgErreurLectureFlux);
    (void)o.release();  // this tree holds it now
  }
}

std::string TArbre::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  std::string r;
  for (std::int32_t i = 0; i < NombreEnfants(); ++i) r += Enfant(i)->Tracer(detaille, traceur);
  return r;
}


// ---------------------------------------------------------------------------
// TArbreTemporaire

TArbreTemporaire::~TArbreTemporaire() { RendrePermanent(); }

void TArbreTemporaire::SetParent(TArbre* parent) {
  // A root has no list to own it, so the collector takes charge; under a parent it is withdrawn,
  // since the parent's list will free it. Retirer therefore hands the node to the collector, and
  // Ajouter takes it back.
  if (parent == nullptr) {
    RendreTemporaire();
  } else {
    RendrePermanent();
  }
  TArbre::SetParent(parent);
}

void InitialiserArbre() {
  EnregistrerClasse(TArbre::ClasseStatique());
  EnregistrerClasse(TArbreTemporaire::ClasseStatique());
}

}  // namespace brevanor
