#pragma once
// Arrays of object references (owning or not) and of class references.
#include <cstdint>
#include <string>

#include "containers/ArraysValeurs.h"
#include "platform/Collation.h"

namespace brevanor {

class TArrayOfTObject;

// Objects sort as their descriptor says (valeurs::Objet). An owning array frees an object
// when its last occurrence leaves the array.
struct TMethodesTObject : TMethodesDe<valeurs::Objet, TArrayOfTObject> {
  static void LibererElement(TObject*& e) { LibererEtNil(e); }
};

BV_DECLARER_TABLEAUX(TObject, TMethodesTObject)

class TArrayOfClasses;

// Classes sort by name, ASCII letters folded; they travel as their name and come back
// through the class-name registry (nil when the name is unknown). A freed slot holds TObject.
struct TMethodesClasses : TMethodesDonnees<const TClasse*, TArrayOfClasses> {
  static constexpr bool AvecCreerTableau = false;
  static const TClasse* Vide() { return &TObject::ClasseStatique(); }
  static std::string_view Nom(const TClasse* c) { return c != nullptr ? c->Nom() : std::string_view(); }
  static std::int8_t Comparer(const TClasse* a, const TClasse* b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(platform::ComparerNomsAscii(Nom(a), Nom(b)));
  }
  static void Ecrire(const TClasse* e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaine(Nom(e));
  }
  static const TClasse* Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    std::string nom;
    f->LireChaine(nom);
    return TGestionnaireNomsDeClasse::Trouver(nom);
  }
  static std::string Tracer(const TClasse* e, bool, TCustomTraceur* traceur) {
    return TracerBlocElement(traceur, "TClass", [&](TCustomTraceur* t) { return t->EcrireValeur("Classe", Nom(e)); });
  }
};

BV_DECLARER_TABLEAU(Classes, TMethodesClasses)

// Frees an object that a read made and that nobody holds, with the objects its read made that
// it does not own: the elements of an array of objects (of one of the three classes) that does
// not own them, whatever its stream said, at any depth.
void LibererObjetLu(TObject* objet);

// Registers the three object-array classes and TArrayOfClasses by name.
void InitialiserArrayOfObject();

}  // namespace brevanor
