#pragma once
// Adding elements and attributes to an XML document with the program's errors, and reading
// an attribute as a text.
#include <string>
#include <string_view>

#include "platform/Xml.h"

namespace brevanor {

class TErreurStatut;

class TUtilitaireXML {
 public:
  TUtilitaireXML() = delete;
  // A new child element; on failure the error "L'ajout du noeud %s à échoué", status 68.
  [[nodiscard]] static TErreurStatut* AjouterNoeud(platform::TElementXml parent, std::string_view nom,
                                                   platform::TElementXml& noeud);
  // On failure the error "L'ajout de l'attribut %s à échoué", status 68.
  [[nodiscard]] static TErreurStatut* AjouterAttribut(platform::TElementXml noeud, std::string_view nom,
                                                      std::string_view texte);
  // The attribute's text, empty when absent.
  static std::string LireAttribut(platform::TElementXml noeud, std::string_view nom);
};

}  // namespace brevanor
