/*
 * Gives network objects a 16-byte identity and keeps one process-wide map from identifier to local
 * object. The by-reference and content modes read an identifier and look up the object registered
 * under it, while the declaration mode builds a new object. A declaration carries an identifier
 * and a class name, and its Appliquer moves a local object to that identifier in the map. The map
 * owns no object, so an object must leave it through Retirer before it is freed, or Trouver would
 * answer a dangling pointer.
 */
#include "netbase/Identification.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/Aleatoire.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TGestionnaireIdentificationReseau, TClasseFinalisable, TGestionnaireIdentificationReseau::TMeta)
BV_DEFINIR_CLASSE_META(TFSObjetParReference, TCustomFormatSerialisation, TFSObjetParReference::TMeta)
BV_DEFINIR_CLASSE_META(TFSContenuObjet, TFSObjetParReference, TFSContenuObjet::TMeta)
BV_DEFINIR_CLASSE_META(TFSDeclarationObjet, TCustomFormatSerialisation, TFSDeclarationObjet::TMeta)
BV_DEFINIR_CLASSE_META(TCustomInfoDeclaration, TCustomSerializable, TCustomInfoDeclaration::TMeta)
BV_DEFINIR_CLASSE_META(TInfoDeclarationObjetReseau, TCustomInfoDeclaration, TInfoDeclarationObjetReseau::TMeta)
BV_DEFINIR_CLASSE(TDeclarationObjetsReseau, TCustomSerializable, ISerialisableDeclaration)

static_assert(sizeof(TIdentifiantReseau) == 16);

namespace {

// Builds each half from its last byte down, so the result does not depend on the machine's byte
// order: a half starting 01 02 with zeros after gives 0x0201, or 513.
void Moities(const TIdentifiantReseau& id, std::int64_t& haut, std::int64_t& bas) {
  std::uint8_t o[16];
  std::memcpy(o, &id, 16);
  std::uint64_t h = 0, b = 0;
  for (int k = 7; k >= 0; --k) {
    h = (h << 8) | o[k];
    b = (b << 8) | o[8 + k];
  }
  haut = static_cast<std::int64_t>(h);
  bas = static_cast<std::int64_t>(b);
}

// The map needs a strict order, and two identifiers are one key exactly when all 16 bytes match.
struct TOrdreIdentifiants {
  bool operator()(const TIdentifiantReseau& a, const TIdentifiantReseau& b) const {
    return ComparerIdentifiants(a, b) < 0;
  }
};

// Made by the first registration and deleted by Finaliser, so every use has to allow for a null
// pointer.
std::map<TIdentifiantReseau, TObject*, TOrdreIdentifiants>* registre = nullptr;

// Reads the reference into a temporary blank instance of the class and answers the
// registered object of its identifier (nil when none or not a network object).
TObject* ObjetReference(const TClasse& classe, IFormatter* formatter) {
  // The blank exists only to take the reference out of the stream in the form its class gives it.
  // TPossede frees it on every way out, including a failed read.
  TPossede<TObject> temporaire(classe.CreerVierge());
  if (!temporaire) throw platform::EErreurFlux(MsgErreurLectureFlux);
  TObject* trouve = nullptr;
  TFSObjetParReference::Lire(temporaire.get(), formatter);
  if (auto* reseau = InterfaceDe<IObjetReseau>(temporaire.get())) {
    TIdentifiantReseau id{};
    reseau->GetIdentifiant(id);
    trouve = TGestionnaireIdentificationReseau::Trouver(id);
    // The blank gives up the identifier it borrowed before it is freed, so that its destruction
    // cannot touch the identity of the registered object.
    reseau->SetIdentifiant(TIdentifiantReseau{});
  }
  return trouve;
}

}  // namespace

bool EstIdentifiantNul(const TIdentifiantReseau& id) { return id == TIdentifiantReseau{}; }

// The halves are signed: an identifier whose byte 7 is 0x80 or more has a negative first half and
// sorts before one whose byte 7 is 0x7F.
std::int32_t ComparerIdentifiants(const TIdentifiantReseau& a, const TIdentifiantReseau& b) {
  std::int64_t ha = 0, ba = 0, hb = 0, bb = 0;
  Moities(a, ha, ba);
  Moities(b, hb, bb);
  if (ha != hb) return ha < hb ? -1 : 1;
  if (ba != bb) return ba < bb ? -1 : 1;
  return 0;
}

TIdentifiantReseau NouvelIdentifiant() {
  TIdentifiantReseau id{};
  // All zeros means no identity, so such a draw is thrown away and made again.
  do {
    platform::OctetsAleatoires(&id, sizeof id);
  } while (EstIdentifiantNul(id));
  return id;
}

void EcrireIdentifiant(IFormatter* f, const TIdentifiantReseau& id) { f->EcrireTampon(&id, 16); }

void LireIdentifiant(IFormatter* f, TIdentifiantReseau& id) {
  // Anything but the full 16 bytes is a failed read, never a shorter identifier.
  if (f->LireTampon(&id, 16) != 16) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

// ---------------------------------------------------------------------------

std::int32_t TGestionnaireIdentificationReseau::Enregistrer(TObject* objet) {
  auto* reseau = InterfaceDe<IObjetReseau>(objet);
  if (reseau == nullptr) return 0;
  if (registre == nullptr) {
    registre = new std::map<TIdentifiantReseau, TObject*, TOrdreIdentifiants>();
    // The class name is needed in this call: the Enregistrer of this class, which takes an object,
    // hides the inherited one.
    TClasseFinalisable::Enregistrer(ClasseStatique());
  }
  TIdentifiantReseau id{};
  reseau->GetIdentifiant(id);
  // An object that already has an identifier keeps it. If another object is registered under the
  // same one, the assignment below replaces that entry without changing the other object.
  if (EstIdentifiantNul(id)) {
    id = NouvelIdentifiant();
    reseau->SetIdentifiant(id);
  }
  (*registre)[id] = objet;
  return 1;
}

std::int32_t TGestionnaireIdentificationReseau::Retirer(TObject* objet) {
  auto* reseau = InterfaceDe<IObjetReseau>(objet);
  if (registre == nullptr || reseau == nullptr) return 0;
  TIdentifiantReseau id{};
  reseau->GetIdentifiant(id);
  if (EstIdentifiantNul(id)) return 0;
  std::int32_t retire = 0;
  const auto it = registre->find(id);
  // The entry may by now point to another object registered later under the same identifier. That
  // entry must stay, so the pointer is compared too and the answer is then 0.
  if (it != registre->end() && it->second == objet) {
    registre->erase(it);
    retire = 1;
  }
  reseau->SetIdentifiant(TIdentifiantReseau{});
  return retire;
}

TObject* TGestionnaireIdentificationReseau::Trouver(const TIdentifiantReseau& id) {
  if (registre == nullptr) return nullptr;
  const auto it = registre->find(id);
  return it != registre->end() ? it->second : nullptr;
}

void TGestionnaireIdentificationReseau::Finaliser() {
  delete registre;
  registre = nullptr;
}

// ---------------------------------------------------------------------------

void TFSObjetParReference::Ecrire(TObject* objet, IFormatter* formatter) {
  if (auto* r = InterfaceDe<ISerialisableParReference>(objet)) r->EcrireReference(formatter);
}
void TFSObjetParReference::Lire(TObject* objet, IFormatter* formatter) {
  if (auto* r = InterfaceDe<ISerialisableParReference>(objet)) r->LireReference(formatter);
}
TObject* TFSObjetParReference::CreerEtLire(const TClasse& classe, IFormatter* formatter) {
  return ObjetReference(classe, formatter);
}

void TFSContenuObjet::Ecrire(TObject* objet, IFormatter* formatter) {
  TFSObjetParReference::Ecrire(objet, formatter);
  if (auto* c = InterfaceDe<ISerialisableContenu>(objet)) c->EcrireContenu(formatter);
}
// The reference comes first in the stream, as Ecrire puts it, so it must be read before the
// content even when the object is already known.
void TFSContenuObjet::Lire(TObject* objet, IFormatter* formatter) {
  TFSObjetParReference::Lire(objet, formatter);
  if (auto* c = InterfaceDe<ISerialisableContenu>(objet)) c->LireContenu(formatter);
}
TObject* TFSContenuObjet::CreerEtLire(const TClasse& classe, IFormatter* formatter) {
  TObject* trouve = ObjetReference(classe, formatter);
  if (auto* c = InterfaceDe<ISerialisableContenu>(trouve)) c->LireContenu(formatter);
  return trouve;
}

void TFSDeclarationObjet::Ecrire(TObject* objet, IFormatter* formatter) {
  if (auto* d = InterfaceDe<ISerialisableDeclaration>(objet)) d->EcrireDeclaration(formatter);
}
void TFSDeclarationObjet::Lire(TObject* objet, IFormatter* formatter) {
  if (auto* d = InterfaceDe<ISerialisableDeclaration>(objet)) d->LireDeclaration(formatter);
}
// Unlike the two modes above, this answers a new object that passes to the caller.
// ApresConstruction runs only once the declaration is read, and a read that throws leaves the
// blank to be freed by TPossede.
TObject* TFSDeclarationObjet::CreerEtLire(const TClasse& classe, IFormatter* formatter) {
  TPossede<TObject> objet(classe.CreerVierge());
  if (objet == nullptr) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Lire(objet.get(), formatter);
  TObject* lu = objet.release();
  lu->ApresConstruction();
  return lu;
}

// ---------------------------------------------------------------------------

TInfoDeclarationObjetReseau::TInfoDeclarationObjetReseau(TObject* objet)
    : NomClasseObjet(objet != nullptr ? std::string(objet->NomClasse()) : std::string()) {
  // For an object that is not a network object the identifier stays null, and applying such a
  // declaration makes Enregistrer draw a new one.
  if (auto* reseau = InterfaceDe<IObjetReseau>(objet)) reseau->GetIdentifiant(Identifiant);
}

void TInfoDeclarationObjetReseau::Appliquer(TObject* objet) {
  auto* reseau = InterfaceDe<IObjetReseau>(objet);
  if (reseau == nullptr) return;
  // Retirer finds the entry by the identifier the object still has, so it must run before
  // SetIdentifiant. In the other order the old entry would stay in the map and still lead to this
  // object.
  TGestionnaireIdentificationReseau::Retirer(objet);
  reseau->SetIdentifiant(Identifiant);
  TGestionnaireIdentificationReseau::Enregistrer(objet);
}

void TInfoDeclarationObjetReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomInfoDeclaration::Ecrire(f, s);
  f->EcrireChaine(NomClasseObjet);
  EcrireIdentifiant(f, Identifiant);
}

// Reads in the order Ecrire writes: the inherited part, the class name, then the identifier.
void TInfoDeclarationObjetReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TCustomInfoDeclaration::Lire(f, s);
  f->LireChaine(NomClasseObjet);
  LireIdentifiant(f, Identifiant);
}

// ---------------------------------------------------------------------------

void TDeclarationObjetsReseau::Construire() {
  TCustomSerializable::Construire();
  if (Declarations == nullptr) Declarations.reset(Creer<TArrayOfTObject>(32, true, false, false));
}

TDeclarationObjetsReseau::~TDeclarationObjetsReseau() = default;

void TDeclarationObjetsReseau::Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  f->EcrireObjet(Declarations.get(), nullptr);
}

void TDeclarationObjetsReseau::Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) {
  TPossede<TArrayOfTObject> lu(LireObjetDe<TArrayOfTObject>(f));
  // The declarations belong to this object, not to the array: an array that claims its
  // elements, is of another class, or holds anything but declarations, is refused, and what
  // its read made is freed whatever the stream said of its elements.
  bool correct = lu == nullptr || (&lu->Classe() == &TArrayOfTObject::ClasseStatique() && !lu->GetLibererElements());
  // Holds the pointers apart from the array read, so that it can be emptied before it is freed
  // without losing them.
  std::vector<TObject*> elements;
  if (lu)
    for (std::int32_t i = 0; i < lu->NombreElements(); ++i) {
      TObject* e = lu->ElementDeRang(i);
      if (e != nullptr) elements.push_back(e);
      // A null element fails this cast as well, so a list of one declaration and one null is
      // refused as a whole.
      if (dynamic_cast<TCustomInfoDeclaration*>(e) == nullptr) correct = false;
    }
  if (!correct) {
    // The refusal comes before this object's own array is touched, so its former declarations
    // remain after the exception.
    LibererObjetLu(lu.release());
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  }
  // The array read gives its declarations to this object's own array.
  if (lu) lu->Vider();
  // Only now are the former declarations freed. When the stream held no array, the object ends
  // with an empty one.
  Declarations.reset();
  Declarations.reset(Creer<TArrayOfTObject>(32, true, false, false));
  for (TObject* e : elements) Declarations->Ajouter(e);
}

TCustomInfoDeclaration* TDeclarationObjetsReseau::Element(std::int32_t i) const {
  // Nombre is 0 when there is no array, so this test also keeps the next line from using a null
  // one.
  if (i < 0 || i >= Nombre()) return nullptr;
  return dynamic_cast<TCustomInfoDeclaration*>(Declarations->ElementDeRang(i));
}

// The list takes ownership of the declaration. A null one is ignored.
void TDeclarationObjetsReseau::Ajouter(TCustomInfoDeclaration* declaration) {
  if (Declarations != nullptr && declaration != nullptr) Declarations->Ajouter(declaration);
}

TCustomInfoDeclaration* TDeclarationObjetsReseau::Extraire(std::int32_t i) {
  // Element checks the range, so a bad index removes nothing. On success the caller must free the
  // declaration.
  TCustomInfoDeclaration* d = Element(i);
  if (d == nullptr) return nullptr;
  Declarations->SupprimerEtDecaler(i, false);
  return d;
}

// The registry class is not in this list, since it enters the finalisable classes at its first
// registration.
void InitialiserIdentification() {
  EnregistrerClasse(TFSObjetParReference::ClasseStatique());
  EnregistrerClasse(TFSContenuObjet::ClasseStatique());
  EnregistrerClasse(TFSDeclarationObjet::ClasseStatique());
  EnregistrerClasse(TInfoDeclarationObjetReseau::ClasseStatique());
  EnregistrerClasse(TDeclarationObjetsReseau::ClasseStatique());
}

}  // namespace brevanor
