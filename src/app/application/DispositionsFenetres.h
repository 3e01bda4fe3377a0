#pragma once
// The layouts of the main window and of its home screen, as the windows apply them: the
// caption, the first placement of the window, and the place and command of each button of
// the home screen.
#include <cstdint>
#include <string>
#include <vector>

#include "netbase/PlacementFenetre.h"

namespace brevanor {

class TApplicationBrevanor;

// What the caption tells of the main base.
struct TEtatTitre {
  bool BaseChargee = false;
  std::string NomCourt;        // the base's file name without its folder
  bool Modifiee = false;       // its work session is open: changes not yet saved
  bool EnConsultation = false; // opened in consultation mode
};

// The caption: the long version text of the build ("ZOK Vedaderir - be 2008 - 0.3.1"), then
// with a loaded base " - [", its short name, " " and the translation of "EcranPriModifie" when
// changed, else " en consultation" in consultation mode, and "]".
std::string TitreFenetrePrincipale(const TEtatTitre& etat, const TApplicationBrevanor* application = nullptr);

// The main window's placement at a first start with no saved placement: the screen's top left
// corner, 80 % of the screen in each direction.
TRectangleFenetre PlacementInitialFenetrePrincipale(const TRectangleFenetre& ecran);

// What decides the home screen's buttons: the access mode and the features of the program.
struct TEtatAccueil {
  bool EnConsultation = false;
  bool ImportSTSWEB = false;
  bool ImportGEP = false;
  bool LectureGEP = false;
  bool LecturePROSEC = false;
};

// One button of the home screen.
struct TBoutonAccueil {
  std::string Nom;       // the component name
  std::string Image;     // the picture's resource name
  std::string Commande;  // the main-menu item it runs by name; empty: nothing
  bool Visible = false;
  std::int32_t Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

// The five buttons in their order of layout ("ButtonOuvrir", "ButtonSTSWEB",
// "BtnCreerBaseAPartirAncienne", "BtnPrevisionGEPAvecPrev", "ButtonCreerAvecPrev") on a panel
// of that height: the visible ones side by side from the left edge 20 pixels in, their
// bottoms 20 pixels above the panel's; a hidden one leaves no gap. With toutCacher none shows.
std::vector<TBoutonAccueil> BoutonsAccueil(const TEtatAccueil& etat, std::int32_t hauteurPanneau,
                                           bool toutCacher = false);

// The welcome picture's resource for the height of the monitor that shows the main window.
std::string ImageAccueilPourHauteur(std::int32_t hauteurEcran);

// The welcome picture on the panel: stretched over the whole panel when it is narrower or
// lower than the panel, else at its natural size in the upper left corner.
TRectangleFenetre PlaceImageAccueil(std::int32_t largeurPanneau, std::int32_t hauteurPanneau, std::int32_t largeurImage,
                                    std::int32_t hauteurImage);
// The signature picture: 20 pixels from the panel's lower right corner.
TRectangleFenetre PlaceSignatureAccueil(std::int32_t largeurPanneau, std::int32_t hauteurPanneau,
                                        std::int32_t largeurImage, std::int32_t hauteurImage);

}  // namespace brevanor
