/*
 * Binds the displacement search to meetings by forwarding its placement, marking and walking
 * operations to the scheduler interface. The root solution turns the session's time range into
 * place bounds, and child solutions inherit them. Nodes share the one scheduler, where the moves
 * take effect, but each keeps its own set of tried start minutes. Scheduler and analysers are
 * supplied from outside, and the scheduler must outlive the solver and its solutions.
 */
#include "engine/search/ResoluteurRencontres.h"

#include "engine/search/AnalyseursEchec.h"

namespace brevanor {

void TPlacementRencontre::Initialiser(std::uint32_t element) {
  Element = element;
  IRencontresResoluteur::TRencontreLue lue;
  // A meeting that cannot be read becomes unplaced: place 1440, state 4, duration 0.
  if (!Rencontres.LireRencontre(element, lue)) lue = {};
  Place = lue.Place;
  Etat = lue.Etat;
  Duree = lue.Duree;
}

void TPlacementRencontre::Appliquer() {
  (void)Rencontres.ModifierEtatEtPlace(Element, Etat, Place);  // a refusal is the scheduler's business
}

void TPlacementRencontre::RetirerElement(std::uint32_t element) {
  IRencontresResoluteur::TRencontreLue lue;
  if (!Rencontres.LireRencontre(element, lue)) return;
  // States 0 and 4 are left alone, so a second removal changes nothing and a meeting in failure is
  // not turned into one to place.
  if (lue.Etat >= 1 && lue.Etat <= 3) (void)Rencontres.ModifierEtatEtPlace(element, 4, RencontreSansPlace);
}

bool TPlacementRencontre::CalculerPlacePreferee() {
  // Place is overwritten even when there is none (1440); the base search resets it before
  // scanning.
  Place = Rencontres.CalculerMeilleurePlace(Element);
  return Place < RencontreSansPlace;
}

bool TPlacementRencontre::EstPlaceAcceptable(bool dejaCalcule) {
  // The flag is inverted: the base says whether the values are already computed, the scheduler
  // whether to compute them again.
  return Rencontres.PlaceAcceptable(Element, Place, !dejaCalcule);
}

bool TPlacementRencontre::ListerGenants(TypeTableauIndices& genants) {
  // The scheduler only adds to the set, so meetings from the previous candidate have to be cleared
  // first.
  genants.Reinitialiser();
  return Rencontres.ListerRencontresGenantes(Element, Place, genants);
}

TSolutionRencontre::TSolutionRencontre(IRencontresResoluteur& rencontres, std::uint32_t element,
                                       std::int32_t profondeur, std::int32_t largeur, std::uint32_t placeMin,
                                       std::uint32_t placeMax)
    : TSolution(element, profondeur, largeur, placeMin, placeMax), Rencontres(rencontres) {}

std::unique_ptr<TSolutionRencontre> TSolutionRencontre::Creer(IRencontresResoluteur& rencontres,
                                                              std::uint32_t element, std::int32_t profondeur,
                                                              std::int32_t largeur) {
  std::uint32_t debut = 0;
  std::uint32_t longueur = 0;
  rencontres.PlageSession(debut, longueur);
  // An empty session allows no place (a start 0 would otherwise wrap to every place).
  const std::uint32_t placeMin = longueur == 0 ? 1 : debut;
  // The bound is the last start minute, inclusive: a session starting at 480 with length 120
  // allows 480 to 599. It does not take the meeting's duration into account.
  const std::uint32_t placeMax = longueur == 0 ? 0 : debut + longueur - 1;
  // Plain new is used because the constructor is protected and out of reach of make_unique.
  // Construire has to wait until the object is complete, as it calls this class's CreerPlacement.
  std::unique_ptr<TSolutionRencontre> s(
      new TSolutionRencontre(rencontres, element, profondeur, largeur, placeMin, placeMax));
  s->Construire();
  return s;
}

std::unique_ptr<TPlacement> TSolutionRencontre::CreerPlacement() {
  return std::make_unique<TPlacementRencontre>(Rencontres);
}

// The start minute alone is enough as a key, since a solution searches for a single meeting.
bool TSolutionRencontre::DejaEssayee(const TPlacement& placement) { return Essais.Contient(placement.Place); }

void TSolutionRencontre::MemoriserEssai(const TPlacement& placement) { (void)Essais.Ajouter(placement.Place); }

// Runs at the start of a search, so searching the same solution again with other bounds may
// revisit earlier minutes.
void TSolutionRencontre::ViderEssais() { Essais.Reinitialiser(); }

std::unique_ptr<TSolution> TSolutionRencontre::CreerSemblable(std::uint32_t element, std::int32_t profondeur,
                                                              std::int32_t largeur, std::uint32_t placeMin,
                                                              std::uint32_t placeMax) {
  std::unique_ptr<TSolutionRencontre> s(
      new TSolutionRencontre(Rencontres, element, profondeur, largeur, placeMin, placeMax));
  s->Construire();
  return s;
}

TResoluteurRencontre::TResoluteurRencontre(IRencontresResoluteur& rencontres, IAnalyseursEchecRencontres* analyseurs)
    : TResoluteur([&rencontres](std::uint32_t element, std::int32_t profondeur, std::int32_t largeur) {
        return std::unique_ptr<TSolution>(TSolutionRencontre::Creer(rencontres, element, profondeur, largeur));
      }),
      Rencontres(rencontres) {
  // Without analysers the pointer stays null, and the base goes straight to the search.
  if (analyseurs != nullptr) Analyseur = std::make_unique<TAnalyseurEchecComposite>(analyseurs->CreerAnalyseurs());
}

void TResoluteurRencontre::MarquerEchec(std::uint32_t element, const TRaisonEchec* raison) {
  (void)Rencontres.ModifierEtatEtPlace(element, 0, RencontreSansPlace);  // failure is never refused
  // A null reason writes 0, which also erases a code left by an earlier run. Only the code is
  // kept, so the reason object may be destroyed afterwards.
  Rencontres.EcrireRaisonEchec(element, raison != nullptr ? raison->Code() : 0);
}

void TResoluteurRencontre::PourChaqueElementLie(std::uint32_t element, const std::function<void()>& rappel) {
  Rencontres.PourChaqueRencontreLiee(element, rappel);
}

// Gives the linked meeting only inside the callback of PourChaqueElementLie, while the walk has it
// as the current record.
std::uint32_t TResoluteurRencontre::ElementCourant() { return Rencontres.RencontreCourante(); }

void TResoluteurRencontre::RemplirElements(TypeTableauIndices& elements) {
  Rencontres.RemplirRencontresEnEchec(elements);
}

std::unique_ptr<TRaisonEchec> TResoluteurRencontre::CreerRaisonToutEssaye() {
  return std::make_unique<TRaisonEchecRencontreToutEssaye>();
}

}  // namespace brevanor
