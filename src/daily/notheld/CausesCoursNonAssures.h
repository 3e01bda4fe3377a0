#pragma once
// Why a grid step of a course is not held for a resource (a cause: the reason of an absence,
// the absent resource and its genre; reason -1 when no absence explains it, a cause by hand)
// and what became of the course that week (an issue: cancelled, replaced, moved, shortened, in
// study hall, ...). Causes sort by reason (unsigned, so a cause by hand comes after every
// reason), then genre, then resource; a cause's status is that of its reason for its genre.
#include <cstdint>
#include <string>
#include <utility>

#include "containers/Ensemble.h"
#include "containers/Liste.h"
#include "containers/Mapping.h"

namespace brevanor {

class TNetBase;

inline constexpr std::int32_t MotifCauseManuelle = -1;

struct TypeCauseCoursNonAssure {
  std::int32_t Motif = MotifCauseManuelle;  // number of the absence reason; -1 by hand
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;  // 0 teacher, 1 group, 2 class, 3 class part, 4 room

  void Initialiser(std::int32_t motif, std::uint8_t genre, std::uint32_t ressource) {
    Motif = motif;
    Genre = genre;
    Ressource = ressource;
  }
  std::uint8_t Statut(TNetBase* base) const;
  std::uint32_t Couleur(TNetBase* base) const;
  bool EstRessource(std::uint8_t genre, std::uint32_t ressource) const {
    return Genre == genre && Ressource == ressource;
  }
  // The resource itself, or a class part of the class that is the cause's resource.
  bool ConcerneRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) const;
  // The reason's label, "Manuel" when the status is 0.
  std::string Libelle(TNetBase* base) const;
  // Teacher in its name format, class by its name, class part by its list name; else empty.
  std::string NomRessource(TNetBase* base, std::int32_t formatProfesseur, std::int32_t formatPartie) const;
  friend bool operator==(const TypeCauseCoursNonAssure&, const TypeCauseCoursNonAssure&) = default;
};

struct TOrdreCausesCoursNonAssures {
  static int Comparer(const TypeCauseCoursNonAssure& a, const TypeCauseCoursNonAssure& b) {
    const auto ma = static_cast<std::uint32_t>(a.Motif), mb = static_cast<std::uint32_t>(b.Motif);
    if (ma != mb) return ma < mb ? -1 : 1;
    if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
    if (a.Ressource != b.Ressource) return a.Ressource < b.Ressource ? -1 : 1;
    return 0;
  }
};
using TEnsembleCausesCoursNonAssures = TEMPLATE_ENSEMBLE<TypeCauseCoursNonAssure, TOrdreCausesCoursNonAssures>;

// The step of a course (0 to its duration - 1) to its causes; an absent step has none.
struct TTraitsMappingPasCauses {
  using TEnsemble = TEnsembleCausesCoursNonAssures;
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const TEnsemble& a, const TEnsemble& b) {
    if (a.Nombre() != b.Nombre()) return a.Nombre() < b.Nombre() ? -1 : 1;
    for (std::int32_t i = 0; i < a.Nombre(); ++i)
      if (const int c = TOrdreCausesCoursNonAssures::Comparer(a[i], b[i]); c != 0) return c;
    return 0;
  }
  static TEnsemble ValeurParDefaut() { return {}; }
};
using TMappingPasCausesCoursNonAssures = TMappingEnsemble<std::uint32_t, TTraitsMappingPasCauses>;

// Sets of statuses: bit S for status S (0 to 7; a status above 7 is never a member).
using TStatutsCoursNonAssures = std::uint8_t;
inline constexpr bool StatutDans(TStatutsCoursNonAssures statuts, std::uint8_t statut) {
  return statut <= 7 && (statuts & (1u << statut)) != 0;
}

class TMotifCoursNonAssures {
 public:
  TMotifCoursNonAssures() = delete;
  static std::uint8_t Statut(TNetBase* base, std::int32_t motif, std::uint8_t genre);
  static std::uint32_t Couleur(TNetBase* base, std::int32_t motif);
};

class TStatutCoursNonAssures {
 public:
  TStatutCoursNonAssures() = delete;
  // "Manuel", "Administratif", "Personnel", "Accompagnateur", "Classe"; empty beyond them.
  static std::string Libelle(std::uint8_t statut);
};

enum TypeGenreIssueCoursNonAssure : std::uint8_t {
  IC_Annulation = 0,
  IC_Remplacement = 1,
  IC_Horaire = 2,
  IC_Duree = 3,
  IC_Matiere = 4,
  IC_Classe = 5,
  IC_Salle = 6,
  IC_Permanence = 7,
  IC_Maintenu = 8,
  IC_Prof = 9,
  IC_AutreModif = 10,
};
// Sets of issue kinds: bit K for kind K (0 to 15).
using TGenresIssuesCoursNonAssures = std::uint16_t;
inline constexpr TGenresIssuesCoursNonAssures GenreIssue(TypeGenreIssueCoursNonAssure g) {
  return static_cast<TGenresIssuesCoursNonAssures>(1u << g);
}
std::string LibelleIssueCoursNonAssure(std::uint8_t genre);

struct TypeIssueCoursNonAssure {
  TypeGenreIssueCoursNonAssure Genre = IC_Annulation;
  std::string Texte;
  void Initialiser(TypeGenreIssueCoursNonAssure genre, std::string texte) {
    Genre = genre;
    Texte = std::move(texte);
  }
  friend bool operator==(const TypeIssueCoursNonAssure&, const TypeIssueCoursNonAssure&) = default;
};
struct TOrdreIssuesCoursNonAssures {
  static int Comparer(const TypeIssueCoursNonAssure& a, const TypeIssueCoursNonAssure& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
    return a.Texte.compare(b.Texte) < 0 ? -1 : (a.Texte == b.Texte ? 0 : 1);
  }
};
using TListeIssuesCoursNonAssures = TEMPLATE_LISTE<TypeIssueCoursNonAssure, TOrdreIssuesCoursNonAssures>;

}  // namespace brevanor
