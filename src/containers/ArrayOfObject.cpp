#include "containers/ArrayOfObject.h"

#include <algorithm>
#include <vector>

namespace brevanor {

BV_DEFINIR_TABLEAUX(TObject, TMethodesTObject)
BV_DEFINIR_TABLEAU(Classes, TMethodesClasses)

namespace {

void arrayObjetsLibererContenuLu(TObject* objet);

// The elements of an array of objects of exactly class T (a class owning its elements by
// class frees them itself): freed with their content when the array does not own them, their
// content only when it does (the array frees them).
template <class T>
bool arrayObjetsLibererElementsLus(TObject* objet) {
  if (&objet->Classe() != &T::ClasseStatique()) return false;
  auto* tableau = static_cast<T*>(objet);
  std::vector<TObject*> elements;
  for (std::int32_t i = 0; i < tableau->NombreElements(); ++i)
    if (TObject* e = tableau->ElementDeRang(i); e != nullptr) elements.push_back(e);
  std::sort(elements.begin(), elements.end());
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  for (TObject* e : elements) {
    if (tableau->GetLibererElements()) {
      arrayObjetsLibererContenuLu(e);
    } else {
      LibererObjetLu(e);
    }
  }
  if (!tableau->GetLibererElements()) tableau->Vider();
  return true;
}

void arrayObjetsLibererContenuLu(TObject* objet) {
  if (objet == nullptr) return;
  (void)(arrayObjetsLibererElementsLus<TArrayOfTObject>(objet) || arrayObjetsLibererElementsLus<TPagedArrayOfTObject>(objet) ||
         arrayObjetsLibererElementsLus<TFixedArrayOfTObject>(objet));
}

}  // namespace

void LibererObjetLu(TObject* objet) {
  if (objet == nullptr) return;
  arrayObjetsLibererContenuLu(objet);
  Liberer(objet);
}

void InitialiserArrayOfObject() {
  EnregistrerClasse(TArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TPagedArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TFixedArrayOfTObject::ClasseStatique());
  EnregistrerClasse(TArrayOfClasses::ClasseStatique());
}

}  // namespace brevanor
