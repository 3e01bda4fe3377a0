/*
 * Finds places for elements in failure by depth-limited backtracking. A pass builds a fresh root
 * solution per remaining element; the node takes its element off, asks for candidates one at a
 * time, applies one, then lets a child node search a new place for each displaced element. The
 * moves are made for real through the placements, so a failed candidate must be undone before the
 * next is listed. Tronquee and Interrompue on the root tell the passes whether a failure comes
 * from the depth limit, from a stop or from running out of candidates.
 */
#include "engine/search/Resoluteur.h"

#include <algorithm>
#include <utility>

#include "engine/search/AnalyseursEchec.h"

namespace brevanor {

namespace {

bool resoluteurInterrompu(IProgressionResoluteur* interruption) {
  return interruption != nullptr && interruption->EstInterrompu();
}

}  // namespace

TPlacement::~TPlacement() = default;

TSolution::TSolution(std::uint32_t element, std::int32_t profondeur, std::int32_t largeur, std::uint32_t placeMin,
                     std::uint32_t placeMax)
    : PlaceMin(placeMin), PlaceMax(placeMax), Profondeur(profondeur), Largeur(largeur), Element(element) {}

// Frees the nodes without undoing anything: applied placements stay, which lets a solved root be
// dropped after its search.
TSolution::~TSolution() {
  Mere = nullptr;
  Filles.clear();
  Initial.reset();
  Courant.reset();
}

// Kept out of the constructor because it calls CreerPlacement, which is pure virtual there.
// Initial must be read while the element still stands at its place, since Annuler restores from
// it.
void TSolution::Construire() {
  Initial = CreerPlacement();
  Courant = CreerPlacement();
  Initial->Initialiser(Element);
}

// The child gets one level less, and a width above 1 drops by one when this node has 0, 7, 14...
// ancestors. A root of width 3 gives children of width 2, which pass 2 on.
std::unique_ptr<TSolution> TSolution::CreerFille(std::uint32_t element) {
  std::uint32_t ancetres = 0;
  for (const TSolution* s = Mere; s != nullptr; s = s->Mere) ++ancetres;
  std::int32_t largeur = Largeur;
  if (largeur > 1 && ancetres % 7 == 0) --largeur;
  std::unique_ptr<TSolution> fille = CreerSemblable(element, Profondeur - 1, largeur, PlaceMin, PlaceMax);
  fille->Mere = this;
  return fille;
}

void TSolution::MarquerTronquee() {
  for (TSolution* s = this; s != nullptr; s = s->Mere) s->Tronquee = true;
}

// Prevents cycles in the chain. Siblings count even before their own search, because a node
// creates its children before searching the first.
bool TSolution::DeplaceParLaChaine(std::uint32_t element) const {
  const TSolution* racine = this;
  for (const TSolution* a = Mere; a != nullptr; a = a->Mere) {
    racine = a;
    for (const auto& fille : a->Filles)
      if (fille->Element == element) return true;
  }
  return racine->Element == element;
}

bool TSolution::ProchainCandidat(std::uint32_t borneMin, std::uint32_t borneMax, TypeTableauIndices& genants) {
  TPlacement& p = *Courant;
  for (;;) {
    if (Etape == EtapePlacePreferee) {
      ViderEssais();
      if (p.CalculerPlacePreferee() && p.Place >= borneMin && p.Place <= borneMax) {
        genants.Reinitialiser();  // the preferred place displaces nothing: the search ends on it
        Etape = EtapeDeplacements;
        break;
      }
      // At depth 1 nothing may be displaced, so the scan is cut by the limit and the chain is
      // marked for a deeper pass.
      if (Profondeur == 1) {
        Etape = EtapeEpuisee;
        MarquerTronquee();
      } else {
        Etape = EtapeDeplacements;
        p.Place = TPlacement::NonCommence;
      }
    } else if (Etape == EtapeDeplacements) {
      if (p.Place == TPlacement::NonCommence) {
        p.Place = borneMin;
      } else if (p.Place >= borneMax) {
        Etape = EtapeEpuisee;
        continue;
      } else {
        ++p.Place;
      }
      if (p.Place < borneMin) p.Place = borneMin;  // a jump never leads below the bounds
      // Also ends the scan when the bounds are empty: with 1 to 0, the first place is 1, already
      // past the end.
      if (p.Place > borneMax) {
        Etape = EtapeEpuisee;
        continue;
      }
      // A place that displaces nothing is never a candidate of this scan.
      if (DejaEssayee(p) || !p.ListerGenants(genants)) continue;
      const std::uint32_t n = genants.Nombre();
      if (n >= 1 && static_cast<std::int64_t>(n) <= Largeur) break;
    } else {
      p.Etat = 0;
      return false;
    }
  }
  MemoriserEssai(p);
  // The element was off its place when loaded; without state 3 the candidate would be applied as
  // unplaced.
  if (p.Etat == 0 || p.Etat == 4) p.Etat = 3;
  return true;
}

bool TSolution::Resoudre(bool remonter, IProgressionResoluteur* interruption, std::uint32_t borneMin,
                         std::uint32_t borneMax) {
  borneMin = std::max(borneMin, PlaceMin);
  borneMax = std::min(borneMax, PlaceMax);
  Filles.clear();
  Interrompue = false;
  if (Profondeur == 0) {
    MarquerTronquee();
    return false;
  }
  Initial->Retirer();
  // Loaded after the removal, so Courant gets the state of an element off its place while Initial
  // keeps the original one.
  Courant->Initialiser(Element);
  Etape = EtapePlacePreferee;
  TypeTableauIndices genants;
  bool succes = false;
  // Each node polls for itself. A stop seen by a child reaches its mother only through the
  // mother's own next poll, so EstInterrompu has to stay true once raised.
  while (!succes && !(Interrompue = resoluteurInterrompu(interruption)) &&
         ProchainCandidat(borneMin, borneMax, genants)) {
    bool dejaDeplace = false;
    for (std::uint32_t i = 1; i <= genants.Nombre() && !dejaDeplace; ++i)
      dejaDeplace = DeplaceParLaChaine(genants.Element(i));
    if (dejaDeplace) continue;
    if (genants.Nombre() == 0) {
      succes = true;
    } else {
      // The child must be created before its element is taken off, or its Initial would record the
      // emptied place and Annuler could not put it back.
      for (std::uint32_t i = 1; i <= genants.Nombre(); ++i) {
        const std::uint32_t genant = genants.Element(i);
        Filles.push_back(CreerFille(genant));
        Courant->RetirerElement(genant);
      }
      succes = Courant->EstPlaceAcceptable(false);
    }
    TSolution* echouee = nullptr;
    if (succes) {
      // Applied before the children search, so that they find this place occupied.
      Courant->Appliquer();
      for (const auto& fille : Filles)
        if (!fille->Resoudre(remonter, interruption, 0, TPlacement::NonCommence)) {
          succes = false;
          echouee = fille.get();
          break;
        }
    }
    if (succes) break;
    if (echouee != nullptr) {
      // The next candidate lies after the place the blocking element could take before its
      // own place, or after the blocking element's initial interval.
      const std::uint32_t f = Courant->Place;
      // The scan adds one before testing, hence the minus one: an initial place 600 with duration
      // 15 gives 614, and the next candidate is 615. A successful retry of the child only supplies
      // a place; it is undone below with the rest.
      const std::uint32_t g = echouee->Initial->Place;
      if (remonter && g > f && echouee->Resoudre(remonter, interruption, f, g - 1))
        Courant->Place = echouee->Courant->Place + static_cast<std::uint32_t>(echouee->Courant->Duree) - 1;
      else
        Courant->Place = g + static_cast<std::uint32_t>(echouee->Initial->Duree) - 1;
    }
    // Must follow the jump computation, because it destroys the children that echouee points into.
    Annuler(true);
  }
  return succes;
}

// The element leaves first, since the children's initial places overlap its candidate place; it
// returns only after they are back.
void TSolution::Annuler(bool garderRetire) {
  Initial->Retirer();
  for (const auto& fille : Filles) fille->Annuler(false);
  Filles.clear();
  if (!garderRetire) Initial->Appliquer();
}

TResoluteur::TResoluteur(TClasseSolution classeSolution) : ClasseSolution(std::move(classeSolution)) {}

TResoluteur::~TResoluteur() {
  AResoudre.reset();
  Analyseur.reset();
}

void TResoluteur::Initialiser(IProgressionResoluteur* progression) {
  AResoudre = std::make_unique<TypeTableauIndices>();
  RemplirElements(*AResoudre);
  if (progression != nullptr) progression->Commencer(AResoudre->Nombre(), 0);
  for (std::uint32_t i = 1; i <= AResoudre->Nombre(); ++i) MarquerEchec(AResoudre->Element(i), nullptr);
}

void TResoluteur::Resoudre(std::int32_t largeur, IProgressionResoluteur* progression) {
  if (!AResoudre) Initialiser(progression);
  // The depth starts again at each call, even when elements remain from an interrupted run. At
  // depth 2 an element may displace others, but those can only take their preferred place.
  std::int32_t profondeur = ProfondeurInitiale();
  TypeTableauIndices analyses;
  const auto signaler = [progression](std::uint8_t issue) {
    if (progression != nullptr) progression->ElementTraite(issue);
  };
  while (!resoluteurInterrompu(progression) && AResoudre->Nombre() > 0) {
    std::uint32_t i = 1;
    // The index advances only for a postponed element. Removing one brings the next to the same
    // index: in {4, 9, 12}, once 4 is gone, index 1 holds 9.
    while (i <= AResoudre->Nombre() && !resoluteurInterrompu(progression)) {
      const std::uint32_t e = AResoudre->Element(i);
      if (Analyseur && !analyses.Contient(e)) {
        (void)analyses.Ajouter(e);
        if (Analyseur->Analyser(e)) {
          (void)AResoudre->Supprimer(e);
          signaler(IProgressionResoluteur::ElementIrreparable);
          MarquerEchec(e, Analyseur->Raison(0));
          continue;
        }
      }
      std::unique_ptr<TSolution> racine = ClasseSolution(e, profondeur, largeur);
      if (racine->Resoudre(true, progression, 0, TPlacement::NonCommence)) {
        (void)AResoudre->Supprimer(e);
        signaler(IProgressionResoluteur::ElementResolu);
        // The linked elements still to resolve are analysed again.
        PourChaqueElementLie(e, [&] {
          const std::uint32_t lie = ElementCourant();
          if (AResoudre->Contient(lie)) (void)analyses.Supprimer(lie);
        });
      } else if (racine->Interrompue) {
        // Stopped by the user, not proved: the meeting is left as its search left it and
        // waits for the next run.
        break;
      } else if (racine->Tronquee) {
        // A candidate applied and then taken off may have changed the element's state, so failure
        // is written again. It stays in the set for the next, deeper pass.
        MarquerEchec(e, nullptr);
        signaler(IProgressionResoluteur::ElementReporte);
        ++i;
      } else {
        (void)AResoudre->Supprimer(e);
        signaler(IProgressionResoluteur::ElementIrreparable);
        std::unique_ptr<TRaisonEchec> raison = CreerRaisonToutEssaye();
        MarquerEchec(e, raison.get());
      }
    }
    ++profondeur;
    if (progression != nullptr) progression->PasseSuivante();
  }
}

}  // namespace brevanor
