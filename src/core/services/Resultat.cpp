#include "core/services/Resultat.h"

#include "containers/ArrayOfObject.h"
#include "core/objects/Traduction.h"

namespace brevanor {

namespace {
constexpr TProprieteDeclaree proprietesErreur[] = {{"LeMessage", "String", tkLString, nullptr, true, 0}};
}  // namespace

BV_DEFINIR_CLASSE(TResultat, TSerializable, IResultat)
BV_DEFINIR_CLASSE_COMPLETE(TErreur, TResultat, ::brevanor::TClasse, proprietesErreur)
BV_DEFINIR_CLASSE(TErreurAnnulation, TErreur)
BV_DEFINIR_CLASSE(TErreurStatut, TErreur)

// ---------------------------------------------------------------------------
// TResultat

void TResultat::Construire() {
  TSerializable::Construire();
  Delegue.reset(Creer<TDelegueNoeud>(static_cast<IResultat*>(this)));
}

void TResultat::AvantDestruction() {
  Delegue.reset();
  TSerializable::AvantDestruction();
}

// A result read as another's child lives with the collector whatever its flag: it leaves the
// collector when freed, whoever frees it.
TResultat::~TResultat() { RendrePermanent(); }

void* TResultat::InterfaceDeleguee(const TGUID& iid) {
  // The delegate's own interfaces, not its controller's (this object).
  return Delegue != nullptr ? Delegue->Classe().TrouverInterface(Delegue.get(), iid) : nullptr;
}

TResultat* TResultat::Resultat(std::int32_t i) {
  INoeud* n = Delegue != nullptr ? Delegue->GetFils(i) : nullptr;
  if (n == nullptr) return nullptr;
  TObjetInterfacable* delegue = ObjetDe(n);
  return delegue != nullptr ? dynamic_cast<TResultat*>(ObjetDe(delegue->GetControleur())) : nullptr;
}

void TResultat::AjouterResultat(TResultat* resultat) {
  if (resultat == nullptr || resultat->Delegue == nullptr || Delegue == nullptr) return;
  resultat->Delegue->SetParent(Delegue.get());
}

void TResultat::Lever() { throw EResultat(this); }

void TResultat::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TSerializable::Ecrire(f, s);
  const std::int32_t n = NombreResultats();
  f->EcrireEntier(n);
  for (std::int32_t i = 0; i < n; ++i) f->EcrireObjet(Resultat(i), s);
}

void TResultat::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TSerializable::Lire(f, s);
  // No constructor ran: the node delegate is made here.
  if (Delegue == nullptr) Delegue.reset(Creer<TDelegueNoeud>(static_cast<IResultat*>(this)));
  std::int32_t n = 0;
  f->LireEntier(n);
  for (std::int32_t i = 0; i < n; ++i) {
    TPossede<TObject> o(f->LireObjet());
    auto* r = dynamic_cast<TResultat*>(o.get());
    INoeud* noeud = r != nullptr ? r->Comme<INoeud>() : nullptr;
    if (noeud == nullptr) {  // anything but a result is dropped, with what its read made
      LibererObjetLu(o.release());
      continue;
    }
    noeud->SetParent(Delegue.get());
    // A tree does not own its children: a result read as a child lives as every result
    // does, with the collector, whatever its flag says (the flag stays data).
    (void)o.release();
    if (!EstDansRamasseMiettes(r)) r->RendreTemporaire();
  }
}

// ---------------------------------------------------------------------------
// TErreur

void TErreur::Construire() {
  TResultat::Construire();
  SetChaine(0, Texte);
}

void TErreur::AjouterA(TResultat* erreur, TResultat*& collecte, std::string_view message) {
  if (erreur == nullptr) return;
  if (collecte == nullptr) collecte = Creer<TErreur>(std::string(message));
  collecte->AjouterResultat(erreur);
}

// ---------------------------------------------------------------------------
// TErreurStatut

TErreurStatut* TErreurStatut::DepuisErreur(TErreur* erreur, std::uint8_t statut) {
  if (erreur == nullptr) return nullptr;
  Liberer(erreur);
  return Creer<TErreurStatut>(TexteTraduit("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), statut);
}

// ---------------------------------------------------------------------------
// Exceptions

EResultat::EResultat(IResultat* resultat)
    : std::runtime_error(resultat != nullptr ? resultat->Message() : std::string()), Resultat(resultat) {}

bool EResultat::EstSerialisable() const {
  TObjetInterfacable* o = ObjetDe(Resultat.Get());
  return o != nullptr && o->Comme<IObjetSerialisable>() != nullptr;
}

void EResultat::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->EcrireObjet(ObjetDe(Resultat.Get()), s);
}

void EResultat::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  TPossede<TObject> o(f->LireObjet());
  auto* t = dynamic_cast<TResultat*>(o.get());
  IResultat* r = t != nullptr ? t->Comme<IResultat>() : nullptr;
  if (r == nullptr) {  // anything but a result is dropped, with what its read made
    LibererObjetLu(o.release());
    return;
  }
  Resultat = r;
  // The exception does not own its result: it lives as every result does, with the
  // collector, whatever its flag says.
  (void)o.release();
  if (!EstDansRamasseMiettes(t)) t->RendreTemporaire();
}

EExceptionErreur::EExceptionErreur(TResultat* resultat)
    : std::runtime_error(resultat != nullptr ? resultat->Message() : std::string()), Resultat(resultat) {}

void InitialiserResultat() {
  EnregistrerClasse(TResultat::ClasseStatique());
  EnregistrerClasse(TErreur::ClasseStatique());
  EnregistrerClasse(TErreurAnnulation::ClasseStatique());
  EnregistrerClasse(TErreurStatut::ClasseStatique());
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TErreur");
  TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "Exception");
}

}  // namespace brevanor
