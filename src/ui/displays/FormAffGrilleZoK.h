#pragma once
// The constraints window of the resource displays: for the resources selected in the tab's list
// (or the courses of the course sheet in the courses tab), their wishes, soft and hard
// unavailabilities on the week grid, merged over the weeks of the current period and over the
// resources, each cell split into the first alternation (left half) and the second (right
// half), the places of their courses marked. The three brush buttons and the period choice
// above the grid; strokes on the grid (models/TraitsPinceau.h) send the brush's availability to
// the base at release. Under the grid, in the teachers' and classes' tabs, the time-limit panels
// (CadreLimitesHoraires.h) for the selected teachers or classes. The module state
// (models/SemaineAffichee.h) is the application's.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/models/PeintureContraintes.h"
#include "ui/displays/models/SemaineAffichee.h"
#include "ui/displays/models/TraitsPinceau.h"
#include "ui/kit/displays/Composition.h"

class QPainter;

namespace brevanor {

class IRessourcesTempsTravail;
class TBloc;
class TBVCustomGrille;
class TCadreLimitesHoraires;
class TContexteApplication;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TZoKPanel;
struct TRect;
struct TEtatSouris;
struct TypeFicheCours;

// Which resources the selected elements of a display are (the shared list modifications).
struct IRessourceElementAffichage {
  virtual ~IRessourceElementAffichage() = default;
  virtual std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) = 0;
  // The resource (engine genre and number) of the selected element of that rank, made the
  // current record of its table; false for an element without a resource.
  virtual bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                         std::uint32_t& numero) = 0;
};

// What the constraints window reads of the application.
struct IContexteGrilleZoK : IServicesTraitsPinceau, IRessourceElementAffichage {
  virtual TNetBase* Base() = 0;
  virtual ISourceCours& Source() = 0;
  // The hosting display's genre (2 teachers, 3 classes, 5 groups, 6 rooms, 7 courses) and tab
  // ("PROF", "CLA", "GROUPE", "SALLE", "COURS").
  virtual std::uint8_t GenreAffichage() = 0;
  virtual std::string NomOnglet() = 0;
  virtual TMotSemaines SemainesPeriodeCourante() = 0;
  virtual bool ModeConsultation() = 0;
  // Classes are not painted while the grid resource genre is the groups' (1).
  virtual bool ClassesFigees() = 0;
  // The brush: the shared tool of the availability grids.
  virtual std::uint32_t& OutilDisponibilites() = 0;
  virtual TypeFicheCours& FicheCoursGlobale() = 0;
  // The displays refreshed after a stroke (they call Actualiser).
  virtual void ActualiserAffichages() = 0;
  // The course sheet rebuilt and refreshed, shown (the courses tab's refresh).
  virtual void ActualiserFicheCours() = 0;
  // The places of the course evaluated on the weeks for the course sheet window (the engine's).
  virtual void EvaluerPlacesCours(std::uint32_t cours, TMotSemaines semaines) = 0;
  // What the time-limit panels read and write: the application, and the working-time
  // resources of the base, whose writes end with the displays' refresh.
  virtual TContexteApplication& ContexteApplication() = 0;
  virtual IRessourcesTempsTravail& RessourcesTempsTravail() = 0;
  // The worked half-days are limited for the classes too (the feature "DJTPourClasse").
  virtual bool DJTPourClasse() = 0;
};

class TFormAffGrilleZoK : public TFormAffichageZOK {
 public:
  TFormAffGrilleZoK(TEtatContraintesRessources& etat, IContexteGrilleZoK& contexte, QWidget* parent = nullptr);
  ~TFormAffGrilleZoK() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  void BtnPeriodeMouseUp(TBVSkinRadioButton* bouton);
  void BtnIndisponibilitesClick();
  void BtnOptionnellesClick();
  void BtnVoeuxClick();

  // Editing is on (the grid's mouse events attached).
  bool EditionActive() const { return Edition; }
  bool PlusieursAUneFois() const { return Plusieurs; }
  // The floating course card of the courses tab while the mouse is over the grid.
  TBloc* BlocFlottant() const { return Flottant.get(); }
  void GrilleZoKRessourceOnEnter();
  void GrilleZoKRessourceOnLeave();
  // The half (0 first alternation, 1 second) of a cell, and the cell's middle, in the window's
  // coordinates; a point of a cell on the grid's surface.
  QRect DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const;
  QPoint PointCellule(std::uint32_t jour, std::uint32_t pas) const;

  TZoKPanel *PanelGrilleZoK = nullptr, *PanelMessageGrilleZok = nullptr, *PanelGrille = nullptr;
  TBVSkinPanelTitre* TitreGrilleZoK = nullptr;
  TZoKPanel *PanelDisposEtPeriode = nullptr, *PanelPeriode = nullptr, *PanelContraintes = nullptr;
  TBVFlatBoutonImage *BtnIndisponibilites = nullptr, *BtnOptionnelles = nullptr, *BtnVoeux = nullptr;
  TBVLabel *LabelDisponibilites = nullptr, *LabelOptionnelles = nullptr, *LabelVoeux = nullptr;
  TBVSkinRadioButton *BoutonSAB = nullptr, *BoutonSA = nullptr, *BoutonSB = nullptr;
  TBVCustomGrille* GrilleZoKRessource = nullptr;
  // The time-limit panels, filling PanelContraintes.
  TCadreLimitesHoraires* CadreLimites = nullptr;
  QImage ImageCours;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The time-limit lists filled when the window is shown.
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  bool OngletCours();
  void ChoisirPinceau(std::uint8_t genre);
  void AppliquerPinceauCourant();
  void BasculerEdition(bool active);
  // The time-limit panels show in the teachers' and classes' tabs.
  bool LimitesHorairesVisibles();
  // Their lists filled for the selected elements' resources.
  void RemplirLimitesHoraires();
  void Disposer();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);
  void SourisBas(TEtatSouris etat, const TCoordonneeGrille& c);
  void SourisDeplacee(TEtatSouris etat, const TCoordonneeGrille& c);
  void SourisHaut();
  TEvenementSouris Evenement(TEtatSouris etat, const TCoordonneeGrille& c) const;
  std::uint32_t PasParJour() const;

  TEtatContraintesRessources& Etat;
  IContexteGrilleZoK& Contexte;
  void PlacerBlocFlottant(int x, const TCoordonneeGrille& c);
  std::unique_ptr<TTraitPinceau> Trait;
  std::unique_ptr<TBloc> Flottant;
  TSemainesAffichees Semaines;
  std::vector<TRessourceAffichee> Ressources;
  bool Plusieurs = false, Edition = false;
};

}  // namespace brevanor
