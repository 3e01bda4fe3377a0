#pragma once
// The planning window: one timetable grid whose lines are resources, to read many timetables
// together. For the subjects' and courses' displays the rows are the resources the user chose
// with the bottom buttons (the planning rows of the planning settings) over the steps of a
// range of days; for the other displays the columns are the resources of the display's list
// over the steps of the day chosen in the title's combo. Its rules are models/PlanningFenetre.h
// and the rows' and columns' layout models/DispositionRessourcesChoisies.h; the planning rows,
// the day range and the chosen day are the application's planning settings. Other code reaches
// it through its interfacer ("FicheAffPlanning").
#include <cstdint>
#include <string>
#include <vector>

#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/DispositionRessourcesChoisies.h"
#include "ui/displays/models/PlanningFenetre.h"
#include "ui/kit/displays/Composition.h"

class QPainter;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TGrilleZoom;
class TNetBase;
class TReglagesPlanning;
struct TRect;

// A resource of the planning (resource genre 0 teacher ... 4 room).
struct TRessourcePlanning {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  friend bool operator==(const TRessourcePlanning&, const TRessourcePlanning&) = default;
};

// What the window asks of the application; every default answers as a program where that
// neighbour shows nothing.
class IApplicationPlanning {
 public:
  virtual ~IApplicationPlanning() = default;
  // The current display's genre (1 subjects ... 7 courses) and list genre (the day layout's
  // columns: 0 teacher ... 4 room).
  virtual std::uint8_t GenreAffichage() = 0;
  virtual std::uint8_t GenreListeCourante() { return 0; }
  // The display window title (the chosen-resources layout's caption).
  virtual std::string TitreAffichage() { return {}; }
  // The day layout's columns: the per-genre list contents taken for the planning (the planning
  // lists' copy of the current display's list), emptied when the window is left, and their
  // resources in the list's order.
  virtual void RemplirContenuPlanning() {}
  virtual void ViderContenuPlanning() {}
  virtual std::vector<TRessourcePlanning> ColonnesPlanning() { return {}; }
  // The resource-choice dialog of the planning for a resource genre, several at once: the
  // chosen resources (group headings left out); empty when it was not accepted.
  virtual std::vector<TRessourcePlanning> ChoisirRessources(std::uint8_t genre) {
    (void)genre;
    return {};
  }
  // The resources of the course sheet's entries.
  virtual std::vector<TRessourcePlanning> RessourcesFicheCours() { return {}; }
  // The planning configuration dialog over the day settings; true when accepted (the three
  // values may have changed).
  virtual bool ConfigurerJours(std::int32_t& premier, std::int32_t& dernier, std::int32_t& nombre) {
    (void)premier, (void)dernier, (void)nombre;
    return false;
  }
  // The planning display choices dialog with its colour choice; the base marked changed.
  virtual void AfficherChoixAffichagePlanning() {}
  virtual void SignalerModification() {}
  // The resource has unplaced courses in the current period; their dialog.
  virtual bool ARessourceCoursNonPlaces(const TRessourcePlanning& r) {
    (void)r;
    return false;
  }
  virtual void AfficherCoursNonPlaces(const TRessourcePlanning& r) { (void)r; }
  // The current resource of the display (none: genre 0 number 0).
  virtual TRessourcePlanning RessourceCourante() { return {}; }
  // The resource made the display's selection and current resource, the displays refreshed.
  virtual void SelectionnerRessource(const TRessourcePlanning& r) { (void)r; }
  // The display area's width as the display composition last computed it.
  virtual int LargeurZoneAffichage() { return 0; }
  // The large-font option of the application.
  virtual bool GrandesPolices() { return false; }
};

class TFichePlanning : public TFormAffichageZOK, public IFicheAffPlanning {
 public:
  // The planning settings and the application outlive the window (not owned).
  TFichePlanning(TReglagesPlanning& reglages, IApplicationPlanning& application, QWidget* parent = nullptr);
  ~TFichePlanning() override;

  // --- The display window ---
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  // --- IFicheAffPlanning ---
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
  void SetPlanningParRessources(bool valeur) override { ParRessources = valeur; }
  bool GetPlanningParRessources() override { return ParRessources; }
  int GetJourPlanning() override;
  void SetJourPlanning(int jour) override;
  bool RetirerRessourcePlanning(std::uint8_t genre, std::uint32_t numero) override;
  bool PlanningConcerneFicheCours(const TypeFicheCours& fiche) override;

  // --- Layouts and handlers ---
  void ConstruireParRessources();
  void ConstruireParJour(std::uint8_t genre);
  void ActualiserTitre();
  void PanelPlanningPreResize();
  void PanelBoutonsGenrePreResize();
  void ListeJoursPlanningChange();
  void BtnViderClick();
  void BtnEnleverSelectionClick();
  void BtnConfigurerClick();
  void BtnAjouterRessourceDeCoursClick();
  // The rooms', classes' or teachers' button: its tag is the resource genre.
  void BtnAjouterRessourceClick(std::uint8_t genre);
  void BtnCoursNonPlacesClick();
  void BtnPrioritePlanningClick();
  void ActualiserBoutonCoursNonPlaces();
  void SurChangementLigne(int ligne);
  void SurChangementColonne(int colonne);

  // The resource of a row (chosen-resources layout) or column (day layout), from 0.
  TRessourcePlanning RessourceLigne(int ligne) const;
  TRessourcePlanning RessourceColonne(int colonne) const;
  // The selected row of the chosen-resources layout (-1 none).
  int LigneSelectionnee() const { return Ligne; }
  std::uint8_t GenreColonnes = 0;
  // The last layout built (the planning's rows and range).
  const TDispositionRessourcesChoisies& DispositionCourante() const { return Geometrie; }
  // How many times each layout was built (a refresh that keeps the layout builds nothing).
  int ConstructionsParRessources = 0;

  TBVSkinPanel* PanelPlanning = nullptr;
  TBVSkinPanelTitre* TitrePlanning = nullptr;
  TBVbsSkinComboBox* ListeJoursPlanning = nullptr;
  TBVSkinPanel *PanelBoutons = nullptr, *PanelBtnGenre = nullptr;
  TBVbsSkinButton *BtnCours = nullptr, *BtnSalles = nullptr, *BtnClasses = nullptr, *BtnProfs = nullptr,
                  *BtnEnleverSelection = nullptr, *BtnVider = nullptr, *BtnCoursNonPlaces = nullptr;
  TGrilleZoom* Grille = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TNetBase* Base() const;
  bool Enregistree() const;
  std::uint32_t PasParJour() const;
  std::uint32_t PasParHeure() const;
  TJoursRessourcesChoisies Jours() const;
  std::vector<std::string> NomsJoursOuverts() const;
  std::string Libelle(const TRessourcePlanning& r) const;
  void AppliquerTaillesMinimales(const std::optional<TTaillesMinimalesPlanning>& tailles);
  void DessinerTitreLigne(QPainter& p, TRect& r, int indice, bool selectionne, bool& dessine);
  void DessinerTitreColonne(QPainter& p, TRect& r, int indice, bool selectionne, bool& dessine);
  void AjouterEtReconstruire(const std::vector<TRessourcePlanning>& ressources);
  void DisposerCommun();
  int LargeurEcran() const;

  TReglagesPlanning& Reglages;
  IApplicationPlanning& Application;
  TInterfaceurAffPlanning* Interfaceur = nullptr;
  bool ParRessources = true;
  // Set while the window itself selects a row or column: the selection events then change
  // nothing of the display's selection.
  bool SelectionInterne = false;
  int Ligne = -1;
  std::vector<TRessourcePlanning> Lignes, Colonnes;
  TDispositionRessourcesChoisies Geometrie;
};

}  // namespace brevanor
