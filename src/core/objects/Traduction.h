#pragma once
// The core's entry to the translation of user-interface texts. The translation dictionary
// belongs to the data kernel, above this library: its module installs its lookups here when
// it starts and removes them when it stops. Until then a text key translates to the empty
// text and a resource string keeps its untranslated text.
//
// A resource string is a message built into the program: a name ("Unite_Identifiant") and
// its untranslated text, declared once where it is used:
//
//   constexpr TChaineDeRessource RS_Au{"DomaineHebdomadaire_RS_Au", "au"};
//   ... TexteRessource(RS_Au) ...
//
// The build makes the program's list of resource-string definitions ("DRC") from these
// declarations in the .cpp files (cmake/Integrer.cmake): write each on one declaration of
// this form, with a name unique in the program. The dictionary learns them from that list;
// a translation list may then translate them by their names.
#include <string>
#include <string_view>

namespace brevanor {

struct TChaineDeRessource {
  const char* Nom;
  const char* Texte;  // untranslated, UTF-8
};

// The lookups of the dictionary. Both answer UTF-8.
struct TTraducteur {
  // The translation of a text key; empty when the key is unknown.
  std::string (*Cle)(std::string_view cle);
  // The text of a resource string by its name; false when the dictionary does not hold it
  // or cannot answer now (while it is being made).
  bool (*Ressource)(std::string_view nom, std::string& texte);
};

// Installs the lookups (nil: none). The traducteur must outlive its installation.
void InstallerTraducteur(const TTraducteur* traducteur);
// The lookups installed (nil: none).
const TTraducteur* TraducteurInstalle();

// The translation of a text key (UTF-8); empty when unknown or when no dictionary is there.
std::string TexteTraduit(std::string_view cle);
// The text of a resource string: its translation, else its untranslated text.
std::string TexteRessource(const TChaineDeRessource& chaine);

}  // namespace brevanor
