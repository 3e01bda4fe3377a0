#pragma once
// The zoomed timetable window: one to four labelled grid panels side by side showing the
// timetables of resources, whose display modes it keeps in step; the bottom row (hindering
// courses, optimise, unplaced courses, per-grid week domains, the number of grids); the
// column footers of a class's day weights; the drop of a resource dragged from the course
// sheet onto a grid. Other code reaches it only through its interfacer ("FicheAffGrilleZoom").
// Its rules and layout are the model's (models/GrilleZoomFenetre.h).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/GrilleZoomFenetre.h"
#include "ui/kit/displays/Composition.h"

class QAction;
class QPainter;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVPopupMenu;
class TBVSkinPanel;
class TGrilleZoom;
class TGrilleZoomAvecLabel;
class TMenuContextuel;
class TNetBase;
class TPublisherStd;
struct TEtatAffichagesRessources;

// What the window asks of the application and of the neighbouring subsystems; every default
// answers as a program where that neighbour shows nothing (no list, no dialog, no docked
// student selection). The application installs its own; the tests fake it.
class IApplicationGrilleZoom {
 public:
  virtual ~IApplicationGrilleZoom() = default;
  // The main window's client height (below 600 pixels the rows are the small ones).
  virtual int HauteurClientFenetrePrincipale() { return 768; }
  virtual bool ModeEmploiDuTempsAnnuel() { return false; }
  // The application's grid-display flag.
  virtual bool AffichageGrilleActif() { return false; }
  // The resource (resource genre) can be optimised alone on the weeks; its dialog, modal, on
  // the grid.
  virtual bool OptimisationPossible(std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines) {
    (void)genre, (void)ressource, (void)semaines;
    return false;
  }
  virtual void OuvrirOptimisation(TGrilleZoom& grille, std::uint8_t genre, std::uint32_t ressource) {
    (void)grille, (void)genre, (void)ressource;
  }
  // The unplaced-courses dialog of the resource (resource genre).
  virtual void AfficherCoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) { (void)genre, (void)ressource; }
  // The planning display choices dialog, with or without its colour choice; true when its
  // changes concern the several-grid layout (the choices' ChangementZoom). By default the
  // dialog made through the application's window maker, and false.
  virtual bool AfficherChoixAffichagePlanning(bool avecCouleurs);
  // The class's three day weights for a column; none: no footer numbers.
  virtual std::optional<std::array<std::int32_t, 3>> PoidsJourneeClasse(std::uint8_t genre, std::uint32_t ressource,
                                                                        int colonne,
                                                                        const TypeDomaineHebdomadaire& semaines,
                                                                        std::uint8_t alternance, std::uint32_t place,
                                                                        const TTableauIndices& coursEnPlus) {
    (void)genre, (void)ressource, (void)colonne, (void)semaines, (void)alternance, (void)place, (void)coursEnPlus;
    return std::nullopt;
  }

  // --- The lists and the course sheet ---
  // The position (1 subjects to 6 rooms) of a list of the course sheet window and its first
  // selected row (from 0, -1 none); false when it is not one of them.
  virtual bool PositionListeFicheCours(TZoKCustomList* liste, int& position, int& premiereLigne) {
    (void)liste, (void)position, (void)premiereLigne;
    return false;
  }
  // The row counts of the course sheet window's six lists, in their order.
  virtual std::array<int, 6> LignesListesFicheCours();
  virtual QPoint PositionSourisEcran();
  // Makes the resource the selected element of its display and the current resource; by
  // default only the displays' share is set.
  virtual void SelectionnerRessource(TEtatAffichagesRessources& etat, std::uint8_t genre, std::uint32_t ressource);
  // Makes the resource visible in the lists; true when anything changed.
  virtual bool RendreRessourceVisible(std::uint8_t genre, std::uint32_t ressource) {
    (void)genre, (void)ressource;
    return false;
  }
  // The display key of a list genre in the work group; empty: none.
  virtual std::string NomAffichageGenre(const std::string& groupe, std::uint8_t genreListe) {
    (void)groupe, (void)genreListe;
    return {};
  }
  virtual void ActiverAffichage(const std::string& groupe, const std::string& cle, bool option,
                                const std::string& cleSupplementaire) {
    (void)groupe, (void)cle, (void)option, (void)cleSupplementaire;
  }
  virtual bool RessourceCouranteExtraite(std::uint8_t genreListe) {
    (void)genreListe;
    return false;
  }
  virtual bool OptionListeParGenre(std::uint8_t genreListe) {
    (void)genreListe;
    return false;
  }
  // The current display's list: refreshed with or without selection, its selection cleared.
  virtual void ActualiserListe(bool avecSelection) { (void)avecSelection; }
  virtual void ViderSelectionListe() {}
  virtual void ActualiserAffichages(bool avecListe) { (void)avecListe; }
  // The work groups recompose the current display (with the in-place editor closed first).
  virtual void ActualiserGroupesDeTravail() {}
  virtual void FermerEditionEtRecomposer() {}
  virtual void RouvrirGrilleZoom() {}
  // The course sheet restricted to a resource's courses, the current resource brought in line
  // with the sheet, its courses copied and shown again, a refresh (with keep-when-empty).
  virtual void RestreindreFicheCoursARessource(std::uint8_t genre, std::uint32_t ressource) {
    (void)genre, (void)ressource;
  }
  virtual void AccorderRessourceCouranteFicheCours() {}
  virtual std::vector<std::uint32_t> CopierSelectionFicheCours();
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) { (void)cours; }
  virtual void ActualiserFicheCours(bool garderSiVide) { (void)garderSiVide; }
  // The sheet re-initialised and every course added again on the weeks, its lists refilled.
  virtual void ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& semaines) {
    (void)cours, (void)semaines;
  }
  virtual void RedessinerFenetreFicheCours() {}
  // The unplaced-courses list docked in a tab, refreshed.
  virtual void RafraichirCoursNonPlacesAncres() {}

  // --- The docked student selection (daily management) ---
  virtual bool SelectionElevesAffichee() { return false; }
  virtual bool SelectionElevesAvecLignes() { return false; }
  virtual std::uint32_t EleveCourantSelection() { return 0; }
  virtual void RafraichirSelectionEleves(bool avecSelection) { (void)avecSelection; }
};

class TFicheAffGrilleZoom : public TFormAffichageZOK, public IFicheAffGrilleZoom {
 public:
  // The displays' share and the module context outlive the window, as the application's
  // services do (not owned).
  TFicheAffGrilleZoom(TEtatAffichagesRessources& etat, TContexteGrilleZoom& module, IApplicationGrilleZoom& application,
                      QWidget* parent = nullptr);
  ~TFicheAffGrilleZoom() override;

  // --- The display window ---
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  // Hosted, the panel it lays out is placed by the composition: laid out again there.
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  bool AvecChoixPeriodes() override { return !ChoixDomaine; }

  // --- IFicheAffGrilleZoom ---
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  bool GetModeAffichageCoursPermutables() override;
  void SetModeAffichageCoursPermutables(bool valeur) override;
  std::uint32_t GetNumeroCoursSourcePermutation() override;
  void SetNumeroCoursSourcePermutation(std::uint32_t cours) override;
  bool GetChoixDomaineDansGrille() override { return ChoixDomaine; }
  void SetChoixDomaineDansGrille(bool valeur) override;
  std::uint32_t GetNumeroCoursCiblePermutation() override;
  void SetNumeroCoursCiblePermutation(std::uint32_t cours) override;
  int GetNumGrilleSelectionnee() override { return NumGrilleSelectionnee; }
  bool ChangerDeRessourceSousCurseur(TZoKCustomList* listeGlissee) override;
  bool SelectionnerGrille(TGrilleZoomAvecLabel* panneau) override;

  // --- The other display modes (read on grid 1) ---
  bool GetModeAffichageCoursEnEchec();
  void SetModeAffichageCoursEnEchec(bool valeur);
  bool GetModeAffichageSalleZOKOrOccupation();
  void SetModeAffichageSalleZOKOrOccupation(bool valeur);
  bool GetModeAffichageDiagnosticEchec();
  void SetModeAffichageDiagnosticEchec(bool valeur);
  bool GetModeAffichageOccupation();
  void SetModeAffichageOccupation(bool valeur);
  // Any mode by the model's name.
  std::uint32_t Mode(grillezoom::TModeGrille mode);
  void SetMode(grillezoom::TModeGrille mode, std::uint32_t valeur);

  // --- Handlers and treatments ---
  void ChoixZoomChange();
  // A resource dropped from the course sheet window's list at that position (1 to 6, its
  // first selected row from 0) onto the selected panel.
  void ChangerDeRessourceAvecFantome(int liste, int premiereLigne);
  void PanelGrilleZoomPreResize();
  void BtnOptimiserClick();
  void BtnConfigurerZOKClick();
  void BtnChoisirDomaineDansZOKClick() { SetChoixDomaineDansGrille(!ChoixDomaine); }
  void BtnCoursGenantsClick();
  void BtnCoursNonPlacesClick();
  void ActualiserDomaineFiltreDesGrilles();
  void ActualiserBoutonCoursNonPlaces();
  void ActualiserBoutonOptimiser();
  void ActualiserBoutonConfiguration();
  void ActualiserBoutonDomaine();
  void ActualiserBoutonCoursGenants();
  void ActualiserCinqBoutons();
  void OuvrirGrille();
  void MettreAJourTitresGrilles();
  void ActualiserPiedsDeColonne();
  void GrilleZoomSurAfficherPiedDeColonne(TGrilleZoomAvecLabel* panneau, int colonne, const TRect& rectangle,
                                          QPainter& canvas);
  void ChangerRessourceCourante(std::uint8_t genre, std::uint32_t numero, bool selectionner);
  // The row-title entry of a grid: the new title written on the same row of the other grids.
  void SaisirLibelleLigne(TGrilleZoom* grille, int ligne, const QString& texte);

  // --- Controls and state ---
  TBVSkinPanel* PanelGrilleZoom = nullptr;
  TBVbsSkinButton *BtnCoursGenants = nullptr, *BtnOptimiser = nullptr, *BtnCoursNonPlaces = nullptr,
                  *BtnChoisirDomaineDansZOK = nullptr;
  TBVbsSkinComboBox* ChoixZoom = nullptr;
  TBVPopupMenu* PopupMenuPourBlocs = nullptr;
  QAction* ItemCoursGenants = nullptr;
  // Panel N (1 to 4); nil outside Entrer to Sortir.
  TGrilleZoomAvecLabel* Panneau(int numero) const;
  TGrilleZoom* Grille(int numero) const;
  int NombreGrillesAffichees() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TNetBase* Base() const;
  bool Consultation() const;
  bool Enregistree() const;
  template <class F>
  void PourGrillesAffichees(F&& f);
  void AjusterHauteursLignes();
  // The row-title entry of a grid, outside consultation mode.
  void InstallerSaisieLignes(TGrilleZoom& grille, bool consultation);
  // The grid's week set up from the base's parameters, its row-title entry and its strips.
  void PreparerSemaine(int numero);
  void DisposerGrilles(const grillezoom::TDispositionZoom& d);
  grillezoom::TEntreeBoutons EntreeBoutons();
  grillezoom::TPeriodeFiltre PeriodeFiltre();

  TEtatAffichagesRessources& Etat;
  TContexteGrilleZoom& Module;
  IApplicationGrilleZoom& Application;
  TInterfaceurAffGrilleZoom* Interfaceur = nullptr;
  std::array<TGrilleZoomAvecLabel*, grillezoom::NombreGrilles> Panneaux{};
  int NumGrilleSelectionnee = 1;
  bool ChoixDomaine = false;
  std::unique_ptr<TMenuContextuel> MenuCartes;
};

}  // namespace brevanor
