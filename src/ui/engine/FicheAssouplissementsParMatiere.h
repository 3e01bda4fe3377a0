#pragma once
// The subject choice window of the subject softenings ("Matières assouplies par classe"): the
// form of TModeleAssouplissementParMatiere. The classes concerned on the left, the subjects of
// the selected classes on the right with their check (green: softened for every selected class,
// grey: for some); a click on a check softens the subject for every selected class or for none,
// a click on a column title sorts the subjects. The form decides nothing.
#include <QImage>
#include <cstdint>
#include <string>

#include "engine/models/ModeleAssouplissements.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinData;
struct TRect;

class TFicheAssouplissementParMatiere : public TBVSkinFormArrondie {
 public:
  // The data are not owned and outlive the window; familles: 7, 8 or 48.
  TFicheAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees, std::uint8_t familles,
                                  QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheAssouplissementParMatiere"; }
  static TFicheAssouplissementParMatiere* Creer(IDonneesAssouplissementMatieres& donnees, std::uint8_t familles,
                                                TBVbsSkinData* skin);

  TModeleAssouplissementParMatiere& Modele() { return ModeleFenetre; }
  // The model's lists and count shown.
  void Afficher();
  // The classes of those rows of ListeClasses selected (the model told).
  void SelectionnerClasses(const std::vector<int>& lignes);
  // A click on the check of that row of ListeMatieres; on the title of that column.
  void BasculerLigne(int ligne);
  void TrierColonne(const std::string& colonne);

  TBVLabel *PanelLabelClasses = nullptr, *PanelLabelMatieres = nullptr, *LabelCochez = nullptr;
  TBVSkinListe *ListeClasses = nullptr, *ListeMatieres = nullptr;
  TBVbsSkinButton* ButtonValider = nullptr;
  QImage CocheVerte, CocheGrise;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void PeindreClasse(TZoKCustomList* liste, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreMatiere(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect);

  TModeleAssouplissementParMatiere ModeleFenetre;
  QWidget* Corps = nullptr;
  bool Synchronisation = false;
};

// The subject choice window shown modally over the data and freed.
void ExecuterFicheAssouplissementParMatiere(IDonneesAssouplissementMatieres& donnees, std::uint8_t familles,
                                            TBVbsSkinData* skin);

}  // namespace brevanor
