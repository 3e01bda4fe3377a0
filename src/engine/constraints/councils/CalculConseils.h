#pragma once
// The placement of class councils on the grid of their session: the value of every session
// place for one council, the value of every start, the selection key, the greedy calculation
// of the unplaced councils (the most constrained first) and the solver that places councils
// in failure by displacing others. One calculation object holds the whole state of a run.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "containers/MappingCardinalCardinal.h"
#include "engine/constraints/councils/SourceConseils.h"
#include "engine/constraints/councils/SuiviCalculConseils.h"

namespace brevanor {

class ISourceCours;
class TTas;
class TContexteApplication;

// The value of a forbidden session place or start.
inline constexpr std::int32_t ValeurConseilInterdite = -2147483647;
// Penalties of a place: a hindering occupation or unavailability of a resource that is not
// mandatory, an occupation of a mandatory resource that does not hinder, any other occupation.
inline constexpr std::int32_t PenaliteConseilGenante = -30;
inline constexpr std::int32_t PenaliteConseilObligatoire = -10;
inline constexpr std::int32_t PenaliteConseilAutre = -3;
// Options of the calculation: 8 runs the solver after the greedy placement; 4, with 8, stops
// the solver after its first council that fails for good.
enum : std::uint8_t { OptionConseilsArretPremierEchec = 4, OptionConseilsSolveur = 8 };
// Reasons of failure the solver writes.
enum : std::uint8_t { RaisonEchecConseilSansDebutStrict = 2, RaisonEchecConseilDefaut = 9 };

struct TEvaluationConseil {
  std::uint32_t MeilleurePlace = PlaceAucuneConseil;
  std::uint32_t NombreDebuts = 0;
  std::int32_t Cle = ValeurConseilInterdite;
};

// Values of the session places of one council (absent: none).
using TValeursConseil = std::optional<std::vector<std::int32_t>>;

// The selection key of a council from its number of valid starts and its two best start
// values, computed in 64 bits and wrapped to signed 32 bits.
std::int32_t CleConseil(std::uint32_t nombreDebuts, std::int32_t meilleure, std::int32_t seconde);

// Turns entry i of the values into the value of a start at i (the sum of the place values of
// i to i + duree - 1, forbidden when one is or when the span leaves the session day); called for
// i = 0, 1, ... in order with the place value of i - 1 in precedente, which it hands on.
void ValeurDebutConseil(std::span<std::int32_t> valeurs, std::uint32_t i, std::int32_t& precedente,
                        std::uint32_t duree, std::uint32_t placesParJour);

class TCalculConseils {
 public:
  // The sources and the levels are not owned; the context (may be null) gives the hook that
  // handles pending window messages before each council order.
  TCalculConseils(ISourceCours& cours, ISourceConseils& conseils, INiveauxResolutionConseils& niveaux,
                  TContexteApplication* contexte = nullptr);
  TCalculConseils(const TCalculConseils&) = delete;
  TCalculConseils& operator=(const TCalculConseils&) = delete;

  // The current session (its record is read at each evaluation).
  void DefinirSession(std::uint32_t session) { Session = session; }
  std::uint32_t SessionCourante() const { return Session; }

  // The values arrays: the normal values, and the strict values that ignore what the solver
  // may displace (they exist only while a caller holds them).
  TValeursConseil ValeursPlacesConseil;
  TValeursConseil ValeursStrictesConseil;
  // An array of the current session's places, every byte set to the value.
  std::vector<std::int32_t> CreerValeursConseil(std::uint8_t octet) const;
  static void InitialiserValeursConseil(TValeursConseil& valeurs, std::uint8_t octet);
  std::uint32_t ConseilEvalue() const { return Evalue; }

  // Fills both arrays (set to 0 before) with the place values of the evaluated council.
  void CalculerValeursConseil();
  // Turns the normal array (then the strict one) into start values; the number of valid starts,
  // the best start (65535: none), the best and second values.
  void EvaluerDebutsConseil(std::uint32_t& nombreDebuts, std::uint32_t& meilleurDebut, std::int32_t& meilleure,
                            std::int32_t& seconde);
  // Evaluates a council of the current session.
  TEvaluationConseil EvaluerConseil(std::uint32_t conseil);
  void MemoriserMeilleurePlace(TMappingCardinalCardinal& meilleures, std::uint32_t conseil);
  // Lets pending messages through, then runs the council order (state, place, the council's own
  // duration); true on success.
  [[nodiscard]] bool PlacerConseil(std::uint32_t conseil, std::uint8_t etat, std::uint32_t place);
  // The extracted councils of the session: in failure becomes unplaced, no reason of failure.
  void ReinitialiserConseils();
  // The unplaced extracted council of the session with the smallest key (0: none); every
  // candidate's best start goes into the mapping. Councils listed in exclus are passed over.
  std::uint32_t ConseilLePlusContraint(TMappingCardinalCardinal& meilleures,
                                       std::span<const std::uint32_t> exclus = {});
  // Places the unplaced councils one by one, each on its best start or in failure.
  void PlacerConseils(IAvancementConseils* avancement);
  void CalculerConseils(IAvancementConseils* avancement, std::uint8_t options);

  // The solver of the councils in failure.
  void ResoudreConseilsEnEchec(ISuiviConseils* suivi, std::uint8_t options);
  // For every extracted council of the session in failure: no reason of failure.
  void ReinitialiserRaisonsEchec();

 private:
  // Places of the current session that the arrays hold (0 for a session that cannot be
  // evaluated: no record, no place a day, more than 65535 places).
  std::uint32_t PlacesSession() const;
  bool DansObstacles(std::uint32_t cours) const;
  void AjouterObstacle(std::uint32_t cours);
  bool ProfesseurObligatoire(std::uint32_t conseil, std::uint32_t professeur);

  ISourceCours& Cours;
  ISourceConseils& Conseils;
  INiveauxResolutionConseils& Niveaux;
  TContexteApplication* Contexte = nullptr;
  std::uint32_t Session = 0;
  TSessionConseilMoteur Sess;
  std::uint32_t Evalue = 0;
  // The placed councils and courses the solver may displace, sorted (one evaluation only).
  std::optional<std::vector<std::uint32_t>> ObstaclesConseil;

  // The solver's state for one council's search.
  struct TDeplacement {
    std::uint32_t Place = PlaceAucuneConseil;
    std::uint8_t Etat = 0;
  };
  std::map<std::uint32_t, TDeplacement> TableDeplacements;
  std::vector<std::uint32_t> ConseilsTabous;  // sorted
  std::vector<std::uint8_t> CandidatsDeplacement;
  std::uint8_t RaisonEchecCandidate = RaisonEchecConseilDefaut;
  bool ProfondeurAtteinte = false;
  // Every council order of the current search with the state and place it replaced, so that a
  // step that fails gives back everything it and the steps under it changed.
  struct TChangementConseil {
    std::uint32_t Conseil = 0;
    std::uint8_t Etat = 0;
    std::uint32_t Place = PlaceAucuneConseil;
  };
  std::vector<TChangementConseil> Journal;

  [[nodiscard]] bool PlacerConseilJournal(std::uint32_t conseil, std::uint8_t etat, std::uint32_t place);
  void AnnulerJusquA(std::size_t marque);
  bool EstTabou(std::uint32_t conseil) const;
  [[nodiscard]] bool RechercherPlaceConseil(ISuiviConseils* suivi, std::uint8_t options, std::uint32_t profondeur,
                              std::vector<std::uint32_t>& chaine);
  [[nodiscard]] bool RechercherPlaceDe(ISuiviConseils* suivi, std::uint8_t options, std::uint32_t profondeur,
                         std::vector<std::uint32_t>& chaine, std::uint32_t conseil);
  void PreparerTasDeplacements(TTas& tas, std::span<const std::int32_t> strictes, std::vector<std::uint8_t>& debuts,
                               std::uint32_t conseil, std::uint32_t duree);
  bool AucunDebutStrict(std::span<const std::int32_t> strictes, std::uint32_t duree);
};

// The most councils one start may displace at a depth of the search.
std::uint32_t LimiteDeplacementsConseils(std::uint32_t profondeur, std::uint8_t options);

}  // namespace brevanor
