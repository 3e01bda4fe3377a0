#include "core/services/Resultat.h"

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

TResultat::~TResultat() = default;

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
    TObject* o = f->LireObjet();
    auto* io = dynamic_cast<TObjetInterfacable*>(o);
    INoeud* noeud = io != nullptr ? io->Comme<INoeud>() : nullptr;
    if (noeud != nullptr) {
      noeud->SetParent(Delegue.get());
      // Reading leaves the lifetime to the reader: the tree applies its results' flag.
      if (auto* r = dynamic_cast<TResultat*>(o); r != nullptr && r->GetTemporaire()) r->RendreTemporaire();
    } else {
      Liberer(o);
    }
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
  TObject* o = f->LireObjet();
  auto* io = dynamic_cast<TObjetInterfacable*>(o);
  IResultat* r = io != nullptr ? io->Comme<IResultat>() : nullptr;
  if (r != nullptr) {
    Resultat = r;
    // The exception holds its result as results live: temporary when its flag says so.
    if (auto* t = dynamic_cast<TResultat*>(o); t != nullptr && t->GetTemporaire()) t->RendreTemporaire();
  } else {
    Liberer(o);
  }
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
