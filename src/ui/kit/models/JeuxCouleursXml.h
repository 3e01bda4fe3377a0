#pragma once
// The colour sets of the work groups and of the application's windows in the application's
// XML parameters (element "GROUPESDETRAVAIL"), over what the work groups answer.
#include <string>

#include "platform/Xml.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TErreurStatut;

// What the colour sets' persistence asks of the application's work groups.
class IGroupesJeuxCouleurs {
 public:
  virtual ~IGroupesJeuxCouleurs() = default;
  virtual bool AffichageEnGris() const = 0;
  // Stores the grey mode (with its kit-wide copy).
  virtual void SetAffichageEnGris(bool gris) = 0;
  virtual TJeuxCouleurs JeuxCouleursFenetre() const = 0;
  virtual void SetJeuxCouleursFenetre(const TJeuxCouleurs& jeu) = 0;
  // The application work groups, in the order of the collection.
  virtual int NombreGroupes() const = 0;
  virtual std::string NomGroupe(int i) const = 0;
  virtual TJeuxCouleurs JeuxCouleursPropres(int i) const = 0;
  // Stores the group's own set, whatever the grey mode.
  virtual void ForcerJeuxCouleurs(int i, const TJeuxCouleurs& jeu) = 0;
  // The application work group of that key (case ignored), or -1.
  virtual int ChercherGroupe(const std::string& nom) const = 0;
};

// The set equals one of the predefined sets, colour for colour: it then takes its name.
bool JeuxCouleursReconnu(TJeuxCouleurs& jeu);

// Colour integers as "TCOLOR" texts: upper-case hexadecimal, no prefix, no leading zeros.
std::string TexteTColor(TColor couleur);
// At most 8 hexadecimal digits; anything else raises platform::EConvertError.
TColor TColorDepuisTexte(const std::string& texte);

// Reads the "COULEUR" children of the element into the set. Nil when the set is one of the
// predefined ones; otherwise the error "Jeux de couleurs non reconnu" (status 8).
[[nodiscard]] TErreurStatut* LireJeuxCouleurs(platform::TElementXml element, TJeuxCouleurs& jeu);
[[nodiscard]] TErreurStatut* EcrireJeuxCouleurs(platform::TElementXml element, const TJeuxCouleurs& jeu);

// The content of "GROUPESDETRAVAIL": nil on success, else the first error met. A "TCOLOR"
// that is not hexadecimal raises platform::EConvertError, what was read before staying.
[[nodiscard]] TErreurStatut* EcrireParametresXML(const IGroupesJeuxCouleurs& groupes, platform::TElementXml noeud);
[[nodiscard]] TErreurStatut* LireParametresXML(IGroupesJeuxCouleurs& groupes, platform::TElementXml noeud);

}  // namespace brevanor
