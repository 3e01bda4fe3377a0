#pragma once
// The course-start window: for one day, the teachers (or the classes and class parts) that
// start their day at each time of a chosen range, with their rooms and site, in a skinned list
// under a title bar with the two sort buttons and a date bar (previous and next day, the date,
// the range's start and end). Its rules are models/EtatDebutCoursFenetre.h, the state it shows
// models/EtatDebutCours.h; the day and the range are the displays module's
// (TModuleEtatDebutCours), kept from one opening to the next.
#include <QPointer>
#include <cstdint>
#include <string>

#include "ui/displays/models/EtatDebutCoursFenetre.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TZoKCustomList;
class TZoKPanel;
struct TRect;

// What the window reads of the application: the base, the daily-life dates, the current
// display's work group and tab, the grid's sequence setting, and the module's state.
struct IContexteEtatDebutCours {
  virtual ~IContexteEtatDebutCours() = default;
  virtual TNetBase* Base() = 0;
  virtual IVieQuotidienne& VieQuotidienne() = 0;
  virtual TModuleEtatDebutCours& Module() = 0;
  // Empty when there is no current display.
  virtual std::string GroupeCourant() = 0;
  virtual std::string OngletCourant() = 0;
  virtual bool AffichageSequences() { return false; }
};

class TFicheEtatDebutCours : public TFormAffichageZOK {
 public:
  explicit TFicheEtatDebutCours(IContexteEtatDebutCours& contexte, QWidget* parent = nullptr);
  ~TFicheEtatDebutCours() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  // The school year's first or last date changed.
  void DatesAnneeModifiees();

  // The handlers.
  void ActualiserEx(bool force);
  void ChoixDateEtatDebutCoursChange();
  void BtnPrecedentClick();
  void BtnSuivantClick();
  void ComboDebutChange();
  void ComboFinChange();
  void RBTriMouseUp(int tag);

  TModeleFenetreEtatDebutCours& Modele() { return ModeleFiche; }

  TZoKPanel *PanelFenetre = nullptr, *PanelDate = nullptr, *PanelListeEtatDebutCours = nullptr,
            *PanelAucunCours = nullptr;
  QWidget* PanelTri = nullptr;
  TBVSkinPanelTitre* TitreListeEtatDebutCours = nullptr;
  TBVSkinRadioButton *RBTriParSalle = nullptr, *RBTriParProf = nullptr;
  TBVbsSkinButton *BtnPrecedent = nullptr, *BtnSuivant = nullptr;
  TBVbsSkinDateEdit* ChoixDateEtatDebutCours = nullptr;
  TBVLabel *LabelEntre = nullptr, *LabelEt = nullptr;
  TBVbsSkinComboBox *ComboDebut = nullptr, *ComboFin = nullptr;
  TBVSkinListe* ListeEtatDebutCours = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void FormCreate();
  void ConstruireColonnes();
  void PlacerColonnes();
  void MontrerModele();
  void RemplirCombos();
  void PanelFenetrePreResize();
  void PanelDatePreResize();
  void PanelListeEtatDebutCoursPreResize();
  void PanelTriPreResize();
  void PeindreCellule(TZoKCustomList* liste, std::uint32_t colonne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, const std::string& nom, const TRect& rect);

  IContexteEtatDebutCours& Contexte;
  TModeleFenetreEtatDebutCours ModeleFiche;
  bool Remplissage = false;  // the combos and the date are being set by the window
};

}  // namespace brevanor
