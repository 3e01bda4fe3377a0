#pragma once
// The coordinator's choice of the poles list: one row per teacher in the teachers' name order,
// the empty teacher ("Aucun") first, a green tick before the teacher ticked; a click ticks its
// row alone, the validation answers it, the cancel answers nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/sheets/members/models/ListePoles.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVSkinListe;

class TFicheChoixCoordinateur : public TBVSkinFormArrondie {
 public:
  std::string NomClasse() const override { return "TFicheChoixCoordinateur"; }
  // Built in two phases on the rows.
  static TFicheChoixCoordinateur* Creer(std::vector<TLigneChoixCoordinateur> lignes);
  void ClicLigne(int ligne);
  // The teacher ticked (none: nothing ticked).
  std::optional<std::uint32_t> Coche() const;

  std::vector<TLigneChoixCoordinateur> Lignes;
  TBVSkinListe* ListeSelection = nullptr;
  TBVbsSkinButton *BoutonValider = nullptr, *BoutonAnnuler = nullptr;

 private:
  void Dessiner();
  void PeindreProfesseur(int ligne, TRect& rect);
  void PeindreTitre(int ligne, TRect& rect);
};

// The choice shown modally beside the rectangle: the teacher ticked first (none: nothing
// ticked) when validated; nullopt when cancelled.
std::optional<std::optional<std::uint32_t>> ChoisirCoordinateurPole(const std::vector<TLigneChoixCoordinateur>& lignes,
                                                                   const TRect& pres);

}  // namespace brevanor
