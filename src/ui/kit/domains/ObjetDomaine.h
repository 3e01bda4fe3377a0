#pragma once
// The group of week-set selectors TObjetDomaine: several selectors (TCustomDomaine) stacked on
// one calendar, selector 1 at the bottom, with around them the preset buttons (whole year,
// nothing, four quarters, their "+" and "-"), the calendar chooser, the copy and information
// buttons and, in OdNormal, the validate and cancel pair of the pending edit, during which the
// other top-level windows are disabled. The layout and the rules are in
// ui/kit/models/ObjetDomaine.h.
#include <QFont>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/models/ObjetDomaine.h"

class QPainter;

namespace brevanor {

class TBVbsSkinComboBox;
class TDesactivationFenetres;
class TGraphicPanel;

namespace objetdomaine {
// The group's own events (Sender: the group).
using TypeNotifyDomaineEvent = std::function<void(QWidget* Sender, int Numero)>;
using TypeBooleanNotifyEvent = std::function<bool(QWidget* Sender)>;  // unset: go on
using TypeBoutonClickEvent = std::function<void(QWidget* Sender, TypeBoutonDomaine BoutonDomaine)>;
using TypeInfoDomaineEvent = std::function<void(QWidget* Sender)>;
using TypeBoutonCalendrier2ClickEvent = std::function<void(QWidget* Sender)>;
// Draws item Index of the calendar chooser in Rect (its list's coordinates).
using TDrawItemEvent = std::function<void(QWidget* Sender, QPainter& Canvas, int Index, const TRect& Rect,
                                          bool Selectionne)>;
}  // namespace objetdomaine

class TObjetDomaine : public TZoKCustomPanel {
 public:
  explicit TObjetDomaine(QWidget* parent = nullptr);
  ~TObjetDomaine() override;

  // --- Selectors ---
  // Selector i, from 1 (1 is the lowest); nil outside 1..NombreDomaines.
  TCustomDomaine* GetDomaine(int i) const;
  int NombreDomaines() const { return static_cast<int>(FDomaines.size()); }
  // Values of 0 or less are ignored; the selectors are made again (none current).
  void SetNombreDomaines(int n);
  int ItemIndexDomaines() const { return FItemIndexDomaines; }
  // Refused (nothing changes) for a disabled selector, or one without active weeks unless its
  // value box takes input; 0 or less: none.
  void SetItemIndexDomaines(int i);

  // --- Options ---
  TypeOptionDomaine OptionDomaine() const { return FOption; }
  void SetOptionDomaine(TypeOptionDomaine o);
  TypeOrientationBoutons OrientationBoutons() const { return FOrientation; }
  void SetOrientationBoutons(TypeOrientationBoutons o);
  int WidthCommandes() const { return FWidthCommandes; }
  void SetWidthCommandes(int w);
  int NombreCalendriers() const { return FNombreCalendriers; }
  void SetNombreCalendriers(int n);
  int ItemIndexCalendriers() const { return FItemIndexCalendriers; }
  void SetItemIndexCalendriers(int i);
  bool AvecCopie() const { return FAvecCopie; }
  void SetAvecCopie(bool v);

  // --- Copied into every selector ---
  bool AfficherTotal() const { return FAfficherTotal; }
  void SetAfficherTotal(bool v);
  bool Sur1Chiffre() const { return FSur1Chiffre; }
  void SetSur1Chiffre(bool v);
  bool SemainesCalendaires() const { return FSemainesCalendaires; }
  void SetSemainesCalendaires(bool v);
  bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
  void SetAvecCouleursParametrables(bool v);
  bool CellHint() const { return FCellHint; }
  void SetCellHint(bool v);
  int LeftDomaines() const { return FLeftDomaines; }
  void SetLeftDomaines(int v);
  bool FeriesSurCroixSouples() const { return FFeriesSurCroixSouples; }
  void SetFeriesSurCroixSouples(bool v);
  TBevel DomaineBevelInner() const { return FDomaineBevelInner; }
  void SetDomaineBevelInner(TBevel b);
  TBevel DomaineBevelOuter() const { return FDomaineBevelOuter; }
  void SetDomaineBevelOuter(TBevel b);
  bool EncadreNombreSemaines() const { return FEncadreNombreSemaines; }
  void SetEncadreNombreSemaines(bool v);
  // The font of every selector's week row (read from selector 1).
  QFont FontNombres() const;
  void SetFontNombres(const QFont& f);
  // The shared calendar (short date format, as the selector's).
  QString PremierJour() const;
  void SetPremierJour(const QString& texte);
  QString DernierJour() const;
  void SetDernierJour(const QString& texte);
  int NombreSemaines() const;
  void SetNombreSemaines(int n);

  // --- Copied into selector 1 only ---
  bool InfosMois() const { return FInfosMois; }
  void SetInfosMois(bool v);
  TColor CouleurFondMois() const { return FCouleurFondMois; }
  void SetCouleurFondMois(TColor c);
  const QFont& FontInfosMois() const { return FFontInfosMois; }
  void SetFontInfosMois(const QFont& f);

  // --- Buttons ---
  const QFont& FontLibelleBouton() const { return FFontLibelleBouton; }
  void SetFontLibelleBouton(const QFont& f);
  bool InfoDomaineEnabled() const { return FInfoDomaineEnabled; }
  void SetInfoDomaineEnabled(bool v);
  bool BoutonCalendrier2Enabled() const { return FBoutonCalendrier2Enabled; }
  void SetBoutonCalendrier2Enabled(bool v);
  bool ListeCalendrierEnabled() const { return FListeCalendrierEnabled; }
  void SetListeCalendrierEnabled(bool v);
  bool CopieEnabled() const { return FCopieEnabled; }
  void SetCopieEnabled(bool v);
  // Label of selector i = line i - 1.
  const QStringList& LibelleDomaines() const { return FLibelleDomaines; }
  void SetLibelleDomaines(const QStringList& l);
  // Hint of main button of tag i = line i.
  const QStringList& HintBoutons() const { return FHintBoutons; }
  void SetHintBoutons(const QStringList& l);

  // --- The pending edit (OdNormal) ---
  bool EditionEnAttente() const { return FEdition.Ouverte(); }
  // What a click on validate and on cancel does.
  void Valider();
  void Annuler();
  // The current layout (recomputed on resize and when an option changes).
  const objetdomaine::TDisposition& Disposition() const { return FDisposition; }
  void Disposer();

  // --- Children ---
  TZokSpeedButton* Bouton(int tag) const { return FBoutons[static_cast<std::size_t>(tag)]; }
  TZokSpeedButton* BoutonValider() const { return FBoutonValider; }
  TZokSpeedButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  TZokSpeedButton* BoutonInfo() const { return FBoutonInfo; }
  TZokSpeedButton* BoutonCopie() const { return FBoutonCopie; }
  TZokSpeedButton* BoutonCalendrier2() const { return FBoutonCalendrier2; }
  TBVbsSkinComboBox* ComboCalendriers() const { return FCombo; }
  TGraphicPanel* LibelleCalendrier() const { return FLibelleCalendrier; }
  TZoKPanel* PanneauDomaines() const { return FPanneauDomaines; }
  TZoKPanel* ZoneBoutons() const { return FZoneBoutons; }
  TMinuterie* MinuterieClignotement() const { return FMinuterie.get(); }

  // --- Events (fired only when set) ---
  objetdomaine::TypeNotifyDomaineEvent SurPreModificationDomaine, SurPostModificationDomaine,
      SurSaisieValeurHorsInterval, SurChangeCalendrier;
  objetdomaine::TypeBooleanNotifyEvent SurClickValider, SurClickAnnuler;
  objetdomaine::TypeBoutonClickEvent SurClickBoutonDomaine;
  objetdomaine::TypeInfoDomaineEvent SurClickInfoDomaine;
  objetdomaine::TypeBoutonCalendrier2ClickEvent SurClickBoutonCalendrier2;
  domaine::TNotifyEvent SurClickEditer, SurDblClickCalendrier, SurClickCalendrier, SurModificationLibelle,
      SurPreValidationDomaine, SurPostValidationDomaine, SurPreAnnulationDomaine, SurPostAnnulationDomaine;
  objetdomaine::TDrawItemEvent SurDrawItemCalendrier;
  domaine::TChaineEvent SurAccederInfoFantome;
  domaine::TCelluleMouseMoveEvent SurCelluleMouseMove;
  domaine::TColorCellEvent SurCouleurCelluleInerte, SurCouleurCelluleActive;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CreerDomaines(int n);
  void Relier(TCustomDomaine* d, int numero);
  int NumeroDe(const TCustomDomaine* d) const;
  void PreModification(int numero);
  void CliquerBouton(int tag);
  void Copier();
  void CommencerEdition(int declencheur);
  void TerminerEdition();
  void Clignoter();
  void ActualiserBoutons();
  void ActualiserLibellesBoutons();
  void RemplirCalendriers();
  void DessinerCalendrier(QPainter& p, int index, const TRect& r, bool selectionne);
  template <class F>
  void PourChaqueDomaine(F f) {
    for (TCustomDomaine* d : FDomaines) f(d);
  }

  std::vector<TCustomDomaine*> FDomaines;
  TCustomDomaine* FCourant = nullptr;
  int FItemIndexDomaines = -1;
  TypeOptionDomaine FOption = OdNormal;
  TypeOrientationBoutons FOrientation = ObHaut;
  int FWidthCommandes = -1;
  int FNombreCalendriers = 0, FItemIndexCalendriers = -1;
  bool FAvecCopie = false;
  bool FAfficherTotal = false, FSur1Chiffre = false, FSemainesCalendaires = false,
       FAvecCouleursParametrables = false, FCellHint = false, FFeriesSurCroixSouples = true;
  int FLeftDomaines = -1;
  TBevel FDomaineBevelInner = bvNone, FDomaineBevelOuter = bvRaised;
  bool FEncadreNombreSemaines = true;
  bool FInfosMois = true;
  TColor FCouleurFondMois = clBtnFace;
  QFont FFontInfosMois, FFontLibelleBouton;
  bool FInfoDomaineEnabled = true, FBoutonCalendrier2Enabled = true, FListeCalendrierEnabled = true,
       FCopieEnabled = true;
  QStringList FLibelleDomaines, FHintBoutons;
  double FPremierJour = 0;
  int FNombreSemaines = 52;

  objetdomaine::TEditionEnAttente FEdition;
  std::unique_ptr<TDesactivationFenetres> FDesactivation;
  std::unique_ptr<TZoKTimer> FMinuterie;
  objetdomaine::TDisposition FDisposition;

  TZoKPanel* FPanneauDomaines = nullptr;
  TZoKPanel* FCommandes = nullptr;
  TZokSpeedButton* FBoutonInfo = nullptr;
  TZokSpeedButton* FBoutonCopie = nullptr;
  TZoKPanel* FZoneBoutons = nullptr;
  TZoKPanel* FPanneauCalendrier = nullptr;
  TGraphicPanel* FLibelleCalendrier = nullptr;
  TBVbsSkinComboBox* FCombo = nullptr;
  TZokSpeedButton* FBoutonCalendrier2 = nullptr;
  TZoKPanel* FPanneauBoutons = nullptr;
  std::array<TZokSpeedButton*, objetdomaine::NombreBoutons> FBoutons{};
  TZoKPanel* FPanneauValidation = nullptr;
  TZokSpeedButton* FBoutonAnnuler = nullptr;
  TZokSpeedButton* FBoutonValider = nullptr;
};

}  // namespace brevanor
