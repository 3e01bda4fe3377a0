#include "ui/kit/models/UtilitaireXML.h"

#include <exception>

#include "core/services/Resultat.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr std::uint8_t StatutErreurXml = 68;

TErreurStatut* ErreurXml(std::string_view modele, std::string_view nom) {
  std::string texte(modele);
  texte.replace(texte.find("%s"), 2, nom);
  return Creer<TErreurStatut>(std::move(texte), StatutErreurXml);
}
}  // namespace

TErreurStatut* TUtilitaireXML::AjouterNoeud(platform::TElementXml parent, std::string_view nom,
                                            platform::TElementXml& noeud) {
  try {
    noeud = parent.AjouterEnfant(nom);
    if (!noeud.EstNul()) return nullptr;
  } catch (const std::exception&) {
    noeud = {};
  }
  return ErreurXml("L'ajout du noeud %s à échoué", nom);
}

TErreurStatut* TUtilitaireXML::AjouterAttribut(platform::TElementXml noeud, std::string_view nom,
                                               std::string_view texte) {
  try {
    noeud.SetAttribut(nom, texte);
    if (noeud.Attribut(nom)) return nullptr;
  } catch (const std::exception&) {
  }
  return ErreurXml("L'ajout de l'attribut %s à échoué", nom);
}

std::string TUtilitaireXML::LireAttribut(platform::TElementXml noeud, std::string_view nom) {
  if (noeud.EstNul()) return {};
  return noeud.Attribut(nom).value_or(std::string());
}

}  // namespace brevanor
