/*
 * Saves a window's state as one text value in the settings store and later puts the window back
 * from it, or places it by a rule. Saving and restoring build the same key and value name, so both
 * need the same sub-keys and suffix. The desktop pointer set by InstallerBureau is shared state
 * that restoring needs and saving does not.
 */
#include "netbase/PlacementFenetre.h"

#include <algorithm>
#include <charconv>

#include "netbase/ControleBase.h"

namespace brevanor {

namespace {

IBureau* bureauPlacement = nullptr;

std::string placementCle(const std::vector<std::string>& sousCles) {
  std::string cle = RegistreBase()->GetRacine() + "Windows";
  for (const std::string& s : sousCles) cle += "\\" + s;
  return cle;
}

// Takes exactly five whole numbers: the last field runs to the end of the text, so a sixth field,
// a blank or an empty field makes it fail. On failure v may be partly filled.
bool placementLire(const std::string& texte, std::int32_t (&v)[5]) {
  std::size_t debut = 0;
  for (int i = 0; i < 5; ++i) {
    const std::size_t fin = i < 4 ? texte.find(';', debut) : texte.size();
    if (fin == std::string::npos) return false;
    const char* p = texte.data() + debut;
    const auto r = std::from_chars(p, texte.data() + fin, v[i]);
    if (r.ec != std::errc() || r.ptr != texte.data() + fin) return false;
    debut = fin + 1;
  }
  return true;
}

// In a 1920-wide area starting at 0, an 800-wide window gets left 560. A window larger than the
// area gets an offset before its edge, which the clamp raises to the desktop's. The clamp reads
// bureauPlacement, so the caller must have checked it.
void placementCentrer(IPlacementFenetre& f, const TRectangleFenetre& sur, bool pasAvantLeBureau) {
  const TRectangleFenetre r = f.Rectangle();
  std::int32_t gauche = sur.Gauche + (sur.Largeur() - r.Largeur()) / 2;
  std::int32_t haut = sur.Haut + (sur.Hauteur() - r.Hauteur()) / 2;
  if (pasAvantLeBureau) {
    const TRectangleFenetre b = bureauPlacement->Bureau();
    gauche = std::max(gauche, b.Gauche);
    haut = std::max(haut, b.Haut);
  }
  f.Deplacer(gauche, haut);
}

}  // namespace

void InstallerBureau(IBureau* bureau) { bureauPlacement = bureau; }

void EnregistrerPlacement(const IPlacementFenetre& fenetre, const std::vector<std::string>& sousCles,
                          const std::string& suffixe) {
  bool maximisee = false;
  TRectangleFenetre r;
  if (RegistreBase() == nullptr || !fenetre.LirePlacement(maximisee, r)) return;
  const std::string valeur = std::string(maximisee ? "1" : "0") + ";" + std::to_string(r.Haut) + ";" +
                             std::to_string(r.Gauche) + ";" + std::to_string(r.Bas) + ";" + std::to_string(r.Droite);
  RegistreBase()->EcrireValeur(placementCle(sousCles), fenetre.NomClasseFenetre() + suffixe, valeur);
}

bool RestaurerPlacement(IPlacementFenetre& fenetre, std::int32_t regle, const std::vector<std::string>& sousCles,
                        const std::string& suffixe) {
  std::string texte;
  std::int32_t v[5] = {};
  if (RegistreBase() != nullptr && bureauPlacement != nullptr &&
      RegistreBase()->LireValeur(placementCle(sousCles), fenetre.NomClasseFenetre() + suffixe, texte) &&
      placementLire(texte, v)) {
    const bool maximisee = v[0] == 1;
    // The text holds top before left, the rectangle left before top: "0;10;20;610;820" gives left
    // 20, top 10, right 820, bottom 610.
    const TRectangleFenetre normal{v[2], v[1], v[4], v[3]};
    if (maximisee || bureauPlacement->Bureau().Contient(normal)) {
      fenetre.AppliquerPlacement(maximisee, normal);
      return true;
    }
  }
  if (regle == RP_Aucune || bureauPlacement == nullptr) return false;
  IPlacementFenetre* principale = bureauPlacement->FenetrePrincipale();
  switch (regle) {
    case RP_CentreEcran: placementCentrer(fenetre, bureauPlacement->Ecran(), true); break;
    case RP_CentreBureau: placementCentrer(fenetre, bureauPlacement->Bureau(), false); break;
    case RP_CentreFenetrePrincipale:
    case RP_CentreProprietaire: {
      // Without an owner the main window is taken, and without a main window the screen.
      IPlacementFenetre* autour = regle == RP_CentreProprietaire && fenetre.Proprietaire() != nullptr
                                      ? fenetre.Proprietaire()
                                      : principale;
      placementCentrer(fenetre, autour != nullptr ? autour->Rectangle() : bureauPlacement->Ecran(), true);
      break;
    }
    default: fenetre.Deplacer(0, 0); break;
  }
  return false;
}

}  // namespace brevanor
