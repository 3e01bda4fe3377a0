#pragma once
// A course's relations read from a source and kept one after the other in one array, each
// course's at its number with the generation they were read in: one generation while the source
// and its relations' stamp stay the same, one a following for a source without a stamp; many
// readings kept begin a new one too. A course beyond reach is read again at each ask.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/constraints/SourceCours.h"

namespace brevanor {

template <typename Entree>
class TRelationsLuesParCours {
 public:
  static constexpr std::uint32_t Portee = 1u << 20;
  static constexpr std::size_t Limite = std::size_t{1} << 20;

  // At each use of the readings (a construction, an evaluation): those kept before are dropped
  // when the source or its relations' stamp changed, the source has none, or many are kept.
  void Suivre(ISourceCours& source) {
    std::uint64_t e = 0;
    const bool estampillee = source.EstampilleRelations(e);
    if (estampillee && &source == SourceSuivie && e == Estampille && Lues.size() < Limite) return;
    ++Generation;
    Lues.clear();
    SourceSuivie = estampillee ? &source : nullptr;
    Estampille = e;
  }
  // The readings of the course's relations kept (read if not, each relation that LireRelation
  // gives turned into an entry by convertir): their first index in Lues and their number. Lues
  // may grow while they are walked: walked by index.
  template <typename Convertir>
  std::pair<std::uint32_t, std::uint32_t> DuCours(ISourceCours& source, std::uint32_t cours, Convertir&& convertir) {
    if (cours < ParCours.size()) {
      const TDuCours& g = ParCours[cours];
      if (g.Generation == Generation) return {g.Debut, g.Nombre};
    }
    return Lire(source, cours, convertir);
  }
  // The readings' generation: a new one whenever those kept before are dropped; and whether they
  // are kept at all (the source has a stamp).
  std::uint64_t GenerationLue() const { return Generation; }
  bool Suivie() const { return SourceSuivie != nullptr; }
  std::span<const Entree> Liste(std::pair<std::uint32_t, std::uint32_t> lues) const {
    return std::span<const Entree>(Lues).subspan(lues.first, lues.second);
  }

  std::vector<Entree> Lues;

 private:
  struct TDuCours {
    std::uint64_t Generation = 0;
    std::uint32_t Debut = 0, Nombre = 0;
  };
  template <typename Convertir>
  [[gnu::noinline]] std::pair<std::uint32_t, std::uint32_t> Lire(ISourceCours& source, std::uint32_t cours,
                                                                 Convertir& convertir) {
    const auto debut = static_cast<std::uint32_t>(Lues.size());
    for (std::uint32_t numero : source.RelationsDuCours(cours)) {
      TRelationMoteur r;
      if (source.LireRelation(numero, r)) Lues.push_back(convertir(r));
    }
    const auto nombre = static_cast<std::uint32_t>(Lues.size()) - debut;
    if (cours < Portee) {
      if (cours >= ParCours.size()) ParCours.resize(std::size_t{cours} + 1);
      ParCours[cours] = {Generation, debut, nombre};
    }
    return {debut, nombre};
  }

  std::vector<TDuCours> ParCours;
  std::uint64_t Generation = 1;
  const void* SourceSuivie = nullptr;
  std::uint64_t Estampille = 0;
};

}  // namespace brevanor
