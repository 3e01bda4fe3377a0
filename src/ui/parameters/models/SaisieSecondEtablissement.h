#pragma once
// The entry of a school for an import without a window: the name, the national number and the
// kind an import needs, to complete an existing school (the three written on validation, in
// one base transaction) or to describe a new second school (nothing written: the import reads
// them and creates it).
#include <cstdint>
#include <string>

#include "ui/parameters/models/PageIdentite.h"

namespace brevanor {

class TContexteApplication;

class TSaisieSecondEtablissement {
 public:
  // Nothing is owned; the base is the current base of the context.
  explicit TSaisieSecondEtablissement(TContexteApplication& contexte);

  static constexpr std::size_t LongueurNom = 255;

  // Set by the caller before the dialog shows: the school to complete (0: a new school).
  std::uint32_t EtablissementACompleter = 0;
  // What the dialog keeps.
  std::string Nom, Numero;
  std::uint32_t Genre = 0;  // the "none" kind until another is chosen

  // The dialog shown: the title and caption keys, the name and kind of the school completed,
  // the kind list with the kept kind selected.
  void Afficher();
  // A validated editor's text kept (the number cut to 8 characters, the name to 255).
  void SaisirNom(const std::string& texte);
  void SaisirNumero(const std::string& texte);
  // A kind chosen at a position of the list, or given by the selection window.
  void ChoisirGenre(int position);
  void AppliquerGenre(std::uint32_t genre);
  // Validation: a school completed gets its name, kind and number (in this order, one
  // transaction); a refusal is shown, the school left as it was, and answers false.
  bool Valider();
  // The base of the dialog (the current base).
  [[nodiscard]] TNetBase* Base() const;

  // ---- State shown.
  std::string CleTitre, CleLegende;
  TGenresEtablissement Genres;
  int GenreSelectionne = 0;
  bool ValiderActif = false;

 private:
  void MettreAJour();
  TContexteApplication& Contexte;
};

}  // namespace brevanor
