/*
 * Implements named, typed values that can be copied, serialised, traced and found by a declared
 * type name. The base parameter handles the name, position and temporary flag, and leaves the
 * value to hooks that typed classes fill in. The object parameter holds its current object in
 * Valeur and, while it owns that object, also in Lu; its methods here keep Lu either nil or equal
 * to Valeur. InitialiserParametres must fill the registry before type names are looked up.
 */
#include "core/objects/Parametre.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <typeinfo>

#include "platform/DatesHeures.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TCustomParametre, TCustomSerializable, TClasseParametreMeta, ITracable, ITemporaire)
#define BV_DEFINIR_PARAMETRE_VALEUR(Nom) \
  BV_DEFINIR_CLASSE_META(TParametre##Nom, TCustomParametre, TParametre##Nom::TMeta)
BV_VALEURS_SIMPLES(BV_DEFINIR_PARAMETRE_VALEUR)
#undef BV_DEFINIR_PARAMETRE_VALEUR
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
  if (Temporaire) RendreTemporaire();
}

TCustomParametre::~TCustomParametre() {
  if (Temporaire) RendrePermanent();
}

// The target keeps its own position and temporary flag; the typed override copies the value after
// this step.
void TCustomParametre::Assigner(TCustomParametre* source) {
  if (source == nullptr) throw std::bad_cast();
  Nom = source->Nom;
}

// Lire reads the same sequence (name, position, flag, value), so a change of order or field here
// must be made there too.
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
  // A value type without text answers false, and the block then closes with no value line.
  if (TexteValeur(texte)) r += traceur->EcrireValeur("Valeur", texte);
  r += traceur->Fin("Parametre");
  return r;
}


// ---------------------------------------------------------------------------
// The object parameter's reading

namespace parametres {

void Objet::Lire(TObject*& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
  v = f->LireObjet();
}

}  // namespace parametres

// ---------------------------------------------------------------------------
// TParametreObject

TParametreObject::~TParametreObject() = default;

void TParametreObject::SetValeur(TObject* v) {
  // Setting the object already owned keeps it owned; any other value, nil included, frees the
  // owned one first.
  if (v != Lu.get()) Lu.reset();
  Valeur = v;
}

void TParametreObject::Assigner(TCustomParametre* source) {
  // Runs first because it throws std::bad_cast on a nil source or another class, while value and
  // ownership are still untouched. Assigning a parameter to itself leaves Valeur equal to Lu, so
  // ownership stays.
  TParametreDe::Assigner(source);
  // The source keeps what it owns: this one holds the object by reference.
  if (Valeur != Lu.get()) Lu.reset();
}

TPossede<TObject> TParametreObject::Prendre() {
  // A value set by a caller leaves Lu nil: it stays in place and the answer is nil.
  if (Lu == nullptr) return nullptr;
  Valeur = nullptr;
  return std::move(Lu);
}

void TParametreObject::LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  // Read into a local: if the read throws, the current value and its ownership stay as they were.
  TObject* lu = nullptr;
  parametres::Objet::Lire(lu, f, s);
  AdopterLu(TPossede<TObject>(lu));
}

void TParametreObject::AdopterLu(TPossede<TObject> lu) {
  // The parameter is the object's one owner: the collector lets it go if it held it.
  if (lu != nullptr && EstDansRamasseMiettes(lu.get())) RetirerDuRamasseMiettes(lu.get());
  // Must precede the move, which takes the pointer out of lu.
  Valeur = lu.get();
  Lu = std::move(lu);
}

// ---------------------------------------------------------------------------
// Type-name registry

namespace {
TRegistreNoms<TClasseParametreMeta> nomsDeTypes;

// Changes only a to z, by 32 ('a' 97 becomes 'A' 65), whatever the locale; accented letters and
// other bytes stay as given. "Integer" and "INTEGER" thus share one registry entry.
std::string Majuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}
}  // namespace

void TAssociationNomClasse::Enregistrer(const TClasseParametreMeta& classe, std::string_view nomDeType) {
  // The table receives the address of the class, so the metaclass must outlive its entry.
  if (nomsDeTypes.Affecter(Majuscules(nomDeType), &classe)) TClasseFinalisable::Enregistrer(ClasseStatique());
}

const TClasseParametreMeta* TAssociationNomClasse::Trouver(std::string_view nomDeType) {
  return nomsDeTypes.Trouver(nomDeType);
}

const TClasseParametreMeta* TAssociationNomClasse::ClasseDeNom(std::string_view nomDeType) {
  return nomsDeTypes.Trouver(Majuscules(nomDeType));
}

std::vector<std::pair<std::string, const TClasseParametreMeta*>> TAssociationNomClasse::Enregistres() {
  return nomsDeTypes.Entrees();
}

void TAssociationNomClasse::Finaliser() { nomsDeTypes.Vider(); }

// Enrols each class once by its class name, then under each of its declared type names. The object
// and interface parameters have their own calls because the macro over simple values does not
// cover them.
void InitialiserParametres() {
  const auto enregistrer = [](const TClasseParametreMeta& c, const auto& noms) {
    EnregistrerClasse(c);
    for (const char* n : noms) TAssociationNomClasse::Enregistrer(c, n);
  };
#define BV_ENREGISTRER_PARAMETRE_VALEUR(Nom) \
  enregistrer(TParametre##Nom::ClasseStatique(), valeurs::Nom::NomsParametre);
  BV_VALEURS_SIMPLES(BV_ENREGISTRER_PARAMETRE_VALEUR)
#undef BV_ENREGISTRER_PARAMETRE_VALEUR
  enregistrer(TParametreObject::ClasseStatique(), valeurs::Objet::NomsParametre);
  enregistrer(TParametreInterface::ClasseStatique(), valeurs::Interface::NomsParametre);
}

}  // namespace brevanor
