#pragma once
// The council planning grid's rules, over the council kinds: its rows and day columns with
// their titles and holidays, the cards of the councils and of the courses that hinder them
// (places read from the base bounded to the session's day before use), the colour of a cell
// while a council is being placed, the clicks and the escape on the cards, and the drop and
// the stretch of a council, each one transaction undone whole on a refusal.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/councils/ConseilsDeClasse.h"

namespace brevanor {

class TNetBase;
class TypeOccupationConseils;
struct IServicesSessionsConseil;

// The two light colours of a free step while a council is placed (TColor: red in the low byte).
inline constexpr std::uint32_t CouleurPlanningToutLibre = 0xF0FBFF, CouleurPlanningObligatoiresLibres = 0xFFFF80;
// The council unavailability mark of a place word.
inline constexpr std::uint32_t MotPlaceConseilIndisponible = 0x40000000u;

// The colour of a step in placement mode from its place word, its conflict byte and its two
// counts (the mandatory teachers held elsewhere, the others): the unavailable colour, one of
// the two light colours, or the grid's own (Peinte false).
struct TCouleurCellulePlanning {
  std::uint32_t Couleur = 0;
  bool Peinte = false;
  bool Claire = false;  // one of the light colours: drawn as an inset square on wide cells
  bool operator==(const TCouleurCellulePlanning&) const = default;
};
TCouleurCellulePlanning CouleurCellulePlanningConseil(std::uint32_t motPlace, std::uint8_t conflit,
                                                      std::uint32_t premier, std::uint32_t second,
                                                      std::uint32_t couleurGrille, std::uint32_t couleurIndisponible);
// A light square is inset by 5 pixels when the grid shows at most 2 cells a line and the cell
// is more than 10 pixels wide and high.
bool CarreReduitPlanningConseil(int cellulesParLigne, int largeur, int hauteur);

// The rows, day columns and titles of the grid for a session (none, or an unusable one: 20
// rows, 6 columns, 2 cells a line, no title).
struct TJourPlanningConseil {
  double Date = 0;
  std::string Titre;  // the day name's first letter in upper case and " dd"
  bool Ferie = false;
};
struct TGeometriePlanningConseil {
  std::uint32_t Session = 0;
  std::uint32_t Resolution = 2;
  std::uint32_t PlacesParJour = 0;
  std::uint32_t Lignes = 20, Colonnes = 6;
  std::vector<TJourPlanningConseil> Jours;
  // One per row boundary (rows + 1): the session's time labels, blank elsewhere.
  std::vector<std::string> TitresLignes;
  // Beside each title, the session time it shows (its step and bound; step -1 when blank):
  // the label a double click edits.
  struct THoraireLigne {
    std::int32_t Place = -1;
    std::uint8_t Bord = 0;  // 0 start, 1 end
    bool operator==(const THoraireLigne&) const = default;
  };
  std::vector<THoraireLigne> HorairesLignes;
  std::uint32_t PlacesSession() const { return PlacesParJour * static_cast<std::uint32_t>(Jours.size()); }
};
TGeometriePlanningConseil GeometriePlanningConseil(TNetBase* base, std::uint32_t session);

// A session's time of a step and bound in minutes; none when the session has no such entry.
std::optional<int> MinutesHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t bord);
// That time changed (an entry made when the step had none), in one transaction: the refusal's
// message, empty when done. A time outside 0..1439 minutes, a step beyond the session's day or
// a missing session is refused and changes nothing.
std::string ModifierMinutesHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t bord,
                                          int minutes);
// The first row title sits on the top edge of the cells, under the column titles: its text is
// moved down by half its height (and a pixel) so that it reads whole below that edge.
int DecalageTitreLignePlanning(int indice, int hauteurTexte);

// A place and duration read from a base, bounded to the session: none when not placed (65535)
// or beyond its last day; the duration at least 1 and cut at the day's end.
std::optional<TPlacesSession> PlaceBorneeConseil(std::uint32_t place, std::uint32_t duree, std::uint32_t placesParJour,
                                                 std::uint32_t jours);

// A card of the grid: a council (kind 0), the proposal (kind 4) or a hindering course (kind 5), on its day column
// from its row for its rows, in column Colonne of the Colonnes side by side.
// The proposal (kind 4) marks the best place of the council being placed.
inline constexpr std::uint8_t CarteConseil = 0, CarteProposition = 4, CarteCoursGenant = 5;
struct TCartePlanningConseil {
  std::uint8_t Genre = CarteConseil;
  std::uint32_t Conseil = 0;  // 0 for a hindering course
  std::uint32_t Cours = 0;
  std::uint32_t Jour = 0, Ligne = 0, Duree = 1;
  std::uint32_t Colonne = 0, Colonnes = 1;
  bool operator==(const TCartePlanningConseil&) const = default;
};

// The groups of the catalogue of commands a card's context menu offers: those of the council
// commands (mask 0x32800) for a council card, of the course commands (mask 0x1000000) for a
// hindering-course card, none for the proposal.
std::vector<int> GroupesMenuCartePlanning(std::uint8_t genre);

// The participant the grid shows (participant genres 0 teacher, 1 president, 2 student, 3
// guardian, 4 other participant; resource 0: none).
struct TFiltreParticipantPlanning {
  std::uint8_t Genre = 4;
  std::uint32_t Ressource = 0;
  bool Actif() const { return Ressource != 0; }
  bool operator==(const TFiltreParticipantPlanning&) const = default;
};
// Whether the participant takes part in the council.
bool ParticipeAuConseil(TNetBase* base, std::uint32_t conseil, const TFiltreParticipantPlanning& participant);
// The element of the planning's title: the session's name, or on a participant tab the
// participant's name and first name, then " (", the session's name and ")".
std::string ElementTitrePlanningConseil(TNetBase* base, const TFiltreParticipantPlanning& participant,
                                        bool ongletParticipant, const std::string& session);

// The filters of the hindering courses: every course of the participants, only those the
// session keeps as hindering (priority), none.
enum : std::uint8_t { FiltreTousLesCours = 0, FiltreCoursPrioritaires = 1, FiltreAucunCours = 2 };

// The placed councils (states 1 to 3) of the session, of the participant when one is given.
std::vector<TCartePlanningConseil> CartesConseilsPlanning(TNetBase* base, const TGeometriePlanningConseil& g,
                                                          const TFiltreParticipantPlanning& participant);
// The courses that hinder the council's participants (or the participant's when the council
// is 0) on the session's days, by the filter.
std::vector<TCartePlanningConseil> CartesCoursGenantsPlanning(TNetBase* base, const TGeometriePlanningConseil& g,
                                                              std::uint32_t conseil,
                                                              const TFiltreParticipantPlanning& participant,
                                                              std::uint8_t filtre);

// The selection of the grid: the councils of the council card, the hindering courses of the
// course sheet, and the council being placed.
class TSelectionPlanningConseils {
 public:
  enum TEffet : std::uint8_t { Rien, Selection, DebutPlacement };
  // A click on a council card (Ctrl toggles it; a second plain click on the single selected
  // council starts its placement; Ctrl and Alt together do nothing).
  TEffet CliquerConseil(std::uint32_t conseil, bool ctrl, bool alt);
  // A click on a hindering-course card (Ctrl toggles it, else it alone).
  TEffet CliquerCours(std::uint32_t cours, bool ctrl, bool alt);
  // Escape: both selections emptied, placement left.
  void Echapper();
  void QuitterPlacement() { Placement = 0; }
  // The council whose participants' courses are shown: the single selected one, else none.
  std::uint32_t ConseilGenant() const { return Conseils.size() == 1 ? Conseils.front() : 0; }
  std::uint32_t ConseilEnPlacement() const { return Placement; }
  std::vector<std::uint32_t> Conseils, Cours;

 private:
  std::uint32_t Placement = 0;
};

// The drop of a council at a place of its session, and the end of a stretch.
enum class TIssuePlanningConseil : std::uint8_t { CoursGenants, Decline, Refus, Fait };
// A mandatory participant with a hindering course over the new steps: "WinPlCnsPresenceDeCoursGenants"
// and nothing changes. Otherwise the question (teachers held in another council first); on Yes,
// in one transaction, the councils in the way taken off the planning and the council placed
// (state 3 when it was not placed, its state kept otherwise); a refusal undoes both and is shown.
// Each council taken off is first handed to retirerMarque (the planning takes its mark off it).
TIssuePlanningConseil DeposerConseil(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t conseil,
                                     std::uint32_t place,
                                     const std::function<void(std::uint32_t)>& retirerMarque = {});
// The new duration asked for, then set with the state kept; a refusal is shown.
TIssuePlanningConseil ChangerDureeConseilPlanning(TNetBase* base, IServicesSessionsConseil& services,
                                                  std::uint32_t conseil, std::uint32_t place, std::uint32_t duree);

// What the display keeps of the session it shows, to rebuild the grid only when it changed.
struct TValeursSessionPlanning {
  std::uint32_t Session = 0;
  std::int32_t PlacesSession = 0;
  std::uint32_t PlacesParJour = 0;
  double Debut = 0, Fin = 0;
  std::uint32_t Resolution = 0;
  std::uint32_t Premiere = 0;
  bool operator==(const TValeursSessionPlanning&) const = default;
};
// A missing or unusable session reads as none (every value 0).
TValeursSessionPlanning ValeursSessionPlanning(TNetBase* base, std::uint32_t session);

class TEtatAffPlanningConseil {
 public:
  // True when the grid must be rebuilt: the values changed or a rebuild was forced.
  bool DefinirSession(TNetBase* base, std::uint32_t session);
  void ForcerReconstruction() { Forcer = true; }
  const TValeursSessionPlanning& Valeurs() const { return Courantes; }
  // The message shown instead of the grid (empty: the grid shows): no session; a participant
  // tab without participant.
  static std::string CleMessage(std::uint32_t session, bool ongletParticipant, std::uint32_t participant);

 private:
  TValeursSessionPlanning Courantes;
  bool Forcer = false;
};

// The per-place summary of one council for the cells (placement mode), read from contents
// that hold that council alone; zeros beyond its places.
struct TResumePlacePlanning {
  std::uint32_t Mot = 0;
  std::uint8_t Conflit = 0;
  std::uint32_t Premier = 0, Second = 0;
};
TResumePlacePlanning ResumePlacePlanning(const TypeOccupationConseils& contenu, std::uint32_t place);

}  // namespace brevanor
