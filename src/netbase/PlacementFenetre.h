#pragma once
// Window placements kept in the settings store under "Windows": a small window-geometry
// interface that the window kit fills, and the desktop it answers about.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

struct TRectangleFenetre {
  std::int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;  // right and bottom excluded
  std::int32_t Largeur() const { return Droite - Gauche; }
  std::int32_t Hauteur() const { return Bas - Haut; }
  bool Contient(const TRectangleFenetre& r) const {
    return r.Gauche >= Gauche && r.Haut >= Haut && r.Droite <= Droite && r.Bas <= Bas;
  }
  bool operator==(const TRectangleFenetre&) const = default;
};

// A window as its placement sees it.
class IPlacementFenetre {
 public:
  virtual ~IPlacementFenetre() = default;
  virtual std::string NomClasseFenetre() const = 0;
  // False when the placement cannot be read.
  virtual bool LirePlacement(bool& maximisee, TRectangleFenetre& normal) const = 0;
  virtual void AppliquerPlacement(bool maximisee, const TRectangleFenetre& normal) = 0;
  virtual TRectangleFenetre Rectangle() const = 0;
  // Moves the window without changing its size.
  virtual void Deplacer(std::int32_t gauche, std::int32_t haut) = 0;
  // The owner window; nil when the owner is no window.
  virtual IPlacementFenetre* Proprietaire() const = 0;
};

// The screen, the desktop (the screen less the task bars) and the main window.
class IBureau {
 public:
  virtual ~IBureau() = default;
  virtual TRectangleFenetre Ecran() const = 0;
  virtual TRectangleFenetre Bureau() const = 0;
  virtual IPlacementFenetre* FenetrePrincipale() const = 0;
};
// Installed by the window kit (not owned); without one nothing is placed.
void InstallerBureau(IBureau* bureau);

// Rules of placement when nothing is restored.
enum TypeReglePlacement : std::int32_t {
  RP_Aucune = 0,
  RP_CentreEcran = 4,
  RP_CentreBureau = 5,
  RP_CentreFenetrePrincipale = 6,
  RP_CentreProprietaire = 7,
};

// Writes "1 when maximised else 0;top;left;bottom;right" under the session root's
// "Windows", the sub-keys, with the window's class name and the suffix as value name.
void EnregistrerPlacement(const IPlacementFenetre& fenetre, const std::vector<std::string>& sousCles,
                          const std::string& suffixe);
// Applies a well-formed value when the window is maximised or lies wholly on the desktop
// (true); otherwise places the window by the rule (false).
bool RestaurerPlacement(IPlacementFenetre& fenetre, std::int32_t regle, const std::vector<std::string>& sousCles,
                        const std::string& suffixe);

}  // namespace brevanor
