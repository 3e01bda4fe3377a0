#pragma once
// The displacement solver bound to the parent-teacher meetings of the current meeting
// session. It works through what the meetings scheduler of the base gives it
// (IRencontresResoluteur: the meeting records, their states and places, the best place, the
// place values and the conflicts) and through the failure analysers of the meetings
// (IAnalyseursEchecRencontres). Meeting states: 0 in failure, 1 and 2 locked (never moved),
// 3 placed, 4 to place; a place is a start minute of the day, 1440 none.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/search/Resoluteur.h"

namespace brevanor {

inline constexpr std::uint32_t RencontreSansPlace = 1440;

// What the solver uses of the meetings scheduler and of the meetings table. Every operation
// keeps the table's current record as it found it, except the walk, which makes each linked
// meeting current in turn.
class IRencontresResoluteur {
 public:
  virtual ~IRencontresResoluteur() = default;
  struct TRencontreLue {
    std::uint32_t Place = RencontreSansPlace;
    std::uint8_t Etat = 4;
    std::int32_t Duree = 0;
  };
  // The meeting's place, state and duration; false when there is no such meeting.
  virtual bool LireRencontre(std::uint32_t rencontre, TRencontreLue& lue) = 0;
  // Sets the state and place of the meeting, with no listener and not forced; false when the
  // scheduler refuses.
  virtual bool ModifierEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place) = 0;
  // Computes the best place of the meeting, stores it in its record and answers it (1440:
  // none).
  virtual std::uint32_t CalculerMeilleurePlace(std::uint32_t rencontre) = 0;
  // Whether the place values of the meeting do not refuse the place; they are computed
  // again first when told so.
  virtual bool PlaceAcceptable(std::uint32_t rencontre, std::uint32_t place, bool recalculer) = 0;
  // Adds to the set the other meetings of the session sharing a participant with the
  // meeting whose interval overlaps it put at that place; false (and stops) at a locked one.
  virtual bool ListerRencontresGenantes(std::uint32_t rencontre, std::uint32_t place,
                                        TypeTableauIndices& genantes) = 0;
  // Calls the callback with each other meeting of the session sharing a participant with
  // the meeting (same teacher first, then a common guardian), each made current.
  virtual void PourChaqueRencontreLiee(std::uint32_t rencontre, const std::function<void()>& rappel) = 0;
  // The current record of the meetings table.
  virtual std::uint32_t RencontreCourante() = 0;
  // Writes the failure-reason field of the meeting (0: none) and the record back.
  virtual void EcrireRaisonEchec(std::uint32_t rencontre, std::uint32_t code) = 0;
  // Adds the meetings of the current session that belong to the current extraction and are
  // in failure.
  virtual void RemplirRencontresEnEchec(TypeTableauIndices& rencontres) = 0;
  // The time range of the current meeting session: its start minute and length in minutes.
  virtual void PlageSession(std::uint32_t& debut, std::uint32_t& longueur) = 0;
};

// The failure analysers of the meetings: by saturation, then by crossed unavailability.
class IAnalyseursEchecRencontres {
 public:
  virtual ~IAnalyseursEchecRencontres() = default;
  virtual std::vector<std::unique_ptr<TAnalyseurEchec>> CreerAnalyseurs() = 0;
};

class TPlacementRencontre : public TPlacement {
 public:
  explicit TPlacementRencontre(IRencontresResoluteur& rencontres) : Rencontres(rencontres) {}
  void Initialiser(std::uint32_t element) override;
  void Appliquer() override;
  void RetirerElement(std::uint32_t element) override;
  bool CalculerPlacePreferee() override;
  bool EstPlaceAcceptable(bool dejaCalcule) override;
  bool ListerGenants(TypeTableauIndices& genants) override;

 private:
  IRencontresResoluteur& Rencontres;  // not owned
};

class TSolutionRencontre : public TSolution {
 public:
  // A root solution: its places are those of the current meeting session.
  static std::unique_ptr<TSolutionRencontre> Creer(IRencontresResoluteur& rencontres, std::uint32_t element,
                                                   std::int32_t profondeur, std::int32_t largeur);

 protected:
  TSolutionRencontre(IRencontresResoluteur& rencontres, std::uint32_t element, std::int32_t profondeur,
                     std::int32_t largeur, std::uint32_t placeMin, std::uint32_t placeMax);
  std::unique_ptr<TPlacement> CreerPlacement() override;
  bool DejaEssayee(const TPlacement& placement) override;
  void MemoriserEssai(const TPlacement& placement) override;
  void ViderEssais() override;
  std::unique_ptr<TSolution> CreerSemblable(std::uint32_t element, std::int32_t profondeur, std::int32_t largeur,
                                            std::uint32_t placeMin, std::uint32_t placeMax) override;

 private:
  IRencontresResoluteur& Rencontres;  // not owned
  TypeTableauIndices Essais;
};

class TResoluteurRencontre : public TResoluteur {
 public:
  // Without analysers, no failure is proved before a search.
  TResoluteurRencontre(IRencontresResoluteur& rencontres, IAnalyseursEchecRencontres* analyseurs);

 protected:
  void MarquerEchec(std::uint32_t element, const TRaisonEchec* raison) override;
  void PourChaqueElementLie(std::uint32_t element, const std::function<void()>& rappel) override;
  std::uint32_t ElementCourant() override;
  void RemplirElements(TypeTableauIndices& elements) override;
  std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() override;

 private:
  IRencontresResoluteur& Rencontres;  // not owned
};

}  // namespace brevanor
