#pragma once
// What the merge of another base hands to the kinds' merge steps beside its options byte (the
// merge parameters' `Options`: 1 checks the classes' calendars, 2 shifts week sets from the
// source school year to this one, 4 copies the calendars by rank, 8 puts the source timetable
// into a week set and a calendar of this base). The merge command gives an object of this
// class as the merge parameters' data; a merge without one is a merge of the whole year.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/Classe.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetParametresFusion;

inline constexpr std::uint8_t OptionFusionDecalerSemaines = 2;
inline constexpr std::uint8_t OptionFusionSurSemaines = 8;

class TOptionsFusion : public TObject {
 public:
  // The weeks of this base that receive the source timetable (option 8); every week at first.
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  // The calendar of this base that receives it (option 8); 0: none.
  std::uint32_t Calendrier = 0;
  // Re-expresses a week set of the source school year in this base's weeks (option 2); false
  // when it has no counterpart. None given: no week set can be shifted.
  std::function<bool(TypeDomaineHebdomadaire&)> DecalerDomaine;
  // The step offset of the places of the source timetable, in hours of this base's grid
  // (negative: earlier); 0: none.
  std::int32_t DecalagePas = 0;
  // The pairing of the two bases' establishments that the merge's first pass found: 0x10 the
  // source's single establishment without national number takes NumeroRNE, 0x20 the
  // destination's single one without number takes the source's, 0x40 the source's single one
  // without number takes the destination's.
  std::uint8_t DrapeauxEtablissements = 0;
  std::string NumeroRNE;
  // The meeting sessions of the source the merge takes, when it takes only those chosen
  // (sorted source records); not chosen: every session.
  bool SessionsRencontresChoisies = false;
  std::vector<std::uint32_t> SessionsRencontres;
  // The council sessions of the source a merge of a chosen base takes, when it takes only
  // those chosen (sorted source records); a conversion adds to it the new numbers of the
  // sessions whose grid had to be adjusted.
  bool SessionsConseilsChoisies = false;
  std::vector<std::uint32_t> SessionsConseils;
  // The sequences added (positive) or removed at the start of the day by a conversion.
  std::int32_t DecalageDebut = 0;
};

// A label free in this base for a record a merge copies: while `pris` finds the label and fewer
// than 98 relabellings were made, the label so far is cut to `largeur` - 3 characters and "_"
// and a counter from 2 are appended (L, then L_2, then L_2_3); empty when it is still taken.
std::string LibelleLibreFusion(std::string libelle, std::size_t largeur,
                               const std::function<bool(const std::string&)>& pris);

// The merge's options object; nil when the merge has none.
TOptionsFusion* OptionsFusion(const TNetParametresFusion* parametres);

// The merge takes the source timetable into some weeks only (option 8 with an options object);
// those weeks in `semaines` when given.
bool FusionSurSemaines(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire* semaines = nullptr);

// The merge of a chosen base (kind 1) limited to a week set other than weeks 1 to 52.
bool FusionLimiteeASemaines(const TNetParametresFusion* parametres);

// The week check of a merge: without option 2 the week set passes as it is; with it, it is
// shifted into this base's school year, and fails when it has no counterpart there (or when
// the merge gives no way to shift it).
bool DecalerDomaineFusion(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire& domaine);

}  // namespace brevanor
