#pragma once
// What the one-line text query decides without a window: its title, label and text, and
// whether OK may be pressed (not before the text changed once; then even for an empty text).
#include <string>

namespace brevanor {

class TModeleSaisieTexte {
 public:
  TModeleSaisieTexte(std::string titre, std::string libelle, std::string texte)
      : Titre(std::move(titre)), Libelle(std::move(libelle)), Texte(std::move(texte)) {}
  // The entry's text changed (by the user): OK becomes possible.
  void TexteChange(std::string texte) {
    Texte = std::move(texte);
    Change = true;
  }
  bool OKPossible() const { return Change; }
  // The answer of a closing: the text when confirmed, none otherwise.
  bool Confirmer(bool ok, std::string& sortie) const {
    if (!ok) return false;
    sortie = Texte;
    return true;
  }

  const std::string Titre, Libelle;
  std::string Texte;

 private:
  bool Change = false;
};

}  // namespace brevanor
