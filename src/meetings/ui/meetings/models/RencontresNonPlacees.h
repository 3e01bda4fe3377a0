#pragma once
// The meetings of one teacher or one guardian still to place in the current session, and
// "Tout placer": the scheduler runs with exactly the listed meetings extracted. Whatever way
// the run ends (done, stopped, raised), the extraction marks the base had, the automatic
// tasks, the waiting window and the run's state are given back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/ModeleRencontres.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;

// The required meetings of the session in state 0 (failed) or 4 (not placed), of the teacher
// (genre 2) or of the guardian (any other genre), in meeting-number order; none without a
// session or a resource.
std::vector<std::uint32_t> RencontresNonPlaceesRessource(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                         std::uint32_t ressource);
// The rows the list is sized for: 4 below 4 meetings, one more than the meetings up to 9, 10
// from 10 on.
int LignesAfficheesNonPlacees(std::size_t nombre);
// The tab of the unplaced page under a meeting list: with meetings to place, the caption
// "FicRencontreNonPlaceRencontreNonPlace", ": " and their number, enabled and unfolded as the
// shared state says; without, "FicRencontreNonPlaceAucuneRencontreNonPlace", disabled and folded.
struct TOngletRencontresNonPlacees {
  std::string Titre;
  bool Actif = false;
  bool Deploye = false;
};
// The folding states, kept as the user leaves them (unfolded at start): one for the meeting
// list, one for the teachers' list, one shared by the students' and guardians' lists.
enum class TGroupeDeploiementNonPlacees : std::uint8_t { Rencontres, Professeurs, Familles };
TOngletRencontresNonPlacees OngletRencontresNonPlacees(std::size_t nombre, TGroupeDeploiementNonPlacees groupe);
bool RencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees groupe);
void DefinirRencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees groupe, bool deployees);
// The texts of a listed meeting's cells: "1" the length, "2" the teacher, "3" the student,
// "4" the guardians, "5" the subject.
std::string TexteRencontreNonPlacee(TNetBase* base, std::uint32_t rencontre, std::string_view colonne);

// The ghost of a row pressed and dragged in the list: yellow with black text, and no text. On
// the guardians' column ("4") of a failed meeting (state 0) it is 30 pixels high and tells the
// reason the solver kept for that meeting (no text when none is known).
inline constexpr TColor CouleurFondFantomeNonPlacees = 0x00FFFF, CouleurTexteFantomeNonPlacees = 0;
inline constexpr int HauteurFantomeRaisonNonPlacee = 30;
struct TFantomeRencontreNonPlacee {
  bool Raison = false;
  std::string Texte;
};
TFantomeRencontreNonPlacee FantomeRencontreNonPlacee(TNetBase* base, std::uint32_t rencontre, std::string_view colonne);

// What "Tout placer" asks of the program.
struct IServicesPlacementRencontres {
  virtual ~IServicesPlacementRencontres() = default;
  // The application lets the calculation start.
  virtual bool PeutDemarrer() { return true; }
  virtual void SuspendreTachesAutomatiques(bool suspendre) { (void)suspendre; }
  // The waiting window with its text shown, or closed.
  virtual void Attente(bool montree, const std::string& texte) { (void)montree, (void)texte; }
  // The scheduler over the session's extracted meetings, reporting to the run.
  virtual void Calculer(std::uint32_t session, IProgressionCalculRencontres& progression) = 0;
  // After the run, with the listed meetings it placed: the selection, the card and the
  // displays shown again.
  virtual void Actualiser(const std::vector<std::uint32_t>& placees) { (void)placees; }
  // Pending window messages let through (so that "Arrêter" can be clicked).
  virtual void TraiterMessages() {}
};

// The run of "Tout placer", the scheduler's progress for the run.
class TToutPlacerRencontres : public IProgressionCalculRencontres {
 public:
  // False when a run is going on or the application refused to start (nothing changed).
  bool Executer(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& rencontres,
                IServicesPlacementRencontres& services);
  // "Arrêter": the scheduler stops at its next check.
  void Arreter() { Arret = true; }
  bool EnCours() const { return Actif; }
  bool PeutArreter() const { return Actif && !Arret; }

  bool EstInterrompu() override { return Arret; }
  void SignalerProgression(std::uint8_t code) override;
  bool SignalerRencontrePlacee(std::uint32_t rencontre, std::int32_t coutPrecedent) override;

 private:
  bool Arret = false;
  bool Actif = false;
  IServicesPlacementRencontres* Services = nullptr;
};

// "Tout placer" may run: not in consultation, no run going on, and a listed meeting in state 0
// or 4.
bool ToutPlacerRencontresPossible(TNetBase* base, const std::vector<std::uint32_t>& rencontres, bool consultation,
                                  const TToutPlacerRencontres& run);

}  // namespace brevanor
