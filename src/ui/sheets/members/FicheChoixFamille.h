#pragma once
// The family choice dialog, the form of TModeleChoixFamille: one column per family of the
// list's kind, one row per sub-family rank, a green tick where every selected resource is to
// have the sub-family, a grey one where only some have it; a click ticks or clears; "Valider"
// writes the families of every selected resource. And the family column's editor that opens
// it from a list cell.
#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/sheets/members/models/ChoixFamille.h"

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TCustomFicheListe;

class TFicheChoixFamille : public TBVSkinFormArrondie {
 public:
  explicit TFicheChoixFamille(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChoixFamille"; }
  // Made through the rounded windows' builder (the controls of FormCreate).
  static TFicheChoixFamille* Creer();

  // Remembers the screen abscissas of the left and right edges of that cell of the list.
  void LaisserVisibleSiPossibleLaCellule(TZoKCustomList* liste, int ligne, int colonne);
  // The opening: caption, columns, size and place over the model (taken); false with no
  // resource (the dialog then does not open).
  bool Preparer(std::unique_ptr<TModeleChoixFamille> modele, const std::string& libelleUnique, int largeurPrincipale,
                int hauteurPrincipale);
  // A release over the list at a point of the list's inner grid.
  void ListeFamilleMouseUp(int x, int y);
  void BtnValiderClick();

  TModeleChoixFamille* Modele() const { return ModeleFenetre.get(); }
  TBVSkinListe* ListeFamille = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;
  QImage CocheVerte, CocheGrise;
  int GaucheCellule = 0, DroiteCellule = 0;

  static constexpr int LargeurColonne = 150, HauteurLigne = 20, LargeurBouton = 75, HauteurBouton = 26;

 private:
  void FormCreate();
  void InitialiserLignesFamilles();
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  std::unique_ptr<TModeleChoixFamille> ModeleFenetre;
  QWidget* Corps = nullptr;
};

// The family column's editor of a list whose display genre is genreAffichage: over the
// resources selected in the list (family-relation elements, in selection order) and the row's
// own resource; opens the dialog modally and frees it. Answers whether the entry goes on
// downwards; touche becomes Return's.
struct TEditionFamille {
  TNetBase* Base = nullptr;
  std::uint8_t GenreAffichage = 0;
  std::vector<std::uint32_t> Ressources;
  std::uint32_t RessourceLigne = 0;
  std::string LibelleUnique;  // the label of a single selected resource
  bool LigneCreation = false, DerniereLigne = false;
};
bool EditerFamilleRessource(const TEditionFamille& edition, TZoKCustomList* liste, int colonne, int ligne,
                            TypeToucheDeValidation& touche);

}  // namespace brevanor
