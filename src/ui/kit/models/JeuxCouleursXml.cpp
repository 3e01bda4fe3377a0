/*
 * Saves and reloads colour sets as XML, and recognises a set by comparing its colours with the
 * predefined ones. Writing gives the grey mode, then the windows' set, then one element per work
 * group, and stops at the first error. The set's name is not written: reading finds it again
 * through JeuxCouleursReconnu. Reading lays the XML colours over a copy of the present set and
 * stores that copy only when it matches a predefined set, so an unknown mix leaves the
 * application's colours as they were.
 */
#include "ui/kit/models/JeuxCouleursXml.h"

#include <cstdio>

#include "core/services/Resultat.h"
#include "platform/Texte.h"
#include "ui/kit/models/Blocs.h"
#include "ui/kit/models/UtilitaireXML.h"

namespace brevanor {

namespace {

// The status given to both errors created here: a set that is not recognised and a group without
// its colours.
constexpr std::uint8_t StatutAvertissement = 8;

// Ties an XML name to a member of TJeuxCouleurs through a pointer to member, so that comparing,
// reading and writing share one table and cannot drift apart.
struct TNomCouleur {
  const char* Nom;
  TColor TJeuxCouleurs::*Couleur;
};

// Darkest first: the order in which the colours are written.
constexpr TNomCouleur NomsCouleurs[] = {
    {"SOMBRE", &TJeuxCouleurs::Sombre}, {"FONCEE", &TJeuxCouleurs::Foncee}, {"MOYEN2", &TJeuxCouleurs::Moyen2},
    {"MOYEN1", &TJeuxCouleurs::Moyen1}, {"CLAIRE", &TJeuxCouleurs::Claire}, {"LEGERE", &TJeuxCouleurs::Legere},
    {"LIGHT", &TJeuxCouleurs::Light}};

}  // namespace

// Tries the predefined sets in order and compares the seven colours, never the name. On a match
// only Nom is changed; without one the set is left untouched.
bool JeuxCouleursReconnu(TJeuxCouleurs& jeu) {
  for (int i = 0; i < NombreJeuxCouleurs; ++i) {
    const TJeuxCouleurs p = JeuCouleursPredefini(i);
    bool egal = true;
    for (const TNomCouleur& n : NomsCouleurs) egal = egal && jeu.*n.Couleur == p.*n.Couleur;
    if (egal) {
      jeu.Nom = p.Nom;
      return true;
    }
  }
  return false;
}

std::string TexteTColor(TColor couleur) {
  char texte[16];
  // Eight digits at most for a 32-bit value, so 16 characters are ample. Leading zeros are
  // dropped: 0x080899 becomes "80899", which TColorDepuisTexte reads back to the same value.
  std::snprintf(texte, sizeof texte, "%X", static_cast<unsigned>(couleur));
  return texte;
}

TColor TColorDepuisTexte(const std::string& texte) {
  // Eight hexadecimal digits fill 32 bits, so a longer text is refused before any digit is added
  // up. An empty text is an error too and does not count as 0.
  if (texte.empty() || texte.size() > 8) throw platform::EConvertError("'$" + texte + "' n'est pas une valeur entière correcte");
  TColor v = 0;
  for (char c : texte) {
    int chiffre = -1;
    if (c >= '0' && c <= '9') chiffre = c - '0';
    else if (c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
    if (chiffre < 0) throw platform::EConvertError("'$" + texte + "' n'est pas une valeur entière correcte");
    // Each digit shifts the earlier ones by four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
    v = v * 16 + static_cast<TColor>(chiffre);
  }
  return v;
}

// Colours that the element does not give keep the value jeu had on entry, so the outcome is a
// merge of both. jeu is modified even when an error is returned, which is why callers pass a copy.
TErreurStatut* LireJeuxCouleurs(platform::TElementXml element, TJeuxCouleurs& jeu) {
  for (const platform::TElementXml& c : element.Enfants()) {
    const std::string nom = TUtilitaireXML::LireAttribut(c, "NOM");
    // Converted before the name is looked up: a bad TCOLOR raises even under a NOM that matches no
    // colour, and such a NOM with a good value is ignored.
    const TColor valeur = TColorDepuisTexte(TUtilitaireXML::LireAttribut(c, "TCOLOR"));
    for (const TNomCouleur& n : NomsCouleurs)
      if (nom == n.Nom) jeu.*n.Couleur = valeur;
  }
  if (JeuxCouleursReconnu(jeu)) return nullptr;
  return Creer<TErreurStatut>("Jeux de couleurs non reconnu", StatutAvertissement);
}

// Children added before a failure stay in the element.
TErreurStatut* EcrireJeuxCouleurs(platform::TElementXml element, const TJeuxCouleurs& jeu) {
  for (const TNomCouleur& n : NomsCouleurs) {
    platform::TElementXml c;
    if (TErreurStatut* e = TUtilitaireXML::AjouterNoeud(element, "COULEUR", c)) return e;
    if (TErreurStatut* e = TUtilitaireXML::AjouterAttribut(c, "NOM", n.Nom)) return e;
    if (TErreurStatut* e = TUtilitaireXML::AjouterAttribut(c, "TCOLOR", TexteTColor(jeu.*n.Couleur))) return e;
  }
  return nullptr;
}

TErreurStatut* EcrireParametresXML(const IGroupesJeuxCouleurs& groupes, platform::TElementXml noeud) {
  if (TErreurStatut* e = TUtilitaireXML::AjouterAttribut(
          noeud, "AFFICHAGEENGRIS", TConversionImportExport::BooleenVersTexte(groupes.AffichageEnGris())))
    return e;
  platform::TElementXml fenetre;
  if (TErreurStatut* e = TUtilitaireXML::AjouterNoeud(noeud, "JEUCOULEURSFENETRE", fenetre)) return e;
  if (TErreurStatut* e = EcrireJeuxCouleurs(fenetre, groupes.JeuxCouleursFenetre())) return e;
  for (int i = 0; i < groupes.NombreGroupes(); ++i) {
    platform::TElementXml groupe, jeu;
    if (TErreurStatut* e = TUtilitaireXML::AjouterNoeud(noeud, "GROUPEDETRAVAIL", groupe)) return e;
    if (TErreurStatut* e = TUtilitaireXML::AjouterAttribut(groupe, "ID", groupes.NomGroupe(i))) return e;
    if (TErreurStatut* e = TUtilitaireXML::AjouterNoeud(groupe, "JEUCOULEURS", jeu)) return e;
    // The group's own colours are written whatever the grey mode, so saving in grey does not lose
    // them.
    if (TErreurStatut* e = EcrireJeuxCouleurs(jeu, groupes.JeuxCouleursPropres(i))) return e;
  }
  return nullptr;
}

namespace {

// One work group's element: its "JEUCOULEURS" read over the group's own colours and stored
// when recognised (also in grey mode, so that the next save keeps them).
TErreurStatut* LireGroupe(IGroupesJeuxCouleurs& groupes, int i, platform::TElementXml element) {
  platform::TElementXml jeuXml;
  // Only the first such child counts; later ones are ignored.
  for (const platform::TElementXml& c : element.Enfants())
    if (c.Nom() == "JEUCOULEURS") {
      jeuXml = c;
      break;
    }
  if (jeuXml.EstNul())
    return Creer<TErreurStatut>("XML PARAM Noeud Jeux de couleur de Groupe de travail introuvable",
                                StatutAvertissement);
  TJeuxCouleurs jeu = groupes.JeuxCouleursPropres(i);
  // The error serves here only as a yes or no. It is held by the TPossede and not passed on, so a
  // group with unknown colours does not stop the reading of the next ones.
  TPossede<TErreurStatut> nonReconnu(LireJeuxCouleurs(jeuXml, jeu));
  if (!nonReconnu) groupes.ForcerJeuxCouleurs(i, jeu);
  return nullptr;
}

}  // namespace

// Applies each part as soon as it is read, with no rollback: an error or exception in one group
// leaves the grey mode and the earlier groups already changed.
TErreurStatut* LireParametresXML(IGroupesJeuxCouleurs& groupes, platform::TElementXml noeud) {
  groupes.SetAffichageEnGris(TConversionImportExport::TexteVersBooleen(TUtilitaireXML::LireAttribut(noeud, "AFFICHAGEENGRIS")));
  for (const platform::TElementXml& c : noeud.Enfants()) {
    const std::string nom = c.Nom();
    if (nom == "GROUPEDETRAVAIL") {
      const std::string id = TUtilitaireXML::LireAttribut(c, "ID");
      // An element without an ID, or whose group the application does not have, is skipped without
      // error.
      const int i = id.empty() ? -1 : groupes.ChercherGroupe(id);
      if (i < 0) continue;
      if (TErreurStatut* e = LireGroupe(groupes, i, c)) return e;
    } else if (nom == "JEUCOULEURSFENETRE") {
      TJeuxCouleurs jeu = groupes.JeuxCouleursFenetre();
      TPossede<TErreurStatut> nonReconnu(LireJeuxCouleurs(c, jeu));
      if (!nonReconnu) groupes.SetJeuxCouleursFenetre(jeu);
    }
  }
  return nullptr;
}

}  // namespace brevanor
