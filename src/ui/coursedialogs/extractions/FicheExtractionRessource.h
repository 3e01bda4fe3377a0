#pragma once
// The resource extraction dialog ("Extraction des ressources"): the week grid painted free,
// occupied or unavailable on the weeks chosen, the families' headings (teachers, classes), the
// disciplines (teachers) or the sites (rooms) ticked, and the buttons that extract, add to or
// remove from the extraction of the current tab's resources, then hide the dialog.
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/coursedialogs/extractions/models/ExtractionRessourcesDialogue.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TContexteDialoguesCours;
class TZoKCustomList;
struct TRect;

class TFicheExtractionRessource : public TBVSkinFormArrondie {
 public:
  TFicheExtractionRessource(TNetBase* base, std::uint8_t genre, TContexteDialoguesCours& session, bool parmiExtraits,
                            QWidget* owner = nullptr);
  ~TFicheExtractionRessource() override;
  std::string NomClasse() const override { return "TFicheExtractionRessource"; }
  static TFicheExtractionRessource* Creer(TNetBase* base, std::uint8_t genre, TContexteDialoguesCours& session,
                                          bool parmiExtraits);

  TExtractionRessourcesDialogue& Modele() { return *ModeleDialogue; }

  // What an action button runs once the criteria are set (the copy into the shared extraction
  // state, the walk under the waiting window, the displays' refresh, the base marked modified);
  // none: nothing runs.
  std::function<void(const TCriteresExtractionRessources&)> Extraire;

  // The handlers.
  void BtnExtraireClick(std::uint8_t action);
  void BtnAnnulerClick();
  void BtnPinceauClick(std::uint32_t pinceau);
  void BoutonPeriodeClick(std::uint8_t semaines);
  void ComboBoxFamillesChange(int rang);
  // The cell's rectangle in the dialog's coordinates.
  QRect RectangleCellule(int colonne, int ligne) const;

  TBVSkinCheckBox* CheckBoxDepuisListeCours = nullptr;
  TBVSkinGroupBox *PanelOccupation = nullptr, *PanelFamilles = nullptr, *PanelParametres = nullptr;
  TBVSkinGroupBox* GroupeBoxPeriode = nullptr;
  std::array<TBVFlatBoutonImage*, 3> Pinceaux{};  // BtnLibre, BtnOccupe, BtnIndisponible
  std::array<TBVLabel*, 3> LabelsPinceaux{};      // LabelLibre, LabelOccupe, LabelIndisponible
  std::array<TBVSkinRadioButton*, 3> BoutonsPeriode{};  // BoutonSAB, BoutonSA, BoutonSB
  TBVCustomGrille* GrilleExtractionRessource = nullptr;
  TBVLabel *LChoixFamille = nullptr, *LChoixRubriques = nullptr, *LabelAvecParametres = nullptr;
  TBVbsSkinComboBox* ComboBoxFamilles = nullptr;
  TBVSkinListe *ListeRubriques = nullptr, *ListeParametres = nullptr;
  std::array<TBVbsSkinButton*, 3> BoutonsAction{};  // BtnExtraire, BtnAjouter, BtnEnlever
  TBVbsSkinButton* BtnAnnuler = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void Fermer();
  void ActualiserPinceaux();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);
  void DessinerElement(TZoKCustomList* liste, int ligne, TRect& rect);
  void RemplirListe(TBVSkinListe* liste, std::size_t lignes);
  std::unique_ptr<TExtractionRessourcesDialogue> ModeleDialogue;
  bool EnActualisation = false;
  QImage CocheVerte;
};

// The dialog of the genre run modally over the base (its criteria handed to the grid module's
// resource extraction); its modal result (1 after an action, 2 cancelled).
int OuvrirFicheExtractionRessource(TNetBase* base, std::uint8_t genre, TContexteDialoguesCours& session);

}  // namespace brevanor
