#pragma once
// The six lists of the course sheet without their window: the texts of their rows and
// titles, the colours and pictures a row is drawn with (as values), the lists that offer
// creation and removal, the rows a selection links, what a removal or a creation row's click
// asks of the course list logic, the reason a change is refused, and the hint of a row. List
// k (1 to 6) shows list kind k - 1 of the sheet record; its row r (from 1, the creation row
// first) is ElementDeListeFicheCours(r, k - 1).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"

namespace brevanor {

class TContexteDialoguesCours;
class TNetBase;
struct TFenetresFicheCours;

inline constexpr int NombreListesFiche = 6;
inline constexpr int ListeFicheSallesUn = 6;  // the room list, numbered from 1

// What the lists read of the base.
class ISourceListesFicheCours {
 public:
  virtual ~ISourceListesFicheCours() = default;
  // The not-yet-designated subject.
  virtual bool MatiereNonDesignee(std::uint32_t matiere) = 0;
  virtual std::string LibelleMatiere(std::uint32_t matiere) = 0;
  virtual std::string CodeMatiere(std::uint32_t matiere) = 0;
  virtual std::uint32_t CouleurMatiere(std::uint32_t matiere) = 0;  // 0x00BBGGRR
  // The resource's display label (genre 0 teacher ... 4 room) fitted to the width on the
  // canvas (nil: not measured), with the teacher's first name when asked.
  virtual std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero, ICanevasTexte* canevas,
                                       std::int32_t largeur, bool prenomProfesseur) = 0;
  // The name of the room's room group; empty when it has none.
  virtual std::string NomGroupeDeSalles(std::uint32_t salle) = 0;
  // How many courses the resource takes at once (teachers and rooms; 1 for the others).
  virtual std::uint32_t Simultane(std::uint8_t genre, std::uint32_t numero) = 0;
};

// The source over an open base.
class TSourceListesFicheCoursBase : public ISourceListesFicheCours {
 public:
  explicit TSourceListesFicheCoursBase(TNetBase* base) : Base(base) {}
  bool MatiereNonDesignee(std::uint32_t matiere) override;
  std::string LibelleMatiere(std::uint32_t matiere) override;
  std::string CodeMatiere(std::uint32_t matiere) override;
  std::uint32_t CouleurMatiere(std::uint32_t matiere) override;
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero, ICanevasTexte* canevas, std::int32_t largeur,
                               bool prenomProfesseur) override;
  std::string NomGroupeDeSalles(std::uint32_t salle) override;
  std::uint32_t Simultane(std::uint8_t genre, std::uint32_t numero) override;

 private:
  TNetBase* Base;
};

// The window state the lists read (the sheet window keeps it up to date).
struct TEtatListesFicheCours {
  bool SourceDiagnostic = false;   // a place is tried for the sheet's course
  bool Modifiable = true;
  bool FilsSeulement = false;      // the sheet holds only child courses
  bool SuppressionActive = true;
  bool Consultation = false;       // the base is open for consultation only
  bool CodesMatieres = false;      // the base shows subject codes
  bool GrilleZoomOuverte = false;
  // The current resource selection: the genre of the selected list and the resource (0 none).
  std::uint8_t ListeSelectionnee = 0;
  std::uint32_t RessourceSelectionnee = 0;
};

// The course list logic the lists' gestures go through (the window's owner installs it).
class IActionsListesFicheCours {
 public:
  virtual ~IActionsListesFicheCours() = default;
  // The add action (from the creation row, row 1) or the change action of list `liste`
  // (1 to 6) at row `ligne` (from 1).
  virtual void ModifierLigne(int liste, std::uint32_t ligne) = 0;
  // Removes the resource (genre 0 teacher ... 4 room) from the sheet's courses.
  virtual void EnleverRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
};

// What a change refused on the active period depends on.
struct TFaitsModificationFiche {
  std::uint8_t TypeGroupeTravail = 0;  // the current work group's type
  std::uint32_t NombrePeriodes = 1;    // the base's periods
  bool PlusieursCalendriersAffiches = false;  // the zoomed grid shows several calendars
  bool PeriodeActiveCloturee = false;
  std::string NomPeriodeActive;
  bool SemainesVides = false;           // the course's weeks are empty
  bool SemainesToutesCloturees = false;  // all its weeks are closed weeks
  bool PlaceSansSeance = false;         // a placed course has no session on those weeks
  std::uint32_t NombreCours = 1;
  std::string CalendrierDuCours;
  std::vector<std::string> CalendriersPeriodeActive;
};

// The window's questions to its surroundings (points in screen coordinates).
class IEnvironnementListesFicheCours {
 public:
  virtual ~IEnvironnementListesFicheCours() = default;
  // Offers the zoomed grid the first selected row of list `liste` (1 to 6), dropped at the
  // point; true when the grid takes it.
  virtual bool OffrirDepotGrille(int liste, int x, int y) {
    (void)liste;
    (void)x;
    (void)y;
    return false;
  }
  // The point is over one of the zoomed grid's grids.
  virtual bool PointSurGrille(int x, int y) {
    (void)x;
    (void)y;
    return false;
  }
  virtual TFaitsModificationFiche FaitsModification() { return {}; }
  // While a place is tried: the place's causes for the course (both diagnostic tables,
  // united, on the weeks of the frequency tried), and those of a resource (for a
  // replacement entry, those of the replacement data).
  virtual TypeDiagnostics CausesCours() { return {}; }
  virtual TypeDiagnostics CausesRessource(std::uint8_t genre, std::uint32_t numero, bool remplacement) {
    (void)genre;
    (void)numero;
    (void)remplacement;
    return {};
  }
  // The class or part is fully taken by the sheet's courses (none installed: it is).
  virtual bool RessourceCouverte(std::uint8_t genre, std::uint32_t numero) {
    (void)genre;
    (void)numero;
    return true;
  }
  // An information message with OK only.
  virtual void AfficherInformation(const std::string& titre, const std::string& texte) {
    (void)titre;
    (void)texte;
  }
};

// The surroundings of the program's course sheet: the change refused on a sheet that is not
// modifiable is explained from the base's periods and calendars, the sheet's courses and the
// windows' answers (the work group, the zoomed grid's calendars); a class or part is covered
// when a course of the sheet takes it whole; a row dragged over the zoomed grid is offered to
// it. The message box is the window's (AfficherInformation is left to it); the causes of a
// place tried are the interface's (none).
class TEnvironnementListesFicheCoursBase : public IEnvironnementListesFicheCours {
 public:
  // The course dialogs' context gives the base and the record; the windows' answers may be nil.
  TEnvironnementListesFicheCoursBase(TContexteDialoguesCours& dialogues, const TFenetresFicheCours* fenetres)
      : Dialogues(dialogues), Fenetres(fenetres) {}
  // Offered only when the point lies over one of the zoomed grid's grids.
  bool OffrirDepotGrille(int liste, int x, int y) override;
  bool PointSurGrille(int x, int y) override;
  // The active period is the displayed weeks' current one; the courses' weeks are theirs within
  // the displayed weeks, with and without the closed weeks; the calendar of the courses is the
  // one they share (none when they have several).
  TFaitsModificationFiche FaitsModification() override;
  // A class is taken whole by a course that holds it, or a group of which it is a component,
  // on every week the course has within the record's weeks; a part, by a course that so takes
  // it or its class. Other genres are covered.
  bool RessourceCouverte(std::uint8_t genre, std::uint32_t numero) override;

 private:
  TContexteDialoguesCours& Dialogues;
  const TFenetresFicheCours* Fenetres;
};

// The modality suffix of a subject row: " (S)", " (O)", " (F)", " (N)", " (X)" for 1 to 5.
std::string_view SuffixeModaliteFicheCours(std::uint32_t modalite);

// The text of row `ligne` (from 1) of list `liste` (1 to 6): the creation row is empty; a
// subject is "WinConstMatiereNonEncoreDesignee" when not designated, else its label (code,
// " - " and label when the base shows codes and the option is on), with the modality suffix
// when that option is on; a resource is its label fitted to `largeur` ("FicRubriAucun" when
// empty), a room followed by " (" its room group ")", a class or part of a sheet with at
// least two groups followed by " [" its one linked group's name, or "xxx", "]".
std::string TexteLigneFicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche,
                                 const TConfigFicheCours& config, const TEtatListesFicheCours& etat, int liste,
                                 std::uint32_t ligne, ICanevasTexte* canevas = nullptr,
                                 std::int32_t largeur = LargeurSansLimite);

// ---- Titles and gestures.

// The title key of list 1 to 6 ("FicRubriMatieres" ... "FicRubriSalles"); empty outside.
std::string_view CleTitreListeFicheCours(int liste);
// The creation picture is drawn on the list's title: lists 2 to 6, when the sheet is
// modifiable (and the base not open for consultation only) and holds not only child
// courses, or the room list.
bool CreationOfferteFicheCours(const TEtatListesFicheCours& etat, int liste);
// A list's removal is allowed: not in consultation, and with only child courses on the
// sheet only in the room list.
bool SuppressionPermiseFicheCours(const TEtatListesFicheCours& etat, int liste);

// ---- Cells.

// How a cell of column 1 is drawn (colours 0x00BBGGRR).
struct TDessinColonne1Fiche {
  std::string Texte;
  bool Rouge = false;           // a cause of the place makes the row red
  bool Gris = false;            // a class or part not fully taken by the sheet's courses
  bool AvecPastille = false;    // the subject's colour swatch
  std::uint32_t CouleurPastille = 0;
  bool VerrouEtCauses = false;  // the display shows the lock and the causes (zoomed grid)
  TypeDiagnostics Causes;       // the causes of the row at the place tried
  std::optional<std::uint32_t> NombreADroite;  // the count of a resource taking several courses
};
// The subject causes that make a subject row red, and the resource causes that make a
// resource row red.
inline constexpr TypeDiagnostics CausesRougesMatiere = TypeDiagnostics::Intervalle(14, 19) |
                                                      TypeDiagnostics::Intervalle(21, 28);
inline constexpr TypeDiagnostics CausesRougesRessource = TypeDiagnostics::Intervalle(47, 49);
// Column 1 of data row `ligne` (from 2); the causes are read only with SourceDiagnostic.
TDessinColonne1Fiche DessinColonne1FicheCours(ISourceListesFicheCours& source, IEnvironnementListesFicheCours& env,
                                              const TypeFicheCours& fiche, const TConfigFicheCours& config,
                                              const TEtatListesFicheCours& etat, int liste, std::uint32_t ligne,
                                              ICanevasTexte* canevas = nullptr,
                                              std::int32_t largeur = LargeurSansLimite);
// The causes of a data row at the place tried: the course's for a subject row, the
// resource's (or its replacement data's) for a resource row.
TypeDiagnostics CausesLigneFicheCours(IEnvironnementListesFicheCours& env, const TypeFicheCours& fiche, int liste,
                                      std::uint32_t ligne);
// The count column 2 shows without a place tried: the entry's Nombre when the sheet has
// several courses, or when the entry has a number and its Nombre exceeds 1 or the resource
// takes several courses at once; empty otherwise.
std::string TexteColonne2FicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche, int liste,
                                    std::uint32_t ligne);
// The title of column 2: the list's entries (its rows less the creation row).
std::string TitreColonne2FicheCours(const TypeFicheCours& fiche, int liste);

// ---- Diagnostic slots.

// A slot's display is made on demand: with a place tried, or for the first slot (column 0)
// of a one-course sheet.
bool DiagnosticACreerFicheCours(const TEtatListesFicheCours& etat, bool unSeulCours, int colonne);
// Where a row's display goes in its list: its list row (0 the creation row), its column
// (0-based), the list's top row, client height, row heights and column widths, the line
// width; a right-aligned display is put at its cell's right edge.
struct TPlaceDiagnosticFiche {
  bool Visible = false;
  int Gauche = 0, Haut = 0, Hauteur = 0;
};
TPlaceDiagnosticFiche PlacerDiagnosticFicheCours(int ligne, int colonne, int ligneHaut, int hauteurListe,
                                                 const std::vector<int>& hauteursLignes,
                                                 const std::vector<int>& largeursColonnes, int largeurTrait,
                                                 bool aDroite, int largeurAffichage, int hauteurDefaut);

// ---- Selection, removal, creation.

// A row of a list: list 1 to 6, row from 1 (the creation row).
struct TLigneListeFiche {
  int Liste = 0;
  std::uint32_t Ligne = 0;
  bool operator==(const TLigneListeFiche&) const = default;
};
// The rows a selection of that row also selects: for a group entry with links, the rows of
// its classes and parts; for a class or part entry, the rows of its groups.
std::vector<TLigneListeFiche> LignesLieesFicheCours(const TypeFicheCours& fiche, int liste, std::uint32_t ligne);
// The rows of the genre's list whose entry has that number.
std::vector<std::uint32_t> LignesRessourceFicheCours(const TypeFicheCours& fiche, std::uint8_t genre,
                                                     std::uint32_t numero);
// The current resource selection after a selection in list `liste` (its first selected row,
// 0 for none); the subject list changes nothing.
void SelectionListeFicheCours(const TypeFicheCours& fiche, TEtatListesFicheCours& etat, int liste,
                              std::uint32_t premiereLigne);

// What a removal asks of the course list logic: remove that resource of that genre.
struct TSuppressionFiche {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool operator==(const TSuppressionFiche&) const = default;
};
// The removal of list `liste`'s first selected row (`ligne` from 1, 1 the creation row),
// by drag (dropped inside the window or not) or by the Delete key: nothing unless the
// removal is allowed and active, nothing for a drag dropped inside the window, nothing for a
// creation row or the subject list; else the row's resource.
std::optional<TSuppressionFiche> SuppressionFicheCours(const TypeFicheCours& fiche, const TEtatListesFicheCours& etat,
                                                       int liste, std::uint32_t ligne, bool parGlisser,
                                                       bool dansFenetre);

// The message shown when a change is refused on a sheet that is not modifiable: none but in
// work groups 4 and 5 with more than one period. Its title is "FicRubriModificationImpossible".
std::optional<std::string> MessageModificationImpossibleFiche(const TFaitsModificationFiche& faits);

// ---- Dragged row and hints.

// The text of a dragged row: the subject's label for list 1, else the resource's label (with
// the teacher's first name when that option is on) without width limit.
std::string TexteFantomeFicheCours(ISourceListesFicheCours& source, const TypeFicheCours& fiche,
                                   const TConfigFicheCours& config, int liste, std::uint32_t ligne);
// The two colours of the ghost (0x00BBGGRR): over its list navy and white; over the zoomed
// grid green and white; elsewhere red when the list's removal is allowed, else navy, and
// white.
enum class TZoneFantomeFiche : std::uint8_t { Liste, Grille, Ailleurs };
std::pair<std::uint32_t, std::uint32_t> CouleursFantomeFicheCours(TZoneFantomeFiche zone, bool suppressionPermise);

// The hint key of column 1 of a resource row (lists 2 to 6) from its causes: occupied,
// occupied by a course with a green lock, with a red lock, the later winning; the room
// list's peak keys when the room is at its peak; empty without occupation or for subjects.
std::string_view CleIndicationFicheCours(int liste, TypeDiagnostics causes);

}  // namespace brevanor
