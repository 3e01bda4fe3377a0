#pragma once
// The displacement solver: it takes the elements left without a place (elements in failure)
// and looks, element by element, for a place for each, moving the elements in the way to
// other places, recursively, down to a depth that grows by one at every pass. It is written
// once over three abstract classes: TPlacement (an element at a place), TSolution (one node
// of the search: an element, its candidate placement and one child solution per element it
// displaces) and TResoluteur (the passes over the elements in failure). The meetings solver
// (ResoluteurRencontres.h) binds it to the parent-teacher meetings.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "containers/TypesIndex.h"

namespace brevanor {

class TAnalyseurEchec;
class TRaisonEchec;

// How the solver reports to its window and learns that the user asked to stop.
class IProgressionResoluteur {
 public:
  virtual ~IProgressionResoluteur() = default;
  // Issues of ElementTraite.
  enum : std::uint8_t { ElementResolu = 0, ElementIrreparable = 1, ElementReporte = 2 };
  virtual void Commencer(std::uint32_t aResoudre, std::uint32_t irreparables) = 0;
  virtual void ElementTraite(std::uint8_t issue) = 0;
  virtual void PasseSuivante() = 0;
  virtual bool EstInterrompu() = 0;
};

// An element at a place. A new placement has element 0, place 0, state 4 and duration 0.
class TPlacement {
 public:
  // During an enumeration: the enumeration has not started.
  static constexpr std::uint32_t NonCommence = 0xFFFFFFFFu;

  virtual ~TPlacement();
  // Loads the element's current place, state and duration.
  virtual void Initialiser(std::uint32_t element) = 0;
  // Puts the element at the place with the state.
  virtual void Appliquer() = 0;
  // Takes the placement's own element off its place.
  virtual void Retirer() { RetirerElement(Element); }
  // Takes the given element off its place.
  virtual void RetirerElement(std::uint32_t element) = 0;
  // Computes the element's preferred place into Place; true when there is one.
  virtual bool CalculerPlacePreferee() = 0;
  // Whether the element may stand at Place (its place values computed again unless told
  // they are already computed).
  virtual bool EstPlaceAcceptable(bool dejaCalcule) = 0;
  // Empties the list and fills it with the elements that overlap the element put at Place;
  // false when one of them may not be moved.
  virtual bool ListerGenants(TypeTableauIndices& genants) = 0;

  std::uint32_t Element = 0;
  std::uint32_t Place = 0;
  std::uint8_t Etat = 4;
  std::int32_t Duree = 0;
};

class TSolution {
 public:
  // Phases of the candidate enumeration.
  enum : std::uint8_t { EtapePlacePreferee = 0, EtapeDeplacements = 1, EtapeEpuisee = 2 };

  virtual ~TSolution();

  // Searches a place of the element between the larger of the lower bound and PlaceMin and
  // the smaller of the upper bound and PlaceMax, displacing and placing again other elements
  // as needed. On success the element and every displaced element are placed; on failure
  // the element is off its place and the others are back where they were.
  bool Resoudre(bool remonter, IProgressionResoluteur* interruption, std::uint32_t borneMin,
                std::uint32_t borneMax);
  // Undoes the solution: the element leaves the candidate place, every child is undone (its
  // element put back at its initial place and state); the element itself is put back too
  // unless it is to stay off.
  void Annuler(bool garderRetire);

  std::uint8_t Etape = EtapePlacePreferee;
  std::unique_ptr<TPlacement> Courant;
  std::vector<std::unique_ptr<TSolution>> Filles;
  bool Tronquee = false;
  std::uint32_t PlaceMin = 0;
  std::uint32_t PlaceMax = 0;
  std::int32_t Profondeur = 0;  // 0 allows nothing, 1 only the preferred place
  std::int32_t Largeur = 0;     // most elements one candidate place may displace
  std::unique_ptr<TPlacement> Initial;
  TSolution* Mere = nullptr;    // not owned; null for the root
  // The last search stopped because the user asked to (not because every candidate failed).
  bool Interrompue = false;

  std::uint32_t ElementSolution() const { return Element; }

 protected:
  TSolution(std::uint32_t element, std::int32_t profondeur, std::int32_t largeur, std::uint32_t placeMin,
            std::uint32_t placeMax);
  // The construction work that calls the kind's operations: Initial and Courant made, the
  // element's placement read into Initial. Every maker of a solution calls it once.
  void Construire();

  virtual std::unique_ptr<TPlacement> CreerPlacement() = 0;
  virtual bool DejaEssayee(const TPlacement& placement) = 0;
  virtual void MemoriserEssai(const TPlacement& placement) = 0;
  virtual void ViderEssais() = 0;
  // A solution of the same kind (constructed, Construire done).
  virtual std::unique_ptr<TSolution> CreerSemblable(std::uint32_t element, std::int32_t profondeur,
                                                    std::int32_t largeur, std::uint32_t placeMin,
                                                    std::uint32_t placeMax) = 0;

 private:
  std::unique_ptr<TSolution> CreerFille(std::uint32_t element);
  bool ProchainCandidat(std::uint32_t borneMin, std::uint32_t borneMax, TypeTableauIndices& genants);
  void MarquerTronquee();
  // The element is moved by the chain above: the element of a child of an ancestor, or the
  // root's element.
  bool DeplaceParLaChaine(std::uint32_t element) const;

  std::uint32_t Element;
};

class TResoluteur {
 public:
  // Makes a root solution (its kind's own constructor) of the element.
  using TClasseSolution =
      std::function<std::unique_ptr<TSolution>(std::uint32_t element, std::int32_t profondeur, std::int32_t largeur)>;

  explicit TResoluteur(TClasseSolution classeSolution);
  virtual ~TResoluteur();

  // Makes the elements to resolve again: every element in failure, each marked in failure
  // without reason (ascending).
  void Initialiser(IProgressionResoluteur* progression);
  // Runs the passes until every element is resolved or proved irreparable, or the user
  // interrupts; the elements left wait for the next call.
  void Resoudre(std::int32_t largeur, IProgressionResoluteur* progression);

  // The elements still to resolve; null before the first initialisation.
  const TypeTableauIndices* Elements() const { return AResoudre.get(); }

 protected:
  // Leaves the element unplaced in failure, with the reason's code (none: 0).
  virtual void MarquerEchec(std::uint32_t element, const TRaisonEchec* raison) = 0;
  // Calls the callback with each element linked to the given one made current.
  virtual void PourChaqueElementLie(std::uint32_t element, const std::function<void()>& rappel) = 0;
  virtual std::uint32_t ElementCourant() = 0;
  // Adds every element in failure to the set.
  virtual void RemplirElements(TypeTableauIndices& elements) = 0;
  virtual std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() = 0;
  virtual std::int32_t ProfondeurInitiale() { return 2; }

  std::unique_ptr<TAnalyseurEchec> Analyseur;  // may prove a failure without search

 private:
  std::unique_ptr<TypeTableauIndices> AResoudre;
  TClasseSolution ClasseSolution;
};

}  // namespace brevanor
