#pragma once
// Shared by the printing framework's tests: a text measure of one unit per character (the
// height is the font's in pixels) and a recorded page on it.
#include <cstdlib>
#include <string_view>

#include "platform/Texte.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"

namespace brevanor::essai {

class TMesureUnitaire : public IMesureTexte {
 public:
  std::int32_t Largeur(const TPoliceImp&, std::string_view texte) const override {
    return static_cast<std::int32_t>(platform::NombreCaracteres(texte));
  }
  std::int32_t Hauteur(const TPoliceImp& police, std::string_view) const override { return std::abs(police.Hauteur); }
};

inline const TMesureUnitaire& MesureUnitaire() {
  static const TMesureUnitaire mesure;
  return mesure;
}

inline TPossede<TPageEnregistree> PageUnitaire(std::int32_t largeur = 1000, std::int32_t hauteur = 1000) {
  return CreerPossede<TPageEnregistree>(MesureUnitaire(), largeur, hauteur);
}

// The body is the whole page: no margin, header, footer nor notice line.
inline void CorpsPageEntiere(TOptionsRapport& o) {
  o.Marges = TMarges();
  o.EnteteDate = o.EnteteNumPage = o.EnteteNomEtablissement = o.AvecPied = o.AvecMention = false;
  o.EspacePied = TMargeVerticale();
  o.PolicePied.TailleSouhaitee = 0;
  o.ZonesEnteteEtPied.Bas() = 0;  // the footer zone takes the footer font's 0 pixels
}

// Lays the report out; the exception of a failed run is handled as a print command does
// (traite: whether the handler took it).
inline bool PreparerRapport(TRapport& rapport, bool& traite) {
  try {
    rapport.Preparer();
    return true;
  } catch (...) {
    traite = rapport.TraiterException();
    return false;
  }
}

}  // namespace brevanor::essai
