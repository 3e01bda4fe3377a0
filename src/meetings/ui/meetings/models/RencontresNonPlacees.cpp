// The meetings of a teacher or a guardian still to place, and "Tout placer".
#include "meetings/ui/meetings/models/RencontresNonPlacees.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/orders/Genres.h"
#include "model/timetable/MarquesExtraction.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor {

namespace {
// Lists what remains to place for one person, words the tab, cells and drag ghost of that list,
// and runs the scheduler on it. Executer sorts a copy of the list, then a guard object suspends
// the automatic tasks, shows the waiting window and sets the extraction marks before Calculer
// starts. During the calculation the scheduler calls back into the run, which lets window messages
// through and passes on a stop request. The guard's destructor undoes the changes in a fixed
// order, also when an exception leaves Executer.
bool rnpAPlacer(const TypeRencontre& r) { return r.Etat == EtatRencontreEchec || r.Etat == EtatRencontreNonPlacee; }
}  // namespace

std::vector<std::uint32_t> RencontresNonPlaceesRessource(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                         std::uint32_t ressource) {
  std::vector<std::uint32_t> listees;
  if (base == nullptr || session == 0 || ressource == 0) return listees;
  const std::vector<std::uint32_t> rencontres = genre == GenreProfesseursRencontre
                                                    ? RencontresDeProfesseurDansSession(base, ressource, session)
                                                    : RencontresDeResponsableDansSession(base, ressource, session);
  // Each record is read again and must itself point to the session, be required and still be
  // unplaced; an unreadable one is left out.
  for (const std::uint32_t n : rencontres) {
    TypeRencontre r;
    if (TRencontre::LireArticle(base, n, r) && r.EstIndispensable != 0 && r.PointeurSessionRencontre == session &&
        rnpAPlacer(r))
      listees.push_back(n);
  }
  // Sorting must come first, because unique removes only neighbouring duplicates.
  std::ranges::sort(listees);
  listees.erase(std::unique(listees.begin(), listees.end()), listees.end());
  return listees;
}

// Gives 4 rows for 0 to 3 meetings, 5 for 4 and 10 for 9, so a list of up to 9 keeps at least one
// empty row.
int LignesAfficheesNonPlacees(std::size_t nombre) {
  if (nombre >= 10) return 10;
  return nombre >= 4 ? static_cast<int>(nombre) + 1 : 4;
}

namespace {
// One state per group for the whole program, so every view of a group folds and unfolds together.
bool rnpDeployees[3] = {true, true, true};
bool& rnpEtat(TGroupeDeploiementNonPlacees groupe) {
  // A group value beyond the last one falls back on the third state instead of reading past the
  // array.
  return rnpDeployees[std::min<std::size_t>(static_cast<std::size_t>(groupe), 2)];
}
}  // namespace

bool RencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees groupe) { return rnpEtat(groupe); }
void DefinirRencontresNonPlaceesDeployees(TGroupeDeploiementNonPlacees groupe, bool deployees) {
  rnpEtat(groupe) = deployees;
}

// With nothing to place the tab is folded whatever the stored state, which is left as it was; the
// tab unfolds again as the user had it once meetings come back.
TOngletRencontresNonPlacees OngletRencontresNonPlacees(std::size_t nombre, TGroupeDeploiementNonPlacees groupe) {
  if (nombre == 0) return {TraduireOuCle("FicRencontreNonPlaceAucuneRencontreNonPlace"), false, false};
  return {TraduireOuCle("FicRencontreNonPlaceRencontreNonPlace") + ": " + std::to_string(nombre), true, rnpEtat(groupe)};
}

std::string TexteRencontreNonPlacee(TNetBase* base, std::uint32_t rencontre, std::string_view colonne) {
  TypeRencontre r;
  if (!TRencontre::LireArticle(base, rencontre, r)) return {};
  if (colonne == "1") return std::to_string(r.Duree) + " " + TraduireOuCle("FicRencontreNonPlaceAbrevMinute");
  if (colonne == "2") return NomProfesseurRencontre(base, r.PointeurProfesseur, 7);
  if (colonne == "3") return NomPrenomEleve(base, r.PointeurEleve);
  if (colonne == "4") {
    const std::vector<std::uint32_t> g = ResponsablesDeRencontre(base, rencontre);
    // At most two guardians are written, joined by the translated "and"; further ones do not
    // appear.
    std::string t = g.empty() ? std::string() : CiviliteNomResponsable(base, g[0]);
    if (g.size() > 1) t += " " + TraduireOuCle("WinAffRencontreEt") + " " + CiviliteNomResponsable(base, g[1]);
    return t;
  }
  if (colonne == "5") return LibelleMatiereRencontre(base, r.PointeurMatiere);
  return {};
}

TFantomeRencontreNonPlacee FantomeRencontreNonPlacee(TNetBase* base, std::uint32_t rencontre, std::string_view colonne) {
  TypeRencontre r;
  if (colonne != "4" || !TRencontre::LireArticle(base, rencontre, r) || r.Etat != EtatRencontreEchec) return {};
  // Raison is true for any failed meeting on this column, even when the text comes back empty.
  return {true, TexteRaisonEchecRencontre(base, rencontre)};
}

namespace {

// Gives back, on every exit, what the run changed: the extraction marks, the automatic tasks,
// the waiting window and the run's state; then shows the placed meetings.
class TRetourPlacementRencontres {
 public:
  TRetourPlacementRencontres(TNetBase* base, IServicesPlacementRencontres& services, bool& actif,
                             const std::vector<std::uint32_t>& listees)
      : Base(base), Services(services), Actif(actif), Listees(listees) {
    // The flag is raised after the suspension, so if suspending raises, no run is left marked as
    // going on.
    Services.SuspendreTachesAutomatiques(true);
    Actif = true;
  }
  // Marks are put back first, and Actif falls before Actualiser, so a display asking EnCours while
  // refreshing sees the run as over. The automatic tasks resume last, after the refresh.
  ~TRetourPlacementRencontres() {
    for (const std::uint32_t n : Marques) (void)ExtraireRencontre(Base, n, true);
    if (AttenteMontree) Services.Attente(false, {});
    Actif = false;
    std::vector<std::uint32_t> placees;
    // The meetings are read again because the calculation may have changed their state and place
    // since the list was made.
    for (const std::uint32_t n : Listees) {
      TypeRencontre r;
      if (TRencontre::LireArticle(Base, n, r) && TRencontre::EstPlacee(r) && r.Place < PlaceRencontreAucune)
        placees.push_back(n);
    }
    Services.Actualiser(placees);
    Services.SuspendreTachesAutomatiques(false);
  }
  TRetourPlacementRencontres(const TRetourPlacementRencontres&) = delete;
  TRetourPlacementRencontres& operator=(const TRetourPlacementRencontres&) = delete;

  void MontrerAttente() {
    Services.Attente(true, TraduireOuCle("FicRencontreNonPlaceTraitementEnCours"));
    AttenteMontree = true;
  }
  // Every meeting of the base extracted exactly when listed and to be held; the extracted ones
  // remembered (they get their mark back; the listed ones stay extracted).
  void Extraire() {
    TNetGenre* t = TRencontre::Table(Base);
    if (t == nullptr) return;
    for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
      TypeRencontre r;
      if (!TRencontre::LireArticle(Base, n, r)) continue;
      const bool listee = std::ranges::binary_search(Listees, n);
      // The old mark is noted before it is changed, so an exception midway still finds it in
      // Marques. An extracted meeting that is not listed loses its mark here and regains it in the
      // destructor; a listed one to be held gains it and keeps it.
      if (r.Extraite != 0) Marques.push_back(n);
      const bool voulue = listee && !TRencontre::RencontreNonVoulue(r);
      if ((r.Extraite != 0) != voulue) (void)ExtraireRencontre(Base, n, voulue);
    }
  }

 private:
  TNetBase* Base;
  IServicesPlacementRencontres& Services;
  bool& Actif;
  // A reference to the list held by Executer, which must stay sorted for the binary search and
  // outlive this object.
  const std::vector<std::uint32_t>& Listees;
  bool AttenteMontree = false;
  std::vector<std::uint32_t> Marques;
};

}  // namespace

// Returns true once the calculation returns, even after a stop. Actif is tested first: messages
// handled during a run could ask for a second one, which is refused here.
bool TToutPlacerRencontres::Executer(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& rencontres,
                                     IServicesPlacementRencontres& services) {
  if (Actif || !services.PeutDemarrer()) return false;
  Services = &services;
  // Clears the stop request of an earlier run, which would otherwise interrupt this one at its
  // first check.
  Arret = false;
  std::vector<std::uint32_t> listees = rencontres;
  std::ranges::sort(listees);
  // Declared after listees, so it is destroyed before the list its destructor still reads.
  TRetourPlacementRencontres retour(base, services, Actif, listees);
  retour.MontrerAttente();
  retour.Extraire();
  services.Calculer(session, *this);
  return true;
}

void TToutPlacerRencontres::SignalerProgression(std::uint8_t code) {
  (void)code;
  if (Services != nullptr) Services->TraiterMessages();
}

bool TToutPlacerRencontres::SignalerRencontrePlacee(std::uint32_t rencontre, std::int32_t coutPrecedent) {
  (void)rencontre, (void)coutPrecedent;
  // Messages are handled before Arret is read, so a click waiting in the queue stops the run at
  // this very report.
  if (Services != nullptr) Services->TraiterMessages();
  return !Arret;
}

bool ToutPlacerRencontresPossible(TNetBase* base, const std::vector<std::uint32_t>& rencontres, bool consultation,
                                  const TToutPlacerRencontres& run) {
  if (consultation || run.EnCours()) return false;
  // One unplaced meeting is enough; an empty list or unreadable records give false.
  return std::ranges::any_of(rencontres, [base](std::uint32_t n) {
    TypeRencontre r;
    return TRencontre::LireArticle(base, n, r) && rnpAPlacer(r);
  });
}

}  // namespace brevanor
