// The solver of the councils in failure: each is placed on a start where only movable linked
// councils stand in the way; those are taken off and placed again one level deeper, within the
// depth of the strategy's level and the breadth of the displacement limit.
#include <algorithm>

#include "containers/Tas.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/councils/CalculConseils.h"

namespace brevanor {

namespace {
bool solveurPlace(const TCoursMoteur& c) { return c.Etat != EtatEnEchec && c.Etat != EtatNonPlace; }
// Gives the state in which a council is placed again: one between EtatImpose and EtatPose is kept,
// any other, such as unplaced, becomes EtatPose.
std::uint8_t solveurEtatRepose(std::uint8_t sauve) {
  if (sauve >= EtatImpose && sauve <= EtatPose) return sauve;
  return EtatPose;
}
}  // namespace

bool TCalculConseils::EstTabou(std::uint32_t conseil) const {
  return std::ranges::binary_search(ConseilsTabous, conseil);
}

// The state and place are read before the order, as they are lost after it. A refused order is not
// recorded, so a caller has nothing to undo for it.
bool TCalculConseils::PlacerConseilJournal(std::uint32_t conseil, std::uint8_t etat, std::uint32_t place) {
  TCoursMoteur avant;
  if (!Cours.LireCours(conseil, avant)) return false;
  if (!PlacerConseil(conseil, etat, place)) return false;
  Journal.push_back({conseil, avant.Etat, avant.Place});
  return true;
}

// Undoes the newest change first, since one council can be recorded several times and must end
// with its oldest state. With a mark of 2 and 5 entries, entries 4, 3 and 2 are undone. The orders
// bypass the journal, which would otherwise refill while it is being emptied.
void TCalculConseils::AnnulerJusquA(std::size_t marque) {
  while (Journal.size() > marque) {
    const TChangementConseil c = Journal.back();
    Journal.pop_back();
    (void)PlacerConseil(c.Conseil, c.Etat, c.Place);  // the state it had: a refusal leaves it as the order did
  }
}

void TCalculConseils::ReinitialiserRaisonsEchec() {
  // ResoudreConseilsEnEchec passes over a council that has a reason, so clearing it here is what
  // lets a new run try that council.
  for (std::uint32_t k : Cours.TousLesCours()) {
    TCoursMoteur c;
    bool extrait = false;
    if (Cours.LireCours(k, c) && c.StatutCours == StatutConseil && c.Etat == EtatEnEchec &&
        Conseils.ConseilDansSession(Session, k, extrait) && extrait)
      Conseils.EcrireRaisonEchec(k, 0);
  }
}

bool TCalculConseils::AucunDebutStrict(std::span<const std::int32_t> strictes, std::uint32_t duree) {
  const std::uint32_t p = Sess.DureeParJour, d = std::max<std::uint32_t>(duree, 1);
  // A council longer than the day has no start; the test also keeps the unsigned p - d from
  // wrapping. With 10 places a day and a duration of 3, offsets 0 to 7 are looked at.
  if (d <= p)
    for (std::uint64_t jour = 0; jour < Sess.JoursDansSession; ++jour)
      for (std::uint64_t j = 0; j <= p - d; ++j) {
        const std::uint64_t i = jour * p + j;
        if (i < strictes.size() && strictes[i] != ValeurConseilInterdite) return false;
      }
  // Besides the answer, this leaves the reason that is written if the council then fails for good.
  RaisonEchecCandidate = RaisonEchecConseilSansDebutStrict;
  return true;
}

void TCalculConseils::PreparerTasDeplacements(TTas& tas, std::span<const std::int32_t> strictes,
                                              std::vector<std::uint8_t>& debuts, std::uint32_t conseil,
                                              std::uint32_t duree) {
  const std::int64_t n = static_cast<std::int64_t>(strictes.size()), p = Sess.DureeParJour,
                     d = std::max<std::uint32_t>(duree, 1);
  // Shared by all depths and refilled on each call; it serves only until the heap below is filled,
  // so a deeper call may overwrite it.
  CandidatsDeplacement.assign(strictes.size(), 0);
  for (std::uint32_t k : Conseils.ConseilsLies(Session, conseil)) {
    TCoursMoteur lie;
    if (k == conseil || !Cours.LireCours(k, lie) || !solveurPlace(lie) || lie.Place >= n || p == 0) continue;
    const std::int64_t place = lie.Place, j0 = p * (place / p);
    // These are the starts whose span meets the linked council without leaving its day. With 10
    // places a day, a duration of 3 and a linked council at 14 for 2 places, they run from 12 to
    // 15. Signed arithmetic lets place - d + 1 go below 0.
    const std::int64_t bas = std::max(j0, place - d + 1),
                       haut = std::min({place + std::int64_t{lie.Duree} - 1, j0 + p - d, n - 1});
    for (std::int64_t s = bas; s <= haut; ++s) {
      // An imposed council closes the start for good, even if a movable one also marks it, because
      // the filter below wants both marks.
      if (lie.Etat == EtatImpose)
        debuts[static_cast<std::size_t>(s)] = 0;
      else
        CandidatsDeplacement[static_cast<std::size_t>(s)] = 1;
    }
  }
  tas.Vider();
  // A start that meets no placed linked council is left out: there is nothing to displace for it.
  for (std::size_t s = 0; s < strictes.size(); ++s)
    if (debuts[s] != 0 && CandidatsDeplacement[s] != 0 && strictes[s] != ValeurConseilInterdite)
      tas.Ajouter(strictes[s], static_cast<std::uint32_t>(s));
}

bool TCalculConseils::RechercherPlaceConseil(ISuiviConseils* suivi, std::uint8_t options, std::uint32_t profondeur,
                                             std::vector<std::uint32_t>& chaine) {
  if (suivi != nullptr && suivi->EstInterrompu()) return false;
  // An empty chain means that every council waiting at this step has found a place.
  if (chaine.empty()) return true;
  // A failure after this point may be due to the level's depth alone, so it is not final: a deeper
  // level may still succeed.
  if (Niveaux.Niveau() == profondeur) ProfondeurAtteinte = true;
  const std::uint32_t c = chaine.back();
  // The council leaves the chain during its own search, which then goes on with the rest, and
  // returns to it on success or failure so that the caller finds its list unchanged.
  chaine.pop_back();
  const bool place = RechercherPlaceDe(suivi, options, profondeur, chaine, c);
  chaine.push_back(c);
  return place;
}

// Tries the free starts first, then those that need displacements. Each time the council gets a
// place, the rest of the chain must follow at the same depth; displaced councils are searched one
// level deeper. True leaves all the changes in force, false gives them back.
bool TCalculConseils::RechercherPlaceDe(ISuiviConseils* suivi, std::uint8_t options, std::uint32_t profondeur,
                                        std::vector<std::uint32_t>& chaine, std::uint32_t c) {
  auto interrompu = [&] { return suivi != nullptr && suivi->EstInterrompu(); };
  (void)EvaluerConseil(c);  // the start values are read from the arrays
  if (!ValeursPlacesConseil || !ValeursStrictesConseil) return false;
  // Copies are needed because the search of other councils evaluates them into the same arrays.
  const std::vector<std::int32_t> normales = *ValeursPlacesConseil, strictes = *ValeursStrictesConseil;
  // Free starts already tried become forbidden in x, so they do not come back as displacements;
  // strictes stays whole for the test that no strict start exists.
  std::vector<std::int32_t> x = strictes;
  TTas tas(true);
  for (std::size_t i = 0; i < normales.size(); ++i)
    if (normales[i] != ValeurConseilInterdite) tas.Ajouter(normales[i], static_cast<std::uint32_t>(i));
  const TDeplacement sauve = TableDeplacements[c];
  const std::uint8_t etatPose = solveurEtatRepose(sauve.Etat);
  TCoursMoteur courant;
  Cours.LireCours(c, courant);

  // Free starts.
  while (tas.NonVide()) {
    if (interrompu()) return false;
    const std::uint32_t t = tas.Extraire();
    x[t] = ValeurConseilInterdite;
    const std::size_t marque = Journal.size();
    if (!PlacerConseilJournal(c, etatPose, t)) continue;
    if (RechercherPlaceConseil(suivi, options, profondeur, chaine)) return true;
    // The start was accepted but the rest of the chain found no place, so the council and whatever
    // followed it are given back before the next start.
    AnnulerJusquA(marque);
  }

  // Displacement of the movable linked councils in the way.
  if (Niveaux.Niveau() == profondeur || (profondeur == 1 && AucunDebutStrict(strictes, courant.Duree))) return false;
  // Reached only below the level's depth and, at depth 1, only if a strict start exists.
  const std::uint32_t limite = LimiteDeplacementsConseils(profondeur, options);
  const std::uint64_t n = x.size(), d = std::max<std::uint32_t>(courant.Duree, 1);
  std::vector<std::uint8_t> debuts(x.size(), 1);
  PreparerTasDeplacements(tas, x, debuts, c, courant.Duree);
  while (tas.NonVide()) {
    if (interrompu()) return false;
    const std::uint32_t t = tas.Extraire();
    // A start can have been closed since the heap was filled. The council's own former place is
    // passed over too.
    if (debuts[t] == 0 || t == TableDeplacements[c].Place) continue;
    std::vector<std::uint32_t> obstacles;  // sorted by course
    bool abandon = false;
    for (std::uint32_t k : Conseils.ConseilsLies(Session, c)) {
      TCoursMoteur lie;
      if (k == c || !Cours.LireCours(k, lie) || !solveurPlace(lie)) continue;
      // Spans that only touch do not collide: for start 12 and a duration of 3, a linked council
      // at 14 is in the way, one at 15 is not.
      if (!(lie.Place < t + d && t < std::uint64_t{lie.Place} + lie.Duree)) continue;
      const auto it = std::ranges::lower_bound(obstacles, k);
      if (it == obstacles.end() || *it != k) obstacles.insert(it, k);
      // The council is counted before this test, so the limit itself is still allowed.
      if (lie.Etat != EtatImpose && !EstTabou(k) && obstacles.size() <= limite) continue;
      abandon = true;
      // Too many obstacles rule out this start alone, as another may meet fewer. An imposed or
      // tabu council cannot move, so the starts on its places are closed for the rest of the loop.
      if (obstacles.size() <= limite)  // an imposed or tabu council: no start on its places
        for (std::uint64_t i = lie.Place; i < std::uint64_t{lie.Place} + lie.Duree && i < n; ++i) debuts[i] = 0;
      break;
    }
    if (abandon) continue;
    const std::size_t marque = Journal.size();
    // The journal restores only states and places; the tabu list and the table need copies of
    // their own to go back with it.
    const std::vector<std::uint32_t> tabousAvant = ConseilsTabous;
    const auto tableAvant = TableDeplacements;
    bool refuse = false;
    for (std::uint32_t k : obstacles) {
      TCoursMoteur lie;
      Cours.LireCours(k, lie);
      // Keeps the place and state from before the removal: the deeper search reads them to choose
      // the state of the new placement and to pass over the old place.
      TableDeplacements.try_emplace(k, TDeplacement{lie.Place, lie.Etat});
      // The order stands first in the expression so that a refusal for one obstacle does not skip
      // the order for the next.
      refuse = !PlacerConseilJournal(k, EtatNonPlace, PlaceAucuneConseil) || refuse;
      // Once tabu, the council cannot be displaced again further down, which keeps two councils
      // from pushing each other off in turn.
      ConseilsTabous.insert(std::ranges::lower_bound(ConseilsTabous, k), k);
    }
    // The council takes its start first, so that the displaced ones search around it; the rest of
    // the chain comes last, on the grid they leave.
    if (!refuse && PlacerConseilJournal(c, solveurEtatRepose(TableDeplacements[c].Etat), t) &&
        RechercherPlaceConseil(suivi, options, profondeur + 1, obstacles) &&
        RechercherPlaceConseil(suivi, options, profondeur, chaine))
      return true;
    // Everything this start changed, down to the deepest step, goes back.
    AnnulerJusquA(marque);
    ConseilsTabous = tabousAvant;
    TableDeplacements = tableAvant;
  }
  return false;
}

void TCalculConseils::ResoudreConseilsEnEchec(ISuiviConseils* suivi, std::uint8_t options) {
  // With this option the solver makes a single pass and each failure is final; without it, passes
  // follow at the next levels while some failure remains open.
  const bool calcul = (options & OptionConseilsSolveur) != 0;
  ReinitialiserRaisonsEchec();
  Niveaux.SelectionnerStrategie(calcul ? StrategieCalculConseils : StrategieSolveurConseils, true);
  if (!Conseils.LireSession(Session, Sess)) Sess = {};
  const std::uint32_t n = PlacesSession();
  CandidatsDeplacement.assign(n, 0);
  // Arrays made here are released at the end, while those a caller already holds stay.
  const bool creeNormales = !ValeursPlacesConseil, creeStrictes = !ValeursStrictesConseil;
  if (creeNormales) ValeursPlacesConseil.emplace(n, 0);
  if (creeStrictes) ValeursStrictesConseil.emplace(n, 0);
  auto interrompu = [&] { return suivi != nullptr && suivi->EstInterrompu(); };
  auto comptesNuls = [&] {
    if (suivi != nullptr) suivi->Comptes(0, 0, 0, 0, 0);
  };

  // A council placed leaves echecs, one that fails for good moves to definitifs. From 5 failures,
  // one placed and one final give 3 and 1, so 4 are still in failure.
  std::int32_t echecs = Niveaux.NombreEchecs(), definitifs = 0, debutPasse = 0, essayes = 0;
  std::uint32_t passe = 0;
  bool arret = false, reprendre = false;
  do {
    Niveaux.NiveauSuivant();
    reprendre = false;
    ++passe;
    if (!calcul && suivi != nullptr) suivi->DebutPasse(passe, 0);
    essayes = 0;
    debutPasse = echecs;
    // The list is copied because councils are ordered about while it is walked.
    const std::vector<std::uint32_t> tous(Cours.TousLesCours().begin(), Cours.TousLesCours().end());
    for (std::uint32_t k : tous) {
      if (interrompu() || (arret && (options & OptionConseilsArretPremierEchec) != 0)) break;
      TCoursMoteur c;
      bool extrait = false;
      if (!Cours.LireCours(k, c) || c.StatutCours != StatutConseil || c.Etat != EtatEnEchec ||
          Conseils.RaisonEchec(k) != 0 || !Conseils.ConseilDansSession(Session, k, extrait) || !extrait)
        continue;
      if (!calcul && suivi != nullptr)
        suivi->Comptes(Niveaux.NombreEchecs(), echecs + definitifs, debutPasse, essayes, definitifs);
      ++essayes;
      ProfondeurAtteinte = false;
      // The council being solved is tabu from the start, so no deeper step can displace it to make
      // room.
      ConseilsTabous.assign(1, k);
      std::vector<std::uint32_t> chaine{k};
      (void)PlacerConseil(k, EtatNonPlace, PlaceAucuneConseil);  // a refusal leaves it in failure
      TableDeplacements.clear();
      TableDeplacements[k] = TDeplacement{PlaceAucuneConseil, EtatPose};
      RaisonEchecCandidate = RaisonEchecConseilDefaut;
      Journal.clear();
      const bool place = RechercherPlaceConseil(suivi, options, 1, chaine);
      TableDeplacements.clear();
      // Dropping the journal makes a success permanent; after a failure the search has already
      // undone its changes.
      Journal.clear();
      if (place) {
        if (suivi != nullptr) suivi->ConseilPlace();
        if (calcul)
          comptesNuls();
        else
          --echecs;
        continue;
      }
      (void)PlacerConseil(k, EtatEnEchec, PlaceAucuneConseil);  // back in failure as the order leaves it
      IInterruptibleConseils* interruption = suivi != nullptr ? suivi->Interruptible() : nullptr;
      // Outside the calculation, a failure is final only if the search ended without reaching the
      // depth of the level and without an interruption. Otherwise no reason is written and the
      // council is tried again in the next pass.
      const bool definitif = calcul || (!ProfondeurAtteinte && (interruption == nullptr || !interruption->Interrompu()));
      if (!definitif) {
        reprendre = true;
        continue;
      }
      Conseils.EcrireRaisonEchec(k, RaisonEchecCandidate);
      if (calcul) {
        arret = true;
        comptesNuls();
      } else {
        ++definitifs;
        --echecs;
      }
    }
  } while (reprendre && !interrompu() && !calcul);
  if (!calcul) {
    if (suivi != nullptr) suivi->Comptes(Niveaux.NombreEchecs(), echecs + definitifs, debutPasse, essayes, definitifs);
    // Open and final failures are stored together, since both kinds are still without a place.
    Niveaux.DefinirNombreEchecs(echecs + definitifs);
  }
  Niveaux.TerminerStrategie();
  ConseilsTabous.clear();
  CandidatsDeplacement.clear();
  if (creeNormales) ValeursPlacesConseil.reset();
  if (creeStrictes) ValeursStrictesConseil.reset();
}

}  // namespace brevanor
