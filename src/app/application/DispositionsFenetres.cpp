/*
 * Turns plain state records and pixel sizes into the caption, the rectangles and the button list
 * of the main window and its home screen. Nothing here touches a window: the caller gathers the
 * state, calls one function and applies what it gives back. The functions keep no state and can be
 * called in any order.
 */
#include "app/application/DispositionsFenetres.h"

#include <algorithm>
#include <utility>

#include "app/application/VersionProgramme.h"
#include "kernel/Traduire.h"

namespace brevanor {
namespace {

constexpr std::int32_t MargeAccueil = 20;
constexpr std::int32_t HauteurRangeeOutils = 25;

// The tool buttons that bound the tool panel: left edge and width.
struct TBordOutil {
  std::int32_t Gauche, Largeur;
  std::int32_t Droite() const { return Gauche + Largeur; }
};
// Right edges used below: print 112, mail 136, label 160, SMS 184, mode 465.
constexpr TBordOutil BordImpression{94, 18}, BordCourrier{118, 18}, BordEtiquette{142, 18}, BordSMS{166, 18},
    BordModeFonctionnement{291, 174};

// Takes a size but stores edges: the last two fields are the right and bottom positions.
TRectangleFenetre rectangleDe(std::int32_t gauche, std::int32_t haut, std::int32_t largeur, std::int32_t hauteur) {
  return {gauche, haut, gauche + largeur, haut + hauteur};
}

}  // namespace

std::string TitreFenetrePrincipale(const TEtatTitre& etat, const TApplicationBrevanor* application) {
  std::string titre = TexteVersion(true, true, 4, application);
  if (!etat.BaseChargee) return titre;
  titre += " - [" + etat.NomCourt;
  // A changed base hides the consultation mention, so at most one of the two appears.
  if (etat.Modifiee) {
    std::string modifie;
    TraduireCle("EcranPriModifie", modifie);
    titre += " " + modifie;
  } else if (etat.EnConsultation) {
    titre += " en consultation";
  }
  return titre + "]";
}

TRectangleFenetre PlacementInitialFenetrePrincipale(const TRectangleFenetre& ecran) {
  // Multiplying before dividing keeps the precision of whole numbers: 1366 gives 1092, where
  // dividing first would give 1088.
  return rectangleDe(ecran.Gauche, ecran.Haut, ecran.Largeur() * 8 / 10, ecran.Hauteur() * 8 / 10);
}

TDispositionBandeau DispositionBandeau(const TEtatBandeau& etat) {
  // The print button's edge is the floor. With SMS and mail visible, x is 184 and the panel is 194
  // wide.
  std::int32_t x = BordImpression.Droite();
  const std::pair<bool, TBordOutil> boutons[] = {{etat.ModeFonctionnementVisible, BordModeFonctionnement},
                                                 {etat.SMSVisible, BordSMS},
                                                 {etat.EtiquetteVisible, BordEtiquette},
                                                 {etat.CourrierVisible, BordCourrier}};
  for (const auto& [visible, bord] : boutons)
    if (visible) x = std::max(x, bord.Droite());
  TDispositionBandeau d;
  d.LargeurCommandes = x + 10;
  // With the mode button the width is 465 + 10 + 174 + 10 = 659; a row of 1000 then leaves 341 for
  // the groups, starting at 659.
  if (etat.ModeFonctionnementVisible) d.LargeurCommandes += BordModeFonctionnement.Largeur + 10;
  d.LargeurGroupes = etat.LargeurRangee - d.LargeurCommandes;
  d.GaucheGroupes = etat.LargeurRangee - d.LargeurGroupes;
  d.OngletsVisibles = etat.OngletsVisibles;
  d.LargeurOnglets = etat.LargeurRangee;
  d.HauteurBandeau = (etat.OngletsVisibles ? etat.HauteurOnglets : 0) + HauteurRangeeOutils;
  return d;
}

TRectangleFenetre PlaceHoteAffichage(std::int32_t largeurZone, std::int32_t hauteurZone) {
  return rectangleDe(8, 0, largeurZone - 16, hauteurZone - 8);
}

std::vector<TBoutonAccueil> BoutonsAccueil(const TEtatAccueil& etat, std::int32_t hauteurPanneau, bool toutCacher) {
  const bool modifiable = !etat.EnConsultation;
  // The import command wins over the PROSEC one when both features are present.
  std::string commandeGEP;
  if (etat.ImportGEP || etat.ImportSTSWEB) commandeGEP = "CmdCreerDepuisGEP";
  else if (etat.LecturePROSEC) commandeGEP = "ConstruireUneBaseDepuisPROSEC1";
  // Only the open button stays in consultation mode; the others build a new base.
  std::vector<TBoutonAccueil> boutons = {
      {"ButtonOuvrir", "AccueilBoutonOuvrirUneBase", "CmdChargerBase", true, 0, 0, 43, 40},
      {"ButtonSTSWEB", "AccueilBoutonConstruireDepuisStsweb", "STSWEBConstruire", etat.ImportSTSWEB && modifiable, 0,
       0, 43, 41},
      {"BtnCreerBaseAPartirAncienne", "AccueilBoutonCreerAPartirAncienneBase",
       "CmdNouvelleBaseApartirduneanciennebase", modifiable, 0, 0, 43, 41},
      {"BtnPrevisionGEPAvecPrev", "AccueilBoutonConstruireDepuisGep", commandeGEP,
       (etat.LectureGEP || etat.LecturePROSEC) && modifiable, 0, 0, 51, 41},
      {"ButtonCreerAvecPrev", "AccueilBoutonCreerUneBase", "CmdNouvelleBaseVide1", modifiable, 0, 0, 43, 40},
  };
  // Hidden buttons stay in the list at position 0, 0. With only the open, old-base and create
  // buttons visible, the left edges are 20, 63 and 106.
  std::int32_t x = MargeAccueil;
  for (TBoutonAccueil& b : boutons) {
    b.Visible = b.Visible && !toutCacher;
    if (!b.Visible) continue;
    b.Gauche = x;
    b.Haut = hauteurPanneau - b.Hauteur - MargeAccueil;
    x += b.Largeur;
  }
  return boutons;
}

std::string ImageAccueilPourHauteur(std::int32_t hauteurEcran) {
  // Both bounds belong to the smaller picture: 1024 takes the middle one, 1080 the largest.
  if (hauteurEcran <= 768) return "AccueilZOK_calanque_768x1229";
  if (hauteurEcran > 1024) return "AccueilZOK_calanque_1200x1920";
  return "AccueilZOK_calanque_1024x1628";
}

TRectangleFenetre PlaceImageAccueil(std::int32_t largeurPanneau, std::int32_t hauteurPanneau, std::int32_t largeurImage,
                                    std::int32_t hauteurImage) {
  // One short side is enough to stretch both, whatever the proportions: a 1200x600 picture on a
  // 1000x700 panel becomes 1000x700.
  if (largeurImage < largeurPanneau || hauteurImage < hauteurPanneau)
    return rectangleDe(0, 0, largeurPanneau, hauteurPanneau);
  return rectangleDe(0, 0, largeurImage, hauteurImage);
}

TRectangleFenetre PlaceSignatureAccueil(std::int32_t largeurPanneau, std::int32_t hauteurPanneau,
                                        std::int32_t largeurImage, std::int32_t hauteurImage) {
  return rectangleDe(largeurPanneau - largeurImage - MargeAccueil, hauteurPanneau - hauteurImage - MargeAccueil,
                     largeurImage, hauteurImage);
}

}  // namespace brevanor
