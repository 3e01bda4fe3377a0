#pragma once
// The resource precision dialog: for one resource genre, which resources of the selected complex
// courses go with one group of precision (one teacher) or with all of them; for classes also
// entire, shared or split (alphabetically or girls and boys). The decisions are the model's
// (models/PrecisionRessources.h): the dialog works on copies of the caller's precisions, handed
// back only when it closes with OK; nothing is written to the base here.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/PrecisionRessources.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

class TTFichePrecisionRessource : public TBVSkinFormArrondie {
 public:
  TTFichePrecisionRessource(std::uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                            const std::vector<std::int32_t>& indices, QWidget* owner = nullptr);
  ~TTFichePrecisionRessource() override;
  std::string NomClasse() const override { return "TTFichePrecisionRessource"; }
  static TTFichePrecisionRessource* Creer(std::uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                          const std::vector<std::int32_t>& indices);

  TModelePrecisionRessources& Modele() { return *ModeleFiche; }
  // The list's column name of a model column, and back.
  std::string NomColonne(EColonnePrecisionRessource colonne) const;
  // The fill and the layout of a show.
  void FormShow();
  // A click at a point of the list (its own coordinates).
  void ListeGroupesPrecisionsMouseUp(int x, int y);
  void ButtonValiderClick();
  void ButtonAnnulerClick();

  TBVSkinListe* ListeGroupesPrecisions = nullptr;
  TBVbsSkinComboBox* ComboDedoublement = nullptr;
  TZoKPanel* PanelBoutons = nullptr;
  TBVbsSkinButton *ButtonValider = nullptr, *ButtonAnnuler = nullptr;
  QImage CocheVerte, CocheGrise;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  // A click on data row n's cell of the column (by mouse or by the cell's edit).
  void BasculerCellule(int n, EColonnePrecisionRessource colonne);
  int LignesFixes() const;

  std::unique_ptr<TModelePrecisionRessources> ModeleFiche;
  bool RelachementApresDoubleClic = false;
};

// Shows the dialog modally over copies of the precisions and frees it; true when it closed
// with OK, the caller's precisions then holding the accepted sets (untouched otherwise).
bool OuvrirPrecisionRessource(std::uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                              const std::vector<std::int32_t>& indices);

}  // namespace brevanor
