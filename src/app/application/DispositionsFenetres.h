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

// What decides the navigation band: which tool buttons show, the width of its row, and the
// tabs-and-displays strip (shown only while the data module exists and a base is loaded).
struct TEtatBandeau {
  bool ModeFonctionnementVisible = false;  // "BtnModeFonctionnement"
  bool SMSVisible = false;                 // "BtnSMS"
  bool EtiquetteVisible = false;           // "BtnEtiquette"
  bool CourrierVisible = false;            // "BtnCourrier"
  std::int32_t LargeurRangee = 0;
  bool OngletsVisibles = false;
  std::int32_t HauteurOnglets = 0;
};

struct TDispositionBandeau {
  std::int32_t LargeurCommandes = 0;               // the tool panel
  std::int32_t GaucheGroupes = 0, LargeurGroupes = 0;  // the work-group strip: the rest of the row
  bool OngletsVisibles = false;
  std::int32_t LargeurOnglets = 0;
  std::int32_t HauteurBandeau = 0;  // the strip when shown, and the tool row of 25 pixels
};

// The tool panel ends 10 pixels after the rightmost of the visible mode, SMS, label and
// mail buttons and of the print button (counted whether shown or not); with the mode button
// shown its width and 10 more are added.
TDispositionBandeau DispositionBandeau(const TEtatBandeau& etat);

// The host of the current display inside the client area: 8 pixels in from the left and
// right edges and from the bottom, at the top.
TRectangleFenetre PlaceHoteAffichage(std::int32_t largeurZone, std::int32_t hauteurZone);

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
