#pragma once
// The skinned grid: the grid control in the current skin, with skinned scroll bars that
// scroll by whole cells, colours from the skin's colour set, and an optional context object
// through which a derived grid tells what it shows.
#include <memory>

#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor {

class TBVCustomGrille;
class TBVbsSkinScrollBar;
class TBVbsSkinScrollBox;

// What a grid shows, for the grids that derive from the skinned grid.
class TContexteGrille {
 public:
  explicit TContexteGrille(TBVCustomGrille* grille) : Grille(grille) {}
  virtual ~TContexteGrille();
  TContexteGrille(const TContexteGrille&) = delete;
  TContexteGrille& operator=(const TContexteGrille&) = delete;
  virtual int Genre() const = 0;
  TBVCustomGrille* GetGrille() const { return Grille; }

 private:
  TBVCustomGrille* Grille;  // not owned
};
// The class of a context: makes the context of a grid.
using TClasseContexteGrille = std::unique_ptr<TContexteGrille> (*)(TBVCustomGrille* grille);

// The scroll area of a skinned grid: a skinned panel holding a skinned scroll box (the
// surface's parent) and two skinned bars that drive it by whole cells.
class TBVGrilleScrollBox : public TBVSkinPanel {
 public:
  TBVGrilleScrollBox(TBVCustomGrille* grille, QWidget* parent);
  TBVbsSkinScrollBox* Boite() const { return BoiteInterne; }
  TBVbsSkinScrollBar* Barre(bool horizontal) const { return horizontal ? BarreH : BarreV; }
  // Attaches the bars to the scroll box (its own bars are never shown).
  void AttacherBarres();
  // The layout: the scroll box and the visible bars, then the bars' ranges.
  void Disposer();
  // Asked before the content scrolls for a bar that moved from `ancienne`: whether to scroll
  // and the position to force on the bar (-1: none).
  void AvantDefilement(TBVbsSkinScrollBar* barre, int ancienne, bool& defiler, int& forcer);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void BarreChangee(bool horizontal);
  void FinDeplacement(bool horizontal);
  void RecalculerPlages();
  TBVCustomGrille* Grille;  // not owned
  // Children, made in the constructor's body (the panel filters its children's events).
  TBVbsSkinScrollBox* BoiteInterne = nullptr;
  TBVbsSkinScrollBar* BarreH = nullptr;
  TBVbsSkinScrollBar* BarreV = nullptr;
  int DerniereH = 0, DerniereV = 0;  // the positions the content stands at
  bool Force = false;                // a forced bar position is being applied
  bool Synchronisation = false;      // the scroll box's own bars are being set from the skinned ones
};

class TBVCustomGrille : public TAvecLienSkin<TCustomGrille> {
 public:
  explicit TBVCustomGrille(QWidget* parent = nullptr);
  ~TBVCustomGrille() override;

  // Black separator lines whatever the skin.
  bool ForceLinesColor = false;

  // The hooks of the grid, on the skinned scroll area.
  QWidget* CreerZoneDefilement(QWidget* proprietaire) override;
  QScrollArea* ZoneDefilement() const override;
  void InitialiserZoneDefilement() override;
  void ApresDisposition() override;
  int PositionDefilement(bool horizontal) const override;
  TGrilleCoord PremiereCaseVisible() const override;
  bool AscenseurVisible(bool horizontal) const override;
  void SetAscenseurVisible(bool horizontal, bool visible) override;
  int PasDefilement(bool horizontal) const override;
  void SetPasDefilement(bool horizontal, int pixels) override;
  int LargeurAscenseur(bool horizontal) const override;
  int HauteurAscenseur(bool horizontal) const override;
  void SetPositionDefilement(bool horizontal, int pixels) override;
  void DefilerVersCase(int col, int row) override;
  TColor CouleurSeparateursTitres() const override;

  // The class of the context; none here.
  virtual TClasseContexteGrille ClasseContexte() const { return nullptr; }
  // A value the derived grids compute; 0 here.
  virtual int Evaluer(int valeur, bool drapeau);

  // The context, made at first call from its class; nil without a class.
  TContexteGrille* Contexte();
  // The context's kind, -1 without a context.
  int GenreContexte();
  // Black with ForceLinesColor; else the skin set's first colour; black without skin.
  TColor CouleurLignes() const;
  // The skin change: the grid's colour becomes the set's first colour, the lines' colours
  // CouleurLignes.
  void AppliquerSkin(TBVbsSkinData* donnees);

  TBVGrilleScrollBox* Conteneur() const { return ZoneSkin; }

 private:
  TBVGrilleScrollBox* ZoneSkin = nullptr;  // child of the inner panel
  std::unique_ptr<TContexteGrille> ContexteCree;
};

}  // namespace brevanor
