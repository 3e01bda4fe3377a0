#pragma once
// The period choice: the weeks of the school year as a strip cut into periods, one coloured
// rounded box each, where the user picks one period (the others greyed) and goes back to the
// whole year by clicking the label. TBVChoixPeriode is one calendar (label, strip, month
// band); TBVChoixPeriodes, the control that windows place, stacks up to two calendars in a
// rounded panel with one shared label. The geometry is in ui/kit/models/ChoixPeriodes.h.
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// Draws a text fitted to a rectangle: the painter's font grows up to plusGrand points and
// shrinks down to plusPetit points until the text fits with 4 pixels to spare; when it is
// still too wide, the rectangle loses 3 pixels at each side and the text is no longer centred
// horizontally. The painter keeps the final font.
void DessinerTexteAjuste(QPainter& p, TRect r, const QString& texte, int plusGrand, int plusPetit, int format);

class TBVChoixPeriode;

// The strip of a calendar: the weeks, painted period by period.
class TCustomPanelPeriode : public QWidget {
 public:
  explicit TCustomPanelPeriode(TBVChoixPeriode* calendrier);
  int LargeurSemaine = 0;
  int SemaineSurvolee = -1;  // -1: none

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  // The week under the mouse changed (-1: none): the move event and the hint.
  void Survoler(int semaine);
  TBVChoixPeriode* Calendrier;
};

class TBVChoixPeriode : public TAvecLienSkin<TZoKCustomPanel> {
 public:
  using TDomaine = periodes::TDomaine;
  explicit TBVChoixPeriode(QWidget* parent = nullptr);

  // Events (Sender: the calendar); each answers its default when unset.
  std::function<void(QWidget* sender, TDomaine& domaine)> SurSelectionPeriode;
  std::function<TColor(QWidget* sender, const TDomaine& domaine)> SurAccederCouleurPeriode;
  std::function<QString(QWidget* sender, const TDomaine& domaine)> SurAccederNomPeriode;
  std::function<QString(QWidget* sender, const TDomaine& domaine)> SurAccederInfoFantome;
  std::function<void(QWidget* sender, const TDomaine& domaine)> SurCelluleMouseMove;

  // Properties.
  bool CellHint() const { return FCellHint; }
  void SetCellHint(bool v) { FCellHint = v; }
  TColor CouleurSelection() const { return FCouleurSelection; }
  void SetCouleurSelection(TColor c);
  TColor CouleurNonSelection() const { return FCouleurNonSelection; }
  void SetCouleurNonSelection(TColor c);
  const QString& Libelle() const { return FLibelle; }
  void SetLibelle(const QString& v);
  int LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(int v);
  void SetAlignementLibelle(TAlignementTexte a);
  const QFont& FontLibelle() const { return FFontLibelle; }
  void SetFontLibelle(const QFont& f);
  const QFont& FontInfosMois() const { return FFontInfosMois; }
  void SetFontInfosMois(const QFont& f);
  int NombreSemaines() const { return FNombreSemaines; }
  // Values of 0 or below are ignored; above 52 (the weeks of a year) counts as 52.
  void SetNombreSemaines(int n);
  bool InfosMois() const { return FInfosMois; }
  void SetInfosMois(bool v);
  bool InfosMoisDessus() const { return FInfosMoisDessus; }
  void SetInfosMoisDessus(bool v);
  int LeftDomaine() const { return FLeftDomaine; }
  void SetLeftDomaine(int v);
  // The days in the user's short date format: an empty first day is today; an empty last day
  // is the first + 7 x weeks - 1; a last day before the first is ignored.
  QString PremierJour() const;
  void SetPremierJour(const QString& texte);
  QString DernierJour() const;
  void SetDernierJour(const QString& texte);
  double PremierJourDate() const { return FPremierJour; }
  double DernierJourDate() const { return FDernierJour; }
  void SetPremierJourDate(double jour);
  void SetDernierJourDate(double jour);

  // State.
  const TDomaine& DomaineSelectionne() const { return FDomaineSelectionne; }
  bool ModeSelection() const { return FModeSelection; }
  const TDomaine& DomaineMarque() const { return FDomaineMarque; }
  const TDomaine& Decoupage() const { return FDecoupage; }
  const std::vector<int>& DebutsPeriodes() const { return Debuts; }
  int Index = 0;  // in the container, 0 outside one
  const TJeuxCouleurs& JeuCouleurs() const { return FJeu; }

  // Operations.
  void SetDecoupage(const TDomaine& domaine);
  void ReinitialiserDecoupage() { SetDecoupage({}); }
  bool DecouperSelonDomaine(const TDomaine& domaine);
  void DefinirSelection(const TDomaine& domaine);
  void SetDomaineSelectionne(const TDomaine& domaine);
  void SetDomaineMarque(const TDomaine& domaine);
  void SetModeSelection(bool actif);

  // The inner panels.
  TGraphicPanel* PanneauLibelle() const { return FLibellePanneau; }
  TGraphicPanel* PanneauMois() const { return FMois; }
  TCustomPanelPeriode* Bande() const { return FBande; }
  // The period's fill colour and name as the strip draws them (period i from 0).
  TColor CouleurPeriode(std::size_t i) const;
  QString NomPeriode(std::size_t i) const;
  // The calendar laid out again.
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  friend class TCustomPanelPeriode;
  void ClicLibelle();
  void DessinerMois(TGraphicPanel* panneau);
  void AppliquerCouleur(TColor c);
  void ApresChangementJours();

  bool FCellHint = false, FModeSelection = false, FInfosMois = false, FInfosMoisDessus = false;
  TColor FCouleurSelection = clBtnFace, FCouleurNonSelection = 0x00FFFF;
  QString FLibelle;
  int FLargeurBordure = 4, FNombreSemaines = 52, FLeftDomaine = -1;
  QFont FFontLibelle, FFontInfosMois;
  double FPremierJour = 0, FDernierJour = 0;
  TDomaine FDomaineSelectionne = periodes::Semaines(52), FDomaineMarque{}, FDecoupage{};
  std::vector<int> Debuts{1};
  TJeuxCouleurs FJeu;
  TGraphicPanel* FLibellePanneau = nullptr;
  TGraphicPanel* FMois = nullptr;
  TCustomPanelPeriode* FBande = nullptr;
};

// Up to two calendars stacked in a rounded panel, with one shared label at the left.
class TBVChoixPeriodes : public TAvecLienSkin<TBVCustomPanelArrondi> {
 public:
  using TDomaine = periodes::TDomaine;
  explicit TBVChoixPeriodes(QWidget* parent = nullptr);

  // Events with the calendar's index (1 or 2; 0 for the label's click).
  std::function<void(QWidget* sender, int calendrier, TDomaine& domaine)> SurSelectionPeriode;
  std::function<TColor(QWidget* sender, int calendrier, const TDomaine& domaine)> SurAccederCouleurPeriode;
  std::function<QString(QWidget* sender, int calendrier, const TDomaine& domaine)> SurAccederNomPeriode;
  std::function<QString(QWidget* sender, int calendrier, const TDomaine& domaine)> SurAccederInfoFantome;
  std::function<void(QWidget* sender, int calendrier, const TDomaine& domaine)> SurCelluleMouseMove;

  int NombreCalendrier() const { return FNombreCalendrier; }
  // 0 to 2; a greater number counts as 2.
  void SetNombreCalendrier(int n);
  int RangCalendrier = 0;  // stored only
  int LeftDomaine() const { return FLeftDomaine; }
  void SetLeftDomaine(int v);
  // The margin around the label and the calendars (the rounded outline's own width is the
  // shape's LargeurBordure).
  int LargeurBordurePeriodes() const { return FLargeurBordure; }
  void SetLargeurBordurePeriodes(int v);
  const QString& Libelle() const { return FLibelle; }
  void SetLibelle(const QString& v);
  void SetFontLibelle(const QFont& f);
  bool Selectionne() const { return FSelectionne; }
  void SetSelectionne(bool v);
  TColor CouleurSelection() const { return FCouleurSelection; }
  void SetCouleurSelection(TColor c);
  TColor CouleurNonSelection() const { return FCouleurNonSelection; }
  void SetCouleurNonSelection(TColor c);
  int NombreSemaines() const { return Calendriers[0]->NombreSemaines(); }
  void SetNombreSemaines(int n);
  QString PremierJour() const { return Calendriers[0]->PremierJour(); }
  void SetPremierJour(const QString& texte);
  QString DernierJour() const { return Calendriers[0]->DernierJour(); }
  void SetDernierJour(const QString& texte);
  void SetPremierJourDate(double jour);
  void SetDernierJourDate(double jour);

  // Calendar i from 1; an index of 0 or above NombreCalendrier is ignored (false).
  void SelectionnerDomaine(int index, const TDomaine& domaine);
  bool DecouperCalendrier(int index, const TDomaine& domaine);
  void ReinitialiserCalendrier(int index);
  void SelectionnerDansCalendrier(int index, const TDomaine& domaine);
  void MarquerDansCalendrier(int index, const TDomaine& domaine);
  // Whether a name fits a period of the domain's number of weeks on calendar 1.
  bool TexteTientDansPeriode(const QString& texte, const TDomaine& domaine) const;

  TBVChoixPeriode* Calendrier(int index) const { return index >= 1 && index <= 2 ? Calendriers[index - 1] : nullptr; }
  TGraphicPanel* PanneauLibelle() const { return FLibellePanneau; }
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  TBVChoixPeriode* Montre(int index) const;
  void ClicLibelle();
  void AppliquerCouleur(TColor c);

  int FNombreCalendrier = 0, FLeftDomaine = -1, FLargeurBordure = 4;
  QString FLibelle;
  bool FSelectionne = false;
  TColor FCouleurSelection = clBtnFace, FCouleurNonSelection = 0x00FFFF;
  TBVChoixPeriode* Calendriers[2] = {nullptr, nullptr};
  TGraphicPanel* FLibellePanneau = nullptr;
};

// Refreshes a period choice from the year's calendars and periods: the number of calendars,
// the days, each calendar's cuts one period at a time, then the selection mode and each
// calendar's chosen and marked weeks.
void RafraichirChoixPeriodes(TBVChoixPeriodes& choix, const periodes::IPeriodesAnnee& annee);

}  // namespace brevanor
