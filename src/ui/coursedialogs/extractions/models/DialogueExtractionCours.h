#pragma once
// The course extraction dialog without its window: the working sheet of subjects and
// resources (the sheet's own lists in mode 3), the characteristics (duration, frequency,
// weighting), the state boxes and the placement properties with the rules that tie them, the
// at-least counts, the sites filter, the two brushes and the week grid of places painted
// ("Places", bit 29) and of unavailabilities ("Indisponibles", bit 30) on both halves, and the
// criteria record filled for the course extraction walk (ui/grid/models/ExtractionCours.h),
// which the dialog runs to replace, add to or remove from the extraction. Marks stay view
// state: the base is not marked modified.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/models/ExtractionCours.h"
#include "ui/kit/models/CasesGrille.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TNetBase;
class TContexteDialoguesCours;
class ISourceListesFicheCours;

// The flags of a half of the dialog's grid cells.
inline constexpr std::uint32_t BitExtractionPlaces = 1u << 29;
inline constexpr std::uint32_t BitExtractionIndisponibles = 1u << 30;

// The brushes (none, "Places", "Indisponibles") and their grid cursors.
enum class TPinceauExtraction : std::uint8_t { Aucun, Places, Indisponibles };
inline constexpr int CurseurExtractionPlaces = 17, CurseurExtractionIndisponibles = 22;

// The frequency list's items: all, week A, week B, every week, one week in two.
enum : int { PeriodeExtractionToutes = 0, PeriodeExtractionA = 1, PeriodeExtractionB = 2, PeriodeExtractionH = 3,
             PeriodeExtractionQ = 4 };

// The weeks a stroke paints: week A only, week B only, both.
enum : std::uint8_t { SemainesPeintesA = 0, SemainesPeintesB = 1, SemainesPeintesDeux = 2 };

// The colour of a half of a cell: unavailable (red), place (blue), else the grid's.
enum class TCouleurMoitieExtraction : std::uint8_t { Grille, Place, Indisponible };
TCouleurMoitieExtraction CouleurMoitieExtraction(std::uint32_t cellule);

// The cell updates of a stroke: "Places" adds bit 29; "Indisponibles" sets bit 30 and clears
// bits 25 and 29; erasing clears the brush's bit.
std::uint32_t PeindreCaseExtraction(std::uint32_t cellule, std::uint32_t drapeau);
std::uint32_t EffacerCaseExtraction(std::uint32_t cellule, std::uint32_t drapeau);

// A state box: checked and enabled.
struct TCaseEtatExtraction {
  bool Coche = false;
  bool Actif = true;
};

class TModeleExtractionCours {
 public:
  // Reads the base's grid, periods, sites and weightings; sets the sheet context to the
  // extraction dialog's (3) and the availability grids' shared tool to none while it lives.
  TModeleExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte);
  ~TModeleExtractionCours();
  TModeleExtractionCours(const TModeleExtractionCours&) = delete;
  TModeleExtractionCours& operator=(const TModeleExtractionCours&) = delete;

  TNetBase* Base() const { return BaseExtraction; }

  // ---- What the base gives.
  std::uint32_t Jours = 0, PasParJour = 0;
  std::uint32_t NombrePeriodes = 0;
  bool SitesGeres = false;
  // The items of the duration list ("FicExtCoursToutes", then 1 to the steps of a day), and of
  // the weighting list ("FicExtCoursToutes", then the weightings by value) with their numbers.
  std::vector<std::string> Durees, Ponderations;
  std::vector<std::uint32_t> NumerosPonderations;
  // The sites by name.
  std::vector<std::pair<std::uint32_t, std::string>> Sites;
  // The placement properties are shown from three periods, the sites panel when the base
  // manages sites.
  bool ProprietesVisibles() const { return NombrePeriodes >= 3; }
  bool SitesVisibles() const { return SitesGeres; }

  // ---- The working sheet: six lists (0 subjects ... 5 rooms), each beginning with its empty
  // row, which asks for courses without any resource of its kind once the "none" article was
  // picked (its count above 0).
  TypeFicheCours Fiche;
  std::uint32_t NombreLignes(std::uint8_t liste) const;
  // The row (from 1) of a list; nil outside it.
  const TypeElementFicheCours* Ligne(std::uint8_t liste, std::uint32_t ligne) const;
  // A pick added to a list (a subject with its modality): its row's count raised, or a new
  // row; "none" (0) counts on the empty row. Then the lists recounted.
  void Ajouter(std::uint8_t liste, std::uint32_t numero, std::uint32_t modalite = 0);
  // The row taken off (the empty row: its "none" request cancelled). Then the lists recounted.
  void Supprimer(std::uint8_t liste, std::uint32_t ligne);
  // Recounts the lists: the at-least panel and its radio buttons are enabled with at least two
  // resources asked for besides the subjects (a "none" request counting as one).
  void ActualiserListes();
  bool NombreRessourcesActif = false;

  // ---- Controls.
  bool AuMoinsUneRessource = false;  // false: "Toutes ces ressources"
  std::int32_t AuMoinsProfesseurs = 0, AuMoinsClasses = 0, AuMoinsSalles = 0;
  int Duree = 0, Periode = PeriodeExtractionToutes, Ponderation = 0;  // item indexes
  TCaseEtatExtraction Verrouilles, Places, NonPlaces, Echec;
  bool CoursFixes = false, CoursVariables = false;
  std::set<std::uint32_t> SitesFiltre;
  bool DepuisListeCours = false;
  // "Cours chevauchants la plage" / "Cours entièrement dans plage": enabled while some half is
  // unavailable; the choice remembered between openings.
  bool PlageActive = false;
  bool DansPlage = false;
  bool BoutonsActifs = true;

  // The events.
  void CocherVerrouilles(bool coche);
  void CocherPlaces(bool coche);
  void CocherNonPlaces(bool coche);
  void CocherEchec(bool coche);
  void CocherCoursFixes(bool coche);
  void CocherCoursVariables(bool coche);
  void ChoisirPeriode(int item);
  void ChoisirDansPlage(bool dans);
  void BasculerSite(std::uint32_t site);
  // A click on a brush button (or its label) toggles it.
  void CliquerPlaces();
  void CliquerIndisponibles();

  // ---- The brushes and the grid.
  TPinceauExtraction Pinceau = TPinceauExtraction::Aucun;
  std::uint32_t DrapeauPinceau() const;
  int Curseur() const;
  std::uint8_t SemainesPeintes = SemainesPeintesDeux;
  // The halves (0 week A, 1 week B), one cell per place (day column x steps + step).
  std::vector<std::uint32_t> Semaine[2];
  std::uint32_t Cellule(int moitie, const TCoordonneeGrille& c) const;
  // The stroke: a press with a brush starts it on a cell (erasing when the painted halves hold
  // exactly the brush's flag among bits 29 and 30) and paints that cell; a move paints the
  // rectangle from the start cell again over the snapshot and answers the cells to repaint;
  // the release ends it. False, none: no stroke.
  bool Appuyer(const TCoordonneeGrille& c);
  std::optional<TBlocGrille> Deplacer(const TCoordonneeGrille& c);
  void Relacher();
  bool TraitEnCours() const { return Trace; }
  bool Effacement() const { return ModeEffacement; }
  void ViderGrille();

  // ---- The actions.
  // The criteria of the controls (the grid's week A half as the walk's place flags).
  TDialogueExtractionCours Criteres() const;
  // Extract (0), add (1) or remove (2): the buttons disabled, the criteria filled, the
  // remembered choice kept, the walk run; the dialog ends with result 1.
  void Extraire(std::uint8_t action);
  void Annuler();
  int ResultatModal = 0;
  // The walk (the grid's extraction commands in the program); none: the walk over the base
  // on its displayed weeks.
  std::function<void(const TDialogueExtractionCours&, std::uint8_t)> Executeur;

 private:
  void PresserPlaces(bool presse);
  void PresserIndisponibles(bool presse);
  bool EtatsActifs() const { return Verrouilles.Actif; }
  void ActiverEtats(bool actifs);
  void DecocherEtats();
  void FinTrait();
  std::size_t Place(const TCoordonneeGrille& c) const;

  TNetBase* BaseExtraction;
  TContexteDialoguesCours& Contexte;
  std::uint8_t ContexteFicheGarde = 0;
  std::uint32_t OutilGarde = 0;
  bool EtatsCoupesParIndisponibles = false;
  std::vector<std::uint32_t> Copie[2];
  TCoordonneeGrille Ancre, Courante;
  bool Trace = false, ModeEffacement = false;
};

// The text of an entry of the sheet's lists: a subject its code, " - " and its label cut to 39
// characters (with its modality suffix); a "none" entry "FicExtCoursAucun" (teachers, groups)
// or "FicExtCoursAucune" (classes, parts, rooms); a resource its label, a room of a base that
// manages sites followed by a blank and its count.
// The empty row shows nothing until the "none" article is asked for.
std::string TexteLigneExtractionCours(ISourceListesFicheCours& source, const TypeElementFicheCours& e, bool sitesGeres);
// The title keys of the six lists.
const char* CleTitreListeExtractionCours(std::uint8_t liste);

}  // namespace brevanor
