#pragma once
// What the drawings of values share: a published property whose setter stores the value and
// repaints the control only when the value changes.
#include <QWidget>

namespace brevanor {

// Stores v and repaints w when it differs from the field; answers whether it changed.
template <class T>
bool ChangerEtRepeindre(QWidget* w, T& champ, const T& v) {
  if (champ == v) return false;
  champ = v;
  w->update();
  return true;
}

}  // namespace brevanor

// A published property of a drawing: Get<Nom>, Set<Nom> (through ChangerEtRepeindre) and its
// field, at its value at creation.
#define BV_PROPRIETE_DESSIN(Type, Nom, Defaut)                              \
 public:                                                                    \
  const Type& Get##Nom() const { return F##Nom; }                           \
  void Set##Nom(const Type& v) { brevanor::ChangerEtRepeindre(this, F##Nom, v); } \
                                                                            \
 private:                                                                   \
  Type F##Nom = Defaut;                                                     \
                                                                            \
 public:
