#pragma once
// The settings of the column import dialog kept in the caller's bag: the node "OPTIONS"
// (heading lines, the folder of the last file, the field separator, the separator of
// several resources in a cell) and, per kind, the last correspondence under the kind's
// class name.
#include <string>
#include <string_view>

#include "exchange/columns/ImportExport.h"

namespace brevanor {

class TProprietes;

struct TOptionsImportationEnColonnes {
  bool AvecEntete = false;
  std::int32_t LignesIgnorees = 1;
  std::string CheminParDefaut;
  char Separateur = '\t';
  std::string SeparateurRessource = "+";

  // The node's keys, the defaults without it; a folder that no longer exists is forgotten.
  void Lire(const TProprietes* options);
  // The node cleared (made when missing) and its five keys written; the kinds' nodes are
  // left as they are.
  void Ecrire(TProprietes* options) const;
  // A separator of resources is refused when it starts with a character the cells use to
  // name groups and parts ("/", "<", ">", "{", "}") or a control character.
  static bool SeparateurRessourceAdmis(std::string_view texte);
  // The message of a refused separator.
  static std::string MessageSeparateurInterdit();

  // The kind's saved correspondence forgotten ("Par défaut").
  static void OublierCorrespondance(TProprietes* options, std::string_view classe);
  // The columns that have a field saved under the kind's node (made when missing).
  static void EnregistrerCorrespondance(TProprietes* options, std::string_view classe,
                                        const TCorrespondanceImport& correspondance);
};

}  // namespace brevanor
