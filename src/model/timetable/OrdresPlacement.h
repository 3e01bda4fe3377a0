#pragma once
// The three timetable orders that put courses on the week grid and take them off: a simple or
// father course placed at a place for a set of weeks (or, off the grid, given new weeks, week
// kind and duration), a child course placed inside its father, and a list of courses taken
// off the grid on a set of weeks. The search of the place and the moving of the records are
// the engine's (IServicesMoteur of the base); without engine services an order that would
// call them answers TErreurNonImplemente and changes nothing.
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// Options of the un-placing (bit values).
enum : std::uint8_t {
  OD_SansControles = 1,        // skip the lock and closure checks
  OD_Moteur2 = 2,              // handed to the engine's un-place routine
  OD_Moteur4 = 4,              // handed to the engine's un-place routine
  OD_IgnorerClotures = 8,      // closed weeks count as open
  OD_AccepterFils = 16,        // child courses may be un-placed
};
// Refusal codes of the un-placing.
enum : std::uint8_t {
  RD_CoursInexistant = 1,
  RD_SemainesCloturees = 2,
  RD_CoursVerrouille = 3,
  RD_NonFractionnable = 4,
  RD_CoursFils = 5,
};
// The reason of a placement refused because the duration asked is shorter than the children.
inline constexpr std::uint16_t RaisonDureeTropCourte = 32;

// Wire: the base number, the course ident, the place, the week kind (4-byte integer), the
// weeks (trimmed block of 7), the duration, the options (trimmed block of 1); response: the
// refusal record.
class TOrdrePlacerCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdrePlacerCours)

 public:
  TOrdrePlacerCours() = default;
  TOrdrePlacerCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                    std::uint32_t place, std::uint8_t periode, const TypeDomaineHebdomadaire& domaine,
                    std::uint32_t duree, std::uint8_t options)
      : TOrdreEmploiDuTemps(contexte, numeroBase),
        Cours(cours), Place(place), Periode(periode), Domaine(domaine), Duree(duree), Options(options) {}

  // Course 0 is TErreurArgumentsInvalides; weeks cut to the course's possible weeks (none
  // left: nothing); then invalid arguments (a placed course sent off the grid, week kind Q
  // on the grid, a child course)
  // are TErreurArgumentsInvalides; a duration shorter than the children gives reason 32; else
  // the engine's placement, whose refusal lands in Refus. The course table's position is kept.
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::uint32_t Cours = 0;
  std::uint32_t Place = 0;
  std::uint8_t Periode = 0;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t Duree = 0;  // 0 keeps the course's
  std::uint8_t Options = 0;
  TypeRefusPlacement Refus;
};

// Wire: the base number, the course ident, the place, the week kind (4-byte integer), the
// duration, the weeks (trimmed block of 7), the options (trimmed block of 1); response: the
// refusal record.
class TOrdrePoserCoursFils : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdrePoserCoursFils)

 public:
  TOrdrePoserCoursFils() = default;
  TOrdrePoserCoursFils(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                       std::uint32_t place, std::uint8_t periode, std::uint32_t duree, std::uint8_t options,
                       const TypeDomaineHebdomadaire& domaine)
      : TOrdreEmploiDuTemps(contexte, numeroBase),
        Cours(cours), Place(place), Periode(periode), Duree(duree), Options(options), Domaine(domaine) {}

  // Course 0: TErreurArgumentsInvalides; a missing course: TErreurArticleInexistant; not a child, or a place and duration beyond
  // the father's duration, or weeks outside the father's possible weeks:
  // TErreurArgumentsInvalides; else the engine's child placement, its refusal in Refus. A
  // father printed as one block whose children no longer match it loses that flag.
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::uint32_t Cours = 0;
  std::uint32_t Place = 0;  // relative to the father's place
  std::uint8_t Periode = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Options = 0;
  TypeDomaineHebdomadaire Domaine;
  TypeRefusPlacement Refus;
};

// Wire: the base number, the course count and one ident each, the weeks (trimmed block of 7),
// the options (trimmed block of 1); response: the refusal list.
class TOrdreDeposerCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreDeposerCours)

 public:
  TOrdreDeposerCours() = default;
  TOrdreDeposerCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                     const TypeDomaineHebdomadaire& domaine, std::uint8_t options)
      : TOrdreEmploiDuTemps(contexte, numeroBase), ListeCours(std::move(cours)), Domaine(domaine), Options(options) {}
  // The room of the list goes back to the order reserve it came from.
  ~TOrdreDeposerCours() override { RendreNumeros(ListeCours); }

  // Never fails as a whole: each course refused adds its code to Refus and is left as it
  // was; the others are handed to the engine's un-place routine on the whole of Domaine.
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::vector<std::uint32_t> ListeCours;
  TypeDomaineHebdomadaire Domaine;
  std::uint8_t Options = 0;
  TypeRefusMultiple Refus;
};

void InitialiserOrdresPlacement();

}  // namespace brevanor
