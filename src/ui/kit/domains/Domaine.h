#pragma once
// The week-set selector TCustomDomaine: a strip of one cell per week from the control's first
// day, with a label and count square at the left, a value box, the month names under the
// cells (TMoisDomaine) and, in the period modes, the period markers (TPeriodeDomaine) with
// the period names above the cells and the frequency row. The geometry, the gestures and the
// markers' rules are in ui/kit/models/Domaines.h.
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Domaines.h"

class QPainter;

namespace brevanor {

class TCustomDomaine;
class TMinuterie;

namespace domaine {
// The events of the week-set selector (Sender: the control unless stated).
using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TCelluleMouseMoveEvent = std::function<void(QWidget* Sender, int Cellule)>;
using TChaineEvent = std::function<QString(QWidget* Sender, int Cellule)>;
using TColorCellEvent = std::function<TColor(QWidget* Sender, int Cellule)>;
using TColorPeriodeDomaineEvent = std::function<TColor(QWidget* Sender, int ASemaine)>;
using TNomPeriodeDomaineEvent = std::function<QString(QWidget* Sender, int ASemaine)>;
using TRequetePeriodeDomaineEvent = std::function<bool(QWidget* Sender, int ASemaine)>;
using TPeriodeDomaineEvent = std::function<void(QWidget* Sender, int ASemaine)>;
using TModificationPeriodeDomaineEvent = std::function<void(QWidget* Sender, int ASemaineAvant, int ASemaineApres)>;
using TSuppressionPeriodeDomaineEvent = std::function<void(QWidget* Sender, int ASemaine, bool AAgrandirPrecedent)>;
}  // namespace domaine

// The week row: one cell per week; presses make the selection gestures.
class TCustomPanelDomaine : public TZoKPanel {
 public:
  explicit TCustomPanelDomaine(TCustomDomaine* domaine);
  int LargeurCellule() const { return FLargeurCellule; }
  // The cell under x (0: none).
  int CelluleEnX(int x) const;
  // The hovered cell, -1 for none.
  int CelluleSurvolee() const { return FCelluleSurvolee; }
  const domaines::TEtatGeste& Geste() const { return FGeste; }
  // Recomputes the cell width from the row's width and the number of weeks.
  void CalculerLargeurCellule();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  friend class TCustomDomaine;
  void DessinerCellule(QPainter& p, int semaine);
  void Appliquer(int cellule);
  void Survoler(int cellule);
  TCustomDomaine* Domaine;
  int FLargeurCellule = 0;
  int FCelluleSurvolee = -1;
  domaines::TEtatGeste FGeste;
  domaines::TModificateurs FModificateurs;
  int FBorneGauche = 0, FBorneDroite = 0, FBorneHaut = 0, FBorneBas = 0;  // cursor confinement
};

// The months row: month names and boundaries; in meMois, the months are chosen here.
class TMoisDomaine : public TZoKPanel {
 public:
  explicit TMoisDomaine(TCustomDomaine* domaine);
  // The scale as of the last paint or hit test.
  domaines::TEchelleMois CalculerEchelle() const;
  int MoisEnX(int x) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  TCustomDomaine* Domaine;
  domaines::TEtatGeste FGeste;
  domaines::TModificateurs FModificateurs;
};

// A period marker: a black triangle pointing down over the week at which a period starts.
class TPeriodeDomaine : public TGraphicPanel {
 public:
  TPeriodeDomaine(TCustomDomaine* domaine, QWidget* rangee, int numero, int semaine);
  int Numero() const { return FNumero; }
  int Semaine() const { return FSemaine; }
  // Ignored outside 1..NombreSemaines; otherwise the marker takes it and is placed again.
  void SetSemaine(int semaine);
  int LargeurMarqueur() const { return FLargeur; }
  void SetLargeurMarqueur(int largeur);
  // Places the marker at its week in the periods row.
  void Positionner();
  // During a drag: the grab offset and the week before the drag.
  int Decalage = 0;
  int SemaineAvant = 0;

 private:
  TCustomDomaine* Domaine;
  int FNumero = 0, FSemaine = 0, FLargeur = 0;
};

class TCustomDomaine : public TZoKCustomPanel {
 public:
  explicit TCustomDomaine(QWidget* parent = nullptr);
  ~TCustomDomaine() override;

  // --- Properties (setters do nothing when the value does not change) ---
  TAlignementTexte GetAlignment() const { return Alignment; }
  void SetAlignment(TAlignementTexte a);
  bool AfficherTotal() const { return FAfficherTotal; }
  void SetAfficherTotal(bool v);
  bool CellHint() const { return FCellHint; }
  void SetCellHint(bool v);
  TColor CouleurFondMois() const { return FCouleurFondMois; }
  void SetCouleurFondMois(TColor c);
  TColor CouleurMoisSelection() const { return FCouleurMoisSelection; }
  void SetCouleurMoisSelection(TColor c);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor c);
  TColor CouleurInerte() const { return FCouleurInerte; }
  void SetCouleurInerte(TColor c);
  TColor CouleurSelection() const { return FCouleurSelection; }
  void SetCouleurSelection(TColor c);
  TColor CouleurNonSelection() const { return FCouleurNonSelection; }
  void SetCouleurNonSelection(TColor c);
  // The control's colour; copied into CouleurSelection and CouleurNonSelection while they
  // were never set.
  void SetColor(TColor c);
  const QString& Libelle() const { return FLibelle; }
  void SetLibelle(const QString& v);
  bool LibelleEditable() const { return FLibelleEditable; }
  void SetLibelleEditable(bool v);
  // Fonts: the setters always copy the font.
  const QFont& FontLibelle() const { return FFontLibelle; }
  void SetFontLibelle(const QFont& f);
  const QFont& FontValeur() const { return FFontValeur; }
  void SetFontValeur(const QFont& f);
  const QFont& FontInfosMois() const { return FFontInfosMois; }
  void SetFontInfosMois(const QFont& f);
  const QFont& FontInfosPeriodes() const { return FFontInfosPeriodes; }
  void SetFontInfosPeriodes(const QFont& f);
  const QFont& FontNombres() const { return FFontNombres; }
  void SetFontNombres(const QFont& f);
  int NombreSemaines() const { return FNombreSemaines; }
  // Values of 0 or less are ignored.
  void SetNombreSemaines(int n);
  bool InfosMois() const { return FInfosMois; }
  void SetInfosMois(bool v);
  bool InfosSemaines() const { return FInfosSemaines; }
  void SetInfosSemaines(bool v);
  bool InfosPeriodes() const { return FInfosPeriodes; }
  void SetInfosPeriodes(bool v);
  bool SemainesCalendaires() const { return FSemainesCalendaires; }
  void SetSemainesCalendaires(bool v);
  bool SeparateursMois() const { return FSeparateursMois; }
  void SetSeparateursMois(bool v);
  TypeModeEditionCustomDomaine ModeEdition() const { return FModeEdition; }
  // meMois also sets InfosMois.
  void SetModeEdition(TypeModeEditionCustomDomaine m);
  bool EditionDomaine() const { return FEditionDomaine; }
  void SetEditionDomaine(bool v);
  bool EditionValeur() const { return FEditionValeur; }
  void SetEditionValeur(bool v);
  int Valeur() const { return FValeur; }
  void SetValeur(int v);
  int ValeurMinimale() const { return FValeurMinimale; }
  void SetValeurMinimale(int v);
  int ValeurMaximale() const { return FValeurMaximale; }
  void SetValeurMaximale(int v);
  // The value box takes input: either bound negative or the minimum below the maximum.
  bool ValeurActive() const;
  TypeOptionCustomDomaine Options() const { return FOptions; }
  void SetOptions(TypeOptionCustomDomaine o);
  // The first and last days in the user's short date format. An empty first day is today;
  // an empty last day changes nothing; a last day before the first changes nothing; a text
  // that is no date raises the platform's conversion error and changes nothing.
  QString PremierJour() const;
  void SetPremierJour(const QString& texte);
  QString DernierJour() const;
  void SetDernierJour(const QString& texte);
  double PremierJourDate() const { return FPremierJour; }
  double DernierJourDate() const;
  void SetPremierJourDate(double jour);
  void SetDernierJourDate(double jour);
  bool Sur1Chiffre() const { return FSur1Chiffre; }
  void SetSur1Chiffre(bool v);
  const QString& TexteDomaine() const { return FTexteDomaine; }
  void SetTexteDomaine(const QString& v);
  int LeftDomaine() const { return FLeftDomaine; }
  void SetLeftDomaine(int v);
  bool WithDrag() const { return FWithDrag; }
  void SetWithDrag(bool v);
  bool GriserSiInerte() const { return FGriserSiInerte; }
  void SetGriserSiInerte(bool v);
  bool AvecCouleursParametrables() const { return FAvecCouleursParametrables; }
  void SetAvecCouleursParametrables(bool v);
  bool AvecSuppressionPeriodeSurDblClick() const { return FAvecSuppressionPeriodeSurDblClick; }
  void SetAvecSuppressionPeriodeSurDblClick(bool v);
  bool FeriesSurCroixSouples() const { return FFeriesSurCroixSouples; }
  void SetFeriesSurCroixSouples(bool v);
  // The frame of the count square (on at creation; the group of selectors may turn it off).
  bool EncadreNombreSemaines() const { return FEncadreNombreSemaines; }
  void SetEncadreNombreSemaines(bool v);

  // --- Week sets ---
  const TypeDomaineHebdomadaire& DomaineActif() const { return FDomaineActif; }
  const TypeDomaineHebdomadaire& DomaineHachure() const { return FDomaineHachure; }
  const TypeDomaineHebdomadaire& DomaineSelection() const { return FDomaineSelection; }
  const TypeDomaineHebdomadaire& DomaineFeries() const { return FDomaineFeries; }
  const TypeDomaineHebdomadaire& DomainePeriodes() const { return FDomainePeriodes; }
  TypeEnsembleMois MoisSelection() const { return FMoisSelection; }
  void SetDomaineActif(const TypeDomaineHebdomadaire& d);
  void SetDomaineHachure(const TypeDomaineHebdomadaire& d);
  void SetDomaineSelection(const TypeDomaineHebdomadaire& d);
  // Only the active part of the selection changes.
  void SetDomaineSelectionActif(const TypeDomaineHebdomadaire& d);
  TypeDomaineHebdomadaire GetDomaineSelectionActif() const;
  void SetDomaineFeries(const TypeDomaineHebdomadaire& d);
  // Rebuilds the period markers when the set differs.
  void SetDomainePeriodes(const TypeDomaineHebdomadaire& d);

  // --- Operations ---
  // Marks the control as the current one of a group: bold label, count square in
  // CouleurSelection.
  void SetCourant(bool courant);
  bool Courant() const { return FCourant; }
  // The height of the months row: 4 + the pixel height of FontInfosMois with InfosMois, else 0.
  int HauteurInfosMois() const;
  // Repaints the control and every child.
  void Invalidate();
  // Lays the children out again.
  void Positionner();
  // Period markers: adds one (ignored unless 1 <= week <= NombreSemaines); the marker under
  // x of the periods row (from 1, 0 when none); the marker holding week N (0 when none).
  void AjouterMarqueur(int numero, int semaine);
  int MarqueurEnX(int x) const;
  int PeriodeDeSemaine(int semaine) const;
  // The colour of week N in the period modes.
  TColor CouleurPeriodeSemaine(int semaine) const;

  // --- Children ---
  TGraphicPanel* PanneauLibelle() const { return FPanneauLibelle; }
  TGraphicPanel* BoiteValeur() const { return FBoiteValeur; }
  TCustomPanelDomaine* RangeeSemaines() const { return FRangeeSemaines; }
  TMoisDomaine* RangeeMois() const { return FRangeeMois; }
  TGraphicPanel* RangeePeriodes() const { return FRangeePeriodes; }
  TGraphicPanel* RangeeFrequence() const { return FRangeeFrequence; }
  const std::vector<TPeriodeDomaine*>& Marqueurs() const { return FMarqueurs; }
  const std::vector<TGraphicPanel*>& NomsPeriodes() const { return FNomsPeriodes; }
  // The marker being dragged (from 1): 0 for none, -1 while a release is processed.
  int MarqueurGlisse() const { return FMarqueurGlisse; }
  // The ghost label's timer (400 ms) while a ghost waits to show.
  TMinuterie* MinuterieFantome() const { return FMinuterieFantome.get(); }

  // --- Events (fired only when set) ---
  domaine::TNotifyEvent SurPreModificationDomaine;
  domaine::TNotifyEvent SurPostModificationDomaine;
  domaine::TNotifyEvent SurModificationLibelle;
  domaine::TNotifyEvent SurSaisieValeurHorsInterval;
  domaine::TCelluleMouseMoveEvent SurCelluleMouseMove;
  domaine::TChaineEvent SurAccederInfoFantome;
  domaine::TChaineEvent SurAccederValeurCellule;
  domaine::TColorCellEvent SurCouleurCelluleActive;  // Sender: the week row
  domaine::TColorCellEvent SurCouleurCelluleInerte;  // Sender: the week row
  domaine::TCelluleMouseMoveEvent OnDblClick;         // meFrequence: a week double-clicked
  domaine::TColorPeriodeDomaineEvent SurAccederCouleurPeriode;
  domaine::TNomPeriodeDomaineEvent SurAccederNomPeriode;
  domaine::TNomPeriodeDomaineEvent SurAccederAbreviationPeriode;
  domaine::TPeriodeDomaineEvent SurCreationPeriode;
  domaine::TModificationPeriodeDomaineEvent SurModificationPeriode;
  domaine::TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
  domaine::TRequetePeriodeDomaineEvent SurRequeteCreationPeriode;      // unset: yes
  domaine::TRequetePeriodeDomaineEvent SurRequeteModificationPeriode;  // unset: yes
  domaine::TRequetePeriodeDomaineEvent SurRequeteSuppressionPeriode;   // unset: yes
  domaine::TPeriodeDomaineEvent SurSelectionPeriode;
  // OnClick of the base panel (std::function<void()>) runs on presses as stated.

 protected:
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  friend class TCustomPanelDomaine;
  friend class TMoisDomaine;
  friend class TPeriodeDomaine;
  void RepeindreSemaines();
  void RepeindreLibelle();
  void RepeindreMois();
  void ApresChangementSelection();
  void ReconstruireMarqueurs();
  void PositionnerPeriodes();
  void DessinerLibelle(QPainter& p);
  void DessinerValeur(QPainter& p);
  void DessinerNomPeriode(QPainter& p, int index);
  void DessinerFrequence(QPainter& p);
  void AppuiLibelle(int x, int y);
  void AppuiValeur();
  void AppuiPeriodes(int x, int y, Qt::MouseButtons boutons, Qt::KeyboardModifiers mods);
  void DeplacementPeriodes(int x, int y);
  void RelachementPeriodes(int x, int y);
  void DoubleClicPeriodes(int x, int y);
  void DoubleClicSemaine(int cellule);
  void AfficherFantome(int cellule);
  void MasquerFantome();
  TRect ZoneEditionLibelle() const;

  TGraphicPanel* FPanneauLibelle = nullptr;
  TGraphicPanel* FBoiteValeur = nullptr;
  TCustomPanelDomaine* FRangeeSemaines = nullptr;
  TMoisDomaine* FRangeeMois = nullptr;
  TGraphicPanel* FRangeePeriodes = nullptr;
  TGraphicPanel* FRangeeFrequence = nullptr;
  std::vector<TPeriodeDomaine*> FMarqueurs;
  std::vector<TGraphicPanel*> FNomsPeriodes;
  std::unique_ptr<TMinuterie> FMinuterieFantome;
  TFantome* FFantome = nullptr;
  int FMarqueurGlisse = 0;
  int FLimiteGauche = 0, FLimiteDroite = 0;

  bool FAfficherTotal = false, FCellHint = false, FLibelleEditable = false;
  TColor FCouleurFondMois = clBtnFace, FCouleurMoisSelection = clBtnFace, FCouleurFond = clBtnFace,
         FCouleurInerte = clBtnFace, FCouleurSelection = clBtnFace, FCouleurNonSelection = clBtnFace;
  bool FCouleurSelectionAssignee = false, FCouleurNonSelectionAssignee = false;
  QString FLibelle, FTexteDomaine;
  QFont FFontLibelle, FFontValeur, FFontInfosMois, FFontInfosPeriodes, FFontNombres;
  int FNombreSemaines = 52;
  bool FInfosMois = false, FInfosSemaines = true, FInfosPeriodes = true, FSemainesCalendaires = false,
       FSeparateursMois = false;
  TypeModeEditionCustomDomaine FModeEdition = meDomaine;
  bool FEditionDomaine = true, FEditionValeur = false;
  int FValeur = 0, FValeurMinimale = 1, FValeurMaximale = 52;
  TypeOptionCustomDomaine FOptions = Ocd_Rect3d;
  double FPremierJour = 0;
  bool FSur1Chiffre = false;
  int FLeftDomaine = -1;
  bool FWithDrag = true, FGriserSiInerte = true, FAvecCouleursParametrables = false,
       FAvecSuppressionPeriodeSurDblClick = false, FFeriesSurCroixSouples = true, FEncadreNombreSemaines = true;
  bool FCourant = false;
  bool FEnPositionnement = false;
  TypeDomaineHebdomadaire FDomaineActif = TypeDomaineHebdomadaire::AnneeEntiere();
  TypeDomaineHebdomadaire FDomaineHachure, FDomaineSelection, FDomaineFeries, FDomainePeriodes;
  TypeEnsembleMois FMoisSelection = 0;
};

}  // namespace brevanor
