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
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"

namespace brevanor {

class TNetBase;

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
  // Offers the zoomed grid a row dropped there; true when the grid takes it.
  virtual bool OffrirDepotGrille(int x, int y) {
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
  // An information message with OK only.
  virtual void AfficherInformation(const std::string& titre, const std::string& texte) {
    (void)titre;
    (void)texte;
  }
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

}  // namespace brevanor
