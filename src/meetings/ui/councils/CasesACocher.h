#pragma once
// A dialog of rows of boxes to check, the rule of a choice deciding every row's check, its
// colour and whether the choice may be validated: the composition's periods and classes, the
// people and resources of the council card.
#include <QColor>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVCustomBoiteDeDialogue;
class TBVSkinCheckBox;

struct TReglesCasesACocher {
  std::vector<std::string> Libelles;
  bool PremiereEnGris = false;
  std::function<void(std::size_t)> Cliquer;
  std::function<bool(std::size_t)> Coche;
  std::function<bool()> Validable;
  // The text colour of a row (unset: the kit's).
  std::function<QColor(std::size_t)> Couleur;
};

class TCadreCasesACocher : public TBVSkinFrame {
 public:
  explicit TCadreCasesACocher(QWidget* parent = nullptr) : TBVSkinFrame(parent) {}
  void Configurer(TReglesCasesACocher regles, TBVCustomBoiteDeDialogue* dialogue);
  void Montrer();
  std::vector<TBVSkinCheckBox*> Cases;
  int Hauteur = 0;

 private:
  TReglesCasesACocher Regles;
  TBVCustomBoiteDeDialogue* Dialogue = nullptr;
  bool EnMontre = false;
};

// The dialog titled by the key: true when validated.
bool ChoisirParCases(const char* cleTitre, TReglesCasesACocher regles);

}  // namespace brevanor
