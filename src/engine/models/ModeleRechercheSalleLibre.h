#pragma once
// The free-room search display without its form: the two modes (moving the course of the
// course card, or creating a course), the refusals of a search, the count and colour of each
// half-cell of the result grid, the choice of a start place and half by the mouse, the
// selection of the rooms of a group free fewer times than its rooms are selected, and the
// placement or creation of the course with its lock state and week kind. The search, the
// creation and the placement are the free-resource search module's (IRechercheSallesLibres).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/models/OutilsModelesCalcul.h"

namespace brevanor {

class TContexteApplication;

// The no-place value of the displays.
inline constexpr std::uint32_t PlaceRechercheAucune = 5000;

// The search module's state shared with the display.
struct TEtatRechercheLibre {
  std::uint8_t ChoixSallesRecherche = 2;  // 0 selected rooms, 1 extracted rooms, 2 all rooms
  std::int32_t CapaciteMinimaleRecherche = 0;
  bool RechercheSurCoursSelectionne = false;
  std::uint32_t PlaceRecherche = PlaceRechercheAucune;
  std::uint32_t SiteCoursRecherche = 0;
  bool RechercheLibreActive = false;
};

// The free-resource search: its two result tables (1 every week or week A, 2 week B) hold,
// per start place, the rooms free there (a room listed once per course it can still take, a
// group like a room).
class IRechercheSallesLibres {
 public:
  virtual ~IRechercheSallesLibres() = default;
  virtual TEtatRechercheLibre& Etat() = 0;
  // Searches for a course of that duration (the working sheet's week kind); true when some
  // start place of either table has a room.
  virtual bool RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) = 0;
  virtual const std::vector<std::uint32_t>& SallesLibres(std::uint8_t table, std::uint32_t place) = 0;
  virtual void ViderSallesLibres() = 0;
  // Creates a course (its number; 0 refused) and places a course on the rooms (true accepted).
  virtual std::uint32_t CreerCoursSurSalles(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode,
                                            std::uint32_t calendrier, const std::vector<std::uint32_t>& salles,
                                            const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool PlacerCoursSurSalles(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                    const TypeDomaineHebdomadaire& semaines, std::uint8_t verrou,
                                    const std::vector<std::uint32_t>& salles) = 0;
};

// The current course as the display reads it.
struct TCoursRecherche {
  std::uint32_t Numero = 0;
  std::uint32_t Place = 0;
  std::uint8_t Etat = 4, Parente = 0, Periode = 2;
  std::uint32_t Duree = 1;
  bool Fractionnable = false;
  TypeDomaineHebdomadaire Semaines, SemainesPotentielles, SemainesAnnee;
};

class IApplicationRechercheSalleLibre {
 public:
  virtual ~IApplicationRechercheSalleLibre() = default;
  virtual bool Consultation() = 0;
  // The current display's genre (6 rooms, 7 the course list).
  virtual std::uint8_t GenreAffichageCourant() = 0;
  virtual std::int32_t NombreLignesListeSalles() = 0;
  virtual std::int32_t NombreSallesExtraites() = 0;
  virtual std::int32_t NombreSallesSelectionnees() = 0;
  virtual std::int32_t NombreSalles() = 0;  // room records, the empty one included
  virtual std::int32_t NombreCoursSelectionnes() = 0;
  // The courses of the course card, and the current course of the course table.
  virtual std::vector<std::uint32_t> CoursDeLaFiche() = 0;
  virtual std::optional<TCoursRecherche> CoursCourant() = 0;
  // The planning window is open; a resource-timetable display was made current and the
  // course-of-resource, zoomed grid or planning window is open.
  virtual bool PlanningOuvert() = 0;
  virtual bool AffichageRessourceAvecFenetre() = 0;
  virtual bool DeplacementCoursVerrouillesPermis() = 0;
  virtual std::uint8_t EtatCoursPosesALaMain() = 0;
  virtual bool PeriodeCloturee() = 0;
  virtual TypeDomaineHebdomadaire SemainesPeriodeActive() = 0;
  virtual std::uint32_t PasParJour() = 0;
  virtual std::uint32_t NombreJours() = 0;
  virtual std::uint32_t PasParHeure() = 0;
  // The duration text of a number of steps (the duration toolbox's).
  virtual std::string TexteDuree(std::uint32_t pas) = 0;
  // The name of open day n (from 0) and the time a place starts at (the place after a day's
  // last step: the time that step ends).
  virtual std::string NomJour(std::uint32_t jour) = 0;
  virtual std::string TexteHeurePlace(std::uint32_t place) = 0;
  // The refusal causes of the course at the place on the weeks.
  virtual TypeDiagnostics CausesDeLaPlace(std::uint32_t place, const TypeDomaineHebdomadaire& semaines) = 0;
  // The weeks of week A and of week B.
  virtual TypeDomaineHebdomadaire SemainesQuinzaine(std::uint8_t demi) = 0;
  // The direct room group of a room (0 none) and its outermost group (the room itself when none).
  virtual std::uint32_t GroupeDeSalle(std::uint32_t salle) = 0;
  virtual std::uint32_t GroupeRacine(std::uint32_t salle) = 0;
  virtual void MarquerSalleExtraite(std::uint32_t salle) = 0;
  // The placement would split the course.
  virtual bool EstFractionnableSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // The subject at a position of the subject table's index 3, the number of subject records,
  // and the first calendar tied to the active period (0 none).
  virtual std::uint32_t MatiereALaPosition(std::int32_t position) = 0;
  virtual std::string LibelleMatiere(std::uint32_t matiere) = 0;
  virtual std::int32_t NombreMatieres() = 0;
  virtual std::uint32_t CalendrierPeriodeActive() = 0;
  // A room's name, the " (group)" suffix of a room in a group, its site and head count; the
  // base manages sites.
  virtual std::string NomSalle(std::uint32_t salle) = 0;
  virtual std::string SuffixeGroupeSalle(std::uint32_t salle) = 0;
  virtual std::uint32_t SiteSalle(std::uint32_t salle) = 0;
  virtual std::uint32_t EffectifSalle(std::uint32_t salle) = 0;
  virtual bool GereSites() = 0;
  // The course card window is hidden.
  virtual void MasquerFicheCours() = 0;
  // After a placement: the timetable shown on that tab, following the room (0: none).
  virtual void MontrerEmploiDuTemps(const std::string& onglet, std::uint32_t salle) = 0;
};

// A half-cell of the result grid.
struct TDemiCelluleRecherche {
  std::optional<std::uint32_t> Couleur;  // none: the grid's own colour, not filled
  std::optional<std::int32_t> Nombre;    // the count of free rooms written, when some
  bool Gras = false;                     // bold white on the chosen block
};

// A cell of the room list: its text, red for a room of another site than the course's.
struct TCelluleSalleLibre {
  std::string Texte;
  bool Rouge = false;
};

// The width needed for a font size index 1 to 7, and the right panel's width (0 outside).
std::int32_t TailleNecessaireRechercheSalleLibre(std::int32_t index);
std::int32_t LargeurPanelDroiteRechercheSalleLibre(std::int32_t index);

class TModeleRechercheSalleLibre {
 public:
  TModeleRechercheSalleLibre(TContexteApplication& contexte, IApplicationRechercheSalleLibre& application,
                             IRechercheSallesLibres& recherche);

  void Creer();
  void Entrer();
  void Sortir();
  void Actualiser();
  void ToutReinitialiser();
  // The room-set radio buttons (0 selected, 1 extracted, 2 all), the rhythm, the duration item.
  void ChoisirSalles(std::uint8_t choix);
  void ChoisirHebdomadaire(bool hebdomadaire);
  void ChoisirDuree(std::int32_t item);
  void ChoisirCapacite(double capacite);
  void CliquerRechercher();
  // The grid's mouse: a cell and the horizontal position in the column of that width.
  void PresserGrille(std::uint32_t colonne, std::uint32_t ligne, std::int32_t x, std::int32_t largeurColonne);
  void DeplacerGrille(std::int32_t colonne, std::int32_t ligne, std::int32_t x, std::int32_t largeurColonne,
                      bool gaucheSeul);
  void RelacherGrille() { Glisser = false; }
  // The room list: the row whose selection is asked, the selection made, a click.
  void DemanderSelection(std::int32_t ligne) { LigneDemandee = ligne; }
  void Selectionner(const std::vector<std::int32_t>& lignes);
  void CliquerListe();
  void CliquerPlacerCreer();

  // A half-cell (1 week A or every week, 2 week B) at a place.
  // A cell of the room list: column 1 the name, 2 the head count (empty for 0).
  TCelluleSalleLibre CelluleSalle(std::int32_t ligne, std::uint8_t colonne) const;
  TDemiCelluleRecherche DemiCellule(std::uint32_t place, std::uint8_t demi) const;
  bool EstCouvertParUnDebut(std::uint32_t place, std::uint8_t demi) const;
  // Two halves unless the working sheet is weekly; a one-pixel gap between them when the grid
  // has at most two steps an hour.
  std::uint8_t NombreDemis() const { return Hebdomadaire() ? 1 : 2; }
  bool EcartEntreDemis() const { return NombreDemis() == 2 && PasParHeure() <= 2; }
  // The week grid: a column per open day, a row per step of the day, the row titles on the
  // bars between steps (an hour's start on each hour, the end of the day's last step at the
  // bottom, none elsewhere).
  std::uint32_t PasParJour() const { return Application.PasParJour(); }
  std::uint32_t NombreJours() const { return Application.NombreJours(); }
  std::uint32_t PasParHeure() const { return Application.PasParHeure(); }
  std::vector<std::string> TitresJours() const;
  std::vector<std::string> TitresPas() const;
  // The place of a cell (column the day, row the step).
  std::uint32_t PlaceDeCellule(std::uint32_t colonne, std::uint32_t ligne) const { return ligne + colonne * PasParJour(); }
  bool Hebdomadaire() const { return PeriodeFiche == 2; }
  // The rooms of the chosen place's list in the chosen half.
  const std::vector<std::uint32_t>& SallesListe() const;

  // The state the form shows.
  TLibellesModele Libelles;
  bool Entre = false, PanelVisible = false;
  std::string CaptionSelectionnees, CaptionExtraites, CaptionToutes;
  bool BtnSallesExtraitesVisible = false, SelectionneesVisible = true;
  bool PanelInfosVisible = false, RechercherActif = true, PlacerActif = false, GrilleActive = false;
  std::string CaptionInfos, CaptionPlacer;
  bool CheckHebdomadaire = true;
  // The panel title, and the duration, rhythm and subject panels (creation only).
  std::string TitrePanel;
  bool PanelsCreationVisibles = true;
  std::vector<std::string> Durees;
  std::int32_t ItemDuree = 0;
  std::vector<std::string> Matieres;
  std::int32_t ItemMatiere = -1;
  std::uint8_t PeriodeFiche = 2;  // the working sheet's week kind
  std::uint32_t DureeFiche = 1;
  std::vector<std::uint32_t> CoursFiche;
  std::uint8_t ChoixRadio = 2;  // the room-set radio button checked
  std::optional<TCoursRecherche> Cours;  // the current course, read at each refresh
  std::uint8_t QuinzaineChoisie = 1;
  std::uint32_t DernierePlace = PlaceRechercheAucune;
  std::int32_t DemiSouris = 0;
  bool Glisser = false;
  std::int32_t LigneDemandee = -1;
  std::vector<bool> SelectionListe;
  std::int32_t LignesListe = 0;
  bool ModaleOk = false;

 private:
  bool ModeCours() const { return Recherche.Etat().RechercheSurCoursSelectionne; }
  bool Contraint(std::uint32_t place, std::uint8_t demi) const;
  std::uint32_t NombrePlaces() const;
  void ActualiserListeSalles();
  void ViderSelectionListe();
  void MajMatieres();

  TContexteApplication& Contexte;
  IApplicationRechercheSalleLibre& Application;
  IRechercheSallesLibres& Recherche;
};

// The lock state a placement applies: 1 gives 1, 2 gives 2, anything else 0.
std::uint8_t VerrouDeLEtat(std::uint8_t etat);

}  // namespace brevanor
