#pragma once
// A dialog of rows of boxes to check, the rule of a choice deciding every row's check, its
// colour and whether the choice may be validated: the composition's periods and classes, the
// people and resources of the council card.
#include <QColor>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVCustomBoiteDeDialogue;
}  // namespace brevanor
class QLineEdit;
namespace brevanor {
class TBVSkinCheckBox;

struct TReglesCasesACocher {
  std::vector<std::string> Libelles;
  bool PremiereEnGris = false;
  std::function<void(std::size_t)> Cliquer;
  std::function<bool(std::size_t)> Coche;
  std::function<bool()> Validable;
  // The text colour of a row (unset: the kit's).
  std::function<QColor(std::size_t)> Couleur;
  // A row for typing a new element above the boxes (no titles: none), a field a title, each at
  // most its width in characters. Return in a field hands its text over (Saisir: false stops
  // the entry, the row emptied); Saisir true in the last field, or Termine, closes the dialog
  // as validated (the element made or taken).
  struct TChampCreation {
    std::string Titre;
    int Largeur = 0;
    std::string Valeur;  // the text the field starts with
  };
  std::vector<TChampCreation> Creation;
  std::function<bool(std::size_t champ, const std::string& texte)> Saisir;
  std::function<bool()> Termine;
  // A double click on a row edits its element (unset: nothing); the row's new text when changed.
  std::function<std::optional<std::string>(std::size_t)> Editer;
};

class TCadreCasesACocher : public TBVSkinFrame {
 public:
  explicit TCadreCasesACocher(QWidget* parent = nullptr) : TBVSkinFrame(parent) {}
  void Configurer(TReglesCasesACocher regles, TBVCustomBoiteDeDialogue* dialogue);
  void Montrer();
  std::vector<TBVSkinCheckBox*> Cases;
  std::vector<QLineEdit*> ChampsCreation;
  int Hauteur = 0;
  // Return in the creation row's field.
  void ValiderChamp(std::size_t champ);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 public:

 private:
  TReglesCasesACocher Regles;
  TBVCustomBoiteDeDialogue* Dialogue = nullptr;
  bool EnMontre = false;
};

// The dialog titled by the key: true when validated.
bool ChoisirParCases(const char* cleTitre, TReglesCasesACocher regles);

}  // namespace brevanor
