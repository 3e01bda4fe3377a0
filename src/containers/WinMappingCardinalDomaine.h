#pragma once
// Mapping of cardinals to week sets (the empty set by default), and the store of the
// courses that block each place of the week grid, built on it.
#include <cstdint>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "containers/Mapping.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// The values have no order: the value comparison answers -1 for every pair, so this
// mapping is used without value index.
struct TTraitsMappingCardinalDomaine {
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) { return -1; }
  static TypeDomaineHebdomadaire ValeurParDefaut() { return {}; }
};

using TMappingCardinalDomaine = TEMPLATE_MAPPING<std::uint32_t, TypeDomaineHebdomadaire, TTraitsMappingCardinalDomaine>;

// For every place of the grid (from 0), the courses that block it, each with the weeks on
// which it does. A place outside the store raises EErreurEtendue.
class TGenantsParPlace : public TObject {
  BV_CLASSE(TGenantsParPlace)

 public:
  // One empty mapping (without value index) per place.
  explicit TGenantsParPlace(std::int32_t nombrePlaces = 0);

  std::int32_t NombrePlaces() const { return static_cast<std::int32_t>(Places.size()); }
  // Every place emptied; the number of places stays.
  void Vider();
  // As many places as the other, each a copy of the other's.
  void Copier(const TGenantsParPlace& autre);
  // The place takes a copy of the same place of the source.
  void CopierPlace(const TGenantsParPlace& source, std::int32_t place);
  // The course now also blocks the place on those weeks.
  void AjouterDomaine(std::uint32_t cours, std::int32_t place, const TypeDomaineHebdomadaire& domaine);
  void AjouterSemaine(std::uint32_t cours, std::int32_t place, std::int32_t semaine);
  // The courses blocking the place in that week, in ascending order.
  void GenantsEnSemaine(std::int32_t place, std::int32_t semaine, std::vector<std::uint32_t>& genants) const;
  // The courses blocking the place on at least one week of the domain.
  void GenantsSurDomaine(std::int32_t place, const TypeDomaineHebdomadaire& domaine, TEnsembleCardinal& genants) const;

 private:
  std::size_t Case(std::int32_t place) const;

  std::vector<TMappingCardinalDomaine> Places;
};

// The store of the courses that block a place together (the place values keep one of each).
class TGenantsCollectifsParPlace : public TGenantsParPlace {
  BV_CLASSE(TGenantsCollectifsParPlace)

 public:
  using TGenantsParPlace::TGenantsParPlace;
};

}  // namespace brevanor
