#pragma once
// The small makers the grid print frames build their controls with: a translated key, a label,
// a check box or radio button in the kit's 8-point font, a radio group's state set without its
// handlers; a content frame in an OK and Cancel dialog.
#include <QLabel>
#include <QString>
#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesSkin.h"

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

// A group box whose caption is the key's translation framed by a space on each side.
inline TBVSkinGroupBox* GroupeCadreImpression(QWidget* parent, std::string_view cle, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->SetCaption(" " + TraduitCadreImpression(cle) + " ");
  g->setGeometry(x, y, l, h);
  return g;
}

// A radio button's state without its handler, its group following.
inline void CocherRadiosCadreImpression(std::initializer_list<TBVSkinRadioButton*> groupe, TBVSkinRadioButton* coche) {
  for (TBVSkinRadioButton* b : groupe)
    if (b != nullptr) b->SetCoche(b == coche);
}

// A content frame of class T shown modally in the kit's OK and Cancel dialog: lier binds it
// before the dialog takes the frame's size, pendant (when set) gets the dialog before its loop
// (for the tests that drive it); true when closed with OK.
template <class T>
bool ExecuterCadreImpression(const QString& titre, QWidget* owner,
                             const std::function<void(T&, TBVCustomBoiteDeDialogue&)>& lier,
                             const std::function<void(TBVCustomBoiteDeDialogue&)>& pendant) {
  std::unique_ptr<TBVCustomSkinBoiteDeDialogue> dialogue(TBVCustomSkinBoiteDeDialogue::Creer(
      owner, nullptr, &ClasseCadre<T>, titre, BoutonBD(BVBCancel) | BoutonBD(BVBOK)));
  auto* cadre = static_cast<T*>(dialogue->Cadre());
  lier(*cadre, *dialogue);
  dialogue->SetClientWidth(cadre->width());
  dialogue->SetClientHeight(cadre->height());
  if (pendant) pendant(*dialogue);
  const int code = dialogue->Executer();
  return ResultatDuBouton(dialogue.get(), code) == 1;
}

}  // namespace brevanor
