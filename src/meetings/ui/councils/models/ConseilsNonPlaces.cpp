// The councils of a participant still to place, and "Tout placer".
#include "meetings/ui/councils/models/ConseilsNonPlaces.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"

namespace brevanor {

std::vector<std::uint32_t> ConseilsNonPlacesParticipant(TNetBase* base, std::uint32_t session,
                                                        const TFiltreParticipantPlanning& participant) {
  std::vector<std::uint32_t> conseils;
  if (session == 0 || !participant.Actif()) return conseils;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    TypeCours c;
    // A council whose course can't be read is not proposed.
    if (!TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), c)) continue;
    // The state is tested first, so participation is looked up only for councils still to place.
    if ((c.Etat == EC_NonPlace || c.Etat == EC_EnEchec) && ParticipeAuConseil(base, conseil, participant))
      conseils.push_back(conseil);
  }
  return conseils;
}

std::string TitreConseilsNonPlaces(std::size_t n) {
  // Zero has its own text, without a number to insert.
  if (n == 0) return TraduireOuCle("FicListeConseilNonPlaceAucun");
  return Formater(TraduireOuCle("FicListeConseilNonPlaceTitre"), {static_cast<std::int64_t>(n)});
}

namespace {

// Gives back, on every exit, what the run changed: the marks, the automatic tasks, the waiting
// window, the run's state, and refreshes the displays.
class TRetourToutPlacer {
 public:
  // Actif is a reference to the runner's own flag, so the runner must outlive this object.
  TRetourToutPlacer(TNetBase* base, IServicesToutPlacer& services, bool& actif)
      : Base(base), Services(services), Actif(actif) {
    Services.SuspendreTachesAutomatiques(true);
    Actif = true;
  }
  // The order matters: marks are restored and Actif lowered before Actualiser, so the refreshed
  // displays see the run as over, and automatic tasks resume only after that. As a destructor it
  // also runs when the calculation throws.
  ~TRetourToutPlacer() {
    for (const std::uint32_t conseil : Marques) (void)MarquerExtractionConseil(Base, conseil, true);
    if (AttenteMontree) Services.Attente(false, {});
    Actif = false;
    Services.Actualiser();
    Services.SuspendreTachesAutomatiques(false);
  }
  TRetourToutPlacer(const TRetourToutPlacer&) = delete;
  TRetourToutPlacer& operator=(const TRetourToutPlacer&) = delete;

  void MontrerAttente() {
    Services.Attente(true, TraduireOuCle("FicConseilNonPlaceTraitementEnCours"));
    AttenteMontree = true;
  }
  // Every council of the base marked exactly when listed; the marked ones remembered (they
  // get their mark back; the listed ones stay marked).
  void Marquer(const std::vector<std::uint32_t>& listes) {
    TNetGenre* t = TConseilDeClasse::Table(Base);
    if (t == nullptr) return;
    for (const std::uint32_t conseil : NumerosSelonIndex(t, 0)) {
      TypeConseilDeClasse c;
      if (!TConseilDeClasse::Lire(Base, conseil, c)) continue;
      const bool liste = std::ranges::find(listes, conseil) != listes.end();
      // Suppose 1 and 2 are marked and 2 and 3 are listed: 1 and 2 are remembered, 1 loses its
      // mark, 2 is not rewritten and 3 gains one. At the end 1 and 2 are marked again, and 3 keeps
      // its mark.
      if (c.EstExtrait != 0) Marques.push_back(conseil);
      if ((c.EstExtrait != 0) != liste) (void)MarquerExtractionConseil(Base, conseil, liste);
    }
  }

 private:
  TNetBase* Base;
  IServicesToutPlacer& Services;
  bool& Actif;
  bool AttenteMontree = false;
  std::vector<std::uint32_t> Marques;
};

}  // namespace

bool TToutPlacerConseils::Executer(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& conseils,
                                   IServicesToutPlacer& services) {
  // Messages are let through during a run, so this can be called again before the first call
  // returns; Actif refuses the second.
  if (Actif || !services.PeutDemarrer()) return false;
  Services = &services;
  // A stop left from the previous run would otherwise interrupt this one at once.
  Arret = false;
  // Built before the window is shown, so that a failure from there on still goes through the
  // destructor.
  TRetourToutPlacer retour(base, services, Actif);
  retour.MontrerAttente();
  // With an unknown session nothing is marked or calculated, yet the displays are refreshed and
  // the answer is true.
  if (TSessionConseil::Existe(base, session)) {
    retour.Marquer(conseils);
    services.Calculer(session, *this);
  }
  // True means the run was started; a stopped run answers the same.
  return true;
}

void TToutPlacerConseils::SignalerAvancement() {
  // Handling messages here is what lets a click reach Arreter during the calculation, which then
  // learns of it through EstInterrompu.
  if (Services != nullptr) Services->TraiterMessages();
}

}  // namespace brevanor
