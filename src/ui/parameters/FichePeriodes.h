#pragma once
// The periods and calendars page of the parameters window (tab "PERIODES"): under its title,
// either the buttons of a base without calendar (the first calendar, the explanatory text), or
// the calendars of ranks 1 and 2, each with its kind choice, the name of a personalised
// calendar, its delete button, its week control on which the periods are cut and the list of
// its periods (a red panel in its place until a kind is chosen), and below them the merge
// button and the second calendar's button. What the page shows and does is its model
// (models/PagePeriodes.h).
#include <array>
#include <memory>

#include <QImage>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PagePeriodes.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TCustomDomaine;
class TZoKCustomList;
struct TDemandePageParametres;
struct TRect;

class TFichePeriodes : public TBVSkinFrame, private IServicesPagePeriodes {
 public:
  // The page over the current base of the application context.
  TFichePeriodes(QWidget* owner, TContexteApplication& application);
  ~TFichePeriodes() override;
  // The maker registered for the tab "PERIODES".
  static TBVSkinFrame* Creer(const TDemandePageParametres& demande);

  TModelePagePeriodes& Modele() { return *ModelePage; }

  // The layout's constants: margins, the rank title strip, the week control, the row height.
  static constexpr int Marge = 5, HauteurTitreRang = 26, HauteurDomaine = 62, HauteurLigne = 19, HauteurBoutons = 30;

  // The controls of one calendar rank.
  struct TControlesRang {
    TBVSkinPanel* Panel = nullptr;       // PanelCalendrierR
    TBVSkinPanel* Titre = nullptr;       // the rank's title strip
    TBVLabel* Libelle = nullptr;         // LabelCalendrierR
    TBVbsSkinComboBox* Combo = nullptr;  // ComboCalendrierR
    TBVbsSkinEdit* Nom = nullptr;        // EditNomCalendrierR
    TBVbsSkinButton* Supprimer = nullptr;
    TCustomDomaine* Domaine = nullptr;   // DomaineDesPeriodesCalendrierR
    TBVLabel* TypePasChoisi = nullptr;   // PanelTypeCalendrierRPasChoisi
    TBVSkinListe* Liste = nullptr;       // ListePeriodesCalendrierR
  };
  std::array<TControlesRang, 2> Rangs;

  TBVSkinPanelTitre* PanelTitrePeriodes = nullptr;
  TBVSkinPanel* PanelBoutonsCommentairesPeriodes = nullptr;
  TBVbsSkinButton* BtnPremierCalendrier = nullptr;
  TBVbsSkinButton* ButtonAideQuand = nullptr;
  TBVSkinPanel* PanelCalendriersEtBoutons = nullptr;
  TBVSkinPanel* PanelBoutonsCalendriers = nullptr;
  TBVbsSkinButton* BtnReunionPeriodes = nullptr;
  TBVbsSkinButton* BtnDeuxiemeCalendrier = nullptr;

  // The controls shown again from the model.
  void ActualiserControles();
  // The rectangle of a data cell of a rank's list (column 1 to 8, display row from 1), in the
  // list's inner grid.
  TRect RectangleCellule(std::int32_t rang, std::int32_t colonne, std::int32_t ligne) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // IServicesPagePeriodes.
  void RafraichirFenetreParametres() override;
  void Disposer();
  void ConstruireRang(std::int32_t rang);
  void RemplirCombo(std::int32_t rang);
  void RemplirListe(std::int32_t rang);
  void RemplirDomaine(std::int32_t rang);
  void PeindreCellule(std::int32_t rang, TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  void SelectionListe(std::int32_t rang);
  void AideQuand();

  TContexteApplication& Application;
  std::unique_ptr<TModelePagePeriodes> ModelePage;
  QImage CocheCroixRouge;
  // Set while the page fills its controls: their events then change nothing.
  bool Remplissage = false;
};

}  // namespace brevanor
