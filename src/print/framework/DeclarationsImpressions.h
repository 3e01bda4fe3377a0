#pragma once
// The program's prints as the print catalogue declares them: for each, its key's codes (a work
// group, a tab and a display; "PUBLIHTML" and the path of the display it publishes; the
// explicit codes of the special prints and exports), the name its options are saved under and
// the class of its print window (the name its builder is registered under).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// One print: its group's code, the further codes (the third one only for the publications),
// the name of its option set (a trailing blank is part of the name) and its window's class.
struct TEntreeCatalogueImpression {
  std::string_view Groupe;
  std::array<std::string_view, 3> Codes;
  std::string_view Nom;
  std::string_view Classe;
};

// Every print in declaration order, by group: "PRER", "ZOKANNUEL", "QUOTI", "RENC", "CONS",
// "COUR", "IMPSP", "PUBLIHTML", "IMPEXTERNE".
std::span<const TEntreeCatalogueImpression> EntreesCatalogueImpression();
// The codes of the print's key in order: its group's, then the further ones.
std::vector<std::string> CodesImpression(const TEntreeCatalogueImpression& entree);

}  // namespace brevanor
