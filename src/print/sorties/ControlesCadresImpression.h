#pragma once
// The small makers the grid print frames build their controls with: a translated key, a label,
// a check box or radio button in the kit's 8-point font, a radio group's state set without its
// handlers.
#include <QLabel>
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"

namespace brevanor {

inline QString TraduitCadreImpression(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

inline QLabel* TexteCadreImpression(QWidget* parent, const QString& texte, int x, int y, int l) {
  auto* label = new QLabel(texte, parent);
  label->setFont(PoliceKit("Arial", 8));
  label->setGeometry(x, y, l, 17);
  return label;
}

template <class T>
T* CaseCadreImpression(QWidget* parent, const QString& texte, int x, int y, int l) {
  auto* c = new T(parent);
  c->SetCaption(texte);
  c->setFont(PoliceKit("Arial", 8));
  c->setGeometry(x, y, l, 17);
  return c;
}

// A radio button's state without its handler, its group following.
inline void CocherRadiosCadreImpression(std::initializer_list<TBVSkinRadioButton*> groupe, TBVSkinRadioButton* coche) {
  for (TBVSkinRadioButton* b : groupe)
    if (b != nullptr) b->SetCoche(b == coche);
}

}  // namespace brevanor
