#pragma once
// The meeting extraction dialog ("Extraction des rencontres") on Qt: the five lists of chosen
// resources, whose click opens the selection dialog over the resources of the list; the
// "at least one" and "all" choice; the duration and wish combos; the four state boxes; the
// "Places" brush with its minute grid of the session (a row per minute of an hour, a column per
// hour); the limit box and the four buttons. The decisions are the model's
// (models/ExtractionRencontresDialogue.h); the window shows them.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/coursedialogs/extractions/models/ExtractionRencontresDialogue.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVMultiListes;
class TBVSkinCheckBox;
class TBVSkinPanel;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TNetBase;
class TZoKCustomList;

// The minute grid: column titles 22 high (the hours from the grid's first minute), row titles
// 45 wide (the minutes that are multiples of 5), a right margin of 2 and a bottom one of 8; a
// cell is blue when its minute is painted, grey otherwise; a line every 5 minutes, a darker one
// every quarter of an hour. At least 3 and at most 4 columns show; the dialog's bar scrolls the
// others.
class TGrilleExtractionRencontre : public QWidget {
 public:
  TGrilleExtractionRencontre(TModeleExtractionRencontres& modele, QWidget* parent);
  static constexpr int HauteurTitres = 22, LargeurTitres = 45, MargeDroite = 2, MargeBas = 8;
  static constexpr int HauteurLigne = 5, LargeurColonne = 56;
  int ColonnesVisibles() const;
  QSize TailleNecessaire() const;
  // The cell's rectangle in the widget (right and bottom excluded), and the cell under a point.
  TRect RectangleCase(const TCoordonneeGrille& c) const;
  std::optional<TCoordonneeGrille> CaseAuPoint(const QPoint& p) const;
  int PremiereColonne = 0;
  void SetPremiereColonne(int colonne);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void RedessinerBloc(const TBlocGrille& b);
  TModeleExtractionRencontres& Modele;
};

class TFicheExtractionRencontres : public TBVSkinFormArrondie {
 public:
  TFicheExtractionRencontres(TNetBase* base, ISourceExtractionRencontres& source, std::uint32_t session,
                             QWidget* owner = nullptr);
  ~TFicheExtractionRencontres() override;
  std::string NomClasse() const override { return "TFicheExtractionRencontres"; }
  static TFicheExtractionRencontres* Creer(TNetBase* base, ISourceExtractionRencontres& source, std::uint32_t session);

  TModeleExtractionRencontres Modele;
  // Shows the model's state in the controls.
  void Synchroniser();
  // The lists' rows and titles again from the sheet.
  void ActualiserListes();

  TBVSkinPanel *PanelMatiereEtRessources = nullptr, *GroupDuree = nullptr, *panelDesiderata = nullptr,
               *PanelEtatRencontre = nullptr, *ZoKPanel1 = nullptr, *PanelChoix = nullptr, *PanelGrille = nullptr;
  TBVMultiListes* MultiListesExtractionRencontre = nullptr;
  TBVSkinRadioButton *BtnRadioAuMoinsUneRessource = nullptr, *BtnRadioToutesLesRessources = nullptr;
  TBVLabel *LabelDuree = nullptr, *LabelProfesseur = nullptr, *LabelResponsable = nullptr, *LabelPlaces = nullptr;
  TBVbsSkinComboBox *ComboBoxDuree = nullptr, *ComboBoxProfesseur = nullptr, *ComboBoxResponsable = nullptr;
  TBVSkinCheckBox *CheckBoxVerrouilles = nullptr, *CheckBoxPlaces = nullptr, *CheckBoxNonPlaces = nullptr,
                  *CheckBoxEchec = nullptr, *CheckBoxDepuisListeRencontre = nullptr;
  TBVFlatBoutonImage* BtnPlaces = nullptr;
  TGrilleExtractionRencontre* GrilleExtractionRencontre = nullptr;
  class TBVbsSkinScrollBar* BarreColonnes = nullptr;  // only for more than four hours
  TBVbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void BtnExtraireClick(std::uint8_t tag);
  void BtnPlacesClick();
  void PeindreLigne(TZoKCustomList* liste, int ligne, bool selectionnee, TRect& rect);
  TNetBase* Base;
  ISourceExtractionRencontres& Source;
};

// The selection dialog over the elements a list offers (one column of 120 pixels showing the
// rows' texts, several at once, typing searching the names), captioned by the list's key;
// false when cancelled.
bool ChoisirRessourcesRencontre(TNetBase* base, ISourceExtractionRencontres& source, std::uint8_t liste,
                                const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis);

// The dialog run modally over the session; its modal result (1 when an extraction ran).
int OuvrirFicheExtractionRencontres(TNetBase* base, ISourceExtractionRencontres& source, std::uint32_t session);

}  // namespace brevanor
