/*
 * Carries the shared behaviour of typed parameters: copying, streaming and tracing, with the typed
 * part left to virtual hooks that each value class fills in. The object parameter adds ownership,
 * keeping a second pointer beside its value to tell an object it read from one lent by a caller. A
 * module-wide registry maps upper-cased type names to parameter classes; InitialiserParametres
 * fills it and has to run before these names can be looked up.
 */
#include "core/objets/Parametre.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <typeinfo>

#include "platform/DatesHeures.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TCustomParametre, TCustomSerializable, TClasseParametreMeta, ITracable, ITemporaire)
BV_DEFINIR_CLASSE_META(TParametreBooleen, TCustomParametre, TParametreBooleen::TMeta)
BV_DEFINIR_CLASSE_META(TParametreCardinal, TCustomParametre, TParametreCardinal::TMeta)
BV_DEFINIR_CLASSE_META(TParametreInteger, TCustomParametre, TParametreInteger::TMeta)
BV_DEFINIR_CLASSE_META(TParametreInt64, TCustomParametre, TParametreInt64::TMeta)
BV_DEFINIR_CLASSE_META(TParametreDouble, TCustomParametre, TParametreDouble::TMeta)
BV_DEFINIR_CLASSE_META(TParametreReal, TCustomParametre, TParametreReal::TMeta)
BV_DEFINIR_CLASSE_META(TParametreSingle, TCustomParametre, TParametreSingle::TMeta)
BV_DEFINIR_CLASSE_META(TParametreTDateTime, TCustomParametre, TParametreTDateTime::TMeta)
BV_DEFINIR_CLASSE_META(TParametreDuree, TCustomParametre, TParametreDuree::TMeta)
BV_DEFINIR_CLASSE_META(TParametreString, TCustomParametre, TParametreString::TMeta)
BV_DEFINIR_CLASSE_META(TParametreWideString, TCustomParametre, TParametreWideString::TMeta)
BV_DEFINIR_CLASSE_META(TParametreObject, TCustomParametre, TParametreObject::TMeta)
BV_DEFINIR_CLASSE_META(TParametreInterface, TCustomParametre, TParametreInterface::TMeta)
BV_DEFINIR_CLASSE_META(TAssociationNomClasse, TClasseFinalisable, TAssociationNomClasse::TMeta)

TCustomParametre* TClasseParametreMeta::Creer(std::string_view, bool) const {
  throw std::bad_cast();  // the abstract parameter class has no instances
}

// ---------------------------------------------------------------------------
// TCustomParametre

void TCustomParametre::Construire() {
  TCustomSerializable::Construire();
  // Comes after the base step; the destructor makes the matching RendrePermanent call under the
  // same flag.
  if (Temporaire) RendreTemporaire();
}

TCustomParametre::~TCustomParametre() {
  if (Temporaire) RendrePermanent();
}

void TCustomParametre::Assigner(TCustomParametre* source) {
  if (source == nullptr) throw std::bad_cast();
  // Only the name is copied here: Position and Temporaire stay those of the target. The typed
  // override checks the class before calling this and copies the value afterwards, so a refused
  // source changes nothing.
  Nom = source->Nom;
}

// The order is the stream format: name, position, flag, then the typed value. Lire has to take
// them back in the same order.
void TCustomParametre::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->EcrireChaine(Nom);
  f->EcrireEntier(Position);
  f->EcrireBooleen(Temporaire);
  EcrireValeur(f, s);
}

void TCustomParametre::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->LireChaine(Nom);
  f->LireEntier(Position);
  // The flag is data: the owner that reads the parameter decides whether to hand it to
  // the collector (RendreTemporaire), never the reading itself.
  f->LireBooleen(Temporaire);
  LireValeur(f, s);
}

std::string TCustomParametre::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("Parametre", LibelleType());
  std::string texte;
  // A hook that answers false, as the interface parameter's does, leaves a block with its label
  // and no value line.
  if (TexteValeur(texte)) r += traceur->EcrireValeur("Valeur", texte);
  r += traceur->Fin("Parametre");
  return r;
}


// ---------------------------------------------------------------------------
// Value hooks

namespace parametres {

bool DateHeure::Texte(double v, std::string& t) {
  t = platform::DateHeureEnTexte(v);
  return true;
}

bool Duree::Texte(const TypeDureeStockee& v, std::string& t) {
  t = TexteDureeDebogage(TypeDureeStockee::DepuisStockee(v));
  return true;
}

bool ChaineLarge::Texte(const std::u16string& v, std::string& t) {
  // The text as it is in 8 bits: what the code page cannot hold becomes "?".
  t = platform::DepuisAnsi(platform::VersAnsi(platform::DepuisUtf16(v)));
  return true;
}

void Objet::Lire(TObject*& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { v = f->LireObjet(); }

bool Objet::Texte(TObject* v, std::string& t) {
  // A null v passes through the cast as null and ends as "NIL". An object offering ITracable gives
  // its own text and any other its class name, so a borrowed object must still be alive when
  // traced.
  auto* io = dynamic_cast<TObjetInterfacable*>(v);
  ITracable* tr = io != nullptr ? io->Comme<ITracable>() : nullptr;
  t = tr != nullptr ? tr->EnTexte() : (v != nullptr ? std::string(v->NomClasse()) : std::string("NIL"));
  return true;
}

}  // namespace parametres

// ---------------------------------------------------------------------------
// TParametreObject

TParametreObject::~TParametreObject() = default;

void TParametreObject::SetValeur(TObject* v) {
  // Setting the owned object again keeps it owned; any other value frees it first. This method
  // hides the base SetValeur, which is not virtual, so a call through a TParametreDe reference
  // would skip this step.
  if (v != Lu.get()) Lu.reset();
  Valeur = v;
}

void TParametreObject::Assigner(TCustomParametre* source) {
  // Runs first because it may throw on a source of another class, and the owned object must then
  // survive. Assigning a parameter to itself leaves Valeur equal to Lu, so ownership stays.
  TParametreDe::Assigner(source);
  // The source keeps what it owns: this one holds the object by reference.
  if (Valeur != Lu.get()) Lu.reset();
}

TPossede<TObject> TParametreObject::Prendre() {
  // Without this test a borrowed value would be cleared although nothing is handed over.
  if (Lu == nullptr) return nullptr;
  Valeur = nullptr;
  return std::move(Lu);
}

void TParametreObject::LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  // Read into a local, not into Valeur, so that the new object gets its owner in AdopterLu and a
  // read that throws leaves the current value in place.
  TObject* lu = nullptr;
  parametres::Objet::Lire(lu, f, s);
  AdopterLu(TPossede<TObject>(lu));
}

void TParametreObject::AdopterLu(TPossede<TObject> lu) {
  // The parameter is the object's one owner: the collector lets it go if it held it.
  if (lu != nullptr && EstDansRamasseMiettes(lu.get())) RetirerDuRamasseMiettes(lu.get());
  // Taken before the move, which empties lu. A null lu leaves the parameter with no value and
  // still frees the object owned before.
  Valeur = lu.get();
  Lu = std::move(lu);
}

// ---------------------------------------------------------------------------
// Type-name registry

namespace {
TRegistreNoms<TClasseParametreMeta> nomsDeTypes;

std::string Majuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}
}  // namespace

void TAssociationNomClasse::Enregistrer(const TClasseParametreMeta& classe, std::string_view nomDeType) {
  if (nomsDeTypes.Affecter(Majuscules(nomDeType), &classe)) TClasseFinalisable::Enregistrer(ClasseStatique());
}

const TClasseParametreMeta* TAssociationNomClasse::Trouver(std::string_view nomDeType) {
  // The name is not folded here, unlike in Enregistrer: "TDATETIME" finds the date class,
  // "TDateTime" gives nil.
  return nomsDeTypes.Trouver(nomDeType);
}

// Drops the associations, so lookups answer nil until names are registered again.
void TAssociationNomClasse::Finaliser() { nomsDeTypes.Vider(); }

void InitialiserParametres() {
  const auto enregistrer = [](const TClasseParametreMeta& c, std::initializer_list<const char*> noms) {
    EnregistrerClasse(c);
    for (const char* n : noms) TAssociationNomClasse::Enregistrer(c, n);
  };
  enregistrer(TParametreBooleen::ClasseStatique(), {"BOOLEAN"});
  // Several names may lead to one class; the trace still shows that class's single label, CARDINAL
  // here.
  enregistrer(TParametreCardinal::ClasseStatique(), {"CARDINAL", "LONGCARD", "UINT32"});
  enregistrer(TParametreInteger::ClasseStatique(), {"INTEGER", "LongInt"});
  enregistrer(TParametreInt64::ClasseStatique(), {"Int64"});
  enregistrer(TParametreDouble::ClasseStatique(), {"Double"});
  enregistrer(TParametreReal::ClasseStatique(), {"Real"});
  enregistrer(TParametreSingle::ClasseStatique(), {"Single"});
  enregistrer(TParametreTDateTime::ClasseStatique(), {"TDateTime"});
  // The key is the declared type name, stored as "TYPEDUREESTOCKEE", and not the trace label
  // "Duree".
  enregistrer(TParametreDuree::ClasseStatique(), {"TypeDureeStockee"});
  enregistrer(TParametreString::ClasseStatique(), {"STRING"});
  enregistrer(TParametreWideString::ClasseStatique(), {"WideString"});
  enregistrer(TParametreObject::ClasseStatique(), {"TObject"});
  enregistrer(TParametreInterface::ClasseStatique(), {"INTERFACE"});
}

}  // namespace brevanor
